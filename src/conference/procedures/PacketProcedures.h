#pragma once
// The database function of the packet list, registered by RegisterConference():
//   GetPacketNumberHotelsStr(PacketNumber): the hotels the packet is in (the
//     hotels of the departments its items link with type 1), their numbers in
//     ascending order joined by ","; '' when none.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetPacketNumberHotelsStrFunction();

} // namespace vendrix
