#pragma once
// The card register: one Card row per card string the till meets, classified by
// card types (CardType, one row per kind, linked through CardTypeXTab). A card row
// is never deleted; its links to owners are opened and closed (CardLinksFX.h).

#include "schema/fx/BaseCardFX.h"
#include "schema/fx/BaseCardTypeFX.h"
#include "schema/fx/BaseCardTypeXTabFX.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

#include <QString>
#include <QList>
#include <array>
#include <utility>

namespace vendrix {

class TDbState;

constexpr int kCardTypeCount = ctDSBPlus + 1;

// The display names of the kinds by ordinal: the seed of CardType.Name.
extern const std::array<const char*, kCardTypeCount> CardTypeNames;

// The kinds of a set as a comma-separated list of ordinals, ascending ("" for none).
QString CardTypeSetToCSV(TCardTypeSet ASet);

class TCardFX : public TBaseCardFX {
public:
    explicit TCardFX(TDbState* AState = nullptr);

    // Inserts a card on the caller's state (active, with the change-log row that
    // records its creation); its key.
    static int CardAdd(TDbState* AState, const QString& ACardString, int ALogNumber, const QString& AControlNo = {});
    // The newest card with that card string, letter case aside; 0 and false when none.
    static bool CardExist(const QString& ACardString, int& APK_Card);
    // Blocks (AInactive) or opens a card again in the caller's transaction.
    static void SetInactive(TDbState* AState, int APK_Card, bool AInactive);
    // Replaces the card string of a card in the caller's transaction.
    static void CardUpdate(TDbState* AState, int APK_Card, const QString& ACardString);
    // The card string of a key; false and empty when the row is missing.
    static bool GetCardString(int APK_Card, QString& ACardString);
    // The string of the newest bonus-format card carrying the card number.
    static bool GetCardStringByCardNo(const QString& ACardNo, QString& ACardString);
    // The card string of a hostel card typed in by number: an existing bonus card
    // of the number, else ";" + the number padded with zeros to 37 + "?".
    static QString HostelCardGenerate(const QString& ACardNumber);
    // ";" + the number + "?" ("" for no number).
    static QString DummyCardGenerate(const QString& ACardNumber);
    // The index that finds a card by its string (a swipe is an equality look-up).
    static void CreateIndexes(TDbState& AState);
};

class TCardTypeFX : public TBaseCardTypeFX {
public:
    explicit TCardTypeFX(TDbState* AState = nullptr);

    // Adds the rows of the kinds that have none (disabled, named by CardTypeNames;
    // never ctUnknown); true when it added any.
    static bool AddMissingTypes(TDbState* AState);
    // Whether the kind's row exists and is enabled.
    static bool Enabled(TCardType ACardType);
    // Whether any kind's row is enabled.
    static bool AnyEnabled();
    // The enabled kinds in the order the windows offer them (sort number, then
    // name), with their names.
    static QList<std::pair<TCardType, QString>> EnabledTypes();
    // The kind's name; empty when its row is missing.
    static QString GetCardName(TCardType ACardType);
    // The key of the kind's row, enabled or not; false when missing.
    static bool GetPK_CardType(TCardType ACardType, int& APK_CardType, TDbState* AState = nullptr);
};

class TCardTypeXTabFX : public TBaseCardTypeXTabFX {
public:
    explicit TCardTypeXTabFX(TDbState* AState = nullptr);

    // Gives the card the type on the caller's state (a pair is stored once).
    static void CardTypeAdd(TDbState* AState, int AFK_CardType, int AFK_Card);
    // Whether the card has the type, read on the state (a pair added in the
    // caller's transaction is seen).
    static bool CardTypeExist(int AFK_CardType, int AFK_Card, TDbState* AState = nullptr);
    // The usual road of a writer: the card of the string (created with a
    // change-log row "Card created" when new) carrying the kind; the card's key.
    // Raises when the kind has no row.
    static int RegisterCard(TDbState* AState, const QString& ACardString, TCardType ACardType, int AUserIDNumber,
                            const QDateTime& AMoment);
};

} // namespace vendrix
