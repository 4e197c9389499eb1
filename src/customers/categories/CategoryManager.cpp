/*
 * Keeps categories, groups and collections in three owning lists and links them to each other with
 * plain pointers in both directions. Adding a member records the owner in the member as well, and
 * the destructors undo both sides, so items may be freed in any order. LoadCommonTree builds the
 * tree from the bottom up: categories first, then groups, then collections, because each level
 * looks its members up among the items already loaded. Positions are only stored in TempValue
 * while loading; sorting by them is left to SortForDisplay.
 */
#include "customers/categories/CategoryManager.h"

#include "customers/categories/CategoryGroupFX.h"
#include "customers/categories/CategoryLinksFX.h"

#include <QHash>

namespace vendrix {

namespace {

// Compares code units without regard to locale, so "Z" comes before "a".
bool TextLess(const QString& ALeft, const QString& ARight)
{
    return ALeft.compare(ARight, Qt::CaseSensitive) < 0;
}

// Appends, or with automatic sorting inserts after the items of the same name.
template <typename TItem>
void Place(QList<TItem*>& AList, TItem* AItem, bool AAutoSort)
{
    if (!AAutoSort) {
        AList.append(AItem);
        return;
    }
    // The binary search needs a list already sorted by Text. Changing the Text of a listed item
    // does not move it and can put later inserts in the wrong place.
    const auto at = std::upper_bound(AList.begin(), AList.end(), AItem,
                                     [](const TItem* a, const TItem* b) { return TextLess(a->Text, b->Text); });
    AList.insert(at, AItem);
}

template <typename TItem>
TItem* Place(std::vector<std::unique_ptr<TItem>>& AList, std::unique_ptr<TItem> AItem, bool AAutoSort)
{
    // A null item must be refused before the search, whose comparison reads its Text.
    if (!AItem)
        return nullptr;
    auto at = AList.end();
    if (AAutoSort)
        at = std::upper_bound(AList.begin(), AList.end(), AItem,
                              [](const auto& a, const auto& b) { return TextLess(a->Text, b->Text); });
    // The returned pointer stays valid when the vector grows or shifts, because only the
    // unique_ptr moves and not the item it owns.
    return AList.insert(at, std::move(AItem))->get();
}

template <typename TItem>
TItem* At(const std::vector<std::unique_ptr<TItem>>& AList, int AIdx)
{
    return AIdx >= 0 && AIdx < int(AList.size()) ? AList[size_t(AIdx)].get() : nullptr;
}

template <typename TItem>
TItem* At(const QList<TItem*>& AList, int AIdx)
{
    return AIdx >= 0 && AIdx < AList.size() ? AList.at(AIdx) : nullptr;
}

template <typename TItem>
auto Find(std::vector<std::unique_ptr<TItem>>& AList, const TItem* AItem)
{
    // Compares addresses without reading AItem, so a null or unknown pointer simply gives end().
    return std::find_if(AList.begin(), AList.end(), [&](const auto& p) { return p.get() == AItem; });
}

// The fields every item reads from its row; texts trimmed.
template <typename TQuery>
void ReadItem(TQuery& AQuery, TCategoryItem& AItem, const char* ATextField, const char* ADescriptionField,
              const char* ANumberField)
{
    // The field names are parameters because the tables differ: a group has GText and GDescription
    // where categories and collections have Text and Description.
    AItem.Number = AQuery.GetAsInteger(QLatin1String(ANumberField));
    AItem.Text = AQuery.GetAsString(QLatin1String(ATextField)).trimmed();
    AItem.Description = AQuery.GetAsString(QLatin1String(ADescriptionField)).trimmed();
    AItem.SortNumber = AQuery.GetAsInteger(QStringLiteral("SortNumber"));
    AItem.MarkAsDeleted = AQuery.GetAsBoolean(QStringLiteral("MarkAsDeleted"));
}

// The common memberships: owner number to member numbers in their stored order.
template <typename TQuery>
QHash<int, QList<int>> CommonMembers(const char* AOwnerField, const char* AMemberField)
{
    // One query collects the members of every owner, which saves a query per group or collection.
    // An owner without members has no entry, and value() then gives an empty list.
    QHash<int, QList<int>> members;
    TQuery q;
    q.SelectCommonMembers();
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        members[q.GetAsInteger(QLatin1String(AOwnerField))] << q.GetAsInteger(QLatin1String(AMemberField));
    return members;
}

} // namespace

// ---------------------------------------------------------------- items

TCategoryItem::TCategoryItem(bool AAutoSort) : FAutoSort(AAutoSort) {}

TCategoryItem::~TCategoryItem()
{
    // Loops over a copy, since RemoveCategory takes entries out of GroupOwners while the loop
    // runs.
    for (TCategoryGroupItem* group : QList<TCategoryGroupItem*>(GroupOwners))
        group->RemoveCategory(this);
}

bool CategoryDisplayLess(const TCategoryItem* ALeft, const TCategoryItem* ARight)
{
    // Items sharing a position fall back to their names: positions 0 "Wine", 1 "Beer", 1 "Ale"
    // show as Wine, Ale, Beer.
    if (ALeft->TempValue != ARight->TempValue)
        return ALeft->TempValue < ARight->TempValue;
    return TextLess(ALeft->Text, ARight->Text);
}

TCategoryGroupItem::TCategoryGroupItem(bool AAutoSort) : TCategoryItem(AAutoSort) {}

TCategoryGroupItem::~TCategoryGroupItem()
{
    // A group stands in the middle, so it leaves the collections above it and releases the
    // categories below it. Both loops use copies because the calls shorten the lists.
    for (TCategoryCollectionItem* collection : QList<TCategoryCollectionItem*>(CollectionOwners))
        collection->RemoveGroup(this);
    for (TCategoryItem* category : QList<TCategoryItem*>(FCategories))
        RemoveCategory(category);
}

void TCategoryGroupItem::AddCategory(TCategoryItem* ACategory)
{
    // The duplicate check keeps the two lists in step: a category is in FCategories once, and this
    // group is once among its GroupOwners.
    if (!ACategory || FCategories.contains(ACategory))
        return;
    Place(FCategories, ACategory, FAutoSort);
    ACategory->GroupOwners.append(this);
}

void TCategoryGroupItem::RemoveCategory(TCategoryItem* ACategory)
{
    if (!ACategory)
        return;
    // Both sides are cleared together, since a pointer left on either would outlive its item.
    // Nothing happens when the two are not linked.
    ACategory->GroupOwners.removeAll(this);
    FCategories.removeAll(ACategory);
}

TCategoryItem* TCategoryGroupItem::GetCategory(int AIdx) const
{
    return At(FCategories, AIdx);
}

TCategoryCollectionItem::TCategoryCollectionItem(bool AAutoSort) : TCategoryItem(AAutoSort) {}

TCategoryCollectionItem::~TCategoryCollectionItem()
{
    // Must run while the groups still exist or have already unlinked themselves; the copy is
    // needed because RemoveGroup shortens FGroups.
    for (TCategoryGroupItem* group : QList<TCategoryGroupItem*>(FGroups))
        RemoveGroup(group);
}

void TCategoryCollectionItem::AddGroup(TCategoryGroupItem* AGroup)
{
    if (!AGroup || FGroups.contains(AGroup))
        return;
    Place(FGroups, AGroup, FAutoSort);
    AGroup->CollectionOwners.append(this);
}

void TCategoryCollectionItem::RemoveGroup(TCategoryGroupItem* AGroup)
{
    if (!AGroup)
        return;
    AGroup->CollectionOwners.removeAll(this);
    FGroups.removeAll(AGroup);
}

TCategoryGroupItem* TCategoryCollectionItem::GetGroup(int AIdx) const
{
    return At(FGroups, AIdx);
}

// ---------------------------------------------------------------- manager

TCategoryManager::TCategoryManager(bool AAutoSort) : FAutoSort(AAutoSort) {}

TCategoryManager::~TCategoryManager()
{
    // Frees from the top down, so each destructor unlinks from a level that is still alive.
    // OnRowRemoved is not called here, so a view gets no notice of rows whose items go with the
    // manager.
    FCollections.clear();
    FGroups.clear();
    FCategories.clear();
}

TCategoryCollectionItem* TCategoryManager::AddCollection(std::unique_ptr<TCategoryCollectionItem> ACollection)
{
    return Place(FCollections, std::move(ACollection), FAutoSort);
}

TCategoryGroupItem* TCategoryManager::AddGroup(std::unique_ptr<TCategoryGroupItem> AGroup)
{
    return Place(FGroups, std::move(AGroup), FAutoSort);
}

TCategoryItem* TCategoryManager::AddCategory(std::unique_ptr<TCategoryItem> ACategory)
{
    return Place(FCategories, std::move(ACategory), FAutoSort);
}

TCategoryCollectionItem* TCategoryManager::GetCollection(int AIdx) const
{
    return At(FCollections, AIdx);
}
TCategoryGroupItem* TCategoryManager::GetGroup(int AIdx) const
{
    return At(FGroups, AIdx);
}
TCategoryItem* TCategoryManager::GetCategory(int AIdx) const
{
    return At(FCategories, AIdx);
}

void TCategoryManager::DropRow(TCategoryItem& AItem)
{
    // The handle is cleared even without a listener, so the item never keeps a row that was given
    // up.
    if (AItem.ListItem && OnRowRemoved)
        OnRowRemoved(AItem.ListItem);
    AItem.ListItem = nullptr;
}

void TCategoryManager::RemoveCollection(TCategoryCollectionItem* ACollection)
{
    const auto at = Find(FCollections, ACollection);
    if (at == FCollections.end())
        return;
    // The row has to go before the erase, which frees the item and with it the handle.
    DropRow(**at);
    FCollections.erase(at); // its groups forget it
}

void TCategoryManager::RemoveGroup(TCategoryGroupItem* AGroup)
{
    const auto at = Find(FGroups, AGroup);
    if (at == FGroups.end())
        return;
    DropRow(**at);
    FGroups.erase(at); // its categories and its collections forget it
}

void TCategoryManager::RemoveCategory(TCategoryItem* ACategory)
{
    const auto at = Find(FCategories, ACategory);
    if (at == FCategories.end())
        return;
    DropRow(**at);
    FCategories.erase(at); // its groups forget it
}

// ---------------------------------------------------------------- loading

std::unique_ptr<TCategoryManager> TCategoryManager::LoadCommonTree(const TCategoryTreeOptions& AOptions)
{
    // Without automatic sorting the items keep the order of the query, and members the order of
    // their link rows.
    auto tree = std::make_unique<TCategoryManager>(false);
    // Maps numbers to loaded items for the group step below. With GroupsOnly it stays empty, so
    // the groups end up without categories.
    QHash<int, TCategoryItem*> categories;
    if (!AOptions.GroupsOnly) {
        TCategoryXTabCustomerFX places;
        places.Properties().SetCustomerNumber(kCommonCategoryCustomer);
        TCategoryFX q;
        q.SelectCategories();
        if (!AOptions.ShowAll)
            q.SelectOnlyActive();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            auto item = std::make_unique<TCategoryItem>(false);
            ReadItem(q, *item, "Text", "Description", "CategoryNumber");
            item->TempValue = places.GetPlacement(item->Number, kCommonCategoryCustomer);
            // The number is copied first because the next call moves the item away, and the order
            // in which arguments are evaluated is not fixed.
            const int number = item->Number;
            categories.insert(number, tree->AddCategory(std::move(item)));
        }
    }

    // Read once before the loop, for groups of every kind, including those the query below filters
    // out.
    const auto groupMembers = CommonMembers<TCategoryXTabCategoryGroupFX>("GroupNumber", "CategoryNumber");
    QHash<int, TCategoryGroupItem*> groups;
    {
        TCategoryGroupXTabCustomerFX places;
        places.Properties().SetCustomerNumber(kCommonCategoryCustomer);
        TCategoryGroupFX q;
        q.SelectByTypeSet(AOptions.TypeSet);
        q.SelectCategoryGroups();
        if (!AOptions.ShowAll)
            q.SelectOnlyActive();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            auto item = std::make_unique<TCategoryGroupItem>(false);
            ReadItem(q, *item, "GText", "GDescription", "GroupNumber");
            item->Type_ = TCategoryGroupTypes::FromValue(q.FieldByName(QStringLiteral("Type")));
            item->TempValue = places.GetPlacement(item->Number, kCommonCategoryCustomer);
            // For an unknown number value() gives null, which AddCategory ignores. With members 3,
            // 5, 9 and 5 left out as deleted, the group holds 3 and 9.
            for (int member : groupMembers.value(item->Number))
                item->AddCategory(categories.value(member)); // one not loaded is skipped
            const int number = item->Number;
            groups.insert(number, tree->AddGroup(std::move(item)));
        }
    }

    const auto collectionMembers = CommonMembers<TCategoryGroupXTabCategoryCollectionFX>("CollectionNumber",
                                                                                         "GroupNumber");
    TCategoryCollectionXTabCustomerFX places;
    places.Properties().SetCustomerNumber(kCommonCategoryCustomer);
    TCategoryCollectionFX q;
    q.SelectByTypeSet(AOptions.TypeSet);
    q.SelectCategoryCollections();
    if (!AOptions.ShowAll)
        q.SelectOnlyActive();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        auto item = std::make_unique<TCategoryCollectionItem>(false);
        ReadItem(q, *item, "Text", "Description", "CollectionNumber");
        item->Type_ = TCategoryGroupTypes::FromValue(q.FieldByName(QStringLiteral("Type")));
        item->TempValue = places.GetPlacement(item->Number, kCommonCategoryCustomer);
        // Groups can be missing for two reasons, being deleted or being of a kind outside the type
        // set; either way AddGroup gets null and skips them.
        for (int member : collectionMembers.value(item->Number))
            item->AddGroup(groups.value(member));
        tree->AddCollection(std::move(item));
    }
    return tree;
}

} // namespace vendrix
