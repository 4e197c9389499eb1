#include "frontdesk/commands/FrontDeskService.h"

#include "core/Log.h"
#include "frontdesk/commands/ChangeStatusNative.h"

namespace vendrix {

bool TFrontDeskService::CheckOut(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/)
{
    return false;
}

bool TFrontDeskService::ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus,
                                     bool ANightAuditRunning)
{
    if (AStatus < rsConfirmed || AStatus > rsNone)
        return false;
    auto command = TBaseNativeComponent::Create<TChangeStatusNative>();
    command->Connection = AState;
    command->NightAuditRunning = ANightAuditRunning;
    // The folio window that books the deposit holds the reservation's lock; a
    // second lock of the same user would be refused as held elsewhere.
    command->IgnoreLock = true;
    command->ReferenceNumber = AReferenceNumber;
    command->GuestNumber = AGuestNumber;
    command->NewStatus = static_cast<TReservationStatus>(AStatus);
    // The caller's unit of work is open: the refusal goes to the log, not to a box.
    command->OnWriteLog = [](TBaseNativeComponent*, TLogEntryType AType, const QString& AMethod,
                             const QString& AMessage) { Log().Add(AType, AMethod, AMessage); };
    return command->Execute();
}

void TFrontDeskService::ChangeLineStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus)
{
    if (AStatus >= rsConfirmed && AStatus < rsNone)
        TChangeStatusNative::SetTableStatuses(AState, AReferenceNumber, AGuestNumber > 0 ? AGuestNumber : -1,
                                              static_cast<TReservationStatus>(AStatus));
}

} // namespace vendrix
