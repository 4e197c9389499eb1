#pragma once
// The key commands of a check-in with a user: the make-key and remake-key
// commands, their key systems reached through the key-card routines, their
// errors in boxes shown once no unit of work is open, and the status change of
// a reservation guest.
//
//     auto makeKey = CreateOperationComponent<TMakeKeyGUI>();
//     makeKey->ReferenceNumber = 500; makeKey->GuestNumber = 1; makeKey->IsCopy = false;
//     makeKey->Execute();   // decides in its own unit, then calls the key system

#include "frontdesk/commands/ChangeStatusNative.h"
#include "frontdesk/commands/CheckInNative.h"
#include "frontdesk/commands/CheckOutGUI.h"

namespace vendrix {

// The check-in wrappers: the key systems' callbacks go to the key-card routines.
class TCustomCheckinGUI : public TBaseCheckInOutGUI {
public:
    // The key is an extra copy.
    bool IsCopy = false;

protected:
    void BindNativeEvents() override;
    void AssignToNative() override;
    TBaseCheckInNative& CheckIn() const { return static_cast<TBaseCheckInNative&>(*FNative); }
};

// New keys: wanted and mandatory, the make-keys question left out.
class TMakeKeyGUI : public TCustomCheckinGUI {
public:
    bool Execute() override;

protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
    void AssignToNative() override;
};

// New keys for a guest in house; a text message that fails is told and the
// command goes on.
class TRemakeKeyGUI : public TCustomCheckinGUI {
public:
    bool Execute() override;
    bool SendSMS(TBaseNativeComponent* ASender, int AReferenceNumber, int AGuestNumber, TSMSType ASMSTemplate,
                 bool AForceSend) override;

protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
    void AssignToNative() override;
};

class TChangeStatusGUI : public TBaseCheckInOutGUI {
public:
    TReservationStatus NewStatus = rsNone;

    bool Execute() override;
    // Inside the till the follow-ups stay as they are: true, nothing done.
    bool UpdateStatusInFollowup(TBaseNativeComponent* ASender, TUpdateStatusInFollowupParams& AParams);

protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override;
    void BindNativeEvents() override;
    void AssignToNative() override;
};

} // namespace vendrix
