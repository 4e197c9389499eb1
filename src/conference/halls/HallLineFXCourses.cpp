// The course plans and the participant counts of courses: a course is a main
// reservation whose course line (booked type of resource type 16) carries the
// product, the days and MaxPax; its attendee reservations are linked to it in
// ReservationReservationXtab (the main one to itself) and their persons sit on
// course lines as participants (ReservationMeetingXTab).

#include "conference/halls/CourseSql.h"
#include "conference/halls/HallLineFX.h"
#include "core/NumberList.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The participants of the course whose main reservation is L's reservation:
// persons of the attendee reservations on course lines, by the status condition.
QString CoursePax(const QString& AStatusCondition)
{
    return QStringLiteral("COALESCE((SELECT SUM(COALESCE(PM.Adults, 0) + COALESCE(PM.Children, 0)"
                          " + COALESCE(PM.Children2, 0)) FROM ReservationMeetingXTab PM"
                          " INNER JOIN Reservations R ON R.ReferenceNumber = PM.ReferenceNumber"
                          " AND R.GuestNumber = PM.GuestNumber"
                          " INNER JOIN ReservationConferenceLine PL"
                          " ON PL.ReservationConfLineNumber = PM.ReservationConfLineNumber"
                          " INNER JOIN ConferenceRoomTypes PT"
                          " ON PT.ConferenceRoomTypeNumber = PL.BookedConferenceRoomTypeNumber"
                          " INNER JOIN ReservationReservationXtab PX ON PX.FK_ReferenceNumberSub = PM.ReferenceNumber"
                          " WHERE PX.FK_ReferenceNumber = L.ReferenceNumber AND R.GuestNumber > 0"
                          " AND PT.ResourceType = 16 %1), 0)")
        .arg(AStatusCondition);
}

// A date of the plan as its day text; an empty date is the zero date of the
// stored dates (30 December 1899).
QString DayText(const QDateTime& AMoment)
{
    const QDate day = AMoment.isValid() ? AMoment.date() : QDate(1899, 12, 30);
    return day.toString(QStringLiteral("yyyyMMdd"));
}

// The product name as a bound prefix, its wildcards escaped by "!".
QString NamePrefix(const QString& AName)
{
    QString escaped = AName.trimmed();
    escaped.replace(QLatin1Char('!'), QStringLiteral("!!"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("!%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return escaped + QLatin1Char('%');
}

QString NotesJoins(bool ANotesPerHotel)
{
    QString joins;
    for (int page = 1; page <= 3; ++page) {
        joins += QStringLiteral(" LEFT JOIN ReservationNotes RN%1 ON RN%1.ReferenceNumber = L.ReferenceNumber"
                                " AND RN%1.GuestNumber = 0 AND RN%1.NotePage = %1")
                     .arg(page);
        if (ANotesPerHotel)
            joins += QStringLiteral(" AND RN%1.FK_HotelCustomerNumber = RM.FkCustomerHotel").arg(page);
    }
    return joins;
}

} // namespace

void THallLineFX::SelectForCoursePlanSearch(const QString& AProductName, const QDateTime& AArrivalDate,
                                            const QDateTime& ADepartureDate, const QDateTime& ADateStart,
                                            bool AIncludeNoShow, int AMaxResultCount,
                                            TReservationStatusSet AReservationStatusSet)
{
    Q_UNUSED(ADateStart)
    const TSqlDialect& d = StateDialect();
    const QString line = QStringLiteral("L.");
    QString sql = QStringLiteral(
        "/*THallLineFX.SelectForCoursePlanSearch*/SELECT L.ProductNumber, L.ReferenceNumber, RS.GuestNumber,"
        " Products.ProductName, Products.Description,");
    sql += QStringLiteral(" %1 AS ArrivalDate, L.ArrivalTime, %2 AS DepartureDate, L.DepartureTime,"
                          " %3 AS ArrivalDateTime, %4 AS DepartureDateTime, L.MaxPax,")
               .arg(StayDateSQL(d, line + QStringLiteral("ArrivalDate")),
                    StayDateSQL(d, line + QStringLiteral("DepartureDate")),
                    MomentSQL(d, line + QStringLiteral("ArrivalDate"), line + QStringLiteral("ArrivalTime")),
                    MomentSQL(d, line + QStringLiteral("DepartureDate"), line + QStringLiteral("DepartureTime")));
    sql += QStringLiteral(
        " RN1.Text AS N1, RN2.Text AS N2, RN3.Text AS N3, RA.COUNTRYCODE, HC.LastName AS HotelName,"
        " RA.LASTNAME AS Name, RA.ADDRESS1 AS Address1, L.ReservationConfLineNumber, ConferenceRooms.Number,"
        " ConferenceRooms.HotelNumber, ConferenceRoomTypes.Type, RS.Status, RS.AltResNo, RS.GroupName,");
    sql += QStringLiteral(" COALESCE(L.MaxPax, 0) - %1 AS AvailablePax, %2 AS WaitinglistPax, %3 AS UsedPax,")
               .arg(CoursePax(QStringLiteral("AND R.Status IN (0,1,2,3,4,5,6)")),
                    CoursePax(QStringLiteral("AND R.Status = 3")),
                    CoursePax(QStringLiteral("AND R.Status IN (0,1,2,4,5,6)")));
    sql += QStringLiteral(" %1 AS WeekNumber, %2 + 1 AS NumberOfDays,")
               .arg(IsoWeekSQL(d, line + QStringLiteral("ArrivalDate")),
                    DaysBetweenSQL(d, line + QStringLiteral("ArrivalDate"), line + QStringLiteral("DepartureDate")));
    sql += QStringLiteral(
        " COALESCE((SELECT SUM(RL.NumberOfRooms) FROM ReservationRoomline RL WHERE RL.LINENUMBER IN"
        " (SELECT RLX.LINENUMBER FROM ReservationRoomLineXTab RLX WHERE RLX.ReferenceNumber = L.ReferenceNumber"
        " AND RLX.GuestNumber = COALESCE(L.GuestNo, 0))), 0) AS AvailableRooms,"
        " (SELECT PR.Number FROM ReservationConferenceLine PP INNER JOIN ConferenceRooms PR"
        " ON PR.ConferenceRoomNumber = PP.ConferenceRoomNumber WHERE PP.ReferenceNumber = L.ReferenceNumber"
        " AND PP.Plenum = 1 ORDER BY PP.ReservationConfLineNumber LIMIT 1) AS PlenumHallNumber"
        " FROM ReservationConferenceLine L"
        " INNER JOIN Products ON Products.ProductNumber = L.ProductNumber"
        " INNER JOIN ReservationReservationXtab ON ReservationReservationXtab.FK_ReferenceNumber = L.ReferenceNumber"
        " LEFT JOIN ReservationMain RM ON RM.ReferenceNumber = L.ReferenceNumber"
        " LEFT JOIN Customer HC ON HC.CustomerTypeNumber = 7 AND HC.HotelNumber = RM.HotelNumber"
        " INNER JOIN Reservations RS ON RS.ReferenceNumber = L.ReferenceNumber AND RS.GuestNumber = 0");
    sql += NotesJoins(THotelSetupTX::SettingBool(hsNotesPerHotel, 0));
    sql += QStringLiteral(
        " LEFT JOIN ReservationAddressXtab RAX ON RAX.REFERENCENUMBER = L.ReferenceNumber AND RAX.GUESTNUMBER = 0"
        " AND RAX.AddressTypeNumber = 1"
        " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
        " LEFT JOIN ConferenceRooms ON ConferenceRooms.ConferenceRoomNumber = L.ConferenceRoomNumber"
        " LEFT JOIN ConferenceRoomTypes ON ConferenceRoomTypes.ConferenceRoomTypeNumber"
        " = L.BookedConferenceRoomTypeNumber"
        " WHERE ((L.ArrivalDate <= :DepartureDay AND L.DepartureDate >= :ArrivalDay)"
        " OR L.ArrivalDate = :DepartureDay)");
    const bool named = !AProductName.trimmed().isEmpty();
    if (named)
        sql += QStringLiteral(" AND Products.ProductName LIKE :ProductName ESCAPE '!'");
    sql += QStringLiteral(" AND ReservationReservationXtab.FK_ReferenceNumber"
                          " = ReservationReservationXtab.FK_ReferenceNumberSub");
    if (!AReservationStatusSet.IsEmpty())
        sql += QStringLiteral(" AND RS.Status IN (%1)").arg(TStringRes::ReservationStatusToCSV(AReservationStatusSet));
    else if (AIncludeNoShow)
        sql += QStringLiteral(" AND RS.Status IN (0,1,2,3,4,5,8)");
    else
        sql += QStringLiteral(" AND RS.Status <= 5");
    sql += QStringLiteral(" AND ConferenceRoomTypes.ResourceType = 16"
                          " ORDER BY L.ArrivalDate, L.ReferenceNumber");
    if (AMaxResultCount > 0)
        sql += QStringLiteral(" LIMIT %1").arg(AMaxResultCount);
    SetCourseSelect(*this, sql);
    Params().Set(QStringLiteral("ArrivalDay"), DayText(AArrivalDate));
    Params().Set(QStringLiteral("DepartureDay"), DayText(ADepartureDate));
    if (named)
        Params().Set(QStringLiteral("ProductName"), NamePrefix(AProductName));
}

void THallLineFX::SelectForCourseWeekPlan(const QString& AProductName, const QDateTime& AArrivalDate,
                                          const QDateTime& ADepartureDate, const QDateTime& ADateStart,
                                          const QString& AReservationStatusCSV, const QString& AReservationTypeCSV,
                                          const QString& AProductNumberCSV, const QString& ACountryNumberCSV,
                                          const QString& AHotelNumberCSV, bool AOnlyGWO)
{
    const QString method = QStringLiteral("SelectForCourseWeekPlan");
    const QString statuses = CheckedNumberList(AReservationStatusCSV, ClassName(), method, true);
    const QString types = CheckedNumberList(AReservationTypeCSV, ClassName(), method, true);
    const QString products = CheckedNumberList(AProductNumberCSV, ClassName(), method, true);
    const QString countries = CheckedNumberList(ACountryNumberCSV, ClassName(), method, true);
    const QString hotels = CheckedNumberList(AHotelNumberCSV, ClassName(), method, true);
    const TSqlDialect& d = StateDialect();
    const QString line = QStringLiteral("L.");
    QString sql = QStringLiteral(
        "/*THallLineFX.SelectForCourseWeekPlan*/SELECT ConferenceRooms.Name AS HallName, ConferenceRooms.Number AS"
        " HallNumber, ConferenceRoomTypes.Type AS HallType, L.ProductNumber, L.ReferenceNumber,"
        " Products.ProductName, Products.Description, L.ArrivalDate, L.MaxPax, L.DepartureDate, L.ArrivalTime,"
        " L.DepartureTime,");
    sql += QStringLiteral(" %1 AS ArrivalDateTime, %2 AS DepartureDateTime,")
               .arg(MomentSQL(d, line + QStringLiteral("ArrivalDate"), line + QStringLiteral("ArrivalTime")),
                    MomentSQL(d, line + QStringLiteral("DepartureDate"), line + QStringLiteral("DepartureTime")));
    sql += QStringLiteral(" RN1.Text AS N1, RN2.Text AS N2, RN3.Text AS N3, RA.CountryCode,");
    sql += QStringLiteral(" COALESCE(L.MaxPax, 0) - %1 AS AvailablePax, %2 AS WaitinglistPax, %1 AS UsedPax,")
               .arg(CoursePax(QStringLiteral("AND R.Status <= 6")), CoursePax(QStringLiteral("AND R.Status = 3")));
    sql += QStringLiteral(" %1 AS WeekNumber, %2 + 1 AS NumberOfDays, custLoca.LastName AS HotelName")
               .arg(IsoWeekSQL(d, line + QStringLiteral("ArrivalDate")),
                    DaysBetweenSQL(d, line + QStringLiteral("ArrivalDate"), line + QStringLiteral("DepartureDate")));
    sql += QStringLiteral(
        " FROM ReservationConferenceLine L"
        " LEFT JOIN Products ON Products.ProductNumber = L.ProductNumber"
        " LEFT JOIN ProductExtended ON ProductExtended.FK_ProductNumber = Products.ProductNumber"
        " INNER JOIN ReservationReservationXtab ON ReservationReservationXtab.FK_ReferenceNumber = L.ReferenceNumber"
        " INNER JOIN Reservations ON Reservations.ReferenceNumber = L.ReferenceNumber"
        " AND Reservations.GuestNumber = 0");
    if (!statuses.isEmpty())
        sql += QStringLiteral(" AND Reservations.Status IN (%1)").arg(statuses);
    sql += QStringLiteral(" INNER JOIN ReservationMain RM ON RM.ReferenceNumber = L.ReferenceNumber");
    if (!types.isEmpty())
        sql += QStringLiteral(" AND RM.ReservationType IN (%1)").arg(types);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND RM.HotelNumber IN (%1)").arg(hotels);
    sql += QStringLiteral(" LEFT JOIN Customer custLoca ON custLoca.CustomerTypeNumber = 7"
                          " AND custLoca.HotelNumber = RM.HotelNumber");
    sql += NotesJoins(THotelSetupTX::SettingBool(hsNotesPerHotel, 0));
    sql += QStringLiteral(" LEFT JOIN ReservationAddressXtab RAX ON RAX.REFERENCENUMBER = L.ReferenceNumber"
                          " AND RAX.GUESTNUMBER = 0 AND RAX.AddressTypeNumber = 1"
                          " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER");
    if (!countries.isEmpty())
        sql += QStringLiteral(" AND RA.CountryNumber IN (%1)").arg(countries);
    sql += QStringLiteral(" LEFT JOIN ConferenceRooms ON ConferenceRooms.ConferenceRoomNumber = L.ConferenceRoomNumber"
                          " LEFT JOIN ConferenceRoomTypes ON ConferenceRoomTypes.ConferenceRoomTypeNumber"
                          " = L.BookedConferenceRoomTypeNumber"
                          " WHERE ((L.ArrivalDate = :ArrivalDay AND L.ArrivalTime >= :StartTime)"
                          " OR (L.ArrivalDate = :DepartureDay AND L.ArrivalTime < :StartTime)"
                          " OR (L.ArrivalDate > :ArrivalDay AND L.ArrivalDate <= :DepartureDay))");
    const bool named = !AProductName.trimmed().isEmpty();
    if (named)
        sql += QStringLiteral(" AND Products.ProductName LIKE :ProductName ESCAPE '!'");
    sql += QStringLiteral(
        " AND ReservationReservationXtab.FK_ReferenceNumber"
        " = ReservationReservationXtab.FK_ReferenceNumberSub AND ConferenceRoomTypes.ResourceType = 16");
    if (!products.isEmpty())
        sql += QStringLiteral(" AND Products.ProductNumber IN (%1)").arg(products);
    if (AOnlyGWO)
        sql += QStringLiteral(" AND ProductExtended.IsGWOCourse = 1");
    sql += QStringLiteral(" ORDER BY L.ArrivalDate, Reservations.ReferenceNumber");
    SetCourseSelect(*this, sql);
    Params().Set(QStringLiteral("ArrivalDay"), DayText(AArrivalDate));
    Params().Set(QStringLiteral("DepartureDay"), DayText(ADepartureDate));
    Params().Set(QStringLiteral("StartTime"),
                 ADateStart.isValid() ? ADateStart.time().toString(QStringLiteral("HH:mm")) : QStringLiteral("00:00"));
    if (named)
        Params().Set(QStringLiteral("ProductName"), NamePrefix(AProductName));
}

void THallLineFX::SelectForCourseArrivalDepartureDatetime(int AReferenceNumber, int AGuestNumber)
{
    SetCourseSelect(*this,
                    QStringLiteral("/*THallLineFX.SelectForCourseArrivalDepartureDatetime*/SELECT"
                                   " L.ArrivalDate, L.ArrivalTime, L.DepartureDate, L.DepartureTime"
                                   " FROM ReservationConferenceLine L INNER JOIN ConferenceRoomTypes T"
                                   " ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
                                   " WHERE L.ReferenceNumber = :Reference AND COALESCE(L.GuestNo, 0) = :Guest"
                                   " AND T.ResourceType = 16 ORDER BY L.ArrivalDate, L.ArrivalTime"),
                    AReferenceNumber);
    Params().Set(QStringLiteral("Guest"), AGuestNumber);
}

void THallLineFX::SelectForHallMeetingPaxCount(int AReferenceNumber)
{
    SetCourseSelect(*this,
                    QStringLiteral("/*THallLineFX.SelectForHallMeetingPaxCount*/SELECT COALESCE(SUM("
                                   "COALESCE(M.Adults, 0) + COALESCE(M.Children, 0) + COALESCE(M.Children2, 0)), 0)"
                                   " AS TotalPax FROM ReservationMeetingXTab M"
                                   " INNER JOIN ReservationReservationXtab X ON X.FK_ReferenceNumberSub"
                                   " = M.ReferenceNumber"
                                   " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber"
                                   " AND R.GuestNumber = M.GuestNumber"
                                   " INNER JOIN ReservationConferenceLine L"
                                   " ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
                                   " INNER JOIN ConferenceRoomTypes T"
                                   " ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
                                   " WHERE X.FK_ReferenceNumber = :Reference AND R.GuestNumber > 0"
                                   " AND R.Status IN (0,1,2,4,5,6) AND T.ResourceType = 16"),
                    AReferenceNumber);
}

void THallLineFX::SelectForHallNameListPaxCount(int AReferenceNumber, int AHallLineID, bool AInternalCourseProduction)
{
    QString sql = QStringLiteral("/*THallLineFX.SelectForHallNameListPaxCount*/SELECT COALESCE(SUM("
                                 "COALESCE(M.Adults, 0) + COALESCE(M.Children, 0) + COALESCE(M.Children2, 0)), 0)"
                                 " AS TotalPax FROM ReservationMeetingXTab M"
                                 " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber"
                                 " AND R.GuestNumber = M.GuestNumber"
                                 " INNER JOIN ReservationConferenceLine L"
                                 " ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
                                 " LEFT JOIN ConferenceRoomTypes T"
                                 " ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
                                 " WHERE M.ReferenceNumber = :Reference AND M.ReservationConfLineNumber = :Line"
                                 " AND R.GuestNumber > 0 AND R.Status NOT IN (7, 8)");
    if (AInternalCourseProduction)
        sql += QStringLiteral(" AND T.ResourceType = 16");
    SetCourseSelect(*this, sql, AReferenceNumber);
    Params().Set(QStringLiteral("Line"), AHallLineID);
}

void THallLineFX::SelectForHallsAvailable(int AMainReferenceNumber, bool AIsMainCourseReservation)
{
    // The lines of every attendee reservation of the course, or of the reservation itself.
    const QString lines = AIsMainCourseReservation ? QStringLiteral(" INNER JOIN ReservationReservationXtab X"
                                                                    " ON X.FK_ReferenceNumberSub = L.ReferenceNumber"
                                                                    " WHERE X.FK_ReferenceNumber = :Reference")
                                                   : QStringLiteral(" WHERE L.ReferenceNumber = :Reference");
    SetCourseSelect(*this,
                    QStringLiteral("/*THallLineFX.SelectForHallsAvailable*/SELECT L.ReservationConfLineNumber,"
                                   " L.ConferenceRoomNumber FROM ReservationConferenceLine L")
                        + lines
                        + QStringLiteral(" AND COALESCE(L.ConferenceRoomNumber, 0) <> 0"
                                         " ORDER BY L.ReservationConfLineNumber"),
                    AMainReferenceNumber);
}

void THallLineFX::SelectForRoomHallNameList(int AMainReferenceNumber)
{
    SetCourseSelect(*this,
                    QStringLiteral("/*THallLineFX.SelectForRoomHallNameList*/SELECT ConferenceRooms.Name"
                                   " FROM ReservationConferenceLine L"
                                   " INNER JOIN ConferenceRooms ON ConferenceRooms.ConferenceRoomNumber"
                                   " = L.ConferenceRoomNumber"
                                   " INNER JOIN ConferenceRoomTypes ON ConferenceRoomTypes.ConferenceRoomTypeNumber"
                                   " = L.BookedConferenceRoomTypeNumber"
                                   " WHERE L.ReferenceNumber = :Reference AND ConferenceRoomTypes.ResourceType = 1"
                                   " ORDER BY L.ScreenLine"),
                    AMainReferenceNumber);
}

} // namespace vendrix
