#pragma once
// The front desk as the till's folio tasks reach it: the check-out of a room
// folio and the status change a deposit payment brings, each run as the front
// desk's own command on the caller's state.

#include "folio/controller/FrontDeskCheckout.h"

#include <memory>

namespace vendrix {

class TCheckOutGUI;

class TFrontDeskService : public IFrontDeskCheckout {
public:
    TFrontDeskService();
    ~TFrontDeskService() override;

    // The zero-balance closing: the command alone, no questions, no next guest; the
    // relation manager's export starts when the caller's unit commits.
    bool CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber) override;

    // The change-status command on the caller's state, under the folio window's
    // lock of the reservation: nothing is committed or shown, a refusal is logged.
    bool ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus,
                      bool ANightAuditRunning) override;
    // The table bookings of the guest (guest 0: of every guest) not yet in house
    // take the status.
    void ChangeLineStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus) override;
    // The folio window's check-out in its three steps: the questions before the
    // caller's unit, the command in it, and after its commit the outside calls and
    // what to open next. The check-out is kept from one step to the next.
    void PrepareCheckOut(int AReferenceNumber, int AGuestNumber) override;
    bool CheckOutGui(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ANightAuditRunning,
                     bool AIgnoreLock) override;
    TCheckOutAction AfterCommit(int AReferenceNumber, int AGuestNumber) override;

private:
    // The check-out of AReferenceNumber/AGuestNumber, the one prepared when it is.
    TCheckOutGUI& GuiCheckOut(int AReferenceNumber, int AGuestNumber);
    std::unique_ptr<TCheckOutGUI> FCheckOut;
};

} // namespace vendrix
