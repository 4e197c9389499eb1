#pragma once
// Locks on customers a person edits, so that two cards never change one customer
// at once. A lock is the lease of kind "customer" keyed by the customer number
// (session/LeaseService.h), taken and let go in short committed units of work of
// its own. The LockedCustomers row that names the holder is written in the unit
// of work that takes the lease and deleted in the one that lets it go, so other
// modules reading the table see the holder exactly while it holds the customer.
//
// A lock is held by this process until Unlock, or until the process goes: a
// crashed holder's lease is taken over by the next taker (its row replaced), and
// CleanUp removes the rows whose lease is free.

#include "schema/fx/BaseLockedCustomersFX.h"

#include <QString>

namespace vendrix {

class TLockedCustomersFX : public TBaseLockedCustomersFX {
public:
    explicit TLockedCustomersFX(TDbState* AState = nullptr);

    static QString LeaseKind() { return QStringLiteral("customer"); }

    // Whether somebody holds the customer (its row exists and its lease is held);
    // false for numbers below 1 without a read.
    static bool Exists(int ACustomerNumber);

    // Takes the lock of ACustomer for AUser named AUserName. True when it is now
    // this process's. False when somebody holds it: the holder is shown in a
    // message whose ending says that the caller goes on read-only (ASetReadOnly)
    // or gives up. False with AError when the lock could not be read or taken (the
    // error is shown). Without AState nothing is done: false, no message. No lock
    // lives in AState: it is committed at once and stays until Unlock.
    static bool LockCustomer(TDbState* AState, bool ASetReadOnly, int ACustomer, int AUser, const QString& AUserName,
                             bool& AError);
    // Takes the lock without a word: false when anybody holds it, this process
    // included; a failure to read or take it is thrown.
    static bool TryLockCustomer(int ACustomer, int AUser, const QString& AUserName);
    // Lets this process's lock of the customer go; nothing when it holds none.
    static void Unlock(int ACustomer);
    // Whether this process holds the customer's lock.
    static bool HeldHere(int ACustomer);
    // Removes the rows whose lease is free (a holder that died), in a unit of work
    // of its own.
    static void CleanUp();
    // Removes the customer's row in AState when its lease is free, so that a till
    // that died holding the customer blocks nothing that skips locked customers.
    static void RemoveIfFree(TDbState* AState, int ACustomer);

    // The refusal's text for the holder's row (exposed for the translation check).
    static QString LockedMessage(bool AYourself, bool ASetReadOnly);
};

} // namespace vendrix
