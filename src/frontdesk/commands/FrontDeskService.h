#pragma once
// The front desk as the till's folio tasks reach it: the check-out of a room
// folio and the status change a deposit payment brings, each run as the front
// desk's own command on the caller's state.

#include "folio/controller/FrontDeskCheckout.h"

namespace vendrix {

class TFrontDeskService : public IFrontDeskCheckout {
public:
    bool CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber) override;

    // The change-status command on the caller's state, under the folio window's
    // lock of the reservation: nothing is committed or shown, a refusal is logged.
    bool ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus,
                      bool ANightAuditRunning) override;
    // The table bookings of the guest (guest 0: of every guest) not yet in house
    // take the status.
    void ChangeLineStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus) override;
};

} // namespace vendrix
