#pragma once
// The outcome of the room allocation commands (deallocate, out-room and the
// automatic allocation): one signed code with a fixed English text. The codes are
// shared by the whole suite, so codes no command here sets keep their place.

#include <QString>

namespace vendrix {

enum TAllocationErrorCode : qint8 {
    aecUnknown = -1,
    aecSucces = 0,
    aecReservationLocked = 1,
    aecNoAvailableRooms = 2,
    aecNoAvailableParentRooms = 3,
    aecOldAndNewRoomEqual = 4,
    aecNoRoomAllocated = 5,
    aecNoHeatFile = 6,
    aecLinkedReservationInhouse = 7,
    aecReservationInhouse = 8,
    aecReservationNotDepartingToday = 9,
    aecRoomAlreadyAllocated = 10,
    aecRoomDoesNotExist = 11,
    aecWrongReservationStatus = 12,
    aecRoomIsInhouse = 13,
    aecRoomTypeMismatch = 14,
    aecNoParentRoom = 15,
    aecReservationGroupMismatch = 16,
    aecRoomOutOfOrder = 17,
    aecRoomNotAvailable = 18,
    aecCannotMoveInhouseToOtherHotel = 19,
    aecCannotMoveGroupToOtherHotel = 20,
    aecPaxGreaterThanMaxPax = 21,
    aecRoomViolatesOwnerSettlement = 22,
    aecNamelistCreated = 23,
    aecNamelistNotCreated = 24,
    aecAborted = 25,
    aecRoomLineDoesNotExist = 26,
    aecAllocationLocked = 27,
    aecNoSubReservations = 28
};
constexpr int AllocationErrorCodeCount = 30;

// The code's fixed text; "Unknown" for a value outside the codes.
QString AllocationErrorText(int ACode);

} // namespace vendrix
