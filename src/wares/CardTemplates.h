#pragma once
// Which kinds of card a read card string is, by the hotel's card templates: asked
// by the folio windows and the customer search when a card is read. The key-card
// area installs the answer; until it does no card matches a template.

#include "core/EnumSet.h"
#include "core/ServicePoint.h"
#include "types/CardType.h"

#include <QHash>
#include <QString>

namespace vendrix {

using TCardTypeSet = TEnumSet<TCardType>;

class ICardTemplates {
public:
    virtual ~ICardTemplates() = default;
    // The kinds whose templates match the card string at the hotel.
    virtual TCardTypeSet SuggestCardType(const QString& ACardNumber, int AHotelCustomerNumber) = 0;
    // The key of the template of that kind matching the card; 0 when none.
    virtual int SuggestPK_CardTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType) = 0;
    // The matching template's key (0: none) with the kinds it matched and its
    // tags by name ("CardNumber"); ABreakIfOneFound stops at the first match.
    virtual int GetTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType,
                            bool ABreakIfOneFound, TCardTypeSet& ACardTypeSet, QHash<QString, QString>& ATags) = 0;
};

class TNoCardTemplates : public ICardTemplates {
public:
    static constexpr const char* kServiceName = "wares: card templates";
    static constexpr const char* kServiceOwner = "devices";
    TCardTypeSet SuggestCardType(const QString&, int) override { return {}; }
    int SuggestPK_CardTemplate(const QString&, int, TCardType) override { return 0; }
    int GetTemplate(const QString&, int, TCardType, bool, TCardTypeSet& ACardTypeSet,
                    QHash<QString, QString>& ATags) override
    {
        ACardTypeSet = {};
        ATags.clear();
        return 0;
    }
};

using TCardTemplates = TServiceInterface<ICardTemplates, TNoCardTemplates>;

} // namespace vendrix
