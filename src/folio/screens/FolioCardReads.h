#pragma once
// What a folio window asks when a card is read on it: which kinds of card the
// string is (the hotel's card templates, wares/CardTemplates.h) and what the gift
// certificate bound to a card allows. The key-card and gift certificate areas
// install the answers; until they do no card is known, so a read card is only
// passed on.

#include "core/EnumSet.h"
#include "core/ServicePoint.h"
#include "types/CardType.h"
#include "types/GiftCertificateStatus.h"
#include "types/PaymentType.h"
#include "wares/CardTemplates.h"

#include <QHash>
#include <QString>

namespace vendrix {

class TDbState;

// Whether a subscriber kept a notification for itself or lets it go on.
enum TNotificationResult { nrPassOn, nrProcessed };

// The gift certificate a card may redeem.
struct TGiftCertificateOnCard {
    QString GiftTokenNumber;
    int GiftTokenTypeId = 0;
    TGiftCertificateStatus Status = gcsUnknown;
    QString GiftSwipeCardNumber;
};

class IGiftCertificateCards {
public:
    virtual ~IGiftCertificateCards() = default;
    // Whether the card is registered (AFK_Card its key); AWareNumber the template's issue ware.
    virtual bool CardAssigned(const QString& ACardString, int APK_CardTemplate, int& AFK_Card, int& AWareNumber) = 0;
    // Whether the card's certificate may be redeemed; its token and state either way.
    virtual bool CanRedeem(int AFK_Card, TGiftCertificateOnCard& ACertificate) = 0;
    // The ware of the gift token type bound to the template for that payment kind.
    virtual int GetGiftTokenWare(int APK_CardTemplate, TPaymentType APayment) = 0;
    // Creates the card when missing and links it to the gift token, on AState
    // inside its transaction; raises on failure.
    virtual void AssignCard(TDbState* AState, const QString& ACardString, int AGiftTokenId) = 0;
    // Links a registered card to a gift token (a GiftTokenCardXtab row) on AState;
    // raises on failure.
    virtual void LinkCard(TDbState* AState, int AGiftTokenId, int AFK_Card) = 0;
};

class TNoGiftCertificateCards : public IGiftCertificateCards {
public:
    static constexpr const char* kServiceName = "folio/screens: gift certificate cards";
    static constexpr const char* kServiceOwner = "gift";
    bool CardAssigned(const QString&, int, int& AFK_Card, int& AWareNumber) override
    {
        AFK_Card = 0;
        AWareNumber = 0;
        return false;
    }
    bool CanRedeem(int, TGiftCertificateOnCard& ACertificate) override
    {
        ACertificate = {};
        return false;
    }
    int GetGiftTokenWare(int, TPaymentType) override { return 0; }
    void AssignCard(TDbState*, const QString&, int) override {}
    void LinkCard(TDbState*, int, int) override {}
};

using TGiftCertificateCards = TServiceInterface<IGiftCertificateCards, TNoGiftCertificateCards>;

} // namespace vendrix
