// The master rows of the bill report and the journal on the receipt store: one row
// per receipt and folio with its payment total (detailed), or one row per payment
// line (and per receipt without lines). The period is half-open; lists are written
// anew from their parsed numbers.

#include "core/NumberList.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptReportSQL.h"

namespace vendrix {

namespace {

using namespace ReceiptReportSQL;

// Value of one line under the alias T, so it fits only where Transactions is joined as T. Debit 1
// counts plus, the rest minus, and Payment 5 turns the sign once more: a line of 50 with Debit 0
// gives -50 under Payment 1, but (-1) * (-1) * 50 = 50 under Payment 5.
const QString signedLine = QStringLiteral("(CASE T.Debit WHEN 1 THEN 1 ELSE -1 END) * (CASE T.Payment WHEN 5 THEN -1 ELSE 1 END)"
                                          " * T.PriceOverwrite");

QString SortKey(const TBillReportRec& ARec)
{
    switch (ARec.OrderBy) {
    case brobBill:
        return QStringLiteral("I.PkInvoice");
    case brobReference:
        return QStringLiteral("F.ReferenceNumber");
    case brobUser:
        return QStringLiteral("P.UserIDCode");
    case brobPayment:
        // The detailed form has W only inside its total subquery, so there is no ware column to
        // sort by; the empty key leaves the order to the closing keys.
        return ARec.Specified ? QString() : QStringLiteral("W.SortNumber");
    case brobOwnerHouseNumber:
        return ARec.OwnerSelect ? QStringLiteral("Rooms.Number") : QString();
    case brobOwnerHouseType:
        return ARec.OwnerSelect ? QStringLiteral("RoomTypes.Type") : QString();
    case brobDate:
    case brobDateTime:
        return QStringLiteral("I.CreatedDate");
    case brobDueDate:
        // Alias of the computed due date in the select list; renaming it there breaks this sort.
        return QStringLiteral("InvoiceDueDate");
    default:
        return {};
    }
}

} // namespace

void TReceiptFX::SelectForBillReport(const TBillReportRec& ABillReportRec, bool AExtendedData)
{
    const TBillReportRec& rec = ABillReportRec;
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const QString method = QStringLiteral("SelectForBillReport");
    const QString users = CheckedNumberList(rec.UserCSV, ClassName(), method, true);
    const QString departments = CheckedNumberList(rec.DepartmentCsv, ClassName(), method, true);
    const QString payments = CheckedNumberList(rec.PaymentCsv, ClassName(), method, true);
    const QString hotels = CheckedNumberList(rec.HotelCsv, ClassName(), method, true);
    const bool hotelList = !FiltersAll(hotels);
    const bool paymentList = !FiltersAll(payments);

    QString sql = QStringLiteral("/*TReceiptFX.SelectForBillReport*/SELECT I.PkInvoice, %1 AS LineDate, I.CreatedDate, I.InvoiceNumber, I.BillNumber,"
                                 " I.CancelDate, I.ReceiptType, I.ReceiptNumber, RF.CashRegisterMarking, RF.ManufactIdFCU,"
                                 " RF.ExternalNumber, F.FolioNumber, F.ReferenceNumber, F.GuestNumber, Reservations.AltResNo,"
                                 " P.UserIDCode, %2 AS InvoiceDueDate")
                      .arg(DayOf(Dialect(), QStringLiteral("I.CreatedDate")), DueDate(Dialect(), QStringLiteral("I"), QStringLiteral("RA")));
    const QString lastName = rec.UseContactName ? QStringLiteral("RA.ATTENTIONNAME") : QStringLiteral("RA.LASTNAME");
    // Grouping by receipt first keeps several fiscal rows of one receipt from multiplying the
    // report rows. The minimums are taken separately and need not come from the same fiscal row.
    QString joins = QStringLiteral(" LEFT JOIN (SELECT FkInvoice, MIN(CashRegisterMarking) AS CashRegisterMarking,"
                                   " MIN(ManufactIdFCU) AS ManufactIdFCU, MIN(ExternalNumber) AS ExternalNumber"
                                   " FROM ReceiptFiscal GROUP BY FkInvoice) RF ON RF.FkInvoice = I.PkInvoice");
    if (rec.Specified) {
        // Tied to the receipt and not to the folio: a receipt of 100 spread over two folios shows
        // 100 on both rows. The bracket stays open so that the payment list can still be added.
        // Without a matching line the total is NULL, not 0.
        QString total = QStringLiteral("(SELECT SUM(%1) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                                       " ON T.TransactionNumber = X.FkTransaction INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                       " WHERE X.FkInvoice = I.PkInvoice AND W.Payment > 0 AND T.ShowOnBillFlag = 1")
                            .arg(signedLine);
        if (paymentList)
            total += QStringLiteral(" AND W.WareNumber IN (%1)").arg(payments);
        total += QLatin1Char(')');
        sql += QStringLiteral(", RA.FIRSTNAME AS FirstName, %1 AS LastName, %2 AS PaymentTotalPrice, 1 AS SortNumber")
                   .arg(lastName, total);
        // IN yields a folio once however many lines the receipt has on it, so three lines on one
        // folio give one row. A receipt without lines finds no folio and has no row in this form.
        joins += QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber IN (SELECT T.FolioNumber FROM InvoiceTransactionXTab X"
                                " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = I.PkInvoice)");
    } else {
        if (rec.OwnerSelect)
            sql += QStringLiteral(", '' AS FirstName, Rooms.Number AS LastName, RoomTypes.Type AS HotelName");
        else
            sql += QStringLiteral(", RA.FIRSTNAME AS FirstName, %1 AS LastName").arg(lastName)
                   + (hotelList ? QStringLiteral(", C.LastName AS HotelName") : QString());
        // The first marker, right behind THEN 0, takes a further WHEN branch or nothing. Without
        // CancelledWithAmount a cancelled payment of 80 therefore shows 0; with it the line keeps
        // its signed amount.
        sql += QStringLiteral(", CASE WHEN ITX.FkInvoice IS NULL THEN 0%1 ELSE %2 END AS PriceOverwrite,"
                              " CASE WHEN ITX.FkInvoice IS NULL THEN 'None Transactions'"
                              " WHEN COALESCE(T.TextOverwrite, '') = '' THEN 'Only wares-No payments' ELSE T.TextOverwrite END"
                              " AS TextOverwrite,"
                              " CASE WHEN ITX.FkInvoice IS NULL OR COALESCE(T.TextOverwrite, '') = '' THEN 1 ELSE T.Pieces END"
                              " AS Pieces, W.WareNumber, W.SortNumber")
                   .arg(rec.CancelledWithAmount ? QString() : QStringLiteral(" WHEN I.CancelDate IS NOT NULL THEN 0"),
                        signedLine);
        if (AExtendedData) {
            // A template whose marker is the account type, filled with 3 for PriceExVAT and 2 for
            // VAT. The sums cover the whole receipt and repeat on each of its rows. The minus put
            // in front turns credits positive: a line of 100 with Debit 0 sums to -100 and shows
            // as 100.
            const QString accountSum =
                QStringLiteral("(SELECT SUM(T2.PriceOverwrite * (CASE T2.Debit WHEN 1 THEN 1 ELSE -1 END))"
                               " FROM InvoiceTransactionXTab X2 INNER JOIN Transactions T2 ON T2.TransactionNumber = X2.FkTransaction"
                               " INNER JOIN Accounts A2 ON A2.AccountNumber = T2.AccountNumber"
                               " WHERE X2.FkInvoice = I.PkInvoice AND A2.AccountType = %1)");
            sql += QStringLiteral(", GA.LASTNAME AS GuestFullName, Reservations.ArrivalDate, Reservations.DepartureDate,"
                                  " -%1 AS PriceExVAT, -%2 AS VAT")
                       .arg(accountSum.arg(3), accountSum.arg(2));
        }
        // The LEFT joins keep a receipt without lines as one row with ITX.FkInvoice NULL. The line
        // conditions further down test for that NULL first, because a comparison with a NULL
        // column would drop the row.
        joins += QStringLiteral(" LEFT JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                                " LEFT JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                                " LEFT JOIN Folios F ON F.FolioNumber = T.FolioNumber");
    }
    joins += QStringLiteral(" LEFT JOIN Reservations ON Reservations.ReferenceNumber = F.ReferenceNumber"
                            " AND Reservations.GuestNumber = F.GuestNumber");
    // The flag belongs in the join condition: a hidden line gets no ware here, and the later tests
    // on W then remove it without touching receipts that have no lines.
    if (!rec.Specified)
        joins += QStringLiteral(" LEFT JOIN Ware W ON W.WareNumber = T.WareNumber AND T.ShowOnBillFlag = 1"
                                " LEFT JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber");
    joins += QStringLiteral(" INNER JOIN Personel P ON P.UserIDNumber = I.FkStaff")
             + (rec.CustomerNumber > 0 ? QStringLiteral(" INNER") : QStringLiteral(" LEFT"))
             + QStringLiteral(" JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber");
    if (!rec.Specified && rec.OwnerSelect)
        joins += QStringLiteral(" LEFT JOIN Rooms ON Rooms.RoomNumber = RA.FK_RoomNumber"
                                " LEFT JOIN RoomTypes ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber");
    if (!rec.Specified && AExtendedData)
        joins += QStringLiteral(" LEFT JOIN ReservationAddressXTab GAX ON GAX.REFERENCENUMBER = F.ReferenceNumber"
                                " AND GAX.GUESTNUMBER = F.GuestNumber AND GAX.AddressTypeNumber = 1"
                                " LEFT JOIN ReservationAddress GA ON GA.AddressNumber = GAX.ADDRESSNUMBER");
    if (hotelList)
        joins += QStringLiteral(" LEFT JOIN Customer C ON C.CustomerNumber = I.FkCustomerHotel");
    sql += QStringLiteral(" FROM Invoice I") + joins;

    // The period: the receipts cancelled in it, or those made in it (and those
    // cancelled in it when asked, else only the valid ones).
    const QString created = QStringLiteral("(I.CreatedDate >= :StartDate AND I.CreatedDate < :EndDate)");
    const QString cancelled = QStringLiteral("(I.CancelDate >= :StartDate AND I.CancelDate < :EndDate)");
    // Cancelled without Aproved tests CancelDate alone. With both, a receipt made in February and
    // cancelled in March is in the March list. Without Cancelled, Aproved plays no part. The
    // brackets are needed because the conditions added next use AND, which binds tighter than OR.
    if (rec.Cancelled && !rec.Aproved)
        sql += QStringLiteral(" WHERE ") + cancelled;
    else
        sql += QStringLiteral(" WHERE (") + created
               + (rec.Cancelled ? QStringLiteral(" OR ") + cancelled : QStringLiteral(" AND I.CancelDate IS NULL"))
               + QLatin1Char(')');
    sql += QStringLiteral(" AND I.ReceiptType <> 0");
    // An empty user list selects no receipt; IN with empty brackets would be a syntax error in
    // PostgreSQL.
    sql += users.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND I.FkStaff IN (%1)").arg(users);
    if (!FiltersAll(departments))
        sql += QStringLiteral(" AND I.FkDepartment IN (%1)").arg(departments);
    if (hotelList)
        sql += QStringLiteral(" AND I.FkCustomerHotel IN (%1)").arg(hotels);
    if (rec.CustomerNumber > 0)
        sql += QStringLiteral(" AND RA.LINK = %1").arg(rec.CustomerNumber);
    // Without ReferenceGuests the folios with guest number 0 remain, whatever ReferenceMain says.
    // ReferenceGuests alone keeps those above 0, and both flags together keep both. A missing
    // folio counts as reference 0 and drops out.
    if (rec.Reference) {
        sql += QStringLiteral(" AND COALESCE(F.ReferenceNumber, 0) > 0");
        if (!rec.ReferenceGuests)
            sql += QStringLiteral(" AND F.GuestNumber = 0");
        else if (!rec.ReferenceMain)
            sql += QStringLiteral(" AND F.GuestNumber > 0");
    }
    const QString sameDay = QStringLiteral("%1 = %2").arg(DayOf(Dialect(), QStringLiteral("T.DateStamp")),
                                                          DayOf(Dialect(), QStringLiteral("I.CreatedDate")));
    if (rec.Specified) {
        if (rec.TodayPaymentsOnly || paymentList) {
            // The test looks at the folio's bookings, not at the receipt's own lines. It decides
            // whether a row appears and does not change the total computed above.
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Transactions T WHERE T.FolioNumber = F.FolioNumber");
            if (paymentList)
                sql += QStringLiteral(" AND T.WareNumber IN (%1)").arg(payments);
            else
                sql += QStringLiteral(" AND T.Payment > 0 AND T.ShowOnBillFlag = 1");
            if (rec.TodayPaymentsOnly)
                sql += QStringLiteral(" AND ") + sameDay;
            sql += QLatin1Char(')');
        }
    } else {
        if (rec.Correction == ynNo)
            sql += QStringLiteral(" AND (ITX.FkInvoice IS NULL OR T.MovedDeleted = 0)");
        else if (rec.Correction == ynYes)
            sql += QStringLiteral(" AND (ITX.FkInvoice IS NULL OR T.MovedDeleted <> 0)");
        // Receipts without lines and their shown payment lines (of the listed wares).
        sql += QStringLiteral(" AND (ITX.FkInvoice IS NULL OR ")
               + (paymentList ? QStringLiteral("W.WareNumber IN (%1)").arg(payments)
                              : QStringLiteral("(T.Payment > 0 AND W.WareNumber IS NOT NULL)"))
               + (rec.TransferAsWare ? QStringLiteral(" OR T.Payment = 0 AND W.Type = 4") : QString()) + QLatin1Char(')');
        // Lines are dropped one by one here. A receipt that loses its last line this way does not
        // return as one without lines, since ITX was joined for it.
        if (rec.TodayPaymentsOnly)
            sql += QStringLiteral(" AND (ITX.FkInvoice IS NULL OR ") + sameDay + QLatin1Char(')');
    }
    const QString key = SortKey(rec);
    sql += QStringLiteral(" ORDER BY ") + (key.isEmpty() ? QString() : key + QStringLiteral(", "))
           + (rec.Specified ? QStringLiteral("I.PkInvoice, F.FolioNumber") : QStringLiteral("I.PkInvoice, T.TransactionNumber"));
    SelectSQL().Add(ClassName(), method, sql);
    // Both times are bound as given, without rounding to days: to cover 31 March completely,
    // EndDate must be 1 April 00:00.
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(rec.StartDate));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(rec.EndDate));
}

} // namespace vendrix
