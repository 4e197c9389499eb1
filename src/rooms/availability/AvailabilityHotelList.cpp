/*
 * Extends the base list's Add and Clear so that adding a hotel may also record its customer number
 * once, and clearing empties both lists.
 */
#include "rooms/availability/AvailabilityHotelList.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

int TAvailabilityHotelList::Add(const THotelInfo& AValue)
{
    const int index = THotelInfoList::Add(AValue);
    if (THotelSetupTX::SettingBool(hsEnableRoomInRoom, AValue.HotelCustomerNumber)
        && !FRoomInRoomList.contains(AValue.HotelCustomerNumber))
        FRoomInRoomList << AValue.HotelCustomerNumber;
    return index;
}

void TAvailabilityHotelList::Clear()
{
    THotelInfoList::Clear();
    FRoomInRoomList.clear();
}

} // namespace vendrix
