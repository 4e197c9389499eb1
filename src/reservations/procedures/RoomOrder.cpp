/*
 * Blocks rooms for a period and releases them again by adding, cutting, splitting and deleting
 * marker lines in ReservationRoomline. Both procedures turn their mode into a marker reference,
 * collect the addressed rooms and compare the period with the marker lines read for one room at a
 * time. Periods are half-open: a line that ends exactly where the period starts does not overlap
 * it. Dates and times are text in separate columns, so they are joined into a QDateTime to compare
 * and split again to write. Nothing is kept between calls; the changes live in the caller's state.
 */
#include "reservations/procedures/RoomOrder.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/procedures/MarkerLines.h"
#include "rooms/RoomTL.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace vendrix {

namespace {

// The text forms of the stored columns, used for reading and writing alike, so a change here must
// fit the rows already stored. The time has no seconds: 14:30:45 is written as 14:30.
const QString kDate = QStringLiteral("yyyyMMdd");
const QString kTime = QStringLiteral("hh:mm");

// A copy of a marker line as it was read. It keeps the old start and end while the row itself is
// changed, which the split in SetInOrderRoom relies on.
struct TMarkerLine {
    int Line = 0;
    int Reference = 0;
    QDateTime Start;
    QDateTime End;
};

// Joins a date and a time column. An empty or unreadable time counts as midnight, so '20240305'
// without a time is 5 March 00:00; an unreadable date gives an invalid moment.
QDateTime Moment(const QVariant& ADate, const QVariant& ATime)
{
    const QDate date = QDate::fromString(ADate.toString().trimmed(), kDate);
    const QTime time = QTime::fromString(ATime.toString().trimmed(), kTime);
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

// The rooms a call addresses: the room itself, or the children of the parent.
QList<int> AddressedRooms(TDbState& AState, int ARoom, int AParent, bool& AUnknownRoom)
{
    TBaseQuery q(&AState);
    // A room number wins over a parent: the parent is looked at only when ARoom is zero or
    // negative.
    if (ARoom > 0)
        q.SetCommand(
            QStringLiteral("/*SetOutOfOrderRoom.Rooms*/SELECT RoomNumber FROM Rooms WHERE RoomNumber = %1").arg(ARoom));
    else
        q.SetCommand(QStringLiteral("/*SetOutOfOrderRoom.Rooms*/SELECT RoomNumber FROM Rooms"
                                    " WHERE ParentRoomNumber = %1 ORDER BY RoomNumber")
                         .arg(AParent));
    QList<int> rooms;
    // With neither number given, nothing is addressed and the query is never opened. AUnknownRoom
    // is left as it was, so callers must start it at false.
    if (ARoom < 1 && AParent < 1)
        return rooms;
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        rooms << q.FieldValue(0).toInt();
    // Only a single room that is not found is unknown. A parent without children gives an empty
    // list and no error.
    AUnknownRoom = ARoom > 0 && rooms.isEmpty();
    return rooms;
}

// The marker lines of the references on the room, in line order.
std::vector<TMarkerLine> MarkerLines(TDbState& AState, int ARoom, const QString& AReferences)
{
    // AReferences goes into the IN list as text, so it must be a comma-separated list of numbers
    // made by the code, such as "-3, -4". The result is read into a vector before it is returned,
    // so callers can change the lines while they loop over it.
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*SetInOrderRoom.Lines*/SELECT RL.LINENUMBER, X.ReferenceNumber, RL.ArrivalDate,"
                                " RL.ArrivalTime, RL.DepartureDate, RL.DepartureTime FROM ReservationRoomline RL"
                                " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
                                " WHERE RL.RoomNumber = %1 AND X.ReferenceNumber IN (%2) ORDER BY RL.LINENUMBER")
                     .arg(ARoom)
                     .arg(AReferences));
    q.Open();
    std::vector<TMarkerLine> lines;
    for (q.First(); !q.Eof(); q.Next())
        lines.push_back({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), Moment(q.FieldValue(2), q.FieldValue(3)),
                         Moment(q.FieldValue(4), q.FieldValue(5))});
    return lines;
}

void Exec(TDbState& AState, const QString& ASql)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.ExecSQL();
}

// A marker line of the room from one moment to another.
void AddLine(TDbState& AState, int AReference, int ARoom, const QDateTime& AStart, const QDateTime& AEnd)
{
    AddMarkerLine(AState, AReference, ARoom,
                  {AStart.toString(kDate), AStart.toString(kTime), AEnd.toString(kDate), AEnd.toString(kTime)});
}

// Rewrites one end of a line, its date and time together. AColumnPrefix is "Arrival" or
// "Departure" and completes both column names; it becomes part of the SQL, so it must stay a fixed
// word.
void MoveLine(TDbState& AState, int ALine, const QString& AColumnPrefix, const QDateTime& AMoment)
{
    TBaseQuery update(&AState);
    update.SetCommand(QStringLiteral("/*SetInOrderRoom.Cut*/UPDATE ReservationRoomline SET %1Date = :D,"
                                     " %1Time = :T WHERE LINENUMBER = %2")
                          .arg(AColumnPrefix)
                          .arg(ALine));
    update.CommandParams().Set(QStringLiteral("D"), AMoment.toString(kDate));
    update.CommandParams().Set(QStringLiteral("T"), AMoment.toString(kTime));
    update.ExecSQL();
}

// The links go before the line, so that no link is left pointing at a line that is gone.
void DeleteLine(TDbState& AState, int ALine)
{
    Exec(AState, QStringLiteral("/*SetInOrderRoom.Release*/DELETE FROM ReservationRoomLineXTab WHERE LINENUMBER = %1")
                     .arg(ALine));
    Exec(AState,
         QStringLiteral("/*SetInOrderRoom.Release*/DELETE FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine));
}

// The marker reference of a block; 1 for an unknown mode.
int BlockReference(int AMode)
{
    // Modes 0 and 4 share one reference, so once stored their lines can no longer be told apart by
    // it.
    switch (AMode) {
    case 0:
    case 4:
        return TRoomMarker::OutOfOrder;
    case 2:
        return TRoomMarker::Occupied;
    case 3:
        return TRoomMarker::SecondOccupied;
    // The marker references are zero or negative, so a positive number cannot be mistaken for one;
    // both procedures test for reference > 0.
    default:
        return 1;
    }
}

// The outcome goes to ErrorLevel; the return value is 0 on every path. The checks run in the order
// period, mode, room, and the first that fails decides the level, before anything is written.
int SetOutOfOrderRoom(TDbState& AState, TProcParams& AParams)
{
    const QDateTime start = AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("EndDate")).Value.toDateTime();
    const int reference = BlockReference(AParams.ParamByName(QStringLiteral("OutOfOrderMode")).AsInteger());
    TProcParam& level = AParams.ParamByName(QStringLiteral("ErrorLevel"));
    // A missing date converts to an invalid QDateTime and is answered like an empty or reversed
    // period.
    if (!start.isValid() || !end.isValid() || end <= start) {
        level.Value = 1;
        return 0;
    }
    if (reference > 0) {
        level.Value = 2;
        return 0;
    }
    bool unknown = false;
    const QList<int> rooms = AddressedRooms(AState, AParams.ParamByName(QStringLiteral("ARoomNumberID")).AsInteger(),
                                            AParams.ParamByName(QStringLiteral("ParentRoomNumber")).AsInteger(),
                                            unknown);
    if (unknown) {
        level.Value = 3;
        return 0;
    }
    for (const int room : rooms) {
        // One line has to span the whole period to count as cover. With a line from 1 to 10 March,
        // a block from 3 to 5 March adds nothing, while one from 8 to 12 March adds a full line of
        // its own beside the old one. Only lines with the same reference are compared.
        bool covered = false;
        for (const TMarkerLine& line : MarkerLines(AState, room, QString::number(reference)))
            covered = covered || (line.Start <= start && line.End >= end);
        if (!covered)
            AddLine(AState, reference, room, start, end);
    }
    level.Value = 0;
    return 0;
}

// Has no error output: a bad period, an unknown mode or a room that does not exist simply changes
// nothing.
int SetInOrderRoom(TDbState& AState, TProcParams& AParams)
{
    const QDateTime start = AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("EndDate")).Value.toDateTime();
    const int reference = BlockReference(AParams.ParamByName(QStringLiteral("OutOfOrderMode")).AsInteger());
    if (!start.isValid() || !end.isValid() || end <= start || reference > 0)
        return 0;
    // Releasing an occupation takes both of its markers whichever of modes 2 and 3 is passed, so a
    // -4 line also goes under mode 2.
    const QString references = reference == 0 ? QStringLiteral("0") : QStringLiteral("-3, -4");
    bool unknown = false;
    const QList<int> rooms = AddressedRooms(AState, AParams.ParamByName(QStringLiteral("ARoomNumberID")).AsInteger(),
                                            AParams.ParamByName(QStringLiteral("ParentRoomNumber")).AsInteger(),
                                            unknown);
    for (const int room : rooms)
        for (const TMarkerLine& line : MarkerLines(AState, room, references)) {
            // Lines that only touch the period are left alone: one ending at 12:00 stays whole
            // when the release starts at 12:00.
            if (line.Start >= end || line.End <= start)
                continue;
            // These two tell which parts of the line outlive the release. For a release from 4 to
            // 6 March, a line from 4 to 5 is deleted, one from 2 to 5 now ends on 4, and one from
            // 5 to 9 now starts on 6.
            const bool before = line.Start < start;
            const bool after = line.End > end;
            if (!before && !after)
                DeleteLine(AState, line.Line);
            else if (before && !after)
                MoveLine(AState, line.Line, QStringLiteral("Departure"), start);
            else if (!before)
                MoveLine(AState, line.Line, QStringLiteral("Arrival"), end);
            else {
                // The line reaches over both ends: from 1 to 10 March with 4 to 6 released, the
                // row keeps 1 to 4 and a new line takes 6 to 10. The new line carries the old
                // line's own reference, so a -4 marker stays -4 even when mode 2 released it.
                MoveLine(AState, line.Line, QStringLiteral("Departure"), start);
                AddLine(AState, line.Reference, room, end, line.End);
            }
        }
    return 0;
}

} // namespace

// The parameter names must match the ones the procedures ask for through ParamByName.
void RegisterRoomOrder()
{
    TStoredProcRegistry::Register(QStringLiteral("SetOutOfOrderRoom"),
                                  {TProcParam{QStringLiteral("ARoomNumberID"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("StartDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("EndDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("Note"), ftString, ptInput, {}},
                                   TProcParam{QStringLiteral("OutOfOrderMode"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ParentRoomNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ErrorLevel"), ftInteger, ptOutput, {}}},
                                  &SetOutOfOrderRoom);
    TStoredProcRegistry::Register(QStringLiteral("SetInOrderRoom"),
                                  {TProcParam{QStringLiteral("ARoomNumberID"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("StartDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("EndDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("OutOfOrderMode"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ParentRoomNumber"), ftInteger, ptInput, {}}},
                                  &SetInOrderRoom);
}

} // namespace vendrix
