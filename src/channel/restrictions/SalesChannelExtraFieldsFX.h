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
    // Criteria: the hotel's bands; only those of an availability other than 0.
    void SelectAllColors(int AHotelCustomerNumber);
    void SelectAvailabiltyNotZero(int AHotelCustomerNumber);
    // One row per automatic day colour (Color.AutoDayColor), by its setup
    // order from the top: the hotel's band where it has one (CustomerNumber,
    // Availability; CustomerNumber 0 without), ColorID, ColorName, Color (the
    // colour's value, red in the low byte) and AvailTo 0. The hotel is kept
    // for ApplyUpdates.
    void SelectColorsForSetup(int AHotelCustomerNumber);
    // Writes the setup rows' availabilities on this query's state: a row with
    // a band changes it, another gets one (a null availability as 0). False,
    // writing nothing, before a setup was selected.
    bool ApplyUpdates();
    // In the caller's unit: every hotel's band of that colour is deleted.
    static void DeleteDayColor(TDbState* AState, int AColorID);
    static TSalesChannelExtraFieldsFX& Shared();

private:
    int FSetupHotel = -1;
};

} // namespace vendrix
