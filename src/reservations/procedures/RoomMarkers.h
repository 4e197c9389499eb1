#pragma once

namespace vendrix {

// The procedures over the marker lines of rooms (room booking lines of reference
// 0 out of order, -3 occupied by a related room), each on the caller's state
// inside its transaction, from the hotel's system date (System.SystemDate, today
// when it has none); each marker line written is linked to its marker's head
// row, which is written when it is missing (MarkerLines.h):
// - SetOutOfOrderRoomAllFuture(TheRoomNumberID): puts the room out of order from
//   the system date on, with no end (a reference-0 line to 99991231 23:59, its
//   number drawn from the room-line series).
// - SetOutOfOrderRoomAllFutureAllRooms(TheRoomNumber): renews the occupation
//   markers of the room's family (its parent room and the parent's beds): the
//   markers that end on or after the system date go, and each guest line of a
//   family room ending then or later marks that room's parent, or a parent's
//   beds, occupied for the line's stay.
// - DeallocateReservation(ReferenceNumber, LineNumber, UserIDNumber, out
//   ErrorLevel): takes the room off the reservation's line and renews the
//   family's markers. ErrorLevel -1 when the line has no room, 1 when a person on
//   it is in house, 2 when a person on it is locked by another user, 3 when the
//   reservation has no such line, 4 when every person on it is out of house,
//   cancelled or a no-show, 0 when done.
// - DeleteOutOfOrderAndOutForService(RoomNumber, out DeletedRows): the room's
//   out-of-order (reference 0) and out-for-service (-2) lines go with their
//   links (a marker line has no other); DeletedRows counts the lines.

void RegisterRoomMarkers();

} // namespace vendrix
