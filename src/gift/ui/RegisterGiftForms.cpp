#include "gift/ui/RegisterGiftForms.h"

#include "gift/BonusPointsManualMX.h"
#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenCardXtabFX.h"
#include "gift/GiftTokenTypes.h"
#include "gift/GiftCertificateTypeXX.h"
#include "gift/GiftCertificateXX.h"
#include "gift/ui/FormSetInitBonusPoints.h"
#include "gift/ui/GiftCertificateForm.h"
#include "gift/ui/GiftCertificateRedeemForm.h"
#include "gift/ui/GiftCertificateTypeFormUnit.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"

#include "customers/card/ManualBonusPoints.h"
#include "folio/screens/FolioCardReads.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"

#include <memory>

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

// The type window: the set-up, or the pick list of a chain-wide issuer; null
// (the user told why) when the user may not open it.
QWidget* TypeForm(QWidget* AParent, bool APickList)
{
    auto* form = new TGiftCertificateTypeFormUnit(AParent);
    auto* xx = new TGiftCertificateTypeXX;
    if (!xx->LoadData(APickList)) {
        const QString refusal = xx->Refusal();
        delete xx;
        return TFormRegistry::Refused(AParent, form, refusal);
    }
    if (APickList)
        form->SetChildType(ctSearchResult);
    form->SetGiftCertificateTypeXX(xx);
    return form;
}

// The payment entry's gift-token types with the windows over the main window: the
// redeem dialog and the pick list of the chain-wide issuers.
class TGiftTokenWindows : public TGiftTokenTypes {
public:
    int ChooseGlobalHotel(QObject* AMainWindow) override
    {
        auto* form = static_cast<TGiftCertificateTypeFormUnit*>(TypeForm(qobject_cast<QWidget*>(AMainWindow), true));
        if (!form)
            return 0;
        std::unique_ptr<TGiftCertificateTypeFormUnit> owned(form);
        form->setWindowFlag(Qt::Dialog);
        return form->ShowModal() == mrOk ? form->SelectedGlobalHotelId() : 0;
    }
    bool Redeem(QObject* AMainWindow, TGiftRedeemRequest& ARequest) override
    {
        TGiftCertificateRedeemForm form(qobject_cast<QWidget*>(AMainWindow));
        form.setWindowFlag(Qt::Dialog);
        form.SetGlobalHotelId(ARequest.GlobalHotelId);
        form.SetGiftTokenTypeId(ARequest.GiftTokenTypeId);
        form.SetGiftTokenNumber(ARequest.Token);
        form.SetGiftTokenSwipeCardNo(ARequest.SwipeCard);
        if (form.ShowModal() != mrOk)
            return false;
        ARequest.Amount = form.GiftCertificateAmount();
        ARequest.RedeemedToken = form.GiftTokenNumber();
        return true;
    }
};

// The card's "Set bonus": the customer's counting points at the card's hotel, the
// dialog, and the row written after it has closed.
bool SetManualBonusPoints(const TManualBonusPointsCall& ACall)
{
    TFormSetInitBonusPoints form(ACall.Owner);
    form.SetSaldo(TBonusPointsManualMX::Saldo(ACall.CustomerNumber, ACall.HotelNumber));
    form.SetCustomerName(ACall.CustomerName);
    if (form.ShowModal() != mrOk)
        return false;
    return TBonusPointsManualMX::Add(ACall.CustomerNumber, ACall.HotelCustomerNumber, form.InitBonusPoints(),
                                     form.Description());
}

} // namespace

void RegisterGiftForms()
{
    TGiftTokens::Install(std::make_shared<TGiftTokenWindows>());
    TFormRegistry::Register(
        QStringLiteral("TGiftCertificateRedeemForm"),
        {{"TFolioSaleTableForm", "dsbPanelPaymentList", false, "the gift certificate redeem payment"}},
        [](QWidget* AParent) { return new TGiftCertificateRedeemForm(AParent); });
    // The list of open certificates until the business date, every type, the login
    // hotel's lines.
    TFormRegistry::Register({QStringLiteral("TGiftCertificateForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Gift Certificate"),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Action"),
                             {afExecVendrix, TGiftCertificateForm::GiftCertificateFunction},
                             [](QWidget* AParent) -> QWidget* {
                                 auto* form = new TGiftCertificateForm(AParent);
                                 auto* xx = new TGiftCertificateXX;
                                 TLoginSMX* login = GetLoginSMX();
                                 xx->LoadData({gcsExpire}, QString(), THotelSetupMX::SystemDate(), dsmUntil,
                                              login->SignedIn() ? login->HotelCustomerNumber() : -1);
                                 form->SetXX(xx);
                                 return form;
                             }});
    TFormRegistry::Register(QStringLiteral("TProlongGiftCertificateForm"),
                            {{"TGiftCertificateForm", "btnProlong", true, "a certificate sold, the list on All"}},
                            [](QWidget* AParent) { return new TProlongGiftCertificateForm(AParent); });
    TFormRegistry::Register({QStringLiteral("TGiftCertificateTypeFormUnit"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Gift certificate types..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Setup"),
                             {},
                             [](QWidget* AParent) { return TypeForm(AParent, false); }});
    TGiftCertificateCards::Install(std::make_shared<TGiftCards>());
    TFormRegistry::Register(QStringLiteral("TFormSetInitBonusPoints"),
                            {{"TKunde", "btnSetInitBonusPoints", false, "with the bonus system"}},
                            [](QWidget* AParent) { return new TFormSetInitBonusPoints(AParent); });
    ManualBonusPoints().Install(SetManualBonusPoints);
}

} // namespace vendrix
