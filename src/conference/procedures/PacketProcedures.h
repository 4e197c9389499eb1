#pragma once
// The database procedure of the packet set-up, registered by
// RegisterConference(); it runs on the caller's state, inside its transaction.
//
//   CopyPacket(OldPacketNumber, NewPacketNumber, NewPacketName, NewDescription,
//     APacketItemId): the items of packet OldPacketNumber, with their department
//     and room type links, copied to packet NewPacketNumber, which is made with
//     the new name, the new description and the old packet's flag when it does
//     not exist (an existing one keeps its own). APacketItemId above 0 copies
//     only that item of the old packet. The copies get the numbers after the
//     highest item number, in the order of the old numbers. A missing old packet
//     or an item not of it is refused.
//
// And the database function of the packet list, registered by
// RegisterConference() as well:
//   GetPacketNumberHotelsStr(PacketNumber): the hotels the packet is in (the
//     hotels of the departments its items link with type 1), their numbers in
//     ascending order joined by ","; '' when none.

#include "data/SqlFunctions.h"

namespace vendrix {

void RegisterPacketProcedures();
const TSqlFunction& GetPacketNumberHotelsStrFunction();

} // namespace vendrix
