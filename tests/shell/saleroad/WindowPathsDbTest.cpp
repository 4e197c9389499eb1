// Every window the program registers and the road a person takes to it from the
// main window, as the program itself declares it: the window's own menu entry, or
// the window and the control there that open it (the roads of its form
// registration), back to a menu entry or a bar button of the main window.
// docs/windows.md lists them with the captions the running till shows on the way
// (VENDRIX_GOLDEN_UPDATE=1 rewrites it); a window without a road says why. The
// road test follows every road on the whole sample hotel, by the mouse and by
// keys, and the window must show at its end; a step that needs more than its
// control (a hotel's setting, a state of its window) is noted where the sample
// does not give it.

#include "SampleHotelTill.h"

#include "channel/ChannelSimulator.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "core/DomainCheck.h"
#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "core/net/FTPCL.h"
#include "core/ReportAutomationTexts.h"
#include "core/Translation.h"
#include "core/ui/FormRegistry.h"
#include "data/XState.h"
#include "customers/lookup/LoyaltySimulator.h"
#include "controls/ui/RCADigital.h"
#include "controls/ui/SlideToggle.h"
#include "devices/DeviceSimProcess.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioPreDlg.h"
#include "folio/screens/TransPieces.h"
#include "forms/FormOrvanta.h"
#include "login/ui/FormLogin.h"
#include "login/ui/LoginFrame.h"
#include "login/ui/MasterPasswdDlg.h"
#include "messaging/MailCL.h"
#include "messaging/OnlineImageTL.h"
#include "messaging/SMSGroupSend.h"
#include "customers/CustomerFX.h"
#include "customers/card/PictureCodec.h"
#include "customers/followup/FollowUpPicturesFX.h"
#include "numbers/IdentityFX.h"
#include "restaurant/ui/KitchenForm.h"
#include "restaurant/ui/KitchenPreviewForm.h"
#include "session/PersonelAccessFX.h"
#include "session/output/OutputKinds.h"
#include "settings/HotelSetupTX.h"
#include "types/FollowUpTypes.h"
#include "shell/TopBar.h"
#include "support/FtpTestServer.h"
#include "wares/WareTL.h"
#include "support/GoldenFile.h"
#include "support/MiniHttpServer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QImage>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <iostream>

namespace vendrix {

namespace {

const QString kMain = QString::fromLatin1(TFormRegistry::kMainWindow);

// The windows inside others whose roads the walk must finish on the sample hotel:
// the currency calculator, the follow-up of invoices on account, the owner
// balance, and the guests' cards and their text messages from the till's Rooms
// list.
const QStringList kMustOpen{QStringLiteral("TFormExchangeConverter"), QStringLiteral("TDebtorAccounting"),
                            QStringLiteral("TOwnerBalanceReportForm"), QStringLiteral("TfrmCardManage"),
                            QStringLiteral("TCardManageSMSTemplateDialog")};

// What the walk types before it presses a step's control, as a person types it:
// a name of the sample hotel in the window's search field, a number on the
// window's pad in the display of that name (its row chosen first), or a whole
// form filled field by field, in the order of its entries. Opens: the window the
// step opens, when the control opens several; the entries of that window come
// in place of the control's others.
struct TTyped {
    QString Window;
    QString Control;
    QString Field;
    QString Text;
    QString Opens = {};
};
const QList<TTyped> kTyped{
    {QStringLiteral("TfrmSearchCriteriaResVendrix"), QStringLiteral("sbMySearch"), QStringLiteral("edSearchValue"),
     QStringLiteral("Hansen")},
    {QStringLiteral("TfrmSearchCriteriaProduct"), QStringLiteral("sbMySearch"), QStringLiteral("edSearchValue"),
     QStringLiteral("Room")},
    // The loyalty programme's member looked up by her e-mail address.
    {QStringLiteral("TCustomerSearchForm"), QStringLiteral("OKButton"), QStringLiteral("EditEmail"),
     QStringLiteral("anna.hansen@example.dk"), QStringLiteral("TBWRLookup")},
    {QStringLiteral("TCustomerSearchForm"), QStringLiteral("OKButton"), QStringLiteral("GuestLastName"),
     QStringLiteral("Hansen")},
    {QStringLiteral("TfrmSearchCriteriaInvoiceOld"), QStringLiteral("btnSearch"), QStringLiteral("eGuestName"),
     QStringLiteral("Hansen")},
    {QStringLiteral("TfTransPcs"), QStringLiteral("EditSearch"), QStringLiteral("EditSearch"),
     QStringLiteral("Coffee")},
    {QStringLiteral("TCardManageSMSTemplateDialog"), QStringLiteral("SendButton"), QStringLiteral("TemplateMemo"),
     QStringLiteral("Welcome to the hotel")},
    // The room of the guest in house who leaves the day after tomorrow (whose
    // folio pays and checks out early).
    {QStringLiteral("TDlgOpen"), QStringLiteral("btnEnter"), QStringLiteral("RCADigitalRoom"), QStringLiteral("107"),
     QStringLiteral("TMDIfolio")},
    // A free table of the bar: its walk-in booking has no guest count yet.
    {QStringLiteral("TDlgOpen"), QStringLiteral("btnEnter"), QStringLiteral("RCADigitalTable"), QStringLiteral("4"),
     QStringLiteral("TFolioPreDlg")},
    // The double room of two guests in house.
    {QStringLiteral("TDlgOpen"), QStringLiteral("btnEnter"), QStringLiteral("RCADigitalRoom"), QStringLiteral("108"),
     QStringLiteral("TFormRoomInhouseXP")},
    // The zip code of two places in the hotel's zip code register.
    {QStringLiteral("TKunde"), QStringLiteral("EditZipCode"), QStringLiteral("EditZipCode"), QStringLiteral("4070")},
    // A new member of the loyalty programme enrolled by the cashier (her front
    // desk id first).
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edFDI"), QStringLiteral("FD7")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edNameGiven"), QStringLiteral("Ida")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edNameSur"), QStringLiteral("Berg")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edEmailAddress"),
     QStringLiteral("ida.berg@example.no")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edPhoneNumber"),
     QStringLiteral("51 41 00 00")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edAddressLine1"),
     QStringLiteral("Sjøveien 4")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("bbOk"), QStringLiteral("edCity"), QStringLiteral("Randaberg")},
};

// What the walk types at a step, in order: the entries for the window the step
// opens, or else those for any window it opens.
QList<const TTyped*> TypedAt(const QString& AWindow, const QString& AControl, const QString& AOpens)
{
    QList<const TTyped*> forAny;
    QList<const TTyped*> forIt;
    for (const TTyped& typed : kTyped)
        if (typed.Window == AWindow && typed.Control == AControl) {
            if (typed.Opens.isEmpty())
                forAny << &typed;
            else if (typed.Opens == AOpens)
                forIt << &typed;
        }
    return forIt.isEmpty() ? forAny : forIt;
}

// The state of its window the walk makes by the window's own controls before it
// presses a step's control, as a person makes it: an entry of a drop-down list
// chosen (the control is the list), several rows of its list chosen together, or
// the button at the right of the chosen row's cell in the column of that heading
// pressed (the control is the list; clicked, or F4 on the cell), or
// the window's switch or check box of that name turned on (clicked, or given the
// keyboard and Space); List: the drop-down list of the window in which Entry is
// chosen before the control is pressed, when it is not the control; First: a
// button of the window pressed before (an export type's choice, a list's
// Insert); PopUp: the control's pop-up opened, as a person opens it in a
// text (a right click, or Ctrl+Space); Cell, Text: after the control, Text typed
// in the cell of the current row under the heading Cell and Enter (the new line
// of a list the control made); Yes: Yes to the question the control asks;
// Swiped: in place of pressing the control, the card swiped with the control
// given the keyboard, as the workstation's card reader (a keyboard wedge) types
// it there; each for the step to the window it opens.
struct TMade {
    QString Window;
    QString Control;
    QString Opens;
    QString Entry = {};
    int Rows = 0;
    QString Column = {};
    QString Switch = {};
    QString First = {};
    bool PopUp = false;
    QString Cell = {};
    QString Text = {};
    bool Yes = false;
    QString Swiped = {};
    QString List = {};
};
const QList<TMade> kMade{
    {QStringLiteral("TKunde"), QStringLiteral("ComboBoxOrderBookView"), QStringLiteral("TFrameOrdreBook"),
     QStringLiteral("Detail view")},
    {QStringLiteral("TTablesForm"), QStringLiteral("Newres1"), QStringLiteral("TFormSpecStartTime"), {}, 2},
    {QStringLiteral("TCustomerEventsForm"),
     QStringLiteral("grdCustomerEvents"),
     QStringLiteral("TCustomerInstructorRoleForm"),
     {},
     0,
     QStringLiteral("Instructor role(s)")},
    {QStringLiteral("TCustomerEventsForm"),
     QStringLiteral("grdCustomerEvents"),
     QStringLiteral("TCustomerPrintedCertificatesForm"),
     {},
     0,
     QStringLiteral("Certificates")},
    // The bar's product search looks for day products: the rooms' are overnight.
    {QStringLiteral("TfrmSearchCriteriaProduct"),
     QStringLiteral("sbMySearch"),
     QStringLiteral("TformSearchResultProduct"),
     {},
     0,
     {},
     QStringLiteral("cbOvernightProduct")},
    // The FTP settings are edited once FTP is the digital report's export type.
    {QStringLiteral("TReportAutomationSetupFrm"),
     QStringLiteral("spbtnFTP"),
     QStringLiteral("TReportAutomationSetupFTPFrm"),
     {},
     0,
     {},
     {},
     QStringLiteral("rbExportType4")},
    // The tags go into a template open for writing: a new one.
    {QStringLiteral("TCardManageSMSTemplateDialog"),
     QStringLiteral("TemplateMemo"),
     QStringLiteral("TTagInsidePopupWindow"),
     {},
     0,
     {},
     {},
     QStringLiteral("InsertButton"),
     true},
    // No gateway is set up: the sending tells that nothing went.
    {QStringLiteral("TCardManageSMSTemplateDialog"),
     QStringLiteral("SendButton"),
     QStringLiteral("TSMSTemplateSendStateDialog"),
     {},
     0,
     {},
     {},
     QStringLiteral("InsertButton"),
     false,
     {},
     {},
     true},
    // The certificate sold is open long after the business date: the list shows
    // it on All.
    {QStringLiteral("TGiftCertificateForm"),
     QStringLiteral("btnProlong"),
     QStringLiteral("TProlongGiftCertificateForm"),
     {},
     0,
     {},
     {},
     QStringLiteral("btnAll")},
    // The gift certificate's redeem payment among the payments.
    {QStringLiteral("TFolioSaleTableForm"), QStringLiteral("dsbPanelPaymentList"),
     QStringLiteral("TGiftCertificateRedeemForm"), QStringLiteral("Gift certificate redeem")},
    // The ticket ware's button among the wares.
    {QStringLiteral("TFolioSaleTableForm"), QStringLiteral("DSBPanelWares"), QStringLiteral("TNTreeCardIssueForm"),
     QStringLiteral("Climbing wall")},
    // A card of the payment cards' and of the charge cards' templates.
    {QStringLiteral("TSwipeCardManagerForm"),
     QStringLiteral("DetailsGrid"),
     QStringLiteral("TfrmCardTypeSelect"),
     {},
     0,
     {},
     {},
     {},
     false,
     {},
     {},
     false,
     QStringLiteral(";7123?")},
    // The loyalty programme's searches are chosen among the places to search.
    {QStringLiteral("TCustomerSearchForm"),
     QStringLiteral("OKButton"),
     QStringLiteral("TBWRLookup"),
     {},
     0,
     {},
     {},
     QStringLiteral("rbLoyaltyReward")},
    {QStringLiteral("TCustomerSearchForm"),
     QStringLiteral("OKButton"),
     QStringLiteral("TBWCorporateLookup"),
     {},
     0,
     {},
     {},
     QStringLiteral("rbLoyaltyCorporate")},
    // The sales channel's mapping of a new account has no rows: Insert makes one.
    {QStringLiteral("TOTATypeMappingForm"),
     QStringLiteral("bbAccounts"),
     QStringLiteral("TAccountSelectForm"),
     {},
     0,
     {},
     {},
     QStringLiteral("bbInsert")},
    {QStringLiteral("TOTATypeMappingForm"),
     QStringLiteral("bbDepartments"),
     QStringLiteral("TDepartmentListForm"),
     {},
     0,
     {},
     {},
     QStringLiteral("bbInsert")},
    // A new line of the arrangement: a group number the hotel lacks has its group
    // picked from the list, a text between stars its ware searched.
    {QStringLiteral("TNewTableBookForm"),
     QStringLiteral("bbNewArrLine"),
     QStringLiteral("TFormSelectWaregr"),
     {},
     0,
     {},
     {},
     {},
     false,
     QStringLiteral("Grp"),
     QStringLiteral("999")},
    {QStringLiteral("TNewTableBookForm"),
     QStringLiteral("bbNewArrLine"),
     QStringLiteral("TFormPluSearch"),
     {},
     0,
     {},
     {},
     {},
     false,
     QStringLiteral("Contents"),
     QStringLiteral("*Coffee*")},
    // The new member's country, and the programme's special offers shown as the
    // enrolment goes.
    {.Window = QStringLiteral("TbwrEnrollment"),
     .Control = QStringLiteral("bbOk"),
     .Opens = QStringLiteral("TbwrSpecialOffer"),
     .Entry = QStringLiteral("Norway"),
     .Switch = QStringLiteral("cbPromotions"),
     .List = QStringLiteral("cbCountryName")},
};

const TMade* MadeAt(const QString& AWindow, const QString& AControl, const QString& AOpens)
{
    const auto made = std::find_if(kMade.cbegin(), kMade.cend(), [&](const TMade& AMade) {
        return AMade.Window == AWindow && AMade.Control == AControl && AMade.Opens == AOpens;
    });
    return made == kMade.cend() ? nullptr : &*made;
}

// The row the walk chooses for a step's "a row" on the roads to these windows (and
// on the roads through them), in place of the list's first, as a person picks it:
// clicked, or the list given the keyboard and the cursor moved to it: the hotel's
// own card in the customer search's last used customers, a sales channel's card
// and so a firm's, no guest's, and on every other road there the guest the sample lists
// first (a card opened on the way moves its customer to the top).
struct TRowChosen {
    QStringList Roads;
    QString Window;
    QString Control;
    QString Row;
    // The list, when the step's control is an entry of its pop-up menu.
    QString List = {};
};
const QList<TRowChosen> kRowsChosen{
    {{QStringLiteral("TCustomerOTADialog"), QStringLiteral("TFrmImageSelector"), QStringLiteral("TfrmEANs"),
      QStringLiteral("TFormCustomerLink")},
     QStringLiteral("TCustomerSearchForm"),
     QStringLiteral("StringGrid1"),
     QStringLiteral("Hotel")},
    {{}, QStringLiteral("TCustomerSearchForm"), QStringLiteral("StringGrid1"), QStringLiteral("Nilsen, Emma")},
    // A free table's line goes to a reservation found in the search it opens.
    {{QStringLiteral("TformSearchResultReservation")},
     QStringLiteral("TTablesForm"),
     QStringLiteral("Addnewrestoexisting1"),
     QStringLiteral("Table 3"),
     QStringLiteral("dxDBGrid1")},
};

// The name the walk types in the reservation search a step opens on the way to
// its window, and the search started, as the cashier looks the reservation up.
struct TSearchedOnTheWay {
    QString Window;
    QString Control;
    QString Name;
};
const QList<TSearchedOnTheWay> kSearchedOnTheWay{
    {QStringLiteral("TTablesForm"), QStringLiteral("Addnewrestoexisting1"), QStringLiteral("Hansen")},
};

const TSearchedOnTheWay* SearchedAt(const QString& AWindow, const QString& AControl)
{
    const auto searched = std::find_if(
        kSearchedOnTheWay.cbegin(), kSearchedOnTheWay.cend(),
        [&](const TSearchedOnTheWay& AOn) { return AOn.Window == AWindow && AOn.Control == AControl; });
    return searched == kSearchedOnTheWay.cend() ? nullptr : &*searched;
}

// The button the walk presses in the window a step's control opens on the way to
// its window, as a person goes on there: the link search a firm's new contact
// person opens, left by its New, makes a contact person's card that links
// itself to the firm.
struct TPressedOnTheWay {
    QString Window;
    QString Control;
    QString Opens;
    QString Button;
};
const QList<TPressedOnTheWay> kPressedOnTheWay{
    {QStringLiteral("TKunde"), QStringLiteral("btnAddContactPerson"), QStringLiteral("TSearchForLinksForm"),
     QStringLiteral("btnNew")},
};

const TPressedOnTheWay* PressedAt(const QString& AWindow, const QString& AControl)
{
    const auto pressed = std::find_if(
        kPressedOnTheWay.cbegin(), kPressedOnTheWay.cend(),
        [&](const TPressedOnTheWay& AOn) { return AOn.Window == AWindow && AOn.Control == AControl; });
    return pressed == kPressedOnTheWay.cend() ? nullptr : &*pressed;
}

// The steps that need a sale, which the walk makes as the cashier makes it
// before the road starts: a ware of the bar's first group sold on a sales folio
// (opened by the road's own Sales), its line chosen where the step works on the
// chosen line; the X/Z report counts a sale paid in cash and billed, and the
// gift certificates' list one certificate sold so. A sale on a
// table's folio is sold on the folio of the bar's table kSaleTable, opened at
// Tab-Rm with its number typed in Table (and two guests given should it ask).
// One sale serves the roads that need it, walked one after another (a table's
// sale one road only); it is taken back (Yes to removing its lines, and a reason)
// before the next road.
enum class TSale { LineChosen, Billed, Moved, OnTable, CertificateSold };
constexpr int kSaleTable = 2;
struct TSaleStep {
    QString Window;
    QString Control;
    TSale Sale;
};
// Move is entered like a transfer payment: the guest is found in the reservation
// search it opens, as the cashier finds him.
const QList<TSaleStep> kSales{
    {QStringLiteral("TFolioSaleTableForm"), QStringLiteral("aliMove2Room"), TSale::Moved},
    {QStringLiteral("TFolioSaleTableForm"), QStringLiteral("aliTransactionDelete"), TSale::LineChosen},
    {QStringLiteral("TFolioSaleTableForm"), QStringLiteral("aMoveTransToOtherHotel"), TSale::LineChosen},
    {QStringLiteral("TCashBoxReportForm"), QStringLiteral("aliPreview"), TSale::Billed},
    {QStringLiteral("TGiftCertificateForm"), QStringLiteral("btnProlong"), TSale::CertificateSold},
    {kMain, QStringLiteral("ActionKitchen"), TSale::OnTable},
};

// The windows that need a hotel's setting, and the setting the walk gives the
// sample before the till starts, as an administrator sets the hotel up.
struct TPrepared {
    QString Window;
    QString Setting;
};
const QList<TPrepared> kPrepared{
    {QStringLiteral("TOwnerBalanceReportForm"), QStringLiteral("the room owners' folios on")},
    {QStringLiteral("TFormCopyTables"), QStringLiteral("the table booking on")},
    {QStringLiteral("TTellerReport"), QStringLiteral("a card terminal system on (the card terminal's interface)")},
    {QStringLiteral("TTurnoverPerTimeIntervalFrm"),
     QStringLiteral("the time intervals 06:00-11:00, 11:00-17:00 and 17:00-23:59")},
    {QStringLiteral("TMDIfolio"), QStringLiteral("the room entry of guests at Tab-Rm (a room's number opens the folio "
                                                 "of its guest in house)")},
    {QStringLiteral("TCustomerOTADialog"), QStringLiteral("the licence of the sales channels' accounts on the card")},
    {QStringLiteral("TRogerKeyBatchFrm"),
     QStringLiteral("the Roger key system, with the workstation's key encoder (the device simulator)")},
    {QStringLiteral("TRogerKeyFrm"),
     QStringLiteral("the Roger key system, with the workstation's key encoder (the device simulator)")},
    {QStringLiteral("TFormSetInitBonusPoints"), QStringLiteral("the bonus system on")},
    {QStringLiteral("TRichEditViewForm"), QStringLiteral("English as the cashier's preferred language")},
    {QStringLiteral("TZipCodeListForm"),
     QStringLiteral("Norway in the countries, its zip code 4070 of Randaberg and of Bru in the zip code register, "
                    "and Norway on the guests' cards")},
    {QStringLiteral("TTagInsidePopupWindow"),
     QStringLiteral("the cashier's right to send text messages to groups (which writes their templates)")},
    {QStringLiteral("TFormSelectWaregr"), QStringLiteral("the arrangement of a table booking edited at the till")},
    {QStringLiteral("TReportAutomationSelectFrm"),
     QStringLiteral("the digital reports on, and two of the settlement, a daily and a monthly one")},
    {QStringLiteral("TFolioPreDlg"), QStringLiteral("the guest count asked in the bar as a table's folio opens, and no "
                                                    "guest count on the tables booked at the till")},
    {QStringLiteral("TFormRoomInhouseXP"),
     QStringLiteral("a second guest in house in 108, Jonas Nilsen, sharing Emma Nilsen's double room on her stay")},
    {QStringLiteral("TFormEniroSearchResult"),
     QStringLiteral("the Danish telephone directory, on a local directory service that lists Anne Hansen")},
    {QStringLiteral("TColumnCustomizeForm"),
     QStringLiteral("the Danish telephone directory, on a local directory service that lists Anne Hansen")},
    {QStringLiteral("TFrmImageSelector"),
     QStringLiteral("the hotel images' store, a local FTPS server with the hotel's folder of hotel pictures")},
    {QStringLiteral("TKitchenPreviewForm"),
     QStringLiteral("the bar's kitchen printer SCREEN, which shows the order on the till, for the terminal's kitchen "
                    "orders and the bar's wares")},
    {QStringLiteral("TFormPowerMeter"),
     QStringLiteral("a power ware \"Power\", the rooms' meters read by hand at the till")},
    {QStringLiteral("TNTreeCardIssueForm"),
     QStringLiteral("a ticket ware \"Climbing wall\" of article 4711 among the bar's first wares, and the address of "
                    "the card service (a local server the walk starts)")},
    {QStringLiteral("TfrmHostelers"),
     QStringLiteral("the hotel's account at the hostel channel, which looks the guests' profiles up, on a local "
                    "channel service that finds two members, and Denmark's crown as the hotel's currency")},
    {QStringLiteral("TfrmCardTypeSelect"),
     QStringLiteral("the workstation's card reader a keyboard wedge, the charge cards on, and the templates of the "
                    "payment cards (;7 and its number) and of the charge cards (; and a number) that a card ;7123? "
                    "fits both")},
    {QStringLiteral("TFrmImageView"),
     QStringLiteral(
         "a task of the cashier's on the to-do list, \"The window of room 104 is cracked\", with its photo")},
    {QStringLiteral("TBWRLookup"), QStringLiteral("the hotel in the Zavu Vizidiv chain, its loyalty programme on")},
    {QStringLiteral("TBWCorporateLookup"),
     QStringLiteral("the hotel in the Zavu Vizidiv chain, its loyalty programme on")},
    {QStringLiteral("TbwrEnrollment"), QStringLiteral("the hotel in the Zavu Vizidiv chain, its loyalty programme on")},
    {QStringLiteral("TbwrSpecialOffer"),
     QStringLiteral("the hotel in the Zavu Vizidiv chain with its account DK001 at the chain, the programme's service "
                    "on a local server that enrols members and offers two special offers, and Norway's ISO code NOR "
                    "in the countries; the member enrolled on the way, Ida Berg, is a new customer of the hotel, so "
                    "the road is walked after the others, before the user switch")},
    {QStringLiteral("TBWRLookupResult"),
     QStringLiteral("the hotel in the Zavu Vizidiv chain with its account DK001 at the chain, and the programme's "
                    "service on a local server that knows the member Anna Hansen, anna.hansen@example.dk")},
};

// The windows that open in place of another by a hotel's setting, and the
// setting the walk gives the hotel for their road alone, as an administrator
// changes it, and takes back after: the other window's road walks on the
// sample's own.
struct TForTheRoad {
    QString Window;
    QString Setting;
    TSetting Key;
    QString Value;
};
const QList<TForTheRoad> kForTheRoad{
    {QStringLiteral("TfrmRichEditLetters"),
     QStringLiteral("the rich-text letters as the document handling, for this road alone (the letter editor is the "
                    "sample's)"),
     hsDocumentHandling, QStringLiteral("2")},
    {QStringLiteral("TfrmHostelers"),
     QStringLiteral("hostel mode, for this road alone (each guest's card opened looks the guest up at the hostel "
                    "channel)"),
     hsIsRidIzavud, QStringLiteral("1")},
};

const TForTheRoad* ForTheRoad(const QString& AWindow)
{
    const auto own = std::find_if(kForTheRoad.cbegin(), kForTheRoad.cend(),
                                  [&](const TForTheRoad& AOwn) { return AOwn.Window == AWindow; });
    return own == kForTheRoad.cend() ? nullptr : &*own;
}

// The windows only the maker's master login opens. The walk gives the
// installation a master login as its installer does, by the key file's lines
// with the hash of a password made for the run, and walks these roads last, the
// till started again and the master logged in at the Bar's login.
struct TAsMaster {
    QString Window;
    QString Setting;
};
const QList<TAsMaster> kAsMaster{
    {QStringLiteral("TIdentitySetupForm"),
     QStringLiteral("a master login in the key file, and the walk logs in as the master")},
    {QStringLiteral("TformBill"), QStringLiteral("a master login in the key file, and the walk logs in as the master")},
    {QStringLiteral("TformSelectHotel"),
     QStringLiteral("a master login in the key file, and the walk logs in as the master")},
};

// The roads that leave the hotel changed as a person's work there does (a new
// customer): the walk walks them after the others, before the user switch's
// login, and kPrepared says so.
const QStringList kWalkedLast{QStringLiteral("TbwrSpecialOffer")};

bool NeedsMaster(const QString& AWindow)
{
    return std::any_of(kAsMaster.cbegin(), kAsMaster.cend(),
                       [&](const TAsMaster& AMaster) { return AMaster.Window == AWindow; });
}

// One step of a road: the control of the window that opens the next window.
struct TStep {
    QString Window = {};
    QString Control = {};
    bool ChosenRow = false;
    QString Needs = {};
};

// The road to a registered window from the main window; no steps: Reason says why.
struct TWindowRoad {
    QString Window;
    QList<TStep> Steps;
    QString Reason;
    bool Declared = true;
};

// The row of kRowsChosen the road chooses at AStep, if any.
const TRowChosen* RowChosenOn(const TWindowRoad& ARoad, const TStep& AStep)
{
    const auto chosen = std::find_if(kRowsChosen.cbegin(), kRowsChosen.cend(), [&](const TRowChosen& ARow) {
        return ARow.Window == AStep.Window && ARow.Control == AStep.Control
               && (ARow.Roads.isEmpty() || ARow.Roads.contains(ARoad.Window)
                   || std::any_of(ARoad.Steps.cbegin(), ARoad.Steps.cend(),
                                  [&](const TStep& AOn) { return ARow.Roads.contains(AOn.Window); }));
    });
    return chosen == kRowsChosen.cend() ? nullptr : &*chosen;
}

// The step of ASteps that needs a sale, with the sale (-1 when none does).
qsizetype SaleStepOf(const QList<TStep>& ASteps, const TSaleStep*& ASale)
{
    for (qsizetype i = 0; i < ASteps.size(); ++i)
        for (const TSaleStep& sale : kSales)
            if (sale.Window == ASteps.at(i).Window && sale.Control == ASteps.at(i).Control) {
                ASale = &sale;
                return i;
            }
    ASale = nullptr;
    return -1;
}

// Whether the road needs the ware sold on the sales folio in front (a billed
// sale is made on a folio of its own).
bool NeedsTheSoldWare(const QList<TStep>& ASteps)
{
    const TSaleStep* sale = nullptr;
    return SaleStepOf(ASteps, sale) >= 0 && sale->Sale != TSale::Billed && sale->Sale != TSale::CertificateSold;
}

// The steps to AClass from the main window: its own menu entry, or its first
// road from another window after the steps to that window.
QList<TStep> StepsTo(const QString& AClass, const QSet<QString>& AOnMenu, QSet<QString>& AOnTheWay, QString& AProblem)
{
    // A window on a menu of its own may still go through another on the way (the
    // customer card asks for its customer first): its road says so.
    const QList<TFormRegistry::TRoad> roads = TFormRegistry::Roads(AClass);
    const auto road = std::find_if(roads.cbegin(), roads.cend(), [](const auto& r) { return r.Window; });
    if (road == roads.cend() && AOnMenu.contains(AClass))
        return {{kMain, QStringLiteral("ali") + AClass, false, QString()}};
    if (road == roads.cend()) {
        AProblem = roads.isEmpty() || !roads.first().Needs ? QString() : QString::fromUtf8(roads.first().Needs);
        return {};
    }
    if (AOnTheWay.contains(AClass)) {
        AProblem = QStringLiteral("its road comes back to ") + AClass;
        return {};
    }
    AOnTheWay.insert(AClass);
    const TStep step{QString::fromLatin1(road->Window), QString::fromLatin1(road->Control), road->ChosenRow,
                     road->Needs ? QString::fromUtf8(road->Needs) : QString()};
    if (step.Window == kMain)
        return {step};
    // The window of the step reached another way than by its own road.
    const QString from = road->Through ? QString::fromLatin1(road->Through) : step.Window;
    QList<TStep> steps = StepsTo(from, AOnMenu, AOnTheWay, AProblem);
    if (steps.isEmpty()) {
        AProblem = QStringLiteral("the window ") + from + QStringLiteral(" that opens it has no road");
        return {};
    }
    if (road->Through)
        steps << TStep{from, QString::fromLatin1(road->ThroughControl), road->ThroughChosenRow,
                       road->ThroughNeeds ? QString::fromUtf8(road->ThroughNeeds) : QString()};
    return steps << step;
}

QList<TWindowRoad> DeclaredRoads()
{
    QSet<QString> onMenu;
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries())
        onMenu.insert(entry.ClassName);
    QList<TWindowRoad> all;
    for (const QString& name : TFormRegistry::ClassNames()) {
        TWindowRoad road{name, {}, {}, true};
        QSet<QString> onTheWay;
        road.Steps = StepsTo(name, onMenu, onTheWay, road.Reason);
        road.Declared = !road.Steps.isEmpty() || !road.Reason.isEmpty();
        all << road;
    }
    return all;
}

QString Plain(QString AText)
{
    return AText.remove(u'&').simplified();
}

} // namespace

class WindowPaths : public SampleHotelTill {
protected:
    // The whole sample with its rates; the cashier may also set the hotel up, the hotel keeps its
    // room owners' folios (the owner balance lists them) and shows the customer
    // card's pages of preferences, courses and rooms.
    void BeforeTheTillStarts() override
    {
        SampleHotelTill::BeforeTheTillStarts();
        // The day colours and the room products with their rates, as the whole
        // sample has them (the product search finds them).
        TSampleHotel::WriteRates(sample, hotel);
        GrantTheCashierHotelSetUp();
        THotelSetupTX::SetSettingBool(hsOwnerFolioUpdateEnabled, true, 0);
        // The customer card's pages that the hotel's settings show.
        for (const TSetting setting : {hsShowPreferences, hsEventsShowProductsCategoriesOnCustomer, hsExternalOwners})
            THotelSetupTX::SetSettingBool(setting, true, 0);
        // The settings of kPrepared.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsCreditCardInterFace, QStringLiteral("1"), 0));
        THotelSetupTX::SetSettingBool(hsTableBookingEnabled, true, 0);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsTableRoomEntryField, QStringLiteral("2"), 0));
        THotelSetupTX::SetSettingBool(hsOTAEnabled, true, 0);
        GrantTheCashier(int(ppReception), TSMSGroupSend::kAccessFunction);
        THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, true, 0);
        db.Exec(QStringLiteral("UPDATE Departments SET EnterGuestCountAtCheckin = 1 WHERE PK_Department = %1")
                    .arg(sample.PK_Department));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsTableBookingDefaultAdultsNumber, QStringLiteral("0"), 0));
        db.Exec("INSERT INTO TimeInterval (FromTime, ToTime, SortNumber) VALUES ('06:00:00', '11:00:00', 0),"
                " ('11:00:00', '17:00:00', 1), ('17:00:00', '23:59:00', 2)");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsKeySystem, QStringLiteral("1"), 0));
        THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, true, 0);
        db.Exec(QStringLiteral("UPDATE Personel SET LanguageIDPrefered = %1 WHERE UserIDNumber = %2")
                    .arg(TLocalization::LanguageEnglish)
                    .arg(sample.UserIDNumber));
        // The hotel's country and a zip code of two places in its register; the
        // guests live there.
        db.Exec("INSERT INTO Countries (CountryCode, CountryName, ISO_3166_A3, CountryGroupNumber, MarkAsDeleted)"
                " SELECT 'NO', 'Norway', 'NOR', GroupNumber, 0 FROM CountryGroups WHERE GroupCode = 'EU'");
        const QString norway = QStringLiteral("(SELECT CountryNumber FROM Countries WHERE CountryCode = 'NO')");
        db.Exec(QStringLiteral("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('4070', 'Randaberg', "
                               "%1), ('4070', 'Bru', %1)")
                    .arg(norway));
        for (const int guest : stays.Guests)
            db.Exec(QStringLiteral("UPDATE Customer SET CountryNumber = %1 WHERE CustomerNumber = %2")
                        .arg(norway)
                        .arg(guest));
        // Two digital reports the settlement's button chooses between.
        THotelSetupTX::SetSettingBool(hsReportAutomationEnable, true, 0);
        db.Exec(QStringLiteral("INSERT INTO ReportAutomation (Name, BasedOnReport, FK_DSLUserIdNumber, ExportType,"
                               " ScheduleType, FK_RecurringPatternId, DateType, Active, AllowOverwriteExisting)"
                               " VALUES ('Settlement, daily', %1, %2, 0, 0, 0, 0, 1, 0),"
                               " ('Settlement, monthly', %1, %2, 0, 0, 0, 0, 1, 0)")
                    .arg(int(rartSettlement))
                    .arg(sample.UserIDNumber));
        // Emma Nilsen's double room shared by a second guest of her stay.
        const int stay = stays.Departing;
        db.Exec(
            QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                           " DepartureDate, DepartureTime, Adults, Children1, Children2, CREDITMAX) SELECT"
                           " ReferenceNumber, 1, Status, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, 1, 0,"
                           " 0, 0 FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0")
                .arg(stay));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) SELECT"
                               " LINENUMBER, ReferenceNumber, 1 FROM ReservationRoomLineXTab WHERE ReferenceNumber = %1"
                               " AND GuestNumber = 0")
                    .arg(stay));
        const int address = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), nullptr);
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME,"
                               " AddressAnonymized, CountryNumber) VALUES (%1, 1, 'Jonas', 'Nilsen', 0, 0)")
                    .arg(address));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                               " REFERENCENUMBER) VALUES (%1, 1, 1, %2)")
                    .arg(address)
                    .arg(stay));
        // The bar's kitchen orders shown on the till's screen: the kitchen printer
        // SCREEN of the terminal's rule, and the bar's wares sent to it.
        db.Exec(QStringLiteral("INSERT INTO PrinterTypes (PrinterTypeNumber, Name, CashNoOfCopies) SELECT %1,"
                               " 'Kitchen', 1 FROM Departments WHERE PK_Department = %2 AND NOT EXISTS (SELECT 1"
                               " FROM PrinterTypes WHERE PrinterTypeNumber = %1)")
                    .arg(int(dtKitchen))
                    .arg(sample.PK_Department));
        db.Exec(QStringLiteral("INSERT INTO Printers (Name, FullPath, Location) VALUES ('Kitchen screen', 'SCREEN',"
                               " '%1')")
                    .arg(TSampleHotel::DepartmentName()));
        const QString screen = QStringLiteral("(SELECT MAX(PrinterNumber) FROM Printers WHERE FullPath = 'SCREEN')");
        db.Exec(QStringLiteral("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, OutputDevice,"
                               " PrinterNumber, Name, SortNumber) SELECT %1, PkPrinterType, %2, %3, 'Kitchen screen',"
                               " 3 FROM PrinterTypes WHERE PrinterTypeNumber = %4")
                    .arg(sample.TerminalNumber)
                    .arg(int(pdPrinter))
                    .arg(screen)
                    .arg(int(dtKitchen)));
        db.Exec(QStringLiteral("INSERT INTO WarePrinterXtab (PrinterNumber, WareNumber) SELECT %1, x.WareNumber"
                               " FROM WareDepartmentsXtab x JOIN Ware w ON w.WareNumber = x.WareNumber WHERE"
                               " x.FK_Department = %2 AND w.Payment = 0")
                    .arg(screen)
                    .arg(sample.PK_Department));
        // The telephone directory the customer search looks in.
        THotelSetupTX::SetSettingBool(hsEniroDenmark, true, 0);
        ASSERT_TRUE(THotelSetupTX::SetSetting(
            hsEniroSearch_BaseURL, QStringLiteral("http://127.0.0.1:%1").arg(QUrl(FDirectory.Address()).port()), 0));
        // The hotel images' store, with the folder of the hotel's pictures.
        QDir(FPictures.path())
            .mkpath(QStringLiteral("images/%1/%2")
                        .arg(OnlineImageHotelFolder(TCustomerFX::GetHotelNameFromHotelNumber(sample.HotelNumber)),
                             OnlineImageFolderName(oitHotel)));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnlineImagesPath, QStringLiteral("images"), 0));
        TFTPCL::SetCertificateAuthorities(FPictureStore.CAFile());
        TPictureStore store;
        store.Host = QStringLiteral("127.0.0.1");
        store.Port = FPictureStore.Port();
        store.UserName = QStringLiteral("pictures");
        store.Password = EncryptText(QStringLiteral("Pic-Secret-1"), TCipherKeys::Installed().Current);
        TMailCL::SetPictureStore(store);
        // A ticket ware loaded on a card of the card service, sold at the bar
        // last among the coffee's wares.
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, WareName, Payment, SortNumber, Arrangement, Type,"
                               " BarcodeNumber, Price, ResultAccountNumber, Color) SELECT WareGroupNumber, "
                               "'Climbing wall', Payment, SortNumber + 1000, Arrangement, %1, '4711', Price,"
                               " ResultAccountNumber, Color FROM Ware WHERE WareName = 'Coffee'")
                    .arg(int(wtTicket)));
        db.Exec(
            "INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type, SortNumber) SELECT (SELECT WareNumber"
            " FROM Ware WHERE WareName = 'Climbing wall'), FK_Department, Type, SortNumber + 1000 FROM"
            " WareDepartmentsXtab WHERE WareNumber = (SELECT WareNumber FROM Ware WHERE WareName = 'Coffee')");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsNTreeHTTPAddress, FCardService.Address(), 0));
        // A task of the cashier's with a photo of what it is about.
        db.Exec(QStringLiteral("INSERT INTO FollowUp (Type, State, Date, Note, Priority, HotelNumber, CreatedBy)"
                               " VALUES (%1, %2, '%3', 'The window of room 104 is cracked', 5, %4, %5)")
                    .arg(int(futInternal))
                    .arg(int(fusNew))
                    .arg(THotelSetupTX::SystemDateGet().toString(Qt::ISODate))
                    .arg(sample.HotelNumber)
                    .arg(sample.UserIDNumber));
        int task = 0;
        {
            QSqlQuery number = db.Exec("SELECT MAX(FollowUpNumber) FROM FollowUp");
            ASSERT_TRUE(number.next());
            task = number.value(0).toInt();
        }
        db.Exec(QStringLiteral("INSERT INTO PersonalFollowUpXTab (FollowUpNumber, UserIDNumber) VALUES (%1, %2)")
                    .arg(task)
                    .arg(sample.UserIDNumber));
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        ASSERT_GT(TFollowUpPictures::StoreFromBox(task, CardPictureToBytes(photo, QStringLiteral("JPEG"))), 0);
        // The hotel in the loyalty chain: the programme on, its service's address and
        // the hotel's account at the chain on the hotel's card.
        THotelSetupTX::SetSettingBool(hsIsBestWestern, true, 0);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsBWRwsAddress, FLoyalty.BaseAddress(), 0));
        db.Exec("INSERT INTO OTARequestor (RequestorID, CompanyName, ID) SELECT COALESCE(MAX(RequestorID), 0) + 1,"
                " 'Zavu Vizidiv', 'BWI' FROM OTARequestor");
        db.Exec(QStringLiteral("INSERT INTO CustomerOTA (CustomerID, CustomerNumber, RequestorID, AvailabilityID,"
                               " AvailabilityType, FK_DefaultProductNumber, HotelCode) SELECT %1, %1, RequestorID, 0,"
                               " 0, 1, 'DK001' FROM OTARequestor WHERE CompanyName = 'Zavu Vizidiv'")
                    .arg(sample.HotelCustomerNumber));
        FLoyalty.AddMember({{QStringLiteral("MemberShipID"), QStringLiteral("6006630000000017")},
                            {QStringLiteral("GivenName"), QStringLiteral("Anna")},
                            {QStringLiteral("SurName"), QStringLiteral("Hansen")},
                            {QStringLiteral("LoyalLevel"), QStringLiteral("GOLD")},
                            {QStringLiteral("AddressLine1"), QStringLiteral("Strandvejen 12")},
                            {QStringLiteral("CityName"), QStringLiteral("Hellerup")},
                            {QStringLiteral("PostalCode"), QStringLiteral("2900")},
                            {QStringLiteral("CountryName_Code"), QStringLiteral("DK")},
                            {QStringLiteral("EmailAddress"), QStringLiteral("anna.hansen@example.dk")}});
        // The power the rooms use, charged by its meter's reading.
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, WareName, Payment, SortNumber, Arrangement, Type,"
                               " Price, ResultAccountNumber, Color) SELECT WareGroupNumber, 'Power', Payment,"
                               " SortNumber + 2000, Arrangement, %1, 2.5, ResultAccountNumber, Color FROM Ware WHERE"
                               " WareName = 'Coffee'")
                    .arg(int(wtPower)));
        // The workstation's key encoder, as its installer names it.
        QFile workstation(QDir(qEnvironmentVariable("ORVANTA_HOME")).filePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(workstation.open(QIODevice::Append)) << workstation.errorString().toStdString();
        workstation.write((QStringLiteral("\n[Devices]\nKeyEncoder=") + FKeyEncoder.Setting()
                           + QStringLiteral("\nCardReader=keyboard\n"))
                              .toUtf8());
        // The charge cards on, and the templates that read a card of two types.
        db.Exec(QStringLiteral("UPDATE CardType SET Enabled = 1 WHERE Type = %1").arg(int(ctChargeCard)));
        {
            TXStateGuard work(QStringLiteral("WindowPaths.CardTemplates"));
            for (const auto& [expression, type] :
                 {std::pair{QStringLiteral("<<template>>;7<<CardNumber>>(\\d+)\\?"), ctVIApaymentAdult},
                  {QStringLiteral("<<template>>;<<CardNumber>>(\\d+)\\?"), ctChargeCard}}) {
                int pk = 0;
                ASSERT_TRUE(TCardTypeFX::GetPK_CardType(type, pk, work.State()));
                TCardTemplateFX::AttachTemplate(
                    work.State(), TCardTemplateFX::AddTemplate(work.State(), expression, QString()), pk, -1);
            }
            work.Commit();
        }
        TCardTemplateFX::TemplatesChanged();
        // The hotel's account at the hostel channel, which looks profiles up there,
        // and the hotel's home currency that the account's keys name.
        db.Exec("INSERT INTO Countries (CountryCode, CountryName, CountryGroupNumber, CurrencyCode, CurrencyProduct,"
                " MarkAsDeleted) SELECT 'DK', 'Denmark', GroupNumber, 'DKK', 100, 0 FROM CountryGroups WHERE GroupCode"
                " = 'EU'");
        db.Exec(QStringLiteral("UPDATE Customer SET CurrencyNumber = (SELECT CountryNumber FROM Countries WHERE"
                               " CountryCode = 'DK') WHERE CustomerNumber = %1")
                    .arg(sample.HotelCustomerNumber));
        TCustomerOTAKeys hostel;
        hostel.HotelCustomerNumber = sample.HotelCustomerNumber;
        hostel.CustomerID = sample.HotelCustomerNumber;
        hostel.RequestorID = 1;
        hostel.HotelCode = QStringLiteral("HOSTEL");
        hostel.OrvantaDirectServiceURL = FHostelChannel.BaseAddress();
        hostel.ProfileReadNotifSend = true;
        {
            TXStateGuard work(QStringLiteral("WindowPaths.HostelChannel"));
            TCustomerOTAFX::Save(work.State(), hostel);
            work.Commit();
        }
        TCustomerOTAFX::InvalidateSharedKeys();
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(FHostelChannel.CaFile());
        FHostelChannel.Script(QStringLiteral("OTA_ProfileRead2"), TChannelSimulator::sfProfile, kTwoMembers);
    }

    // The two members the hostel channel finds for a guest.
    static inline const QString kTwoMembers = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><OTA_ProfileReadRS xmlns=\"http://www.opentravel.org/OTA/2003/05\""
        " Version=\"1.0\" EchoToken=\"1\"><Success/><Profiles>"
        "<ProfileInfo><UniqueID Type=\"1\" ID=\"7001\"/><Profile ProfileType=\"1\"><Customer><PersonName>"
        "<GivenName>Emma</GivenName><Surname>Nilsen</Surname></PersonName><Email>emma@example.invalid</Email>"
        "<Address><AddressLine>Storgata 1</AddressLine><CityName>Oslo</CityName><PostalCode>0150</PostalCode>"
        "<CountryName Code=\"NO\"/></Address></Customer></Profile></ProfileInfo>"
        "<ProfileInfo><UniqueID Type=\"1\" ID=\"7002\"/><Profile ProfileType=\"1\"><Customer><PersonName>"
        "<GivenName>Emma</GivenName><Surname>Nilsen</Surname></PersonName>"
        "<Address><AddressLine>Fjordveien 9</AddressLine><CityName>Bergen</CityName><PostalCode>5003</PostalCode>"
        "<CountryName Code=\"NO\"/></Address></Customer></Profile></ProfileInfo>"
        "</Profiles></OTA_ProfileReadRS>");

    // The hostel channel's service.
    TChannelSimulator FHostelChannel{QStringLiteral("http://vendrix-chain.net/channel")};

    // The card service the ticket wares are loaded on: no card is issued on the
    // walk, so it is asked nothing.
    TMiniHttpServer FCardService{200, QByteArray()};
    // The loyalty programme's service, on the answers of the programme's own protocol.
    TLoyaltySimulator FLoyalty{TGoldenCase(QStringLiteral("customers"), QStringLiteral("loyalty")).Folder()};

    // The key encoder the Roger keys are made on.
    TDeviceSimProcess FKeyEncoder{TDeviceSimProcess::Tcp, {{QStringLiteral("keyEncoder"), QJsonObject{}}}};
    // The hotel images' store.
    QTemporaryDir FPictures;
    TFtpTestServer FPictureStore{FPictures.path(), QStringLiteral("pictures"), QStringLiteral("Pic-Secret-1"), true};
    // The telephone directory's service: one person, whatever is asked.
    TMiniHttpServer FDirectory{200, "<search><result><hit><listing><duplicates><duplicate><listing><virkkode>P"
                                    "</virkkode><fornavn>Anne</fornavn><etternavn>Hansen</etternavn><veinavn>Havnegade"
                                    "</veinavn><husnr>4</husnr><postnr>5000</postnr><poststed>Odense C</poststed>"
                                    "<tlfnr>66 11 22 33</tlfnr></listing></duplicate></duplicates></listing></hit>"
                                    "</result></search>"};

    // What a walk along a road met: the captions of its controls as the till shows
    // them, and whether the window opened at its end or where the road stopped.
    struct TWalked {
        QStringList Captions;
        // What the walk typed at each step before its control ("Hansen" in Last name).
        QMap<int, QString> Typed;
        bool Opened = false;
        QString Stop;
        // The road stopped at a step that needs more than its control.
        bool Needed = false;
        // The step where it stopped.
        int StopStep = -1;
        int Rows = -1;
    };

    // The menu path of AAction in the till's menus ("Reports › X/Z report..."), or
    // empty when no menu holds it.
    QString MenuPath(const QAction* AAction) const
    {
        auto* bar = Till()->findChild<QMenuBar*>();
        if (!bar)
            return QString();
        for (QAction* top : bar->actions())
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (item == AAction)
                        return Plain(top->text()) + QStringLiteral(" › ") + Plain(item->text());
        return QString();
    }

    // The bar button of the main window that carries AAction, if any.
    QAbstractButton* BarButton(const QAction* AAction) const
    {
        for (QToolButton* button : Till()->findChildren<QToolButton*>())
            if (button->defaultAction() == AAction)
                return button;
        return nullptr;
    }

    QString BarOf(const QAbstractButton* AButton) const
    {
        for (const QObject* up = AButton; up; up = up->parent()) {
            if (qobject_cast<const TTopBar*>(up))
                return QStringLiteral("Top bar");
            if (up->objectName() == QLatin1String("ActionPanel"))
                return QStringLiteral("Action bar");
            if (up->objectName() == QLatin1String("pnlButtonBar"))
                return QStringLiteral("Button bar");
        }
        return QStringLiteral("Main window");
    }

    // The control AName of AWindow (an action of the main window, and a control of
    // its columns beside the document windows, also stand for the window in front
    // of it): the one that is offered when several have the name.
    QObject* FindControl(QWidget* AWindow, const QString& AName) const
    {
        QList<QObject*> found = AWindow->findChildren<QObject*>(AName);
        if (found.isEmpty() && AWindow != Till()) {
            for (QAction* action : Till()->findChildren<QAction*>(AName))
                found << action;
            for (QWidget* widget : Till()->findChildren<QWidget*>(AName))
                if (!Till()->MdiArea()->isAncestorOf(widget))
                    found << widget;
        }
        QString whyNot;
        for (QObject* control : found)
            if (Offered(control, whyNot))
                return control;
        return found.isEmpty() ? nullptr : found.first();
    }

    static QTabWidget* TabsOf(QWidget* APage, int& AIndex)
    {
        for (QWidget* up = APage->parentWidget(); up; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up); tabs && (AIndex = tabs->indexOf(APage)) >= 0)
                return tabs;
        return nullptr;
    }

    // The pages of the window's tabs that hold AControl, outside in, each with its
    // index there: a person chooses them before the control shows.
    QList<std::pair<QTabWidget*, int>> PagesOf(QObject* AControl) const
    {
        QList<std::pair<QTabWidget*, int>> pages;
        auto* widget = qobject_cast<QWidget*>(AControl);
        if (auto* action = qobject_cast<QAction*>(AControl))
            widget = BarButton(action);
        for (QWidget* page = widget ? widget->parentWidget() : nullptr; page; page = page->parentWidget()) {
            int index = -1;
            if (QTabWidget* tabs = TabsOf(page, index); tabs && tabs->widget(index) == page)
                pages.prepend({tabs, index});
        }
        return pages;
    }

    // The caption a person reads on the control, after the pages that hold it.
    QString Caption(QObject* AControl) const
    {
        QStringList path;
        for (const auto& [tabs, index] : PagesOf(AControl))
            path << Plain(tabs->tabText(index));
        return (path << OwnCaption(AControl)).join(QStringLiteral(" › "));
    }

    // The caption on the control itself.
    QString OwnCaption(QObject* AControl) const
    {
        if (auto* action = qobject_cast<QAction*>(AControl)) {
            if (const QString menu = MenuPath(action); !menu.isEmpty())
                return menu;
            const QString text = Plain(action->text().isEmpty() ? action->toolTip() : action->text());
            if (QAbstractButton* button = BarButton(action); button && BarOf(button) != QLatin1String("Main window"))
                return BarOf(button) + QStringLiteral(" › ") + text;
            return text;
        }
        auto* widget = qobject_cast<QWidget*>(AControl);
        if (!widget)
            return AControl->objectName();
        int index = -1;
        if (QTabWidget* tabs = TabsOf(widget, index))
            return Plain(tabs->tabText(index));
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !Plain(button->text()).isEmpty())
            return Plain(button->text());
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))
            return FieldCaption(widget);
        for (const QString& text : {widget->accessibleName(), widget->toolTip()})
            if (!Plain(text).isEmpty())
                return Plain(text);
        return widget->objectName();
    }

    // The pages that hold the control chosen as a person chooses them.
    void ShowPagesOf(QObject* AControl)
    {
        for (const auto& [tabs, index] : PagesOf(AControl)) {
            if (tabs->currentIndex() == index || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
                continue;
            if (GetParam() == byMouse)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
            else
                tabs->setCurrentIndex(index);
        }
    }

    // Whether a person can work the control now; AWhyNot says why not.
    bool Offered(QObject* AControl, QString& AWhyNot) const
    {
        if (auto* action = qobject_cast<QAction*>(AControl)) {
            if (!MenuPath(action).isEmpty()) {
                QMenu* menu = nullptr;
                for (QAction* top : Till()->findChild<QMenuBar*>()->actions())
                    if (top->menu() && top->menu()->actions().contains(action))
                        menu = top->menu();
                if (!menu || !menu->menuAction()->isVisible()) {
                    AWhyNot = QStringLiteral("its menu is not shown");
                    return false;
                }
            } else if (QAbstractButton* button = BarButton(action); button && !button->isVisible()) {
                AWhyNot = QStringLiteral("its button is not shown");
                return false;
            }
            if (!action->isVisible() || !action->isEnabled()) {
                AWhyNot = QStringLiteral("it is not offered");
                return false;
            }
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(AControl);
        if (!widget) {
            AWhyNot = QStringLiteral("it is no control");
            return false;
        }
        int index = -1;
        if (QTabWidget* tabs = TabsOf(widget, index)) {
            if (!tabs->isVisible() || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index)) {
                AWhyNot = QStringLiteral("its page is not offered");
                return false;
            }
            return true;
        }
        if (!widget->isVisible() || !widget->isEnabled()) {
            AWhyNot = QStringLiteral("it is not offered");
            return false;
        }
        return true;
    }

    // The control worked as a person does: a menu entry chosen, a button clicked
    // or given the keyboard and Space, a page's tab chosen, a list's row opened.
    void Press(QObject* AControl)
    {
        if (auto* action = qobject_cast<QAction*>(AControl)) {
            if (!MenuPath(action).isEmpty()) {
                ChooseMenuItem(action, GetParam());
                return;
            }
            if (QAbstractButton* button = BarButton(action)) {
                Press(button);
                return;
            }
            // An entry of a pop-up menu, which the window shows at the pointer.
            action->trigger();
            return;
        }
        auto* widget = qobject_cast<QWidget*>(AControl);
        int index = -1;
        if (QTabWidget* tabs = TabsOf(widget, index)) {
            if (GetParam() == byMouse)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
            else
                tabs->setCurrentIndex(index);
            return;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QModelIndex row = view->currentIndex();
            if (GetParam() == byMouse) {
                const QPoint at = view->visualRect(row).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            } else {
                view->setFocus(Qt::TabFocusReason);
                QTest::keyClick(view, Qt::Key_Return);
            }
            return;
        }
        // A field typed into is ended with Enter.
        if (qobject_cast<QLineEdit*>(widget)) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (GetParam() == byMouse) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, ClickPoint(widget));
        } else {
            widget->setFocus(Qt::TabFocusReason);
            QTest::keyClick(widget, Qt::Key_Space);
        }
    }

    // ATrack swiped with the control's window in front: the control given the
    // keyboard (clicked, or by Tab), and the track and its Enter typed there as a
    // keyboard wedge types them.
    void Swipe(QWidget* AControl, const QString& ATrack)
    {
        if (!AControl)
            return;
        if (GetParam() == byMouse)
            QTest::mouseClick(AControl, Qt::LeftButton, {}, AControl->rect().center());
        else
            AControl->setFocus(Qt::TabFocusReason);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : AControl, ATrack);
        QTest::keyClick(focused ? focused : AControl, Qt::Key_Return);
    }

    // Where a person clicks a control: a radio button's or a check box's mark and
    // caption (a layout may make the control wider than they are), else its middle.
    static QPoint ClickPoint(QWidget* AControl)
    {
        const bool radio = qobject_cast<QRadioButton*>(AControl);
        if (auto* button = qobject_cast<QAbstractButton*>(AControl);
            button && (radio || qobject_cast<QCheckBox*>(AControl))) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            return button->style()
                ->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option,
                                 button)
                .center();
        }
        return AControl->rect().center();
    }

    // AText typed in the cell of the current row under the heading AHeading in the
    // window's list that has it, as a person types it: the cell double-clicked, or
    // the cursor moved along the row to it and the text typed; then Enter.
    void TypeInCell(QWidget* AWindow, const QString& AHeading, const QString& AText)
    {
        for (QTableView* view : AWindow->findChildren<QTableView*>()) {
            const QAbstractItemModel* model = view->model();
            if (!view->isVisible() || !model || !view->currentIndex().isValid())
                continue;
            int column = -1;
            for (int c = 0; c < model->columnCount() && column < 0; ++c)
                if (!view->isColumnHidden(c) && model->headerData(c, Qt::Horizontal).toString() == AHeading)
                    column = c;
            if (column < 0)
                continue;
            const QModelIndex cell = view->currentIndex().siblingAtColumn(column);
            if (GetParam() == byMouse) {
                view->scrollTo(cell);
                const QPoint at = view->visualRect(cell).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            } else {
                view->setFocus(Qt::TabFocusReason);
                for (int step = 0; step < model->columnCount() && view->currentIndex().column() != column; ++step)
                    QTest::keyClick(view, view->currentIndex().column() < column ? Qt::Key_Right : Qt::Key_Left);
            }
            // The first key opens the cell's editor, which takes the others.
            for (const QChar letter : AText) {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClicks(focused ? focused : view, QString(letter));
            }
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : view, Qt::Key_Return);
            return;
        }
    }

    // The button of the panel APanel that shows ACaption pressed as a person
    // presses it; the ware column shows the wares of the group chosen first, the
    // bar's first, and a ware takes its one piece on the pad that follows.
    void PressButtonOf(QObject* APanel, const QString& ACaption)
    {
        if (APanel == Panel("DSBPanelWares")) {
            const QList<TColorSpeedButton*> wares = WareButtons();
            for (qsizetype i = 0; i < wares.size(); ++i)
                if (Plain(wares.at(i)->text()) == ACaption) {
                    PressWare(int(i));
                    return;
                }
            return;
        }
        for (QAbstractButton* button : APanel->findChildren<QAbstractButton*>())
            if (button->isVisible() && Plain(button->text()) == ACaption) {
                Press(button);
                return;
            }
    }

    // The pop-up of a text opened as a person opens it: a right click in it, or
    // the keyboard given to it and Ctrl+Space.
    void OpenPopUp(QWidget* AText)
    {
        if (!AText)
            return;
        auto* area = qobject_cast<QAbstractScrollArea*>(AText);
        QWidget* surface = area ? area->viewport() : AText;
        if (GetParam() == byMouse) {
            QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(8, 8));
        } else {
            AText->setFocus(Qt::TabFocusReason);
            QTest::keyClick(AText, Qt::Key_Space, Qt::ControlModifier);
        }
    }

    // The caption a person reads at a field: its label's, and the title of its
    // group where another field of the window has a label that reads the same.
    static QString FieldCaption(QWidget* AField)
    {
        const auto read = [](const QLabel* ALabel) {
            return Plain(ALabel->text()).remove(QRegularExpression(QStringLiteral(":$")));
        };
        const QList<QLabel*> labels = AField->window()->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->buddy() != AField || read(label).isEmpty())
                continue;
            const bool shared = std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel* AOther) {
                return AOther != label && AOther->buddy() && read(AOther) == read(label);
            });
            QWidget* group = AField->parentWidget();
            while (group && group != AField->window() && !qobject_cast<QGroupBox*>(group))
                group = group->parentWidget();
            auto* box = qobject_cast<QGroupBox*>(group);
            return shared && box && !Plain(box->title()).isEmpty()
                       ? read(label) + QStringLiteral(" (") + Plain(box->title()) + u')'
                       : read(label);
        }
        return AField->accessibleName().isEmpty() ? AField->objectName() : Plain(AField->accessibleName());
    }

    // AText typed into the field as a person types it, after clicking it or
    // giving it the keyboard.
    void Type(QLineEdit* AField, const QString& AText)
    {
        ShowPagesOf(AField);
        if (GetParam() == byMouse)
            QTest::mouseClick(AField, Qt::LeftButton, {}, AField->rect().center());
        else
            AField->setFocus(Qt::TabFocusReason);
        AField->selectAll();
        QTest::keyClicks(AField, AText);
    }

    // AText typed into the text as a person types it, after clicking it or giving
    // it the keyboard.
    void TypeText(QPlainTextEdit* AField, const QString& AText)
    {
        ShowPagesOf(AField);
        if (GetParam() == byMouse)
            QTest::mouseClick(AField->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
        else
            AField->setFocus(Qt::TabFocusReason);
        AField->selectAll();
        QTest::keyClicks(AField, AText);
    }

    // ADigits typed on the pad of the display's window into ADisplay as a person
    // types them: the display clicked and the pad's digits clicked, or the arrows
    // down to its row and the digits typed.
    void TypeOnPad(QWidget* ADisplay, const QString& ADigits)
    {
        QWidget* window = ADisplay->window();
        if (GetParam() == byMouse) {
            QTest::mouseClick(ADisplay, Qt::LeftButton, {}, ADisplay->rect().center());
            for (const QChar digit : ADigits)
                if (auto* key = window->findChild<QAbstractButton*>(QStringLiteral("sb") + digit))
                    Click(key);
            return;
        }
        for (int row = 0; row < 3 && window->focusWidget() != ADisplay; ++row)
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Down);
        for (const QChar digit : ADigits)
            QTest::keyClick(ADisplay, Qt::Key(Qt::Key_0 + digit.digitValue()));
    }

    // A pad's number taken as a person takes it: its button (Enter, or OK) clicked,
    // or Enter typed.
    void EnterOnPad(QWidget* AWindow, const QString& AButton)
    {
        auto* button = AWindow->findChild<QAbstractButton*>(AButton);
        if (GetParam() == byMouse && button)
            Click(button);
        else
            QTest::keyClick(AWindow->focusWidget() ? AWindow->focusWidget() : AWindow, Qt::Key_Return);
    }

    // The folio opened at Tab-Rm as the cashier opens one: ANumber typed on its
    // pad in the display ADisplay (the Table row) and Enter; the guest count a
    // table's folio asks for as it opens given (two guests) on its pad and
    // taken. The folio window in front, or none.
    QPointer<TFolioCommonForm> OpenAtTableRoom(const QString& ADisplay, int ANumber)
    {
        auto* tableRoom = Till()->findChild<QAction*>(QStringLiteral("ActionTableRoom"));
        if (!tableRoom)
            return {};
        AtNextDialog([this, ADisplay, ANumber](QWidget* ADialog) {
            auto* display = ADialog->findChild<QWidget*>(ADisplay);
            if (!display) {
                Dismiss(ADialog);
                return;
            }
            AtNextDialog([this](QWidget* ACount) {
                auto* count = qobject_cast<TFolioPreDlg*>(ACount);
                if (!count) {
                    Dismiss(ACount);
                    return;
                }
                FGuestsGiven = true;
                TypeOnPad(count->rcadGuestCount(), QStringLiteral("2"));
                EnterOnPad(count, QStringLiteral("btnOK"));
            });
            TypeOnPad(display, QString::number(ANumber));
            EnterOnPad(ADialog, QStringLiteral("btnEnter"));
        });
        Press(tableRoom);
        TFolioCommonForm* folio = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] { return !QApplication::activeModalWidget() && (folio = ActiveFolioWindow()) != nullptr; }, 10000);
        AtNextDialog({});
        if (!opened)
            return {};
        TFolioMX& manager = folio->FolioXX()->FolioMX();
        return QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }) ? folio : nullptr;
    }

    // The first row of the window's list chosen (of AControl when it is the list).
    static int FirstShownColumn(const QAbstractItemView* AView)
    {
        const auto* table = qobject_cast<const QTableView*>(AView);
        const auto* tree = qobject_cast<const QTreeView*>(AView);
        int column = 0;
        while (column + 1 < AView->model()->columnCount()
               && ((table && table->isColumnHidden(column)) || (tree && tree->isColumnHidden(column))))
            ++column;
        return column;
    }

    static bool ChooseRow(QWidget* AWindow, QObject* AControl)
    {
        QList<QAbstractItemView*> views;
        if (auto* view = qobject_cast<QAbstractItemView*>(AControl))
            views << view;
        views << AWindow->findChildren<QAbstractItemView*>();
        for (QAbstractItemView* view : views) {
            if (!view->isVisible() || !view->model() || view->model()->rowCount() < 1)
                continue;
            // In a tree a row is a leaf: a group's heading stands for its rows.
            QModelIndex first = view->model()->index(0, 0);
            auto* tree = qobject_cast<QTreeView*>(view);
            while (tree && view->model()->hasChildren(first)) {
                tree->expand(first);
                first = view->model()->index(0, 0, first);
            }
            // On a column the list shows, where a click or a double-click lands.
            first = first.siblingAtColumn(FirstShownColumn(view));
            view->setFocus(Qt::MouseFocusReason);
            view->setCurrentIndex(first);
            if (view->selectionModel())
                view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
        return false;
    }

    // The row of the list AControl that shows AText chosen as a person chooses it:
    // clicked, or the list given the keyboard and the cursor moved to it.
    bool ChooseRowOf(QObject* AControl, const QString& AText)
    {
        auto* view = qobject_cast<QAbstractItemView*>(AControl);
        const QAbstractItemModel* model = view ? view->model() : nullptr;
        // In a tree the rows of each group's heading too.
        QModelIndex found;
        const auto look = [&](const QModelIndex& AParent) {
            for (int row = 0; model && !found.isValid() && row < model->rowCount(AParent); ++row)
                for (int column = 0; column < model->columnCount(AParent); ++column)
                    if (model->index(row, column, AParent).data().toString() == AText)
                        found = model->index(row, 0, AParent);
        };
        look({});
        for (int group = 0; qobject_cast<QTreeView*>(view) && !found.isValid() && group < model->rowCount(); ++group)
            look(model->index(group, 0));
        if (!found.isValid())
            return false;
        if (auto* tree = qobject_cast<QTreeView*>(view); tree && found.parent().isValid())
            tree->expand(found.parent());
        const int wanted = found.row();
        // A tree's row on its last column shown: its first columns may answer a
        // click of their own (a table's number and status change its state).
        int column = FirstShownColumn(view);
        if (auto* tree = qobject_cast<QTreeView*>(view); tree && found.parent().isValid()) {
            column = model->columnCount(found.parent()) - 1;
            while (column > 0 && tree->isColumnHidden(column))
                --column;
        }
        const QModelIndex cell = found.siblingAtColumn(column);
        view->scrollTo(cell);
        if (GetParam() == byMouse) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        } else {
            view->setFocus(Qt::TabFocusReason);
            if (found.parent().isValid()) {
                // From the top down through the headings and the rows to it.
                QTest::keyClick(view, Qt::Key_Home);
                for (int step = 0; step < 200 && view->currentIndex().siblingAtColumn(0) != found; ++step)
                    QTest::keyClick(view, Qt::Key_Down);
            }
            for (int step = 0; step < model->rowCount() && view->currentIndex().row() != wanted; ++step)
                QTest::keyClick(view, view->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
        }
        return view->currentIndex().isValid() && view->currentIndex().siblingAtColumn(0) == found
               && view->currentIndex().row() == wanted;
    }

    // ACount rows of the window's first list that has them chosen together, as a
    // person chooses them: the first clicked and the others Ctrl+clicked, or the
    // first given the keyboard and the others added with Shift+Down.
    bool ChooseRows(QWidget* AWindow, int ACount)
    {
        for (QAbstractItemView* view : AWindow->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model() || !view->selectionModel())
                continue;
            // The rows of a tree's first group that has enough of them.
            QModelIndex parent;
            auto* tree = qobject_cast<QTreeView*>(view);
            for (int group = 0; tree && group < view->model()->rowCount(); ++group) {
                const QModelIndex heading = view->model()->index(group, 0);
                if (view->model()->rowCount(heading) >= ACount) {
                    tree->expand(heading);
                    parent = heading;
                    break;
                }
            }
            if (view->model()->rowCount(parent) < ACount)
                continue;
            // Clicked on their last column shown: a list's first columns may answer a
            // click of their own (a table's number and status change its state).
            int column = view->model()->columnCount(parent) - 1;
            if (tree)
                while (column > 0 && tree->isColumnHidden(column))
                    --column;
            const QModelIndex first = view->model()->index(0, column, parent);
            view->scrollTo(first);
            if (GetParam() == byMouse) {
                for (int row = 0; row < ACount; ++row)
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, row ? Qt::ControlModifier : Qt::NoModifier,
                                      view->visualRect(view->model()->index(row, column, parent)).center());
            } else {
                view->setFocus(Qt::TabFocusReason);
                view->setCurrentIndex(first);
                view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                for (int row = 1; row < ACount; ++row)
                    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
            }
            return view->selectionModel()->selectedRows().size() >= ACount;
        }
        return false;
    }

    // The entry AEntry of the drop-down list chosen as a person chooses it: the list
    // opened and the entry clicked, or given the keyboard and stepped to with Down.
    bool ChooseEntry(QComboBox* AList, const QString& AEntry)
    {
        const int wanted = AList->findText(AEntry);
        if (wanted < 0)
            return false;
        if (GetParam() == byMouse) {
            QTest::mouseClick(AList, Qt::LeftButton, {}, AList->rect().center());
            QAbstractItemView* entries = AList->view();
            if (!QTest::qWaitFor([entries] { return entries->isVisible(); }, 2000))
                return false;
            // The opened list takes no click until the double-click time after its
            // opening has passed: the entry is clicked until the list closes.
            const QPoint at = entries->visualRect(AList->model()->index(wanted, AList->modelColumn())).center();
            const bool closed = QTest::qWaitFor(
                [&] {
                    if (!entries->isVisible())
                        return true;
                    QTest::mouseMove(entries->viewport(), at);
                    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, at);
                    return !entries->isVisible();
                },
                3000);
            if (!closed)
                return false;
        } else {
            AList->setFocus(Qt::TabFocusReason);
            for (int step = 0; step < AList->count() && AList->currentIndex() != wanted; ++step)
                QTest::keyClick(AList, AList->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            // An entry passed on the way that sets the list back (the order book's
            // month view with no month to show) is skipped in the opened list:
            // Alt+Down, the arrows there, and Return.
            if (AList->currentIndex() != wanted) {
                QTest::keyClick(AList, Qt::Key_Down, Qt::AltModifier);
                QAbstractItemView* entries = AList->view();
                if (!QTest::qWaitFor([entries] { return entries->isVisible(); }, 2000))
                    return false;
                for (int step = 0; step < AList->count() && entries->currentIndex().row() != wanted; ++step)
                    QTest::keyClick(entries, entries->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
                QTest::keyClick(entries, Qt::Key_Return);
            }
        }
        return AList->currentIndex() == wanted;
    }

    // The button at the right of the current row's cell under the heading
    // AHeading pressed: clicked, or by keys the cell made current by the arrow
    // keys and F4 pressed on it; false when the list has no such column.
    static bool PressCellButton(QAbstractItemView* AList, const QString& AHeading, bool AByKeys)
    {
        const QAbstractItemModel* model = AList->model();
        for (int column = 0; model && column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString() == AHeading) {
                const QModelIndex cell = model->index(qMax(0, AList->currentIndex().row()), column);
                if (!AByKeys) {
                    AList->scrollTo(cell);
                    const QRect rect = AList->visualRect(cell);
                    QTest::mouseClick(AList->viewport(), Qt::LeftButton, {},
                                      QPoint(rect.right() - 8, rect.center().y()));
                    return true;
                }
                AList->setFocus(Qt::TabFocusReason);
                if (!AList->currentIndex().isValid())
                    AList->setCurrentIndex(model->index(0, 0));
                const auto* view = qobject_cast<QTableView*>(AList);
                const auto place = [view](int AColumn) {
                    return view ? view->horizontalHeader()->visualIndex(AColumn) : AColumn;
                };
                for (int key = 0; key < 2 * model->columnCount() && AList->currentIndex().column() != column; ++key)
                    QTest::keyClick(AList, place(AList->currentIndex().column()) < place(column) ? Qt::Key_Right
                                                                                                 : Qt::Key_Left);
                if (AList->currentIndex().column() != column)
                    return false;
                QTest::keyClick(AList, Qt::Key_F4);
                return true;
            }
        return false;
    }

    // The rows a window shows in its lists.
    static int Rows(QWidget* AWindow)
    {
        int rows = 0;
        for (QAbstractItemView* view : AWindow->findChildren<QAbstractItemView*>())
            if (view->model() && view->isVisibleTo(AWindow))
                rows += view->model()->rowCount();
        return rows;
    }

    // The window of the registered name AClass that shows: a document window, a
    // dialog or a page of another window.
    static QWidget* Shown(const QString& AClass)
    {
        const QByteArray name = QByteArrayLiteral("vendrix::") + AClass.toLatin1();
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible()
                && (widget->inherits(name.constData()) || widget->property("VendrixOpenedAs").toString() == AClass))
                return widget;
        return nullptr;
    }

    // A window closed as its Cancel closes it: a modal one's loop ends.
    static void Dismiss(QWidget* AWindow)
    {
        if (auto* form = qobject_cast<TFormOrvanta*>(AWindow))
            form->SetModalResult(mrCancel);
        else if (auto* dialog = qobject_cast<QDialog*>(AWindow))
            dialog->reject();
        AWindow->close();
    }

    // The windows the till still shows besides itself, by class.
    QString StillOpen() const
    {
        QStringList open;
        if (QWidget* modal = QApplication::activeModalWidget())
            open << QString::fromLatin1(modal->metaObject()->className());
        for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
            if (sub->widget())
                open << QString::fromLatin1(sub->widget()->metaObject()->className());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != Till() && top->isVisible() && !qobject_cast<QMenu*>(top))
                open << QString::fromLatin1(top->metaObject()->className());
        return open.join(QStringLiteral(", "));
    }

    // Closes every window the till shows besides itself; true once none is left.
    bool CloseAll()
    {
        return QTest::qWaitFor(
            [this] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    Dismiss(modal);
                    return false;
                }
                bool any = false;
                for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList()) {
                    // The walk's sale stays for the roads that share it.
                    if (FSale && sub->widget() == FSale)
                        continue;
                    sub->close();
                    any = true;
                }
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top != Till() && top->isVisible() && !qobject_cast<QMenu*>(top)) {
                        top->close();
                        any = true;
                    }
                return !any;
            },
            10000);
    }

    // The sale a step of the road needs, made before the road starts as the
    // cashier makes it, and noted at that step as docs/windows.md words it; a
    // sale that cannot be made stops the road there. AOpened: the sale's folio
    // shows, opened by the road's own first step (Sales).
    void MakeTheSale(const TWindowRoad& ARoad, TWalked& AWalked, bool& AOpened)
    {
        const TSaleStep* sale = nullptr;
        const qsizetype at = SaleStepOf(ARoad.Steps, sale);
        if (at < 0)
            return;
        const auto failed = [&](const QString& AWhy) {
            AWalked.Stop = AWhy;
            AWalked.Needed = true;
            AWalked.StopStep = int(at);
        };
        if (sale->Sale == TSale::Billed) {
            // Once: the cash box's period holds it for every road after.
            if (!FBilled)
                FBilled = SellPayExactlyAndBill() && CloseAll();
            if (FBilled)
                AWalked.Typed.insert(int(at), QStringLiteral("two wares sold in Sales, paid in cash and billed"));
            else
                failed(QStringLiteral("no sale could be paid and billed"));
            return;
        }
        if (sale->Sale == TSale::CertificateSold) {
            // Once: the certificate stays open for every road after.
            if (!FCertificateSold)
                FCertificateSold = SellACertificate() && CloseAll();
            if (FCertificateSold)
                AWalked.Typed.insert(int(at),
                                     QStringLiteral("a gift certificate sold in Sales, paid in cash and billed"));
            else
                failed(QStringLiteral("no gift certificate could be sold, paid and billed"));
            return;
        }
        const bool onTable = sale->Sale == TSale::OnTable;
        // A table's sale serves one road: the kitchen order a road sends, or
        // leaves unsent, is that road's own.
        if (FSale && (FSaleOnTable != onTable || onTable))
            EndTheSale();
        if (!FSale || SoldLines() < 1) {
            EndTheSale();
            FSaleOnTable = onTable;
            FSale = SellAWare(FSold, onTable);
        }
        if (!FSale) {
            failed(onTable ? QStringLiteral("no ware could be sold on a table's folio")
                           : QStringLiteral("no ware could be sold on a sales folio"));
            return;
        }
        for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
            if (sub->widget() == FSale)
                Till()->MdiArea()->setActiveSubWindow(sub);
        QString made = onTable ? FSold
                                     + QStringLiteral(
                                           " sold on the folio of table %1 (Tab-Rm, \"%1\" in Table and Enter%2)")
                                           .arg(kSaleTable)
                                           .arg(FGuestsGiven ? QStringLiteral(", \"2\" guests and OK") : QString())
                               : FSold + QStringLiteral(" sold in Sales");
        if (sale->Sale == TSale::LineChosen) {
            if (!ChooseTheSoldLine()) {
                failed(QStringLiteral("the sold line could not be chosen"));
                return;
            }
            made += QStringLiteral(" and its line chosen");
        }
        if (sale->Sale == TSale::Moved)
            made += QStringLiteral(
                ", then the amount taken on the pad, \"Hansen\" found in the search and his row taken");
        // What the folio offers now is set by the main window's idle pass.
        (void)IdlePassesRun();
        AWalked.Typed.insert(int(at), made);
        AOpened = ARoad.Steps.first().Control == QLatin1String("ActionSales");
    }

    // After Move, the guest the lines go to found in the reservation search it
    // opens as the cashier finds him: the pad's amount taken, "Hansen" typed in
    // the search's field and the search started (Enter, or its button), then his
    // row taken with Enter. APhase counts what is done; true when the walk did a
    // part of it now. Each key that may open a window is pressed from the event
    // loop, as the walk's steps are.
    bool FindsTheGuest(const TStep& AStep, int& APhase)
    {
        const TSaleStep* sale = nullptr;
        if (SaleStepOf({AStep}, sale) != 0 || sale->Sale != TSale::Moved)
            return false;
        // The transfer's pad first: the amount it offers, the whole lines, taken
        // with its Enter.
        if (auto* pad = qobject_cast<TfTransPcs*>(QApplication::activeModalWidget()); pad && APhase == 0) {
            auto* frame = pad->findChild<TFrameNoPad*>();
            if (!frame)
                return false;
            APhase = 1;
            const QPointer<TfTransPcs> shown = pad;
            QTimer::singleShot(0, pad, [this, shown, frame] {
                if (!shown)
                    return;
                if (GetParam() == byMouse) {
                    Click(frame->btnEnter());
                    return;
                }
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused && shown->isAncestorOf(focused) ? focused : shown.data(), Qt::Key_Enter,
                                Qt::KeypadModifier);
            });
            return true;
        }
        if (APhase == 1)
            return SearchesOnTheWay(QStringLiteral("Hansen"), APhase);
        auto* search = OpenSearch();
        if (!search)
            return false;
        TReservationList* list = search->ReservationList();
        if (APhase == 2 && list && !list->Items().empty()) {
            APhase = 3;
            const QPointer<QTableWidget> grid = list->StringGrid1();
            QTimer::singleShot(0, grid, [grid] {
                if (!grid)
                    return;
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Return);
            });
            return true;
        }
        return false;
    }

    // The reservation search a step opened on the way, shown among the document
    // windows with no dialog over it.
    static TfrmSearchCriteriaResVendrix* OpenSearch()
    {
        auto* search = qobject_cast<TfrmSearchCriteriaResVendrix*>(
            Shown(QStringLiteral("TfrmSearchCriteriaResVendrix")));
        return search && !QApplication::activeModalWidget() ? search : nullptr;
    }

    // AName typed in the reservation search the step opened, as the cashier types
    // it, and the search started (Enter, or its button). APhase (1 before) is 2
    // once done; true when the walk did it now.
    bool SearchesOnTheWay(const QString& AName, int& APhase)
    {
        auto* search = OpenSearch();
        if (APhase != 1 || !search || !search->edSearchValue()->isVisible())
            return false;
        APhase = 2;
        Type(search->edSearchValue(), AName);
        const QPointer<TfrmSearchCriteriaResVendrix> found = search;
        QTimer::singleShot(0, search, [this, found] {
            if (!found)
                return;
            if (GetParam() == byKeys)
                QTest::keyClick(found->edSearchValue(), Qt::Key_Return);
            else
                QTest::mouseClick(found->sbMySearch(), Qt::LeftButton, {}, found->sbMySearch()->rect().center());
        });
        return true;
    }

    // The button of APressed pressed in the window the step opened on the way,
    // once it is in front; ANote tells what was pressed. APressedYet is true
    // after; true when the walk pressed it now.
    bool PressesOnTheWay(const TPressedOnTheWay& APressed, bool& APressedYet, QString& ANote)
    {
        QWidget* opened = APressedYet ? nullptr : Shown(APressed.Opens);
        QWidget* modal = QApplication::activeModalWidget();
        if (!opened || (modal && modal != opened && !modal->isAncestorOf(opened)))
            return false;
        auto* button = opened->findChild<QAbstractButton*>(APressed.Button);
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        APressedYet = true;
        ANote = u'"' + OwnCaption(button) + QStringLiteral("\" pressed in the window it opens");
        const QPointer<QAbstractButton> to = button;
        QTimer::singleShot(0, button, [this, to] {
            if (to)
                Press(to);
        });
        return true;
    }

    // The address type dialog a move opened closed as the cashier leaves it:
    // No to saving its data, and the lines stay on the walk's sale.
    void LeaveTheMove()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* types = qobject_cast<TAddressTypeForm*>(top); types && types->isVisible()) {
                prompter.Answers = {int(mrNo)};
                types->close();
                prompter.Answers.clear();
            }
    }

    // The looks at a control not offered yet: the main window's idle passes,
    // which set what is offered, counted from the first look.
    struct TLooking {
        QElapsedTimer Since;
        int Passes = 0;
        QMetaObject::Connection Counting;
        ~TLooking() { QObject::disconnect(Counting); }
    };

    // Whether the walk looks again at a control not offered yet: until the idle
    // pass has run twice since the first look (the pass that saw the new state,
    // and one after it) and three seconds have gone by, so that a busy machine,
    // on which the passes come late, gets as long as it needs.
    bool LooksAgain(TLooking& ALooking)
    {
        if (!ALooking.Since.isValid()) {
            ALooking.Since.start();
            if (auto* pass = Till()->findChild<QTimer*>(QStringLiteral("ActionUpdateTimer")))
                ALooking.Counting = QObject::connect(pass, &QTimer::timeout, pass, [&ALooking] { ++ALooking.Passes; });
            else
                ALooking.Passes = 2;
        }
        return ALooking.Passes < 2 || ALooking.Since.elapsed() < 3000;
    }

    // The first ware of the bar's first group sold on a new sales folio (the
    // folio of the table kSaleTable), by the mouse or by keys, a pieces pad
    // answered with its one piece; the folio, or none when nothing was sold.
    // AName: the ware's caption.
    QPointer<TFolioCommonForm> SellAWare(QString& AName, bool AOnTable)
    {
        QPointer<TFolioCommonForm> folio = AOnTable ? OpenAtTableRoom(QStringLiteral("RCADigitalTable"), kSaleTable)
                                                    : QPointer<TFolioCommonForm>(OpenSalesFolio());
        if (!folio)
            return {};
        const QList<TColorSpeedButton*> wares = WareButtons();
        auto* lines = folio->findChild<QAbstractItemView*>(QStringLiteral("gtvTransaction"));
        if (wares.isEmpty() || !lines || !lines->model())
            return {};
        AName = Plain(wares.first()->text());
        PressWare(0);
        if (!QTest::qWaitFor([&] { return folio && lines->model()->rowCount() > 0; }, 5000))
            return {};
        return folio;
    }

    // The sample's gift certificate sold on a new sales folio as the cashier
    // sells one: its group chosen and its ware pressed (by the mouse, or Tab,
    // the arrows and Enter), paid in cash and billed. False when it was not.
    bool SellACertificate()
    {
        TFolioCommonForm* folio = OpenSalesFolio();
        TDataSpeedButtonPanel* groups = Panel("DSBPanelWareGroups");
        TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
        if (!folio || !groups || !wares)
            return false;
        const auto pressed = [this](TDataSpeedButtonPanel* APanel, const QString& ACaption, Qt::Key ATab) {
            TColorSpeedButton* button = nullptr;
            if (!QTest::qWaitFor([&] {
                    for (TColorSpeedButton* shown : APanel->Buttons())
                        if (Plain(shown->text()) == ACaption && shown->isEnabled())
                            button = shown;
                    return button != nullptr;
                }))
                return false;
            if (GetParam() == byMouse) {
                Click(button);
                return true;
            }
            TabTo(APanel, ATab);
            if (HasFatalFailure())
                return false;
            ArrowTo(button);
            if (HasFatalFailure())
                return false;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return true;
        };
        const int number = folio->FolioXX()->FolioMX().FolioId();
        if (!pressed(groups, QStringLiteral("Gift certificates"), Qt::Key_Backtab)
            || !pressed(wares, QStringLiteral("Gift certificate"), Qt::Key_Tab)
            || !QTest::qWaitFor([&] { return StoredBalance(folio) > TCurrency(); }))
            return false;
        PayExactlyInCash(folio);
        if (HasFailure())
            return false;
        SaleRoadSale::Press("ButtonBill", "ActionBill");
        return !HasFatalFailure() && QTest::qWaitFor([&] { return IsValidBill(NewestBill(number)); })
               && QTest::qWaitFor([&] { return folio->FolioXX()->FolioMX().FolioAction() == faNone; });
    }

    // The lines the walk's sale shows on its folio.
    int SoldLines() const
    {
        auto* lines = FSale ? FSale->findChild<QAbstractItemView*>(QStringLiteral("gtvTransaction")) : nullptr;
        return lines && lines->model() ? lines->model()->rowCount() : 0;
    }

    // The sold line chosen as the cashier chooses it: clicked, or the lines given
    // the keyboard and the cursor moved along it (End, Home), which chooses its
    // row.
    bool ChooseTheSoldLine()
    {
        auto* lines = FSale->findChild<QAbstractItemView*>(QStringLiteral("gtvTransaction"));
        const QModelIndex first = lines->model()->index(0, 0);
        if (GetParam() == byMouse) {
            QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(first).center());
        } else {
            lines->setFocus(Qt::TabFocusReason);
            QTest::keyClick(lines, Qt::Key_End);
            QTest::keyClick(lines, Qt::Key_Home);
        }
        return QTest::qWaitFor(
            [lines] { return lines->selectionModel() && lines->selectionModel()->selectedRows().size() == 1; }, 3000);
    }

    // The walk's sale taken back as the cashier takes one back: its folio window
    // closed, Yes to removing its lines and a reason given in the deletion's
    // note. False when the folio stays.
    bool EndTheSale()
    {
        if (!FSale)
            return true;
        const QPointer<TFolioCommonForm> sale = std::exchange(FSale, nullptr);
        prompter.Answers = {int(mrYes)};
        AtNextDialog([this](QWidget* ADialog) {
            if (auto* note = qobject_cast<TDeleteTransactionNoteForm*>(ADialog))
                GiveAReason(note);
            else
                Dismiss(ADialog);
        });
        const auto closeTheSale = [&] {
            for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
                if (sub->widget() == sale)
                    QTimer::singleShot(0, sub, &QMdiSubWindow::close);
        };
        closeTheSale();
        // Unsent kitchen lines bring the kitchen's window up first. Its Close sends
        // nothing; where the hotel has every order printed, Print sends it and its
        // preview is closed. Then the folio is closed again (Cancel would keep it).
        bool leftTheKitchen = false;
        const bool ended = QTest::qWaitFor(
            [&] {
                QList<QWidget*> windows = QApplication::topLevelWidgets();
                for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
                    windows << sub->widget();
                for (QWidget* window : windows) {
                    if (!window || !window->isVisible())
                        continue;
                    if (auto* kitchen = qobject_cast<TKitchenForm*>(window)) {
                        (kitchen->BtnClose->isEnabled() ? kitchen->BtnClose : kitchen->BtnSend)->click();
                        leftTheKitchen = true;
                        return false;
                    }
                    if (qobject_cast<TKitchenPreviewForm*>(window)) {
                        window->close();
                        return false;
                    }
                }
                if (leftTheKitchen && sale && !QApplication::activeModalWidget()) {
                    leftTheKitchen = false;
                    closeTheSale();
                }
                return !sale && !QApplication::activeModalWidget();
            },
            10000);
        AtNextDialog({});
        prompter.Answers.clear();
        EXPECT_TRUE(ended) << "the walk's sale was not taken back: " << prompter.Messages.join(u'|').toStdString();
        return ended;
    }

    // The first reason chosen and a word typed in the deletion's note, and Save
    // clicked.
    static void GiveAReason(TDeleteTransactionNoteForm* ANote)
    {
        if (const QList<QRadioButton*> reasons = ANote->Reasons(); !reasons.isEmpty())
            QTest::mouseClick(reasons.first(), Qt::LeftButton, {}, QPoint(8, reasons.first()->height() / 2));
        QTest::mouseClick(ANote->Memo()->viewport(), Qt::LeftButton);
        QTest::keyClicks(ANote->Memo(), QStringLiteral("The walk ends"));
        if (ANote->bbSave()->isEnabled())
            QTest::mouseClick(ANote->bbSave(), Qt::LeftButton, {}, ANote->bbSave()->rect().center());
        else
            Dismiss(ANote);
    }

    // Follows the road as a person does, from the main window: each control worked
    // in the window the road has reached, until its window shows. The windows on
    // the way may be modal: the walk goes on from a timer, which runs inside their
    // event loops.
    TWalked Walk(const TWindowRoad& ARoad)
    {
        TWalked walked;
        if (!NeedsTheSoldWare(ARoad.Steps))
            EndTheSale();
        bool openedBySale = false;
        if (!CloseAll())
            walked.Stop = QStringLiteral("the windows of the road before stay open (") + StillOpen() + u')';
        else
            MakeTheSale(ARoad, walked, openedBySale);
        int step = walked.StopStep >= 0 ? walked.StopStep : 0;
        bool waiting = false;
        bool done = !walked.Stop.isEmpty();
        bool unwound = false;
        // How long a pressed control may take to open its window: a road that
        // must open, or that the walk made a sale for, waits long, the others,
        // which often open nothing on the sample, less (every road is walked in
        // one test).
        const TSaleStep* sale = nullptr;
        const int waitFor = ARoad.Steps.size() == 1 || kMustOpen.contains(ARoad.Window)
                                    || SaleStepOf(ARoad.Steps, sale) >= 0
                                ? 8000
                                : 3000;
        QPointer<QWidget> lastModal;
        int modalTicks = 0;
        QElapsedTimer since;
        TLooking looking;
        int guestFound = 0;
        // The step whose First the walk has pressed.
        int firstPressedAt = -1;
        QString firstNote;
        // The search on the way: 1 until the name is typed and searched.
        int searchedFor = 1;
        // The button pressed on the way.
        bool pressedOnTheWay = false;
        QString pressedNote;
        QTimer tick;
        tick.setInterval(50);
        const auto stop = [&](const QString& AWhy, bool ANeeded) {
            walked.Stop = AWhy;
            walked.Needed = ANeeded;
            walked.StopStep = step;
            done = true;
        };
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (done) {
                // Closed from inside out: each modal window's loop returns; one that
                // stays after its Cancel is hidden, which ends its loop too. A pop-up
                // menu open on the way is closed first.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popup->close();
                    return;
                }
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    if (modal == lastModal && ++modalTicks > 20) {
                        modal->hide();
                    } else if (modal != lastModal) {
                        lastModal = modal;
                        modalTicks = 0;
                    }
                    Dismiss(modal);
                    return;
                }
                // A window shown modally inside another (a child, not a window of
                // its own) ends its loop at its Cancel too.
                for (TFormOrvanta* form : Till()->findChildren<TFormOrvanta*>())
                    if (form->isVisible() && !form->isWindow() && form->windowModality() != Qt::NonModal) {
                        Dismiss(form);
                        return;
                    }
                unwound = true;
                return;
            }
            const TStep& at = ARoad.Steps.at(step);
            const QString next = step + 1 < ARoad.Steps.size() ? ARoad.Steps.at(step + 1).Window : ARoad.Window;
            if (waiting) {
                if (QWidget* shown = Shown(next)) {
                    waiting = false;
                    if (++step == ARoad.Steps.size()) {
                        walked.Opened = true;
                        walked.Rows = Rows(shown);
                        Picture(ARoad.Window, shown);
                        done = true;
                    }
                } else if (FindsTheGuest(at, guestFound)) {
                    since.restart();
                } else if (const TSearchedOnTheWay* searched = SearchedAt(at.Window, at.Control);
                           searched && SearchesOnTheWay(searched->Name, searchedFor)) {
                    since.restart();
                } else if (const TPressedOnTheWay* pressed = PressedAt(at.Window, at.Control);
                           pressed && PressesOnTheWay(*pressed, pressedOnTheWay, pressedNote)) {
                    const QString before = walked.Typed.value(step);
                    walked.Typed.insert(step, before.isEmpty() ? pressedNote
                                                               : before + QStringLiteral(", then ") + pressedNote);
                    since.restart();
                } else if (since.elapsed() > waitFor) {
                    stop(QStringLiteral("it opened nothing")
                             + (prompter.Messages.isEmpty()
                                    ? QString()
                                    : QStringLiteral(" (") + prompter.Messages.join(u'|') + u')'),
                         !at.Needs.isEmpty());
                }
                return;
            }
            QWidget* window = step == 0 ? Till() : Shown(at.Window);
            if (!window) {
                stop(at.Window + QStringLiteral(" went"), false);
                return;
            }
            QObject* control = FindControl(window, at.Control);
            if (!control) {
                walked.Captions << QString();
                // A control the window builds only with what the step needs.
                stop(QStringLiteral("no control ") + at.Control + QStringLiteral(" in ") + at.Window,
                     !at.Needs.isEmpty());
                return;
            }
            ShowPagesOf(control);
            walked.Captions << Caption(control);
            // The sale's Sales opened the window of the next step.
            if (step == 0 && std::exchange(openedBySale, false)) {
                waiting = true;
                since.restart();
                return;
            }
            // The step's First before its row is chosen: a list's Insert makes the row.
            const TMade* made = MadeAt(at.Window, at.Control, next);
            if (made && !made->First.isEmpty() && std::exchange(firstPressedAt, step) != step) {
                QObject* first = FindControl(window, made->First);
                QString whyNotFirst;
                if (!first || !Offered(first, whyNotFirst)) {
                    stop(made->First + QStringLiteral(": ") + (first ? whyNotFirst : QStringLiteral("no such control")),
                         false);
                    return;
                }
                ShowPagesOf(first);
                const QString before = walked.Typed.value(step);
                const auto* choice = qobject_cast<QAbstractButton*>(first);
                firstNote = (before.isEmpty() ? QString() : before + QStringLiteral(", ")) + u'"' + OwnCaption(first)
                            + (choice && choice->isCheckable() ? QStringLiteral("\" chosen")
                                                               : QStringLiteral("\" pressed"));
                walked.Typed.insert(step, firstNote);
                Press(first);
            }
            if (at.ChosenRow) {
                const TRowChosen* chosen = RowChosenOn(ARoad, at);
                QObject* list = chosen && !chosen->List.isEmpty() ? window->findChild<QObject*>(chosen->List) : control;
                if (chosen ? !ChooseRowOf(list, chosen->Row) : !ChooseRow(window, control)) {
                    stop(QStringLiteral("no row to choose in ") + at.Window, !at.Needs.isEmpty());
                    return;
                }
                if (chosen)
                    walked.Typed.insert(step, QStringLiteral("the row of ") + chosen->Row);
            }
            const QList<const TTyped*> typedAt = TypedAt(at.Window, at.Control, next);
            for (qsizetype i = 0; i < typedAt.size(); ++i) {
                const TTyped* typed = typedAt.at(i);
                auto* field = window->findChild<QWidget*>(typed->Field);
                auto* line = qobject_cast<QLineEdit*>(field);
                auto* text = qobject_cast<QPlainTextEdit*>(field);
                if (!line && !text && !qobject_cast<TRCADigital*>(field)) {
                    stop(QStringLiteral("no field ") + typed->Field + QStringLiteral(" in ") + at.Window, false);
                    return;
                }
                // After what the step's First did, and the fields typed before.
                const QString before = i > 0                    ? walked.Typed.value(step)
                                       : firstPressedAt == step ? firstNote
                                                                : QString();
                walked.Typed.insert(step, (before.isEmpty() ? QString() : before + QStringLiteral(", ")) + u'"'
                                              + typed->Text + QStringLiteral("\" in ") + FieldCaption(field));
                if (line)
                    Type(line, typed->Text);
                else if (text)
                    TypeText(text, typed->Text);
                else
                    TypeOnPad(field, typed->Text);
            }
            QString whyNot;
            if (!Offered(control, whyNot)) {
                // After the walk's sale, for the row chosen and for the window that
                // came to the front, the main window's idle pass sets what is
                // offered: a person looks a moment before pressing.
                const bool mainsOwn = window != Till() && !window->findChild<QObject*>(at.Control);
                if (const TSaleStep* sale = nullptr;
                    (SaleStepOf({at}, sale) == 0 || at.ChosenRow || mainsOwn) && LooksAgain(looking)) {
                    walked.Captions.removeLast();
                    return;
                }
                stop(at.Control + QStringLiteral(": ") + whyNot, !at.Needs.isEmpty());
                return;
            }
            if (made && made->Rows > 1) {
                walked.Typed.insert(step, QStringLiteral("%1 rows chosen").arg(made->Rows));
                if (!ChooseRows(window, made->Rows)) {
                    stop(QStringLiteral("fewer than %1 rows to choose in ").arg(made->Rows) + at.Window, true);
                    return;
                }
            }
            if (made && !made->Column.isEmpty())
                walked.Typed.insert(step, QStringLiteral("the button in ") + made->Column);
            if (made && !made->List.isEmpty()) {
                auto* list = window->findChild<QComboBox*>(made->List);
                if (!list) {
                    stop(QStringLiteral("no list ") + made->List + QStringLiteral(" in ") + at.Window, false);
                    return;
                }
                const QString before = walked.Typed.value(step);
                walked.Typed.insert(step, (before.isEmpty() ? QString() : before + QStringLiteral(", ")) + u'"'
                                              + made->Entry + QStringLiteral("\" chosen in ") + FieldCaption(list));
                ShowPagesOf(list);
                if (!ChooseEntry(list, made->Entry)) {
                    stop(QStringLiteral("no entry ") + made->Entry + QStringLiteral(" in ") + made->List, false);
                    return;
                }
            }
            if (made && !made->Switch.isEmpty()) {
                auto* toggle = window->findChild<TSlideToggle*>(made->Switch);
                auto* box = window->findChild<QCheckBox*>(made->Switch);
                if (!toggle && !box) {
                    stop(QStringLiteral("no switch ") + made->Switch + QStringLiteral(" in ") + at.Window, false);
                    return;
                }
                QWidget* on = toggle ? static_cast<QWidget*>(toggle) : box;
                const auto checked = [toggle, box] { return toggle ? toggle->Checked() : box->isChecked(); };
                const QString before = walked.Typed.value(step);
                walked.Typed.insert(step, (before.isEmpty() ? QString() : before + QStringLiteral(", "))
                                              + (toggle ? Plain(toggle->Caption()) + QStringLiteral(" switched on")
                                                        : Plain(box->text()) + QStringLiteral(" ticked")));
                if (!checked()) {
                    ShowPagesOf(on);
                    if (GetParam() == byMouse) {
                        QTest::mouseClick(on, Qt::LeftButton, {}, ClickPoint(on));
                    } else {
                        on->setFocus(Qt::TabFocusReason);
                        QTest::keyClick(on, Qt::Key_Space);
                    }
                }
                if (!checked()) {
                    stop(made->Switch + QStringLiteral(" did not switch on in ") + at.Window, false);
                    return;
                }
            }
            if (made && !made->Entry.isEmpty() && made->List.isEmpty()) {
                if (auto* list = qobject_cast<QComboBox*>(control))
                    walked.Typed.insert(step, u'"' + made->Entry + QStringLiteral("\" in ") + FieldCaption(list));
                else
                    walked.Typed.insert(step, u'"' + made->Entry + QStringLiteral("\" pressed"));
            }
            if (const TSearchedOnTheWay* searched = SearchedAt(at.Window, at.Control)) {
                const QString before = walked.Typed.value(step);
                walked.Typed.insert(step, (before.isEmpty() ? QString() : before + QStringLiteral(", then ")) + u'"'
                                              + searched->Name
                                              + QStringLiteral("\" typed in the search it opens and searched"));
            }
            if (made && !made->Cell.isEmpty())
                walked.Typed.insert(step, u'"' + made->Text + QStringLiteral("\" typed in ") + made->Cell
                                              + QStringLiteral(" of the new line and Enter"));
            if (made && made->PopUp) {
                const QString before = walked.Typed.value(step);
                walked.Typed.insert(step, before.isEmpty() ? QStringLiteral("its pop-up opened")
                                                           : before + QStringLiteral(", then its pop-up opened"));
            }
            if (made && !made->Swiped.isEmpty())
                walked.Typed.insert(step, u'"' + made->Swiped + QStringLiteral("\" swiped on the card reader"));
            prompter.Messages.clear();
            if (made && made->Yes)
                prompter.Answers = {int(mrYes)};
            waiting = true;
            since.restart();
            QPointer<QObject> pressed = control;
            const QString entry = made && made->List.isEmpty() ? made->Entry : QString();
            const QString column = made ? made->Column : QString();
            const bool popUp = made && made->PopUp;
            const QString cell = made ? made->Cell : QString();
            const QString text = made ? made->Text : QString();
            const QPointer<QWidget> in = window;
            const QString track = made ? made->Swiped : QString();
            const bool byKeys = GetParam() != byMouse;
            QTimer::singleShot(0, Till(), [this, pressed, entry, column, popUp, cell, text, in, track, byKeys] {
                if (!pressed)
                    return;
                if (!track.isEmpty())
                    Swipe(qobject_cast<QWidget*>(pressed.data()), track);
                else if (popUp)
                    OpenPopUp(qobject_cast<QWidget*>(pressed.data()));
                else if (auto* list = qobject_cast<QComboBox*>(pressed.data()); list && !entry.isEmpty())
                    ChooseEntry(list, entry);
                else if (auto* cells = qobject_cast<QAbstractItemView*>(pressed.data()); cells && !column.isEmpty())
                    PressCellButton(cells, column, byKeys);
                else if (!entry.isEmpty())
                    PressButtonOf(pressed, entry);
                else
                    Press(pressed);
                if (!cell.isEmpty() && in)
                    TypeInCell(in, cell, text);
            });
        });
        LeaveDialogsToTheCase(true);
        if (!done)
            tick.start();
        else
            unwound = true;
        const bool ended = QTest::qWaitFor([&] { return done && unwound; }, 90000);
        tick.stop();
        if (!ended && walked.Stop.isEmpty())
            walked.Stop = QStringLiteral("the road did not end");
        LeaveTheMove();
        CloseAll();
        LeaveDialogsToTheCase(false);
        if (!QTest::qWaitForWindowActive(Till(), 1000))
            Activate(Till());
        return walked;
    }

    // The road as docs/windows.md words it: the captions on the way.
    static QString RoadText(const TWindowRoad& ARoad, const TWalked& AWalked)
    {
        QStringList parts;
        for (qsizetype i = 0; i < ARoad.Steps.size(); ++i) {
            const TStep& step = ARoad.Steps.at(i);
            QString part = i < AWalked.Captions.size() && !AWalked.Captions.at(i).isEmpty()
                               ? AWalked.Captions.at(i)
                               : u'`' + step.Control + u'`';
            if (step.ChosenRow)
                part = QStringLiteral("a row › ") + part;
            const QString typed = AWalked.Typed.value(int(i));
            if (!step.Needs.isEmpty())
                part += QStringLiteral(" (") + step.Needs + (typed.isEmpty() ? QString() : QStringLiteral(": ") + typed)
                        + u')';
            else if (!typed.isEmpty())
                part += QStringLiteral(" (") + typed + u')';
            parts << part;
        }
        return parts.join(QStringLiteral(" › "));
    }

    // The windows' list as docs/windows.md holds it.
    static QString Listing(const QList<TWindowRoad>& ARoads, const QMap<QString, TWalked>& AWalked)
    {
        QString text = QStringLiteral(
            "# Windows and how to reach them\n\n"
            "<!-- Generated by tests/shell/saleroad/WindowPathsDbTest.cpp from the form registry's roads and the "
            "main window's menus and bars; VENDRIX_GOLDEN_UPDATE=1 rewrites it. -->\n\n"
            "Every window the program registers, and the road to it from the main window after a login, as the "
            "program declares it: the window's own menu entry or bar button, or the window and the control there "
            "that open it (the roads of its form registration), with the captions the till shows on the way. A "
            "menu entry, a button or a control may be hidden or disabled by the user's rights and the hotel's "
            "settings; a step that needs more than its control says so in brackets.\n\n"
            "## From the main window's menus and bars\n\n| Window | Control | Road |\n|---|---|---|\n");
        for (const TWindowRoad& road : ARoads)
            if (road.Steps.size() == 1)
                text += QStringLiteral("| `%1` | `%2` | %3 |\n")
                            .arg(road.Window, road.Steps.first().Control, RoadText(road, AWalked.value(road.Window)));
        text += QStringLiteral("\n## Inside another window\n\n| Window | Opened from | Control | Road |\n"
                               "|---|---|---|---|\n");
        for (const TWindowRoad& road : ARoads)
            if (road.Steps.size() > 1)
                text += QStringLiteral("| `%1` | `%2` | `%3` | %4 |\n")
                            .arg(road.Window, road.Steps.last().Window, road.Steps.last().Control,
                                 RoadText(road, AWalked.value(road.Window)));
        text += QStringLiteral("\n## Without a road from the main window\n\n| Window | Why |\n|---|---|\n");
        for (const TWindowRoad& road : ARoads)
            if (road.Steps.isEmpty())
                text += QStringLiteral("| `%1` | %2 |\n").arg(road.Window, road.Reason);
        text += QStringLiteral(
            "\n## What the walk gives the sample hotel\n\n"
            "The road test walks on the sample hotel (scripts/sample-hotel.sh) logged in as its "
            "cashier, who may also set the hotel up. Before the till starts it gives the hotel "
            "the settings these windows need, as an administrator sets the hotel up; on the way "
            "it types the names in brackets before it presses the control after them, and makes the sales there as "
            "the cashier makes them (one taken back after its roads).\n\n"
            "| Window | Setting |\n|---|---|\n");
        for (const TPrepared& prepared : kPrepared)
            text += QStringLiteral("| `%1` | %2 |\n").arg(prepared.Window, prepared.Setting);
        for (const TForTheRoad& own : kForTheRoad)
            text += QStringLiteral("| `%1` | %2 |\n").arg(own.Window, own.Setting);
        for (const TAsMaster& master : kAsMaster)
            text += QStringLiteral("| `%1` | %2 |\n").arg(master.Window, master.Setting);
        text += QStringLiteral(
            "\n## Roads the walk does not finish on the sample hotel\n\n"
            "The road test follows every road above on the sample hotel; these stop on the way, at the control "
            "named (not offered there, or it opened nothing), where the sample does not give what a step needs (a "
            "setting, a record, a state of the window) or the road is yet to be mended; the reason is what the "
            "step "
            "needs, or else what the walk met there, with the program's messages in brackets.\n\n"
            "| Window | Where it stops | Why |\n|---|---|---|\n");
        for (const TWindowRoad& road : ARoads)
            if (const auto walked = AWalked.constFind(road.Window); walked != AWalked.cend() && !walked->Opened)
                if (walked->StopStep >= 0 && walked->StopStep < road.Steps.size()) {
                    // What the step needs is the reason; what the walk met there
                    // without it (not offered yet, or nothing opened) depends on
                    // how soon the window was pressed.
                    const TStep& at = road.Steps.at(walked->StopStep);
                    QString why = walked->Stop;
                    if (why.startsWith(at.Control + QStringLiteral(": ")))
                        why.remove(0, at.Control.size() + 2);
                    why = why.replace(u'|', QStringLiteral("; ")).simplified();
                    if (at.Needs.startsWith(QStringLiteral("with ")))
                        why = QStringLiteral("it is offered only ") + at.Needs;
                    else if (!at.Needs.isEmpty())
                        why = QStringLiteral("it needs ") + at.Needs;
                    text += QStringLiteral("| `%1` | `%2` of `%3` | %4 |\n")
                                .arg(road.Window, at.Control, at.Window, why);
                }
        return text;
    }

    // Every road followed once. A road from the main window's own menus and bars,
    // and the roads of kMustOpen, must open their window unless they stop at a step
    // that needs what the sample does not give; the other roads that stop are
    // noted, and docs/windows.md lists where they stop.
    QMap<QString, TWalked> WalkEveryRoad(const QList<TWindowRoad>& ARoads, QStringList& ANotes)
    {
        // The windows the sample hotel fills with rows.
        const QStringList filled{QStringLiteral("TformMultiPurposeVendrix"),
                                 QStringLiteral("TfrmSearchCriteriaResVendrix"),
                                 QStringLiteral("TTablesForm"),
                                 QStringLiteral("TGiftCertificateForm"),
                                 QStringLiteral("TCashBoxReportForm"),
                                 QStringLiteral("TJournalReportFrm"),
                                 QStringLiteral("TformSelectRoom")};
        QMap<QString, TWalked> all;
        // While a road is mended, WP_ONLY=TClassA,TClassB walks only the roads to
        // those windows (the windows list then differs from docs/windows.md).
        const QString only = qEnvironmentVariable("WP_ONLY");
        // The roads that share the walk's sale first, one after another.
        QList<TWindowRoad> order = ARoads;
        std::stable_partition(order.begin(), order.end(),
                              [](const TWindowRoad& ARoad) { return NeedsTheSoldWare(ARoad.Steps); });
        // The roads that change the hotel after the others.
        std::stable_partition(order.begin(), order.end(),
                              [](const TWindowRoad& ARoad) { return !kWalkedLast.contains(ARoad.Window); });
        // The user switch's login, cancelled, leaves the till without its user: its
        // road is walked last.
        std::stable_partition(order.begin(), order.end(),
                              [](const TWindowRoad& ARoad) { return ARoad.Window != QLatin1String("TFormLogin"); });
        // The master's roads after them, on a till started again for the master.
        std::stable_partition(order.begin(), order.end(),
                              [](const TWindowRoad& ARoad) { return !NeedsMaster(ARoad.Window); });
        bool asMaster = false;
        for (const TWindowRoad& road : order) {
            if (road.Steps.isEmpty() || (!only.isEmpty() && !only.split(u',').contains(road.Window)))
                continue;
            if (NeedsMaster(road.Window) && !std::exchange(asMaster, true))
                StartAsMaster();
            const TForTheRoad* own = ForTheRoad(road.Window);
            const QString sample = own ? THotelSetupTX::Setting(own->Key, 0) : QString();
            if (own) {
                EXPECT_TRUE(THotelSetupTX::SetSetting(own->Key, own->Value, 0)) << road.Window.toStdString();
            }
            const TWalked walked = Walk(road);
            if (own) {
                EXPECT_TRUE(THotelSetupTX::SetSetting(own->Key, sample, 0)) << road.Window.toStdString();
            }
            std::cout << "[ walk ] " << road.Window.toStdString() << (walked.Opened ? " opened" : " stopped: ")
                      << walked.Stop.toStdString() << " | " << RoadText(road, walked).toStdString() << std::endl;
            all.insert(road.Window, walked);
            const std::string what = road.Window.toStdString() + " by " + RoadText(road, walked).toStdString();
            if (!walked.Opened && (walked.Needed || (road.Steps.size() > 1 && !kMustOpen.contains(road.Window))))
                ANotes << road.Window + QStringLiteral(": ") + walked.Stop;
            else
                EXPECT_TRUE(walked.Opened) << what << ": " << walked.Stop.toStdString();
            if (walked.Opened && filled.contains(road.Window) && walked.Rows <= 0)
                ANotes << road.Window + QStringLiteral(": opened without rows on the sample");
        }
        EndTheSale();
        CloseAll();
        return all;
    }

    // The walk's sale on its folio, shared by the roads that need it, and the
    // ware sold.
    QPointer<TFolioCommonForm> FSale;
    bool FSaleOnTable = false;
    // The table's folio asked for its guests as it opened.
    bool FGuestsGiven = false;
    QString FSold;
    // The paid and billed sale the X/Z report counts is made.
    bool FBilled = false;
    // The gift certificate the certificates' list shows is sold.
    bool FCertificateSold = false;

    void TearDown() override
    {
        SampleHotelTill::TearDown();
        // The master login is the process's: the next case's installation has none.
        TMasterLogin::Configure(QString(), QString());
        // So is the hotel images' store.
        TMailCL::SetPictureStore(TPictureStore{});
        TFTPCL::SetCertificateAuthorities(QString());
        // And the channel service's certificate authority.
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities({});
    }

    // The till started again with a master login installed as its installer
    // installs one: the lines of the key file, with the hash of a password made
    // for this run only, read as the program reads them before its start. The
    // master's name goes in the Bar's PIN field, and the master password in the
    // dialog that asks for it.
    void StartAsMaster()
    {
        const QString name = QStringLiteral("MAKER");
        const QString password = TString::RandomPassword(20);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString keys = folder.filePath(QStringLiteral("cipher.ini"));
        QFile file(keys);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(
            ("MasterLogin=" + name + "\nMasterPasswordHash=" + TString::MakePasswordHash(password) + "\n").toUtf8());
        file.close();
        TMasterLogin::ConfigureFromKeyFile(keys);
        ASSERT_EQ(TMasterLogin::Name(), name);
        ASSERT_TRUE(Restart([&](TFormLogin* ADialog) {
            TLoginFrame* frame = ADialog->LoginFrame;
            const int bar = frame->cbDepartment->findText(TSampleHotel::DepartmentName());
            ASSERT_GE(bar, 0) << "the bar is not in the department list";
            frame->cbDepartment->setCurrentIndex(bar);
            frame->RefreshDepartment();
            QTest::keyClicks(frame->edPassword, name);
            // The master password's dialog shows in the login's own loop.
            QTimer asked;
            QObject::connect(&asked, &QTimer::timeout, &asked, [&] {
                if (auto* dialog = qobject_cast<TMasterPasswdDlg*>(QApplication::activeModalWidget())) {
                    asked.stop();
                    dialog->edPassword->setText(password);
                    dialog->OKBtn->click();
                }
            });
            asked.start(20);
            ADialog->btnOK->click();
        }));
        ASSERT_TRUE(GetLoginSMX()->IsMasterLogin()) << prompter.Messages.join(u'|').toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
    }
};

// docs/windows.md is the registry's windows with the roads the program declares
// and the captions the running till shows on them; every registered window has a
// road or a reason, and every road starts at the main window.
TEST_P(WindowPaths, TheWindowsListInTheDocsIsTheProgramsOwn)
{
    if (GetParam() != byMouse)
        GTEST_SKIP() << "the list is made once";
    const QList<TWindowRoad> roads = DeclaredRoads();
    for (const TWindowRoad& road : roads)
        EXPECT_TRUE(road.Declared) << road.Window.toStdString()
                                   << " has no road from the main window and no reason for it";
    QStringList notes;
    const QString wanted = Listing(roads, WalkEveryRoad(roads, notes));
    const QString path = QStringLiteral(VENDRIX_SOURCE_DIR "/docs/windows.md");
    if (TGoldenCase::Updating()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(wanted.toUtf8());
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "docs/windows.md is missing: VENDRIX_GOLDEN_UPDATE=1 writes it";
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), wanted.toStdString())
        << "docs/windows.md is stale: VENDRIX_GOLDEN_UPDATE=1 rewrites it";
}

// Each window opened by its road from the main window, every step worked by keys
// as a person works it (the windows list walks them by the mouse): the window
// shows, as WalkEveryRoad holds it.
TEST_P(WindowPaths, EveryWindowOpensByItsRoadFromTheMainWindow)
{
    if (GetParam() == byMouse)
        GTEST_SKIP() << "the windows list walks every road by the mouse";
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    QStringList notes;
    const QMap<QString, TWalked> walked = WalkEveryRoad(DeclaredRoads(), notes);
    EXPECT_GT(std::count_if(walked.cbegin(), walked.cend(), [](const TWalked& w) { return w.Opened; }), 0);
    for (const QString& note : notes)
        std::cout << "[ note ] " << note.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, WindowPaths, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
