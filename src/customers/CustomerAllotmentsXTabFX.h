#pragma once
// The allotments (room quotas) that belong to a customer in a hotel: one row per
// allotment, customer and hotel.

#include "schema/fx/BaseCustomerAllotmentsXTabFX.h"

namespace vendrix {

class TCustomerAllotmentsXTabFX : public TBaseCustomerAllotmentsXTabFX {
public:
    explicit TCustomerAllotmentsXTabFX(TDbState* AState = nullptr);

    // The customer's allotments in the hotel.
    void SelectAllotment(int ACustomerNumber, int AHotelNumber);
};

} // namespace vendrix
