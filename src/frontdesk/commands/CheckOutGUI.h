#pragma once
// The check-out command with a user: its questions become confirmation boxes
// (asked before the unit of work begins or after it was committed), its errors
// information boxes shown when the unit ends, and the keys of a Roger key system
// are removed from the reservation once the check-out is committed, when the
// user agreed.
//
//     auto checkOut = CreateOperationComponent<TCheckOutGUI>();
//     checkOut->ReferenceNumber = 500; checkOut->GuestNumber = 1;
//     checkOut->CollectAnswers();
//     checkOut->SetConnection(unit.State()); checkOut->SetIgnoreLock(true);
//     if (checkOut->Execute()) { unit.Commit(); checkOut->AfterCommit(); checkOut->Action(); }

#include "core/ServicePoint.h"
#include "data/framework/BaseGUIComponent.h"
#include "frontdesk/commands/CheckOutNative.h"
#include "types/KeyCards.h"

namespace vendrix {

// The wrappers of the commands on one reservation guest.
class TBaseGUIReservation : public TBaseGUIComponent {
public:
    int ReferenceNumber = -1;
    int GuestNumber = -1;

protected:
    void AssignToNative() override;
};

// The wrappers of the stay commands: a code without a message shows the code's text.
class TBaseCheckInOutGUI : public TBaseGUIReservation {
public:
    void HandleErrorCode(int AErrorCode) override;
    TCheckInOutErrorCode ErrorCode() const;
    // The command's call of the room interfaces, over the calling form.
    void CallInterface(TBaseNativeComponent* ASender, TInterfaceParams& AParams);

protected:
    // The room interfaces, text messages and letters of the stay commands.
    void BindNativeEvents() override;
};

class TCheckOutGUI : public TBaseCheckInOutGUI {
public:
    // The check-out dialog of an early check-out, on the command's state; true
    // unless the stay could not be read or the user cancelled.
    using TEarlyCheckoutDialog = std::function<bool(TDbState* AState, int AReferenceNumber, int AGuestNumber)>;
    static TServicePoint<TEarlyCheckoutDialog>& EarlyCheckoutDialog();

    bool EarlyCheckout = false;
    bool CheckoutLinkedSubRes = false;
    TCheckOutAction Action() const { return FAction; }
    bool IsMinorError() const { return Command().IsMinorError(); }
    // The last answer to the key-removal question.
    bool RemoveKey() const { return FRemoveKey; }

    // The command's questions, then, for a room of the Roger key system, whether
    // its keys are to be removed.
    void CollectAnswers() override;
    bool Execute() override;
    // The keys go, then the command's own work after the commit.
    bool AfterCommit() override;
    void Reset() override;

    // The heating system's input file is missing: told once, the check-out goes on.
    void CheckHeatFile(TBaseNativeComponent* ASender);
    // The check-out's key request: kept for removal after the commit.
    void RemoveRogerKeys(TBaseNativeComponent* ASender, TDbState* AState, const TRogerKey& AParams);
    // The native command's early check-out: the dialog of EarlyCheckoutDialog().
    bool ShowEarlyCheckout(TBaseNativeComponent* ASender, TDbState* AState, int AReferenceNumber, int AGuestNumber);

protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
    void BindNativeEvents() override;
    void AssignToNative() override;

private:
    TCheckOutNative& Command() const { return static_cast<TCheckOutNative&>(*FNative); }

    TCheckOutAction FAction = coaNoAction;
    bool FRemoveKey = false;
    bool FRemoveKeyAsked = false;
    QList<TRogerKey> FKeysToRemove;
};

} // namespace vendrix
