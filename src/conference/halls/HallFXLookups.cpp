// The hall register's lookups, state changes and statistics.

#include "conference/halls/HallFX.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/Log.h"
#include "core/NumberList.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Answers single questions about halls, mostly with one short query per call, and makes the few
// updates that change a hall. The lookups hand an SQL text from this block with named parameters
// to RoomScalar or RoomScalarInt, or walk a TBaseQuery themselves when they need more than one
// value. FindNumber and FindScrNumber search the rows of the active dataset instead and move its
// position. Direct updates call Written after HallExecute, while the out-of-order and in-order
// changes run stored procedures whose error level decides the result. Two numbers must be kept
// apart: ConferenceRoomNumber is the key of a row, Number is the screen number, which several rows
// can share.
const QString kClass = QStringLiteral("THallFX");

const QString kName = QStringLiteral(
    "/*THallFX.GetHallName*/SELECT Name FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
const QString kHotel = QStringLiteral(
    "/*THallFX.GetHallHotelNumber*/SELECT HotelNumber FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
const QString kScreenNumber = QStringLiteral(
    "/*THallFX.GetScrHallNumber*/SELECT Number FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
// NULL in MarkAsDeleted or Istable counts as 0, so such a row is a hall that is not deleted. The
// day is compared as the first ten characters of the date's text, so :Day must be written as
// yyyy-MM-dd; :AnyDay = 1 switches that test off. If several rows match, the lowest key wins.
const QString kHallID = QStringLiteral(
    "/*THallFX.GetHallID*/SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE Number = :Number"
    " AND HotelNumber = :Hotel AND COALESCE(MarkAsDeleted, 0) = 0 AND COALESCE(Istable, 0) = :IsTable"
    " AND (:AnyDay = 1 OR SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :Day) ORDER BY ConferenceRoomNumber LIMIT 1");
const QString kIdsOfScreenNumber = QStringLiteral(
    "/*THallFX.GetHallNumberIds*/SELECT ConferenceRoomNumber, HotelNumber FROM ConferenceRooms WHERE Number = :Number"
    " AND COALESCE(Istable, 0) = 0 AND COALESCE(MarkAsDeleted, 0) = 0 ORDER BY ConferenceRoomNumber");
const QString kTypeCode = QStringLiteral(
    "/*THallFX.GetHallType*/SELECT T.Type FROM ConferenceRooms H INNER JOIN ConferenceRoomTypes T"
    " ON T.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber WHERE H.ConferenceRoomNumber = :Hall");
const QString kTypeNumber = QStringLiteral("/*THallFX.GetHallTypeNumber*/SELECT ConferenceRoomTypeNumber FROM "
                                           "ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
const QString kKind = QStringLiteral(
    "/*THallFX.GetHallIDResourcetype*/SELECT T.ResourceType FROM ConferenceRooms H INNER JOIN ConferenceRoomTypes T"
    " ON T.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber WHERE H.ConferenceRoomNumber = :Hall");
// One screen number can occur in several hotels; the hall with the lowest key then decides the
// kind. The inner join drops halls whose type number has no row in ConferenceRoomTypes.
const QString kKindOfScreenNumber = QStringLiteral(
    "/*THallFX.IsHallWellness*/SELECT T.ResourceType FROM ConferenceRooms H INNER JOIN ConferenceRoomTypes T"
    " ON T.ConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber WHERE H.Number = :Number"
    " AND COALESCE(H.Istable, 0) = 0 ORDER BY H.ConferenceRoomNumber LIMIT 1");
const QString kStaff = QStringLiteral(
    "/*THallFX.IsHallStaff*/SELECT IsStaff FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
// A negative :Hotel switches the hotel test off. With 0 or more the hotel must match exactly, so a
// staff hall whose HotelNumber is NULL is found only with a negative :Hotel.
const QString kLinkedToWare = QStringLiteral(
    "/*THallFX.HallNumberLinkedToWare*/SELECT 1 FROM ConferenceRooms H INNER JOIN WareHallXTab W"
    " ON W.FK_HallNumber = H.ConferenceRoomNumber WHERE H.Number = :Number AND W.FK_WareNumber = :Ware"
    " AND H.IsStaff = 1 AND COALESCE(H.Istable, 0) = 0 AND (:Hotel < 0 OR H.HotelNumber = :Hotel)");
const QString kPause = QStringLiteral(
    "/*THallFX.GetHallPauseInMinutes*/SELECT PauseInMinutes FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
const QString kLineHall = QStringLiteral(
    "/*THallFX.GetHallDisplayname*/SELECT H.Name, H.Number FROM ReservationConferenceLine L"
    " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
    " WHERE L.ReservationConfLineNumber = :Line");
const QString kLinesOfReservation = QStringLiteral(
    "/*THallFX.GetHallLinesForRefNo*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference ORDER BY ReservationConfLineNumber");
// MAX over no lines still returns one row, holding NULL, so a reservation without lines does not
// show up as an empty result.
const QString kNextScreenLine = QStringLiteral("/*THallFX.GetNextScreenLine*/SELECT MAX(ScreenLine) FROM "
                                               "ReservationConferenceLine WHERE ReferenceNumber = :Reference");
// BookingMoment reads these columns by position: 0 and 1 are the day and time of arrival, 2 and 3
// those of departure. Another column order would change the answers without raising an error.
const QString kBookingMoments = QStringLiteral(
    "/*THallFX.GetHallBookingArrivalTime*/SELECT L.ArrivalDate, L.ArrivalTime, L.DepartureDate, L.DepartureTime"
    " FROM ReservationConferenceLine L INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
    " WHERE L.ReferenceNumber = :Reference AND H.Number = :Number ORDER BY L.ReservationConfLineNumber LIMIT 1");
// All four day and time values must be equal. A line of the same hall that merely overlaps the
// period is not found.
const QString kInReservation = QStringLiteral(
    "/*THallFX.IsHallInReservation*/SELECT 1 FROM ReservationConferenceLine WHERE ConferenceRoomNumber = :Hall"
    " AND ReferenceNumber = :Reference AND ArrivalDate = :ArrivalDate AND ArrivalTime = :ArrivalTime"
    " AND DepartureDate = :DepartureDate AND DepartureTime = :DepartureTime");
const QString kSchema = QStringLiteral(
    "/*THallFX.IsSchemaBooking*/SELECT 1 FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference"
    " AND COALESCE(SchemePattern, 0) <> 0 AND COALESCE(SchemeWeekDays, '') <> ''");
const QString kArrangement = QStringLiteral(
    "/*THallFX.IsHallArrangementRelation*/SELECT 1 FROM ArrangementReservationConferenceLineXtab"
    " WHERE ReservationConfLineNumber = :Line");
const QString kNote = QStringLiteral(
    "/*THallFX.GetInUseNote*/SELECT N.Note FROM InUseNote N INNER JOIN InUseNoteXTAB X ON X.NoteNumber = N.NoteNumber"
    " WHERE X.ObjectType = 1 AND X.ObjectNumber = :Line");
const QString kCleanStatus = QStringLiteral(
    "/*THallFX.ChangeCleanStatus*/UPDATE ConferenceRooms SET CleanStatusNumber = :Status"
    " WHERE ConferenceRoomNumber = :Hall");
const QString kSaveNote = QStringLiteral(
    "/*THallFX.SaveHallNote*/UPDATE ConferenceRooms SET Notes = :Note WHERE ConferenceRoomNumber = :Hall");
const QString kDeleted = QStringLiteral(
    "/*THallFX.SetHallDeleted*/UPDATE ConferenceRooms SET MarkAsDeleted = 1 WHERE ConferenceRoomNumber = :Hall");
// A line counts if it starts or ends on or after the system date, so a booking that began
// yesterday and ends today still holds the hall. DISTINCT is needed because one reservation can
// have several lines for the same hall and would otherwise be listed more than once.
const QString kBookedOn = QStringLiteral(
    "/*THallFX.CanDeleteHallInHotelSetup*/SELECT DISTINCT L.ReferenceNumber FROM ReservationConferenceLine L"
    " WHERE L.ConferenceRoomNumber = :Hall AND L.ReferenceNumber > 0"
    " AND (L.ArrivalDate >= (SELECT SystemDate FROM System WHERE Number = 1)"
    " OR L.DepartureDate >= (SELECT SystemDate FROM System WHERE Number = 1))"
    " AND EXISTS (SELECT 1 FROM Reservations R WHERE R.ReferenceNumber = L.ReferenceNumber AND R.Status <= 5)"
    " ORDER BY L.ReferenceNumber");

TSqlParams Hall(int AHall)
{
    return HallParams({{QStringLiteral("Hall"), AHall}});
}

// The fallback of 0 is also what a stored 0 gives, so a caller that must know whether the hall
// exists needs a second check, as SaveHallNote makes.
int IntOfHall(const QString& ASql, int AHall)
{
    return RoomScalarInt(nullptr, ASql, Hall(AHall), 0);
}

// Expects a screen number, not a key. If no hall carries it, the fallback ordinal 0 is converted
// like any other.
THallTypeResourceType KindOfScreenNumber(int AHall)
{
    return HallTypeResourceTypeFromOrdinal(
        RoomScalarInt(nullptr, kKindOfScreenNumber, HallParams({{QStringLiteral("Number"), AHall}}), 0));
}

bool IsWellness(THallTypeResourceType AKind)
{
    return AKind == htrtWellness || AKind == htrtWellnessSchedule;
}

// The day must come as yyyyMMdd. Of the time only the first five characters are read, so 14:30:00
// becomes 14:30. An unreadable time gives midnight of that day, an unreadable day gives an invalid
// QDateTime whatever the time says.
QDateTime Moment(const QString& ADay, const QString& ATime)
{
    const QDate day = QDate::fromString(ADay, QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(ATime.left(5), QStringLiteral("HH:mm"));
    return day.isValid() ? QDateTime(day, time.isValid() ? time : QTime(0, 0)) : QDateTime();
}

// AFirstField picks the pair of columns in kBookingMoments: 0 for arrival, 2 for departure, with
// the time in the column after it. If the reservation has several lines for the screen number, the
// one with the lowest line number answers; without a line the result is an invalid QDateTime.
QDateTime BookingMoment(int AReferenceNumber, int AScreenNumber, int AFirstField)
{
    TBaseQuery q;
    q.SetCommand(kBookingMoments);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Number"), AScreenNumber}});
    q.Open();
    return q.Eof() ? QDateTime()
                   : Moment(q.FieldValue(AFirstField).toString(), q.FieldValue(AFirstField + 1).toString());
}

// The procedure's answer: false, and a log line, when it refused.
bool ProcedureSucceeded(TExtStoredProc& AProc, const QString& AMethod, int AHall)
{
    AProc.ExecProc();
    // The level belongs to the run just made, so it has to be read after ExecProc. Any value other
    // than 0, negative ones included, counts as a refusal.
    const int level = AProc.ErrorLevel();
    if (level != 0)
        Log().Add(
            letError, kClass + QLatin1Char('.') + AMethod,
            QStringLiteral("%1 refused hall %2 (ErrorLevel %3)").arg(AProc.StoredProcName()).arg(AHall).arg(level));
    return level == 0;
}

// Does the work for both SetOutOfOrder and SetOutForService, which differ only in AOutForService.
// AMethod does not reach the procedure; it only names the caller in the log line written on
// refusal.
bool SetOutOfOrderHall(TDbState* AState, int AHall, const QDateTime& AStart, const QDateTime& AEnd,
                       const QString& ANote, bool AOutForService, const QString& AMethod)
{
    TExtStoredProc proc(QStringLiteral("SetOutOfOrderHall"), AState);
    proc.ParamByName(QStringLiteral("HallNumberID")).Value = AHall;
    proc.ParamByName(QStringLiteral("StartDate")).Value = AStart;
    proc.ParamByName(QStringLiteral("EndDate")).Value = AEnd;
    proc.ParamByName(QStringLiteral("Note")).Value = ANote;
    proc.ParamByName(QStringLiteral("OutForService")).Value = AOutForService;
    return ProcedureSucceeded(proc, AMethod, AHall);
}

// The counterpart of SetOutOfOrderHall for SetInOrder and SetInService. It passes the same period
// and the same flag, but no note.
bool SetInOrderHall(TDbState* AState, int AHall, const QDateTime& AStart, const QDateTime& AEnd, bool AOutForService,
                    const QString& AMethod)
{
    TExtStoredProc proc(QStringLiteral("SetInOrderHall"), AState);
    proc.ParamByName(QStringLiteral("HallNumberID")).Value = AHall;
    proc.ParamByName(QStringLiteral("StartDate")).Value = AStart;
    proc.ParamByName(QStringLiteral("EndDate")).Value = AEnd;
    proc.ParamByName(QStringLiteral("OutForService")).Value = AOutForService;
    return ProcedureSucceeded(proc, AMethod, AHall);
}

// A figure over the halls H that are not tables (and meet ACondition, "AND …"),
// of the listed hotels: with AWithType only halls that have a hall type.
int Statistic(const QString& AMethod, const QString& ASelect, const QString& ACondition, const QString& AHotelNumber,
              bool AWithType)
{
    // The list becomes part of the SQL text, because an IN list of varying length cannot be bound
    // as one parameter. That is why it goes through CheckedNumberList before it is used.
    const QString hotels = CheckedNumberList(AHotelNumber.trimmed(), kClass, AMethod, true);
    QString where = QStringLiteral(" WHERE COALESCE(H.Istable, 0) = 0") + ACondition;
    // An empty list sets no hotel test, so all hotels count. In the branch without AWithType a
    // hall with no hotel is read as hotel -1, so the list -1,3 takes the halls of hotel 3 and
    // those belonging to none.
    if (!hotels.isEmpty())
        where += AWithType ? QStringLiteral(" AND H.HotelNumber IN (%1) AND H.ConferenceRoomTypeNumber IS NOT NULL")
                                 .arg(hotels)
                           : QStringLiteral(" AND COALESCE(H.HotelNumber, -1) IN (%1)").arg(hotels);
    return RoomScalarInt(nullptr, ASelect + where, TSqlParams(), 0);
}

// Whether the text column holds digits alone (an empty text too).
QString DigitsOnly(const QString& AColumn)
{
    QString text = QStringLiteral("CAST(%1 AS VARCHAR(50))").arg(AColumn);
    // Each pass wraps the expression in one more REPLACE, ten in all, so the database strips every
    // digit before the comparison. Of 120 nothing is left, while 12m leaves the m and fails the
    // test.
    for (char digit = '0'; digit <= '9'; ++digit)
        text = QStringLiteral("REPLACE(%1, '%2', '')").arg(text).arg(QLatin1Char(digit));
    return text + QStringLiteral(" = ''");
}

} // namespace

QString THallFX::GetHallName(int AHallNumber)
{
    return RoomScalar(nullptr, kName, Hall(AHallNumber)).toString();
}

int THallFX::GetHallHotelNumber(int AHallNumberID)
{
    return IntOfHall(kHotel, AHallNumberID);
}

int THallFX::GetScrHallNumber(int AHallNumberID)
{
    return IntOfHall(kScreenNumber, AHallNumberID);
}

// Turns a screen number into a key within exactly one hotel, or gives 0. Tables exist once per
// day, so the same table number has a different key on another day and ADate is needed to pick the
// right one.
int THallFX::GetHallID(TDbState* AState, int AHallNumber, bool AIsHall, int AHotelNumber, const QDate& ADate)
{
    // Halls are not tied to a day, so ADate is ignored for them; for a table an invalid date lifts
    // the test as well. The dash then passed as :Day is a mere filler, since :AnyDay = 1 already
    // makes the condition true.
    const bool anyDay = AIsHall || !ADate.isValid();
    return RoomScalarInt(AState, kHallID,
                         HallParams({{QStringLiteral("Number"), AHallNumber},
                                     {QStringLiteral("Hotel"), AHotelNumber},
                                     {QStringLiteral("IsTable"), AIsHall ? 0 : 1},
                                     {QStringLiteral("AnyDay"), anyDay ? 1 : 0},
                                     {QStringLiteral("Day"),
                                      anyDay ? QStringLiteral("-") : ADate.toString(QStringLiteral("yyyy-MM-dd"))}}),
                         0);
}

// Searches the rows of the object that Shared returns instead of querying ConferenceRooms.
// Properties describes the current row, so it may be read only after FindScrNumber has succeeded
// and moved there; otherwise the result is 0.
int THallFX::GetHallNumber(int AScrHallNumber, bool ARozudeEnabled, int AHotelNumber)
{
    const std::shared_ptr<THallFX> halls = Shared();
    // With mixed resources enabled the hotel becomes -1, which switches off the hotel test in
    // FindScrNumber even if ARozudeEnabled is set.
    const int hotel = THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0) ? -1 : AHotelNumber;
    return halls->FindScrNumber(AScrHallNumber, ARozudeEnabled, hotel) ? halls->Properties().ConferenceRoomNumber() : 0;
}

// Translates a list of screen numbers into a list of keys in the order given, with one query per
// number. Entries that are not numbers and numbers without a hall are skipped. If nothing at all
// is found the text is -1, so the caller never gets an empty list.
QString THallFX::GetHallNumber(const QString& AScrHallNumberCSV, const QString& AHotelCSV)
{
    const QStringList hotels = AHotelCSV.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Only an empty list or -1 standing alone means any hotel. In a longer list such as -1,3 the
    // -1 asks for halls without a hotel.
    const bool anyHotel = hotels.isEmpty() || AHotelCSV.trimmed() == QLatin1String("-1");
    QStringList ids;
    for (const QString& number : AScrHallNumberCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int screenNumber = number.trimmed().toInt(&ok);
        if (!ok)
            continue;
        TBaseQuery q;
        q.SetCommand(kIdsOfScreenNumber);
        q.CommandParams() = HallParams({{QStringLiteral("Number"), screenNumber}});
        q.Open();
        QList<std::pair<int, int>> rows;
        // A NULL hotel is kept as -1 so that it can be compared with the listed hotels. The rows
        // are collected first because every listed hotel goes through them again from the start.
        for (; !q.Eof(); q.Next())
            rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).isNull() ? -1 : q.FieldValue(1).toInt()});
        if (rows.isEmpty())
            continue;
        if (anyHotel) {
            ids << QString::number(rows.first().first);
            continue;
        }
        for (const QString& text : hotels) {
            bool hotelOk = false;
            const int hotel = text.trimmed().toInt(&hotelOk);
            // An unreadable hotel entry is treated as -1. The rows are sorted by key and the
            // search stops at the first match, so each listed hotel adds at most one key, the
            // lowest. With rows 11 and 14 in hotel 2 and row 15 in hotel 3, the hotel list 3,2
            // yields 15,11.
            for (const auto& [id, rowHotel] : rows)
                if (rowHotel == (hotelOk ? hotel : -1)) {
                    ids << QString::number(id);
                    break;
                }
        }
    }
    return ids.isEmpty() ? QStringLiteral("-1") : ids.join(QLatin1Char(','));
}

// Searches by key. The position is set only on a hit, so after false the current row is not the
// hall asked for and its properties must not be used.
bool THallFX::FindNumber(int ANumber)
{
    TDataSet& rows = ActiveDataset();
    const int id = rows.FieldIndex(QStringLiteral("ConferenceRoomNumber"));
    const int row = FirstRowWhere(rows, [&](int ARow) { return rows.ValueInRow(ARow, id).toInt() == ANumber; });
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

// The hotel is compared only if ARozudeEnabled is set and AHotelNumber is 0 or more. Otherwise the
// first row with the screen number wins: if number 5 exists in hotels 1 and 2, asking for hotel 2
// with the flag off returns whichever row comes first in the dataset.
bool THallFX::FindScrNumber(int AScrNumber, bool ARozudeEnabled, int AHotelNumber)
{
    TDataSet& rows = ActiveDataset();
    const int number = rows.FieldIndex(QStringLiteral("Number"));
    const int hotel = rows.FieldIndex(QStringLiteral("HotelNumber"));
    const bool byHotel = ARozudeEnabled && AHotelNumber >= 0;
    const int row = FirstRowWhere(rows, [&](int ARow) {
        return rows.ValueInRow(ARow, number).toInt() == AScrNumber
               && (!byHotel || rows.ValueInRow(ARow, hotel).toInt() == AHotelNumber);
    });
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

QString THallFX::GetHallType(int AHallNumberID)
{
    return RoomScalar(nullptr, kTypeCode, Hall(AHallNumberID)).toString();
}

int THallFX::GetHallTypeNumber(int AHallNumberID)
{
    return IntOfHall(kTypeNumber, AHallNumberID);
}

// A hall that is missing or has no matching type ends up as ordinal 0, which is converted like a
// stored 0.
THallTypeResourceType THallFX::GetHallIDResourcetype(int AHallNumberID)
{
    return HallTypeResourceTypeFromOrdinal(IntOfHall(kKind, AHallNumberID));
}

bool THallFX::IsHallTable(int AHallNumberID)
{
    return GetHallIDResourcetype(AHallNumberID) == htrtTable;
}

bool THallFX::IsHallStaff(int AHallNumberID)
{
    return IntOfHall(kStaff, AHallNumberID) == 1;
}

// Only the existence of a row matters, so the query selects a constant and a valid value means
// linked. Halls that are not marked as staff never count, even if they are linked to the ware.
bool THallFX::HallNumberLinkedToWare(int AHallScrNumber, int AWareNumber, int AHotelNumber)
{
    return RoomScalar(nullptr, kLinkedToWare,
                      HallParams({{QStringLiteral("Number"), AHallScrNumber},
                                  {QStringLiteral("Ware"), AWareNumber},
                                  {QStringLiteral("Hotel"), AHotelNumber}}))
        .isValid();
}

// Takes a screen number, whereas IsHallIDWellness takes a key. Both arguments are plain integers,
// so passing the wrong one compiles and asks about a different hall.
bool THallFX::IsHallWellness(int AHall)
{
    return IsWellness(KindOfScreenNumber(AHall));
}

bool THallFX::IsHallIDWellness(int AHallNumberID)
{
    return IsWellness(GetHallIDResourcetype(AHallNumberID));
}

// Covers more than its name says: the schedule kinds and htrtStaffSchedule give true as well.
// AHall is a screen number.
bool THallFX::IsHallBowlingOrWellness(int AHall)
{
    const THallTypeResourceType kind = KindOfScreenNumber(AHall);
    return THallTypeResourceTypeSet{htrtBowling, htrtWellness, htrtBowlingSchedule, htrtWellnessSchedule,
                                    htrtStaffSchedule}
        .Contains(kind);
}

// AHallNumber is a screen number and is first turned into a key. With the flag off and hotel -1
// the first hall with that number counts, whatever its hotel. An unknown number becomes key 0, and
// the query runs with that.
int THallFX::GetHallPauseInMinutes(int AHallNumber)
{
    return IntOfHall(kPause, GetHallNumber(AHallNumber, false, -1));
}

QString THallFX::GetHallDisplayname(int AHallLineNumber)
{
    return RoomScalar(nullptr, kLineHall, HallParams({{QStringLiteral("Line"), AHallLineNumber}})).toString();
}

// Reads the second column of the query whose first column GetHallDisplayname returns, which is why
// it opens the query itself. An unknown line gives an empty text, not 0.
QString THallFX::GetHallDisplayNumber(int AHallLineID)
{
    TBaseQuery q;
    q.SetCommand(kLineHall);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), AHallLineID}});
    q.Open();
    return q.Eof() ? QString() : QString::number(q.FieldValue(1).toInt());
}

// The line numbers are joined with semicolons, unlike the comma lists elsewhere in this class, so
// the text cannot be put into an IN list as it stands.
QString THallFX::GetHallLinesForRefNo(int AReferenceNumber)
{
    TBaseQuery q;
    q.SetCommand(kLinesOfReservation);
    q.CommandParams() = HallParams({{QStringLiteral("Reference"), AReferenceNumber}});
    q.Open();
    QStringList lines;
    for (; !q.Eof(); q.Next())
        lines << QString::number(q.FieldValue(0).toInt());
    return lines.join(QLatin1Char(';'));
}

int THallFX::GetNextScreenLine(int AReferenceNumber)
{
    return RoomScalarInt(nullptr, kNextScreenLine, HallParams({{QStringLiteral("Reference"), AReferenceNumber}}), 0)
           + 1;
}

// Despite its name, AConferenceRoomNumber is compared with the screen number of the hall, not with
// its key. The same holds for GetHallBookingDepartureTime.
QDateTime THallFX::GetHallBookingArrivalTime(int AReferenceNumber, int AConferenceRoomNumber)
{
    return BookingMoment(AReferenceNumber, AConferenceRoomNumber, 0);
}

QDateTime THallFX::GetHallBookingDepartureTime(int AReferenceNumber, int AConferenceRoomNumber)
{
    return BookingMoment(AReferenceNumber, AConferenceRoomNumber, 2);
}

bool THallFX::IsHallInReservation(int AHallNumberID, int AReferenceNumber, const QDateTime& AArrivalDatetime,
                                  const QDateTime& ADepartureDatetime)
{
    // The lines keep day and time in separate columns, so both moments are split the same way
    // before they are compared.
    const THallSpan span = THallSpan::Of(AArrivalDatetime, ADepartureDatetime);
    return RoomScalar(nullptr, kInReservation,
                      HallParams({{QStringLiteral("Hall"), AHallNumberID},
                                  {QStringLiteral("Reference"), AReferenceNumber},
                                  {QStringLiteral("ArrivalDate"), span.StartDay},
                                  {QStringLiteral("ArrivalTime"), span.StartTime},
                                  {QStringLiteral("DepartureDate"), span.EndDay},
                                  {QStringLiteral("DepartureTime"), span.EndTime}}))
        .isValid();
}

bool THallFX::IsSchemaBooking(int AReferenceNumber)
{
    return RoomScalar(nullptr, kSchema, HallParams({{QStringLiteral("Reference"), AReferenceNumber}})).isValid();
}

bool THallFX::IsHallArrangementRelation(int AHallLineID)
{
    return RoomScalar(nullptr, kArrangement, HallParams({{QStringLiteral("Line"), AHallLineID}})).isValid();
}

QString THallFX::GetOutOfOrderNote(int ALineNumber)
{
    return RoomScalar(nullptr, kNote, HallParams({{QStringLiteral("Line"), ALineNumber}})).toString();
}

// Both kinds of note are found through the same line number in InUseNote, so there is nothing to
// tell apart here.
QString THallFX::GetOutForServiceNote(int ALineNumber)
{
    return GetOutOfOrderNote(ALineNumber);
}

void THallFX::ChangeCleanStatus(TDbState* AState, int AHallNumber, TCleaningStatus ACleanStatus)
{
    HallExecute(AState, kCleanStatus,
                HallParams({{QStringLiteral("Status"), int(ACleanStatus)}, {QStringLiteral("Hall"), AHallNumber}}));
    // Comes after the update, as in SaveHallNote and SetHallDeleted. A new method that changes a
    // hall through HallExecute should keep this pair and order.
    Written();
}

bool THallFX::SaveHallNote(TDbState* AState, int AHallNumber, const QString& ANote)
{
    // A screen number of 0 can mean a missing hall or a hall numbered 0, so only then does the
    // name query settle whether the row exists. That second query runs on AState, the first one
    // does not.
    if (GetScrHallNumber(AHallNumber) == 0 && !RoomScalar(AState, kName, Hall(AHallNumber)).isValid())
        return false;
    HallExecute(AState, kSaveNote,
                HallParams({{QStringLiteral("Note"), ANote}, {QStringLiteral("Hall"), AHallNumber}}));
    Written();
    return true;
}

bool THallFX::SetOutOfOrder(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                            const QString& ANote)
{
    return SetOutOfOrderHall(AState, ARoomNumberID, AStartDate, AEndDate, ANote, false,
                             QStringLiteral("SetOutOfOrder"));
}

bool THallFX::SetOutForService(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate,
                               const QDateTime& AEndDate, const QString& ANote)
{
    return SetOutOfOrderHall(AState, ARoomNumberID, AStartDate, AEndDate, ANote, true,
                             QStringLiteral("SetOutForService"));
}

bool THallFX::SetInOrder(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate)
{
    return SetInOrderHall(AState, ARoomNumberID, AStartDate, AEndDate, false, QStringLiteral("SetInOrder"));
}

bool THallFX::SetInService(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate)
{
    return SetInOrderHall(AState, ARoomNumberID, AStartDate, AEndDate, true, QStringLiteral("SetInService"));
}

// The row stays in the table and only gets a mark. GetHallID and the list form of GetHallNumber
// then skip it, while lookups by key, such as GetHallName, still answer. Bookings are not looked
// at here; CanDeleteHallInHotelSetup answers that question.
void THallFX::SetHallDeleted(TDbState* AState, int AHallNumberID)
{
    HallExecute(AState, kDeleted, Hall(AHallNumberID));
    Written();
}

// AReferenceNumberList is overwritten in either case: it is empty when the result is true, and
// otherwise names the reservations that stand in the way.
bool THallFX::CanDeleteHallInHotelSetup(int AHallNumberID, QString& AReferenceNumberList)
{
    TBaseQuery q;
    q.SetCommand(kBookedOn);
    q.CommandParams() = Hall(AHallNumberID);
    q.Open();
    QStringList references;
    for (; !q.Eof(); q.Next())
        references << QString::number(q.FieldValue(0).toInt());
    AReferenceNumberList = references.join(QLatin1Char(','));
    return references.isEmpty();
}

int THallFX::NumberOfHalls(const QString& AHotelNumber)
{
    return Statistic(QStringLiteral("NumberOfHalls"),
                     QStringLiteral("/*THallFX.NumberOfHalls*/SELECT COUNT(*) FROM ConferenceRooms H"), QString(),
                     AHotelNumber, false);
}

// The number is handled as a list of one, so -1 counts the halls without a hotel. To count all
// hotels, pass an empty text to the other overload.
int THallFX::NumberOfHalls(int AHotelNumber)
{
    return NumberOfHalls(QString::number(AHotelNumber));
}

// The description is free text, so the filter keeps out what could not be cast to a number. Halls
// described as 40, 35 and Ground floor add up to 75.
int THallFX::NumberOfSqM(const QString& AHotelNumber)
{
    // Only descriptions made of digits alone count as square metres.
    return Statistic(
        QStringLiteral("NumberOfSqM"),
        QStringLiteral("/*THallFX.NumberOfSqM*/SELECT SUM(CAST(CAST(H.Description AS VARCHAR(50)) AS INTEGER))"
                       " FROM ConferenceRooms H"),
        QStringLiteral(" AND COALESCE(CAST(H.Description AS VARCHAR(50)), '') <> '' AND ")
            + DigitsOnly(QStringLiteral("H.Description")),
        AHotelNumber, true);
}

int THallFX::NumberOfSqM(int AHotelNumber)
{
    return NumberOfSqM(QString::number(AHotelNumber));
}

// Each hall adds the MaxPax of a single setup, the one with the lowest setup number: with setups
// for 20 and then 50 persons it adds 20. A hall without a setup gives NULL, which SUM passes over.
int THallFX::NumberOfWorkStations(const QString& AHotelNumber)
{
    return Statistic(
        QStringLiteral("NumberOfWorkStations"),
        QStringLiteral("/*THallFX.NumberOfWorkStations*/SELECT SUM((SELECT S.MaxPax FROM ConferenceRoomSetup S"
                       " WHERE S.ConferenceRoomNumber = H.ConferenceRoomNumber"
                       " ORDER BY S.ConferenceRoomSetupNumber LIMIT 1)) FROM ConferenceRooms H"),
        QString(), AHotelNumber, true);
}

int THallFX::NumberOfWorkStations(int AHotelNumber)
{
    return NumberOfWorkStations(QString::number(AHotelNumber));
}

} // namespace vendrix
