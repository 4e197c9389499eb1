#include "gift/ui/RegisterGiftForms.h"

#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenCardXtabFX.h"

#include "folio/screens/FolioCardReads.h"
#include "session/LoginSMX.h"

namespace vendrix {

namespace {

class TGiftCards : public IGiftCertificateCards {
public:
    bool CardAssigned(const QString& ACardString, int APK_CardTemplate, int& AFK_Card, int& AWareNumber) override
    {
        return TGiftCertificateMX::CardAssigned(ACardString, APK_CardTemplate, AWareNumber, AFK_Card);
    }
    bool CanRedeem(int AFK_Card, TGiftCertificateOnCard& ACertificate) override
    {
        TGiftCardCertificate found;
        found.Status = ACertificate.Status;
        const bool redeemable = TGiftCertificateMX::CanRedeem(AFK_Card, found);
        ACertificate.GiftTokenNumber = found.GiftTokenNumber;
        ACertificate.GiftTokenTypeId = found.GiftTokenTypeId;
        ACertificate.Status = found.Status;
        ACertificate.GiftSwipeCardNumber.clear();
        if (!found.CardString.isEmpty()) {
            TCardTypeSet types;
            QHash<QString, QString> tags;
            TCardTemplates::Get()->GetTemplate(found.CardString, GetLoginSMX()->HotelCustomerNumber(),
                                               ctGiftCertificate, true, types, tags);
            ACertificate.GiftSwipeCardNumber = tags.value(QStringLiteral("CardNumber"));
        }
        return redeemable;
    }
    int GetGiftTokenWare(int APK_CardTemplate, TPaymentType APayment) override
    {
        return TGiftCertificateMX::GetGiftTokenWare(APK_CardTemplate, int(APayment));
    }
    void AssignCard(TDbState* AState, const QString& ACardString, int AGiftTokenId) override
    {
        TGiftCertificateMX::AssignCard(AState, ACardString, AGiftTokenId);
    }
    void LinkCard(TDbState* AState, int AGiftTokenId, int AFK_Card) override
    {
        TGiftTokenCardXtabFX::LinkCard(AState, AGiftTokenId, AFK_Card);
    }
};

} // namespace

void RegisterGiftForms()
{
    TGiftCertificateCards::Install(std::make_shared<TGiftCards>());
}

} // namespace vendrix
