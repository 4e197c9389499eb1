#pragma once
// What the reservation model and the front-desk commands write into a
// reservation's follow-ups: a log entry of a guest, the entries of a whole
// reservation's room-line links, the cancellation of a guest's open to-dos and
// the name-list to-dos set to done. Every write runs on the caller's state, in
// its unit of work. The follow-ups area installs its own; until then nothing is
// written and every call answers that it succeeded.

#include "core/ServicePoint.h"
#include "types/FollowUpTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

namespace vendrix {

class TDbState;

// One log entry of a reservation guest.
struct TReservationFollowUpEntry {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int ReservationAction = 0; // TReservationAction
    QString Note;
    TFollowUpType Type = futLogReservation;
    TFollowUpSubType SubType = fustChanged;
    TFollowupSubType2 SubType2 = fst2Unknown;
    bool DetailedLog = false;
    bool AllLinked = false;
    int LoginHotelNumber = 0;
    int LoginUserIdNumber = 0;
};

// A new reservation guest, for the automatic to-dos.
struct TNewReservationFollowUps {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int NumberOfRooms = 0;
    QDate ArrivalDate;
    QDate DepartureDate;
    QDate SystemDate;
    int ReservationStatus = 0; // TReservationStatus
    int ShowName = 1;          // TAddressType
    int HotelNumber = 0;
};

// A guest's changed dates, for the recalculation of the wanted deposits: prepared
// (and answered by the user) before the caller's unit of work, written in it.
struct TDepositRecalcRequest {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QDateTime OldArrivalDate;
    QDateTime OldDepartureDate;
    QDateTime CreateDate;
    QDateTime NewArrivalDate;
    QDateTime NewDepartureDate;
    int CurrencyNumber = 0;
    bool OverrideAutoCalcCheck = false;
    // What the preparation proposed and the user answered; the follow-ups' own.
    std::shared_ptr<void> Proposal;
};

class IReservationFollowUps {
public:
    virtual ~IReservationFollowUps() = default;
    virtual bool Create(TDbState* AState, const TReservationFollowUpEntry& AEntry) = 0;
    // An entry of the action per room-line link of the reservation.
    virtual bool CreateGroup(TDbState* AState, int AReferenceNumber, int AReservationAction,
                             const QDate& ASystemDate) = 0;
    // The guest's open follow-ups of the types are cancelled.
    virtual bool CancelActive(TDbState* AState, int AReferenceNumber, int AGuestNumber, TFollowUpTypeSet ATypes) = 0;
    // The guest's name-list follow-ups are done.
    virtual bool UpdateNameListStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber) = 0;
    // The group, tentative, name-list and rule to-dos of a new reservation guest.
    virtual bool CheckAndMakeFollowup(TDbState* AState, const TNewReservationFollowUps& AGuest) = 0;
    // Before the unit: reads and asks the user (no unit of work may be open).
    virtual void PrepareDepositRecalc(TDepositRecalcRequest& ARequest) = 0;
    // In the unit: false with a message when the deposits changed meanwhile or a
    // setting is missing; nothing is written then.
    virtual bool RecalcDepositRules(TDbState* AState, TDepositRecalcRequest& ARequest, QString& AErrorMessage) = 0;
};

class TNoReservationFollowUps : public IReservationFollowUps {
public:
    static constexpr const char* kServiceName = "reservations/model: reservation follow-ups";
    static constexpr const char* kServiceOwner = "customers/followup";
    bool Create(TDbState*, const TReservationFollowUpEntry&) override { return true; }
    bool CreateGroup(TDbState*, int, int, const QDate&) override { return true; }
    bool CancelActive(TDbState*, int, int, TFollowUpTypeSet) override { return true; }
    bool UpdateNameListStatus(TDbState*, int, int) override { return true; }
    bool CheckAndMakeFollowup(TDbState*, const TNewReservationFollowUps&) override { return true; }
    void PrepareDepositRecalc(TDepositRecalcRequest&) override {}
    bool RecalcDepositRules(TDbState*, TDepositRecalcRequest&, QString& AErrorMessage) override
    {
        AErrorMessage.clear();
        return true;
    }
};

using TReservationFollowUps = TServiceInterface<IReservationFollowUps, TNoReservationFollowUps>;

} // namespace vendrix
