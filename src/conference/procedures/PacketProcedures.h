#pragma once
// The database function of the packet list, registered by RegisterConference():
//   GetPacketNumberHotelsStr(PacketNumber): the hotels the packet is in (the
//     hotels of the departments its items link with type 1), their numbers in
//     ascending order joined by ","; '' when none.
// And the procedure (RegisterPacketProcedures(), on the caller's state):
//   CopyPacket(OldPacketNumber, NewPacketNumber, NewPacketName, NewDescription,
//     APacketItemId): copies packet OldPacketNumber into NewPacketNumber. A new
//     packet is made from the old one's row with the new name and description,
//     not deleted; a
//     packet that exists keeps its row and takes the items. APacketItemId above
//     0 copies that item only, else every item. Each copied item gets a new
//     number (wares' TPacketItemFX) and the original's department and room-type
//     links. Refused: the same or no destination number, an old packet that does
//     not exist, an item that is not the old packet's.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetPacketNumberHotelsStrFunction();
void RegisterPacketProcedures();

} // namespace vendrix
