/*
 * Keeps the room types sorted at every Add, which BinarySearch relies on; a RoomTypeNumber changed
 * in place through the index operator would break that order.
 */
#include "rooms/roomtypes/RoomTypeTL.h"

#include <algorithm>

namespace vendrix {

namespace {

bool ByNumber(const std::unique_ptr<TRoomTypeInfo>& AFirst, const std::unique_ptr<TRoomTypeInfo>& ASecond)
{
    return AFirst->RoomTypeNumber < ASecond->RoomTypeNumber;
}

} // namespace

int TRoomTypeList::Add(std::unique_ptr<TRoomTypeInfo> AValue)
{
    const int index = Count();
    FItems.push_back(std::move(AValue));
    std::stable_sort(FItems.begin(), FItems.end(), ByNumber);
    return index;
}

void TRoomTypeList::Delete(int AIndex)
{
    FItems.erase(FItems.begin() + AIndex);
}

int TRoomTypeList::BinarySearch(int ARoomTypeNumber) const
{
    const auto found = std::lower_bound(
        FItems.begin(), FItems.end(), ARoomTypeNumber,
        [](const std::unique_ptr<TRoomTypeInfo>& AItem, int ANumber) { return AItem->RoomTypeNumber < ANumber; });
    // lower_bound stops at the first number not below the one sought: with 3, 5 and 9 listed, 6
    // stops at 9 and gives -1.
    if (found == FItems.end() || (*found)->RoomTypeNumber != ARoomTypeNumber)
        return -1;
    return static_cast<int>(found - FItems.begin());
}

} // namespace vendrix
