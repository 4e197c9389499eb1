/*
 * Runs a room command as one unit of work and carries its effect over to the other rooms of the
 * family. Execute opens the connection, runs the PerformOperation of the concrete command, ends
 * the unit with its result and then reports a failure. The operations rest on three layers:
 * CallRoomProcedure runs one stored procedure, SetRelatedRooms aims it at the other side of the
 * family and verifies a block, and RecalculateRelatedRooms releases before it blocks again. A step
 * that fails records its code and message through Fail and returns false, which keeps the later
 * steps from running.
 */
#include "frontdesk/commands/RoomOutNative.h"

#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "rooms/RoomFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The block of a related room: a sibling booked, or out of order.
constexpr int kModePlain = 0;
constexpr int kModeOccupied = 2;
constexpr int kModeBlocked = 3;
// Goes with the release of the room itself when RoomOwned is set; the related rooms get one of the
// two modes above.
constexpr int kModeOwned = 4;

} // namespace

// An override has to call its base first, as here. RoomNumberID goes back to 0, so Execute
// performs no operation until a room is set.
void TBaseRoomOutNative::InitFields()
{
    TBaseNativeComponent::InitFields();
    FErrorCode = -1;
    RoomNumberID = 0;
    StartDate = QDateTime();
    EndDate = QDateTime();
    Note.clear();
}

void TBaseOutOfOrderNative::InitFields()
{
    TBaseRoomOutNative::InitFields();
    RoomOwned = false;
}

void TBaseRoomOutNative::Fail(int ACode, const QString& AMessage)
{
    FErrorCode = ACode;
    SetErrorMessage(AMessage);
}

bool TBaseRoomOutNative::Execute()
{
    bool result = BeginExecute();
    if (RoomNumberID < 1)
        return result;
    try {
        InitConnection(QStringLiteral("RoomOut"));
        result = PerformOperation();
    } catch (...) {
        // The unit is ended before the exception travels on. The log entry and the callbacks
        // further down are not reached on this path.
        EndWork(false);
        throw;
    }
    // Ending the unit comes before the log and the callbacks, so a handler that throws cannot
    // change how the unit ended.
    EndWork(result);
    // Still -1 means that no step called Fail; a code set by Fail is kept.
    if (FErrorCode == -1)
        FErrorCode = 0;
    if (!result) {
        Step(QStringLiteral("Execute"));
        WriteLog(letError, FMethodName, ErrorMessage());
        if (OnError && !FAborted)
            OnError(this, FErrorCode, ErrorMessage());
        if (OnWriteToEventView)
            OnWriteToEventView(this, QStringLiteral("RoomOutNative"), QStringLiteral("Execute"), ErrorMessage());
    }
    return result;
}

// The note and the ErrorLevel belong to the blocking procedure alone, so a release can fail here
// only through an exception. A std::exception becomes code 2 and false; anything else passes to
// Execute, which ends the unit and rethrows.
bool TBaseRoomOutNative::CallRoomProcedure(int AMode, int ARoomNumberID, int AParentRoomNumber, const QDateTime& AStart,
                                           const QDateTime& AEnd, int AOutOfOrderMode)
{
    Step(QStringLiteral("CallRoomProcedure"));
    try {
        TExtStoredProc proc(AMode == 1 ? QStringLiteral("SetOutOfOrderRoom") : QStringLiteral("SetInOrderRoom"),
                            Connection);
        proc.ParamByName(QStringLiteral("ARoomNumberID")).Value = ARoomNumberID;
        proc.ParamByName(QStringLiteral("StartDate")).Value = AStart;
        proc.ParamByName(QStringLiteral("EndDate")).Value = AEnd;
        if (AMode == 1)
            proc.ParamByName(QStringLiteral("Note")).Value = Note;
        proc.ParamByName(QStringLiteral("OutOfOrderMode")).Value = AOutOfOrderMode;
        proc.ParamByName(QStringLiteral("ParentRoomNumber")).Value = AParentRoomNumber;
        proc.ExecProc();
        if (AMode == 1) {
            const int level = proc.ParamByName(QStringLiteral("ErrorLevel")).AsInteger();
            if (level != 0) {
                Fail(1, QStringLiteral("SP SetOutOfOrder failed with error code %1").arg(level));
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        Fail(2, QStringLiteral("SP failed with exception %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
}

bool TBaseRoomOutNative::SetRelatedRooms(int AMode, bool AIsParentRoom, int AOutOfOrderMode, const QDateTime& AStart,
                                         const QDateTime& AEnd)
{
    if (AIsParentRoom) {
        if (!CallRoomProcedure(AMode, 0, RoomNumberID, AStart, AEnd, AOutOfOrderMode))
            return false;
        // The check uses the same connection as the procedure and so sees blocks that are not
        // committed yet. It looks at the start date only, not at the whole period.
        if (AMode == 1 && TRoomFX::HasChilds(RoomNumberID, Connection)
            && TRoomFX::GetNumberOfOccupiedRoomsInParentRoom(RoomNumberID, AStart.date(), Connection) <= 0) {
            Fail(4, QCoreApplication::translate("TBaseRoomOutNative", "Setting sub rooms occupied for this room "
                                                                      "failed.\r\nPlease contact Lumivert."));
            return false;
        }
        return true;
    }
    const int parent = TRoomFX::GetParentRoomID(RoomNumberID, Connection);
    if (parent < 1)
        return true;
    if (!CallRoomProcedure(AMode, parent, 0, AStart, AEnd, AOutOfOrderMode))
        return false;
    if (AMode == 1 && !TRoomFX::HasChilds(RoomNumberID, Connection)
        && !TRoomFX::ExistsOccupiedParentRoom(RoomNumberID, AStart.date(), Connection)) {
        Fail(4, QCoreApplication::translate("TBaseRoomOutNative",
                                            "Setting parent room occupied for this room failed.\r\nPlease contact "
                                            "Lumivert."));
        return false;
    }
    return true;
}

bool TBaseRoomOutNative::RecalculateRelatedRooms(int AOutOfOrderMode)
{
    Step(QStringLiteral("RecalculateRelatedRooms"));
    const bool isParent = TRoomFX::HasChilds(RoomNumberID, Connection);
    int mode = AOutOfOrderMode;
    QDateTime start = StartDate;
    QDateTime end = EndDate;
    if (!isParent) {
        // For a sub-room a booked sibling outranks one out of order, and either replaces the mode
        // passed in. A parent keeps that mode and its own dates.
        if (TRoomFX::ExistsOtherReservedRoomsWithSameParent(RoomNumberID, StartDate, EndDate, Connection))
            mode = kModeOccupied;
        else if (TRoomFX::ExistsOtherOOORoomsWithSameParent(RoomNumberID, StartDate, EndDate, Connection))
            mode = kModeBlocked;
        QDateTime first = StartDate;
        QDateTime last = EndDate;
        TRoomFX::GetMinMaxDatesSameParent(RoomNumberID, first, last, false, Connection);
        // The release covers the wider of both ranges: a command for the 10th to the 12th in a
        // family taken from the 8th to the 11th releases the 8th to the 12th.
        start = !first.isValid() || StartDate < first ? StartDate : first;
        end = !last.isValid() || EndDate > last ? EndDate : last;
    }
    // The release has to come first; run after the loop it would remove the blocks just set.
    if (!SetRelatedRooms(0, isParent, mode, start, end))
        return false;
    // The first period that cannot be blocked fails the run; a later one
    // succeeding does not hide it.
    for (const TRoomPeriod& period :
         TRoomFX::GetPeriodsWithSameParent(RoomNumberID, StartDate, EndDate, isParent, Connection))
        if (!SetRelatedRooms(1, isParent, mode, period.StartDate, period.EndDate))
            return false;
    return true;
}

bool TInOrderNative::PerformOperation()
{
    // The room itself is released first, and the family is recomputed only if that worked.
    return CallRoomProcedure(0, RoomNumberID, 0, StartDate, EndDate, RoomOwned ? kModeOwned : kModePlain)
           && RecalculateRelatedRooms(kModeBlocked);
}

bool TOccupiedDirectNative::PerformOperation()
{
    // Adds a block for exactly this stay; nothing is released and siblings are not consulted.
    return SetRelatedRooms(1, TRoomFX::HasChilds(RoomNumberID, Connection), kModeOccupied, StartDate, EndDate);
}

bool TOccupiedCalculatedNative::PerformOperation()
{
    return RecalculateRelatedRooms(kModeOccupied);
}

} // namespace vendrix
