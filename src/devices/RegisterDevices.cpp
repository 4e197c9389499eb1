#include "devices/RegisterDevices.h"

#include "cashbox/cards/CardTerminal.h"
#include "core/Log.h"
#include "data/framework/RoomInterfaces.h"
#include "devices/libraries/CardAuthorizationsFX.h"
#include "devices/libraries/CreditCardLibrary.h"
#include "devices/libraries/SmallLibraries.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The room interfaces this area answers; the others stay without a device.
class TDeviceRoomInterfaces : public TNoRoomInterfaces {
public:
    int ReadRoomKey(int AHotelNumber) override
    {
        TReadKeyCardDll& reader = SmallLibraries::KeyCardReader();
        if (!reader.IsEnabled())
            return 0;
        try {
            return reader.ReadRoomKey(AHotelNumber);
        } catch (const std::exception& e) {
            Log().Add(letError, QStringLiteral("TReadKeyCardDll.ReadRoomKey"), QString::fromUtf8(e.what()));
            return 0;
        }
    }
    bool CardAuthorized(int AReferenceNumber, int AGuestNumber) override
    {
        // Only a card system writes authorisations.
        if (THotelSetupTX::SettingInt(hsCreditCardInterFace, 0) < 1)
            return false;
        return TCardAuthorizationsFX::CardAuthorized(AReferenceNumber, AGuestNumber);
    }
};

} // namespace

void RegisterDevices()
{
    if (std::shared_ptr<TCreditCardLibrary> terminal = ConfiguredCardTerminal())
        TCreditCardDLL::Install(std::move(terminal));
    TExternalPmsLibrary::Install(std::make_shared<TXpmsDLL>(TDeviceSetting::Configured(QStringLiteral("ExternalPms"))));
    SMSLibraryPoint().Install([] { return std::static_pointer_cast<ISMSLibrary>(SmallLibraries::SmsLibrary()); });
    static TDeviceRoomInterfaces roomInterfaces;
    SetRoomInterfaces(&roomInterfaces);
}

} // namespace vendrix
