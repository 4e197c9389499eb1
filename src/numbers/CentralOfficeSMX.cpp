#include "numbers/CentralOfficeSMX.h"

#include "data/SettingsReader.h"
using namespace TDataSettings;
#include "numbers/SharedHotels.h"

bool TCentralOfficeSMX::BookkeepingPerHotel(int ACustomerNumber)
{
    return TSettingsReader::SettingBool(hsBookkeepingPerHotel, ACustomerNumber);
}

bool TCentralOfficeSMX::CentralBookingRefreshPlansOnActivate(int ACustomerNumber)
{
    return TSettingsReader::SettingBool(hsCentralBookingRefreshPlansOnActivate, ACustomerNumber);
}

bool TCentralOfficeSMX::CentralOfficeSeperateResSeries(int ACustomerNumber)
{
    return TSettingsReader::SettingBool(hsCentralOfficeSeperateResSeries, ACustomerNumber);
}

bool TCentralOfficeSMX::ExportOnRozude(int ACustomerNumber)
{
    return TSettingsReader::SettingBool(hsExportOnRozude, ACustomerNumber);
}

TCentralOfficeType TCentralOfficeSMX::CentralBookingType()
{
    return static_cast<TCentralOfficeType>(TSettingsReader::SettingInt(hsCentralBookingType, 0) & 0xFF);
}

int TCentralOfficeSMX::HotelNumberLocal()
{
    if (CentralBookingType() != cotMPMS)
        return 0;
    for (const THotel& hotel : TSharedHotels::Hotels())
        if (hotel.LocalHotel)
            return hotel.HotelNumber;
    return 0;
}
