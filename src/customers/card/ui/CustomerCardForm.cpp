/*
 * Builds the customer card's window and ties its controls to the controller FXX, which holds the
 * card's state and rules. The constructor creates the header, the pages and the buttons, then the
 * page objects that work on them. The first showEvent opens the card through FormShow and fills
 * the fields. User edits are reported to FXX by the control's object name, and Input gathers the
 * fields and the pages' parts for saving or closing. FClosing keeps closeEvent from cancelling a
 * card that was just saved. An application-wide event filter handles the card's keys.
 */
#include "customers/card/ui/CustomerCardForm.h"

#include "customers/card/ui/CardAgreementsPage.h"
#include "customers/card/ui/CardCoursesPage.h"
#include "customers/card/ui/CardOrderBookPage.h"
#include "customers/card/ui/CardLinksPage.h"
#include "customers/card/ui/CardContactsPage.h"
#include "customers/card/ui/CardNotesPage.h"
#include "settings/HotelSetupTX.h"
#include "reservations/codes/GuestTypeFX.h"
#include "reservations/codes/PurposeCodeFX.h"
#include "reservations/codes/SegmentFX.h"
#include "customers/card/ui/CardCategoriesPage.h"
#include "customers/card/ui/CardIdentityMailPage.h"
#include "customers/card/ui/CardPictureForms.h"
#include "customers/card/ui/CustomerRoomsForm.h"
#include "customers/card/ui/CardOnlinePages.h"
#include "customers/card/ui/CardPayTVGroup.h"
#include "customers/card/CustomerRooms.h"
#include "customers/card/ui/ZipCodeListForm.h"
#include "customers/card/CardHeaderLists.h"
#include "controls/ui/ControlCL.h"

#include "cashbox/cards/KeyboardReader.h"
#include "controls/ui/ClipBrdReader.h"
#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "reports/engine/ReportWriters.h"

#include "customers/geography/CountryFX.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "products/PointOfSalesFX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelList.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

// One tab of pcCustomer.
struct TPage {
    // Object name of the sheet; EnableMultiEditControls looks pages up by it.
    const char* Name;
    // Marked for translation here and translated when the tab is added.
    const char* Caption;
};

// The pages in the order of TCardTab.
const TPage kPages[CardTabCount] = {
    {"tsAgreementsGuest", QT_TRANSLATE_NOOP("vendrix::TKunde", "A&greements")},
    {"tsAgreements", QT_TRANSLATE_NOOP("vendrix::TKunde", "A&greements")},
    {"tsProducts", QT_TRANSLATE_NOOP("vendrix::TKunde", "Pro&ducts")},
    {"tsLinks", QT_TRANSLATE_NOOP("vendrix::TKunde", "L&inks")},
    {"tsContacts", QT_TRANSLATE_NOOP("vendrix::TKunde", "Contact&pers.")},
    {"tsOrderBook", QT_TRANSLATE_NOOP("vendrix::TKunde", "O&rderbook")},
    {"tsVarious", QT_TRANSLATE_NOOP("vendrix::TKunde", "&Contacts")},
    {"tsNotes", QT_TRANSLATE_NOOP("vendrix::TKunde", "N&otes")},
    {"tsJournal", QT_TRANSLATE_NOOP("vendrix::TKunde", "&Journal")},
    {"tsPreferences", QT_TRANSLATE_NOOP("vendrix::TKunde", "Preferences")},
    {"tsGDPR", QT_TRANSLATE_NOOP("vendrix::TKunde", "Consents")},
    {"tsEvents", QT_TRANSLATE_NOOP("vendrix::TKunde", "Courses")},
    {"tsCategories", QT_TRANSLATE_NOOP("vendrix::TKunde", "Ca&tegories")},
    {"tsRooms", QT_TRANSLATE_NOOP("vendrix::TKunde", "Rooms")},
    {"tsOnline", QT_TRANSLATE_NOOP("vendrix::TKunde", "Online")},
    {"tsOTA", QT_TRANSLATE_NOOP("vendrix::TKunde", "OTA")},
    {"tsBestWestern", QT_TRANSLATE_NOOP("vendrix::TKunde", "Best Western")},
    {"tsVeskLongstay", QT_TRANSLATE_NOOP("vendrix::TKunde", "Longstay")},
    {"tsPicture", QT_TRANSLATE_NOOP("vendrix::TKunde", "Picture")},
};

// The names the read-only switch leaves enabled.
bool StaysEnabled(const QString& AName)
{
    // In Qt a disabled parent disables its children, so the bottom panel must stay enabled for the
    // close button to work, and the tab control for the pages to be reachable. SetControlsReadOnly
    // also does not descend into these, which leaves the page contents and the save buttons to
    // other code.
    return AName == QLatin1String("pcCustomer") || AName == QLatin1String("pnlBottom")
           || AName == QLatin1String("ButtonCustomerCancel");
}

// Returns the widget with its own type, so that naming fits into the assignment. The names are
// more than labels: edits are reported to FXX by them, and failed controls and multi-edit groups
// are found by them.
template <class T>
T* Named(T* AWidget, const char* AName)
{
    AWidget->setObjectName(QString::fromLatin1(AName));
    return AWidget;
}

} // namespace

// The order matters: controls first, then the page objects, which get the card itself, then the
// lists, and then the tracking of edits. No customer is loaded here; that waits for the first
// showEvent.
TKunde::TKunde(QWidget* AOwner) : TFormOrvanta(AOwner), FXX(std::make_unique<TCustomerCardXX>())
{
    setObjectName(QStringLiteral("Kunde"));
    setWindowTitle(tr("Customer"));
    setMinimumSize(748, 601);
    setMaximumWidth(773);

    pnlCustomerMain = Named(new QWidget(this), "pnlCustomerMain");
    auto* left = HeaderLeft = new QGridLayout;
    auto* right = HeaderRight = new QGridLayout;
    // A header line edit takes at most 50 characters unless the call gives another limit.
    const auto edit = [this](const char* AName, int AMaxLength = 50) {
        auto* e = Named(new QLineEdit(pnlCustomerMain), AName);
        e->setMaxLength(AMaxLength);
        return e;
    };
    // Puts a caption into AColumn and its control into the next column, with ASpan counted for the
    // control alone. The address on row 4 with span 3 thus fills columns 1 to 3.
    const auto add = [this](QGridLayout* AGrid, int ARow, int AColumn, const QString& ACaption, QWidget* AControl,
                            int ASpan = 1) {
        auto* label = new QLabel(ACaption, pnlCustomerMain);
        label->setBuddy(AControl);
        AGrid->addWidget(label, ARow, AColumn);
        AGrid->addWidget(AControl, ARow, AColumn + 1, 1, ASpan);
        // Remembered so that hiding a control can hide its caption too. Controls added directly to
        // the grid, such as the second and third address lines, have no entry, and a lookup gives
        // null for them.
        FLabels.insert(AControl, label);
        return label;
    };
    edtLastName = edit("edtLastName");
    lblLastName = add(left, 0, 0, tr("Last Name:"), edtLastName, 3);
    edtFirstName = edit("edtFirstName");
    add(left, 1, 0, tr("Firstname(s):"), edtFirstName, 3);
    edtMiddlename = edit("edtMiddlename");
    add(left, 2, 0, tr("M. name:"), edtMiddlename);
    edtSuffix = edit("edtSuffix", 20);
    add(left, 2, 2, tr("Suffix:"), edtSuffix);
    cbGenderTitle = Named(new QComboBox(pnlCustomerMain), "cbGenderTitle");
    add(left, 3, 0, tr("Gender title:"), cbGenderTitle);
    edtJobTitle = edit("edtJobTitle", 30);
    add(left, 3, 2, tr("Job title:"), edtJobTitle);
    EditAddress1 = edit("EditAddress1");
    add(left, 4, 0, tr("Address:"), EditAddress1, 3);
    EditAddress2 = edit("EditAddress2");
    left->addWidget(EditAddress2, 5, 1, 1, 3);
    EditAddress3 = edit("EditAddress3");
    left->addWidget(EditAddress3, 6, 1, 1, 3);
    EditZipCode = edit("EditZipCode", 20);
    add(left, 7, 0, tr("Zip code:"), EditZipCode);
    EditCity = edit("EditCity");
    add(left, 7, 2, tr("City:"), EditCity);
    cbxCountry = Named(new QComboBox(pnlCustomerMain), "cbxCountry");
    add(left, 8, 0, tr("Country:"), cbxCountry);
    lblCountryName = Named(new QLabel(pnlCustomerMain), "lblCountryName");
    left->addWidget(lblCountryName, 8, 2, 1, 2);
    edtPhone = edit("edtPhone", 30);
    add(left, 9, 0, tr("Telephone:"), edtPhone);
    edtMobile = edit("edtMobile", 30);
    add(left, 9, 2, tr("Mobile:"), edtMobile);
    edtFax = edit("edtFax", 30);
    add(left, 10, 0, tr("Fax:"), edtFax);
    edtWeb = edit("edtWeb", 80);
    add(left, 10, 2, tr("Web:"), edtWeb);
    EditHotelNumber = edit("EditHotelNumber", 6);
    add(left, 11, 0, tr("Hotelnumber:"), EditHotelNumber);
    cbxIsLocalHotel = Named(new QCheckBox(tr("Local hotel"), pnlCustomerMain), "cbxIsLocalHotel");
    left->addWidget(cbxIsLocalHotel, 11, 2, 1, 2);
    edtOnlineLogin = edit("edtOnlineLogin");
    add(left, 12, 0, tr("Online login:"), edtOnlineLogin);
    edtOnlinePassword = edit("edtOnlinePassword");
    edtOnlinePassword->setEchoMode(QLineEdit::Password);
    add(left, 12, 2, tr("Password:"), edtOnlinePassword);
    cbxPDFConversion = Named(new QCheckBox(tr("Mail as PDF"), pnlCustomerMain), "cbxPDFConversion");
    cxcbDoAnonymize = Named(new QCheckBox(tr("Force Anonymization"), pnlCustomerMain), "cxcbDoAnonymize");
    cxcbBlockGDPRMails = Named(new QCheckBox(tr("Block GDPR mails"), pnlCustomerMain), "cxcbBlockGDPRMails");
    auto* checks = new QHBoxLayout;
    checks->addWidget(cbxPDFConversion);
    checks->addWidget(cxcbDoAnonymize);
    checks->addWidget(cxcbBlockGDPRMails);
    checks->addStretch();
    left->addLayout(checks, 13, 0, 1, 4);

    cbxPOS = Named(new QComboBox(pnlCustomerMain), "cbxPOS");
    lblPOS = add(right, 0, 0, tr("P.O.S.:"), cbxPOS);
    cbxSalesman = Named(new QComboBox(pnlCustomerMain), "cbxSalesman");
    add(right, 11, 0, tr("Salesman:"), cbxSalesman);
    cbxSegment = Named(new QComboBox(pnlCustomerMain), "cbxSegment");
    add(right, 12, 0, tr("Segment:"), cbxSegment);
    cbxPurpose = Named(new QComboBox(pnlCustomerMain), "cbxPurpose");
    add(right, 13, 0, tr("Purpose:"), cbxPurpose);
    cbxGuestType = Named(new QComboBox(pnlCustomerMain), "cbxGuestType");
    add(right, 14, 0, tr("Guest type:"), cbxGuestType);
    EditIATANumber = edit("EditIATANumber", 20);
    LabelIATANumber = add(right, 1, 0, tr("IATA no.:"), EditIATANumber);
    edtCVRSE = edit("edtCVRSE", 20);
    add(right, 2, 0, tr("CVR no.:"), edtCVRSE);
    edtExternDebitor = edit("edtExternDebitor", 10);
    add(right, 3, 0, tr("Debtor no.:"), edtExternDebitor);
    edtCard = edit("edtCard", 30);
    add(right, 4, 0, tr("CPR/Card no."), edtCard);
    edtPassPort = edit("edtPassPort", 30);
    add(right, 5, 0, tr("Passport:"), edtPassPort);
    edtNBDate = edit("edtNBDate", 10);
    add(right, 17, 0, tr("NB Date:"), edtNBDate);
    edtWindaId = edit("edtWindaId", 30);
    add(right, 6, 0, tr("WINDA Id:"), edtWindaId);
    EditDIBSHotelID = edit("EditDIBSHotelID", 10);
    add(right, 7, 0, tr("DIBS Hotel ID:"), EditDIBSHotelID);
    cbNotWanted = Named(new QCheckBox(tr("Not wanted"), pnlCustomerMain), "cbNotWanted");
    right->addWidget(cbNotWanted, 8, 1);
    edtCreated = edit("edtCreated", 10);
    edtCreated->setReadOnly(true);
    add(right, 9, 0, tr("Created:"), edtCreated);
    edtUpdated = edit("edtUpdated", 10);
    edtUpdated->setReadOnly(true);
    add(right, 10, 0, tr("Last update:"), edtUpdated);

    cbxRegion = Named(new QComboBox(pnlCustomerMain), "cbxRegion");
    add(left, 15, 0, tr("Region:"), cbxRegion);
    edtDigicode = edit("edtDigicode", 20);
    add(left, 15, 2, tr("Digicode:"), edtDigicode);
    EditFlagA = edit("EditFlagA", 50);
    add(left, 16, 0, tr("Flag A:"), EditFlagA);
    EditFlagB = edit("EditFlagB", 50);
    add(left, 16, 2, tr("Flag B:"), EditFlagB);
    EditFlagC = edit("EditFlagC", 50);
    add(left, 17, 0, tr("Flag C:"), EditFlagC);
    EditFlagD = edit("EditFlagD", 50);
    add(left, 17, 2, tr("Flag D:"), EditFlagD);
    cbxLanguage = Named(new QComboBox(pnlCustomerMain), "cbxLanguage");
    add(right, 15, 0, tr("Language:"), cbxLanguage);
    cbxBillDevice = Named(new QComboBox(pnlCustomerMain), "cbxBillDevice");
    add(right, 16, 0, tr("Bill device"), cbxBillDevice);

    auto* header = new QHBoxLayout(pnlCustomerMain);
    header->setContentsMargins(4, 4, 4, 4);
    header->addLayout(left, 3);
    header->addLayout(right, 2);

    auto* captionLine = CaptionLine = new QHBoxLayout;
    pnlCaption2 = Named(new QLabel(this), "pnlCaption2");
    // The caption is shown as plain text, so that a customer name with markup characters appears
    // as typed.
    pnlCaption2->setTextFormat(Qt::PlainText);
    QFont bold = pnlCaption2->font();
    bold.setBold(true);
    pnlCaption2->setFont(bold);
    cxHotelComboBox = Named(new QComboBox(this), "cxHotelComboBox");
    captionLine->addWidget(pnlCaption2, 1);
    captionLine->addWidget(cxHotelComboBox);

    pcCustomer = Named(new QTabWidget(this), "pcCustomer");
    // The tab index is the TCardTab value: widget(ctbRooms), setTabVisible and ActivePage all rely
    // on it. A new page therefore goes to the same place in the enum and in kPages.
    for (const TPage& page : kPages) {
        auto* sheet = new QWidget(pcCustomer);
        sheet->setObjectName(QString::fromLatin1(page.Name));
        pcCustomer->addTab(sheet, tr(page.Caption));
    }

    pnlBottom = Named(new QWidget(this), "pnlBottom");
    ButtonCustomerCancel = Named(new QPushButton(tr("&Close"), pnlBottom), "ButtonCustomerCancel");
    ButtonSaveAndFinish = Named(new QPushButton(tr("Save+&Exit"), pnlBottom), "ButtonSaveAndFinish");
    ButtonSave = Named(new QPushButton(tr("Save"), pnlBottom), "ButtonSave");
    ButtonUpdateCustomer = Named(new QPushButton(tr("Ok/&Save"), pnlBottom), "ButtonUpdateCustomer");
    ButtonMarkRecordAsDeleted = Named(new QPushButton(pnlBottom), "ButtonMarkRecordAsDeleted");
    auto* bottom = BottomButtons = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 4, 4, 4);
    bottom->addWidget(ButtonMarkRecordAsDeleted);
    bottom->addStretch();
    bottom->addWidget(ButtonUpdateCustomer);
    bottom->addWidget(ButtonSave);
    bottom->addWidget(ButtonSaveAndFinish);
    bottom->addWidget(ButtonCustomerCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(pnlCustomerMain);
    layout->addLayout(captionLine);
    layout->addWidget(pcCustomer, 1);
    layout->addWidget(pnlBottom);

    connect(ButtonCustomerCancel, &QPushButton::clicked, this, [this] { ButtonCustomerCancelClick(); });
    connect(ButtonSaveAndFinish, &QPushButton::clicked, this, [this] { ButtonSaveAndFinishClick(cscSaveAndExit); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveAndFinishClick(cscSave); });
    connect(ButtonUpdateCustomer, &QPushButton::clicked, this, [this] { ButtonSaveAndFinishClick(cscOkSave); });
    connect(ButtonMarkRecordAsDeleted, &QPushButton::clicked, this, [this] { ButtonMarkRecordAsDeletedClick(); });
    // Connected after the tabs are added, because adding the first one already changes the current
    // page.
    connect(pcCustomer, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    pnlCaption2->setText(tr("Customer []"));
    // These objects receive the card and work on its controls, so they are created after the
    // header, the tabs and the buttons exist.
    FLinksPage = new TCardLinksPage(*this);
    FAgreementsPage = new TCardAgreementsPage(*this);
    FCoursesPage = new TCardCoursesPage(*this);
    FNotesPage = new TCardNotesPage(*this);
    FCategoriesPage = new TCardCategoriesPage(*this);
    FOrderBookPage = new TCardOrderBookPage(*this);
    FContactsPage = new TCardContactsPage(*this);
    // A replaceable function: Save2File asks it for the file name, and an empty answer counts as
    // cancelled.
    ChooseExportFile = [](QWidget* AParent) {
        return QFileDialog::getSaveFileName(AParent, tr("Save to file"), QString(), SheetFileFilter());
    };
    FillLists();
    // Connects the edits, check boxes and combos that are in pnlCustomerMain at this moment; a
    // control put there later is not tracked by this call.
    TrackEdits();
    WireHeaderHandlers();
    FIdentityMail = new TCardIdentityMailPage(*this);
    FPicturePage = new TCardPicturePage(*this);
    FRooms = std::make_unique<TCardRoomsXX>(*FXX);
    FOnlinePages = new TCardOnlinePages(*this);
    FPayTVGroup = new TCardPayTVGroup(*this);
    // The rooms are not read at opening; FXX calls this loader for the rooms tab.
    FXX->SetTabLoader(ctbRooms, [this](TCustomerCardXX&) { ShowCustomerRooms(); });
    // Another hotel chosen: the rooms list shows that hotel's rooms (after the
    // agreements page moved the card to it).
    connect(cxHotelComboBox, &QComboBox::activated, this, [this] {
        // Until the rooms page has been loaded there is no list to refresh.
        if (frmCustomerRooms)
            ShowCustomerRooms();
    });
    // Installed on the application, since a key press goes to the focused child and not to the
    // card. The filter therefore sees events of foreign widgets as well, and eventFilter has to
    // sort them out.
    qApp->installEventFilter(this);
    ApplyModuleColors();
}

// The unsubscribing is repeated here for a card destroyed without a closeEvent; after one, the
// flags make it do nothing.
TKunde::~TKunde()
{
    qApp->removeEventFilter(this);
    UnsubscribeCardReads();
}

// Two separate sources, the card-read notifications and the clipboard reader, each with its own
// setting and its own flag, so that a second call subscribes nothing twice.
void TKunde::SubscribeCardReads()
{
    const int loginHotel = TCardUser::SignedIn().LoginHotelCustomer;
    // Wanted when hsIsRidIzavud is on for the login hotel, or when both bonus settings are on for
    // hotel 0; one bonus setting alone is not enough.
    if (!FCardReadsSubscribed
        && (THotelSetupTX::SettingBool(hsIsRidIzavud, loginHotel)
            || (THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)
                && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0)))) {
        GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
        FCardReadsSubscribed = true;
        // There may be no keyboard reader; the notifications stay subscribed all the same.
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(true, QStringLiteral("TKunde.FormCreate"));
    }
    if (!FClipBoardOn && FAllowClipBoard && THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0))
        if (TClipBrdReader* clipboard = TClipBrdReader::Create()) {
            clipboard->SetActive(true);
            FClipBoardOn = true;
        }
}

// Undoes just what this card switched on, told by the two flags. It runs from closeEvent and again
// from the destructor, and the second run finds the flags cleared.
void TKunde::UnsubscribeCardReads()
{
    if (FCardReadsSubscribed) {
        GetNotificationSMX()->Remove(this);
        FCardReadsSubscribed = false;
    }
    if (FClipBoardOn) {
        FClipBoardOn = false;
        if (TClipBrdReader* clipboard = TClipBrdReader::Create())
            clipboard->SetActive(false);
    }
}

// Follow decides by the kind of event whether there is something to handle. The data is then read
// as a pointer to a QString holding the code, so senders of these events must pass that type or
// null. AStop becomes true when the card is open and the identity page took the code; otherwise it
// is set to false.
void TKunde::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    if (!FCardReadCursor.Follow(ANotifyEvent))
        return;
    const auto* code = static_cast<const QString*>(ACustomData);
    AStop = code && FXX->IsOpen() && FIdentityMail->CardSwiped(*code);
}

void TKunde::RefreshJournal()
{
    FContactsPage->RefreshJournal();
}

// Exports from the ctbVarious page and does nothing on another one. The sheet kind follows from
// the chosen file name, and a failure in writing is shown as a message instead of leaving this
// method as an exception.
void TKunde::Save2File()
{
    if (ActivePage() != ctbVarious)
        return;
    const QString file = ChooseExportFile ? ChooseExportFile(this) : QString();
    if (file.isEmpty())
        return;
    try {
        FContactsPage->Save2File(file, SheetKindOfFile(file));
    } catch (const EOrvantaException& e) {
        TDialog::MessageDLGCenter(this, e.Message(), mtError, {mbOK}, 0);
    }
}

// The list widget is built at the first call and reused afterwards; later calls exchange its data
// and its read-only state. It serves both the tab loader and a change of hotel.
void TKunde::ShowCustomerRooms()
{
    TCustomerMX& mx = FRooms->Show();
    if (!frmCustomerRooms) {
        QWidget* sheet = pcCustomer->widget(ctbRooms);
        frmCustomerRooms = new TfrmCustomerRooms(sheet);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frmCustomerRooms);
        // The rooms are not among the tracked header controls, so their changes are reported to
        // FXX here.
        frmCustomerRooms->OnChange = [this] { FXX->SetSomethingChange(true); };
        frmCustomerRooms->show();
    }
    frmCustomerRooms->SetCustomerMX(&mx);
    frmCustomerRooms->SetReadOnly(FXX->ReadOnly());
}

// Searches the MDI areas of the application's top-level windows for an open card with this number.
// The result is null when there is none, and the last one found when several match. A card shown
// outside an MDI area is not found.
TKunde* TKunde::FindCustomer(int ASearchCustomerNumber)
{
    TKunde* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QMdiArea* area : top->findChildren<QMdiArea*>())
            for (QMdiSubWindow* sub : area->subWindowList())
                if (auto* card = qobject_cast<TKunde*>(sub->widget()))
                    if (card->CustomerNumber() == ASearchCustomerNumber)
                        found = card;
    return found;
}

// Fills the lists that do not depend on the customer. Regions and bill devices do depend on it and
// are read in InputValuesIntoFields. The entries carry their number as item data, which both the
// selection and Input use; the gender titles go by index instead.
void TKunde::FillLists()
{
    cbGenderTitle->addItems(TCustomerCardXX::GenderTitles());
    TCountryFX& countries = TCountryFX::Shared();
    for (countries.First(); !countries.Eof(); countries.Next()) {
        const QString code = countries.FieldByName(QStringLiteral("CountryCode")).toString().trimmed();
        // Countries without a code or marked as deleted are not offered. For a customer with such
        // a country findData returns -1, and the box shows no selection.
        if (!code.isEmpty() && !countries.FieldByName(QStringLiteral("MarkAsDeleted")).toBool())
            cbxCountry->addItem(code, countries.FieldByName(QStringLiteral("CountryNumber")).toInt());
    }
    // The data -1 for "None" is also the value that Input sends for no choice.
    cbxPOS->addItem(tr("None"), -1);
    for (const auto& [number, text] : TPointOfSalesFX::LivePoints())
        cbxPOS->addItem(text, number);
    // The classification lists: "None" unless the setting requires a choice.
    const auto fill = [this](QComboBox* ACombo, TSetting ARequired, TDataSet& ARows, const char* ANumber) {
        if (!THotelSetupTX::SettingBool(ARequired, 0))
            ACombo->addItem(tr("None"), -1);
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            const int number = ARows.FieldByName(QLatin1String(ANumber)).toInt();
            const QString text = ARows.FieldByName(QStringLiteral("Text")).toString().trimmed();
            // Number 0, blank texts and rows marked as deleted are left out.
            if (number != 0 && !text.isEmpty() && !ARows.FieldByName(QStringLiteral("MarkAsDeleted")).toBool())
                ACombo->addItem(text, number);
        }
    };
    fill(cbxSegment, hsForceOnSegment, TSegmentFX::Shared(), "Number");
    fill(cbxPurpose, hsPurposeCode, TPurposeCodeFX::Shared(), "PurposeCodeNumber");
    fill(cbxGuestType, hsGuestType, TGuestTypeFX::Shared(), "TypeNumber");
    cbxSalesman->addItem(QString(), -1);
    for (const TPersonnelFX::TUserListRow& user : TPersonnelFX::SelectForPersonnelPicker())
        cbxSalesman->addItem((user.FirstName.trimmed() + QLatin1Char(' ') + user.LastName.trimmed()).trimmed(),
                             user.UserIDNumber);
    for (const THotelRow& hotel : THotelList::LoginHotels())
        cxHotelComboBox->addItem(hotel.Name, hotel.HotelNumber);
    for (const TCardListItem& language : TCardHeaderLists::LanguageItems())
        cbxLanguage->addItem(language.Text, language.Value);
}

// Reads the regions of the country now selected, or of country 0 without a selection, and selects
// ARegion among them.
void TKunde::FillRegionList(int ARegion)
{
    // Records which country the list belongs to; cbxCountryCloseUp compares with it to decide
    // whether the list must be read again.
    FRegionCountry = cbxCountry->currentIndex() < 0 ? 0 : cbxCountry->currentData().toInt();
    const QList<TCardRegionItem> items = TCardHeaderLists::RegionItems(FRegionCountry);
    cbxRegion->clear();
    for (const TCardRegionItem& item : items)
        cbxRegion->addItem(item.Name, item.ID);
    cbxRegion->setCurrentIndex(TCardHeaderLists::RegionIndex(items, ARegion));
    // A single entry offers no choice: with one item the box and its caption are hidden, with two
    // they appear.
    const bool shown = items.size() > 1;
    cbxRegion->setVisible(shown);
    if (QLabel* label = FLabels.value(cbxRegion))
        label->setVisible(shown);
}

// Gives each flag field suggestions from the stored values. The completer has the field as its
// parent, and QLineEdit deletes such a completer when it is replaced, so repeated calls do not
// pile them up. A call also brings back suggestions that the Delete key had removed.
void TKunde::FillFlagLookups()
{
    const QStringList values = TCardHeaderLists::FlagValues();
    for (QLineEdit* flag : {EditFlagA, EditFlagB, EditFlagC, EditFlagD}) {
        auto* completer = new QCompleter(values, flag);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        flag->setCompleter(completer);
    }
}

// Does nothing while the setting is off. A listed name that is no line edit of the header is
// passed over.
void TKunde::CapitalizeNameFields()
{
    if (!TCardHeaderLists::CapitalLetters())
        return;
    for (const QString& name : TCardHeaderLists::CapitalizedFields())
        if (auto* field = pnlCustomerMain->findChild<QLineEdit*>(name))
            TControlCL::CapitalizeLetters(field);
}

void TKunde::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Qt sends a show event each time the window appears again; opening the card a second time
    // would overwrite what the user has typed.
    if (FShown)
        return;
    FShown = true;
    if (!FormShow())
        // Closed once the show has run to its end.
        QTimer::singleShot(0, this, [this] { close(); });
}

// Opens the customer and brings the window into its first state; false means that FXX could not
// open it, and showEvent then closes the window. Nothing below may run before Open, since the
// rules, the values and the caption come from the opened card.
bool TKunde::FormShow()
{
    if (!FXX->Open())
        return false;
    SubscribeCardReads();
    // Must come before ApplyVisibilities: for a writable card this call enables the controls it
    // reaches, and would undo what the visibility rules disabled.
    SetControlsReadOnly(this, FXX->ReadOnly(), true);
    ApplyVisibilities();
    InputValuesIntoFields();
    CapitalizeNameFields();
    FIdentityMail->Shown();
    FIdentityMail->CheckHostelProfile();
    FPicturePage->Shown();
    FOnlinePages->Shown();
    FPayTVGroup->Shown();
    const QString caption = FXX->Caption();
    setWindowTitle(caption);
    pnlCaption2->setText(caption);
    (FXX->ReadOnly() ? ButtonCustomerCancel : ButtonSaveAndFinish)->setDefault(true);
    // Comes after the tabs' visibility is set, and loads the first page through PageChanged.
    ShowPage(FXX->FirstTab());
    if (!FXX->ReadOnly())
        edtLastName->setFocus();
    // For several customers the one save left is "Ok/&Save". One type per chosen customer is
    // collected, and the field groups made from these types decide which controls can be edited.
    if (FXX->MultiSelect) {
        ButtonSaveAndFinish->hide();
        ButtonSave->hide();
        QList<TChosenType> types;
        for (const int number : FXX->ArrayOfCustomers())
            types << TCustomerFX::GetCustomerTypeNumber(number);
        EnableMultiEditControls(TCustomerCardXX::MultiEditFieldGroups(types));
    }
    FXX->SetInitialized();
    FLinksPage->CardShown();
    return true;
}

// Gives controls a group number in the dynamic property "Tag" and then enables those whose group
// is in AGroups. The steps build on each other: first the named controls, then the pages' inner
// controls, which inherit, and at last the enabling.
void TKunde::EnableMultiEditControls(const QList<int>& AGroups)
{
    // The controls of field group 1: the header lists, the pages of agreements
    // and products, and the bottom bar's save and close.
    static const char* const group1[] = {
        "pnlCustomerMain",     "cbxGuestType", "cbxPurpose",      "cbxSegment", "cbxPOS",
        "EditFlagA",           "EditFlagB",    "EditFlagC",       "EditFlagD",  "cbxBillDevice",
        "cbxSalesman",         "cbxLanguage",  "cbxCountry",      "cbxRegion",  "pcCustomer",
        "cbxYieldGuest",       "cbxYield",     "cxHotelComboBox", "pnlBottom",  "ButtonCustomerCancel",
        "ButtonUpdateCustomer"};
    static const char* const groupPages[][2] = {{"tsAgreementsGuest", "1"}, {"tsAgreements", "1"}, {"tsProducts", "21"},
                                                {"tsCategories", "22"},     {"tsOTA", "7"},        {"EditZipCode", "3"},
                                                {"edtCVRSE", "27"},         {"edtWindaId", "27"}};
    // Names without a matching widget are skipped, so a page that did not create its control does
    // no harm here.
    for (const char* name : group1)
        if (QWidget* w = findChild<QWidget*>(QLatin1String(name)))
            w->setProperty("Tag", 1);
    // The number is held as text because the table has a single element type: "tsProducts" with
    // "21" gets the tag 21.
    for (const auto& page : groupPages)
        if (QWidget* w = findChild<QWidget*>(QLatin1String(page[0])))
            w->setProperty("Tag", QString::fromLatin1(page[1]).toInt());
    // A control without a group of its own takes its page's.
    for (int i = 0; i < pcCustomer->count(); ++i) {
        QWidget* sheet = pcCustomer->widget(i);
        // A property that was not set is invalid, which tells "no group" apart from a group
        // number. A page without a tag, such as tsNotes, passes on nothing, and its controls count
        // as group 0 below.
        for (QWidget* child : sheet->findChildren<QWidget*>())
            if (!child->property("Tag").isValid())
                child->setProperty("Tag", sheet->property("Tag"));
    }
    // Only the card's own controls (a list's or a page control's inner parts follow them).
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            w->setEnabled(AGroups.contains(w->property("Tag").toInt()));
    // The category list's marks are copied too.
    if (QWidget* list = findChild<QWidget*>(QStringLiteral("lstvwCategory")))
        list->setEnabled(true);
}

// Applies the controller's visibility rules to header controls and tabs. It sets the enabled state
// as well, so for the controls named here it has the last word over the read-only switch.
void TKunde::ApplyVisibilities()
{
    const TCardVisibility& v = FXX->Visibility();
    // One rule drives the control and its caption; a check box has no entry in FLabels, hence the
    // test for null.
    const auto show = [&](QWidget* AControl, TCardControl ARule) {
        AControl->setVisible(v.Shown(ARule));
        AControl->setEnabled(v.Enabled(ARule));
        if (QLabel* label = FLabels.value(AControl))
            label->setVisible(v.Shown(ARule));
    };
    show(cbxPDFConversion, ccoPDFConversion);
    show(cxcbDoAnonymize, ccoDoAnonymize);
    show(cxcbBlockGDPRMails, ccoBlockGDPRMails);
    // The person's fields share one rule; the casts give the list a common element type.
    for (QWidget* w : {static_cast<QWidget*>(cbGenderTitle), static_cast<QWidget*>(edtJobTitle),
                       static_cast<QWidget*>(edtFirstName), static_cast<QWidget*>(edtMobile)})
        show(w, ccoPersonNames);
    show(edtMiddlename, ccoMiddleNames);
    show(edtSuffix, ccoMiddleNames);
    show(edtPassPort, ccoPassPort);
    show(EditHotelNumber, ccoHotelNumber);
    show(cbxIsLocalHotel, ccoIsLocalHotel);
    show(edtCVRSE, ccoCVRSE);
    show(EditIATANumber, ccoIATANumber);
    show(EditDIBSHotelID, ccoDIBSHotelID);
    show(cbNotWanted, ccoNotWanted);
    show(edtWindaId, ccoWindaId);
    show(cxHotelComboBox, ccoHotelCombo);
    show(edtOnlineLogin, ccoOnlineLogin);
    show(edtOnlinePassword, ccoOnlineLogin);
    show(cbxBillDevice, ccoBillDevice);
    // The digicode belongs to sales channels. Input later asks for this visibility before it reads
    // the field.
    const bool channel = FXX->CustomerType == ctSalesChannel;
    edtDigicode->setVisible(channel);
    FLabels.value(edtDigicode)->setVisible(channel);
    // With fewer than two entries there is no language to choose, so the box goes; hsIsRidIzavud
    // of the login hotel hides it as well.
    const bool language = cbxLanguage->count() >= 2
                          && !THotelSetupTX::SettingBool(hsIsRidIzavud, TCardUser::SignedIn().LoginHotelCustomer);
    cbxLanguage->setVisible(language);
    FLabels.value(cbxLanguage)->setVisible(language);
    lblLastName->setText(v.LastNameLabel);
    for (int tab = 0; tab < CardTabCount; ++tab)
        pcCustomer->setTabVisible(tab, v.Tabs[tab]);
}

// Shows the loaded customer, at opening and again after a save other than "Ok/&Save". Setting
// values from code does not raise textEdited, clicked or activated, the signals TrackEdits listens
// to, so this filling is not reported as an edit.
void TKunde::InputValuesIntoFields()
{
    const TCardHeader& h = FXX->Header();
    const QList<std::pair<QLineEdit*, QString>> texts = {
        {edtLastName, h.LastName},
        {edtFirstName, h.FirstName},
        {edtMiddlename, h.MiddleName},
        {edtSuffix, h.Suffix},
        {edtJobTitle, h.JobTitle},
        {EditAddress1, h.Address1},
        {EditAddress2, h.Address2},
        {EditAddress3, h.Address3},
        {EditZipCode, h.ZipCode},
        {EditCity, h.City},
        {edtPhone, h.Phone},
        {edtMobile, h.Mobile},
        {edtFax, h.Fax},
        {edtWeb, h.Web},
        {EditHotelNumber, h.HotelNumber},
        {edtOnlineLogin, h.OnlineLogin},
        {EditIATANumber, h.IATANumber},
        {edtCVRSE, h.CVRSE},
        {edtExternDebitor, h.ExternDebitor},
        {edtCard, h.MemberCard},
        {edtPassPort, h.PassPort},
        {edtNBDate, h.NBDate},
        {edtWindaId, h.WindaId},
        {EditDIBSHotelID, h.DIBSHotelID},
        {edtCreated, h.Created},
        {edtUpdated, h.Updated},
    };
    for (const auto& [control, text] : texts)
        control->setText(text);
    // The password is never read back: the field only tells whether one is set.
    edtOnlinePassword->clear();
    edtOnlinePassword->setPlaceholderText(h.OnlinePasswordSet ? tr("(set)") : QString());
    cbGenderTitle->setCurrentIndex(h.GenderTitle);
    cbxCountry->setCurrentIndex(cbxCountry->findData(h.CountryNumber));
    cbxIsLocalHotel->setChecked(h.LocalHotel);
    cbNotWanted->setChecked(h.NotWanted);
    cbxPDFConversion->setChecked(h.PDFConversion);
    cxcbDoAnonymize->setChecked(h.DoAnonymize);
    cxcbBlockGDPRMails->setChecked(h.BlockGDPRMails);
    // The customer row comes first; without a row the header's value is used. The same holds for
    // segment, purpose, guest type and salesman below.
    const int pos = FXX->Customer() ? FXX->Customer()->PointOfSaleNumber() : h.PointOfSale;
    const int posIndex = cbxPOS->findData(pos);
    // A point of sale missing from the list falls back to entry 0, "None".
    cbxPOS->setCurrentIndex(posIndex < 0 ? 0 : posIndex);
    // A value the list lacks selects "None" (nothing where the list has none).
    const auto select = [](QComboBox* ACombo, int AValue) {
        // Zero and negative numbers are looked up as -1. A stored 7 that the list lacks gives -1
        // from findData, and the second search then looks for the "None" entry.
        const int at = ACombo->findData(AValue > 0 ? AValue : -1);
        ACombo->setCurrentIndex(at >= 0 ? at : ACombo->findData(-1));
    };
    const TCustomer* row = FXX->Customer();
    select(cbxSegment, row ? row->SegmentNumber() : h.Segment);
    select(cbxPurpose, row ? row->PurposeCodeNumber() : h.Purpose);
    select(cbxGuestType, row ? row->GuestTypeNumber() : h.GuestType);
    const int salesman = FXX->Customer() ? FXX->Customer()->SalesmanNumber() : h.Salesman;
    // Zero or less means no salesman and selects the blank entry, as does a person who is not in
    // the list.
    const int salesmanIndex = cbxSalesman->findData(salesman > 0 ? salesman : -1);
    cbxSalesman->setCurrentIndex(salesmanIndex < 0 ? 0 : salesmanIndex);
    ButtonMarkRecordAsDeleted->setText(FXX->DeactivateCaption());
    ButtonMarkRecordAsDeleted->setToolTip(FXX->DeactivateHint());
    // A customer that has not been saved yet cannot be deactivated.
    ButtonMarkRecordAsDeleted->setEnabled(!FXX->ReadOnly() && !FXX->NewCustomer);
    for (QPushButton* save : {ButtonSaveAndFinish, ButtonSave, ButtonUpdateCustomer})
        save->setEnabled(!FXX->ReadOnly());
    lblCountryName->setText(cbxCountry->currentIndex() < 0 ? QString() : TCountryFX::CountryName(h.CountryNumber));
    FillRegionList(row ? row->Region() : 0);
    const int language = cbxLanguage->findData(row && row->Language() > 0 ? row->Language() : -1);
    cbxLanguage->setCurrentIndex(language >= 0 ? language : cbxLanguage->findData(-1));
    // Passed to BillDeviceItems along with the list request and then used as the index to select;
    // if it stays at -1, nothing is selected.
    int device = -1;
    const TOutputDeviceList devices = TCardHeaderLists::BillDeviceItems(row ? int(row->DeviceType()) : 0, device);
    // Emptied first, because this method runs again after a save and would otherwise add the
    // devices twice.
    cbxBillDevice->clear();
    for (const TOutputDeviceItem& item : devices)
        cbxBillDevice->addItem(item.Name, int(item.Device));
    cbxBillDevice->setCurrentIndex(device);
    const QList<std::pair<QLineEdit*, QString>> flags = {{EditFlagA, row ? row->FlagA() : QString()},
                                                         {EditFlagB, row ? row->FlagB() : QString()},
                                                         {EditFlagC, row ? row->FlagC() : QString()},
                                                         {EditFlagD, row ? row->FlagD() : QString()}};
    for (const auto& [flag, text] : flags)
        flag->setText(text);
    FillFlagLookups();
    edtDigicode->setText(row ? row->Digicode() : QString());
    FAgreementsPage->LoadFields();
}

// Reports user edits to FXX under the control's object name, so renaming a control changes the key
// that FXX receives. These signals come from the user's action and not from setText or setChecked;
// a city filled in from the zip code is therefore not reported here.
void TKunde::TrackEdits()
{
    for (QLineEdit* e : pnlCustomerMain->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this,
                [this, e](const QString& AText) { FXX->Edit(e->objectName(), AText); });
    for (QCheckBox* c : pnlCustomerMain->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::clicked, this, [this, c](bool AChecked) { FXX->Edit(c->objectName(), AChecked); });
    // Passes on the entry's item data, not its index.
    for (QComboBox* c : pnlCustomerMain->findChildren<QComboBox*>())
        connect(c, &QComboBox::activated, this,
                [this, c](int AIndex) { FXX->Edit(c->objectName(), c->itemData(AIndex)); });
}

// Goes down the widget tree level by level rather than through all descendants at once, so that
// the parts named in StaysEnabled can be left out together with their contents.
void TKunde::SetControlsReadOnly(QWidget* AControl, bool AReadOnly, bool ARecurse)
{
    for (QWidget* child : AControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Separate windows that have the card as parent are not part of it and keep their state.
        if (child->isWindow())
            continue;
        child->setEnabled(!AReadOnly || StaysEnabled(child->objectName()));
        if (ARecurse && !StaysEnabled(child->objectName()))
            SetControlsReadOnly(child, AReadOnly, true);
    }
}

// QTabWidget sends no currentChanged when the index stays the same. If the wanted page is already
// current, as page 0 may be at opening, PageChanged has to be called directly or the page would
// not load.
void TKunde::ShowPage(TCardTab ATab)
{
    if (pcCustomer->currentIndex() == ATab)
        PageChanged();
    else
        pcCustomer->setCurrentIndex(ATab);
}

TCardTab TKunde::ActivePage() const
{
    return TCardTab(pcCustomer->currentIndex());
}

bool TKunde::PageVisible(TCardTab ATab) const
{
    return pcCustomer->isTabVisible(ATab);
}

// Changes of the page before the customer is open load nothing; FormShow shows the first page
// afterwards.
void TKunde::PageChanged()
{
    if (FXX->IsOpen())
        FXX->ShowTab(ActivePage());
}

// Collects the card as the user sees it. It starts from the values as loaded, so a member that no
// line below sets keeps its loaded value, and the pages add their parts at the end.
TCardInput TKunde::Input() const
{
    TCardInput in = FXX->InputAsLoaded();
    in.OnlineLogin = edtOnlineLogin->text();
    in.OnlinePassword = edtOnlinePassword->text();
    in.LastName = edtLastName->text();
    // The enabled state travels with the value, so the receiver can tell a locked field from one
    // the user could change; country and language do the same.
    in.LastNameEnabled = edtLastName->isEnabled();
    in.FirstName = edtFirstName->text();
    in.MiddleName = edtMiddlename->text();
    in.Suffix = edtSuffix->text();
    in.JobTitle = edtJobTitle->text();
    in.GenderTitle = cbGenderTitle->currentIndex();
    in.Address1 = EditAddress1->text();
    in.Address2 = EditAddress2->text();
    in.Address3 = EditAddress3->text();
    in.ZipCode = EditZipCode->text();
    in.City = EditCity->text();
    in.CountryText = cbxCountry->currentText();
    in.CountryNumber = cbxCountry->currentIndex() < 0 ? -1 : cbxCountry->currentData().toInt();
    in.CountryEnabled = cbxCountry->isEnabled();
    in.ExternDebitor = edtExternDebitor->text();
    in.PassPort = edtPassPort->text();
    in.NBDate = edtNBDate->text();
    in.CVRSE = edtCVRSE->text();
    in.IATANumber = EditIATANumber->text();
    in.MemberCard = edtCard->text();
    in.WindaId = edtWindaId->text();
    // Salesman 0 counts as none and becomes -1, whereas for the point of sale 0 is a valid number
    // and is passed on as it is.
    in.Salesman = cbxSalesman->currentData().toInt() > 0 ? cbxSalesman->currentData().toInt() : -1;
    in.PointOfSale = cbxPOS->currentData().toInt() >= 0 ? cbxPOS->currentData().toInt() : -1;
    // Gives the entry's number if it is above 0, and -1 for no selection, "None" or 0.
    const auto chosen = [](const QComboBox* ACombo) {
        return ACombo->currentIndex() >= 0 && ACombo->currentData().toInt() > 0 ? ACombo->currentData().toInt() : -1;
    };
    in.Segment = chosen(cbxSegment);
    in.Purpose = chosen(cbxPurpose);
    in.GuestType = chosen(cbxGuestType);
    in.HotelNumber = EditHotelNumber->text();
    in.LocalHotel = cbxIsLocalHotel->isChecked();
    in.DIBSHotelID = EditDIBSHotelID->text();
    in.Phone = edtPhone->text();
    in.Mobile = edtMobile->text();
    // Makes a name from a field caption: "Telephone:" becomes "Telephone"; a translation without
    // the colon stays as it is.
    const auto caption = [](QString AText) { return AText.endsWith(QLatin1Char(':')) ? AText.chopped(1) : AText; };
    in.PhoneCaption = caption(tr("Telephone:"));
    in.MobileCaption = caption(tr("Mobile:"));
    in.Fax = edtFax->text();
    in.Web = edtWeb->text();
    in.NotWanted = cbNotWanted->isChecked();
    in.PDFConversion = cbxPDFConversion->isChecked();
    in.DoAnonymize = cxcbDoAnonymize->isChecked();
    in.BlockGDPRMails = cxcbBlockGDPRMails->isChecked();
    in.Region = cbxRegion->currentIndex() >= 0 && cbxRegion->currentData().toInt() > 0
                    ? cbxRegion->currentData().toInt()
                    : -1;
    in.Language = cbxLanguage->currentIndex() >= 0 ? cbxLanguage->currentData().toInt() : -1;
    in.LanguageEnabled = cbxLanguage->isEnabled() && cbxLanguage->count() > 0;
    // Without a selected device the loaded value stays.
    if (cbxBillDevice->currentIndex() >= 0)
        in.BillDevice = cbxBillDevice->currentData().toInt();
    in.Flags[0] = EditFlagA->text();
    in.Flags[1] = EditFlagB->text();
    in.Flags[2] = EditFlagC->text();
    in.Flags[3] = EditFlagD->text();
    // Asks whether the field would be visible within the card, which stays true for a sales
    // channel while the window itself is hidden; isVisible would then say false.
    in.DigicodeShown = edtDigicode->isVisibleTo(this);
    if (in.DigicodeShown)
        in.Digicode = edtDigicode->text();
    FIdentityMail->IntoInput(in);
    FPicturePage->IntoInput(in);
    FOnlinePages->IntoInput(in);
    FAgreementsPage->IntoInput(in);
    return in;
}

// Leads the user to the control that FXX refused. The page is changed first, because a control on
// a page in the background is not visible and would get no focus.
void TKunde::FocusFailedControl()
{
    if (const std::optional<TCardTab> tab = FXX->FailedTab())
        ShowPage(*tab);
    if (QWidget* control = findChild<QWidget*>(FXX->FailedControl()); control && control->isVisible())
        control->setFocus();
}

// Serves the three save buttons and returns true when the card was saved. The order is: take over
// what the agreements page shows, validate the identity page, save, refresh the fields. A refusal
// on the way leaves the window open, except for a card of several customers.
bool TKunde::ButtonSaveAndFinishClick(TCardSaveCommand ACommand)
{
    // A keyboard "Ok/&Save" while typing in an edit saves nothing (a click moves
    // the focus to the button first).
    if (ACommand == cscOkSave && qobject_cast<QLineEdit*>(QApplication::focusWidget())
        && isAncestorOf(QApplication::focusWidget()))
        return false;
    // Runs before Input is read in either branch, so that the entries now on the agreements page
    // are stored first.
    FAgreementsPage->StoreShown();
    if (FXX->MultiSelect) {
        // The card of several customers ends with its save, whatever it did.
        const bool saved = FXX->SaveMultipleCustomers(Input());
        // Set before close: closeEvent would otherwise cancel the card and call OnFormClose a
        // second time.
        FClosing = true;
        SetModalResult(saved ? mrYes : mrCancel);
        if (OnFormClose)
            OnFormClose(this, IsModal() ? ModalResult() : FXX->CloseCode());
        close();
        return saved;
    }
    if (!FIdentityMail->ValidateBeforeSave())
        return false;
    // After a failed save the fields keep what the user typed, and the focus goes to the field at
    // fault.
    if (!FXX->Save(Input(), ACommand)) {
        FocusFailedControl();
        return false;
    }
    FIdentityMail->Saved();
    // "Ok/&Save" leaves the controls as they are; the others show the row as saved.
    if (ACommand != cscOkSave)
        InputValuesIntoFields();
    // The caption is read again, since the saved values may have changed it.
    const QString caption = FXX->Caption();
    setWindowTitle(caption);
    pnlCaption2->setText(caption);
    // Opens the number series form in the card's place and size, if the registry can create it.
    if (FXX->NumberSeriesWanted())
        if (QWidget* series = TFormRegistry::Create(QStringLiteral("TIdentitySetupForm"), parentWidget())) {
            series->setGeometry(geometry());
            series->show();
        }
    if (ACommand == cscSaveAndExit) {
        FClosing = true;
        SetModalResult(mrYes);
        // The listener gets the modal result from a modal card and the controller's close code
        // from any other.
        if (OnFormClose)
            OnFormClose(this, IsModal() ? ModalResult() : FXX->CloseCode());
        close();
    }
    return true;
}

// One button marks the customer as deleted or takes the mark back, and FXX may also leave the
// state as it was. The state is therefore compared before and after, and the turnover transfer
// follows just the step from unmarked to marked.
void TKunde::ButtonMarkRecordAsDeletedClick()
{
    const bool wasDeleted = FXX->MarkedAsDeleted();
    FXX->ButtonMarkRecordAsDeletedClick();
    if (!wasDeleted && FXX->MarkedAsDeleted())
        FOrderBookPage->TransferTurnOver();
    ButtonMarkRecordAsDeleted->setText(FXX->DeactivateCaption());
    ButtonMarkRecordAsDeleted->setToolTip(FXX->DeactivateHint());
}

// Closing passes the current input to FXX, which can refuse; the card then stays open at the
// failed field. FClosing is not set here, so closeEvent does the rest, including OnFormClose.
void TKunde::ButtonCustomerCancelClick()
{
    if (!FXX->CloseCard(Input())) {
        FocusFailedControl();
        return;
    }
    SetModalResult(mrCancel);
    close();
}

// Lets the user pick a city for the zip code. No value is returned when the list is cancelled or
// the picked city is empty.
std::optional<QString> TKunde::ChooseCity(const QString& AZipCode, int ACountryNumber)
{
    TZipCodeListForm list(this);
    list.ZipCode = AZipCode;
    list.CountryNumber = ACountryNumber;
    if (list.ShowModal() == mrOk && !list.SelectedCityName().isEmpty())
        return list.SelectedCityName();
    return std::nullopt;
}

// Connects the header fields that have rules of their own, in addition to the general tracking of
// TrackEdits.
void TKunde::WireHeaderHandlers()
{
    for (QLineEdit* phone : {edtPhone, edtMobile, edtFax})
        connect(phone, &QLineEdit::editingFinished, this, [this, phone] {
            // Looks for duplicates of a phone or mobile number when a new customer is entered,
            // unless the check mode is 0.
            if (FXX->IsOpen() && FXX->NewCustomer && phone != edtFax && TCustomerCardXX::PhoneCheckMode() != 0)
                FXX->DuplicatePhoneCheck(phone->text());
        });
    connect(EditHotelNumber, &QLineEdit::textEdited, this, [this](const QString& AText) {
        // The cleaned text is written back just when it differs. setText does not raise
        // textEdited, so this handler does not call itself.
        const QString text = TCustomerCardXX::HotelNumberEdited(AText);
        if (text != AText)
            EditHotelNumber->setText(text);
        bool number = false;
        // A number other than 0 excludes the local hotel: "12" clears the tick, while "0" or an
        // empty field leaves it alone.
        if (text.toInt(&number) != 0 && number)
            cbxIsLocalHotel->setChecked(false);
    });
    connect(EditHotelNumber, &QLineEdit::editingFinished, this, [this] {
        if (!FXX->IsOpen() || !EditHotelNumber->isEnabled())
            return;
        // Trimmed before the check, so that the tested text and the shown text are the same.
        EditHotelNumber->setText(EditHotelNumber->text().trimmed());
        const QString refusal = FXX->HotelNumberRefusal(EditHotelNumber->text());
        if (refusal.isEmpty())
            return;
        // The user is told the reason and brought back to the field; its text is kept for
        // correction.
        TDialog::MessageDLGCenter(this, refusal, mtWarning, {mbOK});
        EditHotelNumber->setFocus();
    });
    // A local hotel has the number 0 and its number field is locked. Taking the tick away unlocks
    // the field just for a new customer and a user with master login.
    connect(cbxIsLocalHotel, &QCheckBox::clicked, this, [this](bool AChecked) {
        if (AChecked)
            EditHotelNumber->setText(QStringLiteral("0"));
        EditHotelNumber->setEnabled(!AChecked && FXX->NewCustomer && FXX->User && FXX->User->MasterLogin);
    });
    connect(EditZipCode, &QLineEdit::editingFinished, this, [this] { EditZipCodeExit(); });
    connect(edtNBDate, &QLineEdit::editingFinished, this, [this] { FAgreementsPage->DateLeft(edtNBDate); });
    // Leaving a name or address field gives it capitals; that is no edit of the user.
    for (const QString& name : TCardHeaderLists::CapitalizedFields())
        if (auto* field = pnlCustomerMain->findChild<QLineEdit*>(name))
            connect(field, &QLineEdit::editingFinished, this, [field] {
                // The setting is asked at each leaving of the field, not once when connecting.
                if (TCardHeaderLists::CapitalLetters())
                    TControlCL::CapitalizeLetters(field);
            });
    // The family rule of the flag fields.
    const std::pair<QLineEdit*, TCardField> flagFields[] = {
        {EditFlagA, cfFlagA}, {EditFlagB, cfFlagB}, {EditFlagC, cfFlagC}, {EditFlagD, cfFlagD}};
    for (const auto& [flag, field] : flagFields)
        connect(flag, &QLineEdit::textEdited, this, [this, flag, field](const QString& AText) {
            const TCustomer* row = FXX->Customer();
            if (!row)
                return;
            // The column is found by distance: cfFlagC lies 2 after cfFlagA and so gives ccFlagA +
            // 2. Both enums must keep the four flags together and in the same order.
            const QString stored = row->Value(TCustomerColumn(ccFlagA + (field - cfFlagA))).toString();
            // Tells FXX whether the text differs from the stored one, so typing the old text again
            // reports the field as unchanged.
            FXX->FieldEdited(field, AText != stored);
        });
    connect(cbxCountry, &QComboBox::activated, this, [this] { cbxCountryCloseUp(); });
}

// Fills the city after the zip code is left, if FXX asks for it. The country is 0 when none is
// selected, and the callback lets the lookup ask the user through ChooseCity.
void TKunde::EditZipCodeExit()
{
    if (FXX->IsOpen() && FXX->ZipCodeLeft(EditZipCode->text()))
        EditCity->setText(TCustomerCardXX::FillCityFromZipCode(
            EditZipCode->text(), cbxCountry->currentIndex() < 0 ? 0 : cbxCountry->currentData().toInt(),
            [this](const QString& AZipCode, int ACountry) { return ChooseCity(AZipCode, ACountry); }));
}

// Runs after a choice in the country list, also when the same entry is picked again; that is why
// it first compares with the loaded country.
void TKunde::cbxCountryCloseUp()
{
    if (!FXX->IsOpen())
        return;
    const int country = cbxCountry->currentData().toInt();
    const bool differs = country != FXX->Header().CountryNumber;
    // Reported in both cases, so that a return to the loaded country is known to FXX too.
    FXX->CountryEdited(differs, EditZipCode->text().trimmed() != FXX->Header().ZipCode);
    if (differs) {
        CapitalizeNameFields();
        lblCountryName->setText(TCountryFX::CountryName(country));
        EditCity->setText(TCustomerCardXX::FillCityFromZipCode(
            EditZipCode->text(), country,
            [this](const QString& AZipCode, int ACountry) { return ChooseCity(AZipCode, ACountry); }));
    }
    // The region list follows the country it shows, also back to the customer's own.
    if (country != FRegionCountry) {
        // The customer's own region is asked for again; a customer without a row gets 0.
        FillRegionList(FXX->Customer() ? FXX->Customer()->Region() : 0);
        // The box is hidden when the country offers no choice of region, and could not take the
        // focus then.
        if (cbxRegion->isVisible())
            cbxRegion->setFocus();
    }
}

// The common end of every way to close the window. The journal is saved and the readers are
// released each time; the part under FClosing runs at most once, and not after a save that has
// already reported its result.
void TKunde::closeEvent(QCloseEvent* AEvent)
{
    FContactsPage->SaveJournal();
    UnsubscribeCardReads();
    if (!FClosing) {
        FClosing = true;
        // A close code that is already set is kept; without one, as when the window frame closes
        // the card, the card is cancelled here.
        if (FXX->CloseCode() == cccNone)
            FXX->Cancel();
        // A modal caller thus gets mrCancel instead of no result.
        if (IsModal() && ModalResult() == mrNone)
            SetModalResult(mrCancel);
        if (OnFormClose)
            OnFormClose(this, IsModal() ? ModalResult() : FXX->CloseCode());
    }
    TFormOrvanta::closeEvent(AEvent);
}

// Receives the events of the whole application, so each branch checks whom the event belongs to.
// Returning true swallows a key before its widget sees it.
bool TKunde::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // In a document area the parent is the MDI subwindow, so its moves show up here and not as
    // moves of the card.
    if (AEvent->type() == QEvent::Move && AWatched == parentWidget())
        KeepInsideDocumentArea();
    if (AEvent->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(AWatched);
        auto* key = static_cast<QKeyEvent*>(AEvent);
        // The phone edits take control keys, the blank, "+" and digits only.
        // Delete in a flag field empties its suggestions until they are read again.
        if ((widget == EditFlagA || widget == EditFlagB || widget == EditFlagC || widget == EditFlagD)
            && key->key() == Qt::Key_Delete)
            static_cast<QLineEdit*>(widget)->setCompleter(nullptr);
        // Keys without text, such as the arrows, pass untested; a refused character is swallowed
        // and does not reach the field.
        if ((widget == edtPhone || widget == edtMobile || widget == edtFax) && !key->text().isEmpty()
            && !TCustomerCardXX::PhoneKeyAccepted(key->text().at(0)))
            return true;
        // isAncestorOf stops at window borders, so a dialog opened over the card keeps its own
        // Escape and Tab keys.
        if (widget && (widget == this || isAncestorOf(widget)) && HandleKey(key))
            return true;
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Pushes the subwindow back when it is moved beyond the document area; a card that is not in an
// MDI area is left alone.
void TKunde::KeepInsideDocumentArea()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    // For an area 1000 wide and a frame 748 wide at left 400, the right edge is 1147, so the left
    // edge moves to 252.
    const QSize client = area->viewport()->size();
    QRect frame = sub->geometry();
    // The right edge first, by moving the left one, then the bottom.
    if (frame.right() >= client.width())
        frame.moveLeft(client.width() - frame.width());
    if (frame.bottom() >= client.height())
        frame.moveTop(client.height() - frame.height());
    // Comes last, so that the top left corner wins when the frame is larger than the area: a frame
    // 1100 wide in 1000 would start at -100 and is set to 0.
    frame.moveTopLeft(QPoint(std::max(frame.left(), 0), std::max(frame.top(), 0)));
    // The move raises another move event and leads back here; this test ends the chain, as the
    // corrected place needs no further change.
    if (frame.topLeft() != sub->pos())
        sub->move(frame.topLeft());
}

// Returns true when the key was used, which makes eventFilter swallow it.
bool TKunde::HandleKey(QKeyEvent* AKey)
{
    // Takes the way of the close button, including the check in CloseCard that can keep the card
    // open.
    if (AKey->key() == Qt::Key_Escape && AKey->modifiers() == Qt::NoModifier) {
        ButtonCustomerCancel->click();
        return true;
    }
    // Shift with Tab can arrive as Backtab or as Tab with the modifier, so both count as
    // backwards. FXX picks the next page, which leaves out the hidden ones.
    if (AKey->modifiers() & Qt::ControlModifier && (AKey->key() == Qt::Key_Tab || AKey->key() == Qt::Key_Backtab)) {
        const bool backwards = AKey->key() == Qt::Key_Backtab || (AKey->modifiers() & Qt::ShiftModifier);
        ShowPage(FXX->NextVisibleTab(ActivePage(), backwards));
        return true;
    }
    // Qt's codes for the letter keys equal the capital letters, so Alt+J asks FXX for 'J'. The key
    // can count as handled without a page to show, hence the separate flag.
    if (AKey->modifiers() == Qt::AltModifier && AKey->key() >= Qt::Key_A && AKey->key() <= Qt::Key_Z) {
        bool handled = false;
        const std::optional<TCardTab> tab = FXX->TabForAltKey(QChar(AKey->key()), handled);
        if (tab)
            ShowPage(*tab);
        return handled;
    }
    return false;
}

} // namespace vendrix
