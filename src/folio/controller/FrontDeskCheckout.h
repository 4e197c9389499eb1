#pragma once
// The front desk's check-out command as a folio task runs it on a reservation
// guest whose folios are closed without the folio window: it checks the guest out
// on the caller's state, inside its transaction, and leaves the linked
// sub-reservations as they are. The front-desk area installs it; until then there
// is no front desk, the command refuses and no room or hall guest is checked out.

#include "core/ServicePoint.h"

namespace vendrix {

class TDbState;

class IFrontDeskCheckout {
public:
    virtual ~IFrontDeskCheckout() = default;
    // True when the reservation guest was checked out; nothing the caller's
    // transaction would have to keep is written when it refuses.
    virtual bool CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber) = 0;
};

class TNoFrontDeskCheckout : public IFrontDeskCheckout {
public:
    static constexpr const char* kServiceName = "folio/controller: front-desk check-out";
    bool CheckOut(TDbState*, int, int) override { return false; }
};

using TFrontDeskCheckout = TServiceInterface<IFrontDeskCheckout, TNoFrontDeskCheckout>;

} // namespace vendrix
