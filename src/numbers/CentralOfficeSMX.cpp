/*
 * Answers central booking questions from the hotel settings: four switches per customer number,
 * and the booking type, which decides whether HotelNumberLocal searches the hotel list.
 */
#include "numbers/CentralOfficeSMX.h"

#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

bool TCentralOfficeSMX::BookkeepingPerHotel(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsBookkeepingPerHotel, ACustomerNumber);
}

bool TCentralOfficeSMX::CentralBookingRefreshPlansOnActivate(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsCentralBookingRefreshPlansOnActivate, ACustomerNumber);
}

bool TCentralOfficeSMX::CentralOfficeSeperateResSeries(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsCentralOfficeSeperateResSeries, ACustomerNumber);
}

bool TCentralOfficeSMX::ExportOnRozude(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsExportOnRozude, ACustomerNumber);
}

TCentralOfficeType TCentralOfficeSMX::CentralBookingType()
{
    // A stored 263 (0x107) gives 7, cotMPMS. Values from 8 to 255 pass through although no
    // enumerator has them, so a switch over the type needs a default.
    return static_cast<TCentralOfficeType>(THotelSetupTX::SettingInt(hsCentralBookingType, 0) & 0xFF);
}

int TCentralOfficeSMX::HotelNumberLocal()
{
    if (CentralBookingType() != cotMPMS)
        return 0;
    for (const THotelRow& hotel : THotelList::Hotels())
        if (hotel.LocalHotel)
            return hotel.HotelNumber;
    return 0;
}

} // namespace vendrix
