#include "frontdesk/commands/CheckInGUI.h"

#include "customers/followup/DepositDialog.h"
#include "customers/followup/FollowUpMX.h"
#include "session/CurrentModuleCL.h"

#include <QCoreApplication>

namespace vendrix {

void TCustomCheckinGUI::BindNativeEvents()
{
    TBaseCheckInOutGUI::BindNativeEvents();
    TBaseCheckInNative& command = CheckIn();
    command.OnMakeTesaKey = [this](TBaseNativeComponent* sender, TDbState* state, TMakeTimeloxKeyParams& params) {
        RequestPincode(sender, state, params);
    };
    command.OnMakeTimeLoxKey = [this](TBaseNativeComponent* sender, TDbState* state, TMakeTimeloxKeyParams& params) {
        SendToKeyPuncher(sender, state, params);
    };
    command.OnMakeKeyCard = [this](TBaseNativeComponent* sender, TInterfaceParams& params) {
        MakeKeyCard(sender, params);
    };
}

void TCustomCheckinGUI::AssignToNative()
{
    TBaseCheckInOutGUI::AssignToNative();
    CheckIn().IsCopy = IsCopy;
}

std::unique_ptr<TBaseNativeComponent> TMakeKeyGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TCheckinMakeKeyNative>();
}

void TMakeKeyGUI::AssignToNative()
{
    TCustomCheckinGUI::AssignToNative();
    TBaseCheckInNative& command = CheckIn();
    command.MakeKey = true;
    command.KeyIsMandatory = true;
    // The caller chose to make keys: nothing to ask.
    command.ExcludeQuestions = {nqMakeKeys};
}

bool TMakeKeyGUI::Execute()
{
    TCustomCheckinGUI::Execute();
    return FNative->Execute();
}

std::unique_ptr<TBaseNativeComponent> TRemakeKeyGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TCheckinRemakeKeyNative>();
}

void TRemakeKeyGUI::AssignToNative()
{
    TCustomCheckinGUI::AssignToNative();
    TBaseCheckInNative& command = CheckIn();
    command.MakeKey = true;
    command.KeyIsMandatory = true;
    command.ForceRemakeKey = true;
}

bool TRemakeKeyGUI::Execute()
{
    TCustomCheckinGUI::Execute();
    return FNative->Execute();
}

bool TRemakeKeyGUI::SendSMS(TBaseNativeComponent* ASender, int AReferenceNumber, int AGuestNumber,
                            TSMSType ASMSTemplate, bool AForceSend)
{
    try {
        return TCustomCheckinGUI::SendSMS(ASender, AReferenceNumber, AGuestNumber, ASMSTemplate, AForceSend);
    } catch (const std::exception& e) {
        // The keys are made; a message that did not go is told, and the command goes on.
        NativeError(ASender, 0,
                    QCoreApplication::translate("TRemakeKeyGUI", "Error when sending SMS: ")
                        + QString::fromUtf8(e.what()));
        return true;
    }
}

std::unique_ptr<TBaseNativeComponent> TChangeStatusGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TChangeStatusNative>();
}

void TChangeStatusGUI::BindNativeEvents()
{
    TBaseCheckInOutGUI::BindNativeEvents();
    static_cast<TChangeStatusNative&>(*FNative).OnUpdateStatusInFollowup =
        [this](TBaseNativeComponent* sender, TUpdateStatusInFollowupParams& params) {
            return UpdateStatusInFollowup(sender, params);
        };
}

void TChangeStatusGUI::AssignToNative()
{
    TBaseCheckInOutGUI::AssignToNative();
    static_cast<TChangeStatusNative&>(*FNative).NewStatus = NewStatus;
}

bool TChangeStatusGUI::Execute()
{
    TBaseCheckInOutGUI::Execute();
    return FNative->Execute();
}

bool TChangeStatusGUI::UpdateStatusInFollowup(TBaseNativeComponent*, TUpdateStatusInFollowupParams& AParams)
{
    if (TCurrentModuleCL::ProgramPart() == ppVendrix)
        return true;
    const TDepositProposal proposal = TFollowUpMX::PrepareStatusChange(AParams.ReferenceNumber, AParams.GuestNumber,
                                                                       AParams.NewStatus, AParams.CurrencyNumber);
    return TFollowUpMX::ChangeReservationStatus(
        AParams.Connection, AParams.ReferenceNumber, AParams.GuestNumber, AParams.OldStatus, AParams.NewStatus,
        AParams.ErrorMessage, AParams.ArrivalDate, AParams.DepartureDate, AParams.CurrencyNumber, proposal);
}

} // namespace vendrix
