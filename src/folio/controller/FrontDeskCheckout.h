#pragma once
// The front desk's check-out command as a folio task runs it on a reservation
// guest whose folios are closed without the folio window: it checks the guest out
// on the caller's state, inside its transaction, and leaves the linked
// sub-reservations as they are. The front-desk area installs it; until then there
// is no front desk, the command refuses and no room or hall guest is checked out.

#include "core/ServicePoint.h"

namespace vendrix {

class TDbState;

// What the front desk asks the till to do after a folio window's check-out: open
// the main reservation or the linked one that is still open.
enum TCheckOutAction { coaNoAction, coaOpenMainRes, coaOpenLinkedRes };

class IFrontDeskCheckout {
public:
    virtual ~IFrontDeskCheckout() = default;
    // True when the reservation guest was checked out; nothing the caller's
    // transaction would have to keep is written when it refuses.
    virtual bool CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber) = 0;

    // ---- The check-out of a folio window and the deposit's status change ----------
    // Before the caller opens the check-out's unit of work: what the check-out will
    // need to know is asked now (a booking that the stay ended now would overlap).
    virtual void PrepareCheckOut(int /*AReferenceNumber*/, int /*AGuestNumber*/) {}
    // The front desk's own check-out command on the caller's state, inside its
    // transaction; true when the guest was checked out.
    virtual bool CheckOutGui(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/,
                             bool /*ANightAuditRunning*/, bool /*AIgnoreLock*/)
    {
        return false;
    }
    // Runs once the caller committed the check-out; what the till is to open next.
    virtual TCheckOutAction AfterCommit(int /*AReferenceNumber*/, int /*AGuestNumber*/) { return coaNoAction; }
    // A deposit payment moves the reservation guest to AStatus on the caller's state.
    virtual bool ChangeStatus(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/, int /*AStatus*/,
                              bool /*ANightAuditRunning*/)
    {
        return false;
    }
    // The guest's hall and table lines (guest 0: the whole reservation's) follow.
    virtual void ChangeLineStatus(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/, int /*AStatus*/)
    {
    }
};

class TNoFrontDeskCheckout : public IFrontDeskCheckout {
public:
    static constexpr const char* kServiceName = "folio/controller: front-desk check-out";
    static constexpr const char* kServiceOwner = "frontdesk";
    bool CheckOut(TDbState*, int, int) override { return false; }
};

using TFrontDeskCheckout = TServiceInterface<IFrontDeskCheckout, TNoFrontDeskCheckout>;

} // namespace vendrix
