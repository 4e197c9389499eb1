#pragma once
// The SQL functions the list statements call, each on both engines and
// registered by RegisterReportsLists():
// GetRoomNameFromRefNo (reference, guest): the name of the room of the person's
// first room booking line that has a room (as GetRoomIdFromReservation finds
// it); GetRoomNumberFromRefNo (reference, guest): that room's number as shown,
// as text. Both are '' for a person without a room.
// GetTotalNumberOfRooms (reference): the rooms of all the reservation's room
// lines, each line once (0 without lines).

#include "data/SqlFunctions.h"

#include <vector>

namespace vendrix {

const std::vector<TSqlFunction>& ListFunctions();

} // namespace vendrix
