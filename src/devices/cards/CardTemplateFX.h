#pragma once
// The hotel's card templates (CardTemplate, attached to card types for all hotels
// or one hotel through CardTypeTemplateXTab): which kinds a swiped card string may
// be, which template fits it and its card number. The active templates of a hotel
// are kept in memory and read again after a template or a kind is saved.

#include "devices/cards/TemplateParser.h"
#include "schema/fx/BaseCardTemplateFX.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

#include <QList>

namespace vendrix {

class TDbState;

// A card the locater found and the template that reads its card number.
struct TCardRec {
    int PK_Card = 0;
    int PK_CardTemplate = 0;
};

class TCardTemplateFX : public TBaseCardTemplateFX {
public:
    explicit TCardTemplateFX(TDbState* AState = nullptr);

    // The key of the template matching the card string's first track, 0 when none;
    // ACardTypeSet the kinds matched. ABreakIfOneFound takes the first template in
    // the kinds' sort order, else the last, with every kind that matched. A
    // template that does not compile is passed over (and logged once). A parser
    // given holds the tags of the template returned.
    static int GetTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardTypeSet& ACardTypeSet,
                           TTemplateParser* ATemplateParser, bool ABreakIfOneFound, TCardType ACardType);
    static TCardTypeSet SuggestCardType(const QString& ACardNumber, int AHotelCustomerNumber);
    static int SuggestPK_CardTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType);
    // The part "CardNumber" of the template that fits for all hotels; "" when none.
    static QString GetCardNumber(const QString& ACardString);
    // Adds a template unless one has exactly that expression; its key.
    static int AddTemplate(TDbState* AState, const QString& ARegularExpression, const QString& ANote);
    // Attaches a template to a kind for a hotel (-1: all hotels).
    static void AttachTemplate(TDbState* AState, int APK_CardTemplate, int APK_CardType, int AHotelCustomerNumber);
    // The templates kept in memory are read again at their next use.
    static void TemplatesChanged();
};

// Finds the existing active cards that carry a typed card number, by every template.
class TCardLocaterSMX {
public:
    // Whether the card string, read by the template, has a part "CardNumber" equal
    // to the card number, both normalised.
    bool CheckCard(const QString& APattern, const QString& ACardString, const QString& ACardNumber);
    QList<TCardRec> GetMatchingExistingCards(const QString& ACardNumber);

private:
    TTemplateParser FParser;
};

// The card templates as the wares area's point asks them.
class TDeviceCardTemplates : public ICardTemplates {
public:
    TCardTypeSet SuggestCardType(const QString& ACardNumber, int AHotelCustomerNumber) override;
    int SuggestPK_CardTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType) override;
    int GetTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType, bool ABreakIfOneFound,
                    TCardTypeSet& ACardTypeSet, QHash<QString, QString>& ATags) override;
};

} // namespace vendrix
