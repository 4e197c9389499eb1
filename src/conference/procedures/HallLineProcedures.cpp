/*
 * Answers whether a hall is free for a span and rebuilds the single-day lines of a recurring hall
 * booking. Both procedures read their input by parameter name and leave the outcome in an output
 * parameter, returning 0 either way. The availability check either counts blocking rows itself or
 * hands the question to THallFX. The rebuild reads the scheme line, lets SchemeDays work out the
 * days, deletes the earlier copies and inserts a new one for each day.
 */
#include "conference/procedures/HallLineProcedures.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationTL.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kOutForService = QStringLiteral(
                                   "/*IsHallAvailable.OutForService*/SELECT COUNT(*) FROM ReservationConferenceLine L"
                                   " WHERE L.ConferenceRoomNumber = :Hall AND L.ReferenceNumber = -2 AND ")
                               + HallOverlapCondition(QStringLiteral("L."));
const QString kSchemeLine = QStringLiteral(
    "/*UpdateSchemeBooking.Line*/SELECT ArrivalDate, DepartureDate, COALESCE(SchemePattern, 0), SchemeWeekDays"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");
// Copies are known by their link and by having no pattern, which is why the insert below leaves
// SchemePattern out. The line itself is spared even if it links to itself.
const QString kOldSchemeLines = QStringLiteral(
    "/*UpdateSchemeBooking.Delete*/DELETE FROM ReservationConferenceLine WHERE LinkLineNumber = :Line"
    " AND ReservationConfLineNumber <> :Line AND COALESCE(SchemePattern, 0) = 0");
// The same :Day fills arrival and departure, so a scheme line from the 3rd to the 20th gives lines
// of one day each.
const QString kNewSchemeLine = QStringLiteral(
    "/*UpdateSchemeBooking.Insert*/INSERT INTO ReservationConferenceLine (ReservationConfLineNumber,"
    " ReferenceNumber, GuestNo, ConferenceRoomNumber, BookedConferenceRoomTypeNumber, ArrivalDate, ArrivalTime,"
    " DepartureDate, DepartureTime, NumberOfRooms, Adults, Children1, Children2, ScreenLine, TableBooking,"
    " LinkLineNumber) SELECT :New, ReferenceNumber, GuestNo, ConferenceRoomNumber, BookedConferenceRoomTypeNumber,"
    " :Day, ArrivalTime, :Day, DepartureTime, NumberOfRooms, Adults, Children1, Children2, ScreenLine,"
    " TableBooking, ReservationConfLineNumber FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");

// An empty or unreadable time counts as midnight, while an unreadable day makes the whole moment
// invalid. "20250314" with "" gives 14 March 2025, 00:00.
QDateTime Moment(const QString& ADay, const QString& ATime)
{
    const QDate day = QDate::fromString(ADay.trimmed(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(ATime.trimmed(), QStringLiteral("HH:mm"));
    return QDateTime(day, time.isValid() ? time : QTime(0, 0));
}

int IsHallAvailable(TDbState& AState, TProcParams& AParams)
{
    const int hall = AParams.ParamByName(QStringLiteral("HallNumber")).AsInteger();
    const QDateTime start = Moment(AParams.ParamByName(QStringLiteral("ArrivalDate")).AsString(),
                                   AParams.ParamByName(QStringLiteral("ArrivalTime")).AsString());
    const QDateTime end = Moment(AParams.ParamByName(QStringLiteral("DepartureDate")).AsString(),
                                 AParams.ParamByName(QStringLiteral("DepartureTime")).AsString());
    TProcParam& result = AParams.ParamByName(QStringLiteral("Result"));
    // LineNumber plays no part in this branch; only the count of overlapping rows with reference
    // -2 decides.
    if (AParams.ParamByName(QStringLiteral("CheckForOutForService")).AsBoolean()) {
        TSqlParams params = HallParams({{QStringLiteral("Hall"), hall}});
        THallSpan::Of(start, end).Bind(params);
        result.Value = RoomScalarInt(&AState, kOutForService, params, 0) == 0 ? 1 : 0;
        return 0;
    }
    THallCheck check;
    check.HallNumber = hall;
    check.HallLineID = AParams.ParamByName(QStringLiteral("LineNumber")).AsInteger();
    check.SystemDate = THotelSetupTX::SystemDateGet();
    check.Start = start;
    check.End = end;
    check.DoCheckMainResStatus = true;
    result.Value = THallFX::IsHallAvailable(check) ? 1 : 0;
    return 0;
}

int UpdateSchemeBooking(TDbState& AState, TProcParams& AParams)
{
    const int line = AParams.ParamByName(QStringLiteral("LineNumber")).AsInteger();
    const int first = AParams.ParamByName(QStringLiteral("FirstIdNumber")).AsInteger();
    TProcParam& level = AParams.ParamByName(QStringLiteral("ErrorLevel"));
    TBaseQuery q(&AState);
    q.SetCommand(kSchemeLine);
    q.CommandParams() = HallParams({{QStringLiteral("Line"), line}});
    q.Open();
    // Leaves before the delete, so an unknown line changes nothing.
    if (q.Eof()) {
        level.Value = 1;
        return 0;
    }
    const QDate arrival = QDate::fromString(q.FieldValue(0).toString().trimmed(), QStringLiteral("yyyyMMdd"));
    const QDate departure = QDate::fromString(q.FieldValue(1).toString().trimmed(), QStringLiteral("yyyyMMdd"));
    // The days are worked out before anything is deleted. An empty list, as from an unknown
    // pattern or a departure before the arrival, still lets the old copies go and ends with
    // ErrorLevel 0.
    const QList<QDate> days = SchemeDays(q.FieldValue(2).toInt(), q.FieldValue(3).toString(), arrival, departure);
    q.Close();
    HallExecute(&AState, kOldSchemeLines, HallParams({{QStringLiteral("Line"), line}}));
    int next = first;
    for (const QDate& day : days) {
        // With FirstIdNumber 500 and three days the lines become 500, 501 and 502, so the caller's
        // block must hold as many numbers as SchemeDays returns.
        const int number = first > 0 ? next++ : TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
        HallExecute(&AState, kNewSchemeLine,
                    HallParams({{QStringLiteral("New"), number},
                                {QStringLiteral("Day"), HallDayText(day)},
                                {QStringLiteral("Line"), line}}));
    }
    level.Value = 0;
    return 0;
}

} // namespace

// Both ends are included. An invalid day or a last day before the first gives an empty list.
QList<QDate> SchemeDays(int APattern, const QString& AWeekDays, const QDate& AFirst, const QDate& ALast)
{
    QList<QDate> days;
    if (!AFirst.isValid() || !ALast.isValid() || ALast < AFirst)
        return days;
    // Qt counts Monday 1 to Sunday 7; the remainder by 7 moves Sunday to the front.
    const auto weekDay = [](const QDate& ADay) { return ADay.dayOfWeek() % 7; }; // Sunday 0
    QString weekDays = AWeekDays.trimmed();
    if (weekDays.isEmpty())
        weekDays = QString::number(weekDay(AFirst));
    switch (APattern) {
    case spDaily:
    case spOtherDay:
        for (QDate day = AFirst; day <= ALast; day = day.addDays(APattern == spDaily ? 1 : 2))
            days << day;
        break;
    case spWeekly:
    case spOtherWeek:
        for (QDate day = AFirst; day <= ALast; day = day.addDays(1)) {
            // Counts weeks from the Sunday on or before the first day. From a Wednesday (3), the
            // Saturday gives (3 + 3) / 7 = 0, the day after it (4 + 3) / 7 = 1, which spOtherWeek
            // skips, and the Sunday a week later (11 + 3) / 7 = 2, which it takes again.
            const qint64 week = (AFirst.daysTo(day) + weekDay(AFirst)) / 7;
            if (weekDays.contains(QString::number(weekDay(day))) && (APattern == spWeekly || week % 2 == 0))
                days << day;
        }
        break;
    case spMonthly:
    case spYearly:
        for (int step = 0;; ++step) {
            // Each step starts from the first day, not from the previous result, so a shortened
            // month doesn't stick: 31 January gives the end of February, then 31 March.
            const QDate day = APattern == spMonthly ? AFirst.addMonths(step) : AFirst.addYears(step);
            if (day > ALast)
                break;
            // A day the month lacks (the 31st) falls on its last day; that day once.
            if (days.isEmpty() || days.last() != day)
                days << day;
        }
        break;
    default:
        break;
    }
    return days;
}

void RegisterHallLineProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("IsHallAvailable"),
                                  {HallProcIn("LineNumber", ftInteger), HallProcIn("HallNumber", ftInteger),
                                   HallProcIn("ArrivalDate", ftString), HallProcIn("ArrivalTime", ftString),
                                   HallProcIn("DepartureDate", ftString), HallProcIn("DepartureTime", ftString),
                                   HallProcIn("CheckForOutForService", ftBoolean), HallProcOut("Result")},
                                  &IsHallAvailable);
    TStoredProcRegistry::Register(
        QStringLiteral("UpdateSchemeBooking"),
        {HallProcIn("LineNumber", ftInteger), HallProcIn("FirstIdNumber", ftInteger), HallProcOut("ErrorLevel")},
        &UpdateSchemeBooking);
}

} // namespace vendrix
