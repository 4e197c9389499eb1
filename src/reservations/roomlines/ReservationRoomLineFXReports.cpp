// The report selections of the room booking lines: who arrives in a room in a
// period and who left it last (the cleaning report), the week plan of one
// reservation and the week-plan detail over many, and the lines a product
// change touches. Number lists are checked (CheckedNumberList); a list the
// statement always tests gives no rows when it is empty. Dates are 'yyyymmdd'
// texts and date-times, both bound.

#include "core/NumberList.h"
#include "reservations/ReservationFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/selections/SelectionTextFX.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationRoomLineFX");

QString Day(const QDate& ADate)
{
    return SelectionDay(ADate);
}

// For lists that must restrict the result even when empty. The optional hotel and customer lists
// go through CheckedNumberList instead, and their condition is left out when nothing is given.
QString AlwaysIn(const QString& AColumn, const QString& ACSV, const QString& AMethod)
{
    return SelectionAlwaysIn(AColumn, ACSV, kClass, AMethod);
}

// A subquery in the column list, not a join: a line with no second, third or fourth product keeps
// its row and shows NULL as the name, and Products need not be joined four times.
QString ProductName(const QString& AColumn, const QString& AAs)
{
    return QStringLiteral("(SELECT P.ProductName FROM Products P WHERE P.ProductNumber = %1) AS %2").arg(AColumn, AAs);
}

// The last name of the reservation head's address of that type.
QString HeadName(const QString& AType, const QString& AColumn, const QString& AAs)
{
    // MIN guarantees a single value when the head has several addresses of the type, which a
    // subquery used as a column needs. Guest 0 is fixed, so a person's row shows the names of the
    // head. The text refers to RESERVATIONS of the surrounding statement and works only inside one
    // that uses that name.
    return QStringLiteral("(SELECT MIN(HA.%2) FROM ReservationAddressXTab HX INNER JOIN ReservationAddress HA"
                          " ON HA.AddressNumber = HX.ADDRESSNUMBER WHERE HX.REFERENCENUMBER ="
                          " RESERVATIONS.ReferenceNumber AND HX.GUESTNUMBER = 0 AND HA.ADDRESSTYPE = %1) AS %3")
        .arg(AType, AColumn, AAs);
}

// The first turn-away follow-up's date of one row (guest AGuest).
QString CancelFollowUp(const QString& AGuest)
{
    // AGuest is SQL text, either a column of the outer row or the literal 0 for the head. Of
    // several matching follow-ups the one with the lowest number is taken, and LIMIT 1 keeps the
    // subquery to one value.
    return QStringLiteral("(SELECT CF.Date FROM ReservationFollowUpXTab CX INNER JOIN FollowUp CF"
                          " ON CF.FollowUpNumber = CX.FollowUpNumber WHERE CX.ReferenceNumber ="
                          " RESERVATIONS.ReferenceNumber AND CX.GuestNumber = %1 AND CF.Type = 5 AND CF.SubType = 3"
                          " ORDER BY CF.FollowUpNumber LIMIT 1)")
        .arg(AGuest);
}

// The cleaning report's joins: the line's persons and its room.
QString CleaningJoins(const QString& AHint)
{
    // The hint is repeated because it applies to one table and stands right behind that table's
    // name. Rooms is joined by the line's RoomNumber, so lines without a room drop out.
    return QStringLiteral(" INNER JOIN ReservationRoomLineXTab") + AHint
           + QStringLiteral(" ON ReservationRoomLineXTab.LINENUMBER = ReservationRoomline.LINENUMBER"
                            " INNER JOIN Reservations")
           + AHint
           + QStringLiteral(" ON Reservations.ReferenceNumber = ReservationRoomLineXTab.ReferenceNumber"
                            " AND Reservations.GuestNumber = ReservationRoomLineXTab.GuestNumber INNER JOIN Rooms")
           + AHint + QStringLiteral(" ON Rooms.RoomNumber = ReservationRoomline.RoomNumber");
}

// A cancelled row's cancel date: its own first such follow-up, else the head's.
QString CancelDateBetween(const QString& AFrom, const QString& ATo)
{
    // AFrom and ATo are parameter names without the colon, so "PeriodFrom" becomes :PeriodFrom.
    // The start is included and the end is not. A cancelled row with no follow-up of its own takes
    // the head's date; with neither, the comparison is NULL and the row is left out.
    return QStringLiteral("AND RESERVATIONS.Status = 7 AND COALESCE(%1, %2) >= :%3 AND COALESCE(%1, %2) < :%4")
        .arg(CancelFollowUp(QStringLiteral("RESERVATIONS.GuestNumber")), CancelFollowUp(QStringLiteral("0")), AFrom,
             ATo);
}

} // namespace

void TReservationRoomLineFX::SelectForCleaningReport()
{
    const QString hint = GetTableHintSQL();
    // Person and line both have Adults and Children columns, so the line's get an rl prefix to
    // stay apart in the result. Both ends of the arrival range count, and a line shared by two
    // guests gives two rows.
    SelectSQL().Add(
        QStringLiteral("/*TReservationRoomLineFX.SelectForCleaningReport*/SELECT Reservations.ReferenceNumber,"
                       " ReservationRoomline.ArrivalDate, Reservations.GuestNumber, Reservations.Adults,"
                       " Reservations.Children1, Reservations.Children2, ReservationRoomline.Adults AS rlAdults,"
                       " ReservationRoomline.Children1 AS rlChildren1, ReservationRoomline.Children2 AS rlChildren2"
                       " FROM ReservationRoomline")
        + hint + CleaningJoins(hint)
        + QStringLiteral(" WHERE ReservationRoomline.ArrivalDate BETWEEN :FromDate AND :MaxDate"
                         " AND Reservations.Status < 7 AND Rooms.RoomNumber = :RoomNumber"
                         " AND Reservations.ReferenceNumber > 0"));
    // The statement text already holds its WHERE, so conditions collected on this query earlier
    // must not be added to it.
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY ReservationRoomline.ArrivalDate"));
    // Comes after the text, the conditions and the order are settled, because it builds the
    // statement from them.
    CreateSQL();
}

void TReservationRoomLineFX::SelectForCleaningReportDep()
{
    const QString hint = GetTableHintSQL();
    // A departure on :FromDate itself counts. The rows are per person, but the caller needs just
    // one reservation and day, so sorting by the latest departure and taking the first row is
    // enough.
    SelectSQL().Add(
        QStringLiteral("/*TReservationRoomLineFX.SelectForCleaningReportDep*/SELECT Reservations.ReferenceNumber,"
                       " ReservationRoomline.DepartureDate FROM ReservationRoomline")
        + hint + CleaningJoins(hint)
        + QStringLiteral(" WHERE ReservationRoomline.DepartureDate <= :FromDate AND Reservations.Status < 7"
                         " AND Rooms.RoomNumber = :RoomNumber AND Reservations.ReferenceNumber > 0"));
    WhereSQL().Clear();
    // The last departure from the room up to the date: one row at most.
    SetOrderBySQL(QStringLiteral("ORDER BY ReservationRoomline.DepartureDate DESC LIMIT 1"));
    CreateSQL();
}

void TReservationRoomLineFX::SelectForWeekPlanReport(const QString& AStatuses)
{
    const QString hint = GetTableHintSQL();
    // Only columns of the line are selected, so DISTINCT folds the rows of several persons on one
    // line into one. The children are added with COALESCE because NULL plus 2 would be NULL, not
    // 2.
    SelectSQL().Add(
        QStringLiteral("/*TReservationRoomLineFX.SelectForWeekPlanReport*/SELECT DISTINCT RL.LINENUMBER AS LineNumber,"
                       " RL.Day2, RL.Day3, RL.Day4, ")
        + ProductName(QStringLiteral("RL.ProductNumber"), QStringLiteral("Product")) + QStringLiteral(", ")
        + ProductName(QStringLiteral("RL.ProductNumber2"), QStringLiteral("Product2")) + QStringLiteral(", ")
        + ProductName(QStringLiteral("RL.ProductNumber3"), QStringLiteral("Product3")) + QStringLiteral(", ")
        + ProductName(QStringLiteral("RL.ProductNumber4"), QStringLiteral("Product4"))
        + QStringLiteral(", RL.ArrivalDate, RL.NumberOfRooms, RL.Adults, COALESCE(RL.Children1, 0)"
                         " + COALESCE(RL.Children2, 0) AS Children, RL.ArrivalTime FROM Reservations R")
        + hint + QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX") + hint
        + QStringLiteral(" ON RLX.ReferenceNumber = R.ReferenceNumber AND RLX.GuestNumber = R.GuestNumber"
                         " INNER JOIN ReservationRoomline RL")
        + hint + QStringLiteral(" ON RL.LINENUMBER = RLX.LINENUMBER WHERE ")
        + AlwaysIn(QStringLiteral("R.Status"), AStatuses, QStringLiteral("SelectForWeekPlanReport"))
        + QStringLiteral(" AND R.ReferenceNumber = :Ref AND :Date BETWEEN RL.ArrivalDate AND RL.DepartureDate"));
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY RL.LINENUMBER"));
    CreateSQL();
}

void TReservationRoomLineFX::SelectForWeekPlanReportDetail(const TWeekPlanDetailParams& AParams)
{
    const QString method = QStringLiteral("SelectForWeekPlanReportDetail");
    const QString hint = GetTableHintSQL();
    // A person's row (guest above 0) is judged by its own dates, the head's row by those of the
    // line. The column name fills both places: with ArrivalDate the text picks
    // RESERVATIONS.ArrivalDate or RL.ArrivalDate.
    const QString rowOrLine = QStringLiteral(
        "CASE WHEN RESERVATIONS.GuestNumber > 0 THEN RESERVATIONS.%1 ELSE RL.%1 END");
    // Pax is the line's persons per room times its rooms: 2 adults and 1 child in 3 rooms give 9.
    // The figure belongs to the line, so it repeats on the rows of persons sharing it and must not
    // be summed over them. Rooms and ReservationsExt are left joined, so a line without a room or
    // a row without an extension stays in the result.
    SelectSQL().Add(
        QStringLiteral("/*TReservationRoomLineFX.SelectForWeekPlanReportDetail*/SELECT RESERVATIONS.ReferenceNumber,"
                       " RESERVATIONS.ArrivalDate, ")
        + (AParams.SelectWithoutType
               ? QStringLiteral("RESERVATIONS.DepartureDate")
               : QStringLiteral("GetArrDepartureDate(RESERVATIONS.DepartureDate, RESERVATIONS.DepartureTime)"
                                " AS DepartureDate"))
        + QStringLiteral(", RESERVATIONS.ArrivalTime, RESERVATIONS.DepartureTime, ")
        + ProductName(QStringLiteral("RESERVATIONS.ProductNumber"), QStringLiteral("Product")) + QStringLiteral(", ")
        + ProductName(QStringLiteral("RESERVATIONS.ProductNumber2"), QStringLiteral("Product2")) + QStringLiteral(", ")
        + ProductName(QStringLiteral("RESERVATIONS.ProductNumber3"), QStringLiteral("Product3")) + QStringLiteral(", ")
        + ProductName(QStringLiteral("RESERVATIONS.ProductNumber4"), QStringLiteral("Product4")) + QStringLiteral(", ")
        + HeadName(QStringLiteral("1"), QStringLiteral("LASTNAME"), QStringLiteral("LastName")) + QStringLiteral(", ")
        + HeadName(QStringLiteral("1"), QStringLiteral("FIRSTNAME"), QStringLiteral("FirstName")) + QStringLiteral(", ")
        + HeadName(QStringLiteral("2"), QStringLiteral("LASTNAME"), QStringLiteral("CompanyName"))
        + QStringLiteral(", ") + HeadName(QStringLiteral("3"), QStringLiteral("LASTNAME"), QStringLiteral("AgencyName"))
        + QStringLiteral(", (COALESCE(RL.Adults, 0) + COALESCE(RL.Children1, 0) + COALESCE(RL.Children2, 0))"
                         " * RL.NumberOfRooms AS Pax, (SELECT MIN(CO.CountryCode) FROM ReservationAddressXTab CX"
                         " INNER JOIN ReservationAddress CA ON CA.AddressNumber = CX.ADDRESSNUMBER"
                         " INNER JOIN Countries CO ON CO.CountryCode = CA.COUNTRYCODE"
                         " WHERE CX.REFERENCENUMBER = RESERVATIONS.ReferenceNumber"
                         " AND CX.GUESTNUMBER = RESERVATIONS.GuestNumber AND CA.ADDRESSTYPE = 1) AS CountryCode1,"
                         " RESERVATIONS.ReservationCreateDate FROM RESERVATIONS")
        + hint + QStringLiteral(" INNER JOIN RESERVATIONMAIN RM") + hint
        + QStringLiteral(" ON RM.REFERENCENUMBER = RESERVATIONS.ReferenceNumber INNER JOIN ReservationRoomLineXTab RLX")
        + hint
        + QStringLiteral(" ON RLX.ReferenceNumber = RESERVATIONS.ReferenceNumber"
                         " AND RLX.GuestNumber = RESERVATIONS.GuestNumber INNER JOIN ReservationRoomline RL")
        + hint + QStringLiteral(" ON RL.LINENUMBER = RLX.LINENUMBER AND RL.NumberOfRooms > 0 LEFT JOIN Rooms RO") + hint
        + QStringLiteral(" ON RO.RoomNumber = RL.RoomNumber INNER JOIN ReservationAddressXTab RAX") + hint
        + QStringLiteral(" ON RAX.REFERENCENUMBER = RESERVATIONS.ReferenceNumber"
                         " AND RAX.GUESTNUMBER = RESERVATIONS.GuestNumber LEFT JOIN ReservationAddress RA")
        + hint + QStringLiteral(" ON RA.AddressNumber = RAX.ADDRESSNUMBER LEFT JOIN ReservationsExt RX") + hint
        + QStringLiteral(" ON RX.FK_ReferenceNumber = RESERVATIONS.ReferenceNumber"
                         " AND RX.FK_GuestNumber = RESERVATIONS.GuestNumber WHERE ")
        + AlwaysIn(QStringLiteral("RESERVATIONS.Status"), AParams.Statuses, method) + QStringLiteral(" AND ")
        + AlwaysIn(QStringLiteral("RM.ReservationType"), AParams.Types, method));
    // The status and type conditions are part of the select text above, so whatever is added from
    // here on has to begin with AND.
    WhereSQL().Clear();
    switch (AParams.DateType) {
    // Takes stays that touch the period, not just arrivals within it. For days 10 to 16, a stay
    // from 8 to 10 is listed and one from 17 to 20 is not.
    case sfdtArrivalDate:
        WhereSQL().Add(QStringLiteral("AND ") + rowOrLine.arg(QStringLiteral("ArrivalDate"))
                       + QStringLiteral(" <= :ToDay AND ") + rowOrLine.arg(QStringLiteral("DepartureDate"))
                       + QStringLiteral(" >= :FromDay"));
        break;
    // The creation moment carries a time of day, so it is compared with midnights and an open end,
    // not with the day texts used for stays.
    case sfdtCreateDate:
        WhereSQL().Add(QStringLiteral("AND RESERVATIONS.ReservationCreateDate >= :PeriodFrom AND "
                                      "RESERVATIONS.ReservationCreateDate < :PeriodTo"));
        break;
    case sfdtCancelDate:
        WhereSQL().Add(CancelDateBetween(QStringLiteral("PeriodFrom"), QStringLiteral("PeriodTo")));
        break;
    case sfdtInhouseDate:
    case sfdtDepartureDate:
    case sfdtMISDate:
        break;
    }
    // An empty list leaves the hotel open; otherwise the hotel of the reservation head decides,
    // not that of the booked room type.
    const QString hotels = CheckedNumberList(AParams.HotelNumbers, kClass, method, true);
    if (!hotels.isEmpty())
        WhereSQL().Add(QStringLiteral("AND RM.HOTELNUMBER IN (%1)").arg(hotels));
    if (!AParams.IncludeOutOfOrder)
        WhereSQL().Add(QStringLiteral("AND RESERVATIONS.ReferenceNumber > 0"));
    const QString customers = CheckedNumberList(AParams.CustomerNumberCSV, kClass, method, true);
    // With customers given, an address of whatever type linked to one of them qualifies the row.
    // Otherwise type 1 is asked for, which also keeps a row with several addresses from appearing
    // once for each type.
    if (!customers.isEmpty()) {
        WhereSQL().Add(QStringLiteral("AND RA.LINK IN (%1)").arg(customers));
    } else {
        WhereSQL().Add(QStringLiteral("AND RA.ADDRESSTYPE = 1"));
        // Excluding owners drops a row whose guest is the room's customer: link 42 with room
        // customer 42 goes, 42 with 17 stays. When both are NULL they compare as -1 and -1, so the
        // second test keeps guests without a customer link. rorOnly needs no COALESCE, since NULL
        // never equals anything, and rorIncluded adds no condition.
        if (AParams.Owner == rorExcluded)
            WhereSQL().Add(QStringLiteral("AND (COALESCE(RA.LINK, -1) <> COALESCE(RO.CustomerNumber, -1)"
                                          " OR COALESCE(RA.LINK, -1) <= 0)"));
        else if (AParams.Owner == rorOnly)
            WhereSQL().Add(QStringLiteral("AND RA.LINK = RO.CustomerNumber"));
    }
    // The flags add to the date type and to one another: with created and modified both set, a row
    // has to meet both.
    if (AParams.CreatedAfter)
        WhereSQL().Add(QStringLiteral("AND RESERVATIONS.ReservationCreateDate >= :ChangedFrom"
                                      " AND RESERVATIONS.ReservationCreateDate < :ChangedTo"));
    // A row without a ReservationsExt record has NULL here and drops out, although the join itself
    // is a left one.
    if (AParams.ModifiedAfter)
        WhereSQL().Add(QStringLiteral("AND RX.LastUpdDateStamp >= :ChangedFrom AND RX.LastUpdDateStamp < :ChangedTo"));
    // Uses parameter names other than those of sfdtCancelDate, so both cancel ranges can stand in
    // one statement with different days.
    if (AParams.CancelledAfter)
        WhereSQL().Add(CancelDateBetween(QStringLiteral("ChangedFrom"), QStringLiteral("ChangedTo")));
    SetOrderBySQL(QStringLiteral("ORDER BY RESERVATIONS.ReferenceNumber"));
    CreateSQL();
    // Whole days: from the first day's midnight to the midnight after the last.
    const auto midnight = [this](const QDate& ADate) { return Dialect().DateTimeParam(QDateTime(ADate, QTime(0, 0))); };
    // The parameters for the three ranges are set whichever conditions were chosen above. The stay
    // range is bound as day texts, the other two as date-times.
    Params().Set(QStringLiteral("FromDay"), Day(AParams.FromDate));
    Params().Set(QStringLiteral("ToDay"), Day(AParams.ToDate));
    Params().Set(QStringLiteral("PeriodFrom"), midnight(AParams.FromDate));
    // Goes with the "<" in the conditions: for a last day of 16 the bound is midnight of 17, so
    // something created at 23:59 on 16 still counts.
    Params().Set(QStringLiteral("PeriodTo"), midnight(AParams.ToDate.addDays(1)));
    Params().Set(QStringLiteral("ChangedFrom"), midnight(AParams.CreateModAfterDateFrom));
    Params().Set(QStringLiteral("ChangedTo"), midnight(AParams.CreateModAfterDateTo.addDays(1)));
}

void TReservationRoomLineFX::SelectForLastUpdDateStampUpdate(const QString& AProductNumberCSV, const QDate&,
                                                             bool AUsePo)
{
    const QString hint = GetTableHintSQL();
    // The cross table supplies no column; joining it leaves out lines linked to no reservation,
    // and DISTINCT removes the repeats it causes for lines with several persons. The product
    // condition comes from TReservationFX and is applied to the alias RL.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForLastUpdDateStampUpdate"),
                    QStringLiteral("SELECT DISTINCT RL.LINENUMBER AS LineNumber FROM ReservationRoomline RL") + hint
                        + QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX") + hint
                        + QStringLiteral(" ON RLX.LINENUMBER = RL.LINENUMBER WHERE RL.ArrivalDate >= :SystemDate AND ")
                        + TReservationFX::ProductPeriodsCondition(QStringLiteral("RL"), AProductNumberCSV, AUsePo,
                                                                  QStringLiteral("SelectForLastUpdDateStampUpdate")));
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY RL.LINENUMBER"));
    CreateSQL();
    // The hotel's current system date is read here and bound as a day text, in the form
    // ArrivalDate is compared in.
    Params().Set(QStringLiteral("SystemDate"), Day(THotelSetupTX::SystemDateGet()));
}

} // namespace vendrix
