/*
 * Adds the identity card, mail, EAN and data protection controls to the customer card's header,
 * the bonus controls to its caption and bottom lines, and fills the "Preferences" and "Consents"
 * pages when their loaders run. Build makes the controls and Wire connects them, in that order;
 * Shown then fills them for the opened customer. Text travels by hand between the controls and the
 * FIdentity and FMail controllers: it is copied in before a check and copied back after it.
 * FAddressHidden is shared by the mail handlers and the save check, which leave a masked mail
 * address alone while it is set.
 */
#include "customers/card/ui/CardIdentityMailPage.h"

#include "controls/ui/ControlCL.h"
#include "controls/ui/UnmaskChars.h"
#include "core/Dialog.h"
#include "customers/card/CardInput.h"
#include "customers/card/ui/CardDialogs.h"
#include "customers/card/ui/CardPages.h"
#include "customers/card/ui/CardOrderBookPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/HostelersForm.h"
#include "customers/CustomerComponent.h"
#include "session/output/OutputKinds.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The texts stand on the card's own controls: they are the card's.
QString Tk(const char* AText)
{
    // The context must stay the same as in the QT_TRANSLATE_NOOP marks at the calls. A text marked
    // under another context would not be found here and would show untranslated.
    return QCoreApplication::translate("vendrix::TKunde", AText);
}

// Makes a line edit with a trailing icon action. The action is named after the edit plus "Button",
// for instance "cxBtnEANsButton", and ButtonOf finds it again by that name, so the two must change
// together.
QLineEdit* ButtonEdit(QWidget* AParent, const char* AName, const QString& AHint)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->setMaxLength(150);
    QAction* button = edit->addAction(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                      QLineEdit::TrailingPosition);
    button->setObjectName(QString::fromLatin1(AName) + QStringLiteral("Button"));
    button->setToolTip(AHint);
    // The field shows the action as a button of its own, which a screen reader
    // names by the hint: it shows no text.
    for (QObject* shown : button->associatedObjects())
        if (auto* tool = qobject_cast<QToolButton*>(shown))
            tool->setAccessibleName(AHint);
    return edit;
}

// The action is a child of the edit that made it, so a search below the edit is enough. The result
// is null for an edit that ButtonEdit did not make.
QAction* ButtonOf(QLineEdit* AEdit)
{
    return AEdit->findChild<QAction*>(AEdit->objectName() + QStringLiteral("Button"));
}

} // namespace

// The card is the QObject parent and deletes this page with itself. All four controllers work on
// the same ACard.XX(), and Wire comes second because it connects the controls that Build creates.
TCardIdentityMailPage::TCardIdentityMailPage(TKunde& ACard)
    : QObject(&ACard), FCard(ACard), FIdentity(ACard.XX()), FMail(ACard.XX()), FConsents(ACard.XX()),
      FPreferences(ACard.XX())
{
    Build();
    Wire();
}

// Defined here rather than in the header, where TCharMasker is only declared: the unique_ptr needs
// the complete type to delete it.
TCardIdentityMailPage::~TCardIdentityMailPage() = default;

// Every control gets the header, the card or its bottom panel as parent, so Qt owns it and the
// member pointers never have to be deleted here.
void TCardIdentityMailPage::Build()
{
    QWidget* header = FCard.pnlCustomerMain;
    lblExtCard = new QLabel(Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "Bonus Card")), header);
    edtExtCard = new QLineEdit(header);
    edtExtCard->setObjectName(QStringLiteral("edtExtCard"));
    edtExtCard->setMaxLength(30);
    lblExtCardReward = new QLabel(header);
    edtExtCardReward = new QLineEdit(header);
    edtExtCardReward->setObjectName(QStringLiteral("edtExtCardReward"));
    edtExtCardReward->setMaxLength(30);
    auto* cards = new QHBoxLayout;
    cards->addWidget(edtExtCard);
    cards->addWidget(lblExtCardReward);
    cards->addWidget(edtExtCardReward);
    // Below the header's own rows (the guest type is the last of them).
    const int cardRow = FCard.HeaderRight->rowCount();
    // The row count was taken before anything was added, so the later rows are counted from it.
    // With six rows present the cards go into row 6, the EAN number into row 7, and row 8 takes
    // the spare height.
    FCard.HeaderRight->addWidget(lblExtCard, cardRow, 0);
    FCard.HeaderRight->addLayout(cards, cardRow, 1);
    cxBtnEANs = ButtonEdit(header, "cxBtnEANs", Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "EAN accounts")));
    // Replaces the 150 characters that ButtonEdit allows.
    cxBtnEANs->setMaxLength(50);
    auto* lblEAN = new QLabel(Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "EAN no.:")), header);
    // No member keeps this label: Shown looks it up by this name to hide it together with its
    // field.
    lblEAN->setObjectName(QStringLiteral("lblEAN"));
    lblEAN->setBuddy(cxBtnEANs);
    FCard.HeaderRight->addWidget(lblEAN, cardRow + 1, 0);
    FCard.HeaderRight->addWidget(cxBtnEANs, cardRow + 1, 1);
    FCard.HeaderRight->setRowStretch(cardRow + 2, 1);
    // The look-up button beside "CPR/Card no.".
    btnCPRCard = new QToolButton(header);
    btnCPRCard->setObjectName(QStringLiteral("btnCPRCard"));
    btnCPRCard->setText(QStringLiteral("..."));
    btnCPRCard->setToolTip(Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "CPR/Card no.")));
    // A screen reader names it by what it looks up, not by its dots.
    btnCPRCard->setAccessibleName(btnCPRCard->toolTip());
    // A fixed cell of the card's own grid: if the header's rows are moved, this row number has to
    // follow, and so does row 14 of the mail address below.
    FCard.HeaderRight->addWidget(btnCPRCard, 4, 2);
    cxBtnMailAddresses = ButtonEdit(header, "cxBtnMailAddresses",
                                    Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "Mail addresses")));
    auto* lbEmail = new QLabel(Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "EMail:")), header);
    lbEmail->setObjectName(QStringLiteral("lbEmail"));
    lbEmail->setBuddy(cxBtnMailAddresses);
    ProtectAddressButton = new QToolButton(header);
    ProtectAddressButton->setObjectName(QStringLiteral("ProtectAddressButton"));
    ProtectAddressButton->setText(Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "Protect")));
    auto* mail = new QHBoxLayout;
    mail->addWidget(cxBtnMailAddresses, 1);
    mail->addWidget(ProtectAddressButton);
    FCard.HeaderLeft->addWidget(lbEmail, 14, 0);
    // The field and the "Protect" button share one layout over columns 1 to 3; the stretch of 1
    // gives the field the spare width.
    FCard.HeaderLeft->addLayout(mail, 14, 1, 1, 3);
    lblBonusPoints = new QLabel(&FCard);
    lblBonusPoints->setObjectName(QStringLiteral("lblBonusPoints"));
    FCard.CaptionLine->insertWidget(1, lblBonusPoints);
    btnSetInitBonusPoints = new QPushButton(Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "Set bonus")), FCard.pnlBottom);
    btnSetInitBonusPoints->setObjectName(QStringLiteral("btnSetInitBonusPoints"));
    FCard.BottomButtons->insertWidget(1, btnSetInitBonusPoints);
    // Hidden until Shown knows the customer type and the settings. The casts give the list one
    // common pointer type, which a braced list of different widget classes would lack.
    for (QWidget* w : {static_cast<QWidget*>(lblExtCardReward), static_cast<QWidget*>(edtExtCardReward),
                       static_cast<QWidget*>(lblBonusPoints), static_cast<QWidget*>(btnSetInitBonusPoints)})
        w->hide();
}

// Runs once, from the constructor. The lambdas capture this page and use it as the connection's
// context, so Qt drops the connections when the page goes.
void TCardIdentityMailPage::Wire()
{
    TCustomerCardXX& xx = FCard.XX();
    // After a committed save the hostel member's profile follows the card.
    xx.AddAfterSave([this](const TCardSaveContext& AContext) {
        // The card numbers are copied over first, so the profile is compared with what the fields
        // show now and not with the state of the last check.
        ToIdentity();
        FIdentity.SyncHostelProfileAfterSave(AContext.CustomerNumber, HostelHeader());
    });
    // The answer is the chosen row, or -1 when the list was closed without OK.
    FIdentity.ChooseHosteler = [this](const QList<THosteler>& ARows) {
        TfrmHostelers list(&FCard, ARows, FCard.XX().Caption2());
        return list.ShowModal() == mrOk ? list.ChosenRow() : -1;
    };
    // Filters only while the look-up button is visible, which Shown allows for guests and contact
    // persons. setText does not emit textEdited, so writing the digits back does not start this
    // handler again.
    connect(FCard.edtCard, &QLineEdit::textEdited, this, [this](const QString& AText) {
        if (btnCPRCard->isVisible()) {
            const QString digits = TCardIdentityXX::DigitsOnly(AText);
            if (digits != AText)
                FCard.edtCard->setText(digits);
        }
    });
    connect(FCard.edtCard, &QLineEdit::editingFinished, this, [this] {
        if (!FCard.XX().IsOpen() || FCard.XX().ReadOnly())
            return;
        QString text = FCard.edtCard->text();
        // The check takes the text by reference and may change it, which is why it is compared
        // with the field afterwards. A true result sends the user back into the field.
        const bool refocus = FIdentity.MemberCardLeft(text);
        if (text != FCard.edtCard->text())
            FCard.edtCard->setText(text);
        if (refocus)
            FCard.edtCard->setFocus();
    });
    connect(btnCPRCard, &QToolButton::clicked, this, [this] {
        // No person means nothing is written, and the focus returns to the number for another try.
        const std::optional<TCardPerson> person = FIdentity.CPRButtonClick(FCard.edtCard->text());
        if (!person) {
            FCard.edtCard->setFocus();
            return;
        }
        const std::pair<QLineEdit*, QString> fields[] = {
            {FCard.edtLastName, person->LastName},  {FCard.edtFirstName, person->FirstName},
            {FCard.EditAddress1, person->Address1}, {FCard.EditAddress2, person->Address2},
            {FCard.EditAddress3, person->Address3}, {FCard.EditZipCode, person->ZipCode},
            {FCard.EditCity, person->City},         {FCard.edtPhone, person->Phone}};
        // Empty values are written as well, so that no address line of an earlier person stays
        // behind; the phone is the exception. A person without third address line and phone clears
        // EditAddress3 but leaves the typed phone number.
        for (const auto& [edit, text] : fields)
            if (!text.isEmpty() || edit != FCard.edtPhone) {
                edit->setText(text);
                // The card is told of each value explicitly, under the field's object name,
                // because setText does not count as typing.
                FCard.XX().Edit(edit->objectName(), text);
            }
    });
    // Both card fields share one pair of handlers. Typing only marks the card as changed; the
    // number itself is checked when the field is left, with the flag telling which of the two it
    // was.
    for (QLineEdit* card : {edtExtCard, edtExtCardReward}) {
        connect(card, &QLineEdit::editingFinished, this, [this, card] { ExtCardExit(card == edtExtCardReward); });
        connect(card, &QLineEdit::textEdited, this, [this] { FCard.XX().SetSomethingChange(true); });
    }
    connect(btnSetInitBonusPoints, &QPushButton::clicked, this, [this] {
        // Only a true answer refreshes the display: the points in the caption and the totals on
        // the order book page.
        if (FIdentity.SetInitBonusPoints(&FCard)) {
            lblBonusPoints->setText(FIdentity.BonusPointsText());
            FCard.OrderBookPage().FillOrdreBookTotalGrid();
        }
    });
    // The mail address.
    connect(cxBtnMailAddresses, &QLineEdit::textEdited, this, [this] { FMail.ValidateMailAdress = true; });
    // A closed or read-only card is not checked, and neither is a hidden address, since the field
    // then shows masked characters that must not be taken for an address.
    connect(cxBtnMailAddresses, &QLineEdit::editingFinished, this, [this] {
        if (!FCard.XX().IsOpen() || FCard.XX().ReadOnly() || FAddressHidden)
            return;
        // The check works on the controller's own copies, so mail, login and password go in
        // together. Login and password are copied back afterwards because the check may have
        // changed them.
        FMail.MailField = cxBtnMailAddresses->text();
        FMail.OnlineLogin = FCard.edtOnlineLogin->text();
        FMail.OnlinePassword = FCard.edtOnlinePassword->text();
        if (!FMail.ValidateDefaultMailAddress()) {
            cxBtnMailAddresses->setFocus();
            return;
        }
        FCard.edtOnlineLogin->setText(FMail.OnlineLogin);
        FCard.edtOnlinePassword->setText(FMail.OnlinePassword);
        // Compared with the address the controller knows as the customer's, so passing through the
        // field without a change enters nothing as an edit.
        if (cxBtnMailAddresses->text() != FMail.CustomerMail)
            FCard.XX().Edit(QStringLiteral("cxBtnMailAddresses"), cxBtnMailAddresses->text());
    });
    connect(ButtonOf(cxBtnMailAddresses), &QAction::triggered, this, [this] { MailButtonClick(); });
    // The EAN number.
    connect(cxBtnEANs, &QLineEdit::textEdited, this, [this](const QString& AText) {
        // Unlike the mail address, the EAN is entered as an edit at every keystroke; leaving the
        // field only adds the check.
        FMail.ValidateEAN = true;
        FCard.XX().Edit(QStringLiteral("cxBtnEANs"), AText);
    });
    connect(cxBtnEANs, &QLineEdit::editingFinished, this, [this] {
        if (!FCard.XX().IsOpen() || FCard.XX().ReadOnly())
            return;
        FMail.EANField = cxBtnEANs->text();
        // The check also takes the bill device and the CVRSE text, so the control to correct need
        // not be the EAN field: the controller names it in FailedControl.
        if (!FMail.ValidateDefaultEAN(FCard.Input().BillDevice, FCard.edtCVRSE->text()))
            if (QWidget* focus = FCard.findChild<QWidget*>(FMail.FailedControl))
                focus->setFocus();
    });
    connect(ButtonOf(cxBtnEANs), &QAction::triggered, this, [this] { EANButtonClick(); });
    // Data protection.
    connect(FCard.cxcbDoAnonymize, &QCheckBox::clicked, this, [this](bool AChecked) {
        // The signal comes from a click only, not from setChecked, so taking the tick back further
        // down does not run this handler a second time.
        if (!FCard.XX().Initialized())
            return;
        if (!AChecked) {
            FMail.DoAnonymizeUnchecked();
            // The consents form is null until the loader of its page has run, hence the test here
            // and in the other branch.
            if (frmConsents)
                frmConsents->setEnabled(true);
            return;
        }
        // Set by the controller when the refusal has to do with the consents; the card then turns
        // to their page.
        bool consents = false;
        if (!FMail.DoAnonymizeChecked(consents)) {
            FCard.cxcbDoAnonymize->setChecked(false);
            if (consents)
                FCard.ShowPage(ctbGDPR);
            return;
        }
        if (frmConsents)
            frmConsents->setEnabled(false);
    });
    // The masker is fetched at the moment of the click. Shown replaces it each time, so a pointer
    // captured here would be left dangling.
    connect(ProtectAddressButton, &QToolButton::clicked, this,
            [this] { TMaskQuickSettings::ButtonClick(ProtectAddressButton, FCard.XX().NewCustomer, FMasker.get()); });
    // The pages.
    xx.SetTabLoader(ctbPreferences, [this](TCustomerCardXX& ACard) {
        // Loaded before the form is built, because the form is handed the filled controller.
        FPreferences.Load(ACard.SelectedHotelNumber());
        QWidget* sheet = FCard.pcCustomer->widget(ctbPreferences);
        frmPreferences = new TfrmPreferences(sheet, &FPreferences);
        // The loader creates a form and a layout each time it runs and so counts on running once
        // per window: Qt does not install a second layout on a widget that has one.
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frmPreferences);
        frmPreferences->show();
    });
    xx.SetTabLoader(ctbGDPR, [this](TCustomerCardXX&) {
        FConsents.Load();
        QWidget* sheet = FCard.pcCustomer->widget(ctbGDPR);
        frmConsents = new TfrmConsents(sheet, &FConsents);
        // The form starts disabled only when the box is ticked and the controller has the
        // anonymizing marked; either one alone leaves it enabled.
        frmConsents->setEnabled(!FCard.cxcbDoAnonymize->isChecked() || !FMail.AnonymizeMarked());
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frmConsents);
        frmConsents->show();
    });
}

// The fields are copied into the controller before the swipe and back after it, so typed but
// unchecked numbers are not lost and a number read from the card appears.
bool TCardIdentityMailPage::CardSwiped(const QString& ACardString)
{
    ToIdentity();
    const bool handled = FIdentity.CardSwiped(ACardString);
    FromIdentity();
    return handled;
}

// Together with FromIdentity the only bridge between the two card fields and the controller.
// Forgetting this call before a FromIdentity would overwrite typed text with older values.
void TCardIdentityMailPage::ToIdentity()
{
    FIdentity.ExtCard = edtExtCard->text();
    FIdentity.RewardCard = edtExtCardReward->text();
}

void TCardIdentityMailPage::FromIdentity()
{
    edtExtCard->setText(FIdentity.ExtCard);
    edtExtCardReward->setText(FIdentity.RewardCard);
}

void TCardIdentityMailPage::PresetHostel(const QString& AHostelID, const QString& AHostelSite, const QString& ACard,
                                         const QString& ARewardCard, const QString& ASwipeCard)
{
    // An empty id keeps the one the controller has, while the site is taken over even when empty.
    if (!AHostelID.trimmed().isEmpty())
        FIdentity.CustomerHostelID = AHostelID.trimmed();
    FIdentity.HostelSite = AHostelSite.trimmed();
    ToIdentity();
    // Both numbers are checked before the focus is set, so a failed family card does not stop the
    // reward card from being taken. If both fail, the family card gets the focus.
    const bool card = FIdentity.PresetCard(false, ACard, ASwipeCard);
    const bool reward = FIdentity.PresetCard(true, ARewardCard);
    FromIdentity();
    if (!card)
        edtExtCard->setFocus();
    else if (!reward)
        edtExtCardReward->setFocus();
}

// The fields are refreshed from the controller before the focus decision, so a refused number is
// shown as the controller left it.
void TCardIdentityMailPage::ExtCardExit(bool AReward)
{
    if (!FCard.XX().IsOpen() || FCard.XX().ReadOnly())
        return;
    ToIdentity();
    QLineEdit* field = AReward ? edtExtCardReward : edtExtCard;
    const bool ok = FIdentity.ExtCardLeft(AReward, field->text());
    FromIdentity();
    if (!ok)
        field->setFocus();
}

// Brings every control in line with the opened customer. The mail text is set before the masker is
// attached, and the masking itself comes last.
void TCardIdentityMailPage::Shown()
{
    TCustomerCardXX& xx = FCard.XX();
    const TCardIdentityFields f = FIdentity.SetCardControls(0);
    lblExtCard->setVisible(f.ExtCardVisible);
    edtExtCard->setVisible(f.ExtCardVisible);
    lblExtCard->setText(f.ExtCardLabel);
    edtExtCard->setEnabled(f.ExtCardEnabled && !xx.ReadOnly());
    lblExtCardReward->setVisible(f.RewardCardVisible);
    edtExtCardReward->setVisible(f.RewardCardVisible);
    lblExtCardReward->setText(f.RewardCardLabel);
    FIdentity.DisplayHostelID();
    FromIdentity();
    btnCPRCard->setVisible(xx.CustomerType == ctGuest || xx.CustomerType == ctContactPerson);
    // The bonus setting is read for guests only; both bonus controls also stay hidden for a new
    // customer.
    const bool bonus = xx.CustomerType == ctGuest && THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0);
    lblBonusPoints->setVisible(bonus && !xx.NewCustomer);
    btnSetInitBonusPoints->setVisible(bonus && !xx.NewCustomer);
    btnSetInitBonusPoints->setEnabled(!xx.ReadOnly());
    if (lblBonusPoints->isVisible())
        lblBonusPoints->setText(FIdentity.BonusPointsText());
    // A new customer is passed as 0, whatever number the card holds.
    const int customer = xx.NewCustomer ? 0 : xx.CustomerNumber;
    FMail.DisplayMailAddresses(customer);
    cxBtnMailAddresses->setText(FMail.MailField);
    FMail.DisplayEANs(customer);
    cxBtnEANs->setText(FMail.EANField);
    const bool ean = xx.Visibility().Shown(ccoEAN);
    cxBtnEANs->setVisible(ean);
    if (QLabel* label = FCard.findChild<QLabel*>(QStringLiteral("lblEAN")))
        label->setVisible(ean);
    // Protected data: masked for an existing customer whose address is hidden.
    FAddressHidden = xx.Customer() && xx.Customer()->AddressHidden();
    // Each opening gets a fresh masker. Its callbacks keep FAddressHidden in step when the
    // "Protect" button is used later, and ARemove decides whether unmasking also lifts the flag.
    FMasker = std::make_unique<TCharMasker>([this] { FAddressHidden = true; },
                                            [this](bool ARemove) {
                                                if (ARemove)
                                                    FAddressHidden = false;
                                            });
    for (QWidget* w : {static_cast<QWidget*>(FCard.EditAddress1), static_cast<QWidget*>(FCard.EditAddress2),
                       static_cast<QWidget*>(FCard.EditAddress3), static_cast<QWidget*>(FCard.edtPhone),
                       static_cast<QWidget*>(FCard.edtMobile), static_cast<QWidget*>(FCard.edtFax),
                       static_cast<QWidget*>(FCard.edtPassPort), static_cast<QWidget*>(cxBtnMailAddresses)})
        FMasker->Add(w);
    TMaskQuickSettings::ButtonInit(ProtectAddressButton);
    ProtectAddressButton->setVisible(xx.Visibility().Shown(ccoProtectAddress));
    // A new customer is never masked, even if the flag was set above. Red stands for open data,
    // green for protected data.
    if (xx.NewCustomer || !FAddressHidden) {
        FMasker->UnMask(true);
        FAddressHidden = false;
        TMaskQuickSettings::ButtonColor(ProtectAddressButton, TMaskQuickSettings::Red());
    } else {
        FMasker->Mask();
        TMaskQuickSettings::ButtonColor(ProtectAddressButton, TMaskQuickSettings::Green());
    }
}

// Takes the texts as they stand in the controls, saved or not. The country is the displayed name,
// not its number, and the segment is -1 when no customer is loaded.
TCardHostelHeader TCardIdentityMailPage::HostelHeader() const
{
    TCardHostelHeader h;
    h.HostelID = FIdentity.CustomerHostelID;
    h.FirstName = FCard.edtFirstName->text();
    h.LastName = FCard.edtLastName->text();
    h.Address1 = FCard.EditAddress1->text();
    h.Address2 = FCard.EditAddress2->text();
    h.Address3 = FCard.EditAddress3->text();
    h.ZipCode = FCard.EditZipCode->text();
    h.City = FCard.EditCity->text();
    h.Country = FCard.cbxCountry->currentText();
    h.Mail = cxBtnMailAddresses->text();
    h.Phone = FCard.edtPhone->text();
    h.Mobile = FCard.edtMobile->text();
    h.Segment = FCard.XX().Customer() ? FCard.XX().Customer()->SegmentNumber() : -1;
    return h;
}

void TCardIdentityMailPage::CheckHostelProfile()
{
    // Kept as the state before the check: the fields below are compared with it to find what the
    // profile changed.
    const TCardHostelHeader h = HostelHeader();
    ToIdentity();
    const std::optional<TCardHostelHeader> after = FIdentity.CheckHostelProfile(h);
    // Without a result the header stays exactly as it was.
    if (!after)
        return;
    const std::pair<QLineEdit*, QString> texts[] = {{FCard.edtFirstName, after->FirstName},
                                                    {FCard.edtLastName, after->LastName},
                                                    {FCard.EditAddress1, after->Address1},
                                                    {FCard.EditAddress2, after->Address2},
                                                    {FCard.EditAddress3, after->Address3}};
    for (const auto& [edit, text] : texts)
        if (edit->text() != text)
            edit->setText(text);
    // The old city belongs to the old zip code and is emptied first. The exit handler is called
    // directly because setText does not make the field lose the focus.
    if (after->ZipCode != h.ZipCode) {
        FCard.EditCity->clear();
        FCard.EditZipCode->setText(after->ZipCode);
        FCard.EditZipCodeExit();
    }
    if (after->Country != h.Country) {
        // A country name missing from the list gives -1, and the present selection is kept.
        const int at = FCard.cbxCountry->findText(after->Country);
        if (at >= 0) {
            FCard.lblCountryName->clear();
            FCard.cbxCountry->setCurrentIndex(at);
            FCard.cbxCountryCloseUp();
        }
    }
    if (after->Mail != h.Mail) {
        cxBtnMailAddresses->setText(after->Mail);
        // The controller has its own copy of the address, which setText does not reach.
        FMail.MailField = after->Mail;
    }
    if (after->Phone != h.Phone)
        FCard.edtPhone->setText(after->Phone);
    if (after->Mobile != h.Mobile)
        FCard.edtMobile->setText(after->Mobile);
}

void TCardIdentityMailPage::IntoInput(TCardInput& AInput) const
{
    AInput.Mail = cxBtnMailAddresses->text();
    AInput.NewsletterConsentChanged = FConsents.NewsLetterChanged();
}

// Repeats the checks made on leaving the fields, for a save that starts while the focus is still
// in one of them. The mail address comes first, and the first failure ends the check with its
// control focused.
bool TCardIdentityMailPage::ValidateBeforeSave()
{
    if (FAddressHidden)
        return true;
    FMail.MailField = cxBtnMailAddresses->text();
    FMail.OnlineLogin = FCard.edtOnlineLogin->text();
    FMail.OnlinePassword = FCard.edtOnlinePassword->text();
    if (!FMail.ValidateDefaultMailAddress()) {
        cxBtnMailAddresses->setFocus();
        return false;
    }
    FCard.edtOnlineLogin->setText(FMail.OnlineLogin);
    FCard.edtOnlinePassword->setText(FMail.OnlinePassword);
    FMail.EANField = cxBtnEANs->text();
    if (!FMail.ValidateDefaultEAN(FCard.Input().BillDevice, FCard.edtCVRSE->text())) {
        if (QWidget* focus = FCard.findChild<QWidget*>(FMail.FailedControl))
            focus->setFocus();
        return false;
    }
    return true;
}

void TCardIdentityMailPage::Saved()
{
    // The saved address becomes the one that later edits are compared with; otherwise the
    // unchanged field would count as edited the next time it is left.
    FMail.CustomerMail = FMail.DefaultMailAddress();
    FromIdentity();
    if (frmConsents) {
        FConsents.Load();
        frmConsents->Refresh();
    }
}

// The typed address has to pass the check before the list opens. The dialog works directly on the
// controller's list, so OK needs no copying back.
void TCardIdentityMailPage::MailButtonClick()
{
    if (FAddressHidden) {
        TDialog::MessageDLGCenter(&FCard, Tk(QT_TRANSLATE_NOOP("vendrix::TKunde", "No access, data is protected")),
                                  mtInformation, {mbOK});
        return;
    }
    FMail.MailField = cxBtnMailAddresses->text();
    if (!FMail.ValidateDefaultMailAddress())
        return;
    TfrmMailAddresses dialog(&FCard, FCard.CustomerNumber(), FCard.XX().Caption2(), &FMail.MailAddresses());
    dialog.setEnabled(true);
    // A read-only card still lets the user look at the list, but without editing, and its OK
    // changes nothing on the card.
    if (FCard.XX().ReadOnly())
        dialog.grdMailAddresses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (dialog.ShowModal() == mrOk && !FCard.XX().ReadOnly()) {
        // The list may have a new default address, so the field, the controller's copy and the
        // card's edit all take it from there.
        cxBtnMailAddresses->setText(FMail.DefaultMailAddress());
        FMail.MailField = FMail.DefaultMailAddress();
        FCard.XX().Edit(QStringLiteral("MailAddresses"), FMail.DefaultMailAddress());
    }
}

void TCardIdentityMailPage::EANButtonClick()
{
    FMail.EANField = cxBtnEANs->text();
    const int device = FCard.Input().BillDevice;
    if (!FMail.ValidateDefaultEAN(device, FCard.edtCVRSE->text()))
        return;
    // The flag before the caption is true when the bill device is electronic invoicing; the last
    // one lets the numbers be edited unless the card is read-only.
    TfrmEANs dialog(&FCard, FCard.CustomerNumber(), device == int(pdEInvoice), FCard.XX().Caption2(), &FMail.EANs(),
                    !FCard.XX().ReadOnly());
    if (dialog.ShowModal() == mrOk && !FCard.XX().ReadOnly())
        FCard.XX().Edit(QStringLiteral("EANs"), true);
    // Done after Cancel too, so the field shows the default number of the list in either case.
    FMail.ShowDefaultEAN();
    cxBtnEANs->setText(FMail.EANField);
}

} // namespace vendrix
