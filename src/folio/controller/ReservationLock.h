#pragma once
// The reservation lock a folio window takes while a reservation's folio is open:
// the front desk and the other tills see it and refuse their own changes of the
// reservation. The reservations area installs it over its LockedReservations
// rows: a take writes the row and commits it at once and never waits, a release
// deletes it, so no transaction stays open for the window's life.
//
// The stand-in, which answers ecUnlocked and holds nothing (every folio of a
// reservation editable, as if nobody else had it open), is left only to tests
// that build without the reservations area.

#include "core/ServicePoint.h"
#include "session/SystemConstants.h"

namespace vendrix {

// The outcome of a take, in the suite's order.
enum TLockStatus {
    ecUnlocked,
    ecLockedByYourself,
    ecLockedByAnotherUser,
    ecErrorInserting,
    ecDoubleBooking,
    ecLockedAnyway
};

// Who takes which reservation guest for what.
struct TReservationLockKey {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    TLockedByFunction Function = lbfChangeFolio;
    int UserIDNumber = 0;
};

// The outcome of a take and, while somebody holds the reservation, who (a user
// number, 0 when unknown) and doing what.
struct TReservationLockAnswer {
    TLockStatus Status = ecUnlocked;
    int HolderUserIDNumber = 0;
    TLockedByFunction HolderFunction = lbfChangeFolio;
};

class IReservationLock {
public:
    virtual ~IReservationLock() = default;
    // ecUnlocked: the lock is the caller's until it releases it with the same key.
    virtual TReservationLockAnswer Take(const TReservationLockKey& AKey) = 0;
    // Lets a lock taken with the key go; nothing when it holds none.
    virtual void Release(const TReservationLockKey& AKey) = 0;
};

class TNoReservationLock : public IReservationLock {
public:
    static constexpr const char* kServiceName = "folio/controller: reservation lock";
    static constexpr const char* kServiceOwner = "reservations";
    TReservationLockAnswer Take(const TReservationLockKey&) override { return {}; }
    void Release(const TReservationLockKey&) override {}
};

using TReservationLockService = TServiceInterface<IReservationLock, TNoReservationLock>;

} // namespace vendrix
