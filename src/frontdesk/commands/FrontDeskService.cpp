#include "frontdesk/commands/FrontDeskService.h"

#include "core/Log.h"
#include "frontdesk/commands/ChangeStatusNative.h"
#include "frontdesk/commands/CheckInGUI.h"
#include "frontdesk/commands/CheckOutGUI.h"
#include "frontdesk/commands/CheckOutNative.h"

namespace vendrix {

TFrontDeskService::TFrontDeskService() = default;
TFrontDeskService::~TFrontDeskService() = default;

bool TFrontDeskService::CheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    auto command = TBaseNativeComponent::Create<TCheckOutNative>();
    command->Connection = AState;
    command->ReferenceNumber = AReferenceNumber;
    command->GuestNumber = AGuestNumber;
    command->CheckoutLinkedSubRes = false;
    // The head's row is held by the caller's unit of work; a lease cannot be
    // taken inside it where the engine has one writer.
    command->IgnoreLock = true;
    return command->Execute();
}

TCheckOutGUI& TFrontDeskService::GuiCheckOut(int AReferenceNumber, int AGuestNumber)
{
    if (!FCheckOut || FCheckOut->ReferenceNumber != AReferenceNumber || FCheckOut->GuestNumber != AGuestNumber) {
        FCheckOut = CreateOperationComponent<TCheckOutGUI>();
        FCheckOut->ReferenceNumber = AReferenceNumber;
        FCheckOut->GuestNumber = AGuestNumber;
        FCheckOut->CheckoutLinkedSubRes = true;
    }
    return *FCheckOut;
}

void TFrontDeskService::PrepareCheckOut(int AReferenceNumber, int AGuestNumber)
{
    FCheckOut.reset();
    GuiCheckOut(AReferenceNumber, AGuestNumber).CollectAnswers();
}

bool TFrontDeskService::CheckOutGui(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ANightAuditRunning,
                                    bool AIgnoreLock)
{
    TCheckOutGUI& checkOut = GuiCheckOut(AReferenceNumber, AGuestNumber);
    checkOut.SetConnection(AState);
    checkOut.SetNightAuditRunning(ANightAuditRunning);
    checkOut.SetIgnoreLock(AIgnoreLock);
    const bool result = checkOut.Execute();
    // Kept also after a failure: its messages are shown when the caller's unit ends.
    checkOut.SetConnection(nullptr);
    return result;
}

TCheckOutAction TFrontDeskService::AfterCommit(int AReferenceNumber, int AGuestNumber)
{
    if (!FCheckOut || FCheckOut->ReferenceNumber != AReferenceNumber || FCheckOut->GuestNumber != AGuestNumber)
        return coaNoAction;
    const std::unique_ptr<TCheckOutGUI> checkOut = std::move(FCheckOut);
    checkOut->AfterCommit();
    return checkOut->Action();
}

bool TFrontDeskService::ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus,
                                     bool ANightAuditRunning)
{
    if (AStatus < rsConfirmed || AStatus > rsNone)
        return false;
    auto command = CreateOperationComponent<TChangeStatusGUI>();
    command->SetConnection(AState);
    command->SetNightAuditRunning(ANightAuditRunning);
    // The folio window that books the deposit holds the reservation's lock; a
    // second lock of the same user would be refused as held elsewhere.
    command->SetIgnoreLock(true);
    command->ReferenceNumber = AReferenceNumber;
    command->GuestNumber = AGuestNumber;
    command->NewStatus = static_cast<TReservationStatus>(AStatus);
    // The caller's unit of work is open and a deposit import runs unattended:
    // the refusal goes to the log, not to a box.
    command->CollectErrorMessages = true;
    return command->Execute();
}

void TFrontDeskService::ChangeLineStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AStatus)
{
    if (AStatus >= rsConfirmed && AStatus < rsNone)
        TChangeStatusNative::SetTableStatuses(AState, AReferenceNumber, AGuestNumber > 0 ? AGuestNumber : -1,
                                              static_cast<TReservationStatus>(AStatus));
}

} // namespace vendrix
