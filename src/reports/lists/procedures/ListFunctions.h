#pragma once
// The SQL functions the hall list statement calls, each on both engines and
// registered by RegisterReportsLists():
// GetRoomNameFromRefNo (reference, guest): the name of the room of the person's
// first room booking line that has a room (as GetRoomIdFromReservation finds
// it); GetRoomNumberFromRefNo (reference, guest): that room's number as shown,
// as text. Both are '' for a person without a room.

#include "data/SqlFunctions.h"

#include <vector>

namespace vendrix {

const std::vector<TSqlFunction>& ListFunctions();

} // namespace vendrix
