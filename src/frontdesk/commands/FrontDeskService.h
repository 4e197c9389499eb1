#pragma once
// The front desk as the till's folio tasks reach it: the check-out of a room
// folio and the status change a deposit payment brings, each run as the front
// desk's own command on the caller's state.

#include "folio/controller/FrontDeskCheckout.h"

namespace vendrix {

class TFrontDeskService : public IFrontDeskCheckout {
public:
    bool CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber) override;
};

} // namespace vendrix
