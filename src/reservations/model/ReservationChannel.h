#pragma once
// What the channel link is told of a reservation the front desk changed: its
// modify and cancel messages, written as outbox rows in the caller's unit of work,
// so they go out only when that unit commits. Until the channel link is built the
// stand-in sends nothing and answers that nothing failed.

#include "core/ServicePoint.h"
#include "core/CodeTexts.h"

#include <QList>

namespace vendrix {

class TDbState;
class TMainReservation;

// The channel message of a reservation change, in the suite's order.
enum TOtaReservationAction {
    OtaResActionBook,
    OtaResActionModify,
    OtaResActionCancel,
    OtaResActionNoShow,
    OtaResActionCheckIn,
    OtaResActionUndoCheckIn,
    OtaResActionChangeStatus,
    OtaResActionCheckOut,
    OtaResActionCheckOutFolio,
    OtaResActionDeposit,
    OtaResActionNameList,
    OtaResActionOutroom
};

// A person of a cancelled reservation.
struct TChannelReservationInfo {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelCustomerNumber = 0;
};

class IReservationChannel {
public:
    virtual ~IReservationChannel() = default;
    // The loaded reservation as changed, to the hotel's channel accounts.
    virtual bool SendModify(TDbState* AState, int AHotelNumber, TMainReservation& AReservation,
                            TOtaReservationAction AAction) = 0;
    // The stored reservation person as it is now.
    virtual bool ModifyReservation(TDbState* AState, int AHotelNumber, int AReferenceNumber, int AGuestNumber,
                                   TOtaReservationAction AAction) = 0;
    virtual bool SendCancel(TDbState* AState, int AHotelNumber, const QList<TChannelReservationInfo>& AList,
                            int ACancelCode, TReservationStatus AResStatus) = 0;
};

class TNoReservationChannel : public IReservationChannel {
public:
    static constexpr const char* kServiceName = "reservations/model: channel messages";
    static constexpr const char* kServiceOwner = "channel";
    bool SendModify(TDbState*, int, TMainReservation&, TOtaReservationAction) override { return true; }
    bool ModifyReservation(TDbState*, int, int, int, TOtaReservationAction) override { return true; }
    bool SendCancel(TDbState*, int, const QList<TChannelReservationInfo>&, int, TReservationStatus) override
    {
        return true;
    }
};

using TReservationChannel = TServiceInterface<IReservationChannel, TNoReservationChannel>;

} // namespace vendrix
