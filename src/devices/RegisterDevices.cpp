#include "devices/RegisterDevices.h"

#include "cashbox/cards/CardTerminal.h"
#include "core/LibraryCall.h"
#include "core/Log.h"
#include "data/framework/RoomInterfaces.h"
#include "customers/card/CardIdentity.h"
#include "devices/cards/BonusCardServices.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardReaderDevice.h"
#include "devices/cards/procedures/StripCharacters.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/cards/SwipeCardMX.h"
#include "devices/keys/CardCodes.h"
#include "devices/keys/InterfaceRoutines.h"
#include "devices/keys/KeyCardDll.h"
#include "devices/libraries/CardAuthorizationsFX.h"
#include "devices/libraries/CreditCardLibrary.h"
#include "devices/libraries/SmallLibraries.h"
#include "folio/controller/BonusCardSystem.h"
#include "gift/GiftCertificateMX.h"
#include "messaging/SMSTags.h"
#include "reservations/selections/CardLocator.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The room interfaces this area answers; the others stay without a device.
class TDeviceRoomInterfaces : public TNoRoomInterfaces {
public:
    // A request without its stay is made from the guest's stay in the database.
    bool MakeKeyFromParams(TMakeKeyParams& AParams) override
    {
        if (!AParams.Expires.isValid() && AParams.ReferenceNumber > 0) {
            const TLibraryCall announced(QStringLiteral("InterfaceRoutinesDBX.MakeKey"), true);
            if (!InterfaceRoutines::ReadStay(AParams, AParams.ReferenceNumber, AParams.GuestNumber))
                return false;
        }
        return InterfaceRoutines::MakeKey(AParams);
    }
    bool FlushRogerKeyQueue(int AHotelCustomerNumber) override
    {
        return InterfaceRoutines::RogerKeyFlushQueue(AHotelCustomerNumber);
    }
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
    bool CardTypeEnabled() override { return TCardTypeFX::AnyEnabled(); }
    bool CardAuthorized(int AReferenceNumber, int AGuestNumber) override
    {
        // Only a card system writes authorisations.
        if (THotelSetupTX::SettingInt(hsCreditCardInterFace, 0) < 1)
            return false;
        return TCardAuthorizationsFX::CardAuthorized(AReferenceNumber, AGuestNumber);
    }
};

// The keys of the active cards that carry the typed number and fit a template.
QList<int> LocateCards(const QString& ACardNumber)
{
    QList<int> cards;
    TCardLocaterSMX locater;
    for (const TCardRec& found : locater.GetMatchingExistingCards(ACardNumber))
        if (!cards.contains(found.PK_Card))
            cards.append(found.PK_Card);
    return cards;
}

// A database gets the card string index and a row of every card kind (disabled).
void CardRegisterSchema(TDbState& AState, const TSchemaProgress&)
{
    TCardFX::CreateIndexes(AState);
    TCardTypeFX::AddMissingTypes(&AState);
}

} // namespace

void RegisterDevices()
{
    TSqlFunctionRegistry::Register(StripCharactersFunction());
    TDatabaseSchema::SetMigrationStep(QStringLiteral("CARD_REGISTER"), &CardRegisterSchema);
    TCardTemplates::Install(std::make_shared<TDeviceCardTemplates>());
    TGiftServices::CardAdd.Install([](TDbState* AState, const QString& ACardString, int ALogNumber) {
        return TCardFX::CardAdd(AState, ACardString, ALogNumber);
    });
    CardLocator().Install(&LocateCards);
    if (std::shared_ptr<TCreditCardLibrary> terminal = ConfiguredCardTerminal())
        TCreditCardDLL::Install(std::move(terminal));
    TExternalPmsLibrary::Install(std::make_shared<TXpmsDLL>(TDeviceSetting::Configured(QStringLiteral("ExternalPms"))));
    SMSLibraryPoint().Install([] { return std::static_pointer_cast<ISMSLibrary>(SmallLibraries::SmsLibrary()); });
    KeyEncoder::Forget();
    static TDeviceKeyCardRoutines keyCardRoutines;
    SetKeyCardRoutines(&keyCardRoutines);
    static TDeviceRoomInterfaces roomInterfaces;
    SetRoomInterfaces(&roomInterfaces);
    InstallCardReaderSwitch(TCardReaderDevice::ConfiguredSwitch());
    TSwipeCardManager::SetRegistry(std::make_shared<TSwipeCardFinder>());
    TBonusCardSystem::Install(MakeBonusCardSystem());
    TCardRegister::Install(MakeCardRegister());
    SMSCardCodePoint().Install([](int AReferenceNumber, int AGuestNumber) {
        try {
            return TCardCodes::GetCardCode(ctVIApaymentAdult, AReferenceNumber, AGuestNumber);
        } catch (const std::exception& e) {
            Log().Add(letError, QStringLiteral("TCardXX.GetCardCode"), QString::fromUtf8(e.what()));
            return QString();
        }
    });
}

} // namespace vendrix
