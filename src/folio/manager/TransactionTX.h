#pragma once
// The entry through which the rest of the till posts a request: it wraps the
// transaction manager's DoCharge in a unit of work, keeps or undoes the posting by
// the result and posts again while the error handler asks for a retry. A payment
// through the bonus system is handed to a TChargeAsyncThread, which updates the
// guest's loyalty card first and posts on a state of its own.
//
// The unit of work: given the caller's state (inside a transaction), each attempt
// runs under a savepoint of it, and only that savepoint is undone before a retry;
// the caller commits or rolls back. Given none, the facade takes a state of its own
// in a transaction and commits it on success, rolls it back otherwise. No
// transaction of the facade's is open while the error handler asks the user: the
// attempt is undone first and the next one starts afresh. The deletion note of a
// reversal is asked before the unit of work begins (a cancelled note posts nothing).
//
// False always means that nothing was written. A sale of a gift-certificate ware
// whose certificate handler fails after the posting stands stays true and carries
// rcfGlobalGiftCertificate as a warning.

#include "core/ServicePoint.h"
#include "folio/manager/Charge.h"

#include <functional>

namespace vendrix {

class TDbState;
class TRowSet;
class TTransactionMX;

// After each synchronous charge of a TTransaction (with the request), and when a
// background charge ended (with the thread's copy, on the creating thread).
using TAfterChargeEvent = std::function<void(TTransaction* ACharge)>;
// After a sale of a gift-certificate ware: committed when the facade posted on a
// unit of its own; still in the caller's unit (ASender->State()) otherwise.
using TGiftCertificateEvent = std::function<void(TTransactionMX* ASender, TCharge& ACharge)>;
// Updates the loyalty card of a bonus payment before it is posted; raises when the
// card system refuses (called on the background thread).
using TLoyaltyCardUpdateEvent = std::function<void(TPaymentTransaction* ACharge)>;

class TTransactionTX {
public:
    static QString ClassName() { return QStringLiteral("TTransactionTX"); }

    // Posts one request synchronously on AState (the caller's, inside a
    // transaction) or, without one, on a unit of work of the facade's own. Raises
    // for a state outside a transaction and for the read-only state, before
    // anything is posted.
    static bool Charge(int ACustomerNumber, TCharge& ACharge, TDbState* AState, bool AUseExistingReason);
    // Posts a TTransaction on its State; a bonus payment goes to a background
    // thread and answers true at once (its result reaches OnAfterCharge).
    static bool Charge(int ACustomerNumber, TTransaction& ACharge);

    // The shared manager of the synchronous charges (callers set its OnError and
    // ShowDeleteTranNoteForm handlers).
    static TTransactionMX& ChargeMX();

    // One row with a field per request field, reset to a new request's values
    // (an earlier one is freed first); freed by FreeChargeDS.
    static TRowSet& GetChargeDS();
    static void FreeChargeDS();

    static inline TServicePoint<TAfterChargeEvent> OnAfterCharge{"folio/manager: after a charge",
                                                                 "folio/controller, at a charge"};
    static inline TServicePoint<TGiftCertificateEvent> OnGiftCertificate{"folio/manager: gift certificate of a sale",
                                                                         "gift"};
    static inline TServicePoint<TLoyaltyCardUpdateEvent> OnLoyaltyCardUpdate{
        "folio/manager: loyalty card of a bonus payment", "folio/client"};

    // Whether a failure of the request is put to the error handler: card and tip
    // payments and the card fee ware (the fee ware of sort number 6).
    static bool AsksRetry(const TCharge& ACharge);
};

} // namespace vendrix
