#pragma once
// Locks on reservation rows (one person: reference and guest number), so that two
// users or two functions never change the same person at once. A lock is the
// lease of kind "Reservation", key "<reference>/<guest>" (session/LeaseService.h):
// one holder per person whatever its user and function, taken and let go in
// short committed units of work of its own, never inside the caller's. The
// LockedReservations row that names the holder's user and function is written in
// the unit of work that takes the lease and deleted in the one that lets it go,
// so a reader of the table sees the holder exactly while it holds the person.
//
// Locks taken for a piece of work belong to a TReservationLocks scope, declared
// before the unit of work it guards: it lets them go when it ends, after that
// unit's commit or roll-back. A holder that crashed loses its leases to the next
// taker (its row is replaced), and LockedReservationCleanUp removes the rows whose
// lease is free.

#include "folio/controller/ReservationLock.h"
#include "schema/fx/BaseLockedReservationsFX.h"
#include "session/SystemConstants.h"

#include <QString>
#include <vector>

namespace vendrix {

// The locks one piece of work holds; they go when the scope ends.
class TReservationLocks {
public:
    TReservationLocks() = default;
    ~TReservationLocks();
    TReservationLocks(const TReservationLocks&) = delete;
    TReservationLocks& operator=(const TReservationLocks&) = delete;

    // Lets go of every lock of this scope.
    void ReleaseAll();
    // The locks this scope holds.
    int Count() const { return static_cast<int>(FKeys.size()); }

    static QString LeaseKind() { return QStringLiteral("Reservation"); }
    static QString LeaseKey(int AReferenceNumber, int AGuestNumber);

private:
    friend class TLockedReservationFX;
    std::vector<QString> FKeys;
};

class TLockedReservationFX : public TBaseLockedReservationsFX {
public:
    explicit TLockedReservationFX(TDbState* AState = nullptr);

    // Whether a lock row of the person exists (of any function, or of that one);
    // False for a reference below 1 without a read.
    static bool Exists(int AReferenceNumber, int AGuestNumber);
    static bool Exists(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction);

    // Locks the person for AUserIDNumber and the function in ALocks. ecUnlocked: it
    // is now the caller's; otherwise the holder's user and function come back in
    // the var parameters: ecLockedByYourself when that user is AUserIDNumber (no row
    // is written), else ecLockedByAnotherUser. With ADoCleanCommittedRows the rows
    // of free leases are removed first.
    static TLockStatus ReservationInsert(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction,
                                         TReservationLocks* ALocks, int& AHolderUserIDNumber,
                                         TLockedByFunction& AHolderFunction, int AUserIDNumber,
                                         bool ADoCleanCommittedRows);
    // Locks every row of the reservation, from the highest guest number down to
    // the head, until one is held by somebody; the locks taken stay in ALocks.
    static TLockStatus ReservationGroupLock(int AReferenceNumber, TLockedByFunction ALockedByFunction,
                                            TReservationLocks* ALocks, int& AHolderUserIDNumber,
                                            TLockedByFunction& AHolderFunction, int AUserIDNumber);
    // Lets one lock of this process go. True when no lock of the person and
    // function exists or it was let go; False without ALocks, or when it is held
    // by another holder.
    static bool ReservationDelete(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction,
                                  TReservationLocks* ALocks, int AUserIDNumber);
    // Runs LockedReservationCleanUp in a unit of work of its own.
    static void CleanUp();
};

// The lock of a person together with every row that shares a room line with it.
class TLockedReservationMX {
public:
    // ReservationInsert of the person, then of each row of the reservation linked
    // to one of its room lines, by guest number; when one of them is held, the
    // locks taken here are let go again and its status and holder returned.
    static TLockStatus ReservationInsertLinked(int AReferenceNumber, int AGuestNumber,
                                               TLockedByFunction ALockedByFunction, TReservationLocks* ALocks,
                                               int& AHolderUserIDNumber, TLockedByFunction& AHolderFunction,
                                               int AUserIDNumber);
};

// The reservation lock of the folio windows over these locks.
class TReservationLockOfFolio : public IReservationLock {
public:
    TReservationLockAnswer Take(const TReservationLockKey& AKey) override;
    void Release(const TReservationLockKey& AKey) override;

private:
    TReservationLocks FLocks;
};

} // namespace vendrix
