// The bill per customer and bill batch selections on the receipt store. Periods
// are half-open, lists are written anew from their parsed numbers; an empty user
// or payment list selects nothing.

#include "core/NumberList.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptReportSQL.h"

namespace vendrix {

namespace {

using ReceiptReportSQL::FiltersAll;

// An IN test of a list, or no row at all for an empty list.
QString InOrNothing(const QString& AColumn, const QString& ANumbers)
{
    // The list goes into the statement as text, so it must come from CheckedNumberList. With "3,7"
    // and I.FkStaff the result is " AND I.FkStaff IN (3,7)"; an empty list becomes a false test,
    // because an empty IN () is not valid standard SQL. The leading AND means a WHERE must already
    // stand before it.
    return ANumbers.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, ANumbers);
}

// The folios of the kinds of the set (all of them for an empty set or all six):
// tables are linked to a restaurant table; sales and invoice folios have no
// reservation, invoices an address; of a reservation, the folios of one with a
// conference line are halls, else the head's is the main folio and the guests'
// are rooms.
QString FolioKinds(TFolioTypeSet AKinds)
{
    // A set holding all six kinds adds no test, just like the empty set, which spares the
    // statement the subqueries.
    bool every = true;
    for (const TFolioType kind : {ftSales, ftInvoice, ftRoom, ftHall, ftTable, ftMain})
        every = every && AKinds.Contains(kind);
    if (AKinds.IsEmpty() || every)
        return QString();
    // Both subqueries refer to the folio as F, so the statement that takes this text must give
    // Folios that alias.
    const QString table = QStringLiteral(
        "EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab FT WHERE FT.FolioNumber = F.FolioNumber)");
    const QString hall = QStringLiteral(
        "EXISTS (SELECT 1 FROM ReservationConferenceLine CL WHERE CL.ReferenceNumber = F.ReferenceNumber)");
    const QString reservation = QStringLiteral("COALESCE(F.ReferenceNumber, 0) > 0");
    // The NOT keeps a folio linked to a table out of sales and invoice: a walk-in table folio
    // without an address counts as a table, not also as a sale.
    const QString outside = QStringLiteral("COALESCE(F.ReferenceNumber, 0) = 0 AND NOT ") + table;
    QStringList kinds;
    if (AKinds.Contains(ftTable))
        kinds << table;
    if (AKinds.Contains(ftSales))
        kinds << outside + QStringLiteral(" AND COALESCE(F.ReservationAddressNumber, 0) = 0");
    if (AKinds.Contains(ftInvoice))
        kinds << outside + QStringLiteral(" AND COALESCE(F.ReservationAddressNumber, 0) > 0");
    // The conference line is looked up by reservation, not by guest. If reservation 500 has one,
    // its head folio (GuestNumber 0) and the folio of guest 2 are both halls; the NOT in the next
    // two kinds then keeps them from counting as main or room as well.
    if (AKinds.Contains(ftHall))
        kinds << reservation + QStringLiteral(" AND ") + hall;
    if (AKinds.Contains(ftMain))
        kinds << reservation + QStringLiteral(" AND COALESCE(F.GuestNumber, 0) = 0 AND NOT ") + hall;
    if (AKinds.Contains(ftRoom))
        kinds << reservation + QStringLiteral(" AND COALESCE(F.GuestNumber, 0) > 0 AND NOT ") + hall;
    // The set was not empty but held none of the six kinds tested here. Without this case the
    // joined text would be an empty pair of brackets and break the statement.
    if (kinds.isEmpty())
        return QStringLiteral(" AND 1 = 0");
    // Each kind is itself a chain of ANDs, so it gets its own brackets, and the outer pair keeps
    // the ORs from escaping the caller's other filters.
    return QStringLiteral(" AND ((") + kinds.join(QStringLiteral(") OR (")) + QStringLiteral("))");
}

} // namespace

// Builds one grouped statement over the shown lines of the bills. The sign of a line is the
// product of two factors: a line of 100 with Debit 1 counts +100, with Debit 1 and Payment 5 it
// counts -100, and with Debit 0 and Payment 5 it counts +100 again. Reservations is joined on
// reference and guest number together; on the reference alone a line could match several guests'
// rows and be summed more than once.
void TReceiptFX::SelectForBillPerCustomerReport(const TBillReportRec& ABillReportRec)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const TBillReportRec& rec = ABillReportRec;
    const QString method = QStringLiteral("SelectForBillPerCustomerReport");
    // A folio without reservation (or without address) counts under no point of
    // sale (-1) and no customer (0).
    QString sql = QStringLiteral(
        "/*TReceiptFX.SelectForBillPerCustomerReport*/SELECT Customer.LastName AS HotelName,"
        " COALESCE(ReservationAddress.LINK, 0) AS Link,"
        " CASE WHEN COALESCE(ReservationAddress.FIRSTNAME, '') = '' THEN COALESCE(ReservationAddress.LASTNAME, '')"
        " ELSE ReservationAddress.LASTNAME || ', ' || ReservationAddress.FIRSTNAME END AS FullName,"
        " COALESCE(PointOfSales.Number, -1) AS POSNumber, COALESCE(PointOfSales.Text, '') AS POSName,"
        " SUM((CASE Transactions.Debit WHEN 1 THEN 1 ELSE -1 END) * (CASE Transactions.Payment WHEN 5 THEN -1 ELSE 1 "
        "END)"
        " * Transactions.PriceOverwrite) AS PriceOverwrite, SUM(Transactions.Pieces) AS Pieces"
        " FROM Invoice INNER JOIN InvoiceTransactionXTab ON InvoiceTransactionXTab.FkInvoice = Invoice.PkInvoice"
        " INNER JOIN Transactions ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction"
        // Only the lines shown on the bill: the hidden counter-entries would cancel them out.
        " AND Transactions.ShowOnBillFlag = 1"
        " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
        " LEFT JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber"
        " LEFT JOIN Reservations ON Reservations.ReferenceNumber = Folios.ReferenceNumber"
        " AND Reservations.GuestNumber = Folios.GuestNumber"
        " LEFT JOIN PointOfSales ON PointOfSales.Number = Reservations.POINTOFSALE"
        " LEFT JOIN Customer ON Customer.CustomerNumber = Invoice.FkCustomerHotel"
        " WHERE Invoice.ReceiptType <> 0");
    // The period: the bills cancelled in it, or those made in it (and those
    // cancelled in it when asked, else only the valid ones).
    const QString created = QStringLiteral("(Invoice.CreatedDate >= :StartDate AND Invoice.CreatedDate < :EndDate)");
    // Both period tests use the same two parameters, so these are set once whichever tests end up
    // in the statement. A bill cancelled exactly at EndDate belongs to the next period.
    const QString cancelled = QStringLiteral("(Invoice.CancelDate >= :StartDate AND Invoice.CancelDate < :EndDate)");
    // Cancelled alone looks at the cancel date and ignores when the bill was made; with Aproved
    // either date may fall in the period. Without Cancelled a bill made in the period but
    // cancelled since, even after its end, is left out. The brackets around the second form are
    // needed because its OR would otherwise bypass the ReceiptType test and the filters added
    // below.
    if (rec.Cancelled && !rec.Aproved)
        sql += QStringLiteral(" AND ") + cancelled;
    else
        sql += QStringLiteral(" AND (") + created
               + (rec.Cancelled ? QStringLiteral(" OR ") + cancelled
                                : QStringLiteral(" AND Invoice.CancelDate IS NULL"))
               + QLatin1Char(')');
    // Users and payment wares must be chosen, so an empty list yields no rows, whereas the hotel
    // and department lists below then add no test at all.
    sql += InOrNothing(QStringLiteral("Invoice.FkStaff"), CheckedNumberList(rec.UserCSV, ClassName(), method, true));
    sql += InOrNothing(QStringLiteral("Transactions.WareNumber"),
                       CheckedNumberList(rec.PaymentCsv, ClassName(), method, true));
    if (const QString hotels = CheckedNumberList(rec.HotelCsv, ClassName(), method, true); !FiltersAll(hotels))
        sql += QStringLiteral(" AND Invoice.FkCustomerHotel IN (%1)").arg(hotels);
    if (const QString departments = CheckedNumberList(rec.DepartmentCsv, ClassName(), method, true);
        !FiltersAll(departments))
        sql += QStringLiteral(" AND Invoice.FkDepartment IN (%1)").arg(departments);
    if (rec.CustomerNumber > 0)
        sql += QStringLiteral(" AND ReservationAddress.LINK = :CustomerNumber");
    // The head's folio has GuestNumber 0. With neither toggle set the head's folios remain, as
    // with ReferenceMain alone; with both set no guest test is added and the whole reservation
    // counts.
    if (rec.Reference) {
        sql += QStringLiteral(" AND COALESCE(Folios.ReferenceNumber, 0) > 0");
        if (!rec.ReferenceGuests)
            sql += QStringLiteral(" AND Folios.GuestNumber = 0");
        else if (!rec.ReferenceMain)
            sql += QStringLiteral(" AND Folios.GuestNumber > 0");
    }
    // ynUndefined matches neither branch, so moved or deleted lines are then summed together with
    // the live ones.
    if (rec.Correction == ynNo)
        sql += QStringLiteral(" AND Transactions.MovedDeleted = 0");
    else if (rec.Correction == ynYes)
        sql += QStringLiteral(" AND Transactions.MovedDeleted <> 0");
    // LINK is part of the group so that two customers of the same name stay on separate rows. A
    // column added to the select list without an aggregate has to be added here too.
    sql += QStringLiteral(" GROUP BY ReservationAddress.LASTNAME, ReservationAddress.FIRSTNAME, Customer.LastName,"
                          " ReservationAddress.LINK, PointOfSales.Number, PointOfSales.Text");
    // The sorts use the result names, so the -1 given to folios without a point of sale takes part
    // in the order. Name and link after the amount or pieces settle ties.
    switch (rec.OrderBy) {
    case brobCustomer:
        sql += QStringLiteral(" ORDER BY POSNumber, FullName, Link");
        break;
    case brobAmount:
        sql += QStringLiteral(" ORDER BY POSNumber, PriceOverwrite DESC, FullName, Link");
        break;
    case brobPieces:
        sql += QStringLiteral(" ORDER BY POSNumber, Pieces DESC, FullName, Link");
        break;
    default:
        break;
    }
    SelectSQL().Add(ClassName(), method, sql);
    // The times are bound as given, without cutting them to the day, unlike in the batch selection
    // below.
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(rec.StartDate));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(rec.EndDate));
    if (rec.CustomerNumber > 0)
        Params().Set(QStringLiteral("CustomerNumber"), rec.CustomerNumber);
}

// The joins give one row per transaction line, and DISTINCT folds them to one per receipt and
// folio: a receipt with matching lines in folios 12 and 13 comes out twice, once for each. The
// statement is put together from shared pieces (columns, joins, filters) so that the two halves of
// the UNION cannot drift apart.
void TReceiptFX::SelectForBillBatchReport(const QString& AUserCsvSet, const QString& APaymentCsvSet,
                                          const QString& ABillCsv, const QString& ACustomerCsv,
                                          const QString& AOwnerHouseCsv, TFolioTypeSet AFolioTypeSet,
                                          const QDateTime& ABeginDate, const QDateTime& AEndDate, bool AOwnerHouseOnly,
                                          bool AOnlyWares, TBillReportOrderBy AOrderBy, int AHotelCustomerNumber)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const QString method = QStringLiteral("SelectForBillBatchReport");
    const QString users = CheckedNumberList(AUserCsvSet, ClassName(), method, true);
    const QString payments = CheckedNumberList(APaymentCsvSet, ClassName(), method, true);
    const QString bills = CheckedNumberList(ABillCsv, ClassName(), method, true);
    const QString customers = CheckedNumberList(ACustomerCsv, ClassName(), method, true);
    const QString ownerHouses = CheckedNumberList(AOwnerHouseCsv, ClassName(), method, true);
    // Rooms are reached through the address's FK_RoomNumber, so needing the room forces the
    // address join as well. A new filter or sort on RM or RA must be added to these conditions, or
    // the statement names a table that was not joined.
    const bool rooms = AOwnerHouseOnly || !ownerHouses.isEmpty() || AOrderBy == brobOwnerHouseNumber;
    const bool addresses = rooms || !customers.isEmpty() || AOrderBy == brobCustomer;

    QString columns = QStringLiteral(
        "/*TReceiptFX.SelectForBillBatchReport*/SELECT DISTINCT I.PkInvoice AS PkInvoice, T.FolioNumber AS FolioNumber,"
        " I.BillNumber AS BillNumber");
    QString order;
    // The sort column has to be in the select list, since an ORDER BY after a UNION works on the
    // result's columns; for the same reason the order texts use the bare result names instead of
    // I., RA. or RM.
    switch (AOrderBy) {
    case brobCustomer:
        columns += QStringLiteral(", RA.LINK AS Link");
        order = QStringLiteral(" ORDER BY Link, BillNumber");
        break;
    case brobUser:
        columns += QStringLiteral(", I.FkStaff AS FkStaff");
        order = QStringLiteral(" ORDER BY FkStaff, BillNumber");
        break;
    case brobDate:
        columns += QStringLiteral(", I.CreatedDate AS CreatedDate");
        order = QStringLiteral(" ORDER BY CreatedDate, BillNumber");
        break;
    case brobOwnerHouseNumber:
        columns += QStringLiteral(", RM.Number AS Number");
        order = QStringLiteral(" ORDER BY Number, BillNumber");
        break;
    // BillNumber is already selected, so this order needs no extra column.
    case brobBill:
        order = QStringLiteral(" ORDER BY BillNumber");
        break;
    default:
        break;
    }
    // Receipts sharing a sort value and bill number still come in a fixed order, with the folios
    // of one receipt together.
    if (!order.isEmpty())
        order += QStringLiteral(", PkInvoice, FolioNumber");

    // The folio is taken from the lines, as the receipt row is not asked for one; a receipt
    // without linked lines therefore does not appear.
    QString from = QStringLiteral(" FROM Invoice I INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                                  " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                                  " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber");
    // The outer joins keep folios without an address or room when these serve just for sorting.
    // Once a customer or owner-house filter is set, such folios drop out, because a null number
    // passes none of those tests.
    if (addresses)
        from += QStringLiteral(" LEFT JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber");
    if (rooms)
        from += QStringLiteral(" LEFT JOIN Rooms RM ON RM.RoomNumber = RA.FK_RoomNumber");

    // The period, the lists and the hotel, as both parts share them.
    QString filters = QStringLiteral(" WHERE I.CreatedDate >= :BeginDate AND I.CreatedDate < :EndDate");
    filters += InOrNothing(QStringLiteral("I.FkStaff"), users);
    if (!bills.isEmpty())
        filters += QStringLiteral(" AND I.BillNumber IN (%1)").arg(bills);
    if (!customers.isEmpty())
        filters += QStringLiteral(" AND RA.LINK IN (%1)").arg(customers);
    if (!ownerHouses.isEmpty())
        filters += QStringLiteral(" AND RM.Number IN (%1)").arg(ownerHouses);
    if (AOwnerHouseOnly)
        filters += QStringLiteral(" AND COALESCE(RM.Number, 0) > 0");
    // Both the folio and the receipt must belong to the hotel, so a receipt made by one hotel on
    // another's folio is left out.
    if (AHotelCustomerNumber > 0)
        filters += QStringLiteral(" AND F.HotelCustomerNumber = :Hotel AND I.FkCustomerHotel = :Hotel");
    filters += FolioKinds(AFolioTypeSet);

    // The payment half is always present and the sale-line half goes before it when asked. NOT
    // EXISTS looks at the whole receipt, not just the folio: with sale lines in folio 12 and a
    // shown payment in folio 13, the receipt fails the first half and can come from the second,
    // with folio 13. The order text is added last, so it sorts the combined result.
    QString sql;
    // The receipts with shown sale lines but no shown payment line.
    if (AOnlyWares)
        sql = columns + from + filters
              + QStringLiteral(
                  " AND T.Payment = 0 AND T.ShowOnBillFlag = 1 AND NOT EXISTS (SELECT 1 FROM"
                  " InvoiceTransactionXTab ITX1 INNER JOIN Transactions T1 ON T1.TransactionNumber = ITX1.FkTransaction"
                  " WHERE ITX1.FkInvoice = I.PkInvoice AND T1.ShowOnBillFlag = 1 AND T1.Payment > 0) UNION ");
    // The receipts with a shown line of a listed payment ware.
    sql += columns + from
           + QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                            " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber")
           + filters + QStringLiteral(" AND (T.ShowOnBillFlag = 1) AND (WG.Payment = 1)")
           + InOrNothing(QStringLiteral("W.WareNumber"), payments) + order;
    SelectSQL().Add(ClassName(), method, sql);
    // Both ends are cut to midnight and the end day is excluded: from 3 May 14:00 to 5 May 09:00
    // covers 3 and 4 May, and the same day at both ends selects nothing. To include the last day a
    // caller passes the day after it.
    Params().Set(QStringLiteral("BeginDate"), Dialect().DateTimeParam(ABeginDate.date().startOfDay()));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(AEndDate.date().startOfDay()));
    // Set under the same condition that put :Hotel into the filters, so the parameter and its use
    // must change together.
    if (AHotelCustomerNumber > 0)
        Params().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
}

} // namespace vendrix
