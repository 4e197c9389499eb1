#pragma once
// The hotels of an availability count, sorted by hotel number, and the customer
// numbers of those among them that sell rooms inside rooms.

#include "types/HotelInfo.h"

#include <QList>

namespace vendrix {

class TAvailabilityHotelList : public THotelInfoList {
public:
    // Adds the hotel; its customer number joins RoomInRoomList once when the hotel
    // has hsEnableRoomInRoom on. The index the hotel was appended at.
    int Add(const THotelInfo& AValue) override;
    void Clear() override;
    const QList<int>& RoomInRoomList() const { return FRoomInRoomList; }

private:
    QList<int> FRoomInRoomList;
};

} // namespace vendrix
