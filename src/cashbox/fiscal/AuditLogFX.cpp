#include "cashbox/fiscal/AuditLogFX.h"

#include "cashbox/fiscal/CashBoxEventFX.h"
#include "cashbox/fiscal/EndOfDaySqlFX.h"
#include "data/DbState.h"
#include "data/XState.h"

namespace vendrix {

namespace {

const TSqlDialect& DialectOf(TDbState* AState)
{
    return (AState ? AState : TXState::GetDefaultState())->Dialect();
}

// The box a receipt's fiscal payment was taken at (the lowest when several).
QString ReceiptBox(const QString& AReceipt)
{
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
    return QStringLiteral(" FROM Transactions TR"
                          " INNER JOIN TransactionsRelation REL ON REL.FK_TransactionNumber = TR.TransactionNumber"
                          " INNER JOIN CashBox CB ON CB.PK_CashBox = REL.FK_CashBox AND CB.Name <> 'System'"
                          " INNER JOIN Ware W ON W.WareNumber = TR.WareNumber"
                          " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " WHERE TR.ShowOnBillFlag = 1 AND WG.Payment <> 1");
}

} // namespace

void TAuditLogFX::SetDay(const QDate& ADay)
{
    const TSqlDialect& dialect = DialectOf(State());
    CommandParams().Set(QStringLiteral("DateStart"), dialect.DateTimeParam(ADay.startOfDay()));
    CommandParams().Set(QStringLiteral("DateEnd"), dialect.DateTimeParam(ADay.addDays(1).startOfDay()));
}

QString TAuditLogFX::Hotel(const QString& AColumn, int AHotelCustomerNumber)
{
    if (AHotelCustomerNumber < 0)
        return {};
    CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    return QStringLiteral(" AND %1 = :Hotel").arg(AColumn);
}

void TAuditLogFX::SelectForSales(int AHotelCustomerNumber, const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    const QString keys = QStringLiteral("S.PK_CashBox, S.CashBoxName, S.WareGroupNumber, S.WareGroupName, S.WGPayment,"
                                        " S.Payment, S.ExternalCashBoxCode, S.FolioNumber, S.FkInvoice, S.VatValue,"
                                        " S.IsReturn");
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

void TAuditLogFX::SelectForPayment(int AHotelCustomerNumber, const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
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

void TAuditLogFX::SelectForCashBoxReportOther(TCashBoxOtherSelectType AType, const QDate& ADay)
{
    CommandParams().Clear();
    SetDay(ADay);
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

void TAuditLogFX::SelectForCorrections(const QDate& ADay)
{
    const TEndOfDaySql sql(DialectOf(State()));
    CommandParams().Clear();
    SetDay(ADay);
    CommandParams().Set(QStringLiteral("Void"), QString::number(int(cbeVoidReceipt)));
    CommandParams().Set(QStringLiteral("Cancelled"), QString::number(int(cbeBillCancellation)));
    // The sale a receipt holds: its shown lines that are no payment, discounts
    // included, a sale positive. A credit note is found by its lines of the day,
    // as the day's sales are.
    const auto sale = [&](const QString& AReceipt) {
        return QStringLiteral("(SELECT %1 FROM InvoiceTransactionXTab SX INNER JOIN Transactions ST"
                              " ON ST.TransactionNumber = SX.FkTransaction"
                              " INNER JOIN Ware SW ON SW.WareNumber = ST.WareNumber"
                              " INNER JOIN WareGroups SWG ON SWG.WareGroupNumber = SW.WareGroupNumber"
                              " WHERE SX.FkInvoice = %2 AND ST.ShowOnBillFlag = 1 AND ST.MovedDeleted = 0"
                              " AND SWG.Payment <> 1)")
            .arg(sql.Sum(TEndOfDaySql::SignedPrice(QStringLiteral("ST"))), AReceipt);
    };
    const QString receipt = sql.Int(QStringLiteral("d.Key1"));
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

void TAuditLogFX::SelectForCashBoxReport(const QDate& AReportPrintDate, int AHotelCustomerNumber)
{
    CommandParams().Clear();
    CommandParams().Set(QStringLiteral("Series"), QStringLiteral("CASHBOXREPORTPRINTIDENTITY"));
    CommandParams().Set(QStringLiteral("Hotel"), QString::number(AHotelCustomerNumber));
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

int TAuditLogFX::SelectForCashBoxReportPrint(int AReportId, int AHotelCustomerNumber, TDbState* AState)
{
    return SeriesStep(QStringLiteral("CASHBOXREPORTPRINTIDENTITY"), AReportId, AHotelCustomerNumber, AState);
}

int TAuditLogFX::SelectForCashBoxReportReprint(int AReprintIdentity, int AHotelCustomerNumber, TDbState* AState)
{
    return SeriesStep(QStringLiteral("CASHBOXREPORTPRINTCOPYIDENTITY"), AReprintIdentity, AHotelCustomerNumber, AState);
}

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

} // namespace vendrix
