// The bill per customer and bill batch selections on the receipt store. Periods
// are half-open, lists are written anew from their parsed numbers; an empty user
// or payment list selects nothing.

#include "core/NumberList.h"
#include "receipts/ReceiptFX.h"

namespace {

// An IN test of a list, or no row at all for an empty list.
QString InOrNothing(const QString& AColumn, const QString& ANumbers)
{
    return ANumbers.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, ANumbers);
}

// A list that is empty or "-1" filters nothing.
bool FiltersAll(const QString& ANumbers)
{
    return ANumbers.isEmpty() || ANumbers == QLatin1String("-1");
}

} // namespace

void TReceiptFX::SelectForBillPerCustomerReport(const TBillReportRec& ABillReportRec)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const QString method = QStringLiteral("SelectForBillPerCustomerReport");
    QString sql = QStringLiteral(
        "SELECT DISTINCT Customer.LastName AS HotelName, ReservationAddress.LINK AS Link,"
        " CASE WHEN COALESCE(ReservationAddress.FIRSTNAME, '') = '' THEN ReservationAddress.LASTNAME"
        " ELSE ReservationAddress.LASTNAME || ', ' || ReservationAddress.FIRSTNAME END AS FullName,"
        " PointOfSales.Number AS POSNumber, PointOfSales.Text AS POSName,"
        " SUM((CASE Transactions.Debit WHEN 1 THEN 1 ELSE -1 END) * (CASE Transactions.Payment WHEN 5 THEN -1 ELSE 1 END)"
        " * Transactions.PriceOverwrite) AS PriceOverwrite, SUM(Transactions.Pieces) AS Pieces"
        " FROM Invoice INNER JOIN InvoiceTransactionXTab ON InvoiceTransactionXTab.FkInvoice = Invoice.PkInvoice"
        " INNER JOIN Transactions ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction"
        // Only the lines shown on the bill: the hidden counter-entries would cancel them out.
        " AND Transactions.ShowOnBillFlag = 1"
        " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
        " INNER JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber"
        " INNER JOIN Reservations ON Reservations.ReferenceNumber = Folios.ReferenceNumber"
        " AND Reservations.GuestNumber = Folios.GuestNumber"
        " INNER JOIN PointOfSales ON PointOfSales.Number = Reservations.POINTOFSALE"
        " LEFT JOIN Customer ON Customer.CustomerNumber = Invoice.FkCustomerHotel"
        " WHERE Invoice.CreatedDate >= :StartDate AND Invoice.CreatedDate < :EndDate");
    sql += InOrNothing(QStringLiteral("Invoice.FkStaff"), CheckedNumberList(ABillReportRec.UserCSV, ClassName(), method, true));
    sql += InOrNothing(QStringLiteral("Transactions.WareNumber"),
                       CheckedNumberList(ABillReportRec.PaymentCsv, ClassName(), method, true));
    if (const QString hotels = CheckedNumberList(ABillReportRec.HotelCsv, ClassName(), method, true); !FiltersAll(hotels))
        sql += QStringLiteral(" AND Invoice.FkCustomerHotel IN (%1)").arg(hotels);
    if (ABillReportRec.CustomerNumber > 0) {
        sql += QStringLiteral(" AND ReservationAddress.LINK = :CustomerNumber");
    }
    sql += QStringLiteral(" GROUP BY ReservationAddress.LASTNAME, ReservationAddress.FIRSTNAME, Customer.LastName,"
                          " ReservationAddress.LINK, PointOfSales.Number, PointOfSales.Text");
    switch (ABillReportRec.OrderBy) {
    case brobCustomer:
        sql += QStringLiteral(" ORDER BY PointOfSales.Number, FullName");
        break;
    case brobAmount:
        sql += QStringLiteral(" ORDER BY PointOfSales.Number, PriceOverwrite DESC");
        break;
    case brobPieces:
        sql += QStringLiteral(" ORDER BY PointOfSales.Number, Pieces DESC");
        break;
    default:
        break;
    }
    SelectSQL().Add(QStringLiteral("TBillFX"), method, sql);
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(ABillReportRec.StartDate));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(ABillReportRec.EndDate));
    if (ABillReportRec.CustomerNumber > 0)
        Params().Set(QStringLiteral("CustomerNumber"), ABillReportRec.CustomerNumber);
}
