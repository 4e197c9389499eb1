/*
 * Answers hotel and type-name lookups from the shared rooms and room types, taking a number of
 * zero or less as not given.
 */
#include "search/ui/ReservationListRooms.h"

#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"

namespace vendrix {
namespace ReservationListRooms {

int HotelOf(int ARoomNumberKey, int ARoomTypeNumber)
{
    if (ARoomNumberKey > 0 && TRoomFX::Shared().Locate(QStringLiteral("RoomNumber"), {ARoomNumberKey}))
        return TRoomFX::Shared().FieldByName(QStringLiteral("HotelNumber")).toInt();
    // Also reached when a positive room key is not found, so the type can still decide the hotel.
    if (ARoomTypeNumber > 0)
        return TRoomTypeFX::GetRoomTypeNumberHotelNumber(ARoomTypeNumber);
    return -1;
}

QString TypeName(int ARoomTypeNumber)
{
    return ARoomTypeNumber > 0 ? TRoomTypeFX::GetRoomType(ARoomTypeNumber) : QString();
}

} // namespace ReservationListRooms
} // namespace vendrix
