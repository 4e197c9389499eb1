#pragma once
// The packet items (table PacketItem_New): the wares a packet sells, each with
// its time, price and text overrides. The wares area writes the table; the
// packets' own areas reach it through this class.

#include <utility>
#include <vector>

namespace vendrix {

class TDbState;

class TPacketItemFX {
public:
    // Copies the items of packet AFromPacket (only item AOnlyItem when it is above
    // 0) into packet AToPacket on the caller's state, each under a new number of
    // the packet-item series, by sort number; every column but the numbers is
    // the original's. The pairs (old item, new item), in the order copied.
    static std::vector<std::pair<int, int>> CopyItems(TDbState& AState, int AFromPacket, int AToPacket, int AOnlyItem);
};

} // namespace vendrix
