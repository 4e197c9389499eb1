// Cards read while a folio window is active: gift certificate cards issue or
// redeem their certificate, bonus cards are registered on the folio, charge cards
// go to the folio controller. The kinds come from the hotel's card templates; the
// certificate rules are the gift certificate area's.

#include "core/Dialog.h"
#include "core/Log.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QClipboard>
#include <exception>

namespace vendrix {

TNotificationResult TFolioCommonForm::DoCardReadFinish(const QString& ACardCode)
{
    TFolioXX* controller = FolioXX();
    TLoginSMX* login = GetLoginSMX();
    if (!controller || !login || !login->SignedIn())
        return nrPassOn;
    const int hotel = login->HotelCustomerNumber();
    const auto templates = TCardTemplates::Get();
    const TCardTypeSet kinds = templates->SuggestCardType(ACardCode, hotel);

    if (kinds.Contains(ctGiftCertificate)) {
        const auto gifts = TGiftCertificateCards::Get();
        const int cardTemplate = templates->SuggestPK_CardTemplate(ACardCode, hotel, ctGiftCertificate);
        int card = 0;
        int issueWare = 0;
        const auto issue = [&] {
            controller->GiftCertificateWareNumber = issueWare;
            IssueGiftCertificateCard(ACardCode);
        };
        const auto reuseAsked = [this](const QString& AQuestion) {
            return THotelSetupTX::SettingBool(hsGiftCertificateAllowReuseMagneticCard, 0)
                   && TDialog::MessageDLGCenter(this, AQuestion, mtWarning, {mbYes, mbNo}) == mrYes;
        };
        if (!gifts->CardAssigned(ACardCode, cardTemplate, card, issueWare)) {
            issue();
            return nrProcessed;
        }
        TGiftCertificateOnCard certificate;
        const bool redeemable = gifts->CanRedeem(card, certificate);
        const auto redeem = [&] {
            controller->GiftTokenNumber = certificate.GiftTokenNumber;
            controller->GiftTokenSwipeCardNo = certificate.GiftSwipeCardNumber;
            RedeemGiftCertificateCard(cardTemplate, card);
        };
        if (redeemable) {
            redeem();
            return nrProcessed;
        }
        switch (certificate.Status) {
        case gcsUnknown:
        case gcsRedeem:
            if (!THotelSetupTX::SettingBool(hsGiftCertificateAllowReuseMagneticCard, 0))
                TDialog::MessageDLGCenter(this, tr("The Gift Certificate has already been redeemed."), mtInformation,
                                          {mbOK});
            else if (reuseAsked(tr("Gift certificate has already been redeemed. Do you wish to reuse magnetic card to "
                                   "issue a new one?")))
                issue();
            break;
        case gcsCancel:
            if (reuseAsked(tr("Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?")))
                issue();
            break;
        case gcsExpire:
            if (THotelSetupTX::SettingBool(hsGiftCertificateAllowRedeemOfExpired, 0))
                redeem();
            break;
        default:
            break;
        }
        return nrProcessed;
    }

    if (kinds.Contains(ctBonus)) {
        TCardTypeSet matched;
        QHash<QString, QString> tags;
        const int bonusTemplate = templates->GetTemplate(ACardCode, hotel, ctBonus, false, matched, tags);
        if (bonusTemplate > 0 && matched.Contains(ctBonus)) {
            controller->BonusRegister(tags.value(QStringLiteral("CardNumber")), this);
            // The card string must not stay behind for the clipboard reader.
            if (QClipboard* clipboard = QApplication::clipboard())
                clipboard->clear();
        }
        return nrPassOn;
    }

    if (kinds.Contains(ctChargeCard)) {
        controller->CardCode = ACardCode;
        if (controller->OnChargeCard)
            controller->OnChargeCard(controller);
    }
    return nrPassOn;
}

void TFolioCommonForm::IssueGiftCertificateCard(const QString& ACardCode)
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    // A payment step that posts nothing must not find the line posted before it.
    manager.FolioCharge().TransNrShowOnBillOnAdd = 0;
    if (OnPayment)
        OnPayment(this);
    manager.RefreshTransaction();
    int token = 0;
    if (!manager.GiftCertificatePosted(controller->GiftCertificateWareNumber, token))
        return;
    const QString name = ClassName() + QStringLiteral(".OnCardReadFinish1");
    try {
        TXStateGuard unit(name);
        TGiftCertificateCards::Get()->AssignCard(unit.State(), ACardCode, token);
        unit.Commit();
    } catch (const std::exception& e) {
        // The guard rolled the link back; the posted certificate stays.
        Log().Add(letError, name, QString::fromUtf8(e.what()));
    }
}

void TFolioCommonForm::RedeemGiftCertificateCard(int APK_CardTemplate, int AFK_Card)
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    const auto gifts = TGiftCertificateCards::Get();
    controller->GiftCertificateWareNumber = gifts->GetGiftTokenWare(APK_CardTemplate, ptGiftCertificateRedeem);
    TFolioMX& manager = controller->FolioMX();
    // A payment step that posts nothing must not find the line posted before it.
    manager.FolioCharge().TransNrShowOnBillOnAdd = 0;
    if (OnPayment)
        OnPayment(this);
    manager.RefreshTransaction();
    int token = 0;
    if (!manager.GiftCertificatePosted(controller->GiftCertificateWareNumber, token))
        return;
    const QString name = ClassName() + QStringLiteral(".OnCardReadFinish2");
    try {
        TXStateGuard unit(name);
        gifts->LinkCard(unit.State(), token, AFK_Card);
        unit.Commit();
    } catch (const std::exception& e) {
        Log().Add(letError, name, QString::fromUtf8(e.what()));
    }
}

} // namespace vendrix
