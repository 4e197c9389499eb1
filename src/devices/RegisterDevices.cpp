/*
 * Connects the device code to the rest of the program. RegisterDevices hands implementations,
 * functions and objects to installation points owned by other modules, which then reach cards,
 * keys, meters and tickets without including the device headers. TDeviceRoomInterfaces is the
 * largest of these: it mostly forwards to the device routines, and adds checks of settings, units
 * of work and the turning of some exceptions into result values. The two free helpers serve the
 * card search and the database schema.
 */
#include "devices/RegisterDevices.h"

#include "cashbox/cards/CardTerminal.h"
#include "core/LibraryCall.h"
#include "core/Log.h"
#include "data/XState.h"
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
#include "devices/keys/CardMX.h"
#include "devices/energy/DeviceRoomMeters.h"
#include "devices/keys/CampingCardNative.h"
#include "devices/keys/InterfaceRoutines.h"
#include "devices/keys/RoomServices.h"
#include "devices/keys/KeyCardDll.h"
#include "devices/keys/RogerKeyMX.h"
#include "devices/libraries/CardAuthorizationsFX.h"
#include "devices/libraries/CreditCardLibrary.h"
#include "devices/libraries/SmallLibraries.h"
#include "devices/tickets/TicketXX.h"
#include "folio/controller/BonusCardSystem.h"
#include "gift/GiftCertificateMX.h"
#include "messaging/SMSTags.h"
#include "reservations/selections/CardLocator.h"
#include "schema/DatabaseSchema.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The room interfaces of this workstation's devices.
class TDeviceRoomInterfaces : public IRoomInterfaces {
public:
    // ---- reservation events and the front-desk list's room devices
    void SetInterface(TInterfaceParams& AParams) override { InterfaceRoutines::SetInterface(AParams); }
    bool HeatFileExists() override { return InterfaceRoutines::HeatFileExists(); }
    bool PayTVMessagePossible() override { return InterfaceRoutines::PayTVMessagePossible(); }
    void PayTVMessageForReservation(int AReferenceNumber, int AGuestNumber) override
    {
        InterfaceRoutines::PayTVMessage(nullptr, AReferenceNumber, AGuestNumber);
    }
    bool OpenCloseRoomInterface(int ARoomNumber, bool AOpen, int AKind, int AHotelNumber) override
    {
        return InterfaceRoutines::OpenCloseRoomInterface(ARoomNumber, AOpen, AKind, AHotelNumber);
    }
    bool OpenClosePossible(int AKind, int AHotelNumber) override
    {
        return InterfaceRoutines::OpenClosePossible(AKind, AHotelNumber);
    }
    bool InterfaceChoicePossible() override { return InterfaceRoutines::TCPCheckIOByChoicePossible(); }
    bool InterfaceChoiceDialog(int ARoomNumber) override { return InterfaceRoutines::TCPCheckIOByChoice(ARoomNumber); }
    bool InternetAccessExists() override { return InterfaceRoutines::InternetAccessDLLExists(); }
    void FireInternetAccess(TCustomFirstSpotCommand& ACommand, TFirstSpotAction AAction) override
    {
        InterfaceRoutines::FireInternetAccess(ACommand, AAction);
    }
    void CheckInCampingCard(int ARoomNumber, int AReferenceNumber, int AGuestNumber, int AHotelNumber) override
    {
        TCampingCardNative::CheckInCampingCard(ARoomNumber, AReferenceNumber, AGuestNumber, AHotelNumber, true);
    }

    // A request without its stay is made from the guest's stay in the database.
    bool MakeKeyFromParams(TMakeKeyParams& AParams) override
    {
        // A valid Expires marks a request that already carries its stay, and it goes to MakeKey
        // unchanged. So does one without a positive reference number, since there is no stay to
        // look up.
        if (!AParams.Expires.isValid() && AParams.ReferenceNumber > 0) {
            // Lives only to the end of this block, so it spans ReadStay and is gone before MakeKey
            // runs.
            const TLibraryCall announced(QStringLiteral("InterfaceRoutinesDBX.MakeKey"), true);
            // When the stay cannot be read no key is attempted, and the caller sees the same false
            // as for a failed MakeKey.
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
        // The result 0 stands for "no room read": a disabled reader and a failed read both give
        // it, and only the failure leaves a log entry.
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
    bool ShowSwipeCards(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AAllowCardReuse) override
    {
        // The window is a function installed elsewhere. While none is installed the answer is
        // false and nothing is shown; otherwise the window's own answer is returned.
        const TSwipeCardWindow& window = SwipeCardWindowPoint().Get();
        return window && window(AOwner, APersons, AAllowCardReuse);
    }
    bool ShowCardManagement(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AInHouse) override
    {
        const TCardManagementWindow& window = CardManagementWindowPoint().Get();
        return window && window(AOwner, APersons, AInHouse);
    }
    void ShowRogerKeyList(QObject* AOwner, int AReferenceNumber, int AGuestNumber) override
    {
        // Without an installed window the request does nothing, and the caller is not told.
        if (const TRogerKeyListWindow& window = RogerKeyListWindowPoint().Get())
            window(AOwner, AReferenceNumber, AGuestNumber);
    }
    // Reads the guest's cards, adds the code and writes the change, with a separate result for a
    // failed read and a failed write. pcrStored means that nothing remains to be done, not that
    // something was written: it is also returned when payment cards are off, when an existing code
    // is kept and when the cards are unchanged.
    TPinCodeResult StorePinCode(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ACode,
                                bool AOnlyWhenEmpty, bool AConvertToHex) override
    {
        // A hotel without payment cards keeps no pin code; its keys are made all the same.
        if (!TCardTypeFX::Enabled(ctVIApaymentAdult))
            return pcrStored;
        TCardMX cards(AState);
        cards.Add(false, AReferenceNumber, AGuestNumber, -1);
        // The existing cards must be loaded before the checks below. After a failed read, an empty
        // code would not prove that the guest has none, so the method stops here.
        try {
            cards.RefreshData();
        } catch (const std::exception& e) {
            Log().Add(letError, QStringLiteral("TCardMX.StorePinCode"), QString::fromUtf8(e.what()));
            return pcrReadError;
        }
        // With AOnlyWhenEmpty a code that is already there wins, and ACode is dropped.
        if (AOnlyWhenEmpty && !cards.CodeValueByType(ctVIApaymentAdult).isEmpty())
            return pcrStored;
        cards.AddCode(ctVIApaymentAdult, ACode, AConvertToHex);
        // ApplyData runs only when AddCode really changed something, so an unchanged set of cards
        // costs no write.
        if (cards.Modified() && !cards.ApplyData())
            return pcrWriteError;
        return pcrStored;
    }

    // Roger key cards: only a hotel on the Roger key system has any.
    bool RemoveRogerCardsFromReservation(int AReferenceNumber, int AGuestNumber) override
    {
        // The cards are worked on in a unit of their own, apart from any state the caller holds.
        TXStateGuard unit(QStringLiteral("RemoveRogerCards"));
        TRogerKeyMX roger(unit.State(), TRogerKeyMX::OfGuest(AReferenceNumber, AGuestNumber));
        // Returning here skips Commit, so a removal that did not succeed is not committed.
        if (!roger.RemoveCardsFromReservation(true))
            return false;
        unit.Commit();
        return true;
    }
    bool DeactivateRogerCardsFromReservation(int AReferenceNumber, int AGuestNumber, bool AActivate) override
    {
        TXStateGuard unit(QStringLiteral("DeactivateRogerCards"));
        TRogerKeyMX roger(unit.State(), TRogerKeyMX::OfGuest(AReferenceNumber, AGuestNumber));
        const bool done = roger.DeactivateCardsFromReservation(AActivate);
        // Reached for either value of done; the result only tells the caller how the change went.
        unit.Commit();
        return done;
    }
    bool IsRogerCard(const QString& ACardCode) override
    {
        // Judged by the form of the code alone: it is enough that ctRoger is among the card types
        // suggested for it. Whether the card is assigned to anyone is answered by
        // RogerCardAssigned.
        return TCardTemplateFX::SuggestCardType(ACardCode, 0).Contains(ctRoger);
    }
    bool RogerCardAssigned(const QString& ACardCode, int& AReferenceNumber, int& AGuestNumber,
                           QString& ACardKey) override
    {
        int card = 0;
        const bool assigned = TRogerKeyMX::GetCardAssigned(ACardCode, AReferenceNumber, AGuestNumber, card);
        // The numeric key is handed out as text, for example 42 as "42", and is emptied when the
        // card is not assigned, so that no earlier value stays in the caller's variable.
        ACardKey = assigned ? QString::number(card) : QString();
        return assigned;
    }
    bool AssignRogerCard(TDbState* AState, const QString& ACardString, const TRogerKey& AKey) override
    {
        // Checked before anything is touched: a hotel on another key system gets false and no card
        // is looked at.
        if (!RogerSystem(AKey.HotelCustomerNumber))
            return false;
        TRogerKeyMX roger(AState, AKey);
        roger.SetCardString(ACardString);
        // AssignCard must run first, because ErrorCode is read for its outcome. A card that it
        // accepts but marks with ecOtherReservation counts as not assigned.
        return roger.AssignCard() && roger.ErrorCode != TRogerKeyMX::ecOtherReservation;
    }
    bool RemoveSingleRogerCard(TDbState* AState, const QString& ACardString, const QString&, const TRogerKey& AKey,
                               bool AFromKeySystem) override
    {
        TRogerKeyMX roger(AState, AKey);
        roger.SetCardString(ACardString);
        // Only the day of departure is passed on; the time of day is dropped. The unnamed text
        // parameter of this method is not used.
        return roger.RemoveSingleCard(AFromKeySystem, AKey.DepartureDate.date());
    }

private:
    static bool RogerSystem(int AHotelCustomerNumber)
    {
        // Key system 1 is the Roger system; the setting is read for the given hotel at each call.
        return THotelSetupTX::SettingInt(hsKeySystem, AHotelCustomerNumber) == 1;
    }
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
    // Several matches can belong to one card. Each key is kept once, in the order found: matches
    // with keys 7, 9, 7 give 7, 9.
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

// Most points receive a function or a shared object; the two room and key routines receive plain
// pointers. Each call creates the shared objects anew, while the static ones are reused.
void RegisterDevices()
{
    TSqlFunctionRegistry::Register(StripCharactersFunction());
    TDatabaseSchema::SetMigrationStep(QStringLiteral("CARD_REGISTER"), &CardRegisterSchema);
    TCardTemplates::Install(std::make_shared<TDeviceCardTemplates>());
    // The lambda adapts CardAdd to the installation point, so the gift code needs no knowledge of
    // TCardFX.
    TGiftServices::CardAdd.Install([](TDbState* AState, const QString& ACardString, int ALogNumber) {
        return TCardFX::CardAdd(AState, ACardString, ALogNumber);
    });
    CardLocator().Install(&LocateCards);
    // Installed only when a terminal is configured; otherwise whatever TCreditCardDLL holds
    // already is left alone.
    if (std::shared_ptr<TCreditCardLibrary> terminal = ConfiguredCardTerminal())
        TCreditCardDLL::Install(std::move(terminal));
    TExternalPmsLibrary::Install(std::make_shared<TXpmsDLL>(TDeviceSetting::Configured(QStringLiteral("ExternalPms"))));
    // Unlike the external PMS library above, which is created here, the SMS library is fetched
    // from SmallLibraries each time the point is called. The cast gives the interface type and
    // shares ownership with the original pointer.
    SMSLibraryPoint().Install([] { return std::static_pointer_cast<ISMSLibrary>(SmallLibraries::SmsLibrary()); });
    KeyEncoder::Forget();
    // Static because only its address is handed over: the object has to outlive this function, and
    // a local one would leave a dangling pointer. The same holds for roomInterfaces below.
    static TDeviceKeyCardRoutines keyCardRoutines;
    SetKeyCardRoutines(&keyCardRoutines);
    static TDeviceRoomInterfaces roomInterfaces;
    SetRoomInterfaces(&roomInterfaces);
    InstallCardReaderSwitch(TCardReaderDevice::ConfiguredSwitch());
    TSwipeCardManager::SetRegistry(std::make_shared<TSwipeCardFinder>());
    TBonusCardSystem::Install(MakeBonusCardSystem());
    TCardRegister::Install(MakeCardRegister());
    // A failed read is logged here and becomes an empty code, so a standard exception from the
    // card look-up does not reach whoever asks for the code.
    SMSCardCodePoint().Install([](int AReferenceNumber, int AGuestNumber) {
        try {
            return TCardXX::GetCardCode(ctVIApaymentAdult, AReferenceNumber, AGuestNumber);
        } catch (const std::exception& e) {
            Log().Add(letError, QStringLiteral("TCardXX.GetCardCode"), QString::fromUtf8(e.what()));
            return QString();
        }
    });
    TRoomMeters::Install(std::make_shared<TDeviceRoomMeters>());
    // A window's request shows the ticket dialog when the setting asks for it;
    // a request without a window prints at once.
    ArrangementTicketsPoint().Install(
        [](QObject* ACaller, int AReferenceNumber, const QDateTime& ADateStamp, int AGuestNumber) {
            // The point passes the date before the guest number, while PrintFor takes the guest
            // first. The dialog setting is read at each request, so a change takes effect without
            // registering again.
            TTicketXX::PrintFor(ACaller, AReferenceNumber, AGuestNumber, ADateStamp,
                                THotelSetupTX::SettingBool(hsShowTicketPrintDialog, 0));
            // Says that the request was handled here; it does not report what PrintFor did.
            return true;
        });
}

} // namespace vendrix
