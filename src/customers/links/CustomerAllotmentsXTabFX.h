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
    // The customer's rows of the hotel become one per allotment of AAllotments,
    // on the caller's state.
    static void Replace(TDbState* AState, int ACustomerNumber, int AHotelNumber, const QList<int>& AAllotments);
};

} // namespace vendrix
