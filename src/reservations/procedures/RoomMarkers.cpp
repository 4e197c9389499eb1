/*
 * Maintains the room lines that mark a room as unavailable and takes booked rooms off
 * reservations. Marker lines lie in the same tables as guests' lines and are told apart by the
 * reference number of their link: 0 or negative for markers, above 0 for reservations. A parent
 * room and its beds block one another, so freeing a booked line also rebuilds the occupied markers
 * of that room's family. Steps that delete first collect the line numbers, because the links that
 * identify a marker go before the line itself.
 */
#include "reservations/procedures/RoomMarkers.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/procedures/MarkerLines.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace vendrix {

namespace {

// Reference numbers that marker lines carry in place of a reservation's.
constexpr int kOutOfOrder = 0;
constexpr int kOccupied = -3;

QString SystemDate(TDbState& AState)
{
    TBaseQuery q(&AState);
    q.SetCommand(
        QStringLiteral("/*SetOutOfOrderRoomAllFuture.SystemDate*/SELECT SystemDate FROM System WHERE Number = 1"));
    q.Open();
    // Without a System row, or with a blank date in it, the computer's own date stands in, in the
    // same yyyymmdd form, so that it can be compared with stored dates as text.
    const QString date = q.IsEmpty() ? QString() : q.FieldValue(0).toString().trimmed();
    return date.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) : date;
}

// Gives the first column of all rows, and an empty list when there are none. The rows are read to
// the end before it returns, so callers can change the same tables afterwards.
QList<int> Ints(TDbState& AState, const QString& ASql)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.Open();
    QList<int> values;
    for (q.First(); !q.Eof(); q.Next())
        values << q.FieldValue(0).toInt();
    return values;
}

void Exec(TDbState& AState, const QString& ASql)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.ExecSQL();
}

// An empty list gives an empty text, which would leave IN () in a statement; callers must pass at
// least one number or skip the statement.
QString Numbers(const QList<int>& AValues)
{
    QStringList items;
    for (const int value : AValues)
        items << QString::number(value);
    return items.join(QLatin1Char(','));
}

int SetOutOfOrderRoomAllFuture(TDbState& AState, TProcParams& AParams)
{
    const int room = AParams.ParamByName(QStringLiteral("TheRoomNumberID")).AsInteger();
    // The marker starts at midnight of the system date, not at the present time, and its last day
    // 99991231 leaves it open-ended.
    AddMarkerLine(AState, kOutOfOrder, room,
                  {SystemDate(AState), QStringLiteral("00:00"), QStringLiteral("99991231"), QStringLiteral("23:59")});
    return 0;
}

// Rebuilds the occupied markers of a whole family, the parent room and its beds, from the bookings
// that now exist. Any member may be given as ARoom, since the work starts from the parent in each
// case.
void RenewOccupiedMarkers(TDbState& AState, int ARoom)
{
    const QList<int> parent = Ints(
        AState,
        QStringLiteral("/*SetOutOfOrderRoomAllFutureAllRooms.Family*/SELECT COALESCE(ParentRoomNumber, 0) FROM Rooms"
                       " WHERE RoomNumber = %1")
            .arg(ARoom));
    // A room with no parent, or one not found in Rooms, counts as its own root.
    const int root = !parent.isEmpty() && parent.first() > 0 ? parent.first() : ARoom;
    const QList<int> beds = Ints(
        AState,
        QStringLiteral(
            "/*SetOutOfOrderRoomAllFutureAllRooms.Family*/SELECT RoomNumber FROM Rooms WHERE ParentRoomNumber = %1"
            " ORDER BY RoomNumber")
            .arg(root));
    const QString family = Numbers(QList<int>{root} + beds);
    const QString systemDate = SystemDate(AState);
    // Markers whose departure lies before the system date are left in place; one departing on that
    // very date is renewed. The dates compare as yyyymmdd text.
    const QString linesOf =
        QStringLiteral(
            "/*SetOutOfOrderRoomAllFutureAllRooms.Old*/SELECT RL.LINENUMBER FROM ReservationRoomline RL INNER JOIN"
            " ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
            " WHERE X.ReferenceNumber = %1 AND RL.RoomNumber IN (%2)"
            " AND RL.DepartureDate >= '%3'")
            .arg(kOccupied)
            .arg(family, systemDate);
    const QList<int> old = Ints(AState, linesOf);
    if (!old.isEmpty()) {
        // The links go first and the lines after them, both by the numbers read above, as the
        // lines could no longer be found by reference once their links are gone.
        Exec(AState, QStringLiteral("/*SetOutOfOrderRoomAllFutureAllRooms.Renew*/DELETE FROM ReservationRoomLineXTab "
                                    "WHERE LINENUMBER IN (%1)")
                         .arg(Numbers(old)));
        Exec(AState,
             QStringLiteral(
                 "/*SetOutOfOrderRoomAllFutureAllRooms.Renew*/DELETE FROM ReservationRoomline WHERE LINENUMBER IN (%1)")
                 .arg(Numbers(old)));
    }
    TBaseQuery guests(&AState);
    // DISTINCT folds a line shared by several persons into one row, so it leads to one set of
    // markers and not one per person. The line number is among the columns, so two separate lines
    // with equal room and dates both remain.
    guests.SetCommand(
        QStringLiteral(
            "/*SetOutOfOrderRoomAllFutureAllRooms.Renew*/SELECT DISTINCT RL.LINENUMBER, RL.RoomNumber, RL.ArrivalDate,"
            " RL.ArrivalTime, RL.DepartureDate, RL.DepartureTime FROM ReservationRoomline RL"
            " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
            " WHERE X.ReferenceNumber > 0 AND RL.RoomNumber IN (%1) AND RL.DepartureDate >= '%2'"
            " ORDER BY RL.LINENUMBER")
            .arg(family, systemDate));
    guests.Open();
    // The bookings are copied and the query closed before markers are added, since AddMarkerLine
    // may write to the tables being read.
    std::vector<std::pair<int, TMarkerStay>> booked;
    for (guests.First(); !guests.Eof(); guests.Next())
        booked.emplace_back(guests.FieldValue(1).toInt(),
                            TMarkerStay{guests.FieldValue(2).toString(), guests.FieldValue(3).toString(),
                                        guests.FieldValue(4).toString(), guests.FieldValue(5).toString()});
    guests.Close();
    for (const auto& [room, stay] : booked)
        for (const int related : room == root ? beds : QList<int>{root})
            AddMarkerLine(AState, kOccupied, related, stay);
}

int SetOutOfOrderRoomAllFutureAllRooms(TDbState& AState, TProcParams& AParams)
{
    RenewOccupiedMarkers(AState, AParams.ParamByName(QStringLiteral("TheRoomNumber")).AsInteger());
    return 0;
}

int DeallocateReservation(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int line = AParams.ParamByName(QStringLiteral("LineNumber")).AsInteger();
    const int user = AParams.ParamByName(QStringLiteral("UserIDNumber")).AsInteger();
    TProcParam& level = AParams.ParamByName(QStringLiteral("ErrorLevel"));
    // An empty list means that the line does not exist or does not belong to this reservation; a
    // line without a room gives 0 instead, so the two cases get different answers below.
    const QList<int> room = Ints(AState,
                                 QStringLiteral("/*DeallocateReservation.Room*/SELECT COALESCE(RL.RoomNumber, 0)"
                                                " FROM ReservationRoomline RL WHERE RL.LINENUMBER = %1 AND"
                                                " EXISTS (SELECT 1 FROM ReservationRoomLineXTab X WHERE"
                                                " X.LINENUMBER = RL.LINENUMBER AND X.ReferenceNumber = %2)")
                                     .arg(line)
                                     .arg(reference));
    // Shared tail of the two statements below. In the lock query it sits inside EXISTS and is
    // extended with AND, so its WHERE must stay last and its alias R must be kept.
    const QString persons = QStringLiteral(" FROM Reservations R INNER JOIN ReservationRoomLineXTab X ON"
                                           " X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber"
                                           " WHERE X.LINENUMBER = %1 AND X.ReferenceNumber = %2")
                                .arg(line)
                                .arg(reference);
    const QList<int> statuses = Ints(AState,
                                     QStringLiteral("/*DeallocateReservation.Persons*/SELECT R.Status") + persons);
    const QList<int> lockers = Ints(
        AState, QStringLiteral("/*DeallocateReservation.Locks*/SELECT L.UserIDNumber FROM LockedReservations L"
                               " WHERE EXISTS (SELECT 1 %1 AND L.ReferenceNumber = R.ReferenceNumber"
                               " AND L.GuestNumber = R.GuestNumber)")
                    .arg(persons));
    // The first case that fits sets ErrorLevel, so the order decides when several apply: with a
    // person in status 5 and a lock by another user the answer is 1, not 2. The procedure itself
    // returns 0 in each case, and nothing is changed unless the last branch is reached.
    if (room.isEmpty())
        level.Value = 3;
    else if (room.first() <= 0)
        level.Value = -1;
    else if (statuses.contains(5))
        level.Value = 1;
    else if (std::any_of(lockers.begin(), lockers.end(), [user](int locker) { return locker != user; }))
        level.Value = 2;
    else if (!statuses.isEmpty() && std::all_of(statuses.begin(), statuses.end(), [](int s) { return s >= 6; }))
        level.Value = 4;
    else {
        // The room number is cleared before the markers are renewed, as the renewal reads bookings
        // by room and would otherwise mark the family for this line again. The old number is still
        // held in the list read at the start.
        Exec(AState, QStringLiteral("/*DeallocateReservation.Free*/UPDATE ReservationRoomline SET RoomNumber = 0"
                                    " WHERE LINENUMBER = %1")
                         .arg(line));
        RenewOccupiedMarkers(AState, room.first());
        level.Value = 0;
    }
    return 0;
}

// The room's out-of-order (reference 0) and out-for-service (-2) lines go with
// their links; the rows deleted are the lines.
int DeleteOutOfOrderAndOutForService(TDbState& AState, TProcParams& AParams)
{
    const int room = AParams.ParamByName(QStringLiteral("RoomNumber")).AsInteger();
    QStringList lines;
    for (const int line : Ints(AState, QStringLiteral("/*DeleteOutOfOrderAndOutForService.Markers*/SELECT"
                                                      " DISTINCT X.LINENUMBER FROM ReservationRoomLineXTab X"
                                                      " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER ="
                                                      " X.LINENUMBER WHERE RL.RoomNumber = %1"
                                                      " AND X.ReferenceNumber IN (0, -2)")
                                           .arg(room)))
        lines << QString::number(line);
    int deleted = 0;
    // With no markers found both deletes are skipped and DeletedRows becomes 0.
    if (!lines.isEmpty()) {
        const QString list = lines.join(QLatin1Char(','));
        TBaseQuery links(&AState);
        links.SetCommand(QStringLiteral("/*DeleteOutOfOrderAndOutForService.Links*/DELETE FROM"
                                        " ReservationRoomLineXTab WHERE LINENUMBER IN (%1)")
                             .arg(list));
        links.ExecSQL();
        TBaseQuery markers(&AState);
        markers.SetCommand(QStringLiteral("/*DeleteOutOfOrderAndOutForService.Lines*/DELETE FROM"
                                          " ReservationRoomline WHERE LINENUMBER IN (%1)")
                               .arg(list));
        // Counts lines and not links, so a marker with two links adds 1.
        deleted = markers.ExecSQL();
    }
    AParams.ParamByName(QStringLiteral("DeletedRows")).Value = deleted;
    return 0;
}

} // namespace

// Results travel in the output parameters declared here, whose names must match those the handlers
// set.
void RegisterRoomMarkers()
{
    TStoredProcRegistry::Register(QStringLiteral("SetOutOfOrderRoomAllFuture"),
                                  {TProcParam{QStringLiteral("TheRoomNumberID"), ftInteger, ptInput, {}}},
                                  &SetOutOfOrderRoomAllFuture);
    TStoredProcRegistry::Register(QStringLiteral("SetOutOfOrderRoomAllFutureAllRooms"),
                                  {TProcParam{QStringLiteral("TheRoomNumber"), ftInteger, ptInput, {}}},
                                  &SetOutOfOrderRoomAllFutureAllRooms);
    TStoredProcRegistry::Register(QStringLiteral("DeallocateReservation"),
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("LineNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("UserIDNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ErrorLevel"), ftInteger, ptOutput, {}}},
                                  &DeallocateReservation);
    TStoredProcRegistry::Register(QStringLiteral("DeleteOutOfOrderAndOutForService"),
                                  {TProcParam{QStringLiteral("RoomNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("DeletedRows"), ftInteger, ptOutput, {}}},
                                  &DeleteOutOfOrderAndOutForService);
}

} // namespace vendrix
