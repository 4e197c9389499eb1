// The queries behind the hall plans and lists: the scheduler's day and data set,
// the week plan of hall bookings, the leads of a business-day window, the in-use
// plan, the out-of-order halls of a day, the reservations due for automatic
// check-in or pre-charging, the course totals and the data export. Each sets the
// statement; the caller opens it. Days are 'yyyymmdd' and times "HH:mm", bound;
// lists reach a statement only as the numbers they hold.

#include "conference/halls/HallFX.h"
#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The hotel's own system date, not the computer's clock, decides what today is for the scheduler
// and the automatic check-in. As 'yyyymmdd' text it compares in calendar order with the day
// columns, so plain =, <= and >= work on it.
QString SystemDay()
{
    return HallDayText(THotelSetupTX::SystemDateGet());
}

// A day's first and last moment, as the timestamps of the report windows.
QDateTime DayFirst(const QDate& ADay)
{
    return QDateTime(ADay, QTime(0, 0));
}

// Used as an inclusive upper bound with <=, so a window ending on 31 May takes in 31 May
// 23:59:59.997 and leaves out 1 June 00:00.
QDateTime DayLast(const QDate& ADay)
{
    return QDateTime(ADay, QTime(23, 59, 59, 997));
}

// The first follow-up (lowest number) logging the cancellation, per reservation
// row; joined once instead of looked up per row.
const QString kFirstCancellation = QStringLiteral(
    "(SELECT X.ReferenceNumber, X.GuestNumber, MIN(F.FollowUpNumber) AS FollowUpNumber"
    " FROM ReservationFollowUpXTab X INNER JOIN FollowUp F ON F.FollowUpNumber = X.FollowUpNumber"
    " WHERE F.Type = 5 AND F.SubType = 3 GROUP BY X.ReferenceNumber, X.GuestNumber)");

// A row's own cancellation entry (FG) wins; without one, the entry of guest row 0 (FH) counts. For
// a status other than 7 the result is NULL, so a range test on it drops the row. The text works
// only in a statement that joins both aliases.
const QString kCancelDate = QStringLiteral("CASE WHEN R.Status = 7 THEN COALESCE(FG.Date, FH.Date) END");

} // namespace

// Only lines arriving on the system day are listed, so one that began yesterday and still runs is
// absent. The reservation's guest row 0 must have an address of type 1, or the inner join drops
// the line; the company name is optional. A hall without a row in ConferenceroomsXTab is dropped
// too.
void THallFX::SelectForHallSchedulerAllDay(const QString& AHallTypeNumberList)
{
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForHallSchedulerAllDay"),
        QStringLiteral(
            "SELECT DISTINCT HX.CollectsConferenceRoomNumber, H.Number AS HallNumber, H.Name AS HallName,"
            " GA.LASTNAME AS LastName, CA.LASTNAME AS CompanyName, L.HallSchedulerNote, L.MeetingSecret,"
            " L.ArrivalDate || ' ' || L.ArrivalTime AS ArrivalDateTime,"
            " L.DepartureDate || ' ' || L.DepartureTime AS DepartureDateTime"
            " FROM ConferenceRooms H"
            " INNER JOIN ReservationConferenceLine L ON L.ConferenceRoomNumber = H.ConferenceRoomNumber"
            " INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
            " INNER JOIN ReservationAddressXTab GX ON GX.REFERENCENUMBER = R.ReferenceNumber AND GX.GUESTNUMBER = 0"
            " AND GX.AddressTypeNumber = 1"
            " INNER JOIN ReservationAddress GA ON GA.AddressNumber = GX.ADDRESSNUMBER"
            " LEFT JOIN ReservationAddressXTab CX ON CX.REFERENCENUMBER = R.ReferenceNumber AND CX.GUESTNUMBER = 0"
            " AND CX.AddressTypeNumber = 2"
            " LEFT JOIN ReservationAddress CA ON CA.AddressNumber = CX.ADDRESSNUMBER"
            " INNER JOIN ConferenceroomsXTab HX ON HX.ConferenceRoomNumber = H.ConferenceRoomNumber"
            " WHERE COALESCE(H.Istable, 0) = 0 AND R.Status < 6 AND R.ReferenceNumber > 0"
            " AND IsHallTypeInList(H.ConferenceRoomTypeNumber, :Types) = 1 AND L.ArrivalDate = :SystemDay"
            " AND COALESCE(L.SchemePattern, 0) = 0"));
    // The list is bound whole and taken apart by IsHallTypeInList in the database, so it needs no
    // CheckedNumberList here, unlike the lists written into the text of other statements.
    Params().Set(QStringLiteral("Types"), AHallTypeNumberList);
    Params().Set(QStringLiteral("SystemDay"), SystemDay());
    // Both sort columns are also in the select list, which many databases demand of SELECT
    // DISTINCT. Keep them there when the columns change.
    SetOrderBySQL(QStringLiteral("ORDER BY ArrivalDateTime, HX.CollectsConferenceRoomNumber"));
}

// The stored procedure builds the rows; this method only hands over its three values, in the order
// the EXEC text names them.
void THallFX::SetupForHallSchedule(const QDateTime& AStartDate, const QString& AHallTypeNumberList,
                                   int AMinutesBeforeArrival)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForHallSchedule"),
                    QStringLiteral("EXEC GenerateHallScheduleDataSet :StartDateTime, :HallTypeNumberList,"
                                   " :MinutesBeforeArrival"));
    // Seconds and milliseconds are cut off, so 14:35:48 reaches the procedure as 14:35:00.
    const QTime time = AStartDate.time();
    Params().Set(QStringLiteral("StartDateTime"), QDateTime(AStartDate.date(), QTime(time.hour(), time.minute())));
    Params().Set(QStringLiteral("HallTypeNumberList"), AHallTypeNumberList);
    Params().Set(QStringLiteral("MinutesBeforeArrival"), AMinutesBeforeArrival);
}

// Builds the statement piece by piece: fixed joins, optional joins, then conditions. A condition
// may use an alias only if its join was added, so the flags worked out at the top must cover each
// later use of BT, FG and FH. Bookings come in through left joins, so a reservation row without
// one stays until a condition on L, H or BT removes it.
void THallFX::SelectForWeekPlanReport(const TWeekPlanCriteria& ACriteria)
{
    Close();
    Reset();
    const QString method = QStringLiteral("SelectForWeekPlanReport");
    const auto list = [&](const QString& AList) { return CheckedNumberList(AList, ClassName(), method, true); };
    // True in both cases that use kCancelDate further down: filtering by cancellation date, and
    // the cancelled-after window. A further use of that expression must be added here too, or FG
    // and FH are unknown names in the statement.
    const bool cancellation = ACriteria.DateType == sfdtCancelDate || ACriteria.CancelledAfter;
    // The type table BT is joined only when one of the two lists that filter on it has text. The
    // conditions on BT below come from the same two lists.
    const bool bookedType = !ACriteria.HallResourceTypeString.trimmed().isEmpty()
                            || !ACriteria.HallTypeCSV.trimmed().isEmpty();
    // Both forms of the departure column carry the name DepartureDate, so readers of the result
    // find it whichever branch is taken. Guest, company and agency names come from the addresses
    // of guest row 0, while the country comes from the address of the row itself.
    QString sql = QStringLiteral(
                      "/*THallFX.SelectForWeekPlanReport*/SELECT DISTINCT R.ReferenceNumber, L.ArrivalDate, ")
                  + (ACriteria.IncludeWithOutHall
                         ? QStringLiteral("L.DepartureDate")
                         : QStringLiteral("GetArrDepartureDate(L.DepartureDate, L.DepartureTime) AS DepartureDate"))
                  + QStringLiteral(
                      ", P.ProductName AS product, GA.LASTNAME AS LastName, GA.FIRSTNAME AS FirstName,"
                      " CA.LASTNAME AS CompanyName, AA.LASTNAME AS AgencyName, H.ConferenceRoomTypeNumber,"
                      " R.ReservationCreateDate, H.Number,"
                      " COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0) AS HallPax,"
                      " L.ConferenceRoomNumber, H.Name AS HallName, L.ArrivalTime, L.DepartureTime,"
                      " CO.CountryCode AS CountryCode1"
                      " FROM Reservations R"
                      " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = R.ReferenceNumber"
                      " LEFT JOIN ReservationConferenceLine L ON L.ReferenceNumber = R.ReferenceNumber"
                      " AND COALESCE(L.GuestNo, 0) = R.GuestNumber"
                      " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
                      " LEFT JOIN Products P ON P.ProductNumber = L.ProductNumber"
                      " LEFT JOIN ReservationAddressXTab GX ON GX.REFERENCENUMBER = R.ReferenceNumber"
                      " AND GX.GUESTNUMBER = 0 AND GX.AddressTypeNumber = 1"
                      " LEFT JOIN ReservationAddress GA ON GA.AddressNumber = GX.ADDRESSNUMBER"
                      " LEFT JOIN ReservationAddressXTab CX ON CX.REFERENCENUMBER = R.ReferenceNumber"
                      " AND CX.GUESTNUMBER = 0 AND CX.AddressTypeNumber = 2"
                      " LEFT JOIN ReservationAddress CA ON CA.AddressNumber = CX.ADDRESSNUMBER"
                      " LEFT JOIN ReservationAddressXTab AX ON AX.REFERENCENUMBER = R.ReferenceNumber"
                      " AND AX.GUESTNUMBER = 0 AND AX.AddressTypeNumber = 3"
                      " LEFT JOIN ReservationAddress AA ON AA.AddressNumber = AX.ADDRESSNUMBER"
                      " LEFT JOIN ReservationAddressXTab OX ON OX.REFERENCENUMBER = R.ReferenceNumber"
                      " AND OX.GUESTNUMBER = R.GuestNumber AND OX.AddressTypeNumber = 1"
                      " LEFT JOIN ReservationAddress OA ON OA.AddressNumber = OX.ADDRESSNUMBER"
                      " LEFT JOIN Countries CO ON CO.CountryNumber = OA.CountryNumber");
    if (bookedType)
        sql += QStringLiteral(
            " LEFT JOIN ConferenceRoomTypes BT ON BT.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber");
    // The subquery is joined twice: CG for the row itself, CH for guest row 0 as the fallback in
    // kCancelDate. It is grouped by reservation and guest, so each join finds at most one row and
    // does not multiply the bookings.
    if (cancellation)
        sql += QStringLiteral(" LEFT JOIN ") + kFirstCancellation
               + QStringLiteral(" CG ON CG.ReferenceNumber = R.ReferenceNumber AND CG.GuestNumber = R.GuestNumber"
                                " LEFT JOIN FollowUp FG ON FG.FollowUpNumber = CG.FollowUpNumber LEFT JOIN ")
               + kFirstCancellation
               + QStringLiteral(" CH ON CH.ReferenceNumber = R.ReferenceNumber AND CH.GuestNumber = 0"
                                " LEFT JOIN FollowUp FH ON FH.FollowUpNumber = CH.FollowUpNumber");
    // Both lists always apply: without them there is nothing to show.
    const QString statuses = list(ACriteria.Statuses);
    const QString types = list(ACriteria.Types);
    // An empty list becomes IN (NULL), which is true for no row, whereas IN () would be a syntax
    // error. Both values go into one arg call, so text put in for %1 is not searched again for %2.
    sql += QStringLiteral(" WHERE R.Status IN (%1) AND RM.ReservationType IN (%2)")
               .arg(statuses.isEmpty() ? QStringLiteral("NULL") : statuses,
                    types.isEmpty() ? QStringLiteral("NULL") : types);
    switch (ACriteria.DateType) {
    case sfdtArrivalDate:
        // This is an overlap test, not a match on the arrival day. For 20240506 to 20240512, a
        // booking from 20240503 to 20240506 is included, and so is one that starts on 20240512.
        sql += QStringLiteral(" AND L.ArrivalDate <= :ToDay AND L.DepartureDate >= :FromDay");
        Params().Set(QStringLiteral("FromDay"), HallDayText(ACriteria.FromDate));
        Params().Set(QStringLiteral("ToDay"), HallDayText(ACriteria.ToDate));
        break;
    case sfdtCreateDate:
        sql += QStringLiteral(" AND R.ReservationCreateDate >= :FromMoment AND R.ReservationCreateDate <= :ToMoment");
        break;
    case sfdtCancelDate:
        // arg replaces each %1 in the text, so the one expression fills both sides of the range.
        sql += QStringLiteral(" AND %1 >= :FromMoment AND %1 <= :ToMoment").arg(kCancelDate);
        break;
    case sfdtInhouseDate:
    case sfdtDepartureDate:
    case sfdtMISDate:
        break;
    }
    // Only these two date types have :FromMoment and :ToMoment in their text. The window covers
    // whole days, from 00:00 of the first to the last moment of the last.
    if (ACriteria.DateType == sfdtCreateDate || ACriteria.DateType == sfdtCancelDate) {
        Params().Set(QStringLiteral("FromMoment"), Dialect().DateTimeParam(DayFirst(ACriteria.FromDate)));
        Params().Set(QStringLiteral("ToMoment"), Dialect().DateTimeParam(DayLast(ACriteria.ToDate)));
    }
    // Besides bookings without a type, this removes reservation rows with no booking at all, since
    // the left join leaves their L columns NULL.
    if (!ACriteria.IncludeWithoutType)
        sql += QStringLiteral(" AND L.BookedConferenceRoomTypeNumber IS NOT NULL");
    const QString hotels = list(ACriteria.HotelNumbers);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND RM.HotelNumber IN (%1)").arg(hotels);
    // Out-of-order lines are kept under reference number 0, as SelectOOOHallsOnDay reads them, so
    // asking for positive numbers leaves them out.
    if (!ACriteria.IncludeOutOfOrder)
        sql += QStringLiteral(" AND R.ReferenceNumber > 0");
    const QString kinds = list(ACriteria.HallResourceTypeString);
    if (!kinds.isEmpty())
        sql += QStringLiteral(" AND BT.ResourceType IN (%1)").arg(kinds);
    const QString hallTypes = list(ACriteria.HallTypeCSV);
    if (!hallTypes.isEmpty())
        sql += QStringLiteral(" AND BT.ConferenceRoomTypeNumber IN (%1)").arg(hallTypes);
    // A hall list also removes bookings with no hall assigned, because H.Number is NULL for them.
    const QString halls = list(ACriteria.HallNumberCSV);
    if (!halls.isEmpty())
        sql += QStringLiteral(" AND H.Number IN (%1)").arg(halls);
    // Looks at the addresses of the reservation row itself, of whatever address type. EXISTS keeps
    // a row single even when several of its addresses link to the listed customers.
    const QString customers = list(ACriteria.CustomerNumberCSV);
    if (!customers.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ReservationAddressXTab KX"
                              " INNER JOIN ReservationAddress KA ON KA.AddressNumber = KX.ADDRESSNUMBER"
                              " WHERE KX.REFERENCENUMBER = R.ReferenceNumber AND KX.GUESTNUMBER = R.GuestNumber"
                              " AND KA.LINK IN (%1))")
                   .arg(customers);
    const QString pax = QStringLiteral("(COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0))");
    // The lower limit is always applied. Two adults and one child count as 3; a row without a
    // booking counts as 0, so it passes only while FromPax is 0 or less.
    sql += QStringLiteral(" AND %1 >= :FromPax").arg(pax);
    Params().Set(QStringLiteral("FromPax"), ACriteria.FromPax);
    // Zero means no upper limit, so it can't be used to ask for bookings without people.
    if (ACriteria.ToPax != 0) {
        sql += QStringLiteral(" AND %1 <= :ToPax").arg(pax);
        Params().Set(QStringLiteral("ToPax"), ACriteria.ToPax);
    }
    // The three switches share one window and are joined by AND: with created and modified both
    // set, a row must have been created and last changed inside it. The two values are bound once,
    // and only when at least one switch has put their names into the text.
    if (ACriteria.CreatedAfter || ACriteria.ModifiedAfter || ACriteria.CancelledAfter) {
        if (ACriteria.CreatedAfter)
            sql += QStringLiteral(
                " AND R.ReservationCreateDate >= :ChangedFrom AND R.ReservationCreateDate <= :ChangedTo");
        // The line carries no stamp of its own: its reservation row's last change counts.
        if (ACriteria.ModifiedAfter)
            sql += QStringLiteral(
                " AND EXISTS (SELECT 1 FROM ReservationsExt RE WHERE RE.FK_ReferenceNumber = R.ReferenceNumber"
                " AND RE.FK_GuestNumber = R.GuestNumber AND RE.LastUpdDateStamp >= :ChangedFrom"
                " AND RE.LastUpdDateStamp <= :ChangedTo)");
        if (ACriteria.CancelledAfter)
            sql += QStringLiteral(" AND %1 >= :ChangedFrom AND %1 <= :ChangedTo").arg(kCancelDate);
        Params().Set(QStringLiteral("ChangedFrom"),
                     Dialect().DateTimeParam(DayFirst(ACriteria.CreateModAfterDateFrom)));
        Params().Set(QStringLiteral("ChangedTo"), Dialect().DateTimeParam(DayLast(ACriteria.CreateModAfterDateTo)));
    }
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    SetOrderBySQL(QStringLiteral("ORDER BY R.ReferenceNumber"));
}

// The clock times in the two dates are ignored; ADayStarts sets the hour. With "06:00" and 6 May
// as both first and last day, the window runs from 6 May 06:00 to 7 May 05:59.
void THallFX::SelectForLeads(const QDateTime& AStartDate, const QDateTime& AEndDate, const QString& ADayStarts,
                             int AHotelNumber)
{
    QTime dayStart = QTime::fromString(ADayStarts.trimmed(), QStringLiteral("HH:mm"));
    // An empty or unreadable day start falls back to midnight, which makes the window plain
    // calendar days, 00:00 to 23:59.
    if (!dayStart.isValid())
        dayStart = QTime(0, 0);
    const QDateTime first(AStartDate.date(), dayStart);
    // Times are kept to the minute, so one minute before the next business day is the last that
    // belongs to this one.
    const QDateTime last = QDateTime(AEndDate.date().addDays(1), dayStart).addSecs(-60);
    QString sql = QStringLiteral(
                      "/*THallFX.SelectForLeads*/SELECT L.*, HX.CollectsConferenceRoomNumber"
                      " FROM ReservationConferenceLine L"
                      " INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                      " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = L.ReferenceNumber"
                      " LEFT JOIN ConferenceroomsXTab HX ON HX.ConferenceRoomNumber = L.ConferenceRoomNumber"
                      " WHERE COALESCE(L.GuestNo, 0) = 0 AND R.Status < 7 AND L.BookedConferenceRoomTypeNumber > 0"
                      " AND L.ConferenceRoomNumber > 0 AND COALESCE(L.TableBooking, 0) = 0 AND ")
                  + HallOverlapCondition(QStringLiteral("L."));
    // Hotel 0 is filtered like any other number; only a negative one means all hotels. The same
    // test guards the parameter below, so text and parameter stay in step.
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" AND RM.HotelNumber = :Hotel");
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    // Supplies the window for the overlap condition written into the text above; the two belong
    // together.
    THallSpan::Of(first, last).Bind(Params());
    if (AHotelNumber >= 0)
        Params().Set(QStringLiteral("Hotel"), AHotelNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY L.ArrivalDate, L.ArrivalTime, L.ReservationConfLineNumber"));
}

// Reads the lines under reference numbers 0 and -2 that overlap the window, and hands the number
// on as Kind so the caller can tell them apart. An empty type list means all hall types here,
// unlike the lists that turn into IN (NULL) elsewhere.
void THallFX::SelectForInUsePlan(const QString& AHallTypeCSV, const QDateTime& AStartDate, const QDateTime& AEndDate)
{
    const QString types = CheckedNumberList(AHallTypeCSV, ClassName(), QStringLiteral("SelectForInUsePlan"), true);
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForInUsePlan"),
        QStringLiteral("SELECT H.ConferenceRoomNumber, H.Number, H.ConferenceRoomTypeNumber,"
                       " L.ReservationConfLineNumber, L.ArrivalDate, L.ArrivalTime, L.DepartureDate,"
                       " L.DepartureTime, COALESCE(N.Note, '') AS Note, L.ReferenceNumber AS Kind"
                       " FROM ReservationConferenceLine L"
                       " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
                       " LEFT JOIN InUseNoteXTAB NX ON NX.ObjectNumber = L.ReservationConfLineNumber"
                       " AND NX.ObjectType = 1"
                       " LEFT JOIN InUseNote N ON N.NoteNumber = NX.NoteNumber"
                       " WHERE L.ReferenceNumber IN (0, -2) AND ")
            + HallOverlapCondition(QStringLiteral("L."))
            + (types.isEmpty() ? QString() : QStringLiteral(" AND H.ConferenceRoomTypeNumber IN (%1)").arg(types)));
    THallSpan::Of(AStartDate, AEndDate).Bind(Params());
    SetOrderBySQL(QStringLiteral("ORDER BY H.ConferenceRoomNumber, L.ReservationConfLineNumber"));
}

// Takes reference number 0 only, not the -2 that SelectForInUsePlan reads as well. There is no
// DISTINCT, so a hall with two matching lines comes back twice.
void THallFX::SelectOOOHallsOnDay(const QDate& ADate)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOOOHallsOnDay"),
                    QStringLiteral("SELECT ConferenceRoomNumber FROM ReservationConferenceLine"
                                   " WHERE ReferenceNumber = 0 AND DepartureDate = :Day"));
    Params().Set(QStringLiteral("Day"), HallDayText(ADate));
}

// The line is joined by reservation alone, so one hall booking brings in all guest rows of its
// reservation. Guests with a room line of their own are then left out, while row 0 is exempt from
// that test. If row 0 has a room line arriving the same day as the hall booking, the whole
// reservation drops out for that booking.
void THallFX::SelectForHallsAutoCheckin(const QString& AArr24HoursStarts)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallsAutoCheckin"),
                    QStringLiteral("SELECT DISTINCT R.ReferenceNumber, R.GuestNumber, R.Status FROM Reservations R"
                                   " INNER JOIN ReservationConferenceLine L ON L.ReferenceNumber = R.ReferenceNumber"
                                   " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
                                   " WHERE R.Status < 5 AND R.ReferenceNumber > 0 AND COALESCE(L.TableBooking, 0) = 0"
                                   " AND COALESCE(H.AutoCheckinDisabled, 0) = 0 AND L.ArrivalDate = :SystemDay"
                                   " AND (L.ArrivalTime >= :DayStart OR L.ArrivalTime < :DayStart)"
                                   " AND (R.GuestNumber = 0 OR NOT EXISTS (SELECT 1 FROM ReservationRoomLineXTab OX"
                                   " WHERE OX.ReferenceNumber = R.ReferenceNumber AND OX.GuestNumber = R.GuestNumber))"
                                   " AND NOT EXISTS (SELECT 1 FROM ReservationRoomLineXTab HX"
                                   " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = HX.LINENUMBER"
                                   " WHERE HX.ReferenceNumber = R.ReferenceNumber AND HX.GuestNumber = 0"
                                   " AND RL.ArrivalDate = L.ArrivalDate)"));
    Params().Set(QStringLiteral("SystemDay"), SystemDay());
    Params().Set(QStringLiteral("DayStart"), AArr24HoursStarts.trimmed());
    SetOrderBySQL(QStringLiteral("ORDER BY R.ReferenceNumber, R.GuestNumber"));
}

void THallFX::SelectForHallsPreCharge(const QString& AArr24HoursStarts)
{
    // Read once, so that the system day and the day after it come from the same date.
    const QDate today = THotelSetupTX::SystemDateGet();
    Close();
    Reset();
    // An arrival before the day start belongs to the previous business day. With system day
    // 20240506 and day start 06:00, a line arriving on 20240507 at 02:00 is picked, one at 08:00
    // is not. Times compare as text, which holds only while both have two-digit hours.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForHallsPreCharge"),
        QStringLiteral("SELECT DISTINCT R.ReferenceNumber FROM ReservationConferenceLine L"
                       " INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber"
                       " AND R.GuestNumber = COALESCE(L.GuestNo, 0)"
                       " WHERE L.DepartureDate >= :SystemDay"
                       " AND ((L.ArrivalDate <= :SystemDay AND L.ArrivalTime >= :DayStart)"
                       " OR (L.ArrivalDate <= :NextDay AND L.ArrivalTime < :DayStart))"
                       " AND COALESCE(L.SchemePattern, 0) = 0 AND R.ReferenceNumber > 0 AND R.Status <= 5"));
    Params().Set(QStringLiteral("SystemDay"), HallDayText(today));
    Params().Set(QStringLiteral("NextDay"), HallDayText(today.addDays(1)));
    Params().Set(QStringLiteral("DayStart"), AArr24HoursStarts.trimmed());
    SetOrderBySQL(QStringLiteral("ORDER BY R.ReferenceNumber"));
}

// Goes from each given reservation to its linked ones and adds up their guests per product
// description. If 100 links to 101 and 102, with 3 and 2 people on the same product, the row for
// 100 shows 5. Guest row 0 is not counted, and courses without a product share one row with a NULL
// description.
void THallFX::SelectByRefCSV(const QString& ARefCSV)
{
    const QString references = CheckedNumberList(ARefCSV, ClassName(), QStringLiteral("SelectByRefCSV"), true);
    Close();
    Reset();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectByRefCSV"),
        QStringLiteral(
            "SELECT RRX.FK_ReferenceNumber, P.Description,"
            " SUM(COALESCE(MX.Adults, 0) + COALESCE(MX.Children, 0) + COALESCE(MX.Children2, 0)) AS TotalPax"
            " FROM ReservationReservationXtab RRX"
            " INNER JOIN Reservations R ON R.ReferenceNumber = RRX.FK_ReferenceNumberSub"
            " AND R.GuestNumber > 0 AND R.Status <= 6"
            " INNER JOIN ReservationMeetingXTab MX ON MX.ReferenceNumber = R.ReferenceNumber"
            " AND MX.GuestNumber = R.GuestNumber"
            " INNER JOIN ReservationConferenceLine L ON L.ReservationConfLineNumber = MX.ReservationConfLineNumber"
            " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
            " AND T.ResourceType = :Course"
            " LEFT JOIN Products P ON P.ProductNumber = L.ProductNumber"
            " WHERE RRX.FK_ReferenceNumber IN (%1)"
            " GROUP BY RRX.FK_ReferenceNumber, P.Description")
            .arg(references.isEmpty() ? QStringLiteral("NULL") : references));
    Params().Set(QStringLiteral("Course"), int(htrtMainReservation));
    SetOrderBySQL(QStringLiteral("ORDER BY RRX.FK_ReferenceNumber, P.Description"));
}

// The procedure takes no parameters and no order is set, so the selection and sequence of the rows
// rest with the procedure.
void THallFX::SetupForHallDataExport()
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForHallDataExport"),
                    QStringLiteral("EXEC HallBookingDataExport"));
}

} // namespace vendrix
