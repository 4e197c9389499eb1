/*
 * Builds and runs three sheets of the customer card: agreements for a guest, agreements for a
 * firm, and products. The widgets are made once by the constructor, and loaders registered with
 * the card fill them later. Values that differ by hotel go through SwitchHotelValues, which
 * receives what is on screen and returns what to show, so a hotel must be selected first. User
 * edits are reported to the card, mostly by the widget's object name, and IntoInput and StoreShown
 * hand over the values on screen. FLoading and FChecking keep handlers quiet while fields are
 * filled or a message is open.
 */
#include "customers/card/ui/CardAgreementsPage.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerComponent.h"
#include "customers/card/ui/CustomerAllotmentsForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "reservations/model/ProductPriceRecords.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace vendrix {

namespace {

// The context must be the same as in the QT_TRANSLATE_NOOP marks below, or the marked texts would
// not be found in the translation.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardAgreementsPage", AText);
}

// The discount kinds as the pages list them, and the amount each stores.
const std::pair<const char*, TCustomerHotelAmount> kDiscounts[] = {
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on all:"), chaDiscountAll},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on rooms:"), chaDiscountRooms},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on meetings:"), chaDiscountMeeting},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on halls:"), chaDiscountHalls},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on phone:"), chaPhoneDiscount},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on PayTV:"), chaPayTVDiscount}};
// Captions for the first six product kinds, in row order. Rows from the seventh on have no text
// here; SetCaptionsFromSettings gives them theirs.
const char* const kKinds[] = {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Single:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Group:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Conference:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Walk-in:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Day meeting:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Internet:")};
const char* const kColumns[] = {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Room products"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Next room products"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Dayproducts"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Next dayproducts"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Date change ")};
// Groups of the places: the five product columns, then the guest's discounts and
// fields, then the firm's.
constexpr int kGuestDiscountGroup = 5;
constexpr int kGuestFieldGroup = 6;
constexpr int kFirmDiscountGroup = 8;
constexpr int kFirmFieldGroup = 9;
// The index of the last entry in kColumns. This column holds dates and the four before it hold
// product names, of which columns 2 and 3 are day products.
constexpr int kDateColumn = 4;

QLineEdit* Edit(QWidget* AParent, const QString& AName, int AWidth)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(AName);
    edit->setFixedWidth(AWidth);
    return edit;
}

// The unchanged marker is an empty picture of the same size as the red dot, so the row does not
// move when the dot appears.
QPixmap MarkerPixmap(bool AChanged)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    if (AChanged) {
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(dot.rect());
    }
    return dot;
}

// Each item carries its stored number as item data. SelectValue and SelectedValue work by that
// number, so the order of the list may change freely.
void FillItems(QComboBox* ACombo, const QList<TCardListItem>& AItems)
{
    ACombo->clear();
    for (const TCardListItem& item : AItems)
        ACombo->addItem(item.Text, item.Value);
}

// A number that is not in the list selects the first item, and an empty list selects nothing.
void SelectValue(QComboBox* ACombo, int AValue)
{
    const int at = ACombo->findData(AValue);
    ACombo->setCurrentIndex(at >= 0 ? at : (ACombo->count() > 0 ? 0 : -1));
}

// Gives 0 when nothing is selected, the same number an item without a numeric value would give.
int SelectedValue(const QComboBox* ACombo)
{
    return ACombo->currentIndex() >= 0 ? ACombo->currentData().toInt() : 0;
}

// The number holds year, month and day as eight digits. Zero, a negative number or one that names
// no real day, such as 20001332, gives an empty text.
QString DateText(int AValue)
{
    const QDate date = QDate::fromString(QString::number(AValue), QStringLiteral("yyyyMMdd"));
    return AValue > 0 && date.isValid() ? date.toString(TFormatSettings::Current().ShortDateFormat) : QString();
}

} // namespace

// ---------------------------------------------------------------- currency items

TCurrencyData::TCurrencyData(const QString& ACountryCode, int ACountryNumber)
    : FCountryCode(ACountryCode), FCountryNumber(ACountryNumber)
{
    const QString picture = QStringLiteral(":/flags/") + ACountryCode + QStringLiteral(".png");
    // An empty code is tested first, so no picture is looked up for it. A code without a picture
    // of its own gets the common flag.
    FFlag = !ACountryCode.isEmpty() && QFile::exists(picture) ? QPixmap(picture) : CommonFlag();
}

QPixmap TCurrencyData::CommonFlag()
{
    // A plain banner on a pole.
    QPixmap flag(27, 18);
    flag.fill(Qt::transparent);
    QPainter p(&flag);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawLine(2, 1, 2, 17);
    p.fillRect(QRect(3, 2, 22, 12), QColor(0x4a, 0x7a, 0xb5));
    p.fillRect(QRect(3, 7, 22, 2), Qt::white);
    return flag;
}

// ---------------------------------------------------------------- the pages

TCardAgreementsPage::TCardAgreementsPage(TKunde& ACard)
    : QObject(&ACard), FCard(ACard), FAllotments(std::make_unique<TCardAllotments>(ACard.XX()))
{
    // The sheets come first because the calls after them write into their widgets:
    // SetCreditMaxType into the credit controls of both agreement sheets, SetCaptionsFromSettings
    // into the labels made by BuildProducts.
    BuildAgreements(0);
    BuildAgreements(1);
    BuildProducts();
    SetCreditMaxType(TCardAgreements::CreditMaxType());
    SetCaptionsFromSettings();
    // One loader serves both agreement sheets, because ShowAgreements picks the sheet through Tab.
    const auto agreements = [this](TCustomerCardXX&) { ShowAgreements(); };
    FCard.XX().SetTabLoader(ctbAgreementsGuest, agreements);
    FCard.XX().SetTabLoader(ctbAgreements, agreements);
    FCard.XX().SetTabLoader(ctbProducts, [this](TCustomerCardXX&) { ShowProducts(); });
    // Another hotel: the values on screen stay with theirs, the chosen hotel's show.
    connect(FCard.cxHotelComboBox, &QComboBox::activated, this, [this] {
        // The card hears of the new hotel before the sheets are shown again. A sheet that was not
        // shown yet is left alone and gets its values when its loader runs. The activated signal
        // comes from the user's choice only, so setting the list from code does not lead here.
        FCard.XX().HotelSelected(FCard.cxHotelComboBox->currentData().toInt());
        if (FAgreementsShown)
            ShowAgreements();
        if (FProductsShown)
            ShowProducts();
    });
}

// Tells the card once which hotel the list starts with, or 0 when the list has no selection. Later
// changes reach the card through the list's own handler, so a second call does nothing. Whatever
// reads or stores values by hotel calls this first.
void TCardAgreementsPage::SelectHotel()
{
    if (FHotelSelected)
        return;
    FHotelSelected = true;
    QComboBox* hotels = FCard.cxHotelComboBox;
    FCard.XX().SetSelectedItem(hotels->currentIndex() >= 0 ? hotels->currentData().toInt() : 0);
}

TCardAgreementsPage::~TCardAgreementsPage() = default;

// The index into the arrays that hold a pair of widgets, one for each agreement sheet: 0 for a
// guest, 1 for every other customer type. It follows the card's current type, so it may change
// after the sheets are built.
int TCardAgreementsPage::Tab() const
{
    return FCard.XX().CustomerType == ctGuest ? 0 : 1;
}

// Builds one agreement sheet. Both have largely the same controls, and the suffix "Guest" keeps
// their object names apart. The card receives edits under these names, so renaming a control also
// changes the key its edit is reported by.
void TCardAgreementsPage::BuildAgreements(int ATab)
{
    QWidget* sheet = FCard.pcCustomer->widget(ATab == 0 ? ctbAgreementsGuest : ctbAgreements);
    const QString suffix = ATab == 0 ? QStringLiteral("Guest") : QString();
    auto* grid = new QGridLayout(sheet);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static const char* const names[] = {"EditDiscountAll",   "EditRoomsDiscount", "EditMeetingDiscount",
                                        "EditHallsDiscount", "EditPhoneDiscount", "EditPayTVDiscount"};
    // ArrayOfEdit is the map the arrow keys move on: its first index is the position in a column,
    // its second the column's group. Here discount row i becomes position i, so row 2 on the guest
    // sheet is place (2, 5) and on the firm's (2, 8).
    const int discountGroup = ATab == 0 ? kGuestDiscountGroup : kFirmDiscountGroup;
    const int fieldGroup = ATab == 0 ? kGuestFieldGroup : kFirmFieldGroup;
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(Tr(kDiscounts[i].first), sheet), i, 0);
        QLineEdit* edit = Edit(sheet, QString::fromLatin1(names[i]) + suffix, 70);
        Discounts[ATab][i] = edit;
        grid->addWidget(edit, i, 1);
        ArrayOfEdit[i][discountGroup] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { PercentLeft(edit); });
    }
    LabelMaxCredit[ATab] = new QLabel(TCardAgreements::CreditMaxLabel(FCreditMaxType), sheet);
    LabelMaxCredit[ATab]->setObjectName(QStringLiteral("LabelMaxCredit") + suffix);
    EditMaxCredit[ATab] = Edit(sheet, QStringLiteral("EditMaxCredit") + suffix, 100);
    cbHasCredit[ATab] = new QCheckBox(sheet);
    cbHasCredit[ATab]->setObjectName(QStringLiteral("cbHasCredit") + suffix);
    grid->addWidget(LabelMaxCredit[ATab], 0, 2);
    // The amount and the check box share one cell; SetCreditMaxType shows at most one of them.
    grid->addWidget(EditMaxCredit[ATab], 0, 3);
    grid->addWidget(cbHasCredit[ATab], 0, 3);
    ArrayOfEdit[0][fieldGroup] = FCreditMaxType == cmtBool ? static_cast<QWidget*>(cbHasCredit[ATab])
                                                           : static_cast<QWidget*>(EditMaxCredit[ATab]);
    // The signals textEdited and clicked come from the user only. Filling the controls from code
    // therefore does not report an edit to the card.
    connect(EditMaxCredit[ATab], &QLineEdit::textEdited, this,
            [this, ATab](const QString& AText) { FCard.XX().Edit(EditMaxCredit[ATab]->objectName(), AText); });
    connect(cbHasCredit[ATab], &QCheckBox::clicked, this,
            [this, ATab](bool AChecked) { FCard.XX().Edit(cbHasCredit[ATab]->objectName(), AChecked); });
    // Row 0 of these columns is taken by the credit controls. On the firm's sheet the provisions
    // follow in rows 1 to 3, the two boxes in 4 and 5 and the currency in 6, which leaves line at
    // 7.
    int line = 1;
    if (ATab == 1) {
        static const char* const provisions[][2] = {
            {"edtProvisionBill", QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Bill:")},
            {"edtProvisionAccount", QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Account:")},
            {"edtProvisionRestaurant", QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Restaurant:")}};
        for (int i = 0; i < 3; ++i, ++line) {
            grid->addWidget(new QLabel(Tr(provisions[i][1]), sheet), line, 2);
            Provisions[i] = Edit(sheet, QString::fromLatin1(provisions[i][0]), 70);
            grid->addWidget(Provisions[i], line, 3);
            ArrayOfEdit[line][fieldGroup] = Provisions[i];
            QLineEdit* edit = Provisions[i];
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { PercentLeft(edit); });
        }
        cbxProvisionNetto = new QCheckBox(Tr("Netto:"), sheet);
        cbxProvisionNetto->setObjectName(QStringLiteral("cbxProvisionNetto"));
        cbxProvisionOnGuest = new QCheckBox(Tr("Prov. on guest:"), sheet);
        cbxProvisionOnGuest->setObjectName(QStringLiteral("cbxProvisionOnGuest"));
        grid->addWidget(cbxProvisionNetto, line++, 3);
        grid->addWidget(cbxProvisionOnGuest, line++, 3);
        for (QCheckBox* box : {cbxProvisionNetto, cbxProvisionOnGuest})
            connect(box, &QCheckBox::clicked, this,
                    [this, box](bool AChecked) { FCard.XX().Edit(box->objectName(), AChecked); });
        grid->addWidget(new QLabel(Tr("Currency:"), sheet), line, 2);
        cbxCurrency = new QComboBox(sheet);
        cbxCurrency->setObjectName(QStringLiteral("cbxCurrency"));
        cbxCurrency->setIconSize(QSize(27, 18));
        cbxCurrency->setMinimumWidth(160);
        FillCurrencyList();
        connect(cbxCurrency, &QComboBox::activated, this,
                [this](int AIndex) { FCard.XX().Edit(cbxCurrency->objectName(), cbxCurrency->itemData(AIndex)); });
        grid->addWidget(cbxCurrency, line++, 3);
    }
    btnAllotments[ATab] = new QPushButton(QCoreApplication::translate("vendrix::TKunde", "Allotments"), sheet);
    btnAllotments[ATab]->setObjectName(QStringLiteral("btnAllotments") + suffix);
    // The discounts fill rows 0 to 5, so the button goes no higher than row 6. The guest sheet has
    // line at 1 and uses 6, the firm's has 7 and uses that.
    grid->addWidget(btnAllotments[ATab], std::max(line, 6), 0, Qt::AlignLeft);
    BuildFields(ATab, grid);
    // The fields keep their widths; the room to the right stays empty.
    grid->setColumnStretch(7, 1);
    connect(btnAllotments[ATab], &QPushButton::clicked, this, [this] { btnAllotmentsClick(); });
    // Runs after BuildFields so that its controls are watched too. A control added to the sheet
    // later would need the filter installed on its own.
    for (QWidget* w : sheet->findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Lays out one row for each product kind and one column for each entry in kColumns. The captions
// take row 0 and column 0, so the edit for a column and kind sits one further in both directions.
void TCardAgreementsPage::BuildProducts()
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbProducts);
    auto* grid = new QGridLayout(sheet);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int column = 0; column < 5; ++column)
        grid->addWidget(new QLabel(Tr(kColumns[column]), sheet), 0, column + 1);
    grid->setColumnStretch(6, 1);
    for (int kind = 0; kind < CardProductKindCount; ++kind) {
        QLabel* label = new QLabel(kind < 6 ? Tr(kKinds[kind]) : QString(), sheet);
        // The labels past the six fixed kinds are kept for SetCaptionsFromSettings: kind 6 goes to
        // LabelOtherProduct[0], which shows the caption of other product 1.
        if (kind >= 6)
            LabelOtherProduct[kind - 6] = label;
        grid->addWidget(label, kind + 1, 0);
        for (int column = 0; column < 5; ++column) {
            // The name holds the column first and then the kind: EditProduct2_1 is the day product
            // of the group row. Edits are reported under this name.
            QLineEdit* edit = Edit(sheet, QStringLiteral("EditProduct%1_%2").arg(column).arg(kind),
                                   column == kDateColumn ? 90 : 150);
            Products[column][kind] = edit;
            ArrayOfEdit[kind][column] = edit;
            grid->addWidget(edit, kind + 1, column + 1);
            connect(edit, &QLineEdit::textEdited, this,
                    [this, edit](const QString& AText) { FCard.XX().Edit(edit->objectName(), AText); });
            // Dates and product names are checked in different ways. For names, columns 0 and 1
            // look for a normal product and columns 2 and 3 for a day product; the date column
            // never reaches that test.
            if (column == kDateColumn)
                connect(edit, &QLineEdit::editingFinished, this, [this, edit] { DateLeft(edit); });
            else
                connect(edit, &QLineEdit::editingFinished, this,
                        [this, edit, column] { CheckProductText(edit, column >= 2); });
            edit->installEventFilter(this);
        }
    }
}

// Fills the agreement sheet that fits the customer type for the selected hotel. It runs from the
// tab loader and again on each change of hotel after the first showing.
void TCardAgreementsPage::ShowAgreements()
{
    SelectHotel();
    // ShownAgreements reads the edits before the switch is made, so the values typed for the hotel
    // being left are handed over before the lines below overwrite them.
    const TCardHotelValues values = FCard.XX().SwitchHotelValues(TCustomerCardXX::hvkAgreements, ShownAgreements());
    // Set only after ShownAgreements has run, because on the first showing that method must start
    // from empty values and not from those of the selected hotel.
    FAgreementsShown = true;
    const int tab = Tab();
    // Setting the text also clears an edit's modified flag, so leaving the field without typing
    // does not start a check in PercentLeft.
    for (int i = 0; i < 6; ++i)
        Discounts[tab][i]->setText(TCardAgreements::PercentText(values.Amounts[kDiscounts[i].second]));
    if (tab == 1) {
        const TCustomerHotelAmount provisions[] = {chaProvisionBill, chaProvisionAccount, chaProvisionRestaurant};
        for (int i = 0; i < 3; ++i)
            Provisions[i]->setText(TCardAgreements::PercentText(values.Amounts[provisions[i]]));
        cbxProvisionNetto->setChecked(values.ProvisionNetto);
        cbxProvisionOnGuest->setChecked(values.ProvisionOnGuest);
    }
    // Credit and currency belong to the customer as a whole and not to one hotel, so they come
    // from the customer's row. Without a row the controls keep what they show.
    if (TCustomer* customer = FCard.XX().Customer()) {
        DisplayCreditMax(customer->CreditMax());
        if (tab == 1)
            SelectCurrency(customer->Currency());
    }
}

// Adds the payment and billing fields to the grid that BuildAgreements began, in columns 4 to 6:
// caption, control and change marker. It also fills the lists, which LoadFields needs before it
// can select anything in them.
void TCardAgreementsPage::BuildFields(int ATab, QGridLayout* AGrid)
{
    QWidget* sheet = AGrid->parentWidget();
    const QString suffix = ATab == 0 ? QStringLiteral("Guest") : QString();
    TAgreementFields& f = Fields[ATab];
    const int fieldGroup = ATab == 0 ? kGuestFieldGroup : kFirmFieldGroup;
    int line = 0;
    // Adds one row and moves line on. A control with its own text passes no caption. The marker is
    // kept under its control in FMarkers, so FieldChanged can find it, and a caption is kept in
    // FCaptions, so LoadFields can hide it. A negative APosition leaves the control out of the
    // arrow keys' map.
    const auto place = [&](const char* ACaption, QWidget* AControl, int AAgreement, int APosition) {
        if (ACaption) {
            auto* label = new QLabel(Tr(ACaption), sheet);
            label->setBuddy(AControl);
            AGrid->addWidget(label, line, 4);
            FCaptions.insert(AControl, label);
        }
        AGrid->addWidget(AControl, line, 5);
        auto* marker = new QLabel(sheet);
        marker->setObjectName(QStringLiteral("img") + AControl->objectName() + QStringLiteral("Changed"));
        marker->setPixmap(MarkerPixmap(false));
        AGrid->addWidget(marker, line, 6);
        FMarkers.insert(AControl, marker);
        // The key joins the control and its marker to one agreement in the card's list of changes
        // by hotel. Both sheets use the same key for the same agreement.
        FCard.XX().ChangesPerHotel().RegisterControl(AControl, marker, AgreementKeyBase + AAgreement);
        if (APosition >= 0)
            ArrayOfEdit[APosition][fieldGroup] = AControl;
        ++line;
    };
    const auto combo = [&](const char* AName) {
        auto* c = new QComboBox(sheet);
        c->setObjectName(QString::fromLatin1(AName) + suffix);
        c->setMinimumWidth(150);
        connect(c, &QComboBox::activated, this, [this, c] { FieldChanged(c); });
        return c;
    };
    const auto edit = [&](const char* AName, int AWidth) {
        QLineEdit* e = Edit(sheet, QString::fromLatin1(AName) + suffix, AWidth);
        connect(e, &QLineEdit::textEdited, this, [this, e] { FieldChanged(e); });
        return e;
    };
    f.edtPaymentMonth = edit("edtPaymentMonth", 50);
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Payment months:"), f.edtPaymentMonth, caPaymentMonth, -1);
    f.edtPaymentDay = edit("edtPaymentDay", 50);
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Payment days:"), f.edtPaymentDay, caPaymentDays, -1);
    f.ComboBoxSplitBill = combo("ComboBoxSplitBill");
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Split bill:"), f.ComboBoxSplitBill, caSplitBill, -1);
    f.cbPaymentType = combo("cbPaymentType");
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Payment type:"), f.cbPaymentType, caPaymentType, -1);
    f.cbBonus = combo("cbBonus");
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Bonus payment:"), f.cbBonus, caBonusPayment, -1);
    f.cbLedgerType = combo("cbLedgerType");
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Ledger type:"), f.cbLedgerType, caLedgerType, -1);
    f.cbxBillType = combo("cbxBillType");
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Bill type:"), f.cbxBillType, caBillType, -1);
    f.edtDebtor = edit("edtDebtor", 150);
    place(QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Debtor account:"), f.edtDebtor, caDebtorAccount, -1);
    f.cbxInvoiceFee = new QCheckBox(Tr("Invoice Fee"), sheet);
    f.cbxInvoiceFee->setObjectName(QStringLiteral("cbxInvoiceFee") + suffix);
    connect(f.cbxInvoiceFee, &QCheckBox::clicked, this, [this, box = f.cbxInvoiceFee] { FieldChanged(box); });
    place(nullptr, f.cbxInvoiceFee, caInvoiceFee, -1);
    // The yield filter has the family rule of the header's lists.
    f.cbxYield = new QComboBox(sheet);
    f.cbxYield->setObjectName(ATab == 0 ? QStringLiteral("cbxYieldGuest") : QStringLiteral("cbxYield"));
    f.cbxYield->setMinimumWidth(150);
    connect(f.cbxYield, &QComboBox::activated, this, [this, c = f.cbxYield] {
        if (FLoading)
            return;
        const TCustomer* row = FCard.XX().Customer();
        // The choice is compared with the item of the stored number, or of 0 when there is no
        // customer row. Going back to that item reports the field as unchanged again, so the card
        // can drop the mark for it.
        const int stored = c->findData(row ? row->YieldNumber() : 0);
        FCard.XX().FieldEdited(cfYield, c->currentIndex() != stored);
    });
    AGrid->addWidget(new QLabel(Tr("Yield:"), sheet), line, 4);
    AGrid->addWidget(f.cbxYield, line++, 5);
    // The boxes the change list does not hold: they only change the card.
    f.cbAllow3rdPartyReservations = new QCheckBox(Tr("Allow 3rd party reservations"), sheet);
    f.cbAllow3rdPartyReservations->setObjectName(ATab == 0 ? QStringLiteral("cbGuestAllow3rdPartyReservations")
                                                           : QStringLiteral("cbAllow3rdPartyReservations"));
    AGrid->addWidget(f.cbAllow3rdPartyReservations, line++, 5);
    connect(f.cbAllow3rdPartyReservations, &QCheckBox::clicked, this,
            [this] { FCard.XX().EditExtSingleONProductChange(nullptr); });
    if (ATab == 1) {
        cbOwnerCalcInclVAT = new QCheckBox(Tr("Owner calculation incl. VAT"), sheet);
        cbOwnerCalcInclVAT->setObjectName(QStringLiteral("cbOwnerCalcInclVAT"));
        AGrid->addWidget(cbOwnerCalcInclVAT, line++, 5);
        connect(cbOwnerCalcInclVAT, &QCheckBox::clicked, this,
                [this] { FCard.XX().EditExtSingleONProductChange(nullptr); });
        AGrid->addWidget(new QLabel(Tr("Layout Bill/EHF:"), sheet), line, 4);
        ccbLayoutBillEf = new QToolButton(sheet);
        ccbLayoutBillEf->setObjectName(QStringLiteral("ccbLayoutBillEf"));
        ccbLayoutBillEf->setPopupMode(QToolButton::InstantPopup);
        ccbLayoutBillEf->setFixedWidth(180);
        FLayoutMenu = new QMenu(ccbLayoutBillEf);
        const QList<TCardEfMappingItem> items = TCardAgreements::EfMappingItems();
        for (int tag = 0; tag < items.size(); ++tag) {
            QAction* action = FLayoutMenu->addAction(items[tag].Text);
            action->setCheckable(true);
            // The tag does two jobs: it is the item's index in EfMappingItems, used for the short
            // text, and the number of its TEfMappingRule, used for the check mark. The order of
            // the items must therefore agree with the numbers of the rules.
            action->setData(tag);
            connect(action, &QAction::triggered, this, [this] {
                ShowLayoutText();
                FCard.XX().EditExtSingleONProductChange(nullptr);
            });
        }
        ccbLayoutBillEf->setMenu(FLayoutMenu);
        AGrid->addWidget(ccbLayoutBillEf, line++, 5);
    }
    // The lists the pages offer, filled once.
    const TCardPaymentLists lists = TCardAgreements::PaymentLists(THotelSetupTX::SettingBool(hsBonusCardAsPayment, 0));
    FillItems(f.cbPaymentType, lists.PaymentTypes);
    FillItems(f.cbLedgerType, lists.Ledgers);
    FillItems(f.cbBonus, lists.Bonus);
    FillItems(f.ComboBoxSplitBill, TCardAgreements::SplitBillItems());
    FillItems(f.cbxBillType, TCardAgreements::BillTypeItems());
    FillItems(f.cbxYield, TCardAgreements::YieldItems());
}

// Passes a user's change to the card and then lights the red dot. The dot needs both a marker and
// a Tag property of 100, which is read after the card has been told. Nothing happens while
// LoadFields is filling the fields.
void TCardAgreementsPage::FieldChanged(QWidget* AControl)
{
    if (FLoading)
        return;
    FCard.XX().EditExtSingleONProductChange(AControl);
    if (QLabel* marker = FMarkers.value(AControl); marker && AControl->property("Tag").toInt() == 100)
        marker->setPixmap(MarkerPixmap(true));
}

// setChecked does not send the triggered signal, so filling the menu does not report a change. For
// the same reason the button's text has to be renewed here by hand.
void TCardAgreementsPage::FillLayoutBillEfList(const TEfMappingRuleSet& ARule)
{
    for (QAction* action : FLayoutMenu->actions())
        action->setChecked(ARule.Contains(TEfMappingRule(action->data().toInt())));
    ShowLayoutText();
}

void TCardAgreementsPage::ShowLayoutText()
{
    // The checked items' short texts.
    const QList<TCardEfMappingItem> items = TCardAgreements::EfMappingItems();
    QStringList shown;
    // A tag outside the list gives an empty item and so an empty short text, not a failed access.
    for (const int tag : CheckedLayoutTags())
        shown << items.value(tag).Abbreviation;
    // Shortened to the button's width; the whole text is its tip.
    const QString text = shown.join(QStringLiteral("; "));
    ccbLayoutBillEf->setToolTip(text);
    ccbLayoutBillEf->setText(
        ccbLayoutBillEf->fontMetrics().elidedText(text, Qt::ElideRight, ccbLayoutBillEf->width() - 30));
}

// The tags come in menu order. ShowLayoutText turns them into the button's text, and IntoInput
// turns the same list into the stored rule.
QList<int> TCardAgreementsPage::CheckedLayoutTags() const
{
    QList<int> tags;
    for (const QAction* action : FLayoutMenu->actions())
        if (action->isChecked())
            tags << action->data().toInt();
    return tags;
}

// Puts the card's loaded input into the sheet of the current customer type, then shows or hides
// what the settings decide. IntoInput reads the same controls back, so a field added to one of the
// two methods belongs in the other as well.
void TCardAgreementsPage::LoadFields()
{
    const TCustomerCardXX& card = FCard.XX();
    const TCardInput loaded = card.InputAsLoaded();
    const int tab = Tab();
    TAgreementFields& f = Fields[tab];
    // From here until it is reset, FieldChanged and the yield list's handler return at once, so
    // loading does not count as an edit.
    FLoading = true;
    f.edtPaymentMonth->setText(loaded.PaymentMonth);
    f.edtPaymentDay->setText(loaded.PaymentDays);
    SelectValue(f.ComboBoxSplitBill, loaded.SplitBill);
    SelectValue(f.cbPaymentType, loaded.PaymentType);
    SelectValue(f.cbBonus, loaded.BonusPayment);
    // A negative ledger type is looked up as 0. The yield below is handled in the same way.
    SelectValue(f.cbLedgerType, std::max(loaded.LedgerType, 0));
    QList<int> billTypes;
    // BillTypeIndex returns a place in the list and not a number, so the numbers are collected in
    // exactly the order in which the list shows them.
    for (int i = 0; i < f.cbxBillType->count(); ++i)
        billTypes << f.cbxBillType->itemData(i).toInt();
    f.cbxBillType->setCurrentIndex(TCardAgreements::BillTypeIndex(billTypes, loaded.BillType, card.NewCustomer));
    f.edtDebtor->setText(loaded.DebtorAccount);
    f.cbxInvoiceFee->setChecked(loaded.InvoiceFee);
    SelectValue(f.cbxYield, std::max(loaded.Yield, 0));
    f.cbAllow3rdPartyReservations->setChecked(loaded.Allow3rdPartyReservations);
    if (tab == 1) {
        cbOwnerCalcInclVAT->setChecked(loaded.OwnerCalcInclVAT);
        FillLayoutBillEfList(loaded.EfMappingRule);
    }
    FLoading = false;
    // What the settings show: the bonus payment with bonus cards as a payment,
    // the owner's boxes with the owner's folio updates (a firm's only for an agent).
    const bool bonus = THotelSetupTX::SettingBool(hsBonusCardAsPayment, 0);
    const bool owner = THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0);
    // Both sheets are set, not only the one in use. Marker and caption go with the list, or they
    // would stay behind alone in the row.
    for (int t = 0; t < 2; ++t) {
        Fields[t].cbBonus->setVisible(bonus);
        if (QLabel* marker = FMarkers.value(Fields[t].cbBonus))
            marker->setVisible(bonus);
        if (QLabel* label = FCaptions.value(Fields[t].cbBonus))
            label->setVisible(bonus);
    }
    Fields[0].cbAllow3rdPartyReservations->setVisible(owner && card.CustomerType == ctGuest);
    Fields[1].cbAllow3rdPartyReservations->setVisible(owner && card.CustomerType == ctAgent);
    cbOwnerCalcInclVAT->setVisible(owner && card.CustomerType == ctAgent);
}

// Shows the control that fits the type on both sheets: the edit for an amount, the box for yes or
// no. With cmtUnused both are hidden together with the label.
void TCardAgreementsPage::SetCreditMaxType(TCreditMaxType AType)
{
    FCreditMaxType = AType;
    for (int tab = 0; tab < 2; ++tab) {
        EditMaxCredit[tab]->setVisible(AType == cmtMoney);
        cbHasCredit[tab]->setVisible(AType == cmtBool);
        LabelMaxCredit[tab]->setVisible(AType != cmtUnused);
        LabelMaxCredit[tab]->setText(TCardAgreements::CreditMaxLabel(AType));
    }
}

// Reads the credit from the control in use. Text that is no amount gives zero. Every type but
// cmtMoney reads the box, so IntoInput leaves this call out for cmtUnused.
TCurrency TCardAgreementsPage::CreditMaxValue() const
{
    const int tab = Tab();
    if (FCreditMaxType != cmtMoney)
        return TCardAgreements::CreditFromBox(cbHasCredit[tab]->isChecked());
    return TString::ToCurrDef(EditMaxCredit[tab]->text(), TCurrency());
}

// A control that has the focus is not overwritten, so showing the sheet again does not replace
// what the user is typing. As a box the credit is ticked for any amount other than zero.
void TCardAgreementsPage::DisplayCreditMax(const TCurrency& AValue)
{
    const int tab = Tab();
    if (FCreditMaxType == cmtMoney) {
        if (!EditMaxCredit[tab]->hasFocus())
            EditMaxCredit[tab]->setText(TString::FormatPrice(2, AValue));
    } else if (!cbHasCredit[tab]->hasFocus()) {
        cbHasCredit[tab]->setChecked(AValue != TCurrency());
    }
}

// Adds each currency to the list and to FCurrencies in the same step, so both share one index; the
// search for the default country relies on that. SelectCurrency may later replace this first
// choice with the customer's own.
void TCardAgreementsPage::FillCurrencyList()
{
    for (const TCardCurrencyItem& item : TCardAgreements::CurrencyItems()) {
        auto data = std::make_shared<TCurrencyData>(item.CountryCode, item.CountryNumber);
        cbxCurrency->addItem(QIcon(data->Flag()), item.Name, item.CountryNumber);
        FCurrencies << data;
    }
    const QString code = TCardAgreements::DefaultCountryCode();
    for (int i = 0; i < FCurrencies.size(); ++i)
        if (FCurrencies[i]->CountryCode() == code) {
            cbxCurrency->setCurrentIndex(i);
            break;
        }
}

// A disabled list keeps its selection, and so does a list that lacks the country number.
// SelectValue, by contrast, would go to the first item.
void TCardAgreementsPage::SelectCurrency(int ACountryNumber)
{
    if (!cbxCurrency->isEnabled())
        return;
    const int item = cbxCurrency->findData(ACountryNumber);
    if (item >= 0)
        cbxCurrency->setCurrentIndex(item);
}

void TCardAgreementsPage::SetCaptionsFromSettings()
{
    for (int which = 0; which < 2; ++which)
        LabelOtherProduct[which]->setText(TCardAgreements::OtherProductCaption(which + 1));
    // The header's labels that the installation may rename.
    FCard.lblPOS->setText(THeader::GetPOSHeader(true, true) + QLatin1Char(':'));
    // The captions come without a colon, which is added here to match the other labels.
    FCard.LabelIATANumber->setText(THeader::GetIATAHeader(true) + QLatin1Char(':'));
}

// Copies the screen into AInput in two parts. The fields loaded by LoadFields are taken whether or
// not the sheet was shown, so that method has to run first, or the values the controls were built
// with would be taken. Credit and currency wait until the sheet has been shown.
void TCardAgreementsPage::IntoInput(TCardInput& AInput) const
{
    const TCustomerCardXX& card = FCard.XX();
    if (card.CustomerType >= ctGuest && card.CustomerType <= ctSalesChannel) {
        const TAgreementFields& f = Fields[Tab()];
        AInput.PaymentMonth = f.edtPaymentMonth->text();
        AInput.PaymentDays = f.edtPaymentDay->text();
        AInput.SplitBill = SelectedValue(f.ComboBoxSplitBill);
        AInput.PaymentType = SelectedValue(f.cbPaymentType);
        AInput.BonusPayment = SelectedValue(f.cbBonus);
        AInput.LedgerType = SelectedValue(f.cbLedgerType);
        AInput.BillType = SelectedValue(f.cbxBillType);
        AInput.DebtorAccount = f.edtDebtor->text();
        AInput.InvoiceFee = f.cbxInvoiceFee->isChecked();
        // With nothing selected AInput keeps the yield it came with, where SelectedValue would
        // have put 0.
        if (f.cbxYield->currentIndex() >= 0)
            AInput.Yield = f.cbxYield->currentData().toInt();
        AInput.Allow3rdPartyReservations = f.cbAllow3rdPartyReservations->isChecked();
        if (Tab() == 1) {
            AInput.OwnerCalcInclVAT = cbOwnerCalcInclVAT->isChecked();
            AInput.EfMappingRule = TCardAgreements::EfMappingRuleFromList(CheckedLayoutTags(),
                                                                          ccbLayoutBillEf->isEnabled());
        }
    }
    // Until ShowAgreements has run, the credit controls and the currency list hold only what they
    // were built with. Returning here keeps those values out of the input.
    if (!FAgreementsShown)
        return;
    if (FCreditMaxType != cmtUnused)
        AInput.CreditMax = CreditMaxValue();
    // The currency list exists on the firm's sheet alone, so a guest's currency stays as it came.
    if (Tab() == 1 && cbxCurrency->currentIndex() >= 0)
        AInput.Currency = cbxCurrency->currentData().toInt();
}

// Fills the product sheet for the selected hotel. As in ShowAgreements, the edits are read for the
// hotel being left before the new texts are set. The stored values are numbers, shown as product
// names or, in the last column, as dates.
void TCardAgreementsPage::ShowProducts()
{
    SelectHotel();
    const TCardHotelValues values = FCard.XX().SwitchHotelValues(TCustomerCardXX::hvkProducts, ShownProducts());
    FProductsShown = true;
    for (int column = 0; column < 5; ++column)
        for (int kind = 0; kind < CardProductKindCount; ++kind) {
            const int value = values.Products[column][kind];
            Products[column][kind]->setText(column == kDateColumn ? DateText(value)
                                                                  : TCardAgreements::ProductNameOf(value));
        }
}

// Reads the visible agreement sheet back into values, the reverse of ShowAgreements. Both methods
// find a row's amount through kDiscounts, so a row and its amount cannot drift apart between
// showing and reading.
TCardHotelValues TCardAgreementsPage::ShownAgreements()
{
    // The amounts the pages do not show keep their values.
    TCardHotelValues values = FAgreementsShown ? FCard.XX().HotelValues(FCard.XX().SelectedHotelNumber())
                                               : TCardHotelValues{};
    const int tab = Tab();
    for (int i = 0; i < 6; ++i)
        values.Amounts[kDiscounts[i].second] = TCardAgreements::PercentValue(Discounts[tab][i]->text());
    // The provision controls are on the firm's sheet only. For a guest these values stay as they
    // were taken at the top.
    if (tab == 1) {
        const TCustomerHotelAmount provisions[] = {chaProvisionBill, chaProvisionAccount, chaProvisionRestaurant};
        for (int i = 0; i < 3; ++i)
            values.Amounts[provisions[i]] = TCardAgreements::PercentValue(Provisions[i]->text());
        values.ProvisionNetto = cbxProvisionNetto->isChecked();
        values.ProvisionOnGuest = cbxProvisionOnGuest->isChecked();
    }
    return values;
}

// Starts from empty values, because every product cell has an edit on the sheet and is overwritten
// here. Names become product numbers again and dates become numbers.
TCardHotelValues TCardAgreementsPage::ShownProducts() const
{
    TCardHotelValues values;
    for (int column = 0; column < 5; ++column)
        for (int kind = 0; kind < CardProductKindCount; ++kind) {
            const QString text = Products[column][kind]->text();
            values.Products[column][kind] = column == kDateColumn ? TCardAgreements::DateValue(text)
                                                                  : TCardAgreements::ProductNumberOf(text);
        }
    return values;
}

// Hands the values on screen to the card without changing what is shown. A sheet that was never
// shown is left out, since its blank edits would otherwise be stored as the hotel's values.
void TCardAgreementsPage::StoreShown()
{
    if (FAgreementsShown)
        FCard.XX().StoreShownHotelValues(TCustomerCardXX::hvkAgreements, ShownAgreements());
    if (FProductsShown)
        FCard.XX().StoreShownHotelValues(TCustomerCardXX::hvkProducts, ShownProducts());
}

// ---------------------------------------------------------------- leaving the edits

void TCardAgreementsPage::PercentLeft(QLineEdit* AEdit)
{
    // The signal editingFinished also comes when an untouched edit is left, and again when the
    // message takes the focus. The modified flag stops the first case and FChecking the second,
    // which would open a message on top of the message.
    if (FChecking || !AEdit->isModified())
        return;
    QString text = AEdit->text();
    const QString message = TCardAgreements::CheckPercentField(text);
    AEdit->setText(text);
    AEdit->setModified(false);
    // The card is told before the message is looked at, so it also hears of a text that did not
    // pass. Setting the text from code would not have reported it.
    FCard.XX().Edit(AEdit->objectName(), text);
    if (message.isEmpty())
        return;
    FChecking = true;
    TDialog::MessageDLGCenter(&FCard, message, mtError, {mbOK});
    FChecking = false;
    // The focus returns to the edit with its text selected, so the next key typed replaces the
    // refused value.
    AEdit->setFocus();
    AEdit->selectAll();
}

void TCardAgreementsPage::DateLeft(QLineEdit* AEdit)
{
    if (FChecking || !AEdit->isModified())
        return;
    // Completes what was typed with the help of the system date. An empty result means that no
    // date could be made of it; the text then stays in the edit for the user to correct.
    const std::optional<QString> date = TCardAgreements::CompleteDate(AEdit->text(), THotelSetupTX::SystemDateGet());
    AEdit->setModified(false);
    if (date) {
        AEdit->setText(*date);
        return;
    }
    FChecking = true;
    TDialog::MessageDLGCenter(&FCard, TCardAgreements::InvalidDateText(), mtError, {mbOK});
    FChecking = false;
    AEdit->setFocus();
    AEdit->selectAll();
}

// Replaces the typed text with the name of a registered product of the right kind, or lets the
// user pick one. Blank text means no product and is accepted without a check, and an untouched
// edit is not looked up again.
void TCardAgreementsPage::CheckProductText(QLineEdit* AEdit, bool ADayProduct)
{
    if (FChecking || !AEdit->isModified() || AEdit->text().trimmed().isEmpty())
        return;
    AEdit->setModified(false);
    if (const std::optional<QString> name = TCardAgreements::RegisterProductName(AEdit->text(), ADayProduct)) {
        AEdit->setText(*name);
        return;
    }
    // No product of the kind by that name: the picker, preset with the text.
    FChecking = true;
    // The picker belongs to the card's window and could be destroyed while it is open. QPointer
    // then turns null, which is why it is tested again after ShowModal; deleting a null pointer
    // does nothing.
    QPointer<TFormOrvanta> picker = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TformSelectProduct"), &FCard));
    bool chosen = false;
    if (picker) {
        picker->setWindowFlag(Qt::Dialog);
        // The form is known here only by its registered name, so properties carry the data: the
        // kind and the typed text go in, SelectedProductNumber comes out. The names must match
        // those the picker uses.
        picker->setProperty("SelectProductKind", ADayProduct ? int(dfDayProduct) : int(dfNormProduct));
        picker->setProperty("SelectedProduct", AEdit->text().trimmed());
        if (picker->ShowModal() == mrOk && picker) {
            const QString name = TCardAgreements::ProductNameOf(picker->property("SelectedProductNumber").toInt());
            AEdit->setText(name);
            chosen = true;
        }
        delete picker.data();
    }
    // Without a choice, or without a picker at all, the unknown name is removed and the focus
    // returns to the edit.
    if (!chosen) {
        AEdit->clear();
        AEdit->setFocus();
    }
    // Neither setText nor clear sends textEdited, so the final text is reported here. FChecking is
    // reset only afterwards, which keeps the focus changes above from starting a second check.
    FCard.XX().Edit(AEdit->objectName(), AEdit->text());
    FChecking = false;
}

// ---------------------------------------------------------------- keys and allotments

bool TCardAgreementsPage::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Keeps FPlace in step with the focus, however it got there, so the next arrow key starts from
    // the right control. A watched control that is not in the map leaves FPlace as it was.
    if (AEvent->type() == QEvent::FocusIn) {
        for (int position = 0; position < CardPlacePositions; ++position)
            for (int group = 0; group < CardPlaceGroups; ++group)
                if (ArrayOfEdit[position][group] == AWatched) {
                    FPlace = {position, group};
                    return false;
                }
    }
    if (AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            // The control keeps its own action for the key.
            const TCardPlace next = TCardAgreements::NextPlace(FPlace, key);
            // A place may be empty, and its control may be hidden, disabled or unable to take the
            // focus. FPlace and the focus then stay where they are. NextPlace has to answer with a
            // place inside the array.
            QWidget* target = ArrayOfEdit[next.Position][next.Group];
            if (target && target->isVisible() && target->isEnabled() && target->focusPolicy() != Qt::NoFocus) {
                FPlace = next;
                // The focus moves once the key event has been dealt with, so the key still acts on
                // the old control and not on the new one. FPlace has moved already, so a quick
                // second key goes on from there. Should the target be destroyed first, the call is
                // dropped.
                QTimer::singleShot(0, target, [target] { target->setFocus(); });
            }
        }
    }
    return false;
}

void TCardAgreementsPage::btnAllotmentsClick()
{
    // A refused Open ends the click before anything is stored or shown. Once it succeeds, Closed
    // must follow at the end.
    if (!FAllotments->Open())
        return;
    // The hotel is selected before StoreShown, which files the values on screen under it. Storing
    // them before the dialog opens brings the card up to date with what the user has typed.
    SelectHotel();
    StoreShown();
    const int hotel = FCard.XX().SelectedHotelNumber();
    // The dialog only borrows the allotments; the page owns them and keeps them for the next
    // click.
    TfrmCustomerAllotments dialog(&FCard, FAllotments.get(), hotel, FCard.cxHotelComboBox->currentText(),
                                  FCard.XX().Caption2());
    dialog.ShowModal();
    FAllotments->Closed();
}

} // namespace vendrix
