#pragma once
// The room manager's class functions: whether a room can be given for a stay,
// its parent room included where the hotel sells rooms in rooms.

#include "rooms/RoomTL.h"

#include <QDateTime>
#include <QList>

namespace vendrix {

class TRoomPeriodList;

class TRoomMX {
public:
    // Parent-room checks (availability/RoomMXAvailability.cpp). ARoomHotelCustomerNumber
    // answers the room's hotel, the logged-in hotel for a room below 1.
    static bool IsRoomAvailable(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                const QDateTime& ADeparture, TRoomNotAvailableReason& ANotAvailableReason,
                                int& ARoomHotelCustomerNumber);
    // The booking line's own room.
    static bool IsRoomAvailable(int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                TRoomNotAvailableReason& ANotAvailableReason, int& ARoomHotelCustomerNumber);
    // False when on a day of the stay without an occupied child the parent's room
    // type has nothing vacant or occupied left but rooms sold.
    static bool IsParentRoomAvailable(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture);
    // The rooms free for their stays; with rooms in rooms checked only child rooms
    // whose parents allow them.
    static QList<int> AvailableRooms(const QList<TRoomPeriodRec>& ARooms);
    // The child rooms of the list whose parent room type has a vacant unit on each
    // day the parent has no occupied child.
    static QList<int> isParentRoomsAvailable(const TRoomPeriodList& ARooms);
};

} // namespace vendrix
