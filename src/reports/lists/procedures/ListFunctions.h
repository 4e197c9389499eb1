#pragma once
// The SQL functions the list statements call, each on both engines and
// registered by RegisterReportsLists():
// GetRoomNameFromRefNo (reference, guest): the name of the room of the person's
// first room booking line that has a room (as GetRoomIdFromReservation finds
// it); GetRoomNumberFromRefNo (reference, guest): that room's number as shown,
// as text. Both are '' for a person without a room.
// GetTotalNumberOfRooms (reference): the rooms of all the reservation's room
// lines, each line once (0 without lines).
// GetReservationStatusAtDateFollowup (reference, guest, date): the row's status
// as its latest log entry (ReservationFollowUpXTab, FollowUp.ReservationStatus)
// dated at or before the date recorded it; its present status when none did.
// GetReservationCreateStatus (reference): the status of the head's first log
// entry of a creation (FollowUp.SubType 1); the head's present status without.
// Both are -1 for a row that does not exist.

#include "data/SqlFunctions.h"

#include <vector>

namespace vendrix {

const std::vector<TSqlFunction>& ListFunctions();

} // namespace vendrix
