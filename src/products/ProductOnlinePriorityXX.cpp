/*
 * Loads the products into a default and a high-priority list, moves them between and within these
 * in memory, and writes the difference on request. A product's new position is its row in the
 * high-priority list, and Changes compares it with the number read by Load, so the moves
 * themselves record nothing. CanEdit is false until the owner sets it, and while it is false the
 * moves and Save do nothing.
 */
#include "products/ProductOnlinePriorityXX.h"

#include "data/XState.h"
#include "products/ProductExtendedFX.h"
#include "session/LoginSMX.h"

#include <algorithm>
#include <exception>

namespace vendrix {

bool TProductOnlinePriorityXX::UserMayEdit()
{
    constexpr int kProductsFunction = 4;
    TLoginSMX* login = GetLoginSMX();
    // Without a login object or a signed-in user the answer is false, and the access right is not
    // queried.
    return login && login->SignedIn() && login->HasAccess(afExecManagement, kProductsFunction) == alReadWrite;
}

void TProductOnlinePriorityXX::Load()
{
    FDefault.clear();
    FHigh.clear();
    TProductExtendedFX products;
    products.SelectForOnlineSorting();
    products.Open();
    for (; !products.Eof(); products.Next()) {
        TListItem item;
        item.ProductNumber = products.FieldByName(QStringLiteral("ProductNumber")).toInt();
        item.ProductName = products.FieldByName(QStringLiteral("ProductName")).toString();
        item.Description = products.FieldByName(QStringLiteral("Description")).toString();
        item.OnlineSortNumber = products.FieldByName(QStringLiteral("OnlineProductSortNumber")).toInt();
        (item.OnlineSortNumber < 1 ? FDefault : FHigh).append(item);
    }
    // The sort is stable, so products that share a number keep the order in which the query gave
    // them.
    std::stable_sort(FHigh.begin(), FHigh.end(),
                     [](const TListItem& A, const TListItem& B) { return A.OnlineSortNumber < B.OnlineSortNumber; });
    SortDefault();
}

void TProductOnlinePriorityXX::SortDefault()
{
    std::stable_sort(FDefault.begin(), FDefault.end(), [](const TListItem& A, const TListItem& B) {
        return A.ProductName.compare(B.ProductName, Qt::CaseInsensitive) < 0;
    });
}

int TProductOnlinePriorityXX::Add(int ADefaultRow, int AHighRow)
{
    if (!CanEdit || ADefaultRow < 0 || ADefaultRow >= FDefault.size())
        return -1;
    const TListItem item = FDefault.takeAt(ADefaultRow);
    // Without a focused row, or with the last one focused, the item goes to the end. In a list of
    // 3, row 0 puts it at row 1.
    if (AHighRow < 0 || AHighRow >= FHigh.size() - 1) {
        FHigh.append(item);
        return static_cast<int>(FHigh.size()) - 1;
    }
    FHigh.insert(AHighRow + 1, item);
    return AHighRow + 1;
}

int TProductOnlinePriorityXX::Remove(int AHighRow)
{
    if (!CanEdit || AHighRow < 0 || AHighRow >= FHigh.size())
        return -1;
    const TListItem item = FHigh.takeAt(AHighRow);
    FDefault.append(item);
    SortDefault();
    // Sorting moves the appended item, so its row has to be found again by product number.
    for (int row = 0; row < FDefault.size(); ++row)
        if (FDefault.at(row).ProductNumber == item.ProductNumber)
            return row;
    return -1;
}

int TProductOnlinePriorityXX::Up(int AHighRow)
{
    if (!CanEdit || AHighRow <= 0 || AHighRow >= FHigh.size())
        return -1;
    FHigh.swapItemsAt(AHighRow, AHighRow - 1);
    return AHighRow - 1;
}

int TProductOnlinePriorityXX::Down(int AHighRow)
{
    if (!CanEdit || AHighRow < 0 || AHighRow >= FHigh.size() - 1)
        return -1;
    FHigh.swapItemsAt(AHighRow, AHighRow + 1);
    return AHighRow + 1;
}

QList<std::pair<int, int>> TProductOnlinePriorityXX::Changes() const
{
    QList<std::pair<int, int>> changes;
    // Products that had a number and now stand in the default list are reset to 0.
    for (const TListItem& item : FDefault)
        if (item.OnlineSortNumber != 0)
            changes.append({item.ProductNumber, 0});
    // Loaded numbers 2, 2 and 5 should become 1, 2 and 3, so the first and third are reported and
    // the second is not.
    for (int row = 0; row < FHigh.size(); ++row)
        if (FHigh.at(row).OnlineSortNumber != row + 1)
            changes.append({FHigh.at(row).ProductNumber, row + 1});
    return changes;
}

bool TProductOnlinePriorityXX::Save(QString& AError)
{
    // This false leaves AError untouched, unlike a failed write.
    if (!CanEdit)
        return false;
    const QList<std::pair<int, int>> changes = Changes();
    if (changes.isEmpty())
        return true;
    try {
        TXStateGuard work(QStringLiteral("TformProductOnlinePriority"));
        // The updates run on the state of the unit of work, so they belong to it and count once
        // Commit is reached; an exception before that skips it.
        TProductExtendedFX updates(work.State());
        for (const auto& [product, position] : changes)
            updates.AddUpdateOnlineSortNumber(product, position);
        work.Commit();
    } catch (const std::exception& e) {
        AError = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace vendrix
