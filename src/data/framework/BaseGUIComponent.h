#pragma once
// The operation component with a user: the command's questions become confirmation
// dialogs and its errors information dialogs over the calling form, or are
// collected for later. For a selection of reservations the answers "to all" and the
// error codes already shown carry over from one reservation to the next until
// ClearAnswers starts a new selection. An error reported while the command's unit
// of work is open is shown when that unit ends.

#include "data/framework/BaseComponent.h"

#include <QObject>
#include <memory>

namespace vendrix {

class TBaseGUIComponent : public TBaseComponent {
public:
    QObject* CallingForm = nullptr;
    bool CollectErrorMessages = false;
    TMsgDlgButtons Buttons() const { return FButtons; }
    bool MultiSelect() const { return FMultiSelect; }

    // Starts a new selection (the command forgets its answers; the shown error codes
    // are forgotten, the collected texts stay) and sets the buttons for it.
    virtual void ClearAnswers(bool AMultiSelect);
    // Yes and No for one reservation; also No to all and Yes to all for several.
    virtual void SetButtons(bool AMultiSelect);
    virtual void HandleErrorCode(int AErrorCode);

    // The command's question in a confirmation dialog; the button pressed.
    int AskQuestion(TBaseNativeComponent* ASender, int AType, const QString& AMsg, TMsgDlgButtons AButtons);
    void NativeError(TBaseNativeComponent* ASender, int AErrorCode, const QString& AErrorMessage);
    // Shows the batch key-card form with the request when it has keys to make.
    void MakeRogerKey(TBaseNativeComponent* ASender, TDbState* AState, const TRogerKey& AParams);

    bool RequestPincode(TBaseNativeComponent* ASender, TDbState* AState, TMakeTimeloxKeyParams& AParams) override;
    bool SendToKeyPuncher(TBaseNativeComponent* ASender, TDbState* AState, TMakeTimeloxKeyParams& AParams) override;

protected:
    void InitDefaults() override;
    void BindNativeEvents() override;
    void CreateErrorLists() override;
    void AssignToNative() override;

private:
    // Whether the key systems show their own window, by the hotel's setting.
    void ApplyKeyCreationGUI(TMakeTimeloxKeyParams& AParams) const;

    TMsgDlgButtons FButtons{mbYes, mbNo};
    bool FMultiSelect = false;
    // Lives as long as the component: a message waiting for the end of a unit
    // of work is shown by the component only while it exists.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    // Shows the error's message, or the code's text without one.
    void ShowError(int AErrorCode, const QString& AErrorMessage);
};

} // namespace vendrix
