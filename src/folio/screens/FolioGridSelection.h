#pragma once
// How the grid folio window turns the rows of its line views into the selection
// the folio actions consume (move, delete, reduction, receipt, physical delete and
// the bill of the selected lines). Widget-free: the window hands over a snapshot of
// a view's rows (TFolioGridRows) and writes back the row selection when a rule
// selected all rows.

#include "core/Currency.h"
#include "folio/manager/FolioLineRemoverFX.h"
#include "folio/store/SelectedProperties.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace vendrix {

// One row of a line view: the values of its columns and, looked up by its
// transaction number in the view's dataset, the line's payment kinds, product
// link and hotel.
struct TFolioGridRow {
    int TransactionNumber = 0;
    int Pcs = 0;
    TCurrency Total;
    QString Text;
    int FkInvoice = 0;
    int GlobalTransactionNumber = 0;
    int PaymentType = 0;
    int WaregroupPayment = 0;
    int PWLN = 0;
    int HotelCustomerNumber = 0;
    bool Selected = false;
    // The row can be expanded into detail rows.
    bool HasDetails = false;
};

// The rows of one line view in view order.
struct TFolioGridRows {
    std::vector<TFolioGridRow> Rows;
    // The split-content detail view (its lines are parts of a main line).
    bool SplitContent = false;
    // -1 when no row has the focus.
    int FocusedRow = -1;
    // The newest line is the first row (else the last).
    bool LinesDescendingOrder = false;

    int SelectedCount() const;
    void SelectAll(bool AValue);
};

class TFolioGridSelection {
public:
    // Clears the selection, sets the mode and fills it from the view: a move or a
    // deletion is traversed for its pieces and price and keeps the asked mode.
    // Without a view the selection stays empty.
    static TSelectedProperties& GetSelectedProperties(TFolioGridRows* AView, TTraverseModeTransaction ATraverseMode,
                                                      TSelectedProperties& ASelection, bool ANoneSelectedDoAll,
                                                      std::vector<TRealDeleteEntry>* ARealDelete = nullptr);
    // Fills the selection from the rows by its mode (ANoneSelectedDoAll: an empty
    // row selection means all rows, and leaves them selected). tmRealDelete lists
    // the bills, product links, postings or lines to remove; their numbers go to
    // ARealDelete in the same order as the names in Items.
    static void TraverseSelection(TFolioGridRows& AView, TSelectedProperties& ATransactionInfo, bool ANoneSelectedDoAll,
                                  std::vector<TRealDeleteEntry>* ARealDelete = nullptr);
    // The older five-argument traversal is not supported; it raises with the
    // caller's class name so the stack shows who still calls it.
    [[noreturn]] static void TraverseSelectionOld(const QString& AClassName);
    // Exactly one of the two line views may hold the selected rows.
    static bool SelectionValid(int ALineViewSelected, int ASplitViewSelected);

    enum TBillPick { bpNone, bpLine, bpTwoBills };
    // The line whose bill a bill cancel or reprint takes: a selected line with a
    // bill (else the first selected line), or the focused line when none is
    // selected. Selected lines on two bills are refused (bpTwoBills).
    static TBillPick SelectedBillLine(const TFolioGridRows& AView, int& ATransactionNumber);

private:
    static void RowStep(const TFolioGridRows& AView, int ARow, TSelectedProperties& ASelection);
    static void RealDeleteStep(const TFolioGridRow& ARow, TSelectedProperties& ASelection,
                               std::vector<TRealDeleteEntry>& AEntries);
};

} // namespace vendrix
