#pragma once
// The key part of the room interfaces: a request for a guest's key turned into
// one call of the workstation's key encoder (KeyCardDll.h), by the hotel's key
// system (0 key card, 1 Roger, 2 Tesa, 3 TimeLox), with the number of persons,
// the validity and the room prefix of the hotel's settings, and a log line.
//
// A key that is not made is always an answer of "no key made" with its reason
// (no encoder, a missing entry, no key puncher, a demonstration database, an
// encoder that refused or did not answer); nothing reports success without a call.
// A pin code is never written to the log.

#include "core/InterfaceParams.h"
#include "data/framework/BaseNativeComponent.h"

namespace vendrix {

namespace InterfaceRoutines {
// Makes (or, for Roger, removes) one key. True when the encoder made it; false
// with AParams.ErrorMessage otherwise, and KeyNeeded false when the room has no
// key puncher. The hotel is the request's own.
bool MakeKey(TMakeKeyParams& AParams);
// The request's stay, room, names and persons as the database holds the
// reservation guest's; false with ErrorMessage when the guest has no stay.
bool ReadStay(TMakeKeyParams& AParams, int AReferenceNumber, int AGuestNumber);
// The key of a reservation guest as the database holds the stay; false when the
// guest is not found or no key was made. AResult gets the request as sent.
bool MakeKey(int AKeyType, int AReferenceNumber, int AGuestNumber, TMakeKeyPax APaxSetting,
             TMakeKeyParams* AResult = nullptr);
// The log line of an interface event's call: a failure (AReason) always, a
// success only with hsLogSuccessfulCallsToSetInterface.
void LogSetInterfaceCall(const TInterfaceParams& AParams, const QString& AReason);
// The key part of an interface event; KeyCreated, KeyNeeded and KeyError tell.
void SetInterfaceKey(TInterfaceParams& AParams);
// Tesa: a key whose pin code the lock system chooses; true with PinCode.
bool MakeTesaKey(TMakeTimeloxKeyParams& AParams);
// TimeLox: the key sent to the request's terminal's (or this workstation's) key puncher.
bool MakeTimeloxKey(TMakeTimeloxKeyParams& AParams);
// The queued Roger keys sent; true only when the encoder accepted the flush.
bool RogerKeyFlushQueue(int AHotelCustomerNumber);
// A key encoder is configured on this workstation.
bool KeyCardDLLExists();
// The key puncher of the terminal named (empty: this workstation); -1 when none.
int KeyPuncher(const QString& ATerminalName = QString());
} // namespace InterfaceRoutines

// The key-card routines of the front-desk commands over the routines above.
class TDeviceKeyCardRoutines : public IKeyCardRoutines {
public:
    void MakeKeyCardForParams(TInterfaceParams& AParams) override;
    bool KeyCardRequestPincode(TMakeTimeloxKeyParams& AParams) override;
    bool KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams& AParams) override;
    bool LibraryInstalled() const override;
};

} // namespace vendrix
