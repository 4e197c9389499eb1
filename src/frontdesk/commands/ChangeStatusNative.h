#pragma once
// The status change of a reservation head or of one name-list guest before
// arrival (confirmed, provisional, guaranteed, waiting list, tentative,
// cancelled): refused where the booking rules forbid it, set on the guest, its
// room lines and its table bookings, the course head cancelled with its last
// attendee, kept from overbooking an allotment and logged as a reservation
// follow-up. It runs in the caller's unit of work when given one (the till's
// deposit payment), else in its own, which a refusal rolls back.

#include "frontdesk/commands/BaseNativeReservationComponent.h"
#include "frontdesk/commands/CheckInOutTypes.h"
#include "core/CodeTexts.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace vendrix {

struct TDepositProposal;

// What a follow-up module gets to bring its follow-ups in line with a new status.
struct TUpdateStatusInFollowupParams {
    TDbState* Connection = nullptr;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    TReservationStatus OldStatus = rsNone;
    TReservationStatus NewStatus = rsNone;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    int CurrencyNumber = 0;
    // Set by the handler when it refuses.
    QString ErrorMessage;
};
using TUpdateStatusInFollowupEvent =
    std::function<bool(TBaseNativeComponent* Sender, TUpdateStatusInFollowupParams& AParams)>;

class TChangeStatusNative : public TBaseNativeReservationComponent {
public:
    TReservationStatus NewStatus = rsNone;
    TUpdateStatusInFollowupEvent OnUpdateStatusInFollowup;

    bool Execute() override;
    // Without a handler, outside the till: the wanted deposits the new status
    // gives, read and asked before the unit of work begins.
    void CollectAnswers() override;
    // The outcome of the last run (cioecUnknown also for a status that stays).
    TCheckInOutErrorCode ErrorCode() const { return FErrorCode; }
    // The table bookings of the guest (-1: of every guest) not yet in house take
    // a status before in house, on the caller's state.
    static void SetTableStatuses(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationStatus AStatus);

protected:
    QString ClassName() const override { return QStringLiteral("TChangeStatusNative"); }
    void InitFields() override;
    bool PerformOperation();

    bool CheckStatusChange();
    bool ChangeStatus();
    bool SetStatusInMemory();
    bool CancelCourseHead();
    bool SetTableStatuses();
    bool CheckAllotmentOverbooking();
    bool UpdateStatusInFollowup();
    bool WriteStatusFollowup();

private:
    bool Fail(TCheckInOutErrorCode ACode, const QString& AMessage);

    TReservationStatus FOldStatus = rsNone;
    std::shared_ptr<TDepositProposal> FDepositProposal;
    TCheckInOutErrorCode FErrorCode = cioecUnknown;
};

} // namespace vendrix
