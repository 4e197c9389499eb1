#pragma once
// The locations a hotel of the chain offers: one row per hotel (its customer
// number) and location.

#include "schema/fx/BaseLocationCustomerXTabFX.h"

#include <QList>

namespace vendrix {

class TLocationCustomerXTabFX : public TBaseLocationCustomerXTabFX {
public:
    explicit TLocationCustomerXTabFX(TDbState* AState = nullptr);

    static bool IsLocationInHotel(int ALocationID, int AHotelCustomerNumber);
    // Replaces the hotel's locations by the ticked ones, in the caller's unit of
    // work: nothing is stored until it commits.
    static void SaveHotelLocations(TDbState* AState, int AHotelCustomerNumber, const QList<int>& ALocationIDs);
};

} // namespace vendrix
