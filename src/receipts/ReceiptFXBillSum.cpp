// The revenue sums of the bill sum report on the receipt store: per account, or per
// bill and account with the buyer's names.

#include "core/NumberList.h"
#include "receipts/ReceiptFX.h"

namespace vendrix {

namespace {

const QString signedAmount =
    QStringLiteral("Transactions.PriceOverwrite * (CASE Transactions.Debit WHEN 1 THEN 1 ELSE -1 END)");
// Dividing by 100.0 keeps the fraction that an integer division would cut off: a VATValue of 19
// gives 1.19, so 100 becomes 119.
const QString vatFactor =
    QStringLiteral("(CASE WHEN Accounts.AccountType IN (4,5,6) THEN 1 ELSE 1+(Transactions.VATValue/100.0) END)");

// The receipt's first line of payment kind 1, its column AColumn.
QString FirstLedgerLine(const QString& AColumn)
{
    // Reads Invoice.PkInvoice of the surrounding statement, which must therefore leave that table
    // without an alias. The lowest transaction number wins, and without such a line the result is
    // NULL. AColumn goes into the SQL as it stands, so it has to be a column name fixed in the
    // code.
    return QStringLiteral("(SELECT T1.%1 FROM InvoiceTransactionXTab X1 INNER JOIN Transactions T1"
                          " ON T1.TransactionNumber = X1.FkTransaction WHERE X1.FkInvoice = Invoice.PkInvoice"
                          " AND T1.Payment = 1 ORDER BY T1.TransactionNumber LIMIT 1)")
        .arg(AColumn);
}

} // namespace

// Both forms share the ledger joins, the filters and the period; AGroupByAccount changes the
// select list, the address joins, the grouping and the order.
void TReceiptFX::SelectForBillSumReport(const QDateTime& AFromDate, const QDateTime& AToDate,
                                        const QString& AHotelCustomerNumberCSV, TBillReportOrderBy AAbrob,
                                        bool AGroupByAccount, const QString& APaymentWareCSV)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const QString method = QStringLiteral("SelectForBillSumReport");
    // Both expressions give the day as text that sorts by time, such as 20240305 for 5 March 2024.
    const QString billDate = Dialect().Provider() == TDbProvider::PostgreSQL
                                 ? QStringLiteral("to_char(Invoice.CreatedDate, 'YYYYMMDD')")
                                 : QStringLiteral("strftime('%Y%m%d', Invoice.CreatedDate)");
    QString sql;
    // The signs differ between the forms: a credit of 100 enters as -100 and stays so per account,
    // while the form per bill negates the sum and shows 100.
    if (AGroupByAccount)
        sql = QStringLiteral("/*TReceiptFX.SelectForBillSumReport*/SELECT Accounts.AccountNumber, Accounts.AccountText, Accounts.Code, SUM(%1) AS Price,"
                             " SUM(%1 * %2) AS PriceInclVAT")
                  .arg(signedAmount, vatFactor);
    else
        sql = QStringLiteral("/*TReceiptFX.SelectForBillSumReport*/SELECT %3 AS BillDate, Invoice.BillNumber, Accounts.AccountNumber,"
                             " CASE WHEN raComp.AddressNumber IS NULL THEN RA.LASTNAME ELSE raComp.LASTNAME END AS LastName,"
                             " CASE WHEN raComp.AddressNumber IS NULL THEN RA.ATTENTIONNAME ELSE raComp.ATTENTIONNAME END"
                             " AS AttentionName, %4 AS PaymentType, raComp.BuyersAccount, raComp.BuyersOrderID,"
                             " raGuest.LASTNAME AS ArrName, Accounts.Code, -SUM(%1) AS Price, -SUM(%1 * %2) AS PriceInclVAT")
                  .arg(signedAmount, vatFactor, billDate, FirstLedgerLine(QStringLiteral("TextOverwrite")));
    sql += QStringLiteral(
        " FROM Invoice INNER JOIN InvoiceTransactionXTab ON InvoiceTransactionXTab.FkInvoice = Invoice.PkInvoice"
        " INNER JOIN Transactions ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction"
        " INNER JOIN Accounts ON Accounts.AccountNumber = Transactions.AccountNumber AND Accounts.AccountType = 3"
        " INNER JOIN Ware ON Ware.WareNumber = Transactions.WareNumber"
        " INNER JOIN WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"
        " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber");
    // The address of type 2 takes the place of the folio's own address in the names when it
    // exists; type 1 supplies ArrName. The LEFT joins keep amounts whose folio has neither.
    if (!AGroupByAccount)
        sql += QStringLiteral(
            " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = Folios.ReservationAddressNumber"
            " LEFT JOIN ReservationAddressXTab RAXComp ON RAXComp.REFERENCENUMBER = Folios.ReferenceNumber"
            " AND RAXComp.GUESTNUMBER = Folios.GuestNumber AND RAXComp.AddressTypeNumber = 2"
            " LEFT JOIN ReservationAddress raComp ON raComp.AddressNumber = RAXComp.ADDRESSNUMBER"
            " LEFT JOIN ReservationAddressXTab RAXGuest ON RAXGuest.REFERENCENUMBER = Folios.ReferenceNumber"
            " AND RAXGuest.GUESTNUMBER = Folios.GuestNumber AND RAXGuest.AddressTypeNumber = 1"
            " LEFT JOIN ReservationAddress raGuest ON raGuest.AddressNumber = RAXGuest.ADDRESSNUMBER");
    // COALESCE keeps wares without a type, which a plain comparison with NULL would drop.
    sql += QStringLiteral(" WHERE WareGroups.Payment <> 1 AND COALESCE(Ware.Type, 0) <> 4"
                          " AND Invoice.CancelDate IS NULL AND Invoice.ReceiptType <> 0"
                          " AND Invoice.CreatedDate >= :StartDate AND Invoice.CreatedDate < :EndDate");
    // Empty and -1 both mean no hotel filter. Otherwise the receipt's hotel and the folio's hotel
    // must both be in the list.
    if (const QString hotels = CheckedNumberList(AHotelCustomerNumberCSV, ClassName(), method, true);
        !hotels.isEmpty() && hotels != QLatin1String("-1"))
        sql += QStringLiteral(" AND Invoice.FkCustomerHotel IN (%1) AND Folios.HotelCustomerNumber IN (%1)").arg(hotels);
    if (const QString wares = CheckedNumberList(APaymentWareCSV, ClassName(), method, true); !wares.isEmpty())
        sql += QStringLiteral(" AND %1 IN (%2)").arg(FirstLedgerLine(QStringLiteral("WareNumber")), wares);
    if (AGroupByAccount) {
        sql += QStringLiteral(" GROUP BY Accounts.AccountNumber, Accounts.AccountText, Accounts.Code"
                              " ORDER BY Accounts.AccountNumber, Accounts.AccountText, Accounts.Code");
    } else {
        // PkInvoice must be grouped although it is not shown: the payment type subquery depends on
        // it, and it keeps receipts with equal bill numbers apart.
        sql += QStringLiteral(" GROUP BY %1, Invoice.BillNumber, Accounts.AccountNumber, Accounts.Code, Invoice.PkInvoice,"
                              " raComp.AddressNumber, raComp.LASTNAME, raComp.ATTENTIONNAME, RA.LASTNAME, RA.ATTENTIONNAME,"
                              " raComp.BuyersAccount, raComp.BuyersOrderID, raGuest.LASTNAME")
                   .arg(billDate);
        // Other sort values add no ORDER BY, so the row order is then up to the database.
        if (AAbrob == brobBill)
            sql += QStringLiteral(" ORDER BY BillDate, Invoice.BillNumber, Accounts.AccountNumber, Accounts.Code, LastName, AttentionName, ArrName");
        else if (AAbrob == brobPayment)
            sql += QStringLiteral(" ORDER BY BillDate, Invoice.BillNumber, Accounts.AccountNumber, Accounts.Code, LastName, AttentionName");
    }
    SelectSQL().Add(ClassName(), method, sql);
    // The times of day are dropped and the last day counts in full: 1 March 15:00 to 31 March
    // 08:00 becomes 1 March 00:00 up to, but not including, 1 April 00:00.
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(AFromDate.date().startOfDay()));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(AToDate.date().addDays(1).startOfDay()));
}

} // namespace vendrix
