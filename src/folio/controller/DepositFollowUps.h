#pragma once
// The deposit follow-ups a bank payment completes: the guest's open deposit
// follow-up (the deposit asked for), a new one when none is open, and their close
// once paid. Every call works on the caller's state, inside its transaction. The
// follow-up area installs it; until then no guest has a deposit follow-up and
// none is made (the payment posts without one).

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

struct TOpenDepositFollowUp {
    int Number = 0; // 0: none open
    TCurrency Amount;
};

// A deposit follow-up made for a payment nobody asked for yet.
struct TNewDepositFollowUp {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QString Note;
    TCurrency Amount;
    QDate Date;
    QDateTime CreatedDate;
    int CreatedBy = 0;
    int HotelNumber = 0;
    // The staff the follow-up is given to.
    QList<int> UserIdNumbers;
};

class IDepositFollowUps {
public:
    virtual ~IDepositFollowUps() = default;
    // The guest's first open (none, new, changed) deposit follow-up of any hotel.
    virtual TOpenDepositFollowUp OpenDeposit(TDbState* AState, int AReferenceNumber, int AGuestNumber) = 0;
    // The new follow-up's number, linked to the guest and the staff; 0 when none is made.
    virtual int Create(TDbState* AState, const TNewDepositFollowUp& AFollowUp) = 0;
    virtual void SetDone(TDbState* AState, int AFollowUpNumber) = 0;
    // Every open deposit follow-up of the guest done.
    virtual void SetAllDone(TDbState* AState, int AReferenceNumber, int AGuestNumber) = 0;
};

class TNoDepositFollowUps : public IDepositFollowUps {
public:
    static constexpr const char* kServiceName = "folio/controller: deposit follow-ups";
    static constexpr const char* kServiceOwner = "customers/followup";
    TOpenDepositFollowUp OpenDeposit(TDbState*, int, int) override { return {}; }
    int Create(TDbState*, const TNewDepositFollowUp&) override { return 0; }
    void SetDone(TDbState*, int) override {}
    void SetAllDone(TDbState*, int, int) override {}
};

using TDepositFollowUps = TServiceInterface<IDepositFollowUps, TNoDepositFollowUps>;

} // namespace vendrix
