#pragma once
// What the ware entry needs of a folio's guest for the customer discount: the
// point of sale of its reservation, the customer its address is linked to and the
// address's own discount rate.

#include "core/Currency.h"

namespace vendrix {

struct TWareEntryCustomer {
    int PointOfSale = 0;
    int CustomerNumber = 0;
    TCurrency DiscountRate;
};

class TWareEntryFX {
public:
    // On the read state; zeros for a folio without reservation or address.
    static TWareEntryCustomer FolioCustomer(int AFolioNumber);
};

} // namespace vendrix
