// The table bookings of business days: a table booked for 01:30 after midnight
// belongs to the evening before. Each statement binds its days and the day start;
// status, kind and hotel lists reach it only as the numbers they hold.

#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Arrives on or before the start day from the day start on, or on the next
// calendar day before it; departs on or after the end day from the day start
// on, or on the calendar day after the end day before it.
const QString kBusinessDays = QStringLiteral(" AND ((HL.ArrivalDate <= :StartDate AND HL.ArrivalTime >= :DayStart)"
                                             " OR (HL.ArrivalDate = :StartDate1 AND HL.ArrivalTime < :DayStart))"
                                             " AND ((HL.DepartureDate >= :EndDate AND HL.DepartureTime >= :DayStart)"
                                             " OR (HL.DepartureDate = :EndDate1 AND HL.DepartureTime < :DayStart))");

// The hotel's day start; 07:00 when the setting is empty.
QString DayStart()
{
    // Trimming comes first, so a setting that holds only blanks counts as empty and gives 07:00
    // too.
    const QString value = THotelSetupTX::Setting(hsArr24HoursStarts, 0).trimmed();
    return value.isEmpty() ? QStringLiteral("07:00") : value;
}

// Fills the five names that kBusinessDays uses, so a statement that takes in that text needs this
// call as well. With a day start of 07:00 and the 4th as both start and end, a table from 01:30 to
// 03:00 on the 5th matches: its date equals StartDate1 and EndDate1, and both times lie before
// 07:00. A table at 01:30 on the 4th does not match, since its time is too early for the first
// branch and its date is not the 5th.
void BindBusinessDays(TSqlParams& AParams, const QString& ADayStart, const QDate& AStart, const QDate& AEnd)
{
    AParams.Set(QStringLiteral("StartDate"), RoomDayText(AStart));
    // The following calendar day is worked out here and bound as a value of its own, so the SQL
    // needs no date arithmetic. It also rolls over month ends: the 31st gives the 1st.
    AParams.Set(QStringLiteral("StartDate1"), RoomDayText(AStart.addDays(1)));
    AParams.Set(QStringLiteral("EndDate"), RoomDayText(AEnd));
    AParams.Set(QStringLiteral("EndDate1"), RoomDayText(AEnd.addDays(1)));
    AParams.Set(QStringLiteral("DayStart"), ADayStart);
}

} // namespace

// Builds the statement and binds its values but does not open it. OpenBetweenDates and
// OpenBetweenDatesClient share it and differ only in how they open the result. An empty status,
// kind or hotel list means no restriction on that column.
void THallLineFX::SelectForOpenBetweenDates(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                            const QString& AStatusCSV, const QString& AKindCSV,
                                            const QString& AHotelNumberCSV)
{
    const QString method = QStringLiteral("SelectForOpenBetweenDates");
    // The lists are spliced into the SQL as text and not bound, so each one has to pass through
    // CheckedNumberList before it is used below. Class and method name go along to identify the
    // caller.
    const QString statuses = CheckedNumberList(AStatusCSV, ClassName(), method, true);
    const QString kinds = CheckedNumberList(AKindCSV, ClassName(), method, true);
    // The text -1 stands for all hotels. It is turned into an empty list before the check, because
    // as a number it would end up in the IN list and be compared with real hotel numbers.
    const QString hotels = AHotelNumberCSV.trimmed() == QLatin1String("-1")
                               ? QString()
                               : CheckedNumberList(AHotelNumberCSV, ClassName(), method, true);
    // Every piece starts with AND, so the pieces can be joined in any number behind the fixed
    // WHERE at the end of the statement. With statuses 1,2 and no kinds or hotels, only the day
    // condition and IN (1,2) are added.
    QString filters = kBusinessDays;
    if (!statuses.isEmpty())
        filters += QStringLiteral(" AND HL.TableStatus IN (%1)").arg(statuses);
    if (!kinds.isEmpty())
        filters += QStringLiteral(" AND HL.BookedConferenceRoomTypeNumber IN (%1)").arg(kinds);
    // A reservation without a hotel number stays in the result for every hotel. A plain IN would
    // drop it, as NULL never matches a list.
    if (!hotels.isEmpty())
        filters += QStringLiteral(" AND (RM.HotelNumber IS NULL OR RM.HotelNumber IN (%1))").arg(hotels);
    // The statement below brings its own WHERE, so the separate where part is emptied before the
    // text is added.
    WhereSQL().Clear();
    // The inner joins decide which lines appear: a line needs its reservation, its main
    // reservation and an address of type 1, while the left-joined data may be missing. A line
    // without a guest number is joined to guest 0. Only table bookings that are not linked to
    // another line are taken. Room number, room name and product each come from the first room
    // line by ScreenLine; LIMIT 1 keeps those subqueries to a single value.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral(
            "SELECT DISTINCT HL.*, HL.TableStatus AS Status, H.Number, RM.HotelNumber, R.Status AS MainStatus,"
            " SG.Text AS Segment, PC.Text AS PurposeCode, POS.Text AS PointOfSale, FTCX.FolioNumber,"
            " GT.Text AS GuestType, RA.LASTNAME AS LastName, RA.FIRSTNAME AS FirstName,"
            " RA.AddressNumber AS addressNumber, RA.COUNTRYCODE AS Countrycode, RA.PHONE AS Phone, RA.Cell AS Cell,"
            " CAST(N1.Text AS VARCHAR(8000)) AS Note1, CAST(N2.Text AS VARCHAR(8000)) AS Note2,"
            " CAST(N3.Text AS VARCHAR(8000)) AS Note3,"
            " HX.CollectsConferenceRoomNumber, HC.Number AS CollectsScrTableNumber,"
            " CASE WHEN :ShowRoomNumber = 1 THEN (SELECT RO.Number FROM ReservationRoomLineXTab RX"
            " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
            " INNER JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
            " WHERE RX.ReferenceNumber = R.ReferenceNumber AND RX.GuestNumber = R.GuestNumber"
            " ORDER BY RL.ScreenLine LIMIT 1) END AS RoomNumber,"
            " CASE WHEN :ShowRoomName = 1 THEN (SELECT RO.Name FROM ReservationRoomLineXTab RX"
            " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
            " INNER JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
            " WHERE RX.ReferenceNumber = R.ReferenceNumber AND RX.GuestNumber = R.GuestNumber"
            " ORDER BY RL.ScreenLine LIMIT 1) END AS RoomName,"
            " (SELECT P.ProductName FROM ReservationRoomLineXTab RX"
            " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
            " INNER JOIN Products P ON P.ProductNumber"
            " = CASE WHEN R.GuestNumber = 0 THEN RL.ProductNumber ELSE R.ProductNumber END"
            " WHERE RX.ReferenceNumber = R.ReferenceNumber AND RX.GuestNumber = R.GuestNumber"
            " ORDER BY RL.ScreenLine LIMIT 1) AS RoomProduct"
            " FROM ReservationConferenceLine HL"
            " INNER JOIN Reservations R"
            " ON R.ReferenceNumber = HL.ReferenceNumber AND R.GuestNumber = COALESCE(HL.GuestNo, 0)"
            " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
            " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
            " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
            " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = HL.ReferenceNumber"
            " LEFT JOIN ReservationNotes N1 ON N1.ReferenceNumber = R.ReferenceNumber"
            " AND N1.GuestNumber = R.GuestNumber AND N1.NotePage = 1"
            " AND (:NotesPerHotel = 0 OR N1.FK_HotelCustomerNumber = RM.FkCustomerHotel)"
            " LEFT JOIN ReservationNotes N2 ON N2.ReferenceNumber = R.ReferenceNumber"
            " AND N2.GuestNumber = R.GuestNumber AND N2.NotePage = 2"
            " AND (:NotesPerHotel = 0 OR N2.FK_HotelCustomerNumber = RM.FkCustomerHotel)"
            " LEFT JOIN ReservationNotes N3 ON N3.ReferenceNumber = R.ReferenceNumber"
            " AND N3.GuestNumber = R.GuestNumber AND N3.NotePage = 3"
            " AND (:NotesPerHotel = 0 OR N3.FK_HotelCustomerNumber = RM.FkCustomerHotel)"
            " LEFT JOIN FolioRestResTableChairsXTab FTCX"
            " ON FTCX.RestaurantReservationNumber = HL.ReservationConfLineNumber"
            " LEFT JOIN GuestTypes GT ON GT.TypeNumber = R.GUESTTYPE"
            " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = HL.ConferenceRoomNumber"
            " LEFT JOIN ConferenceroomsXTab HX ON HX.ConferenceRoomNumber = HL.ConferenceRoomNumber"
            " LEFT JOIN ConferenceRooms HC ON HC.ConferenceRoomNumber = HX.CollectsConferenceRoomNumber"
            " LEFT JOIN Segments SG ON SG.Number = R.MARKETSEGMENT"
            " LEFT JOIN PurposeCodes PC ON PC.PurposeCodeNumber = R.PURPOSECODE"
            " LEFT JOIN PointOfSales POS ON POS.Number = R.POINTOFSALE"
            " WHERE COALESCE(HL.LinkLineNumber, 0) = 0 AND HL.TableBooking = 1")
            + filters);
    // The SQL compares these three switches with 0 or 1, so the settings are bound as numbers.
    // With ShowRoomNumber or ShowRoomName at 0 the CASE has no branch to take and the column is
    // NULL, but it still exists for readers of the result. With NotesPerHotel at 0 the notes are
    // joined without looking at their hotel.
    Params().Set(QStringLiteral("NotesPerHotel"), THotelSetupTX::SettingBool(hsNotesPerHotel, 0) ? 1 : 0);
    Params().Set(QStringLiteral("ShowRoomNumber"),
                 THotelSetupTX::SettingBool(hsShowRoomNumberInTableBooking, 0) ? 1 : 0);
    Params().Set(QStringLiteral("ShowRoomName"), THotelSetupTX::SettingBool(hsShowRoomNameInTableBooking, 0) ? 1 : 0);
    SetOrderBySQL(QStringLiteral("ORDER BY HL.ReferenceNumber, HL.ArrivalDate, HL.ArrivalTime"));
    // Only the date parts are handed on, so the time of day in the arguments has no influence. The
    // 4th at 23:30 selects the same lines as the 4th at 08:00.
    BindBusinessDays(Params(), DayStart(), AStartDate.date(), AEndDate.date());
}

// Returns an opened object that the caller owns; it is released with the pointer, even when Open
// throws halfway.
std::unique_ptr<THallLineFX> THallLineFX::OpenBetweenDates(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                           const QString& AStatusCSV, const QString& AKindCSV,
                                                           const QString& AHotelNumberCSV)
{
    auto lines = std::make_unique<THallLineFX>();
    lines->SelectForOpenBetweenDates(AStartDate, AEndDate, AStatusCSV, AKindCSV, AHotelNumberCSV);
    lines->Open();
    return lines;
}

// Runs the same statement as OpenBetweenDates, but opens it through Client() instead of directly
// on the object.
std::unique_ptr<THallLineFX> THallLineFX::OpenBetweenDatesClient(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                                 const QString& AStatusCSV, const QString& AKindCSV,
                                                                 const QString& AHotelNumberCSV)
{
    auto lines = std::make_unique<THallLineFX>();
    lines->SelectForOpenBetweenDates(AStartDate, AEndDate, AStatusCSV, AKindCSV, AHotelNumberCSV);
    lines->Client().Open();
    return lines;
}

// Selects the lines of one table by the Number of its hall record, not by ConferenceRoomNumber.
// The text ends inside its WHERE, so that WhereBetweenDates can add the days to it.
void THallLineFX::SelectForTable(int ATable, TReservationStatusSet AStatusSet)
{
    TReservationStatusSet statuses = AStatusSet;
    // An empty set means the statuses from rsProvisional up to rsInhouse. Without this the IN list
    // would have nothing to match. The loop walks the numeric values, so the order of the
    // enumeration decides which statuses belong to the default.
    if (statuses.IsEmpty())
        for (int status = rsProvisional; status <= rsInhouse; ++status)
            statuses.Include(static_cast<TReservationStatus>(status));
    WhereSQL().Clear();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForTable"),
        QStringLiteral(
            "SELECT HL.ReservationConfLineNumber, HL.ReferenceNumber, HL.GuestNo FROM ReservationConferenceLine HL"
            " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = HL.ConferenceRoomNumber AND H.Number = :Number"
            " WHERE HL.TableStatus IN (%1)")
            .arg(TStringRes::ReservationStatusToCSV(statuses)));
    // The order is set apart from the select text, which leaves room for conditions that are added
    // to the text later.
    SetOrderBySQL(QStringLiteral("ORDER BY HL.ReferenceNumber, HL.ArrivalDate, HL.ArrivalTime"));
    Params().Set(QStringLiteral("Number"), ATable);
}

// Call this after SelectForTable: the added text begins with AND and refers to the alias HL, so it
// needs a WHERE before it and that alias in place. A day start passed by the caller goes before
// the hotel setting, and a blank one falls back to DayStart.
void THallLineFX::WhereBetweenDates(const QString& AArr24H, const QDateTime& AStart, const QDateTime& AEnd)
{
    SelectSQL().Add(kBusinessDays);
    BindBusinessDays(Params(), AArr24H.trimmed().isEmpty() ? DayStart() : AArr24H.trimmed(), AStart.date(),
                     AEnd.date());
}

// The order of the calls matters: the select text first, then the day condition appended to it,
// then the opening. The caller owns the returned object.
std::unique_ptr<THallLineFX> THallLineFX::GetTableLine(const QString& AArr24H, TReservationStatusSet AStatusSet,
                                                       int ATable, const QDateTime& AStart, const QDateTime& AEnd)
{
    auto lines = std::make_unique<THallLineFX>();
    lines->SelectForTable(ATable, AStatusSet);
    lines->WhereBetweenDates(AArr24H, AStart, AEnd);
    lines->Open();
    return lines;
}

} // namespace vendrix
