#pragma once
// The room commands over parent rooms and their sub-rooms: when one room of a
// family is booked, out of order or released, its related rooms are blocked or
// released for the same period, so the parent is never sold while a sub-room is
// taken, nor a sub-room while the parent is. The blocks are written by the
// procedures SetOutOfOrderRoom and SetInOrderRoom on the command's connection.
//
//     auto occupied = TBaseNativeComponent::Create<TOccupiedDirectNative>();
//     occupied->RoomNumberID = room; occupied->StartDate = arrival; occupied->EndDate = departure;
//     occupied->Connection = work.State();  // the caller's unit: nothing is committed
//     if (!occupied->Execute()) ... occupied->ErrorCode(), occupied->ErrorMessage()

#include "data/framework/BaseNativeComponent.h"

#include <QDateTime>

namespace vendrix {

class TBaseRoomOutNative : public TBaseNativeComponent {
public:
    int RoomNumberID = 0;
    QDateTime StartDate;
    QDateTime EndDate;
    QString Note;
    // -1 not run, 0 no error, 1 the out-of-order procedure reported an error level,
    // 2 a procedure raised, 4 the related rooms do not count as occupied after it.
    // Kept until the next failure.
    int ErrorCode() const { return FErrorCode; }

    // False for a room below 1 without a call. A connection not given is the
    // command's own unit of work, committed on success.
    bool Execute() override;

protected:
    QString ClassName() const override { return QStringLiteral("TBaseRoomOutNative"); }
    void InitFields() override;
    virtual bool PerformOperation() = 0;

    // AMode 1 blocks (SetOutOfOrderRoom), 0 releases (SetInOrderRoom) the room
    // ARoomNumberID, or with 0 the sub-rooms of AParentRoomNumber.
    bool CallRoomProcedure(int AMode, int ARoomNumberID, int AParentRoomNumber, const QDateTime& AStart,
                           const QDateTime& AEnd, int AOutOfOrderMode);
    // Blocks or releases the related rooms of the command's room: a parent's
    // sub-rooms, a sub-room's parent; a room of no family has none.
    bool SetRelatedRooms(int AMode, bool AIsParentRoom, int AOutOfOrderMode, const QDateTime& AStart,
                         const QDateTime& AEnd);
    // Releases the related rooms over the family's period and blocks them again
    // for each period the family's bookings still need.
    bool RecalculateRelatedRooms(int AOutOfOrderMode);

    int FErrorCode = -1;

private:
    void Fail(int ACode, const QString& AMessage);
};

// The out-of-order family: the room owner's own use is a mode of its own.
class TBaseOutOfOrderNative : public TBaseRoomOutNative {
public:
    bool RoomOwned = false;

protected:
    QString ClassName() const override { return QStringLiteral("TBaseOutOfOrderNative"); }
    void InitFields() override;
};

// Puts the room back in order for the period and recomputes its related rooms.
class TInOrderNative : public TBaseOutOfOrderNative {
protected:
    QString ClassName() const override { return QStringLiteral("TInOrderNative"); }
    bool PerformOperation() override;
};

// Blocks the related rooms for the room's stay.
class TOccupiedDirectNative : public TBaseRoomOutNative {
protected:
    QString ClassName() const override { return QStringLiteral("TOccupiedDirectNative"); }
    bool PerformOperation() override;
};

// Recomputes the blocks of the related rooms from the bookings that remain.
class TOccupiedCalculatedNative : public TBaseRoomOutNative {
protected:
    QString ClassName() const override { return QStringLiteral("TOccupiedCalculatedNative"); }
    bool PerformOperation() override;
};

} // namespace vendrix
