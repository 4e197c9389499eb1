/*
 * Collects one hotel's relation manager settings into a request, turning stored texts into
 * switches and address kinds so that odd or blank values end in a fixed default.
 */
#include "folio/client/CheckoutServices.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// A switch setting as it may be stored: "1", "True" or "Yes" is on.
bool Switch(TSetting ASetting, int AHotel)
{
    // Trimmed and compared without regard to case, so " TRUE " is on. Blank text, "0" and even "2"
    // are off.
    const QString text = THotelSetupTX::Setting(ASetting, AHotel).trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

TChosenType Kind(TSetting ASetting, int AHotel)
{
    // toInt gives 0 for text that is no number, so the flag is what tells a stored "0" from a
    // blank setting. The range test comes before the cast, both ends included; whatever falls
    // outside it becomes ctGuest.
    bool number = false;
    const int value = THotelSetupTX::Setting(ASetting, AHotel).trimmed().toInt(&number);
    return number && value >= ctDummy && value <= ctNotDefined ? TChosenType(value) : ctGuest;
}

} // namespace

TRelationManagerRequest RelationManagerSettingsOf(int AHotelCustomerNumber)
{
    const int hotel = AHotelCustomerNumber;
    TRelationManagerRequest request;
    request.RelationManagerEnable = Switch(hsRelationManagerEnable, hotel);
    request.KVBRelationManagerEnable = Switch(hsKVBRelationManagerEnable, hotel);
    request.RelationManagerSendRoomInfo = Switch(hsRelationManagerSendRoomInfo, hotel);
    request.RelationManagerSendHallInfo = Switch(hsRelationManagerSendHallInfo, hotel);
    request.RelationManagerSendTableInfo = Switch(hsRelationManagerSendTableInfo, hotel);
    request.RelationManagerAddressInfoRoom = Kind(hsRelationManagerAddressInfoRoom, hotel);
    request.RelationManagerAddressInfoHall = Kind(hsRelationManagerAddressInfoHall, hotel);
    request.RelationManagerAddressInfoTable = Kind(hsRelationManagerAddressInfoTable, hotel);
    request.HotelCustomerNumber = hotel;
    return request;
}

} // namespace vendrix
