/*
 * Reads, changes, deletes and copies arrangement lines and answers questions about a reservation's
 * lines. The statements stand first as constants with named placeholders. Single values of a line
 * are read by opening a query of this same class on its key, counts and dates come from scalar
 * selects, and updates go through one small helper. Copying, the fee and the status are left to
 * stored procedures. Bulk deletes first collect line numbers and then delete line by line, so the
 * order in which links and line go is kept in one place. The state a caller passes in is handed
 * down to each statement.
 */
#include "conference/arrangements/ArrangementLineFX.h"

#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementLineFX");

// COALESCE turns a NULL hall into -1, the same value the caller passes as its default, so a line
// without a hall and a line that is not there give the same answer.
const QString kHallNumberOrMinus = QStringLiteral(
    "/*TArrangementLineFX.ArrangementLineExistsHallNumber*/SELECT COALESCE(HallNumber, -1) FROM ArrangementLines"
    " WHERE ArrangementLineNumber = :Line");
const QString kHasHall = QStringLiteral(
    "/*TArrangementLineFX.ArrangementLineHasHall*/SELECT COUNT(*) FROM ArrangementReservationConferenceLineXtab X"
    " INNER JOIN ReservationConferenceLine L ON L.ReservationConfLineNumber = X.ReservationConfLineNumber"
    " WHERE X.ArrangementLineNumber = :pArrangementLineNumber AND L.ConferenceRoomNumber = :pConferenceRoomNumber");
const QString kClearExDepartment = QStringLiteral(
    "/*TArrangementLineFX.ClearFK_ExDepartment*/UPDATE ArrangementLines SET FK_ExDepartment = NULL"
    " WHERE ArrangementLineNumber = :Line");
const QString kClearHallNumber = QStringLiteral(
    "/*TArrangementLineFX.ClearFK_HallNumber*/UPDATE ArrangementLines SET HallNumber = NULL"
    " WHERE ArrangementLineNumber = :Line");
const QString kClearChargeDepartment = QStringLiteral(
    "/*TArrangementLineFX.ClearFK_ChargeDepartment*/UPDATE ArrangementLines SET FK_PacketChargeDepartment = NULL"
    " WHERE ArrangementLineNumber = :Line");
const QString kRemoveHallNumber = QStringLiteral(
    "/*TArrangementLineFX.RemoveArrLineHallNumber*/UPDATE ArrangementLines SET HallNumber = NULL"
    " WHERE ArrangementLineNumber = :Line");
const QString kSaveNote = QStringLiteral(
    "/*TArrangementLineFX.SaveArrangementLineNote*/UPDATE ArrangementLines SET Note = :Note"
    " WHERE ArrangementLineNumber = :Line");
// The links go before the line, so that none is left pointing at a deleted line.
const QString kDeleteLinks[] = {
    QStringLiteral("/*TArrangementLineFX.DeleteArrangementLineRoom*/DELETE FROM ArrangementRoomXtab"
                   " WHERE ArrangementLineNumber = :Line"),
    QStringLiteral("/*TArrangementLineFX.DeleteArrangementLinePerson*/DELETE FROM ArrangementReservationsXtab"
                   " WHERE ArrangementLineNumber = :Line"),
    QStringLiteral("/*TArrangementLineFX.DeleteArrangementLineDepartments*/DELETE FROM ArrangementLineDepartmentXTab"
                   " WHERE FK_ArrangementLineNumber = :Line"),
    QStringLiteral("/*TArrangementLineFX.DeleteArrangementLineHalls*/DELETE FROM"
                   " ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = :Line"),
    QStringLiteral("/*TArrangementLineFX.DeleteArrangementLine*/DELETE FROM ArrangementLines"
                   " WHERE ArrangementLineNumber = :Line"),
};
// Only rows whose flag is 1 are written, so lines that were not moved are not touched by the
// update.
const QString kResetMoved = QStringLiteral(
    "/*TArrangementLineFX.ResetArrLinesMoved*/UPDATE ArrangementLines SET IsArrLineMoved = 0"
    " WHERE IsArrLineMoved = 1 AND ArrangementLineNumber IN (SELECT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest)");
// DISTINCT because a line can have several person rows. Packet item NULL and 0 both pass through
// COALESCE as a manual line, and EXISTS demands a room link without multiplying the rows as a join
// would.
const QString kRoomBoundExtras = QStringLiteral(
    "/*TArrangementLineFX.DeleteAllExtras*/SELECT DISTINCT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest AND COALESCE(A.PacketItemNumber, 0) = 0"
    " AND EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber)"
    " ORDER BY A.ArrangementLineNumber");
// Unlike the extras statement above, this one has no criterion on the guest or the packet item, so
// lines generated from a packet are selected too, for every person of the reservation.
const QString kRoomPaidLines = QStringLiteral(
    "/*TArrangementLineFX.DeleteRoomPaidLines*/SELECT DISTINCT X.ArrangementLineNumber"
    " FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :Reference"
    " AND EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = X.ArrangementLineNumber)"
    " ORDER BY X.ArrangementLineNumber");
// The last criterion depends on the guest. For guest 0 the left side of the OR is true and
// room-bound lines get the new times as well; for guest 2 a line with a room link is left out, so
// a person below the head cannot shift a line paid with the room.
const QString kLineTimes = QStringLiteral(
    "/*TArrangementLineFX.UpdateArrangementLineTimes*/UPDATE ArrangementLines SET Time = :Time,"
    " DepartureTime = :DepartureTime WHERE FK_HallLineNumber = :HallLine AND ArrangementLineNumber IN"
    " (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X WHERE X.ReferenceNumber = :Reference"
    " AND X.GuestNumber = :Guest) AND (:Guest <= 0 OR NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab R"
    " INNER JOIN ArrangementReservationsXtab P ON P.ArrangementLineNumber = R.ArrangementLineNumber"
    " WHERE R.ArrangementLineNumber = ArrangementLines.ArrangementLineNumber AND P.ReferenceNumber = :Reference))");
// WareNumber is assigned to itself, so its value stays while the row still counts as updated. A
// NULL price or piece count is taken as 0: 12.50 with 4 pieces gives 50.00, 12.50 with NULL pieces
// gives 0 and not NULL. Date is "yyyymmdd" text, for which text order is also date order.
const QString kLastUpdate = QStringLiteral(
    "/*TArrangementLineFX.SetLastUpdateDate*/UPDATE ArrangementLines SET WareNumber = WareNumber,"
    " TotalPrice = COALESCE(Price, 0) * COALESCE(Pieces, 0) WHERE WareNumber = :Ware AND Date >= :Date");
// COUNT(DISTINCT ...) is needed because the join repeats a line for each of its persons: one line
// shared by three guests is still one line. GROUP BY puts NULL packet items of a day into one
// group, so two such manual lines on the same day also meet the HAVING. The selected count is not
// used; what matters is whether a row comes back.
const QString kRecreateNeeded = QStringLiteral(
    "/*TArrangementLineFX.ArrangementRecreateNeeded*/SELECT COUNT(*) FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference GROUP BY A.Date, A.PacketItemNumber HAVING COUNT(DISTINCT "
    "A.ArrangementLineNumber) > 1 LIMIT 1");
// The two EXISTS keep each line to one row however many persons or rooms it is linked to.
const QString kMissingChargeDepartments = QStringLiteral(
    "/*TArrangementLineFX.MissingChargeDepartmentsExist*/SELECT COUNT(*) FROM ArrangementLines A"
    " WHERE COALESCE(A.FK_PacketChargeDepartment, 0) = 0"
    " AND EXISTS (SELECT 1 FROM ArrangementReservationsXtab X WHERE X.ArrangementLineNumber = A.ArrangementLineNumber"
    " AND X.ReferenceNumber = :Reference)"
    " AND EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber)");
// LIMIT 1 after the ordering decides on a single person row: the lowest reservation, then the
// lowest guest. A line linked to guests 0 and 3 of one reservation therefore yields 0.
const QString kManualLineGuest = QStringLiteral(
    "/*TArrangementLineFX.ManualLinePlacedOnSubReservation*/SELECT X.GuestNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ArrangementLineNumber = :Line AND NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab R"
    " WHERE R.ArrangementLineNumber = X.ArrangementLineNumber) ORDER BY X.ReferenceNumber, X.GuestNumber LIMIT 1");
// Counts distinct pairs of department and hotel, not lines: three extras sold by the same
// department of another hotel count as 1. The criteria are those of
// SelectForInvalidExDepartmentHotelNumbers, so a change to one belongs in the other too.
const QString kInvalidExDepartmentsCount = QStringLiteral(
    "/*TArrangementLineFX.GetInvalidExDepartmentHotelNumbersCount*/SELECT COUNT(*) FROM (SELECT DISTINCT"
    " A.FK_ExDepartment, D.HotelNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " INNER JOIN Departments D ON D.PK_Department = A.FK_ExDepartment"
    " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = X.ReferenceNumber"
    " WHERE X.ReferenceNumber = :Reference AND COALESCE(A.PacketItemNumber, 0) = 0"
    " AND D.HotelNumber <> M.HOTELNUMBER) I");
// MIN over "yyyymmdd" text finds the earliest day. Without a matching row it is NULL, which DayOf
// turns into an invalid date.
const QString kFirstArrival = QStringLiteral(
    "/*TArrangementLineFX.GetFirstArrivalDateForExtras*/SELECT MIN(ArrivalDate) FROM Reservations"
    " WHERE ReferenceNumber = :Reference AND Status <= 5");
const QString kLastDeparture = QStringLiteral(
    "/*TArrangementLineFX.GetLastDepartureDateForExtras*/SELECT MAX(DepartureDate) FROM Reservations"
    " WHERE ReferenceNumber = :Reference AND Status <= 5");

// The name must match the :Line placeholder in the statements above; a statement that names its
// placeholder differently needs its own parameter list.
TSqlParams LineParams(int ALine)
{
    return HallParams({{QStringLiteral("Line"), ALine}});
}

// One column of the line through the query's own criterion; AMissing when the
// line is not there.
template <typename TRead, typename TValue>
TValue ReadLine(TDbState* AState, int ALine, TRead ARead, TValue AMissing)
{
    // The query object lives only for this call, so ARead must return a value and not keep a
    // reference to the row. The type of AMissing fixes the result type, which is why callers pass
    // 0, false or QString() explicitly.
    TArrangementLineFX q(AState);
    q.Properties().SetArrangementLineNumber(ALine);
    q.Open();
    return q.Eof() ? AMissing : ARead(q.Properties());
}

void RunOnState(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    HallExecute(AState, ASql, AParams);
}

// ASet fills the parameters before the procedure runs. The procedure object is gone on return, so
// this helper suits only procedures whose output parameters are not needed; Status builds its own
// for that reason.
void RunArrangementProcedure(TDbState* AState, const QString& AName, const std::function<void(TExtStoredProc&)>& ASet)
{
    TExtStoredProc proc(AName, AState);
    ASet(proc);
    proc.ExecProc();
}

void CopyProcedure(TDbState* AXState, const QString& AName, int AReference, int ALine, const QDateTime& AStart,
                   const QString* AWeekDays)
{
    RunArrangementProcedure(AXState, AName, [&](TExtStoredProc& proc) {
        // The copy type follows from the line number: 0 gives type 0, any other number gives type
        // 1 together with that line.
        proc.ParamByName(QStringLiteral("ACopyType")).Value = ALine != 0 ? 1 : 0;
        proc.ParamByName(QStringLiteral("AReferencenumber")).Value = AReference;
        proc.ParamByName(QStringLiteral("AGuestNumber")).Value = 0;
        proc.ParamByName(QStringLiteral("AArrangementLineNumber")).Value = ALine;
        // The time of day is dropped, so a start of 14:30 is passed as midnight of the same day.
        proc.ParamByName(QStringLiteral("ASourceDate")).Value = QDateTime(AStart.date(), QTime(0, 0));
        // A null pointer means the procedure is called without this parameter, which an empty week
        // day text could not express. CopyArrangementToMonths passes null,
        // CopyArrangementToWeekDays its text.
        if (AWeekDays)
            proc.ParamByName(QStringLiteral("AWeekDayString")).Value = *AWeekDays;
    });
}

// NULL, blank or malformed text all end as an invalid QDateTime, so callers must test isValid()
// before calculating with the result. A valid day comes back at midnight.
QDateTime DayOf(const QVariant& AText)
{
    const QDate day = QDate::fromString(AText.toString().trimmed(), QStringLiteral("yyyyMMdd"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

constexpr int kMinutesOfDay = 24 * 60;
// 1439 minutes, added by OrderColSQL to move times before the day start behind those of the
// evening. DateTimeOrderSQL adds the full 1440 instead.
constexpr int kNightShift = 23 * 60 + 59;

// The minutes of the column's "hh:mm" text; 0 for a missing or short text.
QString MinutesSQL(const QString& AColumn)
{
    // "07:45" becomes 7 * 60 + 45 = 465. The length test comes first so that the casts are not
    // applied to an empty or short text. The single arg() fills every %1 in the text.
    return QStringLiteral("(CASE WHEN LENGTH(COALESCE(%1, '')) >= 5 THEN CAST(SUBSTR(%1, 1, 2) AS INTEGER) * 60"
                          " + CAST(SUBSTR(%1, 4, 2) AS INTEGER) ELSE 0 END)")
        .arg(AColumn);
}

QString DayStartMinutesSQL()
{
    // There is no length test here as there is for the column, so :DayStart has to be bound as a
    // full "hh:mm" text. "06:30" gives 390.
    return QStringLiteral("(CAST(SUBSTR(:DayStart, 1, 2) AS INTEGER) * 60 + CAST(SUBSTR(:DayStart, 4, 2) AS INTEGER))");
}

// A time before the day start; a line without a time never is.
QString BeforeDayStartSQL(const QString& ATime)
{
    // Comparing as text works because both sides are "hh:mm" with leading zeros: "05:30" sorts
    // before "06:00". The result is a bare AND condition without brackets, so put brackets around
    // it before combining it with OR or NOT.
    return QStringLiteral("LENGTH(COALESCE(%1, '')) >= 5 AND %1 < :DayStart").arg(ATime);
}

} // namespace

QString TArrangementLineFX::DateTimeOrderSQL(const QString& APrefix)
{
    const QString time = APrefix + QStringLiteral("Time");
    // The date times 10000 leaves four digits for the minutes since the day start, which stay
    // below 1440, so the day always outweighs the time; the product needs BIGINT. With day start
    // 06:00 on 20240105, 07:00 gives 202401050060 and 01:30 gives 90 - 360 + 1440 = 1170, hence
    // 202401051170, the end of that day. A line without a time adds 0. The arg() calls must stay
    // in this order, as each later one fills the lowest number still open.
    return QStringLiteral("(CAST(COALESCE(NULLIF(%1Date, ''), '0') AS BIGINT) * 10000 + CASE WHEN %2"
                          " THEN %3 - %4 + %5 WHEN LENGTH(COALESCE(%6, '')) >= 5 THEN %3 - %4 ELSE 0 END)")
        .arg(APrefix, BeforeDayStartSQL(time), MinutesSQL(time), DayStartMinutesSQL())
        .arg(kMinutesOfDay)
        .arg(time);
}

// Orders within one day only, since the date is not part of the key. With day start 06:00, 23:00
// gives 1380 and 01:30 gives 90 + 1439 = 1529, so the night hour comes after the evening. The
// statement using it must bind :DayStart.
QString TArrangementLineFX::OrderColSQL(const QString& APrefix)
{
    const QString time = APrefix + QStringLiteral("Time");
    return QStringLiteral("(CASE WHEN %1 THEN %2 + %3 ELSE %2 END)")
        .arg(BeforeDayStartSQL(time), MinutesSQL(time))
        .arg(kNightShift);
}

TArrangementLineFX::TArrangementLineFX(TDbState* AState) : TBaseArrangementLinesFX(AState, kClass) {}

bool TArrangementLineFX::Exists(TDbState* AState, int AArrangementLineNumber)
{
    return ReadLine(
        AState, AArrangementLineNumber, [](auto&) { return true; }, false);
}

int TArrangementLineFX::GetPieces(int AArrangementLineNumber)
{
    return ReadLine(
        nullptr, AArrangementLineNumber, [](auto& p) { return p.Pieces(); }, 0);
}

// 0 can mean a manual line or a line that is not there; use Exists or IsArrangementLineExtra where
// the difference matters.
int TArrangementLineFX::GetPacketItemNumber(TDbState* AState, int AArrangementLineNumber)
{
    return ReadLine(
        AState, AArrangementLineNumber, [](auto& p) { return p.PacketItemNumber(); }, 0);
}

int TArrangementLineFX::GetArrangementLineHallNumber(TDbState* AState, int AArrangementLineNumber)
{
    return ReadLine(
        AState, AArrangementLineNumber, [](auto& p) { return p.HallNumber(); }, 0);
}

int TArrangementLineFX::GetArrangementLineStaffNumber(TDbState* AState, int AArrangementLineNumber)
{
    return ReadLine(
        AState, AArrangementLineNumber, [](auto& p) { return p.FK_HallNumber(); }, 0);
}

// A missing line is not an extra: the default is false, although GetPacketItemNumber would return
// 0 for it.
bool TArrangementLineFX::IsArrangementLineExtra(int AArrangementLineNumber)
{
    return ReadLine(
        nullptr, AArrangementLineNumber, [](auto& p) { return p.PacketItemNumber() == 0; }, false);
}

bool TArrangementLineFX::IsArrLineMoved(TDbState* AState, int AArrangementLineNumber)
{
    return ReadLine(
        AState, AArrangementLineNumber, [](auto& p) { return p.IsArrLineMoved(); }, false);
}

QString TArrangementLineFX::GetArrangementLineNote(int AArrangementLineNumber)
{
    return ReadLine(
        nullptr, AArrangementLineNumber, [](auto& p) { return p.Note(); }, QString());
}

QString TArrangementLineFX::NoteGet(int ALineNumber)
{
    return GetArrangementLineNote(ALineNumber).trimmed();
}

// A note made up only of blanks or line breaks counts as no note, because the test runs on the
// trimmed text.
bool TArrangementLineFX::ExistsArrangementLineNote(int AArrangementLineNumber)
{
    return !NoteGet(AArrangementLineNumber).isEmpty();
}

QString TArrangementLineFX::GetArrangementlineInfoString(TDbState* AState, int AArrangementLineNumber)
{
    return ReadLine(
        AState, AArrangementLineNumber,
        [](auto& p) {
            // Empty parts keep their place, so a line without a time shows two commas in a row.
            // The ware and place texts may contain commas themselves, so the result cannot be
            // split back reliably.
            return QStringList{QString::number(p.ArrangementLineNumber()),
                               p.Date(),
                               QString::number(p.PacketItemNumber()),
                               p.Time(),
                               p.WareText().trimmed(),
                               p.PlaceText().trimmed()}
                .join(QStringLiteral(", "));
        },
        QString());
}

bool TArrangementLineFX::ArrangementLineExistsHallNumber(TDbState* AState, int AArrangementLineNumber)
{
    // A stored hall number of 0 counts as present; only NULL or a missing line gives false.
    return RoomScalarInt(AState, kHallNumberOrMinus, LineParams(AArrangementLineNumber), -1) >= 0;
}

bool TArrangementLineFX::ArrangementLineHasHall(int AArrangementLineNumber, int AHallID)
{
    return RoomScalarInt(nullptr, kHasHall,
                         HallParams({{QStringLiteral("pArrangementLineNumber"), AArrangementLineNumber},
                                     {QStringLiteral("pConferenceRoomNumber"), AHallID}}),
                         0)
           > 0;
}

void TArrangementLineFX::ClearFK_ExDepartment(TDbState* AState, int AArrangementLineNumber)
{
    RunOnState(AState, kClearExDepartment, LineParams(AArrangementLineNumber));
}

// Empties the column HallNumber. The staff member in FK_HallNumber, read by
// GetArrangementLineStaffNumber, stays. RemoveArrLineHallNumber makes the same change and differs
// only in the origin comment of its statement.
void TArrangementLineFX::ClearFK_HallNumber(TDbState* AState, int AArrangementLineNumber)
{
    RunOnState(AState, kClearHallNumber, LineParams(AArrangementLineNumber));
}

void TArrangementLineFX::ClearFK_ChargeDepartment(TDbState* AState, int AArrangementLineNumber)
{
    RunOnState(AState, kClearChargeDepartment, LineParams(AArrangementLineNumber));
}

void TArrangementLineFX::RemoveArrLineHallNumber(TDbState* AState, int AArrangementLineNumber)
{
    RunOnState(AState, kRemoveHallNumber, LineParams(AArrangementLineNumber));
}

void TArrangementLineFX::SaveArrangementLineNote(TDbState* AState, int AArrangementLineNumber, const QString& ANote)
{
    RunOnState(AState, kSaveNote,
               HallParams({{QStringLiteral("Note"), ANote}, {QStringLiteral("Line"), AArrangementLineNumber}}));
}

void TArrangementLineFX::DeleteArrangementLine(TDbState* AState, int AArrangementLineNumber)
{
    // The statements run in array order and the last one deletes the line itself, so a new link
    // table has to be entered before it. They are separate statements: only a unit of work held by
    // the caller makes them succeed or fail together.
    for (const QString& sql : kDeleteLinks)
        RunOnState(AState, sql, LineParams(AArrangementLineNumber));
}

void TArrangementLineFX::ResetArrLinesMoved(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    RunOnState(AState, kResetMoved,
               HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

namespace {

// The lines the statement selects, each with all its links.
void DeleteSelectedLines(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    // The numbers are read to the end and the query is closed before the first delete, because the
    // deletes change the very tables the select reads from. The statement must return the line
    // number as its first column. Each line is deleted whole, including links to persons the
    // select did not ask for.
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    QList<int> lines;
    for (q.Open(); !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    q.Close();
    for (const int line : lines)
        TArrangementLineFX::DeleteArrangementLine(AState, line);
}

} // namespace

void TArrangementLineFX::DeleteAllExtras(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Every link goes with its line, the department and hall links included.
    DeleteSelectedLines(
        AState, kRoomBoundExtras,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

void TArrangementLineFX::DeleteRoomPaidLines(TDbState* AState, int AReferenceNumber)
{
    DeleteSelectedLines(AState, kRoomPaidLines, HallParams({{QStringLiteral("Reference"), AReferenceNumber}}));
}

void TArrangementLineFX::UpdateArrangementLineTimes(TDbState* AXState, const QString& AArrDayStarts,
                                                    int AReferenceNumber, int AGuestNumber, int AHallLineNumber,
                                                    const QDateTime& AArrivalTime, const QDateTime& ADepartureTime)
{
    // The day start orders the person's list only; the lines chosen are the same.
    Q_UNUSED(AArrDayStarts)
    RunOnState(AXState, kLineTimes,
               HallParams({{QStringLiteral("Time"), AArrivalTime.toString(QStringLiteral("HH:mm"))},
                           {QStringLiteral("DepartureTime"), ADepartureTime.toString(QStringLiteral("HH:mm"))},
                           {QStringLiteral("HallLine"), AHallLineNumber},
                           {QStringLiteral("Reference"), AReferenceNumber},
                           {QStringLiteral("Guest"), AGuestNumber}}));
}

void TArrangementLineFX::SetLastUpdateDate(TDbState* AState, int AWareNumber, const QDate& ASystemDate)
{
    // The guard lives inside the try block, so on an exception it is destroyed without Done()
    // before the handler below runs.
    try {
        // A failure here must not abort the caller's unit of work.
        TRecoverableStatement guard(AState);
        RunOnState(AState, kLastUpdate,
                   HallParams({{QStringLiteral("Ware"), AWareNumber},
                               {QStringLiteral("Date"), ASystemDate.toString(QStringLiteral("yyyyMMdd"))}}));
        guard.Done();
    } catch (const Exception&) {
        // The totals are recounted later; the mark is written once the caller's
        // unit has ended (one writer at a time on SQLite).
        const auto mark = [] { THotelSetupTX::SetSettingBool(hsMISTotalCalcNeeded, true, 0); };
        // Inside a transaction the mark waits until the unit ends; without a state or a
        // transaction it is written at once. The lambda captures nothing, so it can run after this
        // method has returned.
        if (AState && AState->InTransaction())
            AState->AtUnitEnd(mark);
        else
            mark();
    }
}

bool TArrangementLineFX::ArrangementRecreateNeeded(TDbState* AState, int AReferenceNumber)
{
    // Tests for a row, not for a number above 0: the HAVING lets a row through only when a
    // duplicate exists.
    return RoomScalar(AState, kRecreateNeeded, HallParams({{QStringLiteral("Reference"), AReferenceNumber}})).isValid();
}

bool TArrangementLineFX::MissingChargeDepartmentsExist(int AReferenceNumber)
{
    // Takes no state and reads on the shared one, so changes still uncommitted in a caller's unit
    // of work may not be counted.
    return RoomScalarInt(nullptr, kMissingChargeDepartments,
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber}}), 0)
           > 0;
}

bool TArrangementLineFX::ManualLinePlacedOnSubReservation(int AArrangementLineNumber, int& AGuestNumber)
{
    const int guest = RoomScalarInt(nullptr, kManualLineGuest, LineParams(AArrangementLineNumber), 0);
    // The output is always set: to the guest when the result is true, otherwise to 0, which also
    // covers the head, a room-bound line and a missing line.
    AGuestNumber = guest > 0 ? guest : 0;
    return guest > 0;
}

void TArrangementLineFX::SelectForInvalidExDepartmentHotelNumbers(int AReferenceNumber)
{
    // The number is written into the text as an integer, so there is nothing to bind before
    // opening. The order is set apart from the statement through SetOrderBySQL.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForInvalidExDepartmentHotelNumbers"),
        QStringLiteral(
            "SELECT DISTINCT A.FK_ExDepartment, D.HotelNumber FROM ArrangementLines A"
            " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
            " INNER JOIN Departments D ON D.PK_Department = A.FK_ExDepartment"
            " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = X.ReferenceNumber"
            " WHERE X.ReferenceNumber = %1 AND COALESCE(A.PacketItemNumber, 0) = 0 AND D.HotelNumber <> M.HOTELNUMBER")
            .arg(AReferenceNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY FK_ExDepartment"));
}

int TArrangementLineFX::GetInvalidExDepartmentHotelNumbersCount(TDbState* AState, int AReferenceNumber)
{
    return RoomScalarInt(AState, kInvalidExDepartmentsCount,
                         HallParams({{QStringLiteral("Reference"), AReferenceNumber}}), 0);
}

QDateTime TArrangementLineFX::GetFirstArrivalDateForExtras(TDbState* AState, int AReferenceNumber)
{
    return DayOf(RoomScalar(AState, kFirstArrival, HallParams({{QStringLiteral("Reference"), AReferenceNumber}})));
}

QDateTime TArrangementLineFX::GetLastDepartureDateForExtras(TDbState* AState, int AReferenceNumber)
{
    return DayOf(RoomScalar(AState, kLastDeparture, HallParams({{QStringLiteral("Reference"), AReferenceNumber}})));
}

TArrangementStatus TArrangementLineFX::Status(int AReferenceNumber, int AGuestNumber)
{
    TExtStoredProc proc(QStringLiteral("ReturnArrangementStatus"));
    proc.ParamByName(QStringLiteral("RefNo")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNo")).Value = AGuestNumber;
    proc.ExecProc();
    const int status = proc.ParamByName(QStringLiteral("Status")).AsInteger();
    // The range is checked before the cast, so a value outside asNoArr to asBoth becomes asNoArr
    // and not an undefined enumerator. This relies on those two being the lowest and highest
    // values of the enum.
    return status >= asNoArr && status <= asBoth ? TArrangementStatus(status) : asNoArr;
}

void TArrangementLineFX::CopyArrangementToMonths(TDbState* AXState, int AReferenceNumber, int AArrangementLineNumber,
                                                 const QDateTime& AStartDatetime)
{
    CopyProcedure(AXState, QStringLiteral("CopyArrangementToMonths"), AReferenceNumber, AArrangementLineNumber,
                  AStartDatetime, nullptr);
}

void TArrangementLineFX::CopyArrangementToWeekDays(TDbState* AXState, int AReferenceNumber, int AArrangementLineNumber,
                                                   const QDateTime& AStartDatetime, const QString& AWeekDayString)
{
    CopyProcedure(AXState, QStringLiteral("CopyArrangementToWeekDays"), AReferenceNumber, AArrangementLineNumber,
                  AStartDatetime, &AWeekDayString);
}

void TArrangementLineFX::UpdateMissingPCDepartments(int AReferenceNumber, int APK_Department, TDbState* AXState)
{
    RunArrangementProcedure(AXState, QStringLiteral("UpdateMissingPCDepartment_Arrangement"),
                            [&](TExtStoredProc& proc) {
                                proc.ParamByName(QStringLiteral("AReferencenumber")).Value = AReferenceNumber;
                                proc.ParamByName(QStringLiteral("APK_Department")).Value = APK_Department;
                            });
}

void TArrangementLineFX::SaveEnvironmentFeeToArrangementLine(TDbState* AXState, int AReferenceNumber)
{
    RunArrangementProcedure(AXState, QStringLiteral("ArrangementCalcEnvironmentFee"), [&](TExtStoredProc& proc) {
        // This name is spelled with a capital N, unlike AReferencenumber in the copy and missing
        // department calls.
        proc.ParamByName(QStringLiteral("AReferenceNumber")).Value = AReferenceNumber;
    });
}

bool TArrangementLineFX::FindBy(const QString& AFields, const QVariantList& AValues)
{
    // The rows must have been opened already; without a client or with a closed one the search
    // answers false and does not touch Locate. AValues must follow the order of the field names in
    // AFields.
    if (!HasClient() || !Client().Active())
        return false;
    return Client().Locate(AFields, AValues);
}

bool TArrangementLineFX::Find(int AGroupSortNumber, int AWareSortNumber)
{
    return FindBy(QStringLiteral("GroupSortNumber;WareSortNumber"), {AGroupSortNumber, AWareSortNumber});
}

bool TArrangementLineFX::Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate)
{
    return FindBy(QStringLiteral("GroupSortNumber;WareSortNumber;Date"), {AGroupSortNumber, AWareSortNumber, ADate});
}

bool TArrangementLineFX::Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate, const TCurrency& APrice)
{
    // The price is wrapped by fromValue so that it reaches the search as a TCurrency and is not
    // first turned into text or a floating-point number.
    return FindBy(QStringLiteral("GroupSortNumber;WareSortNumber;Date;Price"),
                  {AGroupSortNumber, AWareSortNumber, ADate, QVariant::fromValue(APrice)});
}

bool TArrangementLineFX::Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate, const QString& ATime,
                              const TCurrency& APrice)
{
    return FindBy(QStringLiteral("GroupSortNumber;WareSortNumber;Date;Time;Price"),
                  {AGroupSortNumber, AWareSortNumber, ADate, ATime, QVariant::fromValue(APrice)});
}

} // namespace vendrix
