#include "customers/card/ui/RegisterCardForms.h"
#include "customers/card/ui/RichEditViewForm.h"

#include "customers/card/ui/CardDialogs.h"
#include "customers/card/ui/CopyProfileForm.h"
#include "customers/card/ui/CardPages.h"
#include "customers/card/ui/CardPictureForms.h"
#include "customers/card/ui/CustomerRoomsForm.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerFX.h"
#include "customers/card/ui/CustomerAllotmentsForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/CustomerLinkForm.h"
#include "customers/card/ui/CustomerTypeSelectForm.h"
#include "customers/card/ui/HostelersForm.h"
#include "customers/card/ui/ZipCodeListForm.h"
#include "customers/lookup/LookupServices.h"
#include "forms/CustomerSearchChoice.h"
#include "customers/card/ui/CardIdentityMailPage.h"
#include "customers/card/ui/CardLinksPage.h"
#include "customers/card/CardLinks.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vendrix {

namespace {

TAccessLevel AccessFor(TChosenType AType)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return alNoAccess;
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    rights.LoadAccessForUser(login->UserIDNumber());
    return rights.CheckAccessCustomerForm(AType);
}

// The customer the user picks in the customer search over AParent; 0 when none.
int SearchCustomer(QWidget* AParent)
{
    const TCustomerSearchChoice choice = ChooseFromCustomerSearch(AParent, false);
    // "New res." asks for a reservation without a customer, which Booking makes: the
    // card has nothing to open for it.
    if (choice.ModalResult == mrAbort)
        TDialog::MessageDLGCenter(
            AParent,
            QCoreApplication::translate("vendrix::TKunde", "New reservations are made in Booking, which this program "
                                                           "does not include. Choose a customer to open the card."),
            mtInformation, {mbOK});
    return choice.CustomerNumber;
}

// From the menu (over the main window) the card first asks for its customer; a
// caller that makes the card itself sets the customer before showing it.
QWidget* MakeCard(QWidget* AParent)
{
    if (!AParent) {
        // A new guest's card until the caller says otherwise.
        auto* card = new TKunde;
        card->SetNewCustomer(true);
        card->SetCustomerType(ctGuest);
        return card;
    }
    const int customer = SearchCustomer(AParent);
    if (customer < 1)
        return nullptr;
    if (TKunde* open = TKunde::FindCustomer(customer)) {
        open->activateWindow();
        return nullptr;
    }
    const TAccessLevel access = AccessFor(TCustomerFX::GetChosenType(customer));
    if (access == alNoAccess) {
        TDialog::MessageDLGCenter(AParent,
                                  QCoreApplication::translate("vendrix::TKunde", "You have no Access to this Customer"),
                                  mtInformation, {mbOK});
        return nullptr;
    }
    auto* card = new TKunde(AParent);
    card->SetCustomerNumber(customer);
    card->SetAccessLevel(access);
    return card;
}

// A new customer's card for the customer search, filled with what was typed once
// the card has opened; the number it saved with, or Cancel.
TNewCustomerCardAnswer OpenNewCustomerCard(const TNewCustomerCard& ANew)
{
    QPointer<TKunde> card = new TKunde(qobject_cast<QWidget*>(ANew.Parent));
    card->setWindowFlag(Qt::Dialog);
    card->SetNewCustomer(true);
    card->SetCustomerType(ANew.Type);
    card->SetAccessLevel(ANew.AccessLevel);
    card->XX().Presets.CountryCode = ANew.CountryCode;
    // Linked at the first showing (with the forcing flag or the setting).
    card->LinksPage().Links().AutomaticLinkNumber = ANew.AutomaticLinkNumber;
    QTimer::singleShot(0, card, [card, ANew] {
        const std::pair<QLineEdit*, QString> fields[] = {{card->edtLastName, ANew.Name},
                                                         {card->edtFirstName, ANew.FirstName},
                                                         {card->edtPhone, ANew.Phone},
                                                         {card->edtMobile, ANew.Mobile},
                                                         {card->edtCVRSE, ANew.SENo},
                                                         {card->EditIATANumber, ANew.IATANo},
                                                         {card->edtCard, ANew.MemberCardNumber},
                                                         {card->EditAddress1, ANew.Address1},
                                                         {card->EditZipCode, ANew.ZipCode},
                                                         {card->EditCity, ANew.City},
                                                         {card->edtWeb, ANew.WWWAddress},
                                                         {card->IdentityMail().cxBtnMailAddresses, ANew.Email},
                                                         {card->IdentityMail().cxBtnEANs, ANew.EANNo}};
        for (const auto& [edit, text] : fields)
            if (!text.isEmpty() && edit->isEnabled())
                edit->setText(text);
        card->IdentityMail().PresetHostel(ANew.HostelID, ANew.HostelSite, ANew.CustomerCard, ANew.RewardCard,
                                          ANew.SwipeCard);
    });
    TNewCustomerCardAnswer answer;
    answer.ModalResult = card->ShowModal();
    answer.CustomerNumber = card && answer.ModalResult != mrCancel ? card->CustomerNumber() : 0;
    delete card.data();
    return answer;
}

TCustomerTypeChoice ChooseCustomerType(QObject* AOver, TChosenType APreset)
{
    TCustomerTypeSelectForm form(qobject_cast<QWidget*>(AOver));
    form.setWindowFlag(Qt::Dialog);
    form.SetCustomerType(APreset);
    TCustomerTypeChoice choice;
    choice.ModalResult = form.ShowModal();
    choice.Type = form.CustomerType();
    return choice;
}

} // namespace

void RegisterCardForms()
{
    TFormRegistry::Register({QStringLiteral("TKunde"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Customer card..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Action"),
                             {},
                             &MakeCard,
                             {},
                             // From the menu the card asks for its customer first: one
                             // the user looked up last, or one found.
                             {{"TCustomerSearchForm", "StringGrid1", true}}});
    TFormRegistry::Register(QStringLiteral("TCustomerTypeSelectForm"), {{"TCustomerSearchForm", "NewButton"}},
                            [](QWidget* AParent) { return new TCustomerTypeSelectForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TZipCodeListForm"),
                            {{"TKunde", "EditZipCode", false, "a zip code of several cities typed"}},
                            [](QWidget* AParent) { return new TZipCodeListForm(AParent); });
    // In hostel mode a guest's card looks the guest up at the hostel channel as it
    // opens, and asks which member it is when several are found.
    TFormRegistry::Register(QStringLiteral("TfrmHostelers"),
                            {{"TCustomerSearchForm", "StringGrid1", true,
                              "hostel mode, and the hostel channel finding several members for the guest"}},
                            [](QWidget* AParent) { return new TfrmHostelers(AParent); });
    // A firm's new contact person, made by New in the link search, links itself
    // to the firm as its card opens and asks how.
    TFormRegistry::Register(
        QStringLiteral("TFormCustomerLink"),
        {{"TKunde", "btnAddContactPerson", false, "a firm's card, and New in the contact person search it opens"}},
        [](QWidget* AParent) { return new TFormCustomerLink(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmCustomerAllotments"), {{"TKunde", "btnAllotmentsGuest"}},
                            [](QWidget* AParent) { return new TfrmCustomerAllotments(AParent); });
    // The card's list dialogs and pages (the folio opens the EAN picker by name).
    TFormRegistry::Register(QStringLiteral("TfrmMailAddresses"), {{"TKunde", "cxBtnMailAddressesButton"}},
                            [](QWidget* AParent) { return new TfrmMailAddresses(AParent); });
    TFormRegistry::Register(QStringLiteral("TCopyProfileForm"),
                            {{"TKunde", "btnProfile", false, "a customer with links"}},
                            [](QWidget* AParent) { return new TCopyProfileForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmEANs"),
                            {{"TKunde", "cxBtnEANsButton", false, "the card of a customer who is no guest"}},
                            [](QWidget* AParent) { return new TfrmEANs(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmPreferences"),
                            {{"TKunde", "tsPreferences", false, "with the guests' preferences"}},
                            [](QWidget* AParent) { return new TfrmPreferences(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmConsents"), {{"TKunde", "tsGDPR"}},
                            [](QWidget* AParent) { return new TfrmConsents(AParent); });
    // The picture page's import dialog and full-size view.
    TFormRegistry::Register(QStringLiteral("TLoadPictureFrm"), {{"TFrmPictureImport", "ButtonLoadPicture"}},
                            [](QWidget* AParent) { return new TLoadPictureFrm(AParent); });
    TFormRegistry::Register(QStringLiteral("TShowPictureForm"),
                            {{"TFrmPictureImport", "BitBtnShowPicture", false, "a picture on the card"}},
                            [](QWidget* AParent) { return new TShowPictureForm(AParent); });
    // The rooms page's frame and its check-list dialog, the picture page's frame.
    TFormRegistry::Register(QStringLiteral("TfrmCustomerRooms"),
                            {{"TKunde", "tsRooms", false, "with the rooms' outside owners"}},
                            [](QWidget* AParent) { return new TfrmCustomerRooms(AParent); });
    TFormRegistry::Register(QStringLiteral("TFrmPictureImport"), {{"TKunde", "tsPicture"}},
                            [](QWidget* AParent) { return new TFrmPictureImport(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmAvailableCustomerRooms"), {{"TfrmCustomerRooms", "btnAddRoom"}},
                            [](QWidget* AParent) { return new TfrmAvailableCustomerRooms(AParent); });
    // The order book's help.
    TFormRegistry::Register(QStringLiteral("TRichEditViewForm"),
                            {{"TKunde", "cxBtnOrderbookHelp", false, "a user with a preferred language"}},
                            [](QWidget* AParent) { return new TRichEditViewForm(AParent); });
    // The customer search makes new customers with this card and its kind choice.
    TLookupServices::CustomerCard.Install(&OpenNewCustomerCard);
    TLookupServices::CustomerTypeChoice.Install(&ChooseCustomerType);
}

} // namespace vendrix
