/*
 * Edits a hotel customer's OTA settings in a tabbed dialog: a settings tab first, then one tab per
 * mapping kind. The editor makers record pairs of field name and editor in a shared binding list,
 * which ReadRow walks to fill the editors from the customer's OTA row and WriteRow walks to put
 * them back. SetMX has to run before there is anything to edit, since it sets the hotel's keys,
 * fills the drop-downs and then reads the row. Mapping tabs are built on first visit and saved
 * when left, while the settings reach the row at OK. The ticks of the "send on" lists are handed
 * over separately, as a list of changes gathered at OK.
 */
#include "channel/ui/CustomerOTADialog.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/OTARequestorFX.h"
#include "channel/accounts/RoomTypeDifferentialFX.h"
#include "channel/accounts/OTATypeMappingXX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/StandardOTADLL.h"
#include "channel/link/xml/OTAHotelProductXML.h"
#include "channel/ui/OTARequestorLookupFrame.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerMX.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "forms/CustomerSearchChoice.h"
#include "forms/ScreenCursor.h"
#include "schema/fx/BaseCustomerOTAActionFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The page inside a frameless scroll area that stands in its place among the
// tabs and takes its name: the dialog stands whole on a till's 1024 x 768 screen
// with its task bar, and a page whose rows need more than the height left scrolls.
QScrollArea* Scrolled(QWidget* APage)
{
    // The object name moves to the scroll area because that is the widget the tabs hold. The
    // constructor recognises the send page by the name of the current tab's widget, so a name left
    // on the inner page would not be found and the "send on" lists would stay empty.
    auto* area = new QScrollArea(APage->parentWidget());
    area->setObjectName(APage->objectName());
    APage->setObjectName(QString());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(APage);
    return area;
}

// Customer, attention and requestor have no entry in the binding list, so ReadRow and WriteRow
// carry them by hand under these names. The password is written by hand too and is not read back
// into its field.
const QString kHotelCode = QStringLiteral("HotelCode");
const QString kCustomerID = QStringLiteral("CustomerID");
const QString kAttentionLinkID = QStringLiteral("AttentionLinkID");
const QString kRequestorID = QStringLiteral("RequestorID");
const QString kPassword = QStringLiteral("Password");

// The mapping pages in page order: caption and kind.
struct TMappingPage {
    // Holds the source text; Tr translates it at the moment of use, so the tabs can be renamed
    // when the language changes.
    const char* Caption;
    TOTAAliasKind Kind;
};

// An entry's place decides its tab: entry 0 stands on tab 1, after the settings tab. The array
// size is fixed by kMappingPages, so a list shorter than that would still compile and leave
// trailing entries with a null caption.
const TMappingPage kPages[TCustomerOTADialog::kMappingPages] = {
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Room Type Mapping"), oakRoomType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Room Mapping"), oakRoom},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Product Mapping"), oakRate},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Country Mapping"), oakCountryCode},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Split Bill Mapping"), oakSplitBill},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Segment Mapping"), oakSegment},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "POS Mapping"), oakPointOfSale},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Cancellation Code Mapping"), oakCancellationCode},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Booking Channel"), oakBookingChannel},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Currency mapping"), oakCurrency},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Guest type"), oakGuestType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Ware"), oakWare},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Credit Card"), oakCreditCardType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Newsletter"), oakNewsletter},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Payment Type"), oakPaymentType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Card type"), oakCardType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Hall type"), oakHallType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Booking status"), oakBookStatusType},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Table type"), oakTable},
    {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Planday"), oakNoType},
};

// The send switches beside a "send on" list, by action group, and their items.
struct TSendOnGroup {
    // Name of the yes/no field behind the group's switch, bound through BoolEditor.
    const char* Field;
    const char* Caption;
    // An item's place here is the ActionType compared with the recorded actions, so new items
    // belong at the end; inserting one in the middle would shift the meaning of those after it.
    std::vector<const char*> Items;
};

// A group's place is its ActionGroup number, and an item's place its ActionType. A recorded action
// with group 0 and type 6 is therefore HotelResNotif on "CheckIn". The list is built at the first
// call and shared from then on.
const std::vector<TSendOnGroup>& SendOnGroups()
{
    static const std::vector<TSendOnGroup> groups{
        {"HotelResNotifSend",
         QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "HotelResNotif"),
         {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Create"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Cancel"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "ReBook"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Reinstate"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "NoShow"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Modify"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "CheckIn"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "CheckOut"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "CheckOut Folio"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Pre Checkin"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Modify inhouse"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Out Room")}},
        {"HotelRateAmountNotifSend",
         QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "HotelRateAmountNotif"),
         {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Orvanta changes"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Rev. man. changes")}},
        {"HotelInvCountNotifSend",
         QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "HotelInvCountNotif"),
         {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Multiple rate levels"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "One rate level")}},
        {"HotelAvailNotifSend",
         QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "HotelAvailNotif"),
         {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Multiple rate levels"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "One rate level")}},
        {"SummerHousePortalSend",
         QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Summer house portal"),
         {QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Accommodation"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Arrival"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Availability"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Facility"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Price"),
          QT_TRANSLATE_NOOP("vendrix::TCustomerOTADialog", "Service")}},
    };
    return groups;
}

QString Tr(const char* AText)
{
    // Uses the dialog's own translation context, the same one the QT_TRANSLATE_NOOP marks in the
    // tables name; under another context the texts would not be found.
    return TCustomerOTADialog::tr(AText);
}

// Fills a drop-down with none (0) and the rows of one of the account's lists.
void FillList(QComboBox* ABox, TCustomerOTAFX::TAccountList AList, int AOwner = 0)
{
    // Refilling drops the current choice and leaves the empty entry selected, so a caller that
    // wants a stored value shown has to select it afterwards.
    ABox->clear();
    ABox->addItem(QString(), 0);
    TBaseQuery q;
    // The statement gives the key in column 0 and the text in column 1. The turn-away list is the
    // one read without an owner, so the parameter is left out for it.
    q.SetCommand(TCustomerOTAFX::ListStatement(AList));
    if (AList != TCustomerOTAFX::alTurnawayCodes)
        q.CommandParams().Set(QStringLiteral("Owner"), AOwner);
    for (q.Open(); !q.Eof(); q.Next())
        ABox->addItem(q.FieldValue(1).toString().trimmed(), q.FieldValue(0).toInt());
}

// One row per editor: a check box carries its caption, the others stand beside it.
void AddRows(QFormLayout* AForm, const std::vector<std::pair<QString, QWidget*>>& ARows)
{
    for (const auto& [caption, editor] : ARows) {
        // A check box is added without a separate label and spans the form's whole row; a caption
        // in the label column as well would show the text twice.
        if (auto* box = qobject_cast<QCheckBox*>(editor)) {
            box->setText(caption);
            AForm->addRow(box);
        } else {
            AForm->addRow(caption, editor);
        }
    }
}

// Fills a drop-down with none (0) and the payment wares of the given payment types.
void FillPayments(QComboBox* ABox, TSetOfPaymentTypes ATypes)
{
    // The two selections are set before Open: wares of the payment group, narrowed to the payment
    // types passed in. The ware number becomes the entry's data, which is what WriteRow stores.
    ABox->clear();
    ABox->addItem(QString(), 0);
    TWareFX wares;
    wares.SelectByWareGroupType({wgtpayment});
    wares.SearchByPaymentTypes(ATypes);
    for (wares.Open(); !wares.Eof(); wares.Next())
        ABox->addItem(wares.FieldByName(QStringLiteral("WareName")).toString().trimmed(),
                      wares.FieldByName(QStringLiteral("WareNumber")).toInt());
}

} // namespace

// Builds the pages first and connects the signals last. SettingsPage creates the editors the
// connections refer to, and a tab widget reports a page change when its first tab is added, which
// would reach PageChanging while the dialog is half built.
TCustomerOTADialog::TCustomerOTADialog(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("CustomerOTADialog"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("OTA Requestor"));
    auto* layout = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->addTab(SettingsPage(), tr("Settings"));
    for (const TMappingPage& page : kPages) {
        auto* sheet = new QWidget(pcMain);
        // The sheet starts as an empty page with a layout; OpenMappingPage puts the mapping form
        // into it on the first visit. This keeps opening the dialog from reading the rows of
        // twenty mappings.
        sheet->setObjectName(QStringLiteral("ts%1").arg(int(page.Kind)));
        new QVBoxLayout(sheet);
        sheet->layout()->setContentsMargins(0, 0, 0, 0);
        pcMain->addTab(sheet, Tr(page.Caption));
    }
    // The currency page only where currencies are mapped (read without a hotel).
    pcMain->setTabVisible(PageOfKind(oakCurrency), THotelSetupTX::SettingBool(hsOTACurrencyMappingEnabled, 0));
    layout->addWidget(pcMain);
    auto* buttons = new QHBoxLayout();
    btnTestConnection = new QPushButton(tr("Test connection"), this);
    btnTestConnection->setObjectName(QStringLiteral("btnTestConnection"));
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnTestConnection);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnTestConnection, &QPushButton::clicked, this, [this] { btnTestConnectionClick(); });
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int AIndex) { PageChanging(AIndex); });
    // The recorded actions are read when the send page is first opened, not with the rest of the
    // row. FillSendOn itself sees to it that later visits do not read them again.
    connect(pcSettings, &QTabWidget::currentChanged, this, [this] {
        if (pcSettings->currentWidget()->objectName() == QLatin1String("tsSend"))
            FillSendOn();
    });
    // The room types and rate plans held in memory were asked for under the old hotel code, so a
    // changed code marks them as unread and the next ChannelCodes call that needs them asks again.
    connect(edHotelCode, &QLineEdit::textChanged, this, [this] {
        FChannelCodesRead = false;
        UpdateButtons();
    });
    connect(edAltResNoPostfix, &QLineEdit::textChanged, this, [this] { FChannelCodesRead = false; });
    // The field stores its choice first (its own connections come before these).
    connect(frRequestor->LookupComboBox(), &QComboBox::activated, this, [this] { UpdateButtons(); });
    connect(frRequestor->ListButton(), &QToolButton::clicked, this, [this] { UpdateButtons(); });
    // Unticking the box from here raises toggled once more, this time with AOn false, so the
    // correction ends after one extra round.
    connect(chkSendRoomTypeAvailability, &QCheckBox::toggled, this, [this](bool AOn) {
        // Only the Evolution channel takes availability per room type.
        if (AOn && !SendRoomTypeAvailabilityAllowed())
            chkSendRoomTypeAvailability->setChecked(false);
    });
    for (QCheckBox* box : {chkRateElementPerPax, chkChildRelative, chkAdultChildSynchronous})
        connect(box, &QCheckBox::toggled, this, [this] { ApplyCheckRules(); });
    for (QCheckBox* box : chkSendOn)
        connect(box, &QCheckBox::toggled, this, [this] { ApplyCheckRules(); });
    // With no row read yet the hotel code is empty, so both OK and the connection test start out
    // disabled. ReadRow repeats the two calls once real values are in.
    UpdateButtons();
    ApplyCheckRules();
    resize(760, 560);
}

TCustomerOTADialog::~TCustomerOTADialog() = default;

// Takes a place in kPages, not a tab index; a caller holding a tab index subtracts 1 first. The
// index is used unchecked, so it must lie between 0 and kMappingPages - 1.
TOTAAliasKind TCustomerOTADialog::PageKind(int APage)
{
    return kPages[APage].Kind;
}

// The reverse of PageKind, but giving a tab index: the settings tab takes 0, so the place in the
// table is raised by 1. oakCurrency is entry 9 and gives tab 10. A kind without a page gives -1.
int TCustomerOTADialog::PageOfKind(TOTAAliasKind AKind) const
{
    for (int i = 0; i < kMappingPages; ++i)
        if (kPages[i].Kind == AKind)
            return i + 1;
    return -1;
}

// Null until the kind's page has been opened with a customer set, since OpenMappingPage is what
// enters the form here.
TOTATypeMappingForm* TCustomerOTADialog::MappingForm(TOTAAliasKind AKind) const
{
    return FForms.value(int(AKind), nullptr);
}

// The field name serves twice: as the column in the OTA row and, with a prefix, as the object
// name. Make one editor per field: with two bound to the same column, WriteRow would keep the
// value of the one made later.
QCheckBox* TCustomerOTADialog::BoolEditor(const QString& AField)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("chk") + AField);
    FBindings.push_back({AField, box});
    return box;
}

// Bound like the other editors. WriteRow trims the text, so blanks around a value are not kept.
QLineEdit* TCustomerOTADialog::TextEditor(const QString& AField)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("ed") + AField);
    FBindings.push_back({AField, edit});
    return edit;
}

QSpinBox* TCustomerOTADialog::NumberEditor(const QString& AField, int AMaximum)
{
    auto* edit = new QSpinBox(this);
    edit->setObjectName(QStringLiteral("se") + AField);
    // Qt pulls a value outside the range to the nearest end when ReadRow sets it, and WriteRow
    // then stores what is shown. The maximum must therefore cover whatever the column may hold:
    // with 99, a stored 120 would appear as 99.
    edit->setRange(0, AMaximum);
    FBindings.push_back({AField, edit});
    return edit;
}

// For fields that store a position. The order of the texts is part of the stored data: in
// AvailabilityType a 2 means "Filter", so texts may be added at the end but not moved.
QComboBox* TCustomerOTADialog::ChoiceEditor(const QString& AField, const QStringList& ATexts)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("cb") + AField);
    for (int i = 0; i < ATexts.size(); ++i)
        box->addItem(ATexts.at(i), i);
    FBindings.push_back({AField, box});
    return box;
}

// For fields that store a key from a list read from the database. The box is bound while still
// empty; FillLists has to fill it before ReadRow looks up the stored key, or nothing would be
// found to select.
QComboBox* TCustomerOTADialog::ListEditor(const QString& AField)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("cb") + AField);
    FBindings.push_back({AField, box});
    return box;
}

// Gives back the inner page rather than the scroll area that goes into the tabs, because the form
// layout a caller may want to search sits on the inner page.
QWidget* TCustomerOTADialog::AddPage(QTabWidget* ATabs, const QString& ACaption,
                                     const std::vector<std::pair<QString, QWidget*>>& ARows)
{
    auto* page = new QWidget(ATabs);
    AddRows(new QFormLayout(page), ARows);
    ATabs->addTab(Scrolled(page), ACaption);
    return page;
}

// Creates the editors of the settings tab and, by making them, the bindings ReadRow and WriteRow
// work through. It also sets pcSettings, which CommonPage takes as parent, so pcSettings has to
// exist before that call.
QWidget* TCustomerOTADialog::SettingsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* upper = new QGridLayout();
    upper->addWidget(new QLabel(tr("Orvanta setings"), page), 0, 0, 1, 4);
    edHotelCode = TextEditor(kHotelCode);
    lblCustomer = new QLabel(page);
    lblCustomer->setObjectName(QStringLiteral("lblCustomer"));
    btnCustomer = new QPushButton(QStringLiteral("..."), page);
    btnCustomer->setObjectName(QStringLiteral("btnCustomer"));
    btnCustomer->setToolTip(tr("Customer"));
    // A screen reader names it by what it chooses, not by its dots.
    btnCustomer->setAccessibleName(btnCustomer->toolTip());
    connect(btnCustomer, &QPushButton::clicked, this, [this] { ChooseCustomer(); });
    frRequestor = new TOTARequestorLookupFrame(page);
    frRequestor->setObjectName(QStringLiteral("frRequestor"));
    // A set of one row in memory that stands behind the requestor lookup. The choice lives here
    // until WriteRow copies it at OK, so cancelling leaves the customer's row as it was, while
    // RequestorID already answers with the new choice.
    FRequestorRow = std::make_unique<TRowSet>(QList<TFieldDef>{TFieldDef{kRequestorID, ftInteger}});
    FRequestorRow->Append();
    FRequestorRow->Post();
    frRequestor->SetDataSource(FRequestorRow.get(), kRequestorID);
    cbAttention = new QComboBox(page);
    cbAttention->setObjectName(QStringLiteral("cbAttention"));
    edPostingURL = TextEditor(QStringLiteral("PostingURL"));
    chkUpdateRealTime = BoolEditor(QStringLiteral("UpdateRealTime"));
    chkUpdateRealTime->setText(tr("Update real time"));
    // The empty first text takes position 0 and stands for no choice; "Common" is therefore stored
    // as 3.
    cbOTAFunctionKind = ChoiceEditor(QStringLiteral("OTAFunctionKind"),
                                     {QString(), tr("Dalvor"), tr("Zavu Vizidiv"), tr("Common")});
    edDirectServiceURL = TextEditor(QStringLiteral("OrvantaDirectServiceURL"));
    cbCommissionKind = ChoiceEditor(QStringLiteral("CommissionKind"), {tr("Orvanta"), tr("XML"), tr("Both")});
    cbAvailabilityType = ChoiceEditor(
        QStringLiteral("AvailabilityType"),
        {tr("Room type"), tr("Allotment"), tr("Filter"), tr("Allow overbooking"), tr("Prioritized")});
    edAltResNoPostfix = TextEditor(QStringLiteral("AltResNoPostfix"));
    edAltResNoPostfix->setToolTip(tr("This field can only be changed by the development department."));
    auto* customer = new QHBoxLayout();
    customer->addWidget(lblCustomer, 1);
    customer->addWidget(btnCustomer);
    const std::vector<std::pair<QString, QWidget*>> left{{tr("Hotel code"), edHotelCode},
                                                         {tr("Requestor"), frRequestor},
                                                         {tr("Posting URL"), edPostingURL},
                                                         {tr("OrvantaDirect URL"), edDirectServiceURL},
                                                         {tr("Alt.Res.No postfix"), edAltResNoPostfix}};
    const std::vector<std::pair<QString, QWidget*>> right{{tr("OTA Functionality"), cbOTAFunctionKind},
                                                          {tr("Commission"), cbCommissionKind},
                                                          {tr("Availability type"), cbAvailabilityType}};
    // Both columns share the grid's rows. The left editors take rows 1 to 5, customer row 6 and
    // attention row 7; the count then restarts at 1 for the right side, whose three editors leave
    // row 4 to the real-time box.
    int row = 1;
    for (const auto& [caption, editor] : left) {
        upper->addWidget(new QLabel(caption, page), row, 0);
        upper->addWidget(editor, row++, 1);
    }
    upper->addWidget(new QLabel(tr("Customer"), page), row, 0);
    upper->addLayout(customer, row++, 1);
    upper->addWidget(new QLabel(tr("Attention"), page), row, 0);
    upper->addWidget(cbAttention, row, 1);
    row = 1;
    for (const auto& [caption, editor] : right) {
        upper->addWidget(new QLabel(caption, page), row, 2);
        upper->addWidget(editor, row++, 3);
    }
    upper->addWidget(chkUpdateRealTime, row, 3);
    // The editors were created as children of the dialog; adding the grid to the page's layout
    // moves them onto the page.
    layout->addLayout(upper);

    pcSettings = new QTabWidget(page);
    pcSettings->setObjectName(QStringLiteral("pcSettings"));
    edHotelName = TextEditor(QStringLiteral("HotelName"));
    edUserName = TextEditor(QStringLiteral("UserName"));
    // Never bound: the stored password is not shown, a typed one replaces it.
    edPassword = new QLineEdit(page);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    // Any text of this length fits the column sealed.
    edPassword->setMaxLength(100);
    seDaysToSend = NumberEditor(QStringLiteral("DaysToSend"), 9999);
    cbDefaultProduct = ListEditor(QStringLiteral("FK_DefaultProductNumber"));
    cbDefaultDayProduct = ListEditor(QStringLiteral("FK_DefaultDayProductNumber"));
    // A form row takes one editor, so the room and day products are wrapped in a plain widget that
    // shows them side by side.
    auto* products = new QWidget(page);
    auto* productsLayout = new QHBoxLayout(products);
    productsLayout->setContentsMargins(0, 0, 0, 0);
    productsLayout->addWidget(cbDefaultProduct, 1);
    productsLayout->addWidget(cbDefaultDayProduct, 1);
    cbDefaultTurnaway = ListEditor(QStringLiteral("FK_DefaultTurnawayCode"));
    cbDefaultRoomType = ListEditor(QStringLiteral("FK_DefaultRoomType"));
    cbRoomTypeDifferential = ListEditor(QStringLiteral("FK_RoomTypeDifferential"));
    cbDefaultExtra = ListEditor(QStringLiteral("FK_DefaultExtra"));
    // The page is kept because the label of the turn-away row is fetched from its layout just
    // below. Its caption holds a bare %1 until FillLists puts the hotel's word in.
    QWidget* otaSettings = AddPage(pcSettings, tr("OTA Settings"),
                                   {{tr("Hotel name"), edHotelName},
                                    {tr("User name"), edUserName},
                                    {tr("Password"), edPassword},
                                    {tr("From system ID"), TextEditor(QStringLiteral("HTNGFromSystemID"))},
                                    {tr("To system ID"), TextEditor(QStringLiteral("HTNGToSystemID"))},
                                    {tr("HTNG Header"), BoolEditor(QStringLiteral("HTNGHeaderActive"))},
                                    {tr("Target name space"), TextEditor(QStringLiteral("XMLTargetNameSpace"))},
                                    {tr("Default prod. room / day"), products},
                                    {tr("Default %1"), cbDefaultTurnaway},
                                    {tr("Default roomtype"), cbDefaultRoomType},
                                    {tr("Room type differential"), cbRoomTypeDifferential},
                                    {tr("Default Extra"), cbDefaultExtra},
                                    {tr("Days to send"), seDaysToSend}});
    // The turn-away code's caption is the hotel's own word for a turn-away.
    lblDefaultTurnaway = qobject_cast<QLabel*>(
        static_cast<QFormLayout*>(otaSettings->layout())->labelForField(cbDefaultTurnaway));
    lblDefaultTurnaway->setObjectName(QStringLiteral("lblDefaultTurnaway"));
    chkRateElementPerPax = BoolEditor(QStringLiteral("RateElementPerPax"));
    chkChildRelative = BoolEditor(QStringLiteral("RateChildRelativeToAdult"));
    chkAdultChildSynchronous = BoolEditor(QStringLiteral("AdultChildSynchronous"));
    seChildPrices1 = NumberEditor(QStringLiteral("RateNumberOfChild1"), 99);
    seChildPrices2 = NumberEditor(QStringLiteral("RateNumberOfChild2"), 99);
    AddPage(pcSettings, tr("Rate"),
            {{tr("Number of adult prices"), NumberEditor(QStringLiteral("RateNumberOfAdult"), 99)},
             {tr("Number of child1 prices"), seChildPrices1},
             {tr("Number of child2 prices"), seChildPrices2},
             {tr("Rate element per Pax"), chkRateElementPerPax},
             {tr("Child rate relative to Adult price"), chkChildRelative},
             {tr("Adult and Child element Synchronous"), chkAdultChildSynchronous},
             {tr("Adult price to send"), NumberEditor(QStringLiteral("AdultRateToSend"), 99)},
             {tr("Rate amount as Rate plan"), BoolEditor(QStringLiteral("RateAmountAsRatePlanNotif"))},
             {tr("Include related rateplans"), BoolEditor(QStringLiteral("RateIncludeRelated"))}});
    chkSendRoomTypeAvailability = BoolEditor(QStringLiteral("SendRoomTypeAvailability"));
    AddPage(pcSettings, tr("Inventory"),
            {{tr("Allocated"), BoolEditor(QStringLiteral("InventoryAllocated"))},
             {tr("Overbooking"), BoolEditor(QStringLiteral("Overbooking"))},
             {tr("Centralized"), BoolEditor(QStringLiteral("CentralizedAllotment"))},
             {tr("Inventory per type"), BoolEditor(QStringLiteral("InventoryPerCountType"))},
             {tr("Use SetSingleRate when avail rooms is less than"),
              NumberEditor(QStringLiteral("YPSingleRateNumberOfRooms"), 9999)},
             {tr("Send availability per room type"), chkSendRoomTypeAvailability},
             {tr("Always send HotelInvCountNotif"), BoolEditor(QStringLiteral("AlwaysPostInvCountNotif"))},
             {tr("Outbound send Overbooking allotment"), BoolEditor(QStringLiteral("OutboundOverbookData"))}});

    // The send switches, five of them with their "send on" list beside.
    auto* send = new QWidget(pcSettings);
    // Scrolled passes this name on to the scroll area, and the constructor compares against it to
    // know when the send page opens. Renaming it here means changing it there as well.
    send->setObjectName(QStringLiteral("tsSend"));
    auto* grid = new QGridLayout(send);
    const std::vector<TSendOnGroup>& groups = SendOnGroups();
    // The loop index is the ActionGroup for the switch, its list and the entry in SendOnGroups
    // alike, so kActionGroups may not exceed the five groups defined there. Index 0 is
    // HotelResNotif, which ApplyCheckRules relies on.
    for (int g = 0; g < kActionGroups; ++g) {
        chkSendOn[g] = BoolEditor(QLatin1String(groups[size_t(g)].Field));
        chkSendOn[g]->setText(Tr(groups[size_t(g)].Caption));
        // The lists stay empty until the send page is opened, and btnOKClick then gathers nothing
        // from them.
        lbSendOn[g] = new QListWidget(send);
        lbSendOn[g]->setObjectName(QStringLiteral("lbSendOn%1").arg(g));
        lbSendOn[g]->setMaximumHeight(90);
        grid->addWidget(chkSendOn[g], g, 0, Qt::AlignTop);
        grid->addWidget(lbSendOn[g], g, 1);
    }
    seDaysBeforeArrival = NumberEditor(QStringLiteral("OTA_HotelResNotifBeforeArrDays"), 999);
    chkInclHalls = BoolEditor(QStringLiteral("HotelResNotifAddHalls"));
    chkInclHalls->setText(tr("Incl. Halls"));
    auto* resExtras = new QHBoxLayout();
    resExtras->addWidget(new QLabel(tr("Days before arrival"), send));
    resExtras->addWidget(seDaysBeforeArrival);
    resExtras->addWidget(chkInclHalls);
    // The extras of HotelResNotif take the row below the last group, which is why the column of
    // single switches spans kActionGroups + 1 rows.
    grid->addLayout(resExtras, kActionGroups, 1);
    auto* others = new QVBoxLayout();
    const std::vector<std::pair<const char*, QString>> switches{
        {"HotelBookingRuleSend", tr("HotelBookingRule")},
        {"HotelInvAdjustSend", tr("HotelInvAdjust")},
        {"HotelGetMsgSend", tr("HotelGetMsg")},
        {"AllowSyncMessage", tr("Allow sync messages")},
        {"ProfileModifyNotifSend", tr("ProfileModify (Newsletter+Cust. Sync)")},
        {"ProfileCreateNotifSend", tr("ProfileCreate (Cust. Sync)")},
        {"ProfileReadNotifSend", tr("ProfileRead (Cust. search)")},
        {"PurchaseItemSend", tr("PurchaseItem (Folio content)")},
        {"StatsNotifSend", tr("HotelStatsNotif (Revenue)")}};
    for (const auto& [field, caption] : switches) {
        QCheckBox* box = BoolEditor(QLatin1String(field));
        box->setText(caption);
        others->addWidget(box);
    }
    others->addStretch();
    grid->addLayout(others, 0, 2, kActionGroups + 1, 1);
    pcSettings->addTab(Scrolled(send), tr("Send"));
    pcSettings->addTab(Scrolled(CommonPage()), tr("Common"));
    layout->addWidget(pcSettings);
    return page;
}

// Called from SettingsPage after pcSettings is made. Its editors join the same binding list, so
// they need no reading or writing of their own.
QWidget* TCustomerOTADialog::CommonPage()
{
    auto* common = new QWidget(pcSettings);
    common->setObjectName(QStringLiteral("tsCommon"));
    auto* layout = new QVBoxLayout(common);
    QCheckBox* perDay = BoolEditor(QStringLiteral("OutboundPerDay"));
    perDay->setText(tr("Send data per day"));
    layout->addWidget(perDay);
    cbPayment = ListEditor(QStringLiteral("FK_Payment"));
    cbPaymentInhouse = ListEditor(QStringLiteral("FK_PaymentInhouse"));
    // There is no maker for numbers with decimals, so this editor is named and bound by hand;
    // without the binding the ratio would be neither read nor written. Qt rounds to the two
    // decimals set, so a stored 1.256 shows as 1.26 and is written back that way.
    seBonusPointRatio = new QDoubleSpinBox(common);
    seBonusPointRatio->setObjectName(QStringLiteral("seBonusPointRatio"));
    seBonusPointRatio->setDecimals(2);
    seBonusPointRatio->setRange(0, 999999);
    FBindings.push_back({QStringLiteral("BonusPointRatio"), seBonusPointRatio});
    const std::vector<std::pair<QString, std::vector<std::pair<QString, QWidget*>>>> groups{
        {tr("Orvanta Executer"), {{tr("Send check out SMS"), BoolEditor(QStringLiteral("OrvantaDirectCheckoutSMS"))}}},
        {tr("Inbound payment"), {{tr("Payment"), cbPayment}, {tr("Payment inhouse"), cbPaymentInhouse}}},
        {tr("Bonus system"),
         {{tr("Point Ratio"), seBonusPointRatio},
          {tr("No negative amount"), BoolEditor(QStringLiteral("LoyaltyCertificateRedemptionNoNegativ"))}}},
        {tr("Pull"),
         {{tr("Reservations"), BoolEditor(QStringLiteral("PullReservationSend"))},
          {tr("Rates"), BoolEditor(QStringLiteral("PullRateSend"))}}}};
    for (const auto& [caption, rows] : groups) {
        auto* group = new QGroupBox(caption, common);
        AddRows(new QFormLayout(group), rows);
        layout->addWidget(group);
    }
    layout->addStretch();
    return common;
}

// Needs the hotel's customer number and hotel number, so SetMX sets both first, and it must run
// before ReadRow selects the stored keys. Refilling resets the boxes to their empty entry.
void TCustomerOTADialog::FillLists()
{
    lblDefaultTurnaway->setText(
        tr("Default %1").arg(THotelSetupTX::Setting(hsTurnawayCaption, FHotelCustomerNumber).trimmed()));
    FillList(cbDefaultProduct, TCustomerOTAFX::alProducts, FHotelCustomerNumber);
    FillList(cbDefaultDayProduct, TCustomerOTAFX::alProducts, FHotelCustomerNumber);
    FillList(cbDefaultTurnaway, TCustomerOTAFX::alTurnawayCodes);
    // Room types are looked up by the hotel number, whereas products and differentials go by the
    // hotel's customer number; the two keys are not interchangeable.
    FillList(cbDefaultRoomType, TCustomerOTAFX::alRoomTypes, FHotelNumber);
    cbRoomTypeDifferential->clear();
    cbRoomTypeDifferential->addItem(QString(), 0);
    for (const TRoomTypeDifferentialItem& item : TRoomTypeDifferentialFX::DifferentialList(FHotelCustomerNumber))
        cbRoomTypeDifferential->addItem(item.Name.trimmed(), item.Id);
    // The extras of every hotel: a channel may book any of them.
    cbDefaultExtra->clear();
    cbDefaultExtra->addItem(QString(), 0);
    TWareFX extras;
    extras.SelectExtras(-1);
    for (extras.Open(); !extras.Eof(); extras.Next())
        cbDefaultExtra->addItem(extras.FieldByName(QStringLiteral("WareName")).toString().trimmed(),
                                extras.FieldByName(QStringLiteral("WareNumber")).toInt());
    // An in-house payment is never a deposit.
    FillPayments(cbPayment, {ptCash, ptCreditCard, ptOther, ptReceivedDeposit});
    FillPayments(cbPaymentInhouse, {ptCash, ptCreditCard, ptOther});
}

// Lists the contact persons of the customer now chosen, which leaves no contact selected. ReadRow
// therefore selects the stored contact after this has run.
void TCustomerOTADialog::FillAttention()
{
    FillList(cbAttention, TCustomerOTAFX::alContactPersons, FCustomerID);
}

void TCustomerOTADialog::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("OTA Requestor"));
        // Mapping captions are looked up anew from the table; i + 1 steps over the settings tab.
        for (int i = 0; i < kMappingPages; ++i)
            pcMain->setTabText(i + 1, Tr(kPages[i].Caption));
    }
    TFormOrvanta::changeEvent(AEvent);
}

// The starting point for editing. The order matters: the hotel's keys are taken first because
// FillLists queries by them, and the lists come before ReadRow because it searches them for the
// stored keys. With null the editors stay as they are, and OK does nothing.
void TCustomerOTADialog::SetMX(TCustomer2MX* AValue)
{
    FMX = AValue;
    if (!FMX)
        return;
    FHotelCustomerNumber = FMX->CustomerNumber();
    TCustomerFX* master = FMX->MasterFX();
    // The hotel number is taken from the master row when that is open; otherwise -1 stands for no
    // hotel number, and the room type list is queried with it.
    FHotelNumber = master && master->HasClient() && master->Client().Active()
                       ? master->Client().FieldByName(QStringLiteral("HotelNumber")).toInt()
                       : -1;
    FillLists();
    ReadRow();
}

// Answers with the choice in the lookup field, which may differ from the stored one until OK. The
// OK button, the mapping pages and the room type availability rule all go by it.
int TCustomerOTADialog::RequestorID() const
{
    return FRequestorRow->FieldByName(kRequestorID).toInt();
}

// Gives the position chosen on screen, saved or not; with nothing chosen it is 0, the "Room type"
// entry.
int TCustomerOTADialog::AvailabilityType() const
{
    return qMax(0, cbAvailabilityType->currentData().toInt());
}

// Fills the editors from the customer's OTA row, choosing the conversion by the kind of editor. A
// key that is not in its drop-down is looked up as -1, and qMax turns that into the first entry. A
// new kind of editor needs a branch here and another in WriteRow.
void TCustomerOTADialog::ReadRow()
{
    const TBasicClient& row = FMX->CustomerOTA()->Client();
    for (const TBinding& binding : FBindings) {
        const QVariant value = row.FieldByName(binding.Field);
        if (auto* box = qobject_cast<QCheckBox*>(binding.Editor))
            box->setChecked(value.toBool());
        else if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor))
            edit->setText(value.toString());
        else if (auto* number = qobject_cast<QSpinBox*>(binding.Editor))
            number->setValue(value.toInt());
        else if (auto* ratio = qobject_cast<QDoubleSpinBox*>(binding.Editor))
            ratio->setValue(value.toDouble());
        else if (auto* choice = qobject_cast<QComboBox*>(binding.Editor))
            choice->setCurrentIndex(qMax(0, choice->findData(value.toInt())));
    }
    // The row is put into edit state before the field is set and posted again after it, which
    // leaves it in browse state for the next read.
    if (FRequestorRow->State() == dsBrowse)
        FRequestorRow->Edit();
    FRequestorRow->SetFieldByName(kRequestorID, row.FieldByName(kRequestorID));
    FRequestorRow->Post();
    frRequestor->DataSourceDataChange();
    // ShowCustomer loads the contacts of FCustomerID, so the number is set before it and the
    // stored contact is searched for after it.
    FCustomerID = row.FieldByName(kCustomerID).toInt();
    ShowCustomer();
    cbAttention->setCurrentIndex(qMax(0, cbAttention->findData(row.FieldByName(kAttentionLinkID).toInt())));
    // Setting an editor raises its signal only if the value changes, and then while the other
    // editors are still half loaded. These two calls bring the buttons and the enabled states in
    // line with the complete row.
    UpdateButtons();
    ApplyCheckRules();
}

// The counterpart of ReadRow, run at OK after the mapping page has been saved. It fills the row
// and posts it once at the end, so the editors' values arrive together.
void TCustomerOTADialog::WriteRow()
{
    TBasicClient& row = FMX->CustomerOTA()->Client();
    if (row.State() == dsBrowse)
        row.Edit();
    for (const TBinding& binding : FBindings) {
        QVariant value;
        if (auto* box = qobject_cast<QCheckBox*>(binding.Editor))
            value = box->isChecked();
        else if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor))
            value = edit->text().trimmed();
        else if (auto* number = qobject_cast<QSpinBox*>(binding.Editor))
            value = number->value();
        else if (auto* ratio = qobject_cast<QDoubleSpinBox*>(binding.Editor))
            value = ratio->value();
        else if (auto* choice = qobject_cast<QComboBox*>(binding.Editor))
            value = qMax(0, choice->currentData().toInt());
        row.SetFieldByName(binding.Field, value);
    }
    // Values without a bound editor follow by hand. The contact is stored as a key and also as the
    // name shown, which is empty when no contact is chosen, and the row is tied to the hotel
    // through its customer number.
    row.SetFieldByName(kRequestorID, RequestorID());
    row.SetFieldByName(kCustomerID, FCustomerID);
    row.SetFieldByName(kAttentionLinkID, cbAttention->currentData().toInt());
    row.SetFieldByName(QStringLiteral("AttentionName"), cbAttention->currentText());
    row.SetFieldByName(QStringLiteral("CustomerNumber"), FHotelCustomerNumber);
    // A typed password replaces the stored one, sealed; an empty field keeps it,
    // sealed anew when it is still in the earlier form.
    TCustomerOTAKeys keys;
    if (!edPassword->text().isEmpty())
        keys.SetPlainPassword(edPassword->text());
    else
        keys.Password = TCustomerOTAKeys::Resealed(row.FieldByName(kPassword).toString());
    // The field is set only if the sealed text differs from what the row holds, so a password that
    // needs no new sealing is left alone.
    if (keys.Password != row.FieldByName(kPassword).toString())
        row.SetFieldByName(kPassword, keys.Password);
    row.Post();
}

// Does nothing when the customer is already on show, which avoids reading the contacts again and
// losing the contact selected.
void TCustomerOTADialog::ShowCustomer()
{
    if (FCustomerID == FShownCustomer)
        return;
    FShownCustomer = FCustomerID;
    FillAttention();
    if (FCustomerID < 1) {
        lblCustomer->clear();
        return;
    }
    // The name is a calculated field of the OTA row and so belongs to the stored customer.
    // Customer 57 shows as "57: " and the name; the name is filled in last, so a percent sign in
    // it is not taken for a placeholder.
    const QString name =
        FMX ? FMX->CustomerOTA()->Client().FieldByName(QStringLiteral("CustomerFullNameCalc")).toString() : QString();
    lblCustomer->setText(QStringLiteral("%1: %2").arg(FCustomerID).arg(name.trimmed()));
}

// Leaving the search without OK, or with no customer number, keeps the customer chosen before.
void TCustomerOTADialog::ChooseCustomer()
{
    const TCustomerSearchChoice choice = ChooseFromCustomerSearch(this, true);
    if (choice.ModalResult == mrOk && choice.CustomerNumber > 0)
        SetCustomerID(choice.CustomerNumber);
}

// Takes a customer picked on screen; the row learns of it at OK. Only the number is shown, because
// the name in the row still belongs to the stored customer. Setting FShownCustomer as well keeps
// ShowCustomer from reloading the contacts, and the contact falls back to none.
void TCustomerOTADialog::SetCustomerID(int AValue)
{
    FCustomerID = AValue;
    FShownCustomer = AValue;
    FillAttention();
    lblCustomer->setText(AValue > 0 ? QString::number(AValue) : QString());
}

// A connection test needs just a hotel code, while saving needs a requestor too. Whatever changes
// one of the two has to end in a call of this, as a disabled OK button also makes btnOKClick
// return at once.
void TCustomerOTADialog::UpdateButtons()
{
    const bool code = !edHotelCode->text().trimmed().isEmpty();
    btnOK->setEnabled(code && RequestorID() > 0);
    btnTestConnection->setEnabled(code);
}

// Switches editors on and off but leaves their values alone: ticks in a disabled "send on" list
// are still gathered at OK, and child price counts greyed out by the synchronous box are still
// written.
void TCustomerOTADialog::ApplyCheckRules()
{
    for (int g = 0; g < kActionGroups; ++g)
        lbSendOn[g]->setEnabled(chkSendOn[g]->isChecked());
    seDaysBeforeArrival->setEnabled(chkSendOn[0]->isChecked());
    chkInclHalls->setEnabled(chkSendOn[0]->isChecked());
    seChildPrices1->setEnabled(!chkAdultChildSynchronous->isChecked());
    seChildPrices2->setEnabled(!chkAdultChildSynchronous->isChecked());
}

bool TCustomerOTADialog::SendRoomTypeAvailabilityAllowed() const
{
    // The requestor now chosen is matched by its code, not by its ID. The code may equal either
    // the known entry's code or its company name, in upper or lower case.
    const QString code = TOTARequestorFX::CodeOf(RequestorID());
    const TKnownRequestor& evolution = TOTARequestorFX::Known(4);
    return code.compare(QLatin1String(evolution.Code), Qt::CaseInsensitive) == 0
           || code.compare(QLatin1String(evolution.CompanyName), Qt::CaseInsensitive) == 0;
}

void TCustomerOTADialog::FillSendOn()
{
    // Filled once per dialog, so ticks the user has set survive leaving the page and coming back.
    // Without a customer the flag stays unset, and a later visit can still fill the lists.
    if (FSendOnFilled || !FMX)
        return;
    FSendOnFilled = true;
    const TBasicClient& row = FMX->CustomerOTA()->Client();
    TBaseCustomerOTAActionFX actions(FMX->State());
    // Actions are looked up under the customer and requestor stored in the row, not those chosen
    // on screen, because the recorded actions belong to the stored pair.
    actions.Properties().SetFKCustomerNumber(FHotelCustomerNumber);
    actions.Properties().SetFKCustomerId(row.FieldByName(kCustomerID).toInt());
    actions.Properties().SetFKRequestorId(row.FieldByName(kRequestorID).toInt());
    actions.Open();
    // Collects the pairs of group and type on record, so each item can be ticked by a simple
    // lookup; the pair 2 and 1 ticks "One rate level" under HotelInvCountNotif.
    QSet<QPair<int, int>> present;
    for (actions.First(); !actions.Eof(); actions.Next())
        present.insert({actions.FieldByName(QStringLiteral("ActionGroup")).toInt(),
                        actions.FieldByName(QStringLiteral("ActionType")).toInt()});
    const std::vector<TSendOnGroup>& groups = SendOnGroups();
    for (int g = 0; g < kActionGroups; ++g) {
        lbSendOn[g]->clear();
        const auto& items = groups[size_t(g)].Items;
        for (int t = 0; t < int(items.size()); ++t) {
            auto* item = new QListWidgetItem(Tr(items[size_t(t)]), lbSendOn[g]);
            // The action type travels with the item, and btnOKClick reads it back from here.
            item->setData(Qt::UserRole, t);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(present.contains({g, t}) ? Qt::Checked : Qt::Unchecked);
        }
    }
    ApplyCheckRules();
}

// Qt reports the change after the new tab is already in front, so FPage remembers the page being
// left. Going from tab 3 to tab 5 with a failed save turns back to 3, and FPage stays 3. The
// settings tab, 0, is left without saving, since its values are written at OK.
void TCustomerOTADialog::PageChanging(int AIndex)
{
    if (FTurning)
        return;
    // Leaving a mapping page saves it; a page that fails stays.
    if (FPage > 0 && !SaveMappingPage()) {
        // Turning back raises currentChanged again; the flag makes that inner call return, or it
        // would try the failed save once more.
        FTurning = true;
        pcMain->setCurrentIndex(FPage);
        FTurning = false;
        return;
    }
    FPage = AIndex;
    if (AIndex > 0)
        OpenMappingPage(AIndex);
}

// Shows the mapping form of a tab, building it on the first visit and reusing it afterwards.
// Either way FCurrentXX ends up on this page's controller, which is how SaveMappingPage knows what
// to save.
void TCustomerOTADialog::OpenMappingPage(int AIndex)
{
    const TOTAAliasKind kind = PageKind(AIndex - 1);
    if (TOTATypeMappingForm* form = MappingForm(kind)) {
        FCurrentXX = form->OTATypeMappingXX();
        form->raise();
        return;
    }
    // Without a customer there are no keys to read by, so the sheet stays empty and can be built
    // on a later visit.
    if (!FMX)
        return;
    TScreenCursor cursor;
    cursor.Show(Qt::WaitCursor);
    const TOTATypeMappingForm::TChannelList codes = ChannelCodes(kind);
    // The grid owns its controller.
    auto controller = std::make_unique<TOTATypeMappingXX>();
    // RefreshData takes no arguments, so the kind, requestor and hotel are set on the controller
    // before it is called. The requestor is the one chosen on screen, saved or not.
    controller->Kind = kind;
    controller->RequestorID = RequestorID();
    controller->HotelCustomerNumber = FHotelCustomerNumber;
    controller->HotelNumber = FHotelNumber;
    controller->RefreshData();
    // The plain pointer is taken now because the unique_ptr is empty once release has passed the
    // controller to the form.
    FCurrentXX = controller.get();
    QWidget* sheet = pcMain->widget(AIndex);
    auto* form = new TOTATypeMappingForm(sheet);
    // Makes the form a part of the sheet instead of a window of its own.
    form->setWindowFlags(Qt::Widget);
    form->SetOTAKind(kind);
    form->SetChannelList(codes);
    form->SetOTATypeMappingXX(controller.release());
    sheet->layout()->addWidget(form);
    form->show();
    form->Refresh();
    // Entered last, when the form is complete; from here on MappingForm finds it and the page is
    // not built twice.
    FForms.insert(int(kind), form);
    UpdateButtons();
}

// Room types and rates are the two kinds with a list from the channel; the others get an empty one
// without a request. One request brings both lists, so opening "Product Mapping" after "Room Type
// Mapping" uses what was already read. A failed request leaves the flag unset and is tried again
// at the next call.
TOTATypeMappingForm::TChannelList TCustomerOTADialog::ChannelCodes(TOTAAliasKind AKind)
{
    if (AKind != oakRoomType && AKind != oakRate)
        return {};
    if (!FChannelCodesRead)
        FChannelCodesRead = GetProductMetadata(edHotelCode->text().trimmed(), FChannelRoomTypes, FChannelRatePlans);
    if (!FChannelCodesRead)
        return {};
    return AKind == oakRoomType ? FChannelRoomTypes : FChannelRatePlans;
}

bool TCustomerOTADialog::SaveMappingPage()
{
    // Nothing opened yet, or a mapping that cannot be edited, counts as saved; otherwise such a
    // page could not be left and OK would be blocked.
    if (!FCurrentXX || !FCurrentXX->Editable())
        return true;
    try {
        // False, like an exception, keeps the user on the page, but only the exception leads to a
        // message from here.
        return FCurrentXX->SaveData();
    } catch (const std::exception& e) {
        // The save has rolled back; the page stays and says why once its unit is over.
        const QString message = TDialog::UserText(QString::fromUtf8(e.what()));
        // Queued, so the message box opens from the event loop after this call has returned. The
        // text is copied into the lambda because the local is gone by then, and with the dialog as
        // context the call is dropped if the dialog is deleted first.
        QMetaObject::invokeMethod(
            this, [this, message] { TDialog::MessageDLGCenter(this, message, mtError, {mbOK}); }, Qt::QueuedConnection);
        return false;
    }
}

// Steps that can refuse come first: the address check, then the save of the mapping page. Only
// after both is the row written, so a refusal leaves the dialog open and the row unchanged.
void TCustomerOTADialog::btnOKClick()
{
    if (!FMX || !btnOK->isEnabled())
        return;
    // Logins, civil-registry numbers and guests' profiles never travel in the clear.
    if (TOTAOrvantaDirectWS::IsPlainAddress(edDirectServiceURL->text())) {
        TDialog::MessageDLGCenter(
            this, tr("The channel service is reached over https only: %1").arg(edDirectServiceURL->text().trimmed()),
            mtError, {mbOK});
        edDirectServiceURL->setFocus();
        return;
    }
    if (!SaveMappingPage())
        return;
    WriteRow();
    // Takes the state of the listed items, ticked or not, rather than just those the user changed.
    // If the send page was not opened the lists are empty, and so is this.
    FActionChanges.clear();
    for (int g = 0; g < kActionGroups; ++g)
        for (int i = 0; i < lbSendOn[g]->count(); ++i) {
            const QListWidgetItem* item = lbSendOn[g]->item(i);
            FActionChanges.push_back({g, item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked});
        }
    // The result is set before close, so it is in place by the time the dialog goes away.
    SetModalResult(mrOk);
    close();
}

// Drops what the editors hold, since the row is written only at OK. Mapping pages already left
// were saved at that moment and stay saved; the one still open is not.
void TCustomerOTADialog::btnCancelClick()
{
    SetModalResult(mrCancel);
    close();
}

// Gives an empty text when nothing is typed and no customer is set, as there is then no row to
// take a password from.
QString TCustomerOTADialog::PasswordToTest() const
{
    // A typed password is the one to try; an empty field keeps the stored one, deciphered only to be sent.
    if (!edPassword->text().isEmpty() || !FMX)
        return edPassword->text();
    TCustomerOTAKeys keys;
    keys.Password = FMX->CustomerOTA()->Client().FieldByName(kPassword).toString();
    return keys.PlainPassword();
}

// Tests what is on screen, saved or not, so new settings can be tried before OK. It changes
// nothing in the row.
void TCustomerOTADialog::btnTestConnectionClick()
{
    TCustomerOTAKeys keys;
    keys.HotelCode = edHotelCode->text().trimmed();
    keys.OrvantaDirectServiceURL = edDirectServiceURL->text().trimmed();
    const QString host = TOTAOrvantaDirectWS::Endpoint(keys.OrvantaDirectServiceURL);
    const QString user = edUserName->text().trimmed();
    // Each step is tried and its outcome shown; the first failure is the answer.
    QString failure;
    QStringList steps;
    // Runs one test: ATry returns an empty text for success or the reason for failure, and an
    // exception is turned into a reason as well. Because of that a failed ping does not stop the
    // library test, and the message can list both outcomes.
    const auto step = [&](const QString& AStep, const std::function<QString()>& ATry) {
        QString reason;
        try {
            reason = ATry();
        } catch (const std::exception& e) {
            reason = TDialog::UserText(QString::fromUtf8(e.what()));
        }
        steps << AStep.arg(reason.isEmpty() ? tr("OK") : reason);
        // Kept from the first step that fails; later reasons appear in the list of steps but do
        // not replace it.
        if (failure.isEmpty())
            failure = reason;
    };
    step(tr("Ping of the direct service: %1"), [&] {
        TOTAOrvantaDirectWS service(keys, false);
        return service.OTA_Ping() ? QString() : tr("The service did not answer the ping");
    });
    // The library step is run only where a library is configured; otherwise the ping alone decides
    // the result.
    const QString library = TStandardOTADLL::ConfiguredFile();
    if (!library.isEmpty()) {
        const QUrl address(keys.OrvantaDirectServiceURL);
        // The library takes host and port as one text. A port in the address is used, such as
        // 8443; without one it is 443, the usual https port.
        const QString server = QStringLiteral("%1:%2").arg(address.host()).arg(address.port(443));
        // The text has two placeholders, and the outcome is not known yet. Both are replaced in
        // one go, the second by a literal %1, which the step later fills with OK or the reason.
        step(tr("Connection of the OTA library %1: %2").arg(library, QStringLiteral("%1")), [&] {
            TStandardOTADLL::TestConnection(library, server, user, PasswordToTest(), keys.HotelCode);
            return QString();
        });
    }
    const QString outcome = QLatin1Char('\n') + steps.join(QLatin1Char('\n'));
    // No reason recorded means that every step run has passed. Both messages name the host, user
    // and hotel code used, so a typing error can be seen; the password is left out.
    if (failure.isEmpty())
        TDialog::MessageDLGCenter(
            this,
            tr("The connection is OK.\nHost: %1\nUser name: %2\nHotel code: %3").arg(host, user, keys.HotelCode)
                + outcome,
            mtInformation, {mbOK});
    else
        TDialog::MessageDLGCenter(this,
                                  tr("The connection failed: %1\nHost: %2\nUser name: %3\nHotel code: %4")
                                          .arg(failure, host, user, keys.HotelCode)
                                      + outcome,
                                  mtError, {mbOK});
}

} // namespace vendrix
