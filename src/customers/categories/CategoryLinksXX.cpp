/*
 * Keeps the member list of one group or collection for one customer in memory and writes it back.
 * After SetGroup or SetCollection, Refresh has to run: it fills FRows from the tree and empties
 * FTicked, and until then the rows are still those of the previous owner. Moving and ticking
 * change only these two lists; Remove and Ok write to the database, each in one transaction. The
 * rows are pointers into the tree, so they are usable only as long as its items live.
 */
#include "customers/categories/CategoryLinksXX.h"

#include "customers/categories/CategoryDialogsFX.h"
#include "customers/categories/CategoryLinksFX.h"
#include "data/DbState.h"

#include <QHash>

namespace vendrix {

namespace {

constexpr int kScrollMargin = 14;

} // namespace

// In A B C D, moving A onto C gives B C A D, while moving D onto B gives A D B C: a row lands
// after the target going down and before it going up. A target among the moved rows is refused.
bool MoveCategoryRows(QList<TCategoryItem*>& AList, QList<TCategoryItem*> AMoved, TCategoryItem* ATarget)
{
    if (!ATarget || !AList.contains(ATarget) || AMoved.contains(ATarget) || AMoved.isEmpty())
        return false;
    for (TCategoryItem* item : AMoved) {
        const int from = AList.indexOf(item);
        if (from < 0)
            continue;
        // Looked up anew for each row, since the previous move may have shifted the target.
        const int target = AList.indexOf(ATarget);
        AList.removeAt(from);
        // Taken out above the target, the target moved up one: its old index now
        // lies just after it.
        AList.insert(target, item);
    }
    return true;
}

int CategoryDragScroll(int AY, int AHeight)
{
    // With a height of 200, positions below 14 give -1, those above 186 give 1, and the rest 0. In
    // an area too low for both margins the top one wins, as it is tested first.
    if (AY < kScrollMargin)
        return -1;
    if (AY > AHeight - kScrollMargin)
        return 1;
    return 0;
}

void InCategoryUnit(TDbState& AState, const QString& AName, const std::function<void()>& AWork)
{
    // Outside the try block, so a start that fails does not roll anything back.
    AState.StartTransaction(AName);
    try {
        AWork();
        AState.Commit();
    } catch (...) {
        // The failure may come from Commit itself or after the transaction has ended; only an open
        // one is rolled back. The rethrow keeps callers from updating their lists as if the work
        // had been stored.
        if (AState.InTransaction())
            AState.RollBack();
        throw;
    }
}

TCategoryLinksXX::TCategoryLinksXX(bool AModifyingAllowed, int ALevel, int ACustomerNumber)
    : TBaseXX(false, QStringLiteral("TCategoryLinksXX")), FModifyingAllowed(AModifyingAllowed),
      FLevel(ALevel == 2 ? 2 : 1), FCustomerNumber(ACustomerNumber)
{
    FEditable = AModifyingAllowed;
}

// Only one owner is set at a time, and FLevel must fit it: 1 for categories in a group, 2 for
// groups in a collection.
void TCategoryLinksXX::SetGroup(TCategoryGroupItem* AGroup)
{
    FGroup = AGroup;
    FCollection = nullptr;
    FLevel = 1;
}

void TCategoryLinksXX::SetCollection(TCategoryCollectionItem* ACollection)
{
    FCollection = ACollection;
    FGroup = nullptr;
    FLevel = 2;
}

int TCategoryLinksXX::OwnerNumber() const
{
    // -1 stands for no owner and makes Remove and Ok return without writing.
    return FGroup ? FGroup->Number : FCollection ? FCollection->Number : -1;
}

void TCategoryLinksXX::Refresh()
{
    FRows.clear();
    FTicked.clear();
    QList<TCategoryItem*> members;
    if (FGroup)
        for (int i = 0; i < FGroup->CategoryCount(); ++i)
            members << FGroup->GetCategory(i);
    if (FCollection)
        for (int i = 0; i < FCollection->GroupCount(); ++i)
            members << FCollection->GetGroup(i);
    if (members.isEmpty())
        return;

    QHash<int, int> positions;
    for (const auto& [member, position] :
         TCategoryDialogsFX::MemberPositions(nullptr, FLevel, OwnerNumber(), FCustomerNumber))
        positions.insert(member, position);
    for (TCategoryItem* item : members) {
        if (item->MarkAsDeleted)
            continue;
        // The tree's own positions stay as they are: the set-up form shows them.
        FRows << item;
    }
    // A stored position for this customer wins over the tree's TempValue, then the text decides.
    // Rows equal in both keep their tree order because the sort is stable.
    std::stable_sort(FRows.begin(), FRows.end(), [&](const TCategoryItem* a, const TCategoryItem* b) {
        const int left = positions.value(a->Number, a->TempValue);
        const int right = positions.value(b->Number, b->TempValue);
        if (left != right)
            return left < right;
        return a->Text.compare(b->Text, Qt::CaseSensitive) < 0;
    });
}

bool TCategoryLinksXX::Move(const QList<int>& ARows, int ATarget)
{
    // Row numbers shift as soon as one row moves, so they are turned into pointers first. A target
    // out of range becomes null, which MoveCategoryRows refuses.
    QList<TCategoryItem*> moved;
    for (int row : ARows)
        if (row >= 0 && row < FRows.size())
            moved << FRows.at(row);
    return MoveCategoryRows(FRows, moved, ATarget >= 0 && ATarget < FRows.size() ? FRows.at(ATarget) : nullptr);
}

void TCategoryLinksXX::SetTicked(int ARow, bool AValue)
{
    if (ARow < 0 || ARow >= FRows.size())
        return;
    TCategoryItem* item = FRows.at(ARow);
    // Removed before it is added, so an item ticked twice is still held once.
    FTicked.removeAll(item);
    if (AValue)
        FTicked << item;
}

bool TCategoryLinksXX::Ticked(int ARow) const
{
    return ARow >= 0 && ARow < FRows.size() && FTicked.contains(FRows.at(ARow));
}

void TCategoryLinksXX::MarkAll(bool AValue)
{
    FTicked = AValue ? FRows : QList<TCategoryItem*>();
}

void TCategoryLinksXX::Remove()
{
    if (!FModifyingAllowed || FTicked.isEmpty() || OwnerNumber() < 0)
        return;
    // The database comes first: if it fails, the exception leaves tree, rows and ticks as they
    // were.
    InCategoryUnit(*FState, QStringLiteral("TfrmCategoryLinks.btbOKClick"), [&] {
        for (TCategoryItem* item : FTicked)
            TCategoryDialogsFX::RemoveMember(FState, FLevel, OwnerNumber(), FCustomerNumber, item->Number);
    });
    for (TCategoryItem* item : FTicked) {
        if (FGroup)
            FGroup->RemoveCategory(item);
        else if (auto* group = dynamic_cast<TCategoryGroupItem*>(item); group && FCollection)
            FCollection->RemoveGroup(group);
        FRows.removeAll(item);
    }
    FTicked.clear();
}

void TCategoryLinksXX::Ok()
{
    if (!FModifyingAllowed || OwnerNumber() < 0)
        return;
    // The stored list is rewritten, with the row index as position: three rows get 0, 1 and 2. In
    // one transaction, a failed add also undoes the clearing. With no rows only the clearing runs.
    InCategoryUnit(*FState, QStringLiteral("TfrmCategoryLinks.btbOKClick"), [&] {
        TCategoryDialogsFX::ClearMembers(FState, FLevel, OwnerNumber(), FCustomerNumber);
        for (int i = 0; i < FRows.size(); ++i)
            TCategoryDialogsFX::AddMember(FState, FLevel, OwnerNumber(), FCustomerNumber, FRows.at(i)->Number, i);
    });
}

} // namespace vendrix
