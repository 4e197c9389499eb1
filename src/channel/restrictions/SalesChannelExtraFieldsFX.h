#pragma once
// The automatic day colours of each hotel (SalesChannelExtraFields): a band
// names the colour and the lowest number of vacant rooms from which it applies;
// the band at 0 is the one for no vacant rooms.

#include "schema/fx/BaseSalesChannelExtraFieldsFX.h"

namespace vendrix {

class TBaseQuery;

class TSalesChannelExtraFieldsFX : public TBaseSalesChannelExtraFieldsFX {
public:
    explicit TSalesChannelExtraFieldsFX(TDbState* AState = nullptr);

    // The hotel has a band whose availability is neither null nor 0.
    static bool DoesDayColorsExists(int AHotelCustomerNumber);
    // The colour of the band for that number of vacant rooms; -1 when the
    // hotel has no bands or none applies.
    static int GetDayColorFromVacantRooms(int AHotelCustomerNumber, int AVacantRooms);
    // Sets on AQuery the band with the highest availability not above
    // AAvailability (the band at 0 when below 1), without opening it.
    static void SelectColorByAvailability(TBaseQuery& AQuery, int AHotelCustomerNumber, int AAvailability);
};

} // namespace vendrix
