/*
 * Turns bonus and member card strings into stored cards, links those cards to customers and
 * folios, and answers points questions from the links. A string is brought into its stored layout,
 * looked up in or added to the card register, and then handled by its integer key. Links are
 * opened through TCardLinks with a Change record that carries the user, the time and a log text.
 * Points are reached from a folio in steps: folio to card, card to customer, customer to total.
 * The class keeps no state; settings, the login and the caller's TDbState supply what it needs.
 */
#include "devices/cards/BonusCardMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/services/OrderBookBonusPoints.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/cards/TemplateParser.h"
#include "diagnostics/LogOrvantaFX.h"
#include "folio/store/FolioFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClassName = QStringLiteral("TBonusCardMX");
// Must stay upper case, because HasBonusTag compares it with an upper-cased card string.
const QString kBonusTag = QStringLiteral("ZRMK");

// Gives 0 when nobody is signed in, so a change made without a login is still logged, under user
// 0.
int ChangingUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// A change-log row of the signed-in user at the system date with the time of day.
int ChangeLog(TDbState* AState, const QString& AText)
{
    return TLogOrvantaFX::Log(AState, QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()), ChangingUser(),
                              AText);
}

// Builds the record that TCardLinks::Open and Close take. It is stamped like ChangeLog: the day
// comes from the hotel's system date, which can differ from the calendar, and only the time of day
// from the clock.
TCardLinkChange Change(TCardXTab ATable, int AOwner, int AFK_Card, const QString& AText)
{
    return {
        ATable, {AOwner, -1}, AFK_Card, ChangingUser(), QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()),
        AText};
}

// The setting is read for the signed-in hotel's customer number, or for 0 without a login.
bool LoggedInHotelIsHostel()
{
    TLoginSMX* login = GetLoginSMX();
    return THotelSetupTX::SettingBool(hsIsRidIzavud, login && login->SignedIn() ? login->HotelCustomerNumber() : 0);
}

// The card type's key, the type link added to the card when missing; raises
// "TBonusCardMX.AssignCard: Invalid card type" without a type row.
void GiveCardType(TDbState* AState, int APK_Card, TCardType ACardType)
{
    int type = 0;
    if (!TCardTypeFX::GetPK_CardType(ACardType, type, AState))
        throw EOrvantaException(kClassName, QStringLiteral("AssignCard"), QStringLiteral("Invalid card type"));
    // The check keeps a repeated assignment from adding the same type link to the card twice.
    if (!TCardTypeXTabFX::CardTypeExist(type, APK_Card, AState))
        TCardTypeXTabFX::CardTypeAdd(AState, type, APK_Card);
}

// Only tells whether a card row has this key; the string that was read is dropped.
bool CardOfKey(int APK_Card)
{
    QString text;
    return TCardFX::GetCardString(APK_Card, text);
}

} // namespace

// ------------------------------------------------------------ card strings

QString TBonusCardMX::CreateValidBonusCardHotelName(const QString& AHotelName)
{
    // Trimming comes first, so outer blanks vanish and only inner ones become "$": " Grand Hotel "
    // gives "Grand$Hotel".
    return AHotelName.trimmed().replace(QLatin1Char(' '), QLatin1Char('$'));
}

QString TBonusCardMX::GetBonusCardHotelNameHS()
{
    QString name = THotelSetupTX::Setting(hsBonusCardHotelName, 0);
    if (name.isEmpty())
        name = TCustomerFX::GetLocalHotelName();
    return name.replace(QLatin1Char(' '), QLatin1Char('$'));
}

QString TBonusCardMX::CardCodeGenerate(const QString& ABonusCardHotelName, const QString& ACardNumber)
{
    const QString hotel = ABonusCardHotelName.trimmed();
    const QString number = ACardNumber.trimmed();
    // Both parts are tested after trimming, so a part made only of blanks counts as missing.
    if (hotel.isEmpty() || number.isEmpty())
        return {};
    QString existing;
    // A stored card wins over the given hotel name: its string is returned unchanged, even when it
    // carries another hotel or layout. Otherwise "Grand$Hotel" and "1234" give
    // "%ZRMK^Grand$Hotel^1234  ?".
    if (TCardFX::GetCardStringByCardNo(number, existing))
        return existing;
    return QStringLiteral("%ZRMK^") + hotel + QLatin1Char('^') + number + QStringLiteral("  ?");
}

bool TBonusCardMX::HasBonusTag(const QString& ACardString)
{
    return ACardString.toUpper().contains(kBonusTag);
}

QString TBonusCardMX::ReformatCard(const QString& ACardString, int AHotelCustomerNumber)
{
    // The cheap tag test spares the template lookup for strings that cannot be bonus cards.
    if (!HasBonusTag(ACardString))
        return ACardString;
    TTemplateParser parser;
    // GetTemplate fills both the type set and the parser. The match counts only if the template is
    // a bonus one, since the two values below are read by name from that parser.
    TCardTypeSet types;
    if (TCardTemplateFX::GetTemplate(ACardString, AHotelCustomerNumber, types, &parser, true, ctUnknown) == 0
        || !types.Contains(ctBonus))
        return ACardString;
    // Both values go into a single arg call, which replaces the markers in one pass. With chained
    // calls a "%2" inside the hotel name would be taken for a marker.
    return QStringLiteral("%ZRMK^%1^%2  ?")
        .arg(parser.GetValueByName(QStringLiteral("HotelName")), parser.GetValueByName(QStringLiteral("CardNumber")));
}

bool TBonusCardMX::GetCardNumber(int AFK_Card, QString& ACardNumber)
{
    ACardNumber.clear();
    QString card;
    if (!TCardFX::GetCardString(AFK_Card, card))
        return false;
    // A stored track is first rebuilt from its template values, so that the number is read from
    // the current layout.
    if (card.contains(QStringLiteral("%ZRMK^")))
        card = ReformatCard(card, -1);
    ACardNumber = TCardTemplateFX::GetCardNumber(card);
    return !ACardNumber.isEmpty();
}

// ------------------------------------------------------------ cards on customers

bool TBonusCardMX::AssignCustomerCard(TDbState* AState, const QString& ACardString, int ACustomerNumber,
                                      TCardType ACardType)
{
    // From here on, card is the string to be stored, while ACardString is kept to find a row that
    // still holds the old layout.
    const QString card = HasBonusTag(ACardString) ? ReformatCard(ACardString, -1) : ACardString;
    int type = 0;
    // Checked before the first write, so an unknown type returns false with nothing changed.
    if (!TCardTypeFX::GetPK_CardType(ACardType, type, AState))
        return false;
    int key = 0;
    // Three cases: the current layout is stored and its key is used; only the given string is
    // stored and that row is rewritten, keeping its key and so its links; or neither is stored and
    // a new card is added.
    if (!TCardFX::CardExist(card, key)) {
        if (TCardFX::CardExist(ACardString, key)) {
            TCardFX::CardUpdate(AState, key, card);
        } else {
            key = TCardFX::CardAdd(AState, card, ChangeLog(AState, QStringLiteral("Card created")));
        }
    }
    if (!TCardTypeXTabFX::CardTypeExist(type, key, AState))
        TCardTypeXTabFX::CardTypeAdd(AState, type, key);
    TCardLinks::Open(AState, Change(cxCustomer, ACustomerNumber, key,
                                    QStringLiteral("Card %1 assigned to customer %2").arg(key).arg(ACustomerNumber)));
    // At a hostel the assignment also sets the customer's "DiscountRooms" field for the signed-in
    // hotel to 10, replacing what SaveFieldValue finds there.
    if (LoggedInHotelIsHostel())
        TCustomerFieldsPerHotelFX::SaveFieldValue(AState, GetLoginSMX()->HotelNumber(), ACustomerNumber,
                                                  QStringLiteral("DiscountRooms"), 10);
    return true;
}

bool TBonusCardMX::CustomerCardAssigned(const QString& ACardString, int& AFK_Card, int& ACustomerNumber)
{
    ACustomerNumber = 0;
    return TCardFX::CardExist(ACardString, AFK_Card)
           && TCustomerCardXTabFX::CustomerCardAssigned(AFK_Card, ACustomerNumber);
}

// A disabled type gives the same -1 as a customer without a card. With several cards, the first
// row of the list decides.
int TBonusCardMX::CardExists(int ACustomerNumber, TCardType ACardType)
{
    if (!TCardTypeFX::Enabled(ACardType))
        return -1;
    const QList<TCustomerCardListRow> cards = TCustomerCardXTabFX::SelectByCustomerNumber(ACustomerNumber, {ACardType});
    return cards.isEmpty() ? -1 : cards.first().FK_Card;
}

bool TBonusCardMX::BlockAssignment(int ACustomerNumber, int& AHolder, TCardType ACardType, const QString& ACardString,
                                   TDbState* AState)
{
    AHolder = 0;
    // For customer 7, an own closed link does not block, so a returned card can be taken again. An
    // own active link blocks with holder 7, and a link of customer 9 blocks with holder 9 even
    // when closed.
    for (const auto& [customer, active] : TCustomerCardXTabFX::SelectHolders(ACardString, ACardType, AState))
        if (active || customer != ACustomerNumber) {
            AHolder = customer;
            return true;
        }
    return false;
}

void TBonusCardMX::DeleteCustomerCard(TDbState* AState, int ACustomerNumber, int AFK_Card, bool AEmptyCard)
{
    const QString text = QStringLiteral("Card %1 deleted from customer %2. Earned points on card %3.")
                             .arg(AFK_Card)
                             .arg(ACustomerNumber)
                             .arg(AEmptyCard ? QStringLiteral("removed") : QStringLiteral("preserved"));
    TCustomerCardXTabFX::CustomerCardDelete(AState, ACustomerNumber, AFK_Card, ChangeLog(AState, text));
    // The folios are read and unlinked on the same state as the customer link, so one rollback
    // undoes both. With AEmptyCard false the folio links stay, which is what the log text calls
    // preserved.
    if (AEmptyCard)
        for (const int folio : TFolioCardXTabFX::FoliosOfCard(AState, AFK_Card))
            DeleteFolioCard(AState, folio, AFK_Card);
}

// Each step needs the key found by the one before, and the first failure ends the chain. A folio
// card without the bonus type therefore gives false, even if a customer holds it.
bool TBonusCardMX::GetCustomerNumber(int AFolioNumber, int& ACustomerNumber)
{
    ACustomerNumber = 0;
    int bonusType = 0;
    int card = 0;
    return TCardTypeFX::GetPK_CardType(ctBonus, bonusType) && TFolioCardXTabFX::FolioCardExists(AFolioNumber, card)
           && TCardTypeXTabFX::CardTypeExist(bonusType, card)
           && TCustomerCardXTabFX::CustomerCardAssigned(card, ACustomerNumber);
}

bool TBonusCardMX::RegisterCard(TDbState* AState, TCardType ACardType, const QString& ACardString, int ACustomerNumber)
{
    QString card = ACardString;
    // No template reads a number from the string, so it is taken as a bare card number and the
    // full string is generated for the member type. Other types keep the string as given.
    if (TCardTemplateFX::GetCardNumber(ACardString).isEmpty()) {
        if (ACardType == ctRidizavud || ACardType == ctRidizavudReward)
            card = TCardFX::HostelCardGenerate(ACardString);
        else if (ACardType == ctAeldreSagen || ACardType == ctFDM)
            card = TCardFX::DummyCardGenerate(ACardString);
    }
    // Uses the completed string, since that is what the register stores. A customer who already
    // holds this very card actively is refused too.
    int holder = 0;
    if (BlockAssignment(ACustomerNumber, holder, ACardType, card, AState))
        return false;
    const bool memberCard = ACardType == ctRidizavud || ACardType == ctRidizavudReward || ACardType == ctAeldreSagen
                            || ACardType == ctFDM;
    if (!memberCard || !LoggedInHotelIsHostel())
        return false;
    int current = 0;
    // Only a current card of the same type is replaced; one of another type stays linked. Passing
    // false keeps the old card's folio links, and with them its points.
    if (TCustomerCardXTabFX::GetCustomerCardType(current, ACustomerNumber, {}) == int(ACardType) && current > 0)
        DeleteCustomerCard(AState, ACustomerNumber, current, false);
    return AssignCustomerCard(AState, card, ACustomerNumber, ACardType);
}

// ------------------------------------------------------------ cards on folios

bool TBonusCardMX::AssignCardToFolio(TDbState* AState, const QString& ACardString, int AFolioNumber,
                                     TCardType ACardType)
{
    // Only finds a stored card; an unknown string gives false and no card is created.
    int key = 0;
    return TCardFX::CardExist(ACardString, key) && AssignCardToFolio(AState, key, AFolioNumber, ACardType);
}

bool TBonusCardMX::AssignCardToFolio(TDbState* AState, int APK_Card, int AFolioNumber, TCardType ACardType)
{
    // A folio's present card is unlinked before the new one is opened, so the new card takes its
    // place. This also happens when both are the same card, which then gets a fresh link.
    int old = 0;
    if (TFolioCardXTabFX::FolioCardExists(AFolioNumber, old, AState))
        TCardLinks::Close(AState, Change(cxFolio, AFolioNumber, old,
                                         QStringLiteral("Card %1 removed from Folio %2").arg(old).arg(AFolioNumber)));
    if (!CardOfKey(APK_Card))
        return false;
    GiveCardType(AState, APK_Card, ACardType);
    TCardLinks::Open(AState, Change(cxFolio, AFolioNumber, APK_Card,
                                    QStringLiteral("Assigned card %1 to Folio %2").arg(APK_Card).arg(AFolioNumber)));
    return true;
}

bool TBonusCardMX::AssignCardToMultipleFolios(TDbState* AState, const QString& ACardString, int AReferenceNumber,
                                              int AGuestNumber, TCardType ACardType)
{
    int key = 0;
    return TCardFX::CardExist(ACardString, key)
           && AssignCardToMultipleFolios(AState, key, AReferenceNumber, AGuestNumber, ACardType);
}

bool TBonusCardMX::AssignCardToMultipleFolios(TDbState* AState, int APK_Card, int AReferenceNumber, int AGuestNumber,
                                              TCardType ACardType)
{
    if (!CardOfKey(APK_Card))
        return false;
    // Done once before the loop, because the type belongs to the card and not to the folio.
    GiveCardType(AState, APK_Card, ACardType);
    for (const int folio : TFolioFX::SelectedFolioNumbers(AReferenceNumber, AGuestNumber, AState)) {
        // Closes this card's own link before opening it again, each step with its own log text.
        TCardLinks::Close(AState, Change(cxFolio, folio, APK_Card,
                                         QStringLiteral("Removed card %1 from Folio %2").arg(APK_Card).arg(folio)));
        TCardLinks::Open(AState, Change(cxFolio, folio, APK_Card,
                                        QStringLiteral("Assigned card %1 to Folio %2").arg(APK_Card).arg(folio)));
    }
    return true;
}

void TBonusCardMX::DeleteFolioCard(TDbState* AState, int AFolioNumber, int AFK_Card)
{
    TCardLinks::Close(AState, Change(cxFolio, AFolioNumber, AFK_Card,
                                     QStringLiteral("Card %1 removed from folio %2").arg(AFK_Card).arg(AFolioNumber)));
}

void TBonusCardMX::DeleteCardFromMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFK_Card)
{
    for (const int folio : TFolioFX::SelectedFolioNumbers(AReferenceNumber, AGuestNumber, AState))
        TCardLinks::Close(AState, Change(cxFolio, folio, AFK_Card,
                                         QStringLiteral("Removed card %1 from Folio %2").arg(AFK_Card).arg(folio)));
}

bool TBonusCardMX::FolioCardExists(int AFolioNumber, int& AFK_Card)
{
    return TFolioCardXTabFX::FolioCardExists(AFolioNumber, AFK_Card);
}

// ------------------------------------------------------------ points

bool TBonusCardMX::GetBonusPoints(int ACustomerNumber, double& APoints)
{
    // Set before the read, so a failure leaves 0 points along with the false result. The exception
    // is logged here and does not reach the caller.
    APoints = 0;
    try {
        APoints = TOrderBookBonusPoints::Get()->CustomerTotal(ACustomerNumber).ToDouble();
        return true;
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TBonusCardMX.GetBonusPoints"), QString::fromUtf8(e.what()));
        return false;
    }
}

bool TBonusCardMX::CanPostBonusWare(TCurrency APlus, TCurrency AMinus, int AFolioNumber, int& AErrorCode)
{
    AErrorCode = 0;
    if (THotelSetupTX::SettingBool(hsUseBonusPointSystem2019, 0) || !THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)
        || !THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0))
        return true;
    // Preset so that a failed points read below returns with code 1; the other outcomes overwrite
    // it.
    AErrorCode = 1;
    int customer = 0;
    if (!GetCustomerNumber(AFolioNumber, customer)) {
        AErrorCode = 10002;
        return false;
    }
    double points = 0;
    if (!GetBonusPoints(customer, points))
        return false;
    // Points added by the same ware count towards its price. With 50 points and APlus 10, AMinus
    // 60 passes and 61 is refused with 10001.
    if (AMinus > TCurrency::FromDouble(points) + APlus) {
        AErrorCode = 10001;
        return false;
    }
    AErrorCode = 0;
    return true;
}

QDate TBonusCardMX::CalcIncreasedBonusPointsExpiredDate(const QDate& AExpiredDate, const QDate& ASystemDate,
                                                        int AOlderThanMonths, int AIncreaseByMonths)
{
    // An increase of no months would never reach the system date.
    if (AIncreaseByMonths <= 0 || !AExpiredDate.isValid() || !ASystemDate.isValid())
        return AExpiredDate;
    QDate expired = AExpiredDate;
    // Example with 6 months older and an increase of 12: an expiry of 31 December reaches 30 June.
    // On 30 June it stays; on 1 July it moves to 31 December of the next year. addMonths shortens
    // the day to fit the month, and later steps go on from the shortened day.
    while (expired.addMonths(AOlderThanMonths) < ASystemDate)
        expired = expired.addMonths(AIncreaseByMonths);
    return expired;
}

bool TBonusCardMX::IncreaseBonusPointExpiredDate(TDbState* AState)
{
    if (!THotelSetupTX::SettingBool(hsUseBonusPointsExpiredAutoIncrement, 0))
        return false;
    const QDate stored = THotelSetupTX::SettingDateTimeYYYYMMDD(hsBonusPointsExpiredDate, 0);
    const QDate moved = CalcIncreasedBonusPointsExpiredDate(
        stored, THotelSetupMX::SystemDate(), THotelSetupTX::SettingInt(hsBonusPointsExpiredDateOlder, 0),
        THotelSetupTX::SettingInt(hsBonusPointsExpiredDateIncrease, 0));
    // Also ends here when the stored date is invalid, because the calculation hands it back
    // unchanged; nothing is written then.
    if (moved == stored)
        return false;
    return THotelSetupMX::SetSetting(AState, hsBonusPointsExpiredDate, moved.toString(QStringLiteral("yyyyMMdd")), 0);
}

} // namespace vendrix
