/*
 * Keeps the card's list of marketing categories and category groups, with the customer's marks and
 * their order. LoadCategories must run first: it builds the items, which FManager owns, and fills
 * FRows with plain pointers to them in display order. Marking and dragging change only these items
 * and FRows, while NewEntry and ModifyEntry write to the database at once and then reload. The
 * marks reach the database through the two functions the constructor hands to the card:
 * SaveCategory replaces the links of the listed entries, and CopyCategories only adds missing
 * ones.
 */
#include "customers/card/CardCategories.h"

#include "customers/categories/CategoryDialogsFX.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/categories/CategoryLinksXX.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardCategories", AText);
}

// Categories and groups come from different queries with different column names, so the caller
// names the three columns that differ. SortNumber and MarkAsDeleted have the same name in both.
template <typename TQuery>
void ReadEntry(TQuery& AQuery, TCategoryItem& AItem, const char* AText, const char* ADescription, const char* ANumber)
{
    AItem.Number = AQuery.GetAsInteger(QLatin1String(ANumber));
    AItem.Text = AQuery.GetAsString(QLatin1String(AText)).trimmed();
    AItem.Description = AQuery.GetAsString(QLatin1String(ADescription)).trimmed();
    AItem.SortNumber = AQuery.GetAsInteger(QStringLiteral("SortNumber"));
    AItem.MarkAsDeleted = AQuery.GetAsBoolean(QStringLiteral("MarkAsDeleted"));
}

// Higher levels first, then by text in code unit order.
bool ListLess(const TCategoryItem* ALeft, const TCategoryItem* ARight)
{
    if (ALeft->Level() != ARight->Level())
        return ALeft->Level() > ARight->Level();
    return ALeft->Text < ARight->Text;
}

using TEntryKey = QPair<int, int>; // (level, number)

// The level belongs to the key because categories and groups are numbered separately: category 5
// is (0, 5) and group 5 is (1, 5).
TEntryKey KeyOf(const TCategoryItem* AItem)
{
    return qMakePair(AItem->Level(), AItem->Number);
}

// Without a signed-in user the answer is false. The user's rights are loaded into the shared
// object before it is asked.
bool MarketingReadWrite()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return false;
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    rights.LoadAccessForUser(login->UserIDNumber());
    return rights.HasAccess(int(TPersonelAccessFX::ProgramPartToSelectorArea(ppMarketing)), ppSelector) == alReadWrite;
}

} // namespace

TCardCategories::TCardCategories(TCustomerCardXX& ACard) : FCard(ACard)
{
    // Read once for the life of this object; rights changed while the card is open are not noticed
    // here.
    FReadWriteAccess = MarketingReadWrite();
    FCard.SetSaveWriter(cwsCategories,
                        [this](TCardSaveContext& AContext) { SaveCategory(AContext.State, AContext.CustomerNumber); });
    FCard.SetMultiCopier(cwsCategories, [this](TCardSaveContext& AContext, bool) {
        CopyCategories(AContext.State, AContext.CustomerNumber);
    });
}

TCardCategories::~TCardCategories() = default;

QString TCardCategories::ReadAccessText()
{
    return Tr("You have only read access to this part of Orvanta");
}

QString TCardCategories::NothingMarkedText()
{
    return Tr("No items are marked");
}

QString TCardCategories::VariousStatesText()
{
    return Tr("The dragged objects have various states");
}

QString TCardCategories::GroupCaption(const QString& AText)
{
    return Tr("Group ") + AText;
}

void TCardCategories::LoadCategories()
{
    FGroupsSetting = THotelSetupTX::SettingBool(hsCategoryGroupsCustomer, 0);
    FAllCategories = THotelSetupTX::SettingBool(hsAllCategoriesCustomer, 0);
    FIncludedTypes = THotelSetupTX::Setting(hsMarketingCategoryGroupTypes, 0);
    // The rows point to items of the old manager, so they are emptied before it is replaced. A
    // TCategoryItem pointer taken before a load must not be used after it; Reload carries keys
    // across instead.
    FRows.clear();
    FManager = std::make_unique<TCategoryManager>(false);
    const int customer = FCard.NewCustomer ? 0 : FCard.CustomerNumber;
    // The numbers of the level's entries the customer is linked to. A new customer is 0 here and
    // gets an empty set, so everything starts unmarked.
    const auto linked = [&](int ALevel) {
        QSet<int> numbers;
        if (customer > 0)
            for (const auto& [number, position] : TCategoryDialogsFX::CustomerPositions(nullptr, ALevel, customer))
                numbers.insert(number);
        return numbers;
    };

    // Finds a category item by its number when the groups below collect their members, which is
    // why the categories are loaded first.
    QHash<int, TCategoryItem*> categories;
    {
        const QSet<int> marked = linked(0);
        TCategoryFX q;
        q.SelectCategories();
        q.SelectOnlyActive();
        if (!FAllCategories)
            q.SelectOnlyIncluded(FIncludedTypes, FCard.CustomerType);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            auto item = std::make_unique<TCategoryItem>(false);
            ReadEntry(q, *item, "Text", "Description", "CategoryNumber");
            item->SetCheckState(marked.contains(item->Number) ? ccsChecked : ccsUnchecked);
            // Taken out before the move: as an argument next to std::move(item), item->Number
            // could be evaluated when item is already null.
            const int number = item->Number;
            categories.insert(number, FManager->AddCategory(std::move(item)));
        }
    }
    if (FGroupsSetting) {
        const QSet<int> marked = linked(1);
        TCategoryGroupFX q;
        q.SelectByTypeSet({cgtUnknown, cgtSales, cgtInstructor, cgtStudent, cgtNewStudent, cgtHall, cgtWare});
        q.SelectCategoryGroups();
        q.SelectOnlyActive();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            auto item = std::make_unique<TCategoryGroupItem>(false);
            ReadEntry(q, *item, "GText", "GDescription", "GroupNumber");
            item->Type_ = TCategoryGroupTypes::FromValue(q.FieldByName(QStringLiteral("Type")));
            item->SetCheckState(marked.contains(item->Number) ? ccsChecked : ccsUnchecked);
            if (customer > 0)
                for (const auto& [member, position] :
                     TCategoryDialogsFX::MemberPositions(nullptr, 1, item->Number, customer))
                    item->AddCategory(categories.value(member)); // one not listed is skipped
            FManager->AddGroup(std::move(item));
        }
    }
    for (int i = 0; i < FManager->GroupCount(); ++i)
        FRows << FManager->GetGroup(i);
    for (int i = 0; i < FManager->CategoryCount(); ++i)
        FRows << FManager->GetCategory(i);
    // The stable sort leaves entries of equal level and text in the order their query gave them.
    std::stable_sort(FRows.begin(), FRows.end(), ListLess);
    FChanged = false;
}

// False until the first load. Unlike Markable it also refuses a card for several customers, where
// marks may be set but the order and the entries themselves may not be changed.
bool TCardCategories::Editable() const
{
    return FManager && !FCard.MultiSelect && FReadWriteAccess && !FCard.ReadOnly();
}

bool TCardCategories::Markable() const
{
    return FManager && FReadWriteAccess && !FCard.ReadOnly();
}

bool TCardCategories::GroupsAllowed() const
{
    return Editable() && FGroupsSetting;
}

// FChanged is what CopyCategories later asks; the second flag tells the card itself.
void TCardCategories::MarkChanged()
{
    FChanged = true;
    FCard.SetSomethingChange(true);
}

void TCardCategories::SetMarked(int ARow, bool AValue)
{
    if (!Markable() || ARow < 0 || ARow >= FRows.size())
        return;
    TCategoryItem* item = FRows.at(ARow);
    // Setting a mark to the value it already has is no change, so MarkAll over a fully marked list
    // does not flag the card.
    if ((item->GetCheckState() == ccsChecked) == AValue)
        return;
    item->SetCheckState(AValue ? ccsChecked : ccsUnchecked);
    MarkChanged();
}

// A row outside the list counts as unmarked and is then refused by SetMarked.
void TCardCategories::Toggle(int ARow)
{
    SetMarked(ARow, !Marked(ARow));
}

bool TCardCategories::Marked(int ARow) const
{
    return ARow >= 0 && ARow < FRows.size() && FRows.at(ARow)->GetCheckState() == ccsChecked;
}

void TCardCategories::MarkAll(bool AValue)
{
    for (int row = 0; row < FRows.size(); ++row)
        SetMarked(row, AValue);
}

void TCardCategories::UndoChanges()
{
    if (!FManager)
        return;
    LoadCategories();
}

// A level of -1 means no row seen yet, so an empty selection passes. A row outside the list fails.
bool TCardCategories::SameLevelSelected(const QList<int>& ARows) const
{
    int level = -1;
    for (int row : ARows) {
        if (row < 0 || row >= FRows.size())
            return false;
        if (level >= 0 && FRows.at(row)->Level() != level)
            return false;
        level = FRows.at(row)->Level();
    }
    return true;
}

QString TCardCategories::DragRefusal(const QList<int>& ARows) const
{
    if (!FReadWriteAccess)
        return ReadAccessText();
    if (!SameLevelSelected(ARows))
        return VariousStatesText();
    return QString();
}

bool TCardCategories::Drop(const QList<int>& ARows, int ATarget)
{
    // DragRefusal also protects the FRows.at calls below, since it refuses a selection with a row
    // outside the list.
    if (!Editable() || ARows.isEmpty() || !DragRefusal(ARows).isEmpty())
        return false;
    QList<int> rows = ARows;
    // The moved entries keep their order in the list, whatever order they were selected in.
    std::sort(rows.begin(), rows.end());
    QList<TCategoryItem*> moved;
    for (int row : rows)
        moved << FRows.at(row);
    // Dropped on no row: the entries go to the end, one after the other.
    if (ATarget < 0 || ATarget >= FRows.size()) {
        for (TCategoryItem* item : moved) {
            FRows.removeAll(item);
            FRows << item;
        }
        MarkChanged();
        return true;
    }
    TCategoryItem* target = FRows.at(ATarget);
    // Entries move only within their level. A target that is itself being moved would be gone from
    // FRows when its index is looked up.
    if (target->Level() != moved.first()->Level() || moved.contains(target))
        return false;
    for (TCategoryItem* item : moved)
        FRows.removeAll(item);
    // Looked up after the removal, which shifts the rows. Dragging A and B onto D in A B C D
    // leaves C D, so D is at 1 and the result is C A B D.
    const int at = int(FRows.indexOf(target));
    for (int i = 0; i < moved.size(); ++i)
        FRows.insert(at + i, moved.at(i));
    MarkChanged();
    return true;
}

// Rereads the entries after one was added or modified. With AKeepMarks the unsaved marks and order
// are laid over the fresh items; without it the stored state stands.
void TCardCategories::Reload(bool AKeepMarks)
{
    // The entries as the user left them: their marks and their order.
    QHash<TEntryKey, bool> marks;
    QHash<TEntryKey, int> order;
    for (int row = 0; row < FRows.size(); ++row) {
        marks.insert(KeyOf(FRows.at(row)), FRows.at(row)->GetCheckState() == ccsChecked);
        order.insert(KeyOf(FRows.at(row)), row);
    }
    // LoadCategories clears FChanged, so it is kept here and put back once the unsaved marks are
    // restored.
    const bool changed = FChanged;
    LoadCategories();
    if (!AKeepMarks)
        return;
    for (TCategoryItem* item : FRows) {
        const auto mark = marks.constFind(KeyOf(item));
        if (mark != marks.constEnd())
            item->SetCheckState(*mark ? ccsChecked : ccsUnchecked);
    }
    // Known entries keep their places; a new one closes its level.
    const auto place = [&](const TCategoryItem* AItem) { return order.value(KeyOf(AItem), int(order.size())); };
    // With seven known entries at places 0 to 6, a new one gets 7. Several new ones tie at 7 and
    // keep the text order of the load.
    std::stable_sort(FRows.begin(), FRows.end(), [&](const TCategoryItem* a, const TCategoryItem* b) {
        if (a->Level() != b->Level())
            return a->Level() > b->Level();
        return place(a) < place(b);
    });
    FChanged = changed;
}

bool TCardCategories::NewEntry(int ALevel, const QString& AText, const QString& ADescription, TCategoryGroupType AType)
{
    // Any level other than 1 makes a category.
    const int level = ALevel == 1 ? 1 : 0;
    if (!Editable() || (level == 1 && !FGroupsSetting) || AText.trimmed().isEmpty())
        return false;
    {
        // The number is drawn and used in the same unit of work. The block ends before Reload,
        // which reads through queries of its own and so needs the entry committed.
        TXStateGuard work(level == 0 ? QStringLiteral("TKunde.btbNewCategoryClick")
                                     : QStringLiteral("TKunde.btbNewGroupClick"));
        TDbState* state = work.State();
        const int number = level == 0 ? TCategoryNumbers::NewCategoryNumber(state) : TCategoryGroupFX::NewNumber(state);
        TCategoryDialogsFX::NewItem(state, level, number, AText.trimmed(), ADescription.trimmed(),
                                    level == 0 ? cgtUnknown : AType);
        work.Commit();
    }
    Reload(true);
    return true;
}

bool TCardCategories::ModifyEntry(int ARow, const QString& AText, const QString& ADescription, TCategoryGroupType AType)
{
    if (!Editable() || ARow < 0 || ARow >= FRows.size() || AText.trimmed().isEmpty())
        return false;
    // Valid only until Reload, which replaces the items.
    const TCategoryItem* item = FRows.at(ARow);
    {
        TXStateGuard work(QStringLiteral("TKunde.btbModifyClick"));
        if (item->Level() == 0)
            TCategoryFX::EditCategory(work.State(), item->Number, AText.trimmed(), ADescription.trimmed());
        else
            TCategoryDialogsFX::ModifyOwner(work.State(), 1, item->Number, AText.trimmed(), ADescription.trimmed(),
                                            AType);
        work.Commit();
    }
    Reload(true);
    return true;
}

// Runs in the card's unit of work and writes whether or not a mark was touched. The row becomes
// the stored position, counted over both levels: with two groups at rows 0 and 1, a marked
// category at row 4 is stored with 4.
void TCardCategories::SaveCategory(TDbState* AState, int ACustomerNumber)
{
    if (!FManager || FRows.isEmpty() || FCard.ReadOnly() || FCard.MultiSelect || ACustomerNumber < 1)
        return;
    // Only the listed entries' links are replaced: a link to a category the list
    // does not offer (deleted, of another kind, a group while groups are off) stays.
    for (int row = 0; row < FRows.size(); ++row) {
        const TCategoryItem* item = FRows.at(row);
        // Removing first gives a marked entry one link at its current row and leaves an unmarked
        // one without a link.
        TCategoryDialogsFX::RemoveCustomerPosition(AState, item->Level(), item->Number, ACustomerNumber);
        if (item->GetCheckState() == ccsChecked)
            TCategoryDialogsFX::AddCustomerPosition(AState, item->Level(), item->Number, ACustomerNumber, row);
    }
}

// Gives the marked categories to a further customer. It takes no link away: an unmarked category
// stays linked where it was, and groups are not copied. Without a change to the list nothing is
// written.
void TCardCategories::CopyCategories(TDbState* AState, int ACustomerNumber)
{
    if (!FManager || !FChanged || FCard.ReadOnly() || ACustomerNumber < 1)
        return;
    QSet<int> linked;
    for (const auto& [number, sort] : TCategoryDialogsFX::CustomerPositions(AState, 0, ACustomerNumber))
        linked.insert(number);
    for (int row = 0; row < FRows.size(); ++row) {
        const TCategoryItem* item = FRows.at(row);
        // A customer who already has the category keeps that link and its position, and gets no
        // second one.
        if (item->Level() == 0 && item->GetCheckState() == ccsChecked && !linked.contains(item->Number))
            TCategoryDialogsFX::AddCustomerPosition(AState, 0, item->Number, ACustomerNumber, row);
    }
}

} // namespace vendrix
