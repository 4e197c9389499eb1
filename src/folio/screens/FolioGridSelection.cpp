/*
 * Builds the result of a folio selection by walking row snapshots and accumulating into one
 * TSelectedProperties. GetSelectedProperties clears it and sets the mode, and TraverseSelection
 * picks the rows for that mode and hands them one by one to RowStep or RealDeleteStep. Each step
 * adds to what the earlier rows left there, so the visiting order, highest index first, is part of
 * the result. SelectionValid and SelectedBillLine stand apart: they only judge a selection and
 * store nothing.
 */
#include "folio/screens/FolioGridSelection.h"

#include "core/OrvantaException.h"

#include <QSet>

namespace vendrix {

namespace {
// Ware-group payment kinds whose lines count as plain sales for pieces and price.
bool ReducibleWaregroupPayment(int AValue)
{
    return AValue == 0 || AValue == 2 || AValue == 3 || AValue == 7 || AValue == 8;
}

// Zero has neither sign, so 5 and -3 are opposite but 0 and -3 are not.
bool OppositeSigns(TCurrency AA, TCurrency AB)
{
    const TCurrency zero;
    return (AA > zero && AB < zero) || (AA < zero && AB > zero);
}

// The rows a traversal visits, from the highest index down to 0.
std::vector<int> SelectedRowsDescending(const TFolioGridRows& AView)
{
    std::vector<int> rows;
    // The size is cast to int before the subtraction: an empty view starts at -1 and skips the
    // loop, where an unsigned size would wrap to a huge index.
    for (int i = int(AView.Rows.size()) - 1; i >= 0; --i)
        if (AView.Rows[size_t(i)].Selected)
            rows.push_back(i);
    return rows;
}

std::vector<int> AllRowsDescending(const TFolioGridRows& AView)
{
    std::vector<int> rows;
    for (int i = int(AView.Rows.size()) - 1; i >= 0; --i)
        rows.push_back(i);
    return rows;
}

// The selected rows; an empty selection with ANoneSelectedDoAll selects all rows.
std::vector<int> SelectedOrAll(TFolioGridRows& AView, bool ANoneSelectedDoAll)
{
    // Must run before the rows are collected, because SelectedRowsDescending reads the flags set
    // here. The flags stay set in the caller's view.
    if (AView.SelectedCount() == 0 && ANoneSelectedDoAll)
        AView.SelectAll(true);
    return SelectedRowsDescending(AView);
}
} // namespace

int TFolioGridRows::SelectedCount() const
{
    int count = 0;
    for (const TFolioGridRow& row : Rows)
        count += row.Selected ? 1 : 0;
    return count;
}

void TFolioGridRows::SelectAll(bool AValue)
{
    for (TFolioGridRow& row : Rows)
        row.Selected = AValue;
}

TSelectedProperties& TFolioGridSelection::GetSelectedProperties(TFolioGridRows* AView,
                                                                TTraverseModeTransaction ATraverseMode,
                                                                TSelectedProperties& ASelection,
                                                                bool ANoneSelectedDoAll,
                                                                std::vector<TRealDeleteEntry>* ARealDelete)
{
    ASelection.Clear();
    ASelection.TraverseMode = ATraverseMode;
    // The mode is already set at this point, so a caller without a view still gets back the mode
    // it asked for.
    if (!AView)
        return ASelection;
    // TraverseSelection has no case for tmMove or tmDelete; they would reach its default branch
    // and collect nothing. They therefore borrow tmSelectionProperties for the walk and get their
    // own mode back afterwards.
    const bool properties = ATraverseMode == tmMove || ATraverseMode == tmDelete;
    if (properties)
        ASelection.TraverseMode = tmSelectionProperties;
    TraverseSelection(*AView, ASelection, ANoneSelectedDoAll, ARealDelete);
    if (properties)
        ASelection.TraverseMode = ATraverseMode;
    return ASelection;
}

void TFolioGridSelection::TraverseSelection(TFolioGridRows& AView, TSelectedProperties& ATransactionInfo,
                                            bool ANoneSelectedDoAll, std::vector<TRealDeleteEntry>* ARealDelete)
{
    TSelectedProperties& s = ATransactionInfo;
    switch (s.TraverseMode) {
    case tmSelectionProperties:
    case tmReceipt: {
        // Has to be set before the loop, since RowStep chooses its branch by SplitEnabled.
        s.SplitEnabled = !AView.SplitContent;
        // A receipt takes all rows whatever is selected. Otherwise the selected rows count, or all
        // rows if the caller allows it. With neither, the newest line alone is taken: of five rows
        // that is index 0 in descending order, else index 4. Its Selected flag is left as it was.
        std::vector<int> rows;
        if (s.TraverseMode == tmReceipt)
            rows = AllRowsDescending(AView);
        else if (AView.SelectedCount() > 0 || ANoneSelectedDoAll)
            rows = SelectedOrAll(AView, ANoneSelectedDoAll);
        else if (!AView.Rows.empty())
            rows = {AView.LinesDescendingOrder ? 0 : int(AView.Rows.size()) - 1};
        for (int row : rows)
            RowStep(AView, row, s);
        break;
    }
    // Only transaction numbers are collected here; pieces, price and text are not touched.
    case tmBasic:
        for (int row : SelectedOrAll(AView, ANoneSelectedDoAll))
            s.Items << QString::number(AView.Rows[size_t(row)].TransactionNumber);
        break;
    // ANoneSelectedDoAll is not consulted in this mode, so an empty selection gives an empty list
    // and never widens to all rows.
    case tmRealDelete: {
        std::vector<TRealDeleteEntry> entries;
        for (int row : SelectedRowsDescending(AView))
            RealDeleteStep(AView.Rows[size_t(row)], s, entries);
        if (ARealDelete)
            *ARealDelete = std::move(entries);
        break;
    }
    default:
        break;
    }
}

// Folds one line into the running pieces, price, text and payment kinds. EqualPieces is only ever
// lowered here, so one unsuitable line decides it for the rest of the walk.
void TFolioGridSelection::RowStep(const TFolioGridRows& AView, int ARow, TSelectedProperties& ASelection)
{
    TSelectedProperties& s = ASelection;
    const TFolioGridRow& line = AView.Rows[size_t(ARow)];
    // Rows without a positive transaction number are not lines: they add no item, no text and no
    // count.
    if (line.TransactionNumber <= 0)
        return;
    // Visited from the highest index down, so the text ends as that of the first
    // row whenever the first row is a line.
    if (ARow == 1)
        s.Text = QStringLiteral(" Reduction");
    else if (ARow == 0)
        s.Text = line.Text;
    if (!s.SplitEnabled || !ReducibleWaregroupPayment(line.WaregroupPayment)) {
        s.EqualPieces = false;
        // These lines overwrite the values instead of combining them, so the line visited last,
        // the one with the lowest index, decides pieces and price.
        if (line.PaymentType == ptNotDefined && !s.SplitEnabled) { // a sale line
            s.Pcs = line.Pcs;
            s.Price = line.Total;
            ++s.ReductionCount;
        } else {
            s.Pcs = 0;
            s.Price = TCurrency();
        }
    } else {
        // The first counted line sets the starting values and later ones narrow them. Totals of
        // 12, 8 and 10 leave a price of 12, then 8, then 8. Pieces of 2, 2 and 3 leave 2, 2 and
        // then 0, and a 0 is not raised again by a later line.
        if (s.ReductionCount == 0) {
            s.Pcs = line.Pcs;
            s.Price = line.Total;
        } else {
            // The smallest total of the lines is what a reduction may take of each;
            // totals of both signs leave nothing to take.
            if (s.Price != TCurrency() && line.Total < s.Price)
                s.Price = OppositeSigns(s.Price, line.Total) ? TCurrency() : line.Total;
            if (s.Pcs != 0 && s.Pcs != line.Pcs) {
                s.EqualPieces = false;
                s.Pcs = 0;
            }
        }
        // A single piece with detail rows (a menu, a product) cannot be cut by pieces.
        if (s.EqualPieces && s.Pcs == 1 && line.HasDetails)
            s.EqualPieces = false;
        // Raised only after the line was handled, because a count of 0 is what marks the first
        // line above.
        ++s.ReductionCount;
    }
    const auto type = TPaymentType(line.PaymentType);
    if (type == ptLedger || type == ptVoucher || type == ptReceivedDeposit || type == ptCreditor)
        s.PaymentTypeSet.Include(type);
    s.Items << QString::number(line.TransactionNumber);
}

// One row can give two entries: its bill, unless already listed, and then one of product link,
// posting or the line itself. Rows 12 (bill 40, PWLN 7) and 11 (bill 40, no link or posting) give
// PkInvoice 40, Product 7 and Trans 11. Items and AEntries must grow together, since they are
// matched by position.
void TFolioGridSelection::RealDeleteStep(const TFolioGridRow& ARow, TSelectedProperties& ASelection,
                                         std::vector<TRealDeleteEntry>& AEntries)
{
    if (ARow.TransactionNumber <= 0)
        return;
    TSelectedProperties& s = ASelection;
    // In this mode the field carries the hotel of the lines.
    s.SenderFolioNumber = ARow.HotelCustomerNumber;
    if (ARow.FkInvoice > 0) {
        bool listed = false;
        for (const TRealDeleteEntry& entry : AEntries)
            listed = listed || (entry.Kind == rdkInvoice && entry.Number == ARow.FkInvoice);
        if (!listed) {
            s.Items << QStringLiteral("PkInvoice");
            AEntries.push_back({rdkInvoice, ARow.FkInvoice});
        }
    }
    // The order is a precedence: a product link wins over a posting number, and the line's own
    // number is used only when both are absent.
    if (ARow.PWLN >= 1) {
        s.Items << QStringLiteral("Product");
        AEntries.push_back({rdkProduct, ARow.PWLN});
    } else if (ARow.GlobalTransactionNumber != 0) {
        s.Items << QStringLiteral("Global");
        AEntries.push_back({rdkPosting, ARow.GlobalTransactionNumber});
    } else {
        s.Items << QStringLiteral("Trans");
        AEntries.push_back({rdkTransaction, ARow.TransactionNumber});
    }
}

void TFolioGridSelection::TraverseSelectionOld(const QString& AClassName)
{
    throw EOrvantaException(QString(), QString(),
                            AClassName
                                + QStringLiteral(".TraverseSelection this is old aproach, is not ment to be "
                                                 "implemented, but is called. Look into callstack to trace who is "
                                                 "the caller!"));
}

// With counts 2 and 0 the result is true; with 0 and 0, or 2 and 3, it is false.
bool TFolioGridSelection::SelectionValid(int ALineViewSelected, int ASplitViewSelected)
{
    return (ALineViewSelected > 0) != (ASplitViewSelected > 0);
}

TFolioGridSelection::TBillPick TFolioGridSelection::SelectedBillLine(const TFolioGridRows& AView,
                                                                     int& ATransactionNumber)
{
    ATransactionNumber = 0;
    // A set, so three selected lines of the same bill count as one bill.
    QSet<int> bills;
    int first = 0;
    int billed = 0;
    for (const TFolioGridRow& row : AView.Rows) {
        if (!row.Selected || row.TransactionNumber <= 0)
            continue;
        if (first == 0)
            first = row.TransactionNumber;
        if (row.FkInvoice > 0) {
            bills.insert(row.FkInvoice);
            if (billed == 0)
                billed = row.TransactionNumber;
        }
    }
    // Tested before a number is assigned, so ATransactionNumber is still 0 when the pick is
    // refused.
    if (bills.size() > 1)
        return bpTwoBills;
    // The focus counts only when no selected row had a positive number. FocusedRow is range
    // checked because it can be -1.
    if (first == 0 && AView.FocusedRow >= 0 && AView.FocusedRow < int(AView.Rows.size()))
        first = AView.Rows[size_t(AView.FocusedRow)].TransactionNumber;
    ATransactionNumber = billed ? billed : first;
    return ATransactionNumber > 0 ? bpLine : bpNone;
}

} // namespace vendrix
