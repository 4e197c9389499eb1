#pragma once
// The two room lookups of the payment entry, installed at start-up by the areas
// that own rooms and reservations: the visible number of a room, and the room of a
// reservation guest's stay. With none installed a guest has no room (0).

#include <memory>

namespace vendrix {

class IRoomNumbers {
public:
    virtual ~IRoomNumbers() = default;
    // The number a room is shown by, from its id.
    virtual int GetRoomNumberFromRoomID(int ARoomId) = 0;
};

class IStayRooms {
public:
    virtual ~IStayRooms() = default;
    // The room id of the reservation guest's stay; 0 when the stay has no room.
    virtual int StayRoomId(int AReferenceNumber, int AGuestNumber) = 0;
};

class TRoomLookups {
public:
    static void SetRoomNumbers(std::shared_ptr<IRoomNumbers> ARoomNumbers);
    static void SetStayRooms(std::shared_ptr<IStayRooms> AStayRooms);
    // The visible number of the room of the guest's stay; 0 when the stay has no
    // room or a lookup is not installed.
    static int GuestRoomNumber(int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
