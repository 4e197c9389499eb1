#include "folio/procedures/FolioContentViews.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "folio/store/TransactionFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"

namespace vendrix {

const char* const kFolioContentMigration = "FOLIO_CONTENT_VIEWS";
const char* const kFolioContentByLineMigration = "FOLIO_CONTENT_VIEWS_BY_LINE";
const char* const kFolioContentBillByKeyMigration = "FOLIO_CONTENT_BILL_BY_KEY";
const char* const kFolioContentBillOnceMigration = "FOLIO_CONTENT_BILL_ONCE";

namespace {

// The signed factor of a line: a sale (0), transfer (5) and the discounts count
// by their side on the debtor, a payment the other way round.
const QString kSign = QStringLiteral("(CASE WHEN T.Payment IN (0, 5) THEN (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END)"
                                     " ELSE (CASE WHEN T.Debit = 1 THEN -1 ELSE 1 END) END)");

QString FolioTransactionsViewSQL(const TSqlDialect& ADialect)
{
    const QString total = QStringLiteral("T.PriceOverwrite * ") + kSign;
    // The line's live bill. PostgreSQL puts the line's select into the view's
    // and would copy this lookup into each column that names it, so there it is
    // a join of the line's own, looked up once a line.
    const QString liveBill = QStringLiteral(
        "(SELECT MAX(X.FkInvoice)%1 FROM InvoiceTransactionXTab X WHERE X.FkTransaction = T.TransactionNumber"
        " AND (SELECT 1 FROM Invoice I WHERE I.PkInvoice = X.FkInvoice AND I.ReceiptType <> 0"
        " AND I.CancelDate IS NULL) = 1)");
    const bool lateral = ADialect.Provider() == TDbProvider::PostgreSQL;
    const QString fkInvoice = lateral ? QStringLiteral("LX.FkInvoice") : liveBill.arg(QString());
    const QString lateralJoin = lateral ? QStringLiteral(" LEFT JOIN LATERAL ")
                                              + liveBill.arg(QStringLiteral(" AS FkInvoice"))
                                              + QStringLiteral(" LX ON TRUE")
                                        : QString();
    // The line's live bill and its columns are looked up by key, from the line's
    // links and the bill's own key, one scalar subquery each: as joins the server
    // may hash the whole Invoice table and every link when it plans the view
    // while they are small, and a connection keeps that plan as they grow.
    const auto bill = [](const QString& AValue) {
        return QStringLiteral("(SELECT %1 FROM Invoice LB WHERE LB.PkInvoice = L.FkInvoice)").arg(AValue);
    };
    return QStringLiteral(
               "/*CreateFolioContentObjects.TFolioTransactionsView*/CREATE VIEW TFolioTransactionsView AS SELECT L.*, "
               "%2 AS InvoiceBillNumber,"
               " COALESCE(%3, 0) AS Bill, %4 AS BillDate,"
               " CASE WHEN L.FkInvoice > 0 THEN 1 ELSE 0 END AS TransPrinted"
               " FROM (SELECT T.TransactionNumber, T.GlobalTransactionNumber,"
               " COALESCE(T.OriginalGlobalTransactionNumber, T.GlobalTransactionNumber) AS MGTN, T.FolioNumber,"
               " T.Payment AS PaymentTypeNumber, T.Pieces, %1 AS TotalPrice,"
               " ROUND(CASE WHEN T.Pieces = 0 THEN %1 ELSE (%1 * 1.0) / ABS(T.Pieces) END, 4) AS Amount,"
               " T.TextOverwrite AS TransText, T.Note, T.DateStamp AS TransDate, T.OriginalDate,"
               " T.RealDateTimeforTransaction AS RealDate, T.Debit, T.ShowOnBillFlag, T.MovedDeleted, T.MovedFolioNr,"
               " T.WareNumber, T.HotelCustomerNumber, T.UserIDNumber, T.FK_DepartmentNumber AS FK_Department,"
               " T.DepositfollowupNumber AS DepositFollowupNumber, T.ProductWareLinkNumber,"
               " CASE WHEN COALESCE(T.ProductWareLinkNumber, 0) > 0 THEN 1 ELSE 0 END AS IsProductTransaction,"
               " W.CountryNumber, W.WareGroupNumber, W.SortNumber AS WareSortNumber, W.DiscountValue,"
               " COALESCE(W.PrintZeroPrice, 0) AS PrintZeroPrice, WG.Payment AS WaregroupPayment,"
               " WG.SortNumber AS WaregroupSortNumber,"
               " CASE WHEN T.MovedDeleted = 1 THEN (CASE WHEN (SELECT COUNT(*) FROM Transactions A"
               " WHERE A.GlobalTransactionNumber = T.GlobalTransactionNumber AND A.FolioNumber = T.FolioNumber"
               " AND A.MovedFolioNr > 0) >= 4 THEN 2 ELSE 1 END)"
               " WHEN COALESCE(T.OriginalGlobalTransactionNumber, T.GlobalTransactionNumber)"
               " <> T.GlobalTransactionNumber THEN 3 ELSE 0 END AS Mark,"
               " %5 AS FkInvoice,"
               " (SELECT MIN(K.KitchenStatementNumber) FROM TransactionKitchenStatementXTab K"
               " WHERE K.TransactionNumber = T.TransactionNumber) AS KSN,"
               " P.UserIDCode, P.LastName AS UserName, H.LastName, D.Name AS DepartmentName,"
               " MF.ReservationAddressNumber AS MovedFolioAddressNumber, MRA.FIRSTNAME AS MovedFolioAddressFirstName,"
               " MRA.LASTNAME AS MovedFolioAddressLastName, MF.ReferenceNumber AS MovedFolioReferenceNumber,"
               " MF.GuestNumber AS MovedFolioGuestNumber"
               " FROM Transactions T%6 LEFT JOIN Ware W ON W.WareNumber = T.WareNumber"
               " LEFT JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
               " LEFT JOIN Personel P ON P.UserIDNumber = T.UserIDNumber"
               " LEFT JOIN Customer H ON H.CustomerNumber = T.HotelCustomerNumber"
               " LEFT JOIN Departments D ON D.PK_Department = T.FK_DepartmentNumber"
               " LEFT JOIN Folios MF ON MF.FolioNumber = T.MovedFolioNr"
               " LEFT JOIN ReservationAddress MRA ON MRA.AddressNumber = MF.ReservationAddressNumber) L")
        .arg(total, bill(QStringLiteral("LB.BillNumber")),
             bill(QStringLiteral("COALESCE(NULLIF(LB.BillNumber, 0), NULLIF(LB.ReceiptNumber, 0), LB.PkInvoice)")),
             bill(QStringLiteral("LB.CreatedDate")), fkInvoice, lateralJoin);
}

// The live shown lines of groups that have a part in the line's folio. The
// groups of a folio are joined (not looked up per line), so a folio number asked
// for reaches both sides and each reads the folio's lines once.
const QString kSplitView = QStringLiteral(
    "/*CreateFolioContentObjects.TTransactionSplitView*/CREATE VIEW TTransactionSplitView AS SELECT TV.* FROM "
    "TFolioTransactionsView TV"
    " INNER JOIN (SELECT DISTINCT P.FolioNumber AS PartFolio, P.OriginalGlobalTransactionNumber AS PartGroup"
    " FROM Transactions P WHERE P.GlobalTransactionNumber <> P.OriginalGlobalTransactionNumber"
    " AND P.ShowOnBillFlag = 1 AND P.MovedDeleted = 0) S ON S.PartFolio = TV.FolioNumber AND S.PartGroup = TV.MGTN"
    " WHERE TV.ShowOnBillFlag = 1 AND TV.MovedDeleted = 0");

QString ProductContentViewSQL(const TSqlDialect& ADialect)
{
    const QString total = QStringLiteral("(T.PriceOverwrite * ") + kSign + QLatin1Char(')');
    const QString perPiece = QStringLiteral(
        "ROUND(CASE WHEN T.Pieces = 0 THEN %1 ELSE (%1 * 1.0) / ABS(T.Pieces) END, 4)");
    // The posting's net and VAT in the line's folio, looked up by the line (a
    // join to the summing price views would sum every posting of the store).
    const QString net = QStringLiteral("COALESCE(%1, 0)")
                            .arg(TTransactionFX::PostingPriceSQL(ADialect, 1,
                                                                 QStringLiteral("T.GlobalTransactionNumber"),
                                                                 QStringLiteral("T.FolioNumber")));
    const QString vat = QStringLiteral("COALESCE(%1, 0)")
                            .arg(TTransactionFX::PostingPriceSQL(ADialect, 2,
                                                                 QStringLiteral("T.GlobalTransactionNumber"),
                                                                 QStringLiteral("T.FolioNumber")));
    return QStringLiteral(
               "/*CreateFolioContentObjects.TTransactionProductContentView*/CREATE VIEW TTransactionProductContentView "
               "AS SELECT T.TransactionNumber, T.FolioNumber,"
               " T.GlobalTransactionNumber, T.DateStamp AS Date, WG.SortNumber AS Grp, W.SortNumber AS No,"
               " T.Pieces AS Pcs, %1 AS Price, %2 AS PriceXVat, %3 AS PriceVAT, %4 AS Total, %5 AS TotalXVat,"
               " %6 AS TotalVAT, T.TextOverwrite AS Text, T.ProductWareLinkNumber AS PWLN, T.ProductNumber,"
               " T.PackageNumber, T.Payment, WG.Payment AS LogicSortNumber"
               " FROM Transactions T LEFT JOIN Ware W ON W.WareNumber = T.WareNumber"
               " LEFT JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
               " WHERE T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.ProductWareLinkNumber > 0")
        .arg(perPiece.arg(total), perPiece.arg(net), perPiece.arg(vat), total, net, vat);
}

} // namespace

void CreateFolioContentObjects(TDbState& AState)
{
    const QString origin = QStringLiteral("/*CreateFolioContentObjects*/");
    // Dependants first.
    for (const char* view : {"TTransactionProductContentView", "TTransactionSplitView", "TFolioTransactionsView"})
        AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS ") + QLatin1String(view));
    AState.Execute(origin + FolioTransactionsViewSQL(AState.Dialect()));
    AState.Execute(origin + kSplitView);
    AState.Execute(origin + ProductContentViewSQL(AState.Dialect()));
    // A line's bill links, moves and kitchen statement are looked up by the line.
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_InvoiceTransactionXTab_FkTransaction"),
                             QStringLiteral("InvoiceTransactionXTab"), QStringLiteral("FkTransaction"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_TransactionTransactionXtab_From"),
                             QStringLiteral("TransactionTransactionXtab"), QStringLiteral("FK_TransactionNumber1"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_TransactionTransactionXtab_To"),
                             QStringLiteral("TransactionTransactionXtab"), QStringLiteral("FK_TransactionNumber2"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_TransactionKitchenStatementXTab_Transaction"),
                             QStringLiteral("TransactionKitchenStatementXTab"), QStringLiteral("TransactionNumber"));
    // GetTransactionCount on PostgreSQL (SQLite connections get it when they open).
    TDatabaseSchema::CreateSqlFunctions(&AState);
}

} // namespace vendrix
