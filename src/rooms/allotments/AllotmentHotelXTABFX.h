#pragma once
// The hotels an allotment belongs to (table AllotmentHotelXTAB), by their hotel
// customer numbers.

#include "schema/fx/BaseAllotmentHotelXTABFX.h"

namespace vendrix {

class TAllotmentHotelXTABFX : public TBaseAllotmentHotelXTABFX {
public:
    explicit TAllotmentHotelXTABFX(TDbState* AState = nullptr);

    static bool BelongsToHotel(int AAllotmentNumber, int AHotelCustomerNumber);
    // "" when the allotment has no hotel.
    static QString HotelCustomerNumbersAsCSV(int AAllotmentNumber);
    // The allotment's hotels become those of the comma list (empty: none), on the
    // caller's state inside its transaction; a piece that is no number is refused
    // before anything changes.
    static void Save(TDbState* AState, int AAllotmentNumber, const QString& AHotelCustomerNumbers);
};

} // namespace vendrix
