/*
 * Puts a user behind the command's events: questions and errors travel from the command through
 * the bound handlers to dialogs over CallingForm. FMultiSelect decides both which buttons a
 * question offers and whether an error code is remembered, so SetButtons changes the two together.
 * An error to be shown while the command's connection is in a transaction is queued on that state
 * until the unit ends.
 */
#include "data/framework/BaseGUIComponent.h"

#include "data/DbState.h"

#include "core/Format.h"

namespace vendrix {

void TBaseGUIComponent::InitDefaults()
{
    TBaseComponent::InitDefaults();
    CallingForm = nullptr;
}

void TBaseGUIComponent::BindNativeEvents()
{
    TBaseComponent::BindNativeEvents();
    FNative->OnQuestion = [this](TBaseNativeComponent* sender, int type, const QString& msg, TMsgDlgButtons buttons) {
        return AskQuestion(sender, type, msg, buttons);
    };
    FNative->OnError = [this](TBaseNativeComponent* sender, int code, const QString& msg) {
        NativeError(sender, code, msg);
    };
}

void TBaseGUIComponent::CreateErrorLists()
{
    TBaseComponent::CreateErrorLists();
    SetButtons(false);
    CollectErrorMessages = false;
}

void TBaseGUIComponent::AssignToNative()
{
    TBaseComponent::AssignToNative();
    // Copied at each CollectAnswers and Execute, so a SetButtons call reaches the command only
    // with the next of them.
    FNative->Buttons = FButtons;
}

void TBaseGUIComponent::SetButtons(bool AMultiSelect)
{
    FMultiSelect = AMultiSelect;
    FButtons = AMultiSelect ? TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll} : TMsgDlgButtons{mbYes, mbNo};
}

void TBaseGUIComponent::ClearAnswers(bool AMultiSelect)
{
    FNative->Reset();
    FHandledErrors.clear();
    SetButtons(AMultiSelect);
}

int TBaseGUIComponent::AskQuestion(TBaseNativeComponent*, int, const QString& AMsg, TMsgDlgButtons AButtons)
{
    return TDialog::MessageDLGCenter(CallingForm, AMsg, mtConfirmation, AButtons);
}

void TBaseGUIComponent::ShowError(int AErrorCode, const QString& AErrorMessage)
{
    if (!AErrorMessage.isEmpty())
        TDialog::MessageDLGCenter(CallingForm, AErrorMessage, mtInformation, {mbOK});
    else
        HandleErrorCode(AErrorCode);
}

// With several reservations selected, code 12 from the first is shown or collected and then
// remembered; code 12 from the second is passed over, even with another text. For a single
// reservation no code is added, so a repeated error shows again.
void TBaseGUIComponent::NativeError(TBaseNativeComponent* ASender, int AErrorCode, const QString& AErrorMessage)
{
    if (!FHandledErrors.contains(AErrorCode)) {
        if (!CollectErrorMessages) {
            TDbState* state = ASender ? ASender->Connection : nullptr;
            if (state && state->InTransaction()) {
                // Nobody waits on a box while the unit holds its rows.
                std::weak_ptr<bool> alive = FAlive;
                // The lambda copies the code and the text, as the string behind AErrorMessage may
                // be gone when the unit ends, and it tests alive before it touches this.
                state->AtUnitEnd([this, alive, AErrorCode, AErrorMessage] {
                    if (alive.lock())
                        ShowError(AErrorCode, AErrorMessage);
                });
            } else {
                ShowError(AErrorCode, AErrorMessage);
            }
        } else if (!AErrorMessage.isEmpty()) {
            FErrorMessageList << AErrorMessage;
        }
    }
    // Recorded at once, not when the box appears, so a repeat within the same unit is not queued
    // again.
    if (FMultiSelect)
        FHandledErrors << AErrorCode;
}

void TBaseGUIComponent::HandleErrorCode(int AErrorCode)
{
    TDialog::MessageDLGCenter(CallingForm,
                              FormatText(QStringLiteral("No error message.\r\nError code: %d"), {AErrorCode}),
                              mtInformation, {mbOK});
}

void TBaseGUIComponent::ApplyKeyCreationGUI(TMakeTimeloxKeyParams& AParams) const
{
    const auto setting = OperationServices().HotelSettingBool;
    // No service or a false setting gives NoGUI = true. The window needs a service that answers
    // true for AParams.HotelCustomerNumber, so the caller must have filled in that number.
    AParams.NoGUI = !(setting && setting(QStringLiteral("hsShowGUIAtKeyCreation"), AParams.HotelCustomerNumber));
}

bool TBaseGUIComponent::RequestPincode(TBaseNativeComponent* ASender, TDbState* AState, TMakeTimeloxKeyParams& AParams)
{
    ApplyKeyCreationGUI(AParams);
    return TBaseComponent::RequestPincode(ASender, AState, AParams);
}

bool TBaseGUIComponent::SendToKeyPuncher(TBaseNativeComponent* ASender, TDbState* AState,
                                         TMakeTimeloxKeyParams& AParams)
{
    ApplyKeyCreationGUI(AParams);
    return TBaseComponent::SendToKeyPuncher(ASender, AState, AParams);
}

void TBaseGUIComponent::MakeRogerKey(TBaseNativeComponent*, TDbState* AState, const TRogerKey& AParams)
{
    std::unique_ptr<IRogerKeyBatchForm> form = CreateRogerKeyBatchForm();
    if (!form)
        return;
    form->SetState(AState);
    form->RogerKeyAdd(AParams);
    // A form with nothing to show is destroyed unseen when the method returns.
    if (form->AnyToShow())
        form->ShowModal();
}

} // namespace vendrix
