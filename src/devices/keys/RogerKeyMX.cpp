/*
 * Gives Roger cards to reservation guests, moves them between guests and takes them back, keeping
 * the lock system and the card links in the database in step. An object works for one guest, its
 * FKey, and SetCardString must name the card before AssignCard, HandleCard or RemoveSingleCard.
 * Changes go to the encoder first through CallMakeKey, and the links follow through Link and
 * Unlink, so that a refused key leaves no link behind. HandleCard is the exception and touches the
 * links alone. After a call, ErrorCode and Reason tell more than the returned bool.
 */
#include "devices/keys/RogerKeyMX.h"

#include "core/InterfaceParams.h"
#include "core/Log.h"
#include "core/StringCompare.h"
#include "customers/CustomerFX.h"
#include "diagnostics/LogOrvantaFX.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/keys/InterfaceRoutines.h"
#include "devices/keys/KeySystemFX.h"
#include "rooms/KeyCardCL.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <exception>

namespace vendrix {

namespace {

// 0 stands for a change made while nobody is signed in.
int ChangingUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// The moment joins the hotel's system date to the clock's time of day, so a change made at 01:30
// before the hotel's day has been advanced is still filed under the previous date.
TCardLinkChange GuestChange(int AReferenceNumber, int AGuestNumber, int APK_Card, const QString& AText)
{
    return {cxReservation,
            {AReferenceNumber, AGuestNumber},
            APK_Card,
            ChangingUser(),
            QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()),
            AText};
}

} // namespace

TRogerKeyMX::TRogerKeyMX(TDbState* AState, const TRogerKey& AKey) : FState(AState), FKey(AKey) {}

// When the stay cannot be read, the key holds only the two numbers passed in and defaults for the
// rest, so the caller gets no error.
TRogerKey TRogerKeyMX::OfGuest(int AReferenceNumber, int AGuestNumber)
{
    TMakeKeyParams stay;
    TRogerKey key;
    key.ReferenceNumber = AReferenceNumber;
    key.GuestNumber = AGuestNumber;
    if (InterfaceRoutines::ReadStay(stay, AReferenceNumber, AGuestNumber)) {
        key.HotelNumber = stay.HotelNumber;
        key.Status = stay.Status;
        key.RoomNumber = stay.RoomNumber;
        key.LastName = stay.Name;
        key.Adults = stay.Adults;
        key.Child1 = stay.Children1;
        key.Child2 = stay.Children2;
        key.DepartureDate = stay.Expires;
        key.DepartureTime = stay.Expires.time();
    }
    return key;
}

// Both forms are needed: the card register is searched by the full string, while the encoder is
// given only the digits.
void TRogerKeyMX::SetCardString(const QString& ACardString)
{
    FCardString = ACardString;
    FDigits = TString::ExtractNumbers(ACardString);
}

// Takes the first linked reservation that the select returns. False has two cases: the card is
// unknown, or it is registered but linked to nobody.
bool TRogerKeyMX::GetCardAssigned(const QString& ACardString, int& AReferenceNumber, int& AGuestNumber, int& APK_Card)
{
    AReferenceNumber = 0;
    AGuestNumber = 0;
    APK_Card = 0;
    if (!TCardFX::CardExist(ACardString, APK_Card))
        return false;
    for (const TReservationRemoveRow& row : TReservationCardXTabFX::SelectForRemove(APK_Card, true)) {
        AReferenceNumber = row.ReferenceNumber;
        AGuestNumber = row.GuestNumber;
        return true;
    }
    return false;
}

// The hotel's setting says which of the guest's four codes counts. That code's value is kept in
// FExtraValue, which CallMakeKey sends along, so this has to run before the key is made.
void TRogerKeyMX::ReadAddKeyAction()
{
    FAddKeyAction = akaNone;
    FExtraValue = 0;
    int customer = FKey.HotelCustomerNumber;
    // The setting is stored per hotel customer, so a key that knows only its hotel number is
    // translated first.
    if (customer == 0 && FKey.HotelNumber > 0)
        TCustomerFX::GetCustomerNumberFromHotelNumber(FKey.HotelNumber, customer);
    const int code = THotelSetupTX::SettingInt(hsRogerKeyCardInfo, customer);
    if (code < 0 || code > 3)
        return;
    // Guest type, point of sale, purpose, market segment: the code, then its action.
    int action = -1;
    if (!TKeySystemFX::RogerAddKeyAction(FState, FKey.ReferenceNumber, FKey.GuestNumber, code, FExtraValue, action))
        return;
    // A number outside the known actions leaves akaNone, but the code's value in FExtraValue is
    // kept.
    if (action >= akaNone && action <= akaCopy)
        FAddKeyAction = TAddKeyAction(action);
    Log().Add(letDebug, QStringLiteral("TRogerComponent.HandleExistingCard"),
              QStringLiteral("%1;%2").arg(int(FAddKeyAction)).arg(FExtraValue));
}

// The one way from this class to the encoder. A refusal and an exception end alike, with false,
// ecLibrary and a text in Reason, so callers need no handler of their own.
bool TRogerKeyMX::CallMakeKey(const QString& ADigits, TAction AAction)
{
    TMakeKeyParams params;
    params.Clear();
    // A removal is told by RemoveKey below, not by the key type, which is therefore sent as 0.
    params.KeyType = AAction == raRemove ? 0 : AAction;
    params.Status = FKey.Status;
    params.RoomNumber = FKey.RoomNumber;
    params.Name = FKey.FirstName.isEmpty() ? FKey.LastName : FKey.LastName + QStringLiteral(", ") + FKey.FirstName;
    params.ReferenceNumber = FKey.ReferenceNumber;
    params.GuestNumber = FKey.GuestNumber;
    params.Adults = FKey.Adults;
    params.Children1 = FKey.Child1;
    params.Children2 = FKey.Child2;
    params.PaxSetting = TMakeKeyPax(THotelSetupTX::SettingInt(hsMakeKeyPax, FKey.HotelCustomerNumber));
    params.ArrivalDateTime = QDateTime::currentDateTime();
    params.Expires = TKeyCardCL::GetDepartureDate(FKey.DepartureDate.date(), FKey.DepartureTime, FKey.HotelNumber);
    params.HotelNumber = FKey.HotelNumber;
    params.ExtraParam = FExtraValue;
    params.RogerKeyCode = ADigits;
    params.RemoveKey = AAction == raRemove;
    params.Silent = true;
    Log().Add(letDebug, QStringLiteral("TRogerComponent.CallMakeKey"),
              QStringLiteral("%1;%2;%3;%4;%5")
                  .arg(AAction)
                  .arg(FKey.RoomNumber)
                  .arg(FKey.ReferenceNumber)
                  .arg(FKey.GuestNumber)
                  .arg(ADigits));
    try {
        if (InterfaceRoutines::MakeKey(params))
            return true;
        Reason = params.ErrorMessage;
    } catch (const std::exception& e) {
        Reason = QString::fromLocal8Bit(e.what());
    }
    ErrorCode = ecLibrary;
    return false;
}

// Registers the card if needed, gives it the Roger type and opens the link to the guest. The type
// is looked up before anything is written, so a database without it is left unchanged.
bool TRogerKeyMX::Link(int& APK_Card)
{
    int type = 0;
    if (!TCardTypeFX::GetPK_CardType(ctRoger, type, FState)) {
        Reason = QStringLiteral("No card type of Roger cards");
        return false;
    }
    if (TCardFX::CardExist(FCardString, APK_Card)) {
        // A card known from before may have been set inactive by DeactivateCardsFromReservation,
        // and its new guest needs it active.
        TCardFX::SetInactive(FState, APK_Card, false);
    } else {
        // The change record is built with zeros only for its Moment, so that the log entry uses
        // the same clock as the links.
        APK_Card = TCardFX::CardAdd(FState, FCardString,
                                    TLogOrvantaFX::Log(FState, GuestChange(0, 0, 0, {}).Moment, ChangingUser(),
                                                       QStringLiteral("Card created - Roger card")));
    }
    if (!TCardTypeXTabFX::CardTypeExist(type, APK_Card, FState))
        TCardTypeXTabFX::CardTypeAdd(FState, type, APK_Card);
    TCardLinks::Open(FState, GuestChange(FKey.ReferenceNumber, FKey.GuestNumber, APK_Card,
                                         QStringLiteral("Card created - Roger card")));
    return true;
}

// Closes only the link: the card stays registered with its type, so Link finds it again for the
// next guest.
bool TRogerKeyMX::Unlink(int AReferenceNumber, int AGuestNumber, int APK_Card)
{
    TCardLinks::Close(
        FState, GuestChange(AReferenceNumber, AGuestNumber, APK_Card, QStringLiteral("Card removed - Roger card")));
    return true;
}

// Does not call the encoder. A card for which the register returns any link is refused, even when
// that link belongs to this same guest.
int TRogerKeyMX::HandleCard()
{
    int card = 0;
    if (TCardFX::CardExist(FCardString, card) && !TReservationCardXTabFX::SelectForRemove(card, false).isEmpty())
        return ecOtherReservation;
    return Link(card) ? ecNone : ecLibrary;
}

// True does not by itself mean that the card was linked: ecSameGuest and ecOtherReservation also
// return true with nothing changed, so callers must look at ErrorCode.
bool TRogerKeyMX::AssignCard()
{
    ErrorCode = ecNone;
    Reason.clear();
    Log().Add(letDebug, QStringLiteral("TRogerComponent.AssignCard"),
              QStringLiteral("%1;%2").arg(FKey.ReferenceNumber).arg(FKey.GuestNumber));
    int oldReference = 0;
    int oldGuest = 0;
    int card = 0;
    if (!GetCardAssigned(FCardString, oldReference, oldGuest, card)) {
        // A further card of a guest who holds one is a copy of the key, or a new
        // key once the other cards are taken away when the guest's codes say so.
        ReadAddKeyAction();
        TAction action = raNew;
        if (!TReservationCardXTabFX::SelectForRemove(FKey.ReferenceNumber, FKey.GuestNumber, true).isEmpty()) {
            Log().Add(letDebug, QStringLiteral("TRogerComponent.HandleExistingCard"),
                      QStringLiteral("TRogerComponent.HandleExistingCard: Another Card exists"));
            // Only akaNew takes the guest's other cards away first. If one of them cannot be
            // removed, no new key is made.
            if (FAddKeyAction != akaNew)
                action = raCopy;
            else if (!RemoveCardsFromReservation(true))
                return false;
        }
        return CallMakeKey(FDigits, action) && Link(card);
    }
    if (oldReference == FKey.ReferenceNumber && oldGuest == FKey.GuestNumber) {
        ErrorCode = ecSameGuest;
        return true;
    }
    TMakeKeyParams stay;
    const bool oldStay = InterfaceRoutines::ReadStay(stay, oldReference, oldGuest);
    const QDate oldDeparture = oldStay ? stay.Expires.date() : QDate();
    // The departure day still belongs to the old guest: with departure on 10 May the card is
    // refused at system date 10 May and can move from 11 May on. A stay that cannot be read has no
    // date and does not block the move.
    if (oldDeparture.isValid() && THotelSetupMX::SystemDate() <= oldDeparture) {
        ErrorCode = ecOtherReservation;
        Reason = QStringLiteral("Key already assigned to reservation %1/%2").arg(oldReference).arg(oldGuest);
        return true;
    }
    Log().Add(letDebug, QStringLiteral("TRogerComponent.AssignCard"),
              QStringLiteral("TRogerComponent.AssignCard1. Card is assigned to another reservation. Removing card "
                             "from old ref"));
    // The move: the lock system first, the links only when both calls succeeded.
    TRogerKeyMX old(FState, FKey);
    old.FKey.ReferenceNumber = oldReference;
    old.FKey.GuestNumber = oldGuest;
    if (oldStay) {
        old.FKey.RoomNumber = stay.RoomNumber;
        old.FKey.HotelNumber = stay.HotelNumber;
    }
    old.SetCardString(FCardString);
    const bool removed = old.CallMakeKey(FDigits, raRemove);
    // The encoder's failure to take back the card of a stay that has ended is
    // ignored, so that old cards can always be taken over.
    if (!removed && !(oldDeparture.isValid() && oldDeparture < THotelSetupMX::SystemDate())) {
        // Also reached when the old departure is unknown, since only a date known to be past
        // excuses the refusal. The error was recorded in the other object and is copied for the
        // caller.
        ErrorCode = old.ErrorCode;
        Reason = old.Reason;
        return false;
    }
    if (!CallMakeKey(FDigits, raNew)) {
        // The card is given back to its old guest: it stays where it was.
        if (removed)
            old.CallMakeKey(FDigits, raNew);
        return false;
    }
    Unlink(oldReference, oldGuest, card);
    return Link(card);
}

// A card that this guest does not hold counts as removed already. With AFromKeySystem the encoder
// must agree before the link is closed, unless ADepartureDate is valid and past.
bool TRogerKeyMX::RemoveSingleCard(bool AFromKeySystem, const QDate& ADepartureDate)
{
    int reference = 0;
    int guest = 0;
    int card = 0;
    if (!GetCardAssigned(FCardString, reference, guest, card) || reference != FKey.ReferenceNumber
        || guest != FKey.GuestNumber)
        return true;
    if (AFromKeySystem && !CallMakeKey(FDigits, raRemove)
        && !(ADepartureDate.isValid() && ADepartureDate < THotelSetupMX::SystemDate()))
        return false;
    return Unlink(reference, guest, card);
}

// Stops at the first card the encoder refuses; cards handled before it stay removed, so a repeated
// call goes on with the rest.
bool TRogerKeyMX::RemoveCardsFromReservation(bool AFromKeySystem)
{
    for (const TReservationRemoveRow& row :
         TReservationCardXTabFX::SelectForRemove(FKey.ReferenceNumber, FKey.GuestNumber, true)) {
        // An inactive card has already been taken from the lock system by
        // DeactivateCardsFromReservation, so only its link is closed.
        if (AFromKeySystem && !row.Inactive && !CallMakeKey(TString::ExtractNumbers(row.CardString), raRemove))
            return false;
        Unlink(row.ReferenceNumber, row.GuestNumber, row.PK_Card);
    }
    return true;
}

// Works in both directions and keeps the links: true brings inactive cards back, false takes
// active ones out of the lock system.
bool TRogerKeyMX::DeactivateCardsFromReservation(bool AActivate)
{
    for (const TReservationRemoveRow& row :
         TReservationCardXTabFX::SelectForRemove(FKey.ReferenceNumber, FKey.GuestNumber, true)) {
        // A card already in the wanted state is skipped: with AActivate true, Inactive false needs
        // no work.
        if (row.Inactive != AActivate)
            continue;
        // A refused card keeps its old flag, so the next call tries it again, and the other cards
        // are still handled.
        if (!CallMakeKey(TString::ExtractNumbers(row.CardString), AActivate ? raCopy : raRemove))
            continue;
        TCardFX::SetInactive(FState, row.PK_Card, !AActivate);
    }
    return true;
}

} // namespace vendrix
