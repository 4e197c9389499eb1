/*
 * Puts a user interface around the native stay commands: it copies the inputs over, answers their
 * events with dialogs and device calls, and passes their outcome back. For a check-out,
 * CollectAnswers asks about Roger keys before the run, the run's event only queues the keys, and
 * AfterCommit removes them from the key system. FRemoveKey carries the answer and FKeysToRemove
 * the queued keys between those steps, so the question must come before Execute.
 */
#include "frontdesk/commands/CheckOutGUI.h"

#include "core/Dialog.h"
#include "data/framework/RoomInterfaces.h"
#include "frontdesk/commands/ChangeStatusNative.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

void TBaseGUIReservation::AssignToNative()
{
    TBaseGUIComponent::AssignToNative();
    auto& command = static_cast<TBaseNativeReservationComponent&>(*FNative);
    command.ReferenceNumber = ReferenceNumber;
    command.GuestNumber = GuestNumber;
}

void TBaseCheckInOutGUI::HandleErrorCode(int AErrorCode)
{
    TDialog::MessageDLGCenter(CallingForm, CheckInOutErrorText(AErrorCode), mtInformation, {mbOK});
}

TCheckInOutErrorCode TBaseCheckInOutGUI::ErrorCode() const
{
    // The two command families are tried in turn because each has its own ErrorCode. With no
    // native command both casts give null and the result is cioecUnknown.
    if (const auto* stay = dynamic_cast<const TBaseCheckInOutNative*>(FNative.get()))
        return stay->ErrorCode();
    if (const auto* status = dynamic_cast<const TChangeStatusNative*>(FNative.get()))
        return status->ErrorCode();
    return cioecUnknown;
}

void TBaseCheckInOutGUI::BindNativeEvents()
{
    TBaseGUIReservation::BindNativeEvents();
    // The handlers capture this object, so the native command must not raise events once it is
    // gone.
    FNative->OnCallInterface = [this](TBaseNativeComponent* sender, TInterfaceParams& params) {
        CallInterface(sender, params);
    };
    FNative->OnSendSMS = [this](TBaseNativeComponent* sender, int reference, int guest, TSMSType smsTemplate,
                                bool forceSend) { return SendSMS(sender, reference, guest, smsTemplate, forceSend); };
    FNative->OnSendMail = [this](TBaseNativeComponent* sender, TDbState* state, int reference, int guest,
                                 TTemplateMode templateMode, bool forceSend) {
        return DoSendMail(sender, state, reference, guest, templateMode, forceSend);
    };
}

void TBaseCheckInOutGUI::CallInterface(TBaseNativeComponent* ASender, TInterfaceParams& AParams)
{
    AParams.Form = CallingForm;
    // An exception let through here would surface inside the command that raised the event.
    try {
        RoomInterfaces().SetInterface(AParams);
    } catch (const std::exception& e) {
        // The stay stands as committed; the room device that failed is told.
        NativeError(ASender, 0, QString::fromUtf8(e.what()));
    }
}

TServicePoint<TCheckOutGUI::TEarlyCheckoutDialog>& TCheckOutGUI::EarlyCheckoutDialog()
{
    // One shared point for the whole program, created on first use; the handler given here answers
    // false without showing a dialog.
    static TServicePoint<TEarlyCheckoutDialog> point("frontdesk: early check-out dialog", "frontdesk",
                                                     [](TDbState*, int, int) { return false; });
    return point;
}

bool TCheckOutGUI::ShowEarlyCheckout(TBaseNativeComponent*, TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return EarlyCheckoutDialog().Get()(AState, AReferenceNumber, AGuestNumber);
}

std::unique_ptr<TBaseNativeComponent> TCheckOutGUI::CreateNative()
{
    return TBaseNativeComponent::Create<TCheckOutNative>();
}

void TCheckOutGUI::BindNativeEvents()
{
    TBaseCheckInOutGUI::BindNativeEvents();
    TCheckOutNative& command = Command();
    command.OnCheckHeatFile = [this] { CheckHeatFile(FNative.get()); };
    command.OnRemoveRogerKey = [this](TBaseNativeComponent* sender, TDbState* state, const TRogerKey& key) {
        RemoveRogerKeys(sender, state, key);
    };
    command.OnEarlyCheckout = [this](TBaseNativeComponent* sender, TDbState* state, int reference, int guest) {
        return ShowEarlyCheckout(sender, state, reference, guest);
    };
}

void TCheckOutGUI::AssignToNative()
{
    TBaseCheckInOutGUI::AssignToNative();
    Command().EarlyCheckout = EarlyCheckout;
    Command().CheckoutLinkedSubRes = CheckoutLinkedSubRes;
}

void TCheckOutGUI::CollectAnswers()
{
    TBaseCheckInOutGUI::CollectAnswers();
    // Key system 1 is Roger. Returning early leaves FRemoveKey untouched, which is how a "to all"
    // answer carries over to the next reservation.
    if (Command().RoomKeySystem() != 1 || FRemoveKeyAsked)
        return;
    const int answer = AskQuestion(
        FNative.get(), -1,
        QCoreApplication::translate("TCheckOutGUI", "Do you want to remove Roger Key(s) from reservation?"), Buttons());
    // Yes removes keys this time and asks again next time; No to all sets FRemoveKey to false and
    // stops asking until Reset.
    FRemoveKey = answer == mrYes || answer == mrYesToAll;
    FRemoveKeyAsked = answer == mrYesToAll || answer == mrNoToAll;
}

bool TCheckOutGUI::Execute()
{
    TBaseCheckInOutGUI::Execute();
    // Keys queued by an earlier run that never reached AfterCommit must not be removed along with
    // this one's.
    FKeysToRemove.clear();
    FAction = coaNoAction;
    return FNative->Execute();
}

bool TCheckOutGUI::AfterCommit()
{
    // The list is emptied before the first call, so an exception or a second AfterCommit does not
    // send the same keys again.
    for (const TRogerKey& key : std::exchange(FKeysToRemove, {}))
        RoomInterfaces().RemoveRogerCardsFromReservation(key.ReferenceNumber, key.GuestNumber);
    const bool result = TBaseCheckInOutGUI::AfterCommit();
    // Read only after the base step; until then the action stays at the coaNoAction set by
    // Execute.
    FAction = Command().Action();
    return result;
}

void TCheckOutGUI::Reset()
{
    TBaseCheckInOutGUI::Reset();
    FRemoveKey = false;
    FRemoveKeyAsked = false;
}

// A missing file is reported to the user and nothing more: no value goes back to the command, so
// this check does not stop the check-out.
void TCheckOutGUI::CheckHeatFile(TBaseNativeComponent* ASender)
{
    if (RoomInterfaces().HeatFileExists())
        return;
    NativeError(ASender, 0,
                QCoreApplication::translate("TCheckOutGUI", "File %1 was not found!\r\rNo charging will be done.")
                    .arg(THotelSetupTX::Setting(hsHeatSystemInputfile, 0).trimmed()));
}

void TCheckOutGUI::RemoveRogerKeys(TBaseNativeComponent*, TDbState*, const TRogerKey& AParams)
{
    // The key system is outside the database: its cards go once the check-out stands.
    if (FRemoveKey)
        FKeysToRemove << AParams;
}

} // namespace vendrix
