/*
 * Keeps CashBoxGrandTotal filled with sums per day, cash box and hotel, and adds them up again for
 * reports. Rebuild is the one writing path: it opens a unit of work, takes the locks of LockBoxes,
 * clears the range with DeleteDate and refills it with one INSERT from a SELECT. All of these
 * steps run on the state that Rebuild commits at its end. Days are bounded by their first moment,
 * so the delete, the refill and the report agree on where a day begins.
 */
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"

#include "cashbox/fiscal/EndOfDaySqlFX.h"
#include "data/DbState.h"
#include "data/XState.h"

namespace vendrix {

TCashBoxGrandTotalFX::TCashBoxGrandTotalFX(TDbState* AState, const QString& AClassName)
    : TBaseCashBoxGrandTotalFX(AState, AClassName)
{
}

QDate TCashBoxGrandTotalFX::GetLastCalcDate()
{
    TBaseQuery last;
    last.SetCommand(QStringLiteral("/*TCashBoxGrandTotalFX.GetLastCalcDate*/SELECT MAX(DateStamp) AS LastDay"
                                   " FROM CashBoxGrandTotal"));
    last.Open();
    // MAX over an empty table still gives one row, holding null, so the null test and not Eof
    // tells that nothing was counted yet.
    const QVariant day = last.FieldByName(QStringLiteral("LastDay"));
    return day.isNull() ? QDate() : day.toDateTime().date();
}

void TCashBoxGrandTotalFX::LockBoxes(TDbState* AState, int APkCashBox)
{
    // In the order of their keys, so that two rebuilds never wait for each other
    // crosswise. SQLite's writer holds the whole database already.
    const QString lock = AState->Dialect().RowLockSQL({sthRowLock});
    if (lock.isEmpty())
        return;
    TBaseQuery boxes(AState);
    boxes.SetCommand(QStringLiteral("/*TCashBoxGrandTotalFX.LockBoxes*/SELECT PK_CashBox FROM CashBox")
                     + (APkCashBox > 0 ? QStringLiteral(" WHERE PK_CashBox = :Box") : QString())
                     + QStringLiteral(" ORDER BY PK_CashBox ") + lock);
    // The parameter is set under the same test that adds the WHERE; with 0 or less the statement
    // has no :Box and takes every box.
    if (APkCashBox > 0)
        boxes.CommandParams().Set(QStringLiteral("Box"), APkCashBox);
    // Opening the query is what takes the locks. The rows themselves are not needed, and closing
    // the cursor does not end the locks, which last as long as the unit of work.
    boxes.Open();
    boxes.Close();
}

void TCashBoxGrandTotalFX::DeleteDate(const QDate& ADay, TDbState* AState)
{
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TCashBoxGrandTotalFX.DeleteDate*/DELETE FROM CashBoxGrandTotal"
                                     " WHERE DateStamp >= :Day"));
    // The bound is inclusive: for 5 March the rows stamped 5 March 00:00 and later go, and those
    // of 4 March stay.
    remove.CommandParams().Set(QStringLiteral("Day"), AState->Dialect().DateTimeParam(ADay.startOfDay()));
    remove.ExecSQL();
}

void TCashBoxGrandTotalFX::SelectForCashBoxReport(const QDate& ADay, int AHotelCustomerNumber)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const TEndOfDaySql sql(Dialect());
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForCashBoxReport"),
                    QStringLiteral("SELECT G.FK_CashBoxId, CB.Name, %1 AS SaleAmount, %2 AS ReturnAmount"
                                   " FROM CashBoxGrandTotal G INNER JOIN CashBox CB ON CB.PK_CashBox = G.FK_CashBoxId"
                                   " WHERE G.DateStamp < :DayAfter")
                        .arg(sql.Sum(QStringLiteral("G.SaleAmount")), sql.Sum(QStringLiteral("G.ReturnAmount"))));
    // Hotel number 0 is a filter like any other; only a negative number leaves the condition out.
    // The parameter is set together with its placeholder.
    if (AHotelCustomerNumber >= 0) {
        SelectSQL().Add(QStringLiteral(" AND G.HotelCustomerNumber = :Hotel"));
        Params().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    }
    // The statement is put together in order, so the grouping can only follow once the optional
    // hotel condition is in place.
    SelectSQL().Add(QStringLiteral(" GROUP BY G.FK_CashBoxId, CB.Name"));
    SetOrderBySQL(QStringLiteral("ORDER BY G.FK_CashBoxId"));
    // The upper bound is exclusive and lies one day on: a report for 31 March binds 1 April 00:00
    // and so takes in all of 31 March. There is no lower bound, as the totals run from the first
    // row.
    Params().Set(QStringLiteral("DayAfter"), Dialect().DateTimeParam(ADay.addDays(1).startOfDay()));
}

void TCashBoxGrandTotalFX::Rebuild(const QDate& AFromDay)
{
    TXStateGuard work(QStringLiteral("TCashBoxMX.UpdateGrandTotals"));
    LockBoxes(work.State());
    // Must come before the INSERT and start on the same day, or the refilled days would be counted
    // twice.
    DeleteDate(AFromDay, work.State());
    const TEndOfDaySql sql(work.State()->Dialect());
    // The day's sale lines and package lines, each signed by its receipt's
    // direction: a sale's discount lowers the sale, a return's its refund, as the
    // X/Z data count them.
    // A sale line counts on the day its receipt was made, a package line on the
    // day it was posted.
    const auto source = [&](const QString& ADay) {
        // Both halves of the union take their columns from here, so names and order match; only
        // the expression for the day differs.
        return QStringLiteral(" SELECT %1 AS Day, CB.PK_CashBox AS Box, TR.HotelCustomerNumber AS Hotel,"
                              " %2 AS Price, %3 AS IsReturn")
            .arg(sql.Time(sql.DayStart(ADay)), TEndOfDaySql::SignedPrice(QStringLiteral("TR")),
                 TEndOfDaySql::IsReturn(QStringLiteral("I.PkInvoice"), QStringLiteral("TR.FolioNumber")));
    };
    TBaseQuery rebuild(work.State());
    // A sale line of 100 adds 100 to SaleAmount and 0 to ReturnAmount; a return line of -40 adds 0
    // and 40. UNION ALL is needed because two equal lines of the same day, box and hotel are both
    // real, and UNION would merge them into one.
    rebuild.SetCommand(
        QStringLiteral("/*TCashBoxGrandTotalFX.Rebuild*/INSERT INTO CashBoxGrandTotal (DateStamp, FK_CashBoxId,"
                       " HotelCustomerNumber, SaleAmount, ReturnAmount) SELECT S.Day, S.Box, S.Hotel, %1, %2 FROM (")
            .arg(sql.Sum(QStringLiteral("CASE WHEN S.IsReturn = 1 THEN 0 ELSE S.Price END")),
                 sql.Sum(QStringLiteral("CASE WHEN S.IsReturn = 1 THEN -S.Price ELSE 0 END")))
        + source(QStringLiteral("I.CreatedDate")) + TEndOfDaySql::SaleLines() + QStringLiteral(" UNION ALL")
        + source(QStringLiteral("TR.DateStamp")) + TEndOfDaySql::PackageLines()
        + QStringLiteral(") S GROUP BY S.Day, S.Box, S.Hotel"));
    rebuild.CommandParams().Set(QStringLiteral("DateStart"),
                                work.State()->Dialect().DateTimeParam(AFromDay.startOfDay()));
    // Every later day: up to the end of time the engines know alike.
    rebuild.CommandParams().Set(QStringLiteral("DateEnd"),
                                work.State()->Dialect().DateTimeParam(QDateTime(QDate(9999, 12, 31), QTime(0, 0))));
    rebuild.ExecSQL();
    work.Commit();
}

} // namespace vendrix
