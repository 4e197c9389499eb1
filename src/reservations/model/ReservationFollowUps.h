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
#include <QString>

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
};

class TNoReservationFollowUps : public IReservationFollowUps {
public:
    static constexpr const char* kServiceName = "reservations/model: reservation follow-ups";
    static constexpr const char* kServiceOwner = "customers/followup";
    bool Create(TDbState*, const TReservationFollowUpEntry&) override { return true; }
    bool CreateGroup(TDbState*, int, int, const QDate&) override { return true; }
    bool CancelActive(TDbState*, int, int, TFollowUpTypeSet) override { return true; }
    bool UpdateNameListStatus(TDbState*, int, int) override { return true; }
};

using TReservationFollowUps = TServiceInterface<IReservationFollowUps, TNoReservationFollowUps>;

} // namespace vendrix
