#pragma once
// The counters of a reservation's room lines that the reservation model fills
// while it reads them and the name list's creation reads afterwards.

#include <QList>

namespace vendrix {

class TRoomlineCount {
public:
    bool FoundOneAllocatedLine = false;
    int NumberOfLinesOnMainRes = 0;
    int NumberOfLinesArrivingOnMainRes = 0;
    int NumberOfLinesWithMultibleRooms = 0;

    // The line numbers of the head's lines, in the order they were met.
    QList<int>& RoomlinesToNameList() { return FRoomlinesToNameList; }
    const QList<int>& RoomlinesToNameList() const { return FRoomlinesToNameList; }

private:
    QList<int> FRoomlinesToNameList;
};

} // namespace vendrix
