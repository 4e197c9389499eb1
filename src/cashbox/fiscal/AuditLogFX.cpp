/*
 * Builds the SQL of the cash box day reports and the audit views, and trims the audit trail. The
 * Select methods without a result clear the parameters and put command and values on the object
 * itself; opening it is left to the caller. The day reports share the window DateStart to DateEnd
 * and take signed prices, return flags and fiscal totals from TEndOfDaySql, so these mean the same
 * in each of them. Methods that return an answer run a query of their own, while the delete and
 * enable methods call stored procedures and turn a standard exception into a logged failure
 * result.
 */
#include "cashbox/fiscal/AuditLogFX.h"

#include "cashbox/fiscal/CashBoxEventFX.h"
#include "cashbox/fiscal/EndOfDaySqlFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "core/Log.h"
#include "core/NumberList.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// A null state stands for the default one. The dialect has to be that of the connection the
// command runs on, because the date parameters and number conversions are made with it.
const TSqlDialect& DialectOf(TDbState* AState)
{
    return (AState ? AState : TXState::GetDefaultState())->Dialect();
}

// The box a receipt's fiscal payment was taken at (the lowest when several).
QString ReceiptBox(const QString& AReceipt)
{
    // AReceipt is an SQL expression of the outer query, such as I.PkInvoice, not a value, so the
    // subquery is worked out for each outer row. Payments at boxes 3 and 5 give 3. A receipt
    // without a fiscal payment gives NULL and so keeps its row, only without a box.
    return QStringLiteral("(SELECT MIN(BR.FK_CashBox) FROM InvoiceTransactionXTab BX"
                          " INNER JOIN Transactions BT ON BT.TransactionNumber = BX.FkTransaction"
                          " INNER JOIN TransactionsRelation BR ON BR.FK_TransactionNumber = BT.TransactionNumber"
                          " WHERE BX.FkInvoice = %1 AND BT.MovedDeleted = 0 AND BT.Payment IN (%2))")
        .arg(AReceipt, TEndOfDaySql::FiscalTypes());
}

// FROM and WHERE of the shown lines taken at a real cash box (CB) that are no
// payments: TR the line, W and WG its ware and group.
QString BoxSaleLines()
{
    // The text ends inside the WHERE clause, so callers go on with AND. It tests neither the date
    // nor MovedDeleted, because its two users need different conditions: the deletions want
    // MovedDeleted = 1, the incomplete sales want 0. The inner joins drop a line that has no
    // relation row, no ware or no ware group.
    return QStringLiteral(" FROM Transactions TR"
                          " INNER JOIN TransactionsRelation REL ON REL.FK_TransactionNumber = TR.TransactionNumber"
                          " INNER JOIN CashBox CB ON CB.PK_CashBox = REL.FK_CashBox AND CB.Name <> 'System'"
                          " INNER JOIN Ware W ON W.WareNumber = TR.WareNumber"
                          " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " WHERE TR.ShowOnBillFlag = 1 AND WG.Payment <> 1");
}

} // namespace

// The window includes its start and leaves out its end: for a Monday it runs from the first moment
// of Monday to the first moment of Tuesday, so a line at 23:59:59.999 still counts and one at
// midnight belongs to Tuesday. Call it after CommandParams().Clear(), which would drop both values
// again.
void TAuditLogFX::SetDay(const QDate& ADay)
{
    const TSqlDialect& dialect = DialectOf(State());
    CommandParams().Set(QStringLiteral("DateStart"), dialect.DateTimeParam(ADay.startOfDay()));
    CommandParams().Set(QStringLiteral("DateEnd"), dialect.DateTimeParam(ADay.addDays(1).startOfDay()));
}

// Sets the parameter and returns the condition that names it, so the two always appear together.
// Number 7 with the column TR.HotelCustomerNumber gives " AND TR.HotelCustomerNumber = :Hotel" and
// sets Hotel to 7. A negative number means no hotel filter and gives neither; 0 does filter. It
// has to run after the parameters were cleared, and its text must land inside a WHERE clause.
QString TAuditLogFX::Hotel(const QString& AColumn, int AHotelCustomerNumber)
{
    if (AHotelCustomerNumber < 0)
        return {};
    CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    return QStringLiteral(" AND %1 = :Hotel").arg(AColumn);
}

// The inner query works out signed price, VAT and return flag line by line; the outer one sums
// them for each combination of the keys. FkInvoice and FolioNumber are among the keys, so a ware
// group sold on two receipts gives two rows for the reader to add up.
void TAuditLogFX::SelectForSales(int AHotelCustomerNumber, const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    // One list serves both the SELECT and the GROUP BY, which have to agree on every column that
    // is not summed. A column added here must also be delivered by the inner query under the same
    // name. IsReturn is built from receipt and folio, both keys already, so it splits no group
    // further.
    const QString keys = QStringLiteral("S.PK_CashBox, S.CashBoxName, S.WareGroupNumber, S.WareGroupName, S.WGPayment,"
                                        " S.Payment, S.ExternalCashBoxCode, S.FolioNumber, S.FkInvoice, S.VatValue,"
                                        " S.IsReturn");
    // The SQL comment at the head names the method, so a statement seen at the database can be
    // traced back to it. NULLIF turns an empty ExternalCashBoxCode into NULL and COALESCE then
    // puts '04999', so empty and missing codes fall together. The hotel condition has to be added
    // before ") S", which closes the inner query. Each arg call works on its own literal only, so
    // the %1 of the last part does not clash with the first one's.
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForSales*/SELECT %1, SUM(S.Pieces) AS Pieces, %2 AS Price, %3 AS VAT"
                              " FROM (SELECT CB.PK_CashBox, CB.Name AS CashBoxName, WG.WareGroupNumber,"
                              " WG.Text AS WareGroupName, WG.Payment AS WGPayment, W.Payment,"
                              " COALESCE(NULLIF(WG.ExternalCashBoxCode, ''), '04999') AS ExternalCashBoxCode,"
                              " TR.FolioNumber, I.PkInvoice AS FkInvoice, TR.VatValue, TR.Pieces, %4 AS Price,"
                              " COALESCE(%5, 0) AS VAT, %6 AS IsReturn")
                   .arg(keys, sql.Sum(QStringLiteral("S.Price")), sql.Sum(QStringLiteral("S.VAT")),
                        TEndOfDaySql::SignedPrice(QStringLiteral("TR")), sql.TaxAmount(QStringLiteral("TR")),
                        TEndOfDaySql::IsReturn(QStringLiteral("I.PkInvoice"), QStringLiteral("TR.FolioNumber")))
               + TEndOfDaySql::SaleLines() + Hotel(QStringLiteral("TR.HotelCustomerNumber"), AHotelCustomerNumber)
               + QStringLiteral(") S GROUP BY %1 ORDER BY S.PK_CashBox, S.WareGroupNumber, S.FkInvoice, S.FolioNumber,"
                                " S.VatValue, S.Payment")
                     .arg(keys));
}

// Takes payments by their own date and only through a receipt that is neither cancelled nor of
// type 0; a payment without such a receipt is left out. The minus before the signed price turns
// the sign round: a payment carried as -100 adds 100 to Amount. The LEFT JOIN on Personel keeps
// payments whose user row is missing, with a NULL code.
void TAuditLogFX::SelectForPayment(int AHotelCustomerNumber, const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    // FolioNumber is no key here, unlike in the sales. As IsReturn is worked out from receipt and
    // folio, it can therefore part the payments of one receipt into two rows, and has to stay in
    // the list.
    const QString keys = QStringLiteral("S.PK_CashBox, S.CashBoxName, S.Payment, S.UserIdNumber, S.UserIdCode,"
                                        " S.FkInvoice, S.IsReturn, S.CreditNote");
    SetCommand(
        QStringLiteral("/*TAuditLogFX.SelectForPayment*/SELECT %1, %2 AS Amount FROM (SELECT CB.PK_CashBox,"
                       " CB.Name AS CashBoxName, PT.Payment, PT.UserIDNumber AS UserIdNumber,"
                       " P.UserIDCode AS UserIdCode, I.PkInvoice AS FkInvoice, -%3 AS Amount, %4 AS IsReturn,"
                       " CASE WHEN COALESCE(I.FkInvoiceRelated, 0) > 0 THEN 1 ELSE 0 END AS CreditNote"
                       " FROM Transactions PT"
                       " INNER JOIN TransactionsRelation REL ON REL.FK_TransactionNumber = PT.TransactionNumber"
                       " INNER JOIN CashBox CB ON CB.PK_CashBox = REL.FK_CashBox AND CB.Name <> 'System'"
                       " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = PT.TransactionNumber"
                       " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice AND I.CancelDate IS NULL"
                       " AND I.ReceiptType <> 0"
                       " LEFT JOIN Personel P ON P.UserIDNumber = PT.UserIDNumber"
                       " WHERE PT.ShowOnBillFlag = 1 AND PT.MovedDeleted = 0 AND PT.Payment > 0"
                       " AND PT.DateStamp >= :DateStart AND PT.DateStamp < :DateEnd")
            .arg(keys, sql.Sum(QStringLiteral("S.Amount")), TEndOfDaySql::SignedPrice(QStringLiteral("PT")),
                 TEndOfDaySql::IsReturn(QStringLiteral("I.PkInvoice"), QStringLiteral("PT.FolioNumber")))
        + Hotel(QStringLiteral("PT.HotelCustomerNumber"), AHotelCustomerNumber)
        + QStringLiteral(") S GROUP BY %1 ORDER BY S.PK_CashBox, S.Payment, S.UserIdNumber, S.FkInvoice").arg(keys));
}

// Both types deliver the same two columns, but Value differs: for openings it is the number of
// OpenCount changes within the day, otherwise the last Amount logged before the day's end, however
// old. With 500 logged on Monday and 700 on Wednesday, Tuesday's report shows 500. The last change
// is found by the highest Audit_Log_Data_Id, so two changes of the same moment still give one row.
// A box without a matching change has no row at all.
void TAuditLogFX::SelectForCashBoxReportOther(TCashBoxOtherSelectType AType, const QDate& ADay)
{
    CommandParams().Clear();
    SetDay(ADay);
    // Every type but cbotCashBoxOpening reads the Amount column. The test below has to choose the
    // same way, or the count would run over the wrong column.
    const QString changes = QStringLiteral(" FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                                           " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                                           " AND AT.Table_Name = 'CashBox' AND d.Col_Name = '%1'")
                                .arg(AType == cbotCashBoxOpening ? QStringLiteral("OpenCount")
                                                                 : QStringLiteral("Amount"));
    if (AType == cbotCashBoxOpening) {
        SetCommand(QStringLiteral("/*TAuditLogFX.SelectForCashBoxReportOther*/SELECT AT.FK_CashBox AS PK_CashBox,"
                                  " COUNT(*) AS Value")
                   + changes
                   + QStringLiteral(" WHERE AT.Modified_Date >= :DateStart AND AT.Modified_Date < :DateEnd"
                                    " GROUP BY AT.FK_CashBox ORDER BY AT.FK_CashBox"));
        return;
    }
    // The last change of each box up to the day's end.
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForCashBoxReportOther*/SELECT AT.FK_CashBox AS PK_CashBox,"
                              " d.New_Value AS Value")
               + changes
               + QStringLiteral(
                   " WHERE AT.Modified_Date < :DateEnd AND d.Audit_Log_Data_Id = (SELECT MAX(d2.Audit_Log_Data_Id)"
                   " FROM Audit_Log_Transactions AT2 INNER JOIN Audit_Log_Data d2"
                   " ON d2.Audit_Log_Transaction_Id = AT2.Audit_Log_Transaction_Id"
                   " AND AT2.Table_Name = 'CashBox' AND d2.Col_Name = 'Amount'"
                   " WHERE AT2.FK_CashBox = AT.FK_CashBox AND AT2.Modified_Date < :DateEnd)"
                   " ORDER BY AT.FK_CashBox"));
}

void TAuditLogFX::SelectForLineDeletions(int AHotelCustomerNumber, const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    // The deleted line is the one its correction's mirror follows under the same
    // GTN in the folio; the mirror's date is the deletion's, so the day's mirrors
    // lead to their lines.
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForLineDeletions*/SELECT CB.PK_CashBox, COUNT(*) AS Pieces,"
                              " %1 AS Amount")
                   .arg(sql.Sum(TEndOfDaySql::SignedPrice(QStringLiteral("TR"))))
               + BoxSaleLines()
               + QStringLiteral(" AND TR.MovedDeleted = 1 AND COALESCE(TR.MovedFolioNr, 0) <= 0"
                                " AND TR.TransactionNumber IN (SELECT D.TransactionNumber FROM Transactions M"
                                " INNER JOIN Transactions D ON D.FolioNumber = M.FolioNumber"
                                " AND D.GlobalTransactionNumber = M.GlobalTransactionNumber"
                                " AND D.TransactionNumber < M.TransactionNumber"
                                " WHERE M.DateStamp >= :DateStart AND M.DateStamp < :DateEnd"
                                " AND M.ShowOnBillFlag = 1 AND M.MovedDeleted = 1)")
               + Hotel(QStringLiteral("TR.HotelCustomerNumber"), AHotelCustomerNumber)
               + QStringLiteral(" GROUP BY CB.PK_CashBox ORDER BY CB.PK_CashBox"));
}

// A line counts as long as no valid receipt holds it; one that is only on a cancelled receipt or
// on one of type 0 still counts. The receipts are looked at as they stand when the query runs, so
// the same day can give fewer lines once the missing receipts are made. Pieces sums the pieces of
// the lines, unlike in the deletions, which count lines.
void TAuditLogFX::SelectForIncompleteSales(int AHotelCustomerNumber, const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForIncompleteSales*/SELECT CB.PK_CashBox, SUM(TR.Pieces) AS Pieces,"
                              " %1 AS Amount")
                   .arg(sql.Sum(TEndOfDaySql::SignedPrice(QStringLiteral("TR"))))
               + BoxSaleLines()
               + QStringLiteral(" AND TR.MovedDeleted = 0"
                                " AND TR.DateStamp >= :DateStart AND TR.DateStamp < :DateEnd"
                                " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab ITX INNER JOIN Invoice I"
                                " ON I.PkInvoice = ITX.FkInvoice WHERE ITX.FkTransaction = TR.TransactionNumber"
                                " AND I.CancelDate IS NULL AND I.ReceiptType <> 0)")
               + Hotel(QStringLiteral("TR.HotelCustomerNumber"), AHotelCustomerNumber)
               + QStringLiteral(" GROUP BY CB.PK_CashBox ORDER BY CB.PK_CashBox"));
}

// Puts two sources into one list with the same five columns: voids and cancellations come from the
// event trail, credit notes from the receipts themselves. ORDER BY 1, 5 names the columns by
// position and sorts by kind, then by OrderKey: the order of logging for the events, the receipt
// number for the credit notes. A change to the columns of one half has to be made in the other
// too.
void TAuditLogFX::SelectForCorrections(const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    // The trail holds the event's number as text in New_Value, so the enum values are passed as
    // text too. Rows already logged keep their numbers, so renumbering these enum values would
    // lose them for this report.
    CommandParams().Set(QStringLiteral("Void"), QString::number(int(cbeVoidReceipt)));
    CommandParams().Set(QStringLiteral("Cancelled"), QString::number(int(cbeBillCancellation)));
    // The sale a receipt holds: its shown lines that are no payment, discounts
    // included, a sale positive. A credit note is found by its lines of the day,
    // as the day's sales are.
    const auto sale = [&](const QString& AReceipt) {
        // AReceipt is again an SQL expression, evaluated for each outer row. A receipt without
        // such lines has nothing to sum, which is why both uses wrap the result in COALESCE with
        // 0. The credit note half also turns the sign: lines that sum to -80 are shown as 80.
        return QStringLiteral("(SELECT %1 FROM InvoiceTransactionXTab SX INNER JOIN Transactions ST"
                              " ON ST.TransactionNumber = SX.FkTransaction"
                              " INNER JOIN Ware SW ON SW.WareNumber = ST.WareNumber"
                              " INNER JOIN WareGroups SWG ON SWG.WareGroupNumber = SW.WareGroupNumber"
                              " WHERE SX.FkInvoice = %2 AND ST.ShowOnBillFlag = 1 AND ST.MovedDeleted = 0"
                              " AND SWG.Payment <> 1)")
            .arg(sql.Sum(TEndOfDaySql::SignedPrice(QStringLiteral("ST"))), AReceipt);
    };
    // Key1 is a text column shared by the keys of many tables, so the receipt number has to be
    // converted before it can be compared with FkInvoice. Events logged without a receipt are kept
    // out by the condition d.Key1 <> '' below.
    const QString receipt = sql.Int(QStringLiteral("d.Key1"));
    // The arg calls fill the lowest places still open, so their order matters: the first two put
    // the kinds into %1 and %2, the third puts receipt and sale into %3 and %4 together. The CASE
    // needs no third branch, because the IN list lets only the two events through.
    SetCommand(
        QStringLiteral("/*TAuditLogFX.SelectForCorrections*/SELECT CASE WHEN d.New_Value = :Void THEN %1 ELSE %2 END"
                       " AS Kind, AT.FK_CashBox AS PK_CashBox, %3 AS FkInvoice, COALESCE(%4, 0) AS Amount,"
                       " d.Audit_Log_Data_Id AS OrderKey")
            .arg(int(ckVoid))
            .arg(int(ckBillCancellation))
            .arg(receipt, sale(receipt))
        + QStringLiteral(" FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                         " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id AND AT.Table_Name = '%1'"
                         " AND d.Col_Name = 'Event' AND d.New_Value IN (:Void, :Cancelled)"
                         " WHERE AT.Modified_Date >= :DateStart AND AT.Modified_Date < :DateEnd AND d.Key1 <> ''")
              .arg(TCashBoxEventFX::TableName)
        + QStringLiteral(" UNION ALL SELECT %1 AS Kind, (SELECT MIN(BR.FK_CashBox) FROM InvoiceTransactionXTab BX"
                         " INNER JOIN TransactionsRelation BR ON BR.FK_TransactionNumber = BX.FkTransaction"
                         " WHERE BX.FkInvoice = I.PkInvoice) AS PK_CashBox, I.PkInvoice AS FkInvoice,"
                         " -COALESCE(%2, 0) AS Amount, I.PkInvoice AS OrderKey FROM Invoice I"
                         " WHERE I.PkInvoice IN (SELECT DISTINCT CX.FkInvoice FROM Transactions CT"
                         " INNER JOIN InvoiceTransactionXTab CX ON CX.FkTransaction = CT.TransactionNumber"
                         " WHERE CT.DateStamp >= :DateStart AND CT.DateStamp < :DateEnd)"
                         " AND COALESCE(I.FkInvoiceRelated, 0) > 0 AND I.CancelDate IS NULL AND I.ReceiptType <> 0"
                         " AND I.CreatedDate >= :DateStart AND I.CreatedDate < :DateEnd ORDER BY 1, 5")
              .arg(int(ckCreditNote))
              .arg(sale(QStringLiteral("I.PkInvoice"))));
}

// Each logged CopyPrinted change gives a row of its own: a receipt copied three times on the day
// appears three times, with the same total, in the order of logging. The day is that of the copy,
// so the receipt itself may be much older. The inner join on Invoice drops copies whose receipt no
// longer exists.
void TAuditLogFX::SelectForCashBoxReceiptsCopy(const QDate& ADay, int AHotelCustomerNumber)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForCashBoxReceiptsCopy*/SELECT %1 AS PK_CashBox,"
                              " I.PkInvoice AS FkInvoice, %2 AS FiscalTotal")
                   .arg(ReceiptBox(QStringLiteral("I.PkInvoice")),
                        TEndOfDaySql::FiscalTotal(QStringLiteral("I.PkInvoice"), {}))
               + QStringLiteral(" FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                                " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                                " AND AT.Table_Name = 'Invoice' AND d.Col_Name = 'CopyPrinted'"
                                " INNER JOIN Invoice I ON I.PkInvoice = %1"
                                " WHERE AT.Modified_Date >= :DateStart AND AT.Modified_Date < :DateEnd")
                     .arg(sql.Int(QStringLiteral("d.Key1")))
               + Hotel(QStringLiteral("I.FkCustomerHotel"), AHotelCustomerNumber)
               + QStringLiteral(" ORDER BY d.Audit_Log_Data_Id"));
}

// The box is the lowest of all the receipt's lines, not only of its fiscal payments as in
// ReceiptBox: a receipt of type 0 that has no such payment would get no box there. The day is that
// of the receipt's creation, and there is no hotel filter.
void TAuditLogFX::SelectForProforma(const QDate& ADay)
{
    CommandParams().Clear();
    SetDay(ADay);
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForProforma*/SELECT (SELECT MIN(BR.FK_CashBox)"
                              " FROM InvoiceTransactionXTab BX INNER JOIN TransactionsRelation BR"
                              " ON BR.FK_TransactionNumber = BX.FkTransaction WHERE BX.FkInvoice = I.PkInvoice)"
                              " AS PK_CashBox, I.PkInvoice AS FkInvoice, %1 AS FiscalTotal")
                   .arg(TEndOfDaySql::FiscalTotal(QStringLiteral("I.PkInvoice"), {}))
               + QStringLiteral(" FROM Invoice I"
                                " WHERE I.ReceiptType = 0 AND I.CreatedDate >= :DateStart AND I.CreatedDate < :DateEnd"
                                " ORDER BY I.PkInvoice"));
}

// DISTINCT brings the lines down to one row for each receipt and folio before the return flag is
// worked out: five package lines of one receipt in the same folio give one row. A line counts as a
// package line when its ProductWareLinkNumber is above 0; COALESCE makes NULL count as 0.
void TAuditLogFX::SelectForPackageDirections(const QDate& ADay)
{
    CommandParams().Clear();
    SetDay(ADay);
    SetCommand(
        QStringLiteral("/*TAuditLogFX.SelectForPackageDirections*/SELECT S.FkInvoice, S.FolioNumber, %1 AS IsReturn"
                       " FROM (SELECT DISTINCT ITX.FkInvoice, TR.FolioNumber FROM Transactions TR"
                       " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = TR.TransactionNumber"
                       " WHERE TR.DateStamp >= :DateStart AND TR.DateStamp < :DateEnd AND TR.MovedDeleted = 0"
                       " AND COALESCE(TR.ProductWareLinkNumber, 0) > 0) S ORDER BY S.FkInvoice, S.FolioNumber")
            .arg(TEndOfDaySql::IsReturn(QStringLiteral("S.FkInvoice"), QStringLiteral("S.FolioNumber"))));
}

// One change of the series logs two data rows, ChangeDate and IdentityField; the joins d and d1
// put them side by side in one result row. The report number is the Old_Value of IdentityField,
// because a step hands out the number held before: the step from 41 to 42 belongs to report 41.
// Only d1 is tested for the hotel, which suffices as both rows hang on the same change.
void TAuditLogFX::SelectForCashBoxReport(const QDate& AReportPrintDate, int AHotelCustomerNumber)
{
    CommandParams().Clear();
    CommandParams().Set(QStringLiteral("Series"), QStringLiteral("CASHBOXREPORTPRINTIDENTITY"));
    CommandParams().Set(QStringLiteral("Hotel"), QString::number(AHotelCustomerNumber));
    // Compared as text with the first 10 characters of the logged value, so this format must stay
    // exactly yyyy-MM-dd. The LIKE pattern lets through only values with dashes in the fifth and
    // eighth place, so text of another shape never reaches the comparison with the day.
    CommandParams().Set(QStringLiteral("Day"), AReportPrintDate.toString(QStringLiteral("yyyy-MM-dd")));
    // The trail holds the change date as each engine writes a time stamp as text;
    // both begin with the day as yyyy-MM-dd.
    SetCommand(
        QStringLiteral("/*TAuditLogFX.SelectForCashBoxReport*/SELECT AT.Modified_Date, P.UserIDCode AS UserIdCode,"
                       " d.Col_Name AS COL_ChangeDate, AT.Audit_Log_Transaction_Id, d.New_Value AS VAL_ChangeDate,"
                       " d1.Col_Name AS COL_IdentityField, d1.Old_Value AS VAL_IdentityField"
                       " FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                       " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id AND d.Col_Name = 'ChangeDate'"
                       " AND d.Key1 = :Series"
                       " INNER JOIN Audit_Log_Data d1 ON d1.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                       " AND d1.Col_Name = 'IdentityField' AND d1.Key1 = :Series AND d1.Key2 = :Hotel"
                       " INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
                       " LEFT JOIN CashBox CB ON CB.PK_CashBox = AT.FK_CashBox"
                       " WHERE AT.Table_Name = 'IdentityFields' AND d.New_Value LIKE '____-__-__%'"
                       " AND SUBSTR(d.New_Value, 1, 10) = :Day ORDER BY AT.Audit_Log_Transaction_Id"));
}

namespace {

// The audit change of the series step that drew ANumber (a step draws the number
// the series held before) of the hotel's series; 0 when there is none.
int SeriesStep(const QString& ASeries, int ANumber, int AHotelCustomerNumber, TDbState* AState)
{
    // Number 41 is found by the step that logged 41 as its Old_Value. MIN takes the earliest
    // change if a number was drawn more than once, and without a match it still returns one row,
    // holding NULL. That NULL becomes 0 through toInt, so no test for an empty result is needed.
    TBaseQuery step(AState);
    step.SetCommand(QStringLiteral("/*TAuditLogFX.SeriesStep*/SELECT MIN(AT.Audit_Log_Transaction_Id) AS Id"
                                   " FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                                   " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                                   " WHERE AT.Table_Name = 'IdentityFields' AND d.Col_Name = 'IdentityField'"
                                   " AND d.Key1 = :Series AND d.Key2 = :Hotel AND d.Old_Value = :Number"));
    step.CommandParams().Set(QStringLiteral("Series"), ASeries);
    step.CommandParams().Set(QStringLiteral("Hotel"), QString::number(AHotelCustomerNumber));
    step.CommandParams().Set(QStringLiteral("Number"), QString::number(ANumber));
    step.Open();
    return step.FieldByName(QStringLiteral("Id")).toInt();
}

} // namespace

// Together with the reprint lookup below, this finds the audit keys that LinkReportCopy joins.
// Here the number is the one that the report print itself drew.
int TAuditLogFX::SelectForCashBoxReportPrint(int AReportId, int AHotelCustomerNumber, TDbState* AState)
{
    return SeriesStep(QStringLiteral("CASHBOXREPORTPRINTIDENTITY"), AReportId, AHotelCustomerNumber, AState);
}

// Copies draw from a series of their own, so the number passed must be the copy's, not that of the
// report it repeats: copy 5 may well belong to report 41.
int TAuditLogFX::SelectForCashBoxReportReprint(int AReprintIdentity, int AHotelCustomerNumber, TDbState* AState)
{
    return SeriesStep(QStringLiteral("CASHBOXREPORTPRINTCOPYIDENTITY"), AReprintIdentity, AHotelCustomerNumber, AState);
}

// Expects two Audit_Log_Transaction_Id values, the original's first. The 0 with which the two
// lookups above say "not found" is not tested here, so the caller has to sort it out beforehand.
// The insert runs on AState, so it shares whatever transaction is open there.
void TAuditLogFX::LinkReportCopy(int AOriginalKey, int ACopyKey, TDbState* AState)
{
    TBaseQuery link(AState);
    link.SetCommand(
        QStringLiteral("/*TAuditLogFX.LinkReportCopy*/INSERT INTO Audit_Log_TransactionAudit_Log_TransactionXTab"
                       " (FKAudit_Log_Transaction_Id1, FKAudit_Log_Transaction_Id2) VALUES (:Original, :Copy)"));
    link.CommandParams().Set(QStringLiteral("Original"), AOriginalKey);
    link.CommandParams().Set(QStringLiteral("Copy"), ACopyKey);
    link.ExecSQL();
}

// ------------------------------------------------------------ other reads

namespace {

const QString kAuditClass = QStringLiteral("TAuditLogFX");

// The changes of a column of a table: AT the change, d its column.
QString Changes(const QString& ATable, const QString& AColumn)
{
    // Table and column are tested in the join, so the caller starts its own WHERE, unlike after
    // BoxSaleLines. Both names are set between quotes as they come, which fits the fixed texts
    // passed here; a value from outside belongs in a parameter instead.
    return QStringLiteral(" FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                          " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id AND AT.Table_Name = '%1'"
                          " AND d.Col_Name = '%2'")
        .arg(ATable, AColumn);
}

// The window of the recent changes: the time of day of AOffset before the
// hotel's moment now, up to now (both ends left out).
void SetRecent(TSqlParams& AParams, const QTime& AOffset, const TSqlDialect& ADialect)
{
    // AOffset is a length of time held in a QTime: 02:30 is 9,000,000 milliseconds, so at 14:00
    // the window begins at 11:30. It can therefore never reach a full 24 hours. An offset of 00:00
    // makes both ends equal, and as the queries leave both out, nothing is found.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    const QDateTime begin = now.addMSecs(-qint64(AOffset.msecsSinceStartOfDay()));
    AParams.Set(QStringLiteral("DateTimeBegin"), ADialect.DateTimeParam(begin));
    AParams.Set(QStringLiteral("DateTimeEnd"), ADialect.DateTimeParam(now));
}

} // namespace

// Gives the history of one day and room type with the newest change first; the transaction id
// settles the order of changes made at the same moment. Key2 is not tested, so the rows of all its
// values come mixed.
void TAuditLogFX::SelectForOTAOverbook(const QDate& ADay, int ARoomTypeNumber)
{
    CommandParams().Clear();
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForOTAOverbook*/SELECT AT.App_Name, AT.Modified_Date,"
                              " d.Old_Value_Long, d.New_Value_Long")
               + Changes(QStringLiteral("OTAInvCountNotifLog"), QStringLiteral("NumberOfRooms"))
               + QStringLiteral(" WHERE d.Key1 = :Day AND d.Key3 = :RoomType"
                                " ORDER BY AT.Modified_Date DESC, AT.Audit_Log_Transaction_Id DESC"));
    // Key1 is compared as plain text, so the day has to be written exactly as the trail holds it,
    // with midnight down to the milliseconds. The bare day would match nothing.
    CommandParams().Set(QStringLiteral("Day"),
                        ADay.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"));
    CommandParams().Set(QStringLiteral("RoomType"), QString::number(ARoomTypeNumber));
}

// The filtering is left to the stored procedure, which receives its arguments by position: the
// order of the names in the EXEC text counts, not the order in which the values are set below. The
// sets of statuses and types are passed as comma-separated text.
void TAuditLogFX::SelectForReservationStatusChangeReport(const QString& AHotelNumberCSV,
                                                         TReservationStatusSet AFromResStatusSet,
                                                         TReservationStatusSet AToResStatusSet, const QDate& AFromDate,
                                                         const QDate& AToDate, TReservationTypeSet AReservationTypeSet)
{
    CommandParams().Clear();
    SetCommand(QStringLiteral("/*TAuditLogFX.SelectForReservationStatusChangeReport*/EXEC ReservationStatusChangeLog"
                              " :AHotelNumberCSV, :AFromDate, :AEndDate, :AFromStatusCSV, :AToStatusCSV,"
                              " :AReservationTypeCSV"));
    CommandParams().Set(
        QStringLiteral("AHotelNumberCSV"),
        CheckedNumberList(AHotelNumberCSV, kAuditClass, QStringLiteral("SelectForReservationStatusChangeReport")));
    // The last day goes in as the start of the day after it: a report from Monday to Sunday passes
    // Monday and the following Monday, both at the start of the day.
    CommandParams().Set(QStringLiteral("AFromDate"), AFromDate.startOfDay());
    CommandParams().Set(QStringLiteral("AEndDate"), AToDate.addDays(1).startOfDay());
    CommandParams().Set(QStringLiteral("AFromStatusCSV"), TStringRes::ReservationStatusToCSV(AFromResStatusSet));
    CommandParams().Set(QStringLiteral("AToStatusCSV"), TStringRes::ReservationStatusToCSV(AToResStatusSet));
    CommandParams().Set(QStringLiteral("AReservationTypeCSV"), TStringRes::ReservationTypeToCSV(AReservationTypeSet));
}

// Builds one general query over the trail, into which the type puts up to four pieces: lead adds
// columns at the front, joins the tables they come from, kind narrows the trail to a table and
// mostly a column, and keyColumn names what AShowForKeyCSV filters on. A new type only has to fill
// these pieces; the period, user filter and order are common to all.
void TAuditLogFX::SelectForAuditLogView(const QDate& AStartDate, const QDate& AEndDate, const QString& AUserIdNumberCSV,
                                        const QString& AShowForKeyCSV, TAuditLogType AAuditLogType)
{
    const QString method = QStringLiteral("SelectForAuditLogView");
    // Both lists become part of the SQL text instead of being bound, since a parameter stands for
    // a single value and not for a list. They therefore go through CheckedNumberList before any
    // text is built from them.
    const QString users = CheckedNumberList(AUserIdNumberCSV, kAuditClass, method);
    const QString keys = CheckedNumberList(AShowForKeyCSV, kAuditClass, method);
    QString lead;
    QString joins;
    QString kind;
    QString keyColumn;
    switch (AAuditLogType) {
    case altWarePrice:
        lead = QStringLiteral("WG.SortNumber AS WareGroupSortNumber, W.SortNumber AS WareSortNumber, W.WareName, ");
        // The ware number is turned into text rather than Key1 into a number: Key1 also holds
        // names such as CASHBOXREPORTPRINTIDENTITY, on which a conversion to a number could fail.
        joins = QStringLiteral(" INNER JOIN Ware W ON CAST(W.WareNumber AS VARCHAR(20)) = d.Key1"
                               " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber");
        kind = QStringLiteral(" AND t.Table_Name = 'Ware' AND d.Col_Name = 'Price'");
        keyColumn = QStringLiteral("W.WareNumber");
        break;
    case altProductPrice:
        lead = QStringLiteral("PR.ProductName, PP.DateStamp, RT.Text AS RoomTypeName, ");
        // A price is identified by product, day and room type, so all three keys have to match.
        // Changes of a price that no longer exists drop out through the inner join, while a
        // missing room type only leaves its name NULL.
        joins = QStringLiteral(" INNER JOIN ProductPrice PP ON CAST(PP.ProductNumber AS VARCHAR(20)) = d.Key1"
                               " AND CAST(PP.DateStamp AS VARCHAR(30)) = d.Key2"
                               " AND CAST(PP.RoomtypeNumber AS VARCHAR(20)) = d.Key3"
                               " INNER JOIN Products PR ON PR.ProductNumber = PP.ProductNumber"
                               " LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = PP.RoomtypeNumber");
        // No column is named here, so changes of every logged column of ProductPrice are shown,
        // not just the price.
        kind = QStringLiteral(" AND t.Table_Name = 'ProductPrice'");
        keyColumn = QStringLiteral("PP.ProductNumber");
        break;
    case altCashBoxOpening:
    case altCashBoxAmount:
        // OB is the box whose data were changed, found by the key of the change; CB in the common
        // part is the box noted on the change itself. The two can differ, which is why CashBox is
        // joined twice and the opened box has a column name of its own.
        lead = QStringLiteral("OB.Name AS OpenCashBoxName, ");
        joins = QStringLiteral(" INNER JOIN CashBox OB ON CAST(OB.PK_CashBox AS VARCHAR(20)) = d.Key1");
        kind = QStringLiteral(" AND t.Table_Name = 'CashBox' AND d.Col_Name = '%1'")
                   .arg(AAuditLogType == altCashBoxOpening ? QStringLiteral("OpenCount") : QStringLiteral("Amount"));
        keyColumn = QStringLiteral("OB.PK_CashBox");
        break;
    case altInvoicePrint:
        lead = QStringLiteral("I.BillNumber, ");
        joins = QStringLiteral(" INNER JOIN Invoice I ON CAST(I.PkInvoice AS VARCHAR(20)) = d.Key1");
        kind = QStringLiteral(" AND t.Table_Name = 'Invoice' AND d.Col_Name = 'CopyPrinted'");
        keyColumn = QStringLiteral("I.PkInvoice");
        break;
    case altCashBoxReportPrint:
        // This type needs no further table and sets no keyColumn, so a key list given with it has
        // no effect.
        kind = QStringLiteral(" AND t.Table_Name = 'IdentityFields' AND d.Col_Name = 'ChangeDate'"
                              " AND d.Key1 = 'CASHBOXREPORTPRINTIDENTITY'");
        break;
    // With all pieces left empty the query shows the whole trail of the period.
    case altUnknown:
        break;
    }
    // %1 stands directly before t.Modified_Date, so each lead must end with a comma. %2 follows
    // the ON condition of the data rows, where further joins may start, and %3 continues the WHERE
    // clause. An empty piece still uses up its place, so the others stay where they belong.
    QString sql = QStringLiteral(
                      "/*TAuditLogFX.SelectForAuditLogView*/SELECT %1t.Modified_Date,"
                      " GetFieldValueByDataType(t.SysObj_Id, d.Col_Name, CAST(d.Old_Value AS VARCHAR(8000))) AS"
                      " Conv_Old_Value, GetFieldValueByDataType(t.SysObj_Id, d.Col_Name, CAST(d.New_Value AS"
                      " VARCHAR(8000))) AS Conv_New_Value, t.TerminalName, d.Col_Name, p.UserIDCode AS UserIdCode,"
                      " t.App_Name, t.Audit_Action_Id, CB.Name AS CashBoxName"
                      " FROM Audit_Log_Transactions t INNER JOIN Audit_Log_Data d"
                      " ON d.Audit_Log_Transaction_Id = t.Audit_Log_Transaction_Id%2"
                      " INNER JOIN Personel p ON p.UserIDNumber = t.FK_UserIdNumber"
                      " LEFT JOIN CashBox CB ON CB.PK_CashBox = t.FK_CashBox"
                      // The end day is held whole: up to the next day's start.
                      " WHERE t.Modified_Date >= :AStart AND t.Modified_Date < :AEnd%3")
                      .arg(lead, joins, kind);
    // An empty list means no filter, not an empty result; an IN with nothing between the brackets
    // would not be valid SQL in most engines.
    if (!users.isEmpty())
        sql += QStringLiteral(" AND p.UserIdNumber IN (%1)").arg(users);
    if (!keys.isEmpty() && !keyColumn.isEmpty())
        sql += QStringLiteral(" AND %1 IN (%2)").arg(keyColumn, keys);
    sql += QStringLiteral(" ORDER BY t.Modified_Date, t.Audit_Log_Transaction_Id, d.Col_Name");
    const TSqlDialect& dialect = DialectOf(State());
    CommandParams().Clear();
    SetCommand(sql);
    CommandParams().Set(QStringLiteral("AStart"), dialect.DateTimeParam(AStartDate.startOfDay()));
    CommandParams().Set(QStringLiteral("AEnd"), dialect.DateTimeParam(AEndDate.addDays(1).startOfDay()));
}

// Finds a recent change of the guest's Status from 5 to anything but 6 and gives the new status.
// With several in the window the earliest logged one wins: 5 to 3 followed later by 5 to 2 gives
// 3. AStatus is left as it was when the answer is false, so the caller must look at the result
// first. TRIM lets values stored with blanks around them match.
bool TAuditLogFX::InhouseStatusChanged(int AReferenceNumber, int AGuestNumber, const QTime& ATimeOffset,
                                       TReservationStatus& AStatus)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TAuditLogFX.InhouseStatusChanged*/SELECT d.New_Value")
                 + Changes(QStringLiteral("Reservations"), QStringLiteral("Status"))
                 + QStringLiteral(" WHERE d.Key1 = :Ref AND d.Key2 = :Guest AND TRIM(d.Old_Value) = '5'"
                                  " AND TRIM(d.New_Value) <> '6' AND AT.Modified_Date > :DateTimeBegin"
                                  " AND AT.Modified_Date < :DateTimeEnd ORDER BY AT.Audit_Log_Transaction_Id"));
    q.CommandParams().Set(QStringLiteral("Ref"), QString::number(AReferenceNumber));
    q.CommandParams().Set(QStringLiteral("Guest"), QString::number(AGuestNumber));
    SetRecent(q.CommandParams(), ATimeOffset, DialectOf(nullptr));
    q.Open();
    if (q.Eof())
        return false;
    // The trail holds the status as text; text that is no number would come out as 0 here, without
    // an error.
    AStatus = static_cast<TReservationStatus>(q.FieldValue(0).toString().trimmed().toInt());
    return true;
}

// Number and customer number of the hotel are logged as separate columns, so up to two kinds of
// rows are read in the order of logging, and a later row overwrites an earlier one. Changes from 1
// to 2 and then from 2 to 3 give old 2 and new 3, not old 1. A row without an old value is
// skipped, so the first setting of a hotel does not count as a change.
bool TAuditLogFX::HotelChanged(int AReferenceNumber, const QTime& ATimeOffset, int& AOldHotelNumber,
                               int& AOldHotelCustomerNumber, int& ANewHotelNumber, int& ANewHotelCustomerNumber)
{
    // -1 marks a column without a change. True can come back with one pair still at -1, when only
    // the other column changed.
    AOldHotelNumber = AOldHotelCustomerNumber = ANewHotelNumber = ANewHotelCustomerNumber = -1;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TAuditLogFX.HotelChanged*/SELECT d.Col_Name, d.Old_Value, d.New_Value"
                                " FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                                " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                                " AND AT.Table_Name = 'ReservationMain'"
                                " WHERE d.Key1 = :Ref AND UPPER(d.Col_Name) IN ('HOTELNUMBER', 'FKCUSTOMERHOTEL')"
                                " AND COALESCE(d.Old_Value, '') <> '' AND AT.Modified_Date > :DateTimeBegin"
                                " AND AT.Modified_Date < :DateTimeEnd ORDER BY AT.Audit_Log_Transaction_Id"));
    q.CommandParams().Set(QStringLiteral("Ref"), QString::number(AReferenceNumber));
    SetRecent(q.CommandParams(), ATimeOffset, DialectOf(nullptr));
    bool found = false;
    for (q.Open(); !q.Eof(); q.Next()) {
        found = true;
        const int oldValue = q.FieldValue(1).toString().trimmed().toInt();
        const int newValue = q.FieldValue(2).toString().trimmed().toInt();
        // The name is compared without regard to case, as the UPPER in the SQL does. The IN list
        // lets only two names through, so the else branch can only be FKCUSTOMERHOTEL.
        if (q.FieldValue(0).toString().compare(QLatin1String("HOTELNUMBER"), Qt::CaseInsensitive) == 0) {
            AOldHotelNumber = oldValue;
            ANewHotelNumber = newValue;
        } else {
            AOldHotelCustomerNumber = oldValue;
            ANewHotelCustomerNumber = newValue;
        }
    }
    return found;
}

// ------------------------------------------------------------ trail upkeep

int TAuditLogFX::AnyProductPricesAuditToDelete()
{
    // The answer is a number and not just yes or no. It counts data rows rather than changes: one
    // change that logged six columns adds 6.
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TAuditLogFX.AnyProductPricesAuditToDelete*/SELECT COUNT(*) FROM Audit_Log_Data d"
                                " INNER JOIN Audit_Log_Transactions AT ON AT.Audit_Log_Transaction_Id ="
                                " d.Audit_Log_Transaction_Id WHERE AT.Table_Name = 'ProductPrice' AND"
                                " AT.Audit_Action_Id = 3"));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

namespace {

// Runs a delete procedure: the rows it deleted, -1 when it failed.
int RunDelete(TDbState* AState, const QString& AProcedure, int ANumberToDelete)
{
    // A null state or a number below 1 is answered like a failure, but without a call and without
    // a log entry.
    if (!AState || ANumberToDelete < 1)
        return -1;
    try {
        TExtStoredProc proc(AProcedure, AState);
        proc.ParamByName(QStringLiteral("ANumberOfRecords")).Value = ANumberToDelete;
        proc.ExecProc();
        // An output parameter of the procedure, so it can only be read after ExecProc. 0 means
        // that the procedure ran and reported no deleted rows, which a caller deleting in portions
        // can tell from the -1 of a failure.
        return proc.ParamByName(QStringLiteral("AAffectedRows")).AsInteger();
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TAuditLogFX.%1").arg(AProcedure), QString::fromUtf8(e.what()));
        return -1;
    }
}

} // namespace

int TAuditLogFX::DeleteOther(TDbState* AState, int ANumberToDelete)
{
    return RunDelete(AState, QStringLiteral("AuditLogDeleteOther"), ANumberToDelete);
}

int TAuditLogFX::DeleteFiscalSweden(TDbState* AState, int ANumberToDelete)
{
    return RunDelete(AState, QStringLiteral("AuditLogDeleteFiscalPrinterSwedenLogs"), ANumberToDelete);
}

bool TAuditLogFX::DeleteProductPriceAudit(TDbState* AState, int ANumberToDelete)
{
    // Tested here although RunDelete tests the same: its -1 would turn into false, while having
    // nothing to do counts as success for this method. A run that deletes 0 rows is a success as
    // well.
    if (!AState || ANumberToDelete < 1)
        return true;
    return RunDelete(AState, QStringLiteral("AuditLogDeleteProductPrice"), ANumberToDelete) >= 0;
}

bool TAuditLogFX::EnableAuditLog(TDbState* AState, bool AEnable)
{
    // Without a state there is nothing to switch, and this counts as success. False is therefore
    // left to mean that the procedure call failed, so a caller that switches the log off for a
    // while has to look at the result when switching it on again.
    if (!AState)
        return true;
    try {
        TExtStoredProc proc(QStringLiteral("EnableAuditLog"), AState);
        proc.ParamByName(QStringLiteral("AEnable")).Value = AEnable;
        proc.ExecProc();
        return true;
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TAuditLogFX.EnableAuditLog"), QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace vendrix
