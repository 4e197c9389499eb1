#pragma once
// The wanted deposits of a reservation guest that are still open, for the
// deposit e-invoice. The follow-ups area installs its reader; until then no
// guest has any.

#include "core/ServicePoint.h"

namespace vendrix {

class TRowSet;

class IReservationDeposits {
public:
    virtual ~IReservationDeposits() = default;
    // Appends one row per open wanted deposit to ADeposits (fields Date, Text
    // and Amount; WareNumber when the deposit names its ware).
    virtual void ReservationDepositGet(int AReferenceNumber, int AGuestNumber, TRowSet& ADeposits) = 0;
};

class TNoReservationDeposits : public IReservationDeposits {
public:
    static constexpr const char* kServiceName = "receipts/output: a reservation guest's open deposits";
    static constexpr const char* kServiceOwner = "customers/followup";
    void ReservationDepositGet(int, int, TRowSet&) override {}
};

using TReservationDeposits = TServiceInterface<IReservationDeposits, TNoReservationDeposits>;

} // namespace vendrix
