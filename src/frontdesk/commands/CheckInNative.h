#pragma once
// The check-in commands that make room keys. The run's unit of work only
// decides: whether a key is wanted (the hotel, the caller, the key-card library,
// the room's key puncher, the user's answer), the room's key system and the
// rooms to send (the sub-rooms when the hotel sends them), and fills the
// requests. The room's devices (every check-in) and the key systems are called
// in AfterCommit, with no unit of work open;
// what they made is written after them in a short unit of its own (the guest's
// RoomKey flag, a Tesa pin code on the room line), and the pin-code text message
// goes last.
//
//     auto command = TBaseNativeComponent::Create<TCheckinMakeKeyNative>();
//     command->MakeKey = true;
//     command->CollectAnswers();      // "Do you wish to make keys during checkin?"
//     command->Execute();             // decides, commits, then calls the key system

#include "frontdesk/commands/CheckInOutNative.h"
#include "rooms/RoomTL.h"
#include "types/KeyCards.h"

#include <functional>

namespace vendrix {

// The caller's last word on making a key with that key system.
using TDoMakeKeyEvent = std::function<bool(TBaseNativeComponent* Sender, int AKeySystem)>;

// The key systems, by the number the room store reports for a room.
enum TKeySystemKind : int { ksInterface = 0, ksRoger = 1, ksTesa = 2, ksTimeLox = 3 };

class TBaseCheckInNative : public TBaseCheckInOutNative {
public:
    bool MakeKey = false;
    // A key that is not made fails the command.
    bool KeyIsMandatory = false;
    bool ForceRemakeKey = false;
    // The key is an extra copy.
    bool IsCopy = false;
    TDoMakeKeyEvent OnDoMakeyKey;
    int InterfaceErrorCode() const { return FInterfaceErrorCode; }

    // Asks "Do you wish to make keys during checkin?" when the hotel wants it
    // asked and no answer is remembered; the answer holds until Reset.
    void CollectAnswers() override;
    void Reset() override;

protected:
    QString ClassName() const override { return QStringLiteral("TBaseCheckInNative"); }
    void InitFields() override;
    void CreateObjects() override;
    void Clear() override;
    void FillInterfaceParams(TInterfaceParams& AParams) override;
    // True lets the command succeed without the key it could not make.
    virtual bool AcceptMissingKey() { return false; }

    // Decides in the run's unit whether and where a key is made and fills the
    // requests; true (the key systems are called by MakeKeys).
    bool DoMakeKey();
    // The key systems' calls, with no unit of work open, and the record of what
    // they made; false with cioecKeyNotCreated for a key that is missing.
    bool MakeKeys();

    bool FUndoCheckin = false;
    bool FKeyCreated = false;
    int FInterfaceErrorCode = 1;
    // The room's key system (-1 before the run decided) and the room.
    int FKeySystem = -1;
    int FRoomID = 0;

private:
    bool KeyWanted();
    bool MakeKeyByInterface(bool& AKeyCreated);
    // The room's devices without the key part, with no unit of work open.
    void TellRoomDevices();
    void MakeRogerKey();
    bool MakeTesaKey(bool& APinCodeStored);
    bool MakeTimeLoxKey();
    // The guest's pin code in one short unit of work of its own; false with the
    // card error's code and text.
    bool StorePinCode(const QString& ACode, bool AOnlyWhenEmpty, bool AConvertToHex);
    // The customer's key code (as hexadecimal), else a random code of ADigits digits.
    bool StoreGuestPinCode(int ADigits, bool AOnlyWhenEmpty);
    // The request once per sub-room to send, or once for the room.
    void SendPerRoom(const TKeyParamsEvent& AEvent, TMakeTimeloxKeyParams& ARequest);
    void FillKeyParams(TMakeTimeloxKeyParams& AParams);

    // The answer to the make-keys question: -1 none yet.
    int FMakeKeysAnswer = -1;
    // What the run's unit decided for the key systems.
    bool FKeyDue = false;
    // The check-in's room devices are told in AfterCommit.
    bool FDevicesDue = false;
    // A key was asked for and no key encoder is there to make it.
    bool FNoEncoder = false;
    int FLineNumber = 0;
    TRoomDataList FRoomNumberList;
    TInterfaceParams FInterfaceRequest;
    TRogerKey FRogerRequest;
    TMakeTimeloxKeyParams FKeyRequest;
    QString FPinCode;
    // The customer the guest's address is linked to (below 1: none).
    int FCustomerLink = 0;
};

class TCheckinMakeKeyNative : public TBaseCheckInNative {
public:
    bool Execute() override;
    // The key systems' calls; the Tesa pin code's text message after them.
    bool AfterCommit() override;

protected:
    QString ClassName() const override { return QStringLiteral("TCheckinMakeKeyNative"); }
    void InitFields() override;
    bool PerformOperation() override;
};

// New keys for a guest already in house.
class TCheckinRemakeKeyNative : public TCheckinMakeKeyNative {
protected:
    QString ClassName() const override { return QStringLiteral("TCheckinRemakeKeyNative"); }
    void InitFields() override;
    bool PerformOperation() override;
};

} // namespace vendrix
