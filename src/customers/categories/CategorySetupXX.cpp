/*
 * Drives the category set-up window: it loads the common tree, keeps one sorted row list and one
 * selection for each of collections, groups and categories, and answers what the window may do.
 * Changes go to the database inside a named unit of work, and most are followed by RefreshData,
 * which replaces the whole tree. Item pointers taken before such a call are therefore dead after
 * it, and the selections are empty. Reordering differs: it changes the rows in memory first and
 * puts them back when saving fails.
 */
#include "customers/categories/CategorySetupXX.h"

#include "customers/categories/CategoryDialogsFX.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/categories/CategoryLinksFX.h"
#include "customers/categories/CategoryLinksXX.h"
#include "data/DbState.h"
#include "wares/CategoryPosXTabFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TfrmCategorySetup", AText);
}

// One helper serves the three levels by taking the getter as a member pointer. The sort is done on
// the item's own type, then the list is widened to TCategoryItem pointers; ties in position and
// name keep the tree's order.
template <typename TItem>
QList<TCategoryItem*> Listed(int ACount, TItem* (TCategoryManager::*AGet)(int) const, const TCategoryManager& ATree)
{
    QList<TItem*> items;
    for (int i = 0; i < ACount; ++i)
        items << (ATree.*AGet)(i);
    SortForDisplay(items);
    return QList<TCategoryItem*>(items.begin(), items.end());
}

// Numbers 4, 9 and 12 give "4,9,12", in selection order; an empty list gives an empty string.
QString Numbers(const QList<TCategoryItem*>& AItems)
{
    QStringList numbers;
    for (const TCategoryItem* item : AItems)
        numbers << QString::number(item->Number);
    return numbers.join(QLatin1Char(','));
}

} // namespace

TCategorySetupXX::TCategorySetupXX(TCategoryGroupTypeSet ATypeSet, bool AUseForCreateTodo, bool AReadWrite)
    : TBaseXX(false, QStringLiteral("TCategorySetupXX")), FTypeSet(ATypeSet), FTodo(AUseForCreateTodo),
      FReadWrite(AReadWrite)
{
    FEditable = AReadWrite;
}

TCategorySetupXX::~TCategorySetupXX() = default;

void TCategorySetupXX::SetShowAll(bool AValue)
{
    FShowAll = AValue;
    RefreshData();
}

bool TCategorySetupXX::RefreshData()
{
    TCategoryTreeOptions options;
    options.TypeSet = FTypeSet;
    // When picking for a to-do, deleted items stay hidden whatever FShowAll says, and categories
    // are not loaded.
    options.ShowAll = FShowAll && !FTodo;
    options.GroupsOnly = FTodo;
    // Loaded into a local first, so a failing query leaves the present tree, rows and selections
    // untouched.
    auto tree = TCategoryManager::LoadCommonTree(options);
    // Rows point into the old tree and selections index the rows, so both are emptied before that
    // tree is freed.
    for (auto& rows : FRows)
        rows.clear();
    for (auto& selected : FSelected)
        selected.clear();
    FTree = std::move(tree);
    Fill();
    return true;
}

void TCategorySetupXX::Fill()
{
    FRows[clCollections] = Listed(FTree->CollectionCount(), &TCategoryManager::GetCollection, *FTree);
    FRows[clGroups] = Listed(FTree->GroupCount(), &TCategoryManager::GetGroup, *FTree);
    FRows[clCategories] = Listed(FTree->CategoryCount(), &TCategoryManager::GetCategory, *FTree);
}

void TCategorySetupXX::Select(TCategoryList AList, const QList<int>& ARows)
{
    // The list becomes the active one even if no row is valid; edit, delete and number queries
    // work on the active list.
    FActive = AList;
    FSelected[AList].clear();
    // Rows out of range are dropped here, which lets Selected() index the rows without a check.
    // The order given is kept, and the last row counts as the current one.
    for (int row : ARows)
        if (row >= 0 && row < FRows[AList].size())
            FSelected[AList] << row;
}

QList<TCategoryItem*> TCategorySetupXX::Selected(TCategoryList AList) const
{
    QList<TCategoryItem*> items;
    for (int row : FSelected[AList])
        items << FRows[AList].at(row);
    return items;
}

QList<TCategoryItem*> TCategorySetupXX::Selected() const
{
    return Selected(FActive);
}

QString TCategorySetupXX::SelectedCategoryGroups() const
{
    return FActive == clGroups ? Numbers(Selected()) : QString();
}

QString TCategorySetupXX::SelectedCategoryCollections() const
{
    return FActive == clCollections ? Numbers(Selected()) : QString();
}

bool TCategorySetupXX::CanEdit() const
{
    // The last selected item decides for the whole selection: with a live item first and a deleted
    // one last, CanEdit is false and CanReactivate can be true.
    const auto selected = Selected();
    return Writes() && !selected.isEmpty() && !selected.last()->MarkAsDeleted;
}

bool TCategorySetupXX::CanReactivate() const
{
    const auto selected = Selected();
    return Writes() && !selected.isEmpty() && selected.last()->MarkAsDeleted;
}

bool TCategorySetupXX::CanCreateTodo() const
{
    // Looks at both lists whichever is active, unlike the two number queries above.
    return !FSelected[clCollections].isEmpty() || !FSelected[clGroups].isEmpty();
}

QString TCategorySetupXX::DragRefusal() const
{
    return FReadWrite ? QString() : Tr("You have only read access to this part of Orvanta");
}

QString TCategorySetupXX::NothingMarked() const
{
    return Selected().isEmpty() ? Tr("No items are marked") : QString();
}

QString TCategorySetupXX::NameRefusal(const QString& AName)
{
    return AName.trimmed().isEmpty() ? Tr("The name may not be empty.") : QString();
}

bool TCategorySetupXX::NewItem(int ALevel, const QString& AName, const QString& ADescription, TCategoryGroupType AType)
{
    if (!Writes() || !NameRefusal(AName).isEmpty())
        return false;
    static const QString names[3] = {QStringLiteral("TfrmCategorySetup.btnNewCategoryClick"),
                                     QStringLiteral("TfrmCategorySetup.btnNewGroup"),
                                     QStringLiteral("TfrmCategorySetup.btnNewCollection")};
    // Keeps the index within the three names: a level of 5 is handled as 2, a collection.
    const int level = std::clamp(ALevel, 0, 2);
    InCategoryUnit(*FState, names[level], [&] {
        // The number is drawn inside the same unit of work as the insert that uses it.
        const int number = level == 0   ? TCategoryNumbers::NewCategoryNumber(FState)
                           : level == 1 ? TCategoryGroupFX::NewNumber(FState)
                                        : TCategoryCollectionFX::NewNumber(FState);
        TCategoryDialogsFX::NewItem(FState, level, number, AName.trimmed(), ADescription.trimmed(),
                                    level == 0 ? cgtUnknown : AType);
    });
    // Reached only after the unit succeeded, since InCategoryUnit raises the error again on
    // failure.
    RefreshData();
    return true;
}

bool TCategorySetupXX::Modify(TCategoryItem* AItem, const QString& AName, const QString& ADescription,
                              TCategoryGroupType AType, int APointOfSale)
{
    if (!AItem || !Writes() || !NameRefusal(AName).isEmpty())
        return false;
    InCategoryUnit(*FState, QStringLiteral("TfrmCategorySetup.btbModifyClick"), [&] {
        switch (AItem->Level()) {
        case 0:
            TCategoryFX::EditCategory(FState, AItem->Number, AName, ADescription);
            // A negative value, such as the -1 for no choice, leaves the stored point of sale
            // alone.
            if (APointOfSale >= 0)
                TCategoryPosXTabFX::UpdateXTab(FState, AItem->Number, APointOfSale);
            break;
        default:
            TCategoryDialogsFX::ModifyOwner(FState, AItem->Level(), AItem->Number, AName.trimmed(),
                                            ADescription.trimmed(), AType);
        }
    });
    // Frees the tree AItem belongs to, so neither this method nor its caller may use AItem
    // afterwards.
    RefreshData();
    return true;
}

bool TCategorySetupXX::SetDeleted(bool ADeleted)
{
    const auto selected = Selected();
    if (!Writes() || selected.isEmpty())
        return false;
    InCategoryUnit(*FState, QStringLiteral("TfrmCategorySetup.btnReactivateClick"), [&] {
        // Goes from the last selected item to the first, in one unit: if one fails, none of them
        // changes.
        for (auto at = selected.crbegin(); at != selected.crend(); ++at)
            TCategoryDialogsFX::SetDeleted(FState, (*at)->Level(), (*at)->Number, ADeleted);
    });
    RefreshData();
    return true;
}

bool TCategorySetupXX::ShowsPointOfSale(const TCategoryItem& ACategory)
{
    // The last owner is the group loaded last, as loading appends owners in the order groups are
    // read. A category in a sales group and then a discount group shows the choice; the other way
    // round it does not.
    return ACategory.Level() == 0 && !ACategory.GroupOwners.isEmpty()
           && ACategory.GroupOwners.last()->Type_ == cgtDiscount;
}

int TCategorySetupXX::PointOfSale(const TCategoryItem& ACategory)
{
    int pos = -1;
    return TCategoryPosXTabFX::GetPosByCategory(ACategory.Number, pos) ? pos : -1;
}

bool TCategorySetupXX::MoveRows(TCategoryList AList, int ATarget)
{
    FActive = AList;
    if (!Writes() || ATarget < 0 || ATarget >= FRows[AList].size())
        return false;
    // Copied before the move so that a failed save can be undone in memory.
    const QList<TCategoryItem*> loaded = FRows[AList];
    if (!MoveCategoryRows(FRows[AList], Selected(AList), FRows[AList].at(ATarget)))
        return false;
    try {
        SaveCategoryLinks();
    } catch (...) {
        FRows[AList] = loaded; // the list as last loaded, like the database
        throw;
    }
    // The selected indexes now stand for other items, so they are dropped. After a failure they
    // are kept, as the old order is back.
    FSelected[AList].clear();
    return true;
}

bool TCategorySetupXX::LinkDrop(TCategoryList ASource, TCategoryList ADrop, int ATarget)
{
    FActive = ADrop;
    if (!Writes() || ATarget < 0 || ATarget >= FRows[ADrop].size())
        return false;
    TCategoryItem* target = FRows[ADrop].at(ATarget);
    // Dropping on a collection (level 2) wants level 1, on a group (level 1) wants level 0; a
    // category gives -1 and takes nothing.
    const int wanted = target->Level() - 1; // a group takes categories, a collection groups
    if (wanted < 0)
        return false;
    bool added = false;
    InCategoryUnit(*FState, QStringLiteral("TfrmCategorySetup.PrivateEndDrag"), [&] {
        // The members are read from the database inside the unit, so the duplicate check does not
        // rest on the loaded tree.
        QList<int> members;
        for (const auto& member :
             TCategoryDialogsFX::MemberPositions(FState, target->Level(), target->Number, kCommonCategoryCustomer))
            members << member.first;
        for (TCategoryItem* item : Selected(ASource)) {
            if (item->Level() != wanted || item->MarkAsDeleted || members.contains(item->Number))
                continue;
            // The count so far is the next position: with three members the first new one gets 3
            // and, as it is then appended, the second gets 4.
            TCategoryDialogsFX::AddMember(FState, target->Level(), target->Number, kCommonCategoryCustomer,
                                          item->Number, int(members.size()));
            members << item->Number;
            added = true;
        }
    });
    // Waits until the loop is done, because reloading frees the target and the dragged items.
    if (added)
        RefreshData();
    return added;
}

void TCategorySetupXX::SaveCategoryLinks()
{
    if (!Writes())
        return;
    InCategoryUnit(*FState, QStringLiteral("TfrmCategorySetup.SaveCategoryLinks"), [&] {
        for (int list = clCollections; list <= clCategories; ++list) {
            // Turns the list index into an item level, collections 0 to level 2 and categories 2
            // to level 0, so it depends on the order of the list enumeration.
            const int level = 2 - list;
            // Old positions go before the new ones are written as 0, 1, 2 and so on. One unit
            // covers the three lists, so a failure cannot leave a level cleared.
            TCategoryDialogsFX::ClearCommonPositions(FState, level);
            for (int i = 0; i < FRows[list].size(); ++i)
                TCategoryDialogsFX::AddCommonPosition(FState, level, FRows[list].at(i)->Number, i);
        }
    });
}

TCategoryDoubleClick TCategorySetupXX::DoubleClick(TCategoryList AList) const
{
    // Comes before the access check, so picking for a to-do also works with read access.
    if (FTodo)
        return cdcCloseOk;
    if (!FReadWrite || Selected(AList).isEmpty())
        return cdcNothing;
    switch (AList) {
    case clCategories:
        return cdcEdit;
    case clGroups:
        // The cast holds because Fill puts nothing but groups into this list.
        return static_cast<const TCategoryGroupItem*>(Selected(AList).last())->Type_ == cgtStaff ? cdcPersonnel
                                                                                                 : cdcLinks;
    default:
        return cdcLinks;
    }
}

void TCategorySetupXX::SetStaffUsers(const TCategoryGroupItem& AGroup, const QString& AUserCSV)
{
    if (!FReadWrite)
        return;
    InCategoryUnit(*FState, QStringLiteral("TfrmCategorySetup.lvGroupsDblClick"), [&] {
        // The given users replace the stored ones, so an empty list leaves the group without
        // users.
        TCategoryGroupPersonnelXTabFX::Delete(FState, AGroup.Number);
        // Empty parts are skipped and an entry that is no number is stored as -1: "12, x,,7" adds
        // 12, -1 and 7.
        for (const QString& entry : AUserCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int user = entry.trimmed().toInt(&ok);
            TCategoryGroupPersonnelXTabFX::Add(FState, ok ? user : -1, AGroup.Number);
        }
    });
    RefreshData();
}

} // namespace vendrix
