// The statements of the owner settlement reports and of the provision report,
// and the calls of the owner procedures (folio/procedures/OwnerProcedures.cpp).
//
// Every list a caller hands in is a list of whole numbers written anew into the
// statement (CheckedNumberList); a room list may also hold ranges "a-b", each
// bound as a range condition, so a wide range costs nothing. A status or
// provision-type list must name something: an empty one is refused. Periods are
// half-open: a day from the first day on, before the day after the last.
// Reservation dates are texts "yyyymmdd" and compare as texts; the nights of a
// stay are the days between its two dates (28 Feb to 3 Mar: 3).
//
// The owner of a room is Rooms.CustomerNumber (above 0); a room charge names its
// room by number in Transactions.Note. A room line counts once, whoever of the
// reservation's persons shares it: the owner report gives one row per room line
// and stay, the head's charges (guest 0) with the line's dates and persons, a
// person's charges with that person's. A line's net is its posting's net in its
// folio (TPriceXTaxView.PriceXTax, credit positive).

#include "folio/store/TransactionFX.h"

#include "core/NumberList.h"
#include "core/TemplateTexts.h"
#include "core/OrvantaException.h"
#include "data/sets/StoredProc.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace vendrix {

namespace {

// Names the class in errors raised from the free functions and from the static RoomListCondition,
// where there is no object whose ClassName() could be asked.
const QString kClass = QStringLiteral("TTransactionFX");

// The day number of a text "yyyymmdd", for day differences.
QString DayNumberSQL(const TSqlDialect& ADialect, const QString& AText)
{
    // PostgreSQL yields a date, and the difference of two dates is a whole number of days. The
    // other branch yields a Julian day as a real number, after cutting 20240228 into 2024-02-28,
    // the form JULIANDAY reads.
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("TO_DATE(%1, 'YYYYMMDD')").arg(AText);
    return QStringLiteral("JULIANDAY(SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2))")
        .arg(AText);
}

// The days from AFrom to ATo, both texts "yyyymmdd".
QString DaysBetweenSQL(const TSqlDialect& ADialect, const QString& AFrom, const QString& ATo)
{
    // The later date goes in first, as it is the one subtracted from. The cast turns the real
    // difference of Julian days into a whole number: 20240228 to 20240301 gives 2 in a leap year.
    // Equal dates give 0, and a reversed pair gives a negative number.
    return QStringLiteral("CAST(%1 - %2 AS INTEGER)").arg(DayNumberSQL(ADialect, ATo), DayNumberSQL(ADialect, AFrom));
}

// The day before a text "yyyymmdd", as such a text.
QString DayBeforeSQL(const TSqlDialect& ADialect, const QString& AText)
{
    // Both branches step back by calendar day and not by arithmetic on the text, so 20240301
    // becomes 20240229 and 20240101 becomes 20231231.
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("TO_CHAR(TO_DATE(%1, 'YYYYMMDD') - 1, 'YYYYMMDD')").arg(AText);
    return QStringLiteral("STRFTIME('%Y%m%d', ") + DayNumberSQL(ADialect, AText) + QStringLiteral(" - 1)");
}

// The result may be empty. Whether that means no limit or an error is decided by the caller:
// InList drops the condition, RequiredInList throws.
QString Checked(const QString& AList, const QString& AMethod)
{
    return CheckedNumberList(AList, kClass, AMethod, true);
}

// " AND AColumn IN (list)" for a list that names something, else nothing.
QString InList(const QString& AColumn, const QString& AList, const QString& AMethod)
{
    // An empty choice therefore widens the report: no hotel chosen means all hotels. The leading
    // AND lets the text be appended to a WHERE clause or to a join's ON clause, and the provision
    // report does the latter.
    const QString list = Checked(AList, AMethod);
    return list.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, list);
}

// The same for a list that must name something.
QString RequiredInList(const QString& AColumn, const QString& AList, const QString& AMethod, const QString& AWhat)
{
    // Dropping the condition, as InList does, would silently report on every status or type, so an
    // empty list stops the report with a message to the user. AWhat is the noun in that message,
    // for example "status".
    const QString list = Checked(AList, AMethod);
    if (list.isEmpty())
        throw EOrvantaException(kClass, AMethod,
                                QStringLiteral("No %1 is chosen: choose at least one to report on.").arg(AWhat));
    return QStringLiteral(" AND %1 IN (%2)").arg(AColumn, list);
}

// This is the form in which reservation dates are stored, so the result can be compared with them
// directly. The time is not part of a QDate, and an invalid date gives an empty text.
QString DateText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// Splits the list at its commas, gathers single numbers into one IN list and turns each range into
// a BETWEEN with its own pair of parameters. With the prefix R, "201-205, 101" becomes AND
// (RM.Number IN (101) OR RM.Number BETWEEN :RFrom0 AND :RTo0), with 201 and 205 bound in AParams.
// Two conditions in one statement need different prefixes, or the second would set the parameters
// of the first.
QString TTransactionFX::RoomListCondition(const QString& AColumn, const QString& AList, TSqlParams& AParams,
                                          const QString& AMethod, const QString& APrefix)
{
    // The pattern admits characters, not a form: "1-2-3" passes here. The form is settled piece by
    // piece below.
    static const QRegularExpression allowed(QStringLiteral("^[0-9 ,-]*$"));
    static const QRegularExpression range(QStringLiteral("^\\s*([0-9]+)\\s*-\\s*([0-9]+)\\s*$"));
    if (!allowed.match(AList).hasMatch())
        throw EOrvantaException(
            kClass, AMethod,
            QStringLiteral("The room list may hold only numbers and ranges \"a-b\": %1").arg(AList.left(40)));
    QStringList numbers;
    QStringList parts;
    int ranges = 0;
    for (const QString& piece : AList.split(QLatin1Char(','))) {
        // Doubled or trailing commas are tolerated: "101,,102," names two rooms.
        if (piece.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch pair = range.match(piece);
        // The range pattern covers the whole piece, so "1-2-3" or "-5" is not a range. Such pieces
        // go with the single numbers and are judged by CheckedNumberList below.
        if (!pair.hasMatch()) {
            numbers << piece;
            continue;
        }
        bool fromOk = false;
        bool toOk = false;
        const qlonglong from = pair.captured(1).toLongLong(&fromOk);
        const qlonglong to = pair.captured(2).toLongLong(&toOk);
        // The digits are read as 64-bit numbers first, so that a value beyond int is noticed
        // before it is narrowed. A lower end above INT_MAX is refused, while an upper end above it
        // is merely cut down: 1-9999999999 is bound as 1 to 2147483647. An end too long even for
        // 64 bits is refused.
        if (!fromOk || !toOk || from > INT_MAX)
            throw EOrvantaException(kClass, AMethod, QStringLiteral("The room range %1 is too large").arg(piece));
        // A reversed range such as 9-5 is skipped without an error, and the other pieces still
        // count. When nothing else is listed, the empty result is handled after the loop.
        if (to < from)
            continue; // names no room
        // The counter goes into the names, giving From0 and To0, then From1 and To1. It advances
        // only for ranges that are really bound, so the numbering has no gaps.
        const QString low = QStringLiteral("%1From%2").arg(APrefix).arg(ranges);
        const QString high = QStringLiteral("%1To%2").arg(APrefix).arg(ranges);
        AParams.Set(low, int(from));
        AParams.Set(high, int(std::min<qlonglong>(to, INT_MAX)));
        parts << QStringLiteral("%1 BETWEEN :%2 AND :%3").arg(AColumn, low, high);
        ++ranges;
    }
    const QString list = CheckedNumberList(numbers.join(QLatin1Char(',')), kClass, AMethod, true);
    if (!list.isEmpty())
        parts.prepend(QStringLiteral("%1 IN (%2)").arg(AColumn, list));
    // A blank list means no limit on rooms. A list with text that names no room, such as "9-5" or
    // a lone comma, must match nothing; returning an empty condition for it would report on all
    // rooms instead.
    if (parts.isEmpty())
        return AList.trimmed().isEmpty() ? QString() : QStringLiteral(" AND 1 = 0");
    // The parentheses matter: OR binds weaker than AND, so without them the second alternative
    // would let rows past the other conditions of the statement.
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Builds the statement and leaves opening it to the caller. AUseReservationPeriod decides where a
// row's nights and dates come from: when true, from the first and last OriginalDate of its
// charges; when false, from the stay clipped to the period. AMixed narrows the report to rooms
// with OwnerSettlementType 2.
void TTransactionFX::SelectForOwnerReport(bool AUseReservationPeriod, bool AMixed, const QDate& AFromDate,
                                          const QDate& AToDate, const QString& AStatuses, const QString& ARoomNumberCSV,
                                          const QString& AHotelCustomerNumberCSV)
{
    const QString method = QStringLiteral("SelectForOwnerReport");
    Close();
    Reset();
    SetSelectMode({smCustom});
    const TSqlDialect& d = Dialect();
    // This may throw, and by then the query is already closed and reset; a caller that catches the
    // error cannot go on with the former result.
    const QString statuses = RequiredInList(QStringLiteral("RS.Status"), AStatuses, method, QStringLiteral("status"));
    TSqlParams& params = Params();
    // Besides returning its text, the call binds the ends of the ranges in Params, so text and
    // parameters must go into the same query.
    const QString rooms = RoomListCondition(QStringLiteral("RM.Number"), ARoomNumberCSV, params, method);
    const QString hotels = InList(QStringLiteral("T.HotelCustomerNumber"), AHotelCustomerNumberCSV, method);
    // The period is bound twice because it meets two kinds of column: this pair is compared with
    // the date columns of Transactions, and the text pair below with the reservation dates when a
    // stay is clipped.
    params.Set(QStringLiteral("pFrom"), d.DateParam(AFromDate));
    params.Set(QStringLiteral("pDayAfterTo"), d.DateParam(AToDate.addDays(1)));
    params.Set(QStringLiteral("pFromText"), DateText(AFromDate));
    params.Set(QStringLiteral("pDayAfterToText"), DateText(AToDate.addDays(1)));

    // The stay of the line's person: the room line's for the head (guest 0).
    const auto stay = [](const QString& AColumn) {
        return QStringLiteral("(CASE WHEN T.GuestNumber = 0 THEN RRL.%1 ELSE RS.%1 END)").arg(AColumn);
    };
    const QString arrival = stay(QStringLiteral("ArrivalDate"));
    const QString departure = stay(QStringLiteral("DepartureDate"));
    QString nights;
    QString from;
    QString to;
    if (AUseReservationPeriod) {
        // The charges themselves give the stay. Both ends are nights, hence the + 1: charges for
        // 10, 11 and 12 March give 12 - 10 + 1 = 3. A day without a charge in between is counted
        // as well, so 10 and 14 March give 5. Being aggregates, these expressions stay out of the
        // GROUP BY.
        const QString first = QStringLiteral("MIN(%1)").arg(d.DayTextSQL(QStringLiteral("T.OriginalDate")));
        const QString last = QStringLiteral("MAX(%1)").arg(d.DayTextSQL(QStringLiteral("T.OriginalDate")));
        nights = DaysBetweenSQL(d, first, last) + QStringLiteral(" + 1");
        from = first;
        to = last;
    } else {
        // The stay clipped to the period: the departure is the day after its
        // last night, the report shows that night.
        const QString clippedArrival = QStringLiteral("(CASE WHEN %1 > :pFromText THEN %1 ELSE :pFromText END)")
                                           .arg(arrival);
        // The upper bound is the day after the period, matching a departure, which is itself the
        // day after the last night. For a March period a stay until 20240403 is cut to 20240401,
        // and the night of 31 March still counts.
        const QString clippedDeparture =
            QStringLiteral("(CASE WHEN %1 < :pDayAfterToText THEN %1 ELSE :pDayAfterToText END)").arg(departure);
        // No + 1 here, as the departure day is not a night. With a period of 1 to 31 March 2024, a
        // stay from 20240227 to 20240305 is clipped to 20240301 and 20240305: 4 nights, shown as
        // 20240301 to 20240304.
        nights = DaysBetweenSQL(d, clippedArrival, clippedDeparture);
        from = clippedArrival;
        to = DayBeforeSQL(d, clippedDeparture);
    }
    const QString stayColumns = QStringLiteral("%1 AS Overnatninger, %2 AS ArrivalDate, %3 AS DepartureDate")
                                    .arg(nights, from, to);
    // These are the same CASE expressions as the PAX columns of the select list. The two must
    // change together: a selected expression that is neither grouped nor aggregated is an error in
    // PostgreSQL.
    const QString persons = QStringLiteral("(CASE WHEN T.GuestNumber = 0 THEN RRL.Adults ELSE RS.Adults END),"
                                           " (CASE WHEN T.GuestNumber = 0 THEN RRL.Children1 ELSE RS.Children1 END),"
                                           " (CASE WHEN T.GuestNumber = 0 THEN RRL.Children2 ELSE RS.Children2 END)");
    // One row per room line and stay: a head's room charge (guest 0) belongs to the
    // room line and takes its dates and persons, whichever of the line's persons
    // the join meets, so the line's persons do not each repeat its nights.
    QString groupBy = QStringLiteral(" GROUP BY RM.Number, RM.RoomNumber, RM.Name, RM.RoomTypeNumber,"
                                     " F.ReferenceNumber, RRL.LINENUMBER, ")
                      + persons + QStringLiteral(", ") + arrival + QStringLiteral(", ") + departure;
    // The owner's columns are wrapped in MIN to keep them out of the GROUP BY; all rows of a group
    // concern one room and so one owner, and MIN just picks the common value. The inner joins also
    // filter: a charge without a matching ware group, account, user, owned room or reservation
    // drops out.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral(
            "SELECT MIN(OW.FIRSTNAME) AS FIRSTNAME, MIN(OW.LASTNAME) AS LASTNAME, MIN(OW.ADDRESS1) AS ADDRESS1,"
            " MIN(OW.ADDRESS2) AS ADDRESS2, MIN(OW.ADDRESS3) AS ADDRESS3, MIN(OW.CustomerNumber) AS CustomerNumber,"
            " MIN(OW.ZipCodeOverwrite) AS ZipCodeOverwrite, MIN(OW.CityOverWrite) AS CityOverwrite,"
            " RM.RoomTypeNumber, %1 AS PAXadult, %2 AS PAXChild1, %3 AS PAXChild2,"
            " %4 AS ReservationArrivalDate, %5 AS ReservationDepartureDate, MIN(OC.CountryCode) AS Country,"
            " RM.Number AS Number, F.ReferenceNumber AS ReferenceNumber,"
            " RRL.LINENUMBER AS LineNumber, RM.Name AS RoomName, RM.RoomNumber AS RoomNumberKey, %6"
            " FROM Transactions T"
            " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
            " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber AND WG.Payment IN (2)"
            " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber AND A.AccountType = 5"
            " INNER JOIN Personel P ON P.UserIDNumber = T.UserIDNumber AND P.UserTypeNumber IN (3, 4)"
            " INNER JOIN Rooms RM ON CAST(RM.Number AS VARCHAR(20)) = T.Note AND RM.CustomerNumber > 0"
            " INNER JOIN Customer OW ON OW.CustomerNumber = RM.CustomerNumber"
            " LEFT JOIN Countries OC ON OC.CountryNumber = OW.CountryNumber"
            " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
            " LEFT JOIN ReservationAddress FA ON FA.AddressNumber = F.ReservationAddressNumber"
            " INNER JOIN ReservationMain RH ON RH.REFERENCENUMBER = F.ReferenceNumber AND RH.ReservationType <= 7"
            " INNER JOIN Reservations RS ON RS.ReferenceNumber = F.ReferenceNumber AND RS.ReferenceNumber > 0")
            .arg(QStringLiteral("(CASE WHEN T.GuestNumber = 0 THEN RRL.Adults ELSE RS.Adults END)"),
                 QStringLiteral("(CASE WHEN T.GuestNumber = 0 THEN RRL.Children1 ELSE RS.Children1 END)"),
                 QStringLiteral("(CASE WHEN T.GuestNumber = 0 THEN RRL.Children2 ELSE RS.Children2 END)"), arrival,
                 departure, stayColumns));
    // A person's charge meets that person's link to the room line, while a charge on guest 0 meets
    // the links of all persons on it, and the grouping folds those back into one row. A charge
    // qualifies when either its OriginalDate or its DateStamp falls in the period. The last
    // condition leaves out folios whose address links to the room's owner; a folio without an
    // address compares as 0 and stays, since owner numbers are above 0.
    SelectSQL().Add(QStringLiteral(" INNER JOIN ReservationRoomLineXTab RX ON RX.ReferenceNumber = RS.ReferenceNumber"
                                   " AND RX.GuestNumber = RS.GuestNumber"
                                   " INNER JOIN ReservationRoomline RRL ON RRL.LINENUMBER = RX.LINENUMBER"
                                   " AND RRL.RoomNumber = RM.RoomNumber"
                                   " WHERE T.Payment = 0 AND T.MovedDeleted = 0 AND COALESCE(T.Note, '') <> ''"
                                   " AND T.GuestNumber IN (RX.GuestNumber, 0)"
                                   " AND ((T.OriginalDate >= :pFrom AND T.OriginalDate < :pDayAfterTo)"
                                   " OR (T.DateStamp >= :pFrom AND T.DateStamp < :pDayAfterTo))"
                                   " AND RM.CustomerNumber <> COALESCE(FA.LINK, 0)")
                    + statuses + (AMixed ? QStringLiteral(" AND RM.OwnerSettlementType = 2") : QString()) + rooms
                    + hotels + groupBy);
    // ArrivalDate is here the output column, so rows sort by the date shown, which may be a
    // clipped arrival or the first charge, not by the reservation's own arrival.
    SetOrderBySQL(QStringLiteral("ORDER BY RM.Number, ArrivalDate"));
}

// The joins the two split reports share: the room of the line's note and its
// owner, the folio, the person of the folio and the line's guest, the room
// line, the reservation head and the line's live bill.
static QString SplitJoinsSQL(const QString& ALine)
{
    // ALine is the alias of the line to join from; the other aliases are fixed, so this text can
    // stand once in a statement. A line on guest 0 takes the person of its folio. The bill is
    // found through a MAX subselect, so a line linked to several live bills still gives one row,
    // and a line without one keeps its row with empty bill columns.
    return QStringLiteral(
               " INNER JOIN Rooms RM ON CAST(RM.Number AS VARCHAR(20)) = %1.Note"
               " INNER JOIN Customer OW ON OW.CustomerNumber = RM.CustomerNumber"
               " LEFT JOIN Countries OC ON OC.CountryNumber = OW.CountryNumber"
               " INNER JOIN Folios F ON F.FolioNumber = %1.FolioNumber"
               " INNER JOIN Reservations RS ON RS.ReferenceNumber = F.ReferenceNumber"
               " AND RS.GuestNumber = (CASE WHEN %1.GuestNumber = 0 THEN F.GuestNumber ELSE %1.GuestNumber END)"
               " LEFT JOIN ReservationMain RH ON RH.REFERENCENUMBER = RS.ReferenceNumber"
               " LEFT JOIN Personel P ON P.UserIDNumber = %1.UserIDNumber"
               " LEFT JOIN Invoice I ON I.PkInvoice = (SELECT MAX(IX.FkInvoice) FROM InvoiceTransactionXTab IX"
               " INNER JOIN Invoice II ON II.PkInvoice = IX.FkInvoice"
               " WHERE IX.FkTransaction = %1.TransactionNumber AND II.CancelDate IS NULL AND II.ReceiptType > 0)")
        .arg(ALine);
}

// The moved-line conditions of a line of a split report.
static QString MovedSQL(bool AIncludeMoved, const QString& ALine, const QString& AUser)
{
    // Without moved lines the flag alone decides, and the user is not looked at.
    if (!AIncludeMoved)
        return QStringLiteral(" AND %1.MovedDeleted = 0").arg(ALine);
    // With moved lines two cases pass. A line with no MovedFolioNr passes if MovedDeleted is 0. A
    // line with a MovedFolioNr, say 512, passes whatever its flag, provided its user is of type 3
    // or 4; if the left join found no user, the type is null and the line drops out. A line
    // flagged as moved or deleted but without a target folio is left out.
    return QStringLiteral(" AND (%1.MovedDeleted = 0 OR COALESCE(%1.MovedFolioNr, 0) > 0)"
                          " AND (COALESCE(%1.MovedFolioNr, 0) = 0 OR (%2.UserTypeNumber IN (3, 4)"
                          " AND %1.MovedFolioNr > 0))")
        .arg(ALine, AUser);
}

// What the two split reports share: the query made ready, the checked lists
// (statuses, ware-group types, rooms, hotels) as conditions, the month and year
// of a line, and the WHERE head of the shown sale lines of the period.
struct TSplitParts {
    // Conditions that each begin with AND, to be appended after Where.
    QString Lists;
    // SQL expressions over T.OriginalDate, not values. They suit statements in which the sale line
    // has the alias T.
    QString Month, Year, Day;
    // Begins with the shared joins and ends inside the WHERE clause, so a report's own joins must
    // come before it and nothing but conditions may follow.
    QString Where;
};

// Resets the caller's query first, then binds the room ranges in that query's parameters while the
// conditions are built. The two reports therefore add their SQL after this call; preparing again
// would start the query over. An empty status or ware-group list throws.
static TSplitParts PrepareSplit(TTransactionFX& AQuery, const QString& AMethod, const QString& ARoomNumberCSV,
                                const QString& AStatusCSV, const QString& AHotelCustomerCSV, const QString& APaymentCSV)
{
    AQuery.Close();
    AQuery.Reset();
    AQuery.SetSelectMode({smCustom});
    TSplitParts parts;
    parts.Lists = RequiredInList(QStringLiteral("WG.Payment"), APaymentCSV, AMethod, QStringLiteral("ware-group type"))
                  + RequiredInList(QStringLiteral("RS.Status"), AStatusCSV, AMethod, QStringLiteral("status"))
                  + TTransactionFX::RoomListCondition(QStringLiteral("RM.Number"), ARoomNumberCSV, AQuery.Params(),
                                                      AMethod)
                  + InList(QStringLiteral("T.HotelCustomerNumber"), AHotelCustomerCSV, AMethod)
                  + QStringLiteral(" AND RM.CustomerNumber > 0");
    // The line's day as text. Month and year are cut from it and stay texts too: 20240517 gives
    // "05" and "2024".
    parts.Day = AQuery.Dialect().DayTextSQL(QStringLiteral("T.OriginalDate"));
    parts.Month = QStringLiteral("SUBSTR(%1, 5, 2)").arg(parts.Day);
    parts.Year = QStringLiteral("SUBSTR(%1, 1, 4)").arg(parts.Day);
    // PerFromDate and PerToDate are named here but bound neither here nor in the two reports, so
    // whoever opens the query sets them, as texts "yyyymmdd". Both ends count: the day text
    // carries no time, so <= takes in the whole last day, without the day-after bound used
    // elsewhere.
    parts.Where = SplitJoinsSQL(QStringLiteral("T"))
                  + QStringLiteral(" WHERE T.ShowOnBillFlag = 1 AND T.Payment = 0 AND %1 >= :PerFromDate"
                                   " AND %1 <= :PerToDate")
                        .arg(parts.Day);
    return parts;
}

// Gives one sale line per row, with the room's OwnerSettlementPercent beside it; the split itself
// is not calculated in the statement. The net comes from TPriceXTaxView, and a line the view does
// not know shows 0 instead of dropping out. Lines without a live bill are kept, with an empty
// InvoiceBillNumber.
void TTransactionFX::SelectForOwnerSplitPercentageReport(const QString& ARoomNumberCSV, const QString& AStatusCSV,
                                                         const QString& AHotelCustomerCSV, const QString& APaymentCSV,
                                                         bool AIncludeMoved)
{
    const QString method = QStringLiteral("SelectForOwnerSplitPercentageReport");
    const TSplitParts parts = PrepareSplit(*this, method, ARoomNumberCSV, AStatusCSV, AHotelCustomerCSV, APaymentCSV);
    // ProductPrice is signed by the line's side: 500 in debit stays 500, 500 in credit becomes
    // -500.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral(
            "SELECT RS.ReferenceNumber, T.GuestNumber, OW.CustomerNumber, T.TransactionNumber,"
            " %1 AS RoomLineMonthNumber, %2 AS RoomLineYearNumber,"
            " T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END) AS ProductPrice, T.Pieces,"
            " COALESCE(V.PriceXTax, 0) AS SumWithoutVAT, RM.Number AS Number, RM.Name AS RoomName,"
            " RM.RoomNumber AS RoomNumberKey, RM.OwnerSettlementPercent, OW.FIRSTNAME, OW.LASTNAME, OW.ADDRESS1,"
            " OW.ADDRESS2, OW.ADDRESS3, OW.ZipCodeOverwrite, OW.CityOverWrite, OC.CountryCode AS Country,"
            " I.BillNumber AS InvoiceBillNumber, RS.Status, F.FolioNumber, %3 AS OriginalDate,"
            " RS.DepartureDate, RS.ArrivalDate, RS.ArrivalDate AS ArrDate"
            " FROM Transactions T"
            " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
            " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
            " LEFT JOIN TPriceXTaxView V ON V.GlobalTransactionNumber = T.GlobalTransactionNumber"
            " AND V.FolioNumber = T.FolioNumber")
            .arg(parts.Month, parts.Year, parts.Day));
    // The order is fixed by the SQL: parts.Where brings the remaining joins and opens the WHERE
    // clause, and the moved test uses P, which those joins introduce.
    SelectSQL().Add(parts.Where + MovedSQL(AIncludeMoved, QStringLiteral("T"), QStringLiteral("P")) + parts.Lists);
    SetOrderBySQL(QStringLiteral("ORDER BY RM.Number, RS.ArrivalDate, T.TransactionNumber"));
}

// Takes net and VAT from the sibling lines of the same posting and folio: TS on an account of type
// 3 and TV on one of type 2. Both are inner joins, so a posting that lacks either gives no row,
// and one with several of either gives a row for each pair. AMixed adds the settlement percentage
// to the columns and keeps to rooms with OwnerSettlementType 1.
void TTransactionFX::SelectForOwnerSplitMixReport(bool AMixed, const QString& ARoomNumberCSV, const QString& AStatusCSV,
                                                  const QString& AHotelCustomerCSV, const QString& APaymentCSV,
                                                  bool AIncludeMoved)
{
    const QString method = QStringLiteral("SelectForOwnerSplitMixReport");
    const TSplitParts parts = PrepareSplit(*this, method, ARoomNumberCSV, AStatusCSV, AHotelCustomerCSV, APaymentCSV);
    // A line's amount, negated for a returned line (negative pieces).
    const auto amount = [](const QString& ALine) {
        return QStringLiteral("(CASE WHEN %1.Pieces < 0 THEN -%1.PriceOverwrite ELSE %1.PriceOverwrite END)")
            .arg(ALine);
    };
    // ProductPrice is the sum of the two sibling amounts, so 80 net and 20 VAT show 100. The
    // percentage column carries its own comma and vanishes whole when AMixed is false; a reader
    // must not ask for that field then.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral(
            "SELECT T.TransactionNumber, T.Note, RS.ReferenceNumber, RS.Status, T.GuestNumber, T.Pieces,"
            " OW.CustomerNumber, %1 AS RoomLineMonthNumber, %2 AS RoomLineYearNumber,"
            " %3 AS SumWithoutVAT, %4 AS VATSUM, %3 + %4 AS ProductPrice, RM.Number AS Number,"
            " RM.Name AS RoomName, RM.RoomNumber AS RoomNumberKey,%5 %6 AS OriginalDate, RS.DepartureDate,"
            " RS.ArrivalDate, RS.ArrivalDate AS ArrDummy, OW.FIRSTNAME, OW.LASTNAME, OW.ADDRESS1, OW.ADDRESS2,"
            " OW.ADDRESS3, OW.ZipCodeOverwrite, OW.CityOverWrite, OC.CountryCode AS Country,"
            " I.BillNumber AS InvoiceBillNumber, F.ReferenceNumber AS FolioReferenceNumber,"
            " F.GuestNumber AS FolioGuestNumber, F.FolioNumber, RS.CREDITMAX AS CreditMax"
            " FROM Transactions T"
            " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
            " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
            " INNER JOIN Transactions TS ON TS.GlobalTransactionNumber = T.GlobalTransactionNumber"
            " AND TS.FolioNumber = T.FolioNumber"
            " INNER JOIN Accounts ATS ON ATS.AccountNumber = TS.AccountNumber AND ATS.AccountType = 3"
            " INNER JOIN Transactions TV ON TV.GlobalTransactionNumber = T.GlobalTransactionNumber"
            " AND TV.FolioNumber = T.FolioNumber"
            " INNER JOIN Accounts ATV ON ATV.AccountNumber = TV.AccountNumber AND ATV.AccountType = 2"
            " LEFT JOIN Personel PS ON PS.UserIDNumber = TS.UserIDNumber"
            " LEFT JOIN Personel PV ON PV.UserIDNumber = TV.UserIDNumber")
            .arg(parts.Month, parts.Year, amount(QStringLiteral("TS")), amount(QStringLiteral("TV")),
                 AMixed ? QStringLiteral(" RM.OwnerSettlementPercent,") : QString(), parts.Day));
    SelectSQL().Add(parts.Where + MovedSQL(AIncludeMoved, QStringLiteral("T"), QStringLiteral("P"))
                    + MovedSQL(AIncludeMoved, QStringLiteral("TS"), QStringLiteral("PS"))
                    + MovedSQL(AIncludeMoved, QStringLiteral("TV"), QStringLiteral("PV")) + parts.Lists
                    + QStringLiteral(" AND I.CancelDate IS NULL AND I.ReceiptType > 0")
                    + (AMixed ? QStringLiteral(" AND RM.OwnerSettlementType = 1") : QString()));
    SetOrderBySQL(QStringLiteral("ORDER BY RM.Number, RS.ArrivalDate, T.TransactionNumber"));
}

// Assembles one statement from columns, joins and conditions that vary with the report type. The
// three are built in separate steps, so a column added for one type needs its join under the same
// test further down.
void TTransactionFX::SelectForProvisionReport(const QDate& AFromDate, const QDate& AToDate,
                                              TDateSortOrder ADateSortOrder, const QString& ACustomerNumberCSV,
                                              const QString& AHotelNumbersSelectedCSV, const QString& AAddressTypeCSV,
                                              const QString& AProvisionTypeCSV, int ATemplateTypeReport,
                                              const QString& ARoomTypeCSV)
{
    const auto ttr = static_cast<TTemplateTypeReport>(ATemplateTypeReport);
    const QString method = QStringLiteral("SelectForProvisionReport");
    Close();
    Reset();
    SetSelectMode({smCustom});
    const TSqlDialect& d = Dialect();
    // The flags nest: ski implies state, and state implies government. Where only
    // ttrProvisionExportState is meant, the code compares ttr itself, because state is true for
    // both.
    const bool state = ttr == ttrProvisionExportState || ttr == ttrProvisionExportSKI; // 4 and 12
    const bool government = state || ttr == ttrProvisionExportStateHall;               // 4, 6 and 12
    const bool ski = ttr == ttrProvisionExportSKI;
    const QString provisionTypes = RequiredInList(QStringLiteral("ra.PROVISIONTYPE"), AProvisionTypeCSV, method,
                                                  QStringLiteral("provision type"));
    // Kept as bare lists, since the hotels are tested against two different columns and the room
    // types in two different ways. An empty list sets no limit.
    const QString hotels = Checked(AHotelNumbersSelectedCSV, method);
    const QString roomTypes = Checked(ARoomTypeCSV, method);
    const QString customers = InList(QStringLiteral("c.CustomerNumber"), ACustomerNumberCSV, method);
    const QString addressTypes = InList(QStringLiteral("ra.ADDRESSTYPE"), AAddressTypeCSV, method);
    // Any order other than departure uses the arrival, dsoNone included; for that one the ORDER BY
    // at the end answers no rows, so the choice has no effect.
    const QString field = ADateSortOrder == TDateSortOrder::dsoDeparture ? QStringLiteral("DepartureDate")
                                                                         : QStringLiteral("ArrivalDate");
    Params().Set(QStringLiteral("pFromText"), DateText(AFromDate));
    Params().Set(QStringLiteral("pDayAfterToText"), DateText(AToDate.addDays(1)));
    // Reservation dates are compared as texts, with the day after the period as the open end: for
    // March 2024, from 20240301 up to but not including 20240401.
    const auto within = [&field](const QString& AAlias) {
        return QStringLiteral("%1.%2 >= :pFromText AND %1.%2 < :pDayAfterToText").arg(AAlias, field);
    };
    // A person with a number above 0 is tested by the person's own dates, and guest 0 by those of
    // the room line.
    const QString personOrLine = QStringLiteral("((r.GuestNumber > 0 AND %1) OR (r.GuestNumber = 0 AND %2))")
                                     .arg(within(QStringLiteral("r")), within(QStringLiteral("rrl")));

    // The last name (or another column) of the person's address of a type.
    const auto addressOf = [](const QString& AColumn, int AType) {
        // The subselect refers to the alias r of the statement around it, so it works only where r
        // is joined. MIN reduces several addresses of one type to a single value, which a column
        // subselect must give; with no such address the column is null.
        return QStringLiteral("(SELECT MIN(xa.%1) FROM ReservationAddressXTab xx INNER JOIN ReservationAddress xa"
                              " ON xa.AddressNumber = xx.ADDRESSNUMBER WHERE xx.REFERENCENUMBER = r.ReferenceNumber"
                              " AND xx.GUESTNUMBER = r.GuestNumber AND xa.ADDRESSTYPE = %2)")
            .arg(AColumn)
            .arg(AType);
    };
    // The fallback in COALESCE covers a missing room line, which can happen in the state exports,
    // where it is left-joined: the person's own dates are shown then.
    QStringList columns{
        QStringLiteral("COALESCE(CASE WHEN t.GuestNumber > 0 THEN rrl.ArrivalDate END, r.ArrivalDate) AS ArrivalDate"),
        QStringLiteral(
            "COALESCE(CASE WHEN t.GuestNumber > 0 THEN rrl.DepartureDate END, r.DepartureDate) AS DepartureDate"),
        QStringLiteral("r.ReferenceNumber, r.GuestNumber, t.GuestNumber AS TransactionGuestNumber, r.AltResNo")};
    // The ski export joins no room types, so blank texts hold the places and the result keeps its
    // column names. The test must match the one that adds the RoomTypes join below.
    columns << (ski ? QStringLiteral("'' AS RoomType, '' AS RoomTypeType, rm.HOTELNUMBER AS HotelNumber")
                    : QStringLiteral("rt.Text AS RoomType, rt.Type AS RoomTypeType,"
                                     " COALESCE(rt.HotelNumber, rm.HOTELNUMBER) AS HotelNumber"));
    columns << addressOf(QStringLiteral("LASTNAME"), 1) + QStringLiteral(" AS GuestName")
            << addressOf(QStringLiteral("LASTNAME"), 2) + QStringLiteral(" AS CompanyName")
            << addressOf(QStringLiteral("LASTNAME"), 3) + QStringLiteral(" AS AgencyName")
            << addressOf(QStringLiteral("LASTNAME"), 4) + QStringLiteral(" AS AgentName")
            << QStringLiteral(
                   "r.VOUCHER, ra.ADDRESSTYPE, ra.FIRSTNAME, ra.LASTNAME, ra.ADDRESS1, ra.COUNTRYCODE, ra.ZIPCODE,"
                   " ra.CITY, ra.PROVISIONTYPE, ROUND(ra.PROVISIONRATE, 2) AS ProvisionRate, f.FolioNumber,"
                   " COALESCE(r.Adults, 0) + COALESCE(r.Children1, 0) + COALESCE(r.Children2, 0) AS Pax,"
                   " c.CustomerNumber, t.PriceOverwrite, t.Debit, t.TransactionNumber, wg.Payment,"
                   " rm.FK_ProjectCode AS ProjectCodeNumber");
    // These columns read from Invoice and Countries, which are joined further down under this same
    // test.
    if (ttr != ttrUnknown) {
        columns << QStringLiteral("I.BillNumber AS InvoiceBillNumber, I.PkInvoice, I.CreatedDate AS DateTimeStamp")
                << addressOf(QStringLiteral("CompanyForm"), 4) + QStringLiteral(" AS AgentEAN")
                << addressOf(QStringLiteral("CompanyForm"), 3) + QStringLiteral(" AS AgencyEAN")
                << addressOf(QStringLiteral("CompanyForm"), 2) + QStringLiteral(" AS CompanyEAN")
                << QStringLiteral("t.Pieces")
                << addressOf(QStringLiteral("ATTENTIONNAME"), 3) + QStringLiteral(" AS AgencyAttention");
        // The classification of the product goes before that of the ware, which stands in when the
        // product has none.
        if (government)
            columns << QStringLiteral("COALESCE(gwtP.ExternalWareNumber, gwtW.ExternalWareNumber)"
                                      " AS ExternalWareNumber, COALESCE(gwtP.Name, gwtW.Name) AS ExternalWareName");
        columns << QStringLiteral("w.WareName, w.WareNumber, Countries.CurrencyCode");
        // With VAT lines of 25 in credit and 5 in debit the column gives 20. A line whose ware
        // group is missing takes the product branch, since null is not equal to 0; there a link
        // number of 0 matches nothing, which keeps unlinked lines from collecting each other's
        // VAT.
        if (state) {
            // The VAT of the line: a sale's VAT-account lines of its posting, a
            // product part's those of its product posting; debit negative.
            const QString vat = d.MoneySumSQL(QStringLiteral("CASE WHEN v.Debit = 1 THEN -v.PriceOverwrite"
                                                             " ELSE v.PriceOverwrite END"));
            columns
                << QStringLiteral(
                       "(CASE WHEN wg.Payment = 0 THEN (SELECT %1 FROM Transactions v INNER JOIN Accounts va"
                       " ON va.AccountNumber = v.AccountNumber AND va.AccountType = 2"
                       " WHERE v.GlobalTransactionNumber = t.GlobalTransactionNumber AND v.FolioNumber = t.FolioNumber"
                       " AND v.MovedDeleted = 0)"
                       " ELSE (SELECT %1 FROM Transactions v INNER JOIN Accounts va"
                       " ON va.AccountNumber = v.AccountNumber AND va.AccountType = 2"
                       " WHERE v.ProductWareLinkNumber = t.ProductWareLinkNumber AND t.ProductWareLinkNumber > 0"
                       " AND v.MovedDeleted = 0) END) AS VAT")
                       .arg(vat);
        }
    }

    QString from;
    // The state exports start from the persons and left-join the rest, so a stay with conference
    // lines and no room line is kept; their period test therefore has to wait for the WHERE
    // clause. The other reports start from the room lines and can test the period in the join.
    if (state)
        from = QStringLiteral(" FROM Reservations r"
                              " LEFT JOIN ReservationConferenceLine rcl ON rcl.ReferenceNumber = r.ReferenceNumber"
                              " AND rcl.GuestNo = r.GuestNumber"
                              " LEFT JOIN ReservationRoomLineXTab rrlxt ON rrlxt.ReferenceNumber = r.ReferenceNumber"
                              " AND rrlxt.GuestNumber = r.GuestNumber"
                              " LEFT JOIN ReservationRoomline rrl ON rrl.LINENUMBER = rrlxt.LINENUMBER");
    else
        from = QStringLiteral(" FROM ReservationRoomline rrl"
                              " INNER JOIN ReservationRoomLineXTab rrlxt ON rrlxt.LINENUMBER = rrl.LINENUMBER"
                              " INNER JOIN Reservations r ON r.ReferenceNumber = rrlxt.ReferenceNumber"
                              " AND r.GuestNumber = rrlxt.GuestNumber AND r.Status IN (5, 6) AND ")
               + personOrLine;
    // A person with several fitting addresses gives rows for each, unless the one report type that
    // ties the folio to its own address applies. How a charge is matched to the person also
    // differs: ttrProvisionExportState takes all shown lines of the folio, ski takes those of the
    // folio's guest or of guest 0, and the rest take those of the person on the room line.
    from += QStringLiteral(" INNER JOIN ReservationMain rm ON rm.REFERENCENUMBER = r.ReferenceNumber")
            + (hotels.isEmpty() ? QString() : QStringLiteral(" AND rm.HOTELNUMBER IN (%1)").arg(hotels))
            + QStringLiteral(" INNER JOIN ReservationAddressXTab rax ON rax.REFERENCENUMBER = r.ReferenceNumber"
                             " AND rax.GUESTNUMBER = r.GuestNumber"
                             " INNER JOIN ReservationAddress ra ON ra.AddressNumber = rax.ADDRESSNUMBER")
            + addressTypes + provisionTypes + QStringLiteral(" INNER JOIN Customer c ON c.CustomerNumber = ra.LINK")
            + customers
            + QStringLiteral(" INNER JOIN Folios f ON f.ReferenceNumber = r.ReferenceNumber"
                             " AND f.GuestNumber = r.GuestNumber")
            + (ttr == ttrProvisionExportExpedia ? QStringLiteral(" AND f.ReservationAddressNumber = ra.AddressNumber")
                                                : QString())
            + QStringLiteral(" INNER JOIN Transactions t ON t.FolioNumber = f.FolioNumber"
                             " AND COALESCE(t.ShowOnBillFlag, 1) = 1 AND COALESCE(t.MovedDeleted, 0) = 0")
            + (ttr == ttrProvisionExportState ? QString()
               : ski ? QStringLiteral(" AND (f.GuestNumber = t.GuestNumber OR t.GuestNumber = 0)")
                     : QStringLiteral(" AND rrlxt.GuestNumber = t.GuestNumber"))
            + QStringLiteral(" INNER JOIN Ware w ON w.WareNumber = t.WareNumber"
                             " LEFT JOIN Waregroups wg ON wg.WareGroupNumber = w.WareGroupNumber");
    // The left join keeps a conference stay, which has no booked room type. The ordinary reports
    // require the type, and with hotels chosen it must belong to one of them as well as the
    // reservation.
    if (ttr == ttrProvisionExportState)
        from += QStringLiteral(" LEFT JOIN RoomTypes rt ON rt.RoomTypeNumber = rrl.BookedTypeNumber");
    else if (!ski)
        from += QStringLiteral(" INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = rrl.BookedTypeNumber")
                + (hotels.isEmpty() ? QString() : QStringLiteral(" AND rt.HotelNumber IN (%1)").arg(hotels));
    // MAX picks one live bill, so a line on several is not repeated. The join to Countries is an
    // inner one: a line whose CurrencyNumber matches no country is left out.
    if (ttr != ttrUnknown)
        from += QStringLiteral(" INNER JOIN Countries ON Countries.CountryNumber = t.CurrencyNumber"
                               " LEFT JOIN Invoice I ON I.PkInvoice = (SELECT MAX(IX.FkInvoice)"
                               " FROM InvoiceTransactionXTab IX INNER JOIN Invoice II ON II.PkInvoice = IX.FkInvoice"
                               " WHERE IX.FkTransaction = t.TransactionNumber AND II.CancelDate IS NULL)");
    // GovermentWareType is joined twice, once through the product and once through the ware,
    // because either may carry the classification.
    if (government)
        from += QStringLiteral(" LEFT JOIN Products p ON p.ProductNumber = t.ProductNumber"
                               " LEFT JOIN GovermentWareType gwtP ON gwtP.Id = p.FK_GovermentWareTypeId"
                               " LEFT JOIN GovermentWareType gwtW ON gwtW.Id = w.FK_GovermentWareTypeId");

    // A condition that is always true, so that all further parts can begin with AND.
    QString where = QStringLiteral(" WHERE 1 = 1");
    // A line needs a classification on its product or its ware, and one of the two must have the
    // external type asked for: 1 for the ski export, 0 for the other two. The remaining reports
    // select by ware group and also let through wares without a group, for which the left join
    // gives null.
    if (government)
        where += QStringLiteral(
                     " AND (COALESCE(p.FK_GovermentWareTypeId, 0) > 0 OR COALESCE(w.FK_GovermentWareTypeId, 0) > 0)"
                     " AND (gwtP.ExternalWareType = %1 OR gwtW.ExternalWareType = %1)")
                     .arg(ski ? 1 : 0);
    else
        where += QStringLiteral(" AND ((wg.Payment IN (2, 3, 5, 7, 8)) OR (wg.Payment IS NULL))");
    // In the state export a missing room type counts as -1, and -1 is put into the list, so
    // choosing types 3 and 5 still keeps conference lines without a room. Elsewhere the type must
    // be one of those chosen. The ski export has no rt to test, so the choice has no effect there.
    if (!ski && !roomTypes.isEmpty())
        where += ttr == ttrProvisionExportState
                     ? QStringLiteral(" AND COALESCE(rt.RoomTypeNumber, -1) IN (-1, %1)").arg(roomTypes)
                     : QStringLiteral(" AND rt.RoomTypeNumber IN (%1)").arg(roomTypes);
    where += QStringLiteral(" AND r.Status IN (5, 6)");
    // The period test left out of the joins above: the person, the room line or a conference line
    // must fall in it. The charge must also stand on a bill that is not cancelled and has a
    // ReceiptType above 0. EXISTS asks this without adding rows for a charge on several bills.
    if (state)
        where += QStringLiteral(" AND (%1 OR (%2))"
                                " AND EXISTS (SELECT 1 FROM InvoiceTransactionXTab BX INNER JOIN Invoice BI"
                                " ON BI.PkInvoice = BX.FkInvoice WHERE BX.FkTransaction = t.TransactionNumber"
                                " AND BI.CancelDate IS NULL AND BI.ReceiptType > 0)")
                     .arg(personOrLine, within(QStringLiteral("rcl")));
    // DISTINCT folds the repeats that the joins produce, for instance a charge met once per
    // conference line. Two separate charges of equal content both remain, because
    // t.TransactionNumber is among the columns. The sort needs it there too: with DISTINCT,
    // PostgreSQL accepts in ORDER BY only what is selected.
    SelectSQL().Add(ClassName(), method, QStringLiteral("SELECT DISTINCT ") + columns.join(QStringLiteral(", ")));
    SelectSQL().Add(from + where);
    // Without a date to sort by no stay qualifies: the statement keeps its
    // columns and answers no rows.
    SetOrderBySQL(ADateSortOrder == TDateSortOrder::dsoNone ? QStringLiteral("ORDER BY t.TransactionNumber LIMIT 0")
                                                            : QStringLiteral("ORDER BY t.TransactionNumber"));
}

// --- The owner procedures --------------------------------------------------

TCurrency TTransactionFX::GetOwnerTotalPayout(TDbState* AXState, int ARoomNumber, const QDateTime& AStartDateTime,
                                              const QDateTime& AEndDateTime, int AHotelNumber)
{
    // Runs at once and returns the figure, unlike the two selects below, which prepare a query.
    // The start and end keep their time of day, and ATotal can be read only after ExecProc. A
    // failure of the procedure is not caught here.
    TExtStoredProc proc(QStringLiteral("OwnerGetPaymentTotal"), AXState);
    proc.ParamByName(QStringLiteral("ARoomNumber")).Value = ARoomNumber;
    proc.ParamByName(QStringLiteral("AStartDateTime")).Value = AStartDateTime;
    proc.ParamByName(QStringLiteral("AEndDateTime")).Value = AEndDateTime;
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = AHotelNumber;
    proc.ExecProc();
    return proc.GetParamAsCurrency(QStringLiteral("ATotal"));
}

// Prepares the call without opening it. The two lists are bound as one text each and do not pass
// through Checked, so an empty status list is not refused here as it is in the owner report.
void TTransactionFX::SelectOwnerReservations(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                             const QString& AReservationStatusStr, const QString& ARoomNumberStr,
                                             int AHotelNumber)
{
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOwnerReservations"),
                    QStringLiteral("EXEC OwnerReportReservationsByTransactions :AStartDateTime, :AEndDateTime,"
                                   " :AReservationStatusStr, :ARoomNumberStr, :AHotelNumber"));
    Params().Set(QStringLiteral("AStartDateTime"), AStartDateTime);
    Params().Set(QStringLiteral("AEndDateTime"), AEndDateTime);
    Params().Set(QStringLiteral("AReservationStatusStr"), AReservationStatusStr);
    Params().Set(QStringLiteral("ARoomNumberStr"), ARoomNumberStr);
    Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
}

// Prepares the call without opening it. The lists are bound as given, and an empty one goes to the
// procedure as an empty text.
void TTransactionFX::SelectOwnerYearStatement(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                              const QString& ARoomNumberCSV, const QString& ACustomerNumberCSV,
                                              int AHotelNumber, bool AGroup, const QString& AWareGroupCSV,
                                              const QString& AWareCSV, bool AExcludeOwnerWare)
{
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOwnerYearStatement"),
                    QStringLiteral("EXEC OwnerYearStatement :AStartDate, :AEndDate, :ARoomNumberCSV, :AHotelNumber,"
                                   " :ACustomerNumberCSV, :AGroupByWare, :AWareGroupCSV, :AWareCSV,"
                                   " :AExcludeOwnerWare"));
    // Only the days are sent, as texts: an end of 31 December 2024 23:59 becomes 20241231.
    // SelectOwnerReservations binds its date-times whole, so the two calls differ in what a time
    // of day can do.
    Params().Set(QStringLiteral("AStartDate"), DateText(AStartDateTime.date()));
    Params().Set(QStringLiteral("AEndDate"), DateText(AEndDateTime.date()));
    Params().Set(QStringLiteral("ARoomNumberCSV"), ARoomNumberCSV);
    Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
    Params().Set(QStringLiteral("ACustomerNumberCSV"), ACustomerNumberCSV);
    Params().Set(QStringLiteral("AGroupByWare"), AGroup);
    Params().Set(QStringLiteral("AWareGroupCSV"), AWareGroupCSV);
    Params().Set(QStringLiteral("AWareCSV"), AWareCSV);
    Params().Set(QStringLiteral("AExcludeOwnerWare"), AExcludeOwnerWare);
}

// Unlike GetOwnerTotalPayout it takes no TDbState, so a caller cannot hand in its own. The result
// is true on every return, and a failure comes as an exception with both outputs untouched, since
// they are assigned after ExecProc.
bool TTransactionFX::GetVatValueAndAccountnumbers(bool ADayProduct, int AGetVatFromNumber, int ATypeNumber,
                                                  int& AWareNumber, float& AVATValue)
{
    TExtStoredProc proc(QStringLiteral("GetVatValueAndAccountnumbers"));
    proc.ParamByName(QStringLiteral("DayProduct")).Value = ADayProduct;
    proc.ParamByName(QStringLiteral("GetVatFromNumber")).Value = AGetVatFromNumber;
    proc.ParamByName(QStringLiteral("TypeNumber")).Value = ATypeNumber;
    proc.ExecProc();
    AWareNumber = proc.ParamByName(QStringLiteral("WareNumber")).AsInteger();
    // Narrowing to float keeps about seven significant digits: 25 is held exactly, 0.1 only
    // nearly, so compare the result with a tolerance.
    AVATValue = static_cast<float>(proc.GetParamAsFloat(QStringLiteral("VatValue")));
    return true;
}

} // namespace vendrix
