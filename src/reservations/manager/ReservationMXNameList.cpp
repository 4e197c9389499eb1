// Whether a group reservation still waits for its name list, read from the head's
// room-line links and their lines.

#include "reservations/manager/ReservationMX.h"

#include "reservations/RatePricing.h"
#include "reservations/ReservationTL.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The name-list setting a line is booked with: its own for a line split into
// periods by hand, else its product's, else the hotel's for lines without a
// product.
TNameListSetting EffectiveNameListSetting(TReservationRoomLineFX& ALine)
{
    if (ALine.GetAsInteger(QStringLiteral("Day2")) != 0 && !ALine.GetAsBoolean(QStringLiteral("AutoPlusProduct")))
        return TNameListSetting(ALine.GetAsInteger(QStringLiteral("NameListSetting")));
    const int product = ALine.GetAsInteger(QStringLiteral("ProductNumber"));
    if (product > 0)
        return TRatePricing::Get()->GetNamelistSetting(product);
    return THotelSetupTX::SettingBool(hsNULLProductNameListReservationPerPerson, 0) ? nlsNameListPerPerson
                                                                                    : nlsNameListPerRoomHall;
}

} // namespace

bool TReservationMX::NameListMissing(int AReferenceNumber)
{
    TReservationRoomLineFX lines;
    lines.SelectFromReservationNumber(AReferenceNumber, 0);
    lines.Open();
    const int links = lines.RecordCount();
    if (links != 1)
        return links > 1;
    lines.First();
    if (lines.GetAsInteger(QStringLiteral("NumberOfRooms")) > 1)
        return true;
    if (!THotelSetupTX::SettingBool(hsNamelistPerPersonMandatory, 0)
        || EffectiveNameListSetting(lines) != nlsNameListPerPerson)
        return false;
    return lines.GetAsInteger(QStringLiteral("Adults")) + lines.GetAsInteger(QStringLiteral("Children1"))
               + lines.GetAsInteger(QStringLiteral("Children2"))
           > 1;
}

bool TReservationMX::NameListMissing(int AReferenceNumber, int AGuestNumber)
{
    return AGuestNumber == 0 && NameListMissing(AReferenceNumber);
}

} // namespace vendrix
