#pragma once
// The grand totals of the cash boxes: per day, cash box and hotel the sum of the
// sales and of the returns (a refund as a positive amount), so that a Z report
// can print all sales and returns since the box was put into use. The rows are
// rebuilt from the posted lines of live bills and invoices that hold a fiscal
// payment; a receipt whose fiscal payments pay out is a return.

#include "schema/fx/BaseCashBoxGrandTotalFX.h"

#include <QDate>

namespace vendrix {

class TCashBoxGrandTotalFX : public TBaseCashBoxGrandTotalFX {
public:
    explicit TCashBoxGrandTotalFX(TDbState* AState = nullptr,
                                  const QString& AClassName = QStringLiteral("TCashBoxGrandTotalFX"));

    // The last day counted; invalid when there are no rows.
    static QDate GetLastCalcDate();
    // Removes the day's rows and those of every later day, on AState.
    static void DeleteDate(const QDate& ADay, TDbState* AState);
    // One row per cash box (FK_CashBoxId, Name, SaleAmount, ReturnAmount): the
    // totals up to and including the day, of the hotel (below 0: all hotels).
    void SelectForCashBoxReport(const QDate& ADay, int AHotelCustomerNumber);
    // Rebuilds the rows from the day on, in one unit of work: on any error nothing
    // changes. Rebuilds of several tills at once take turns: each holds the rows
    // of the cash boxes from its start (LockBoxes), so none deletes while another
    // has inserted rows it cannot see yet.
    static void Rebuild(const QDate& AFromDay);
    // Locks every cash box row (or only APkCashBox's) on AState, inside its unit
    // of work, until it ends.
    static void LockBoxes(TDbState* AState, int APkCashBox = 0);
};

} // namespace vendrix
