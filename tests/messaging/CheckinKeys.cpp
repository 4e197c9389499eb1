/*
 * Makes a guest key through the check-in command with a local key card library registered for that
 * one call; the library answers the pin request itself.
 */
#include "CheckinKeys.h"

#include "data/framework/BaseNativeComponent.h"
#include "frontdesk/commands/CheckInNative.h"
#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class TTesaLibrary : public IKeyCardRoutines {
public:
    void MakeKeyCardForParams(TInterfaceParams&) override {}
    bool KeyCardRequestPincode(TMakeTimeloxKeyParams& AParams) override
    {
        AParams.PinCode = QStringLiteral("2468");
        return true;
    }
    bool KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams&) override { return false; }
};

} // namespace

bool CheckinMakesTesaKey(int AReferenceNumber, int AGuestNumber)
{
    if (!THotelSetupTX::SetSettingInt(hsKeySystem, int(ksTesa), 0))
        return false;
    THotelSetupTX::CacheClear(true);
    TTesaLibrary library;
    // Registered by address while the library lives on this stack frame, so the routines must be
    // reset to null before the function returns.
    SetKeyCardRoutines(&library);
    const bool made = TBatchCommands::Program(nullptr).MakeKey(AReferenceNumber, AGuestNumber, false);
    SetKeyCardRoutines(nullptr);
    return made;
}

} // namespace vendrix
