/*
 * Lets the user describe an invoice or folio, turns the fields into a TCriteriaInvoice and runs
 * the search, or opens a folio from the list of recent ones. The fields form two groups that
 * exclude each other, keys and descriptions: a change in one empties and greys the other, all of
 * it in CriteriaChanged. FChanging is the shared flag that keeps changes made by the code from
 * being taken for the user's. SetXX has to supply the search object first; without it searching
 * and opening do nothing. Results and opened folios leave the window through the OnSearch,
 * OnOpenObject and OnNewObject callbacks.
 */
#include "receipts/ui/SearchCriteriaInvoiceForm.h"

#include "receipts/CriteriaInvoice.h"
#include "receipts/ui/SearchInvoiceXX.h"

#include "controls/ui/CheckedComboBox.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/AddressType.h"
#include "wares/WareFX.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// A number field: empty (or nothing that is a number above 0) asks for nothing.
int NumberOf(const QLineEdit* AEdit)
{
    // A number too large for an int fails the conversion and also gives 0, as do "0" and "-5"; "
    // 12 " gives 12.
    bool ok = false;
    const int value = AEdit->text().trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Takes a comma or a point as the decimal sign, so "12,50" is read as "12.50". Text that is no
// amount, an empty field included, gives a default TCurrency.
TCurrency AmountOf(const QLineEdit* AEdit)
{
    QString text = AEdit->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return TCurrency::FromString(text).value_or(TCurrency());
}

// The grey of the group that does not take part in the search.
const QColor kGreyed(0xE8, 0xE8, 0xE8);

// A checked list shows its text in an inner edit, so the colour has to be set there and not on the
// list itself.
QWidget* ColouredPart(QWidget* AField)
{
    if (auto* list = qobject_cast<TCheckedComboBox*>(AField))
        return list->Edit();
    return AField;
}

// Changes the background alone and leaves the field enabled: the user can still type in a greyed
// field, which is how the search switches to the other group. The normal colour is read from the
// application's palette, so no earlier colour has to be remembered.
void Shade(QWidget* AField, bool AGrey)
{
    QWidget* part = ColouredPart(AField);
    QPalette palette = part->palette();
    palette.setColor(QPalette::Base, AGrey ? kGreyed : QApplication::palette().color(QPalette::Base));
    part->setPalette(palette);
}

// Emptying fires the fields' change signals, so callers set FChanging first. A combo box goes to
// index -1, which GetCriteria reads like "All".
void Empty(QWidget* AField)
{
    if (auto* edit = qobject_cast<QLineEdit*>(AField))
        edit->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(AField))
        combo->setCurrentIndex(-1);
    else if (auto* list = qobject_cast<TCheckedComboBox*>(AField)) {
        // The payment list is known by the object name given in the constructor, so the two must
        // be changed together. It is cleared because FillPayments builds it anew, while the other
        // lists keep the items that SetXX gave them and lose just their ticks.
        if (list->objectName() == QLatin1String("cxccbPayment"))
            list->Clear();
        else
            list->SetUnCheckedAll();
    }
}

// The recent list's time stamps as dates.
class TRecentDayDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A value that is no valid time stamp falls back to the standard text.
    QString displayText(const QVariant& AValue, const QLocale& ALocale) const override
    {
        const QDateTime stamp = AValue.toDateTime();
        return stamp.isValid() ? ALocale.toString(stamp.date(), QLocale::ShortFormat)
                               : QStyledItemDelegate::displayText(AValue, ALocale);
    }
};

// Returns positions, not texts. GetCriteria casts them straight to the date and amount type enums,
// so the items set in SetXX must stand in the order of those enums.
QList<int> Ticked(const TCheckedComboBox* AList)
{
    QList<int> ticked;
    for (int i = 0; i < AList->Items().size(); ++i)
        if (AList->IsChecked(i))
            ticked << i;
    return ticked;
}

} // namespace

TfrmSearchCriteriaInvoiceOld::TfrmSearchCriteriaInvoiceOld(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmSearchCriteriaInvoiceOld"));
    setWindowTitle(tr("Invoice search"));
    const auto edit = [this](const char* name, bool number) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        // The upper limit of nine digits fits an int, so a number the validator accepts will not
        // overflow in NumberOf.
        if (number)
            e->setValidator(new QIntValidator(0, 999999999, e));
        connect(e, &QLineEdit::textChanged, this, [this, e] { CriteriaChanged(e); });
        return e;
    };
    const auto checkList = [this](const char* name) {
        auto* list = new TCheckedComboBox(this);
        list->setObjectName(QLatin1String(name));
        list->OnChange = [this](TCheckedComboBox* ASender) { CriteriaChanged(ASender); };
        return list;
    };
    FName = edit("eGuestName", false);
    FName->setToolTip(tr("A last name, or \"first name, last name\""));
    FCustomerType = new QComboBox(this);
    FCustomerType->setObjectName(QStringLiteral("cbCustomerType"));
    connect(FCustomerType, &QComboBox::currentIndexChanged, this, [this] { CriteriaChanged(FCustomerType); });
    FCustomerNumber = edit("cxceCustomerNumber", true);
    FReferenceNumber = edit("cxceReferenceNumber", true);
    FGuestNumber = edit("cxceGuestNumber", true);
    FFolioNumber = edit("cxceFolioNumber", true);
    FBillNumber = edit("cxceBillNumber", true);
    FInvoiceNumber = edit("cxceInvoiceNumber", true);
    FFirstName = edit("eCustomerFirstName", false);
    FAltResId = edit("cxceAltResId", false);
    FCprNo = edit("eCprNo", false);
    FZipcode = edit("eZipcode", false);
    FCity = edit("eCityName", false);
    FOwnerHouseNo = edit("cxceOwnerHouseNo", true);
    FCallCalender = new QCheckBox(tr("Show Calender"), this);
    FCallCalender->setObjectName(QStringLiteral("cbCallCalender"));
    // The period is set or dropped first and the tick is then reported as a change of the
    // criteria. CriteriaChanged counts the calendar as a description, so ticking it empties the
    // key fields.
    connect(FCallCalender, &QCheckBox::toggled, this, [this](bool on) {
        CalenderToggled(on);
        CriteriaChanged(FCallCalender);
    });
    FDateType = checkList("cxccbDateType");
    FDateType->setToolTip(tr("Use Calendar to chose period"));
    FBeginDate = new QDateEdit(QDate::currentDate(), this);
    FBeginDate->setObjectName(QStringLiteral("eBeginDate"));
    FBeginDate->setCalendarPopup(true);
    FEndDate = new QDateEdit(QDate::currentDate(), this);
    FEndDate->setObjectName(QStringLiteral("eEndDate"));
    FEndDate->setCalendarPopup(true);
    // Both dates lead to ReadPeriod, which ignores them while the calendar is off.
    connect(FBeginDate, &QDateEdit::dateChanged, this, [this] { ReadPeriod(); });
    connect(FEndDate, &QDateEdit::dateChanged, this, [this] { ReadPeriod(); });
    FAmountType = checkList("cxccbAmountType");
    FAmountType->setToolTip(tr("Choose amounts to use in search criteria"));
    FAmountType->OnCloseUp = [this](TCheckedComboBox*) { AmountTypesClosed(); };
    FAmountMin = edit("cxceAmountMin", false);
    FAmountMax = edit("cxceAmountMax", false);
    for (QLineEdit* amount : {FAmountMin, FAmountMax}) {
        // Accepts an optional minus sign, one decimal sign and up to two decimals: "-12,50" passes
        // and "1.234" does not.
        amount->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*[.,]?[0-9]{0,2}")), amount));
        amount->setToolTip(tr("Use Types, Min and/or Max to specify the amount"));
        amount->setEnabled(false);
    }
    FPayment = checkList("cxccbPayment");
    FPayment->setToolTip(tr("Choose Payments to search  for within the amount interval"));
    FPayment->setEnabled(false);
    // Built without checkList because a change of hotels has its own handler and belongs to
    // neither group of fields.
    FHotelBox = new TCheckedComboBox(this);
    FHotelBox->setObjectName(QStringLiteral("HotelBox"));
    FHotelBox->SetEmptyValue(QStringLiteral("<ALL>"));
    FHotelBox->OnChange = [this](TCheckedComboBox*) { HotelsChanged(); };
    FDebtor = edit("eDebtor", true);
    FEan = edit("eEan", false);
    FDebtorAcc = edit("eDebtorAcc", false);
    {
        // CalenderToggled unticks the date types, which may report a change. The flag keeps that
        // from running CriteriaChanged while the window is still being built, and the block ends
        // its effect before the user can type.
        const QScopedValueRollback<bool> building(FChanging, true);
        CalenderToggled(false);
    }

    const auto pair = [this](QWidget* AFirst, QWidget* ASecond) {
        auto* box = new QWidget(this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(AFirst, 1);
        row->addWidget(ASecond, 1);
        return box;
    };
    auto* keys = new QFormLayout;
    keys->addRow(tr("Reference no.:"), FReferenceNumber);
    keys->addRow(tr("Guest no.:"), FGuestNumber);
    keys->addRow(tr("Folio no.:"), FFolioNumber);
    keys->addRow(tr("Bill no.:"), FBillNumber);
    // The field and its label share a panel so that SetXX can hide them together. GetCriteria
    // looks at the panel, not the field, to decide whether the number counts; the owner house
    // panel works the same way.
    FPanelInvoice = new QWidget(this);
    FPanelInvoice->setObjectName(QStringLiteral("PanelInvoice"));
    auto* invoiceRow = new QFormLayout(FPanelInvoice);
    invoiceRow->setContentsMargins(0, 0, 0, 0);
    invoiceRow->addRow(tr("Invoice no.:"), FInvoiceNumber);
    keys->addRow(FPanelInvoice);
    keys->addRow(tr("Alt.Res.Id:"), FAltResId);
    FPanelOwnerHouse = new QWidget(this);
    FPanelOwnerHouse->setObjectName(QStringLiteral("PanelOwnerHouse"));
    auto* ownerRow = new QFormLayout(FPanelOwnerHouse);
    ownerRow->setContentsMargins(0, 0, 0, 0);
    ownerRow->addRow(tr("Ownerhouse no:"), FOwnerHouseNo);
    keys->addRow(FPanelOwnerHouse);
    keys->addRow(FCallCalender, pair(FBeginDate, FEndDate));
    keys->addRow(tr("Dates:"), FDateType);

    auto* names = new QFormLayout;
    names->addRow(tr("Last name:"), FName);
    names->addRow(tr("First name:"), FFirstName);
    names->addRow(tr("Customer type:"), FCustomerType);
    names->addRow(tr("Customer no.:"), FCustomerNumber);
    FCprLabel = new QLabel(tr("Cpr no:"), this);
    names->addRow(FCprLabel, FCprNo);
    names->addRow(tr("Zipcode/City:"), pair(FZipcode, FCity));
    names->addRow(tr("Total amount:"), FAmountType);
    names->addRow(tr("Total Min/Max:"), pair(FAmountMin, FAmountMax));
    names->addRow(tr("Payment:"), FPayment);
    names->addRow(tr("Debtor no:"), FDebtor);
    names->addRow(tr("EAN no:"), FEan);
    names->addRow(tr("Debtor Acc.:"), FDebtorAcc);

    auto* criteria = new QGroupBox(tr(" Criteria "), this);
    criteria->setObjectName(QStringLiteral("pnlCriteria"));
    auto* columns = new QHBoxLayout(criteria);
    columns->addLayout(names, 1);
    columns->addLayout(keys, 1);

    FSearchButton = new QPushButton(tr("&Search"), this);
    FSearchButton->setObjectName(QStringLiteral("btnSearch"));
    FSearchButton->setDefault(true);
    connect(FSearchButton, &QPushButton::clicked, this, [this] { Search(); });
    FNewButton = new QPushButton(tr("&New Inv."), this);
    FNewButton->setObjectName(QStringLiteral("btnNewInvoice"));
    FNewButton->setToolTip(tr("Made new invoice"));
    connect(FNewButton, &QPushButton::clicked, this, [this] {
        if (FXX && OnNewObject)
            OnNewObject(FXX->Criteria());
    });
    auto* clear = new QPushButton(tr("C&lear"), this);
    clear->setObjectName(QStringLiteral("cxBtnClearCriteria"));
    clear->setToolTip(tr("Clear all entered search criteria"));
    connect(clear, &QPushButton::clicked, this, [this] { ClearCriteria(); });
    auto* close = new QPushButton(tr("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FSearchButton);
    buttons->addWidget(FNewButton);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* recent = new QGroupBox(tr(" Recent "), this);
    recent->setObjectName(QStringLiteral("pnlRecentObjects"));
    auto* recentRows = new QVBoxLayout(recent);
    FRecentGrid = new QTableView(recent);
    FRecentGrid->setObjectName(QStringLiteral("cxGridRecent"));
    FRecentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRecentGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FRecentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid takes no focus, so typing stays in the fields; the arrow keys reach the grid
    // through keyPressEvent.
    FRecentGrid->setFocusPolicy(Qt::NoFocus);
    FRecentGrid->verticalHeader()->hide();
    FRecentGrid->setMaximumHeight(110);
    FRecentDays = new TRecentDayDelegate(FRecentGrid);
    connect(FRecentGrid, &QTableView::clicked, this,
            [this](const QModelIndex& AIndex) { RecentClicked(AIndex.row()); });
    // The row is selected first, which places the row set on its record, and then opened.
    connect(FRecentGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        RecentClicked(AIndex.row());
        OpenRecentObject();
    });
    recentRows->addWidget(FRecentGrid);

    auto* hotels = new QHBoxLayout;
    hotels->addStretch();
    hotels->addWidget(FHotelBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hotels);
    layout->addWidget(recent);
    layout->addWidget(criteria);
    layout->addLayout(buttons);
    setTabOrder(FFolioNumber, FBillNumber);
    FFolioNumber->setFocus();
    ApplyModuleColors();
}

TfrmSearchCriteriaInvoiceOld::~TfrmSearchCriteriaInvoiceOld()
{
    // FRecentModel is destroyed with the members, before the QWidget base deletes the grid as a
    // child. Taking the model away here keeps the grid from holding one that is gone.
    FRecentGrid->setModel(nullptr);
}

// Binds the window to its search object and fills the lists that depend on it. Null is accepted
// and leaves the lists as they are; the methods that need the object check for it.
void TfrmSearchCriteriaInvoiceOld::SetXX(TSearchInvoiceXX* AXX)
{
    FXX = AXX;
    if (!FXX)
        return;
    SetupRecentGrid();
    // Filling the lists is no change of the criteria.
    const QScopedValueRollback<bool> filling(FChanging, true);
    // The combo box reports through a Qt signal, which is blocked here, and the checked lists
    // through OnChange, which FChanging silences.
    const QSignalBlocker block(FCustomerType);
    FCustomerType->clear();
    FCustomerType->addItem(tr("All"));
    // GetCriteria casts the chosen index back to an address type. That holds as long as "All" is
    // item 0, atGuest is 1 and the types follow without gaps.
    for (int type = atGuest; type <= atCompanyCorp; ++type)
        FCustomerType->addItem(
            QCoreApplication::translate("vendrix::TfrmSearchCriteriaInvoiceOld", AddressTypeNames[type]));
    FCustomerType->setCurrentIndex(0);
    FDateType->SetItems({tr("Invoice (Inv)"), tr("Reservation (Res)"), tr("Arrival (Arr)"), tr("Departure (Dep)"),
                         tr("Transaction (Tr)")});
    FAmountType->SetItems({tr("Payment (P)"), tr("Invoice (Inv)"), tr("Reservation (Res)"), tr("Folio (F)")});
    FPanelInvoice->setVisible(THotelSetupTX::SettingBool(hsUseInvoiceNumber, 0));
    FDateType->setEnabled(FCallCalender->isChecked());
    // FillHotelBox fills an empty box and no other, so clearing it makes the next show read the
    // hotels of the new search object.
    FHotelBox->Clear();
}

void TfrmSearchCriteriaInvoiceOld::FillHotelBox()
{
    // The hotels of the signed-in user.
    TLoginSMX* login = GetLoginSMX();
    if (!FXX || !FHotelBox->Items().isEmpty() || !login || !login->SignedIn())
        return;
    TRowSet& hotels = FXX->Hotels();
    QStringList names;
    QList<bool> ticked;
    // Names and ticks are collected in row order, so item 0 is the first hotel row. HotelsChanged
    // relies on this when it writes the ticks back.
    for (hotels.First(); !hotels.Eof(); hotels.Next()) {
        names << hotels.FieldByName(QStringLiteral("Name")).toString();
        ticked << (hotels.FieldByName(QStringLiteral("Checked")).toInt() == 1);
    }
    // Without the flag, setting the items and ticks could call HotelsChanged, which would write a
    // half-filled box back to the hotel rows and reset the criteria.
    const QScopedValueRollback<bool> filling(FChanging, true);
    FHotelBox->SetItems(names);
    for (int i = 0; i < ticked.size(); ++i)
        FHotelBox->SetChecked(i, ticked.at(i));
}

// Copies the ticks back to the hotel rows, pairing item and row by position: with the second item
// ticked, the second row gets Checked 1. The criteria then take their hotels from these rows, so
// the rows must be written first.
void TfrmSearchCriteriaInvoiceOld::HotelsChanged()
{
    if (FChanging || !FXX)
        return;
    TRowSet& hotels = FXX->Hotels();
    int item = 0;
    for (hotels.First(); !hotels.Eof(); hotels.Next(), ++item) {
        hotels.Edit();
        hotels.SetFieldByName(QStringLiteral("Checked"), FHotelBox->IsChecked(item) ? 1 : 0);
        hotels.Post();
    }
    // Other hotels: the criteria start anew, the payment list names their wares.
    FXX->Criteria().Reset();
    FXX->Criteria().SelectedHotels.SetCheckedHotels(&hotels);
    // The payments offered depend on the chosen hotels, so a list in use is built again; with
    // Payment unticked it waits until the type is ticked.
    if (FAmountType->IsChecked(satPayment)) {
        FillPayments();
        FPayment->setEnabled(true);
    }
}

// Runs at each show, so the settings for the owner house panel and the label are read again. A
// blank label setting keeps the present label.
void TfrmSearchCriteriaInvoiceOld::showEvent(QShowEvent* AEvent)
{
    // The hotels are read once the window shows.
    FillHotelBox();
    FPanelOwnerHouse->setVisible(THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0));
    const QString cpr = THotelSetupTX::Setting(hsCPRText, 0);
    if (!cpr.trimmed().isEmpty())
        FCprLabel->setText(cpr);
    TFormOrvanta::showEvent(AEvent);
}

// The numbers that point at one thing directly. A field in this list rules out the fields in
// DescriptiveFields and the reverse, so a new field has to go into one of the two to take part in
// emptying and greying.
QList<QWidget*> TfrmSearchCriteriaInvoiceOld::KeyFields() const
{
    return {FReferenceNumber, FGuestNumber, FFolioNumber, FBillNumber, FInvoiceNumber, FAltResId};
}

// The calendar tick box is not listed because it is unticked and not emptied; CriteriaChanged
// handles it by itself. The two date edits are in neither list.
QList<QWidget*> TfrmSearchCriteriaInvoiceOld::DescriptiveFields() const
{
    return {FName,     FCustomerType, FCustomerNumber, FFirstName, FOwnerHouseNo, FCprNo, FZipcode, FCity,
            FDateType, FAmountType,   FPayment,        FAmountMin, FAmountMax,    FEan,   FDebtor,  FDebtorAcc};
}

// Keeps the two groups exclusive. With "Hansen" as last name, typing 42 as folio number empties
// the name and greys the descriptive fields; typing a name again empties the 42 and greys the
// keys. Emptying a field by hand is a change as well, so the other group stays grey. A sender in
// neither group, or null, empties nothing and takes the grey off both.
void TfrmSearchCriteriaInvoiceOld::CriteriaChanged(QObject* ASender)
{
    if (FChanging)
        return;
    // Everything below changes fields whose signals lead back here, and the early return above
    // ends those calls.
    FChanging = true;
    const QList<QWidget*> keys = KeyFields();
    const QList<QWidget*> described = DescriptiveFields();
    const bool key = keys.contains(qobject_cast<QWidget*>(ASender));
    const bool descriptive = described.contains(qobject_cast<QWidget*>(ASender)) || ASender == FCallCalender;
    if (key) {
        FCallCalender->setChecked(false);
        // Unticking a box that is already off sends no signal, so the dates are dropped by a
        // direct call as well.
        CalenderToggled(false);
        for (QWidget* field : described)
            Empty(field);
        // The wares belong to the items of the payment list by position, so they go when the list
        // is cleared. Resetting FHadPayment makes the next tick of Payment fill the list again.
        FPaymentWares.clear();
        FHadPayment = false;
        AmountTypesClosed();
    } else if (descriptive) {
        for (QWidget* field : keys)
            Empty(field);
    }
    for (QWidget* field : keys)
        Shade(field, descriptive);
    for (QWidget* field : described)
        Shade(field, key);
    if (ASender == FAmountType) {
        const bool payment = FAmountType->IsChecked(satPayment);
        // Filled just when Payment goes from unticked to ticked. Ticking Folio afterwards comes
        // through here too, and a refill would then lose the payments already ticked.
        if (payment && !FHadPayment)
            FillPayments();
        if (!payment) {
            FPayment->Clear();
            FPaymentWares.clear();
        }
        FPayment->setEnabled(payment);
        FHadPayment = payment;
        AmountTypesClosed();
    }
    FChanging = false;
}

// Switches the period on or off. Off, the dates in the edits stay as they were, but the stored
// period becomes null; on, ReadPeriod takes it from the edits again.
void TfrmSearchCriteriaInvoiceOld::CalenderToggled(bool AChecked)
{
    FCallCalender->setText(AChecked ? tr("Hide Calender") : tr("Show Calender"));
    FBeginDate->setEnabled(AChecked);
    FEndDate->setEnabled(AChecked);
    FDateType->setEnabled(AChecked);
    if (AChecked) {
        // The list has no items until SetXX has filled it, and then there is nothing to tick.
        if (!FDateType->Items().isEmpty())
            FDateType->SetChecked(sdtInvoice, true);
        ReadPeriod();
    } else {
        FDateType->SetUnCheckedAll();
        FPeriodBegin = QDateTime();
        FPeriodEnd = QDateTime();
    }
}

void TfrmSearchCriteriaInvoiceOld::ReadPeriod()
{
    if (!FCallCalender->isChecked())
        return;
    // The whole of both days.
    FPeriodBegin = FBeginDate->date().startOfDay();
    FPeriodEnd = FEndDate->date().endOfDay();
}

// Min and Max can be edited while at least one amount type is ticked. Their text is not removed
// when the last type goes, but GetCriteria leaves it out.
void TfrmSearchCriteriaInvoiceOld::AmountTypesClosed()
{
    const bool any = FAmountType->CheckedCount() > 0;
    FAmountMin->setEnabled(any);
    FAmountMax->setEnabled(any);
}

// Builds the payment list from the payment wares of the selected hotels. Without a signed-in user
// or a search object the present list stays.
void TfrmSearchCriteriaInvoiceOld::FillPayments()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn() || !FXX)
        return;
    // Has to come before the list is fetched, which asks the criteria for the selected hotel
    // numbers.
    FXX->TickLoginHotels();
    QStringList names;
    QList<int> wares;
    TWareFX& list = TWareFX::PaymentInclDeleted(FXX->Criteria().SelectedHotels.HotelNumbersSelected());
    TBasicClient& rows = list.Client();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Both lists grow together, so the ware number of payment item 2 is FPaymentWares.at(2).
        // GetCriteria uses this to turn ticks into wares.
        names << rows.FieldByName(QStringLiteral("WareName")).toString();
        wares << rows.FieldByName(QStringLiteral("WareNumber")).toInt();
    }
    FPayment->SetItems(names);
    FPaymentWares = wares;
}

void TfrmSearchCriteriaInvoiceOld::ClearCriteria()
{
    // The flag holds back the change handling for each emptied field; it is put back before the
    // closing call, which would otherwise return at once.
    const bool was = FChanging;
    FChanging = true;
    for (QWidget* field : KeyFields() + DescriptiveFields())
        Empty(field);
    // Emptying left the box without a selection; item 0 shows "All" again.
    FCustomerType->setCurrentIndex(0);
    FPaymentWares.clear();
    FHadPayment = false;
    FPayment->setEnabled(false);
    FCallCalender->setChecked(false);
    CalenderToggled(false);
    AmountTypesClosed();
    FChanging = was;
    // The Clear button belongs to neither group, so this call just takes the grey off all fields.
    CriteriaChanged(sender());
}

// Looks for a docked window first and then among the top-level ones, where hidden windows are
// passed over. Returns null when none is found.
TfrmSearchCriteriaInvoiceOld* TfrmSearchCriteriaInvoiceOld::FocusExisting()
{
    if (auto* docked = LocateMdiInstance<TfrmSearchCriteriaInvoiceOld>(nullptr, true))
        return docked;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<TfrmSearchCriteriaInvoiceOld*>(widget);
        if (!window || !window->isVisible())
            continue;
        // Raising a minimized window does not restore it, so this comes first.
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return window;
    }
    return nullptr;
}

// Reads the fields into the criteria without changing the window. Callers pass either the search
// object's own criteria or a separate one, as keyPressEvent does to test what is typed.
void TfrmSearchCriteriaInvoiceOld::GetCriteria(TCriteriaInvoice& ACriteria) const
{
    // Clears what an earlier search left behind. The dates and amounts below are set just under
    // certain conditions and would otherwise keep their old values.
    ACriteria.Reset();
    ACriteria.NameArr = FName->text();
    // Index 0 is "All" and -1 is an emptied box; both ask for no type.
    ACriteria.CustomerType = FCustomerType->currentIndex() > 0 ? TAddressType(FCustomerType->currentIndex()) : atNone;
    ACriteria.CustomerNumber = NumberOf(FCustomerNumber);
    ACriteria.ReferenceNumber = NumberOf(FReferenceNumber);
    bool guestGiven = false;
    const int guest = FGuestNumber->text().trimmed().toInt(&guestGiven);
    // Guest number 0 can be asked for, so an empty field is marked by -1 and not by 0 as with the
    // other numbers: "0" gives 0 and an empty text gives -1.
    ACriteria.GuestNumber = guestGiven && guest >= 0 ? guest : -1;
    ACriteria.FolioNumber = NumberOf(FFolioNumber);
    ACriteria.BillNumber = NumberOf(FBillNumber);
    // isHidden is true for a panel that was itself hidden. isVisible would also be false when the
    // whole window is not shown, and the number would be lost when the criteria are read from such
    // a window.
    ACriteria.InvoiceNumber = FPanelInvoice->isHidden() ? 0 : NumberOf(FInvoiceNumber);
    if (FCallCalender->isChecked()) {
        ACriteria.BeginDate = FPeriodBegin;
        ACriteria.EndDate = FPeriodEnd;
    }
    ACriteria.FirstName = FFirstName->text();
    ACriteria.AltResId = FAltResId->text().trimmed();
    // Typed in clear; the search enciphers it with the installation's keys, as
    // the numbers are stored.
    ACriteria.CprNo = FCprNo->text().trimmed();
    ACriteria.Zipcode = FZipcode->text().trimmed();
    ACriteria.City = FCity->text().trimmed();
    ACriteria.OwnerHouseNo = FPanelOwnerHouse->isHidden() ? 0 : NumberOf(FOwnerHouseNo);
    TSearchDateTypeSet dates;
    // The date types are enabled together with the calendar, so without a period none is asked
    // for.
    if (FDateType->isEnabled())
        for (const int type : Ticked(FDateType))
            dates.Include(TSearchDateType(type));
    ACriteria.DateTypeSet = dates;
    TSearchAmountTypeSet amounts;
    for (const int type : Ticked(FAmountType))
        amounts.Include(TSearchAmountType(type));
    ACriteria.AmountTypeSet = amounts;
    if (!amounts.IsEmpty()) {
        ACriteria.AmountMin = AmountOf(FAmountMin);
        ACriteria.AmountMax = AmountOf(FAmountMax);
        QStringList wares;
        // With wares 5, 9 and 12 in the list and the first and third payment ticked, WareCSV
        // becomes "5, 12". The size check covers a list and wares of different length.
        if (amounts.Contains(satPayment))
            for (const int item : Ticked(FPayment))
                if (item < FPaymentWares.size())
                    wares << QString::number(FPaymentWares.at(item));
        ACriteria.WareCSV = wares.join(QStringLiteral(", "));
    }
    ACriteria.EanNo = FEan->text().trimmed();
    ACriteria.DebtorNo = NumberOf(FDebtor);
    ACriteria.DebtorAccount = FDebtorAcc->text().trimmed();
}

// Returns whether something was found, and false when there is nothing to search with. The search
// object's criteria are overwritten even when the search is then refused.
bool TfrmSearchCriteriaInvoiceOld::Search()
{
    if (!FXX)
        return false;
    TCriteriaInvoice& criteria = FXX->Criteria();
    GetCriteria(criteria);
    // Nothing typed would list every folio of the hotels.
    if (!criteria.Exist())
        return false;
    qint64 spent = 0;
    const bool found = FXX->Search(spent);
    // Called for an empty result too, so the receiver can also react to a search without hits.
    if (OnSearch)
        OnSearch(this, spent);
    return found;
}

// ResultRow fills the three numbers and returns false for a row it cannot give, and nothing is
// opened then. The stay and guest are read from MX after that call.
void TfrmSearchCriteriaInvoiceOld::OpenResultRow(int ARow)
{
    int folio = 0;
    int pk = 0;
    int hall = 0;
    if (!FXX || !OnOpenObject || !FXX->ResultRow(ARow, folio, pk, hall))
        return;
    // The opened folio is told which stay and guest it belongs to; a row
    // without reservation names none.
    TCriteriaInvoice& criteria = FXX->Criteria();
    const int reference = FXX->MX().ReferenceNumber();
    const int guest = FXX->MX().GuestNumber();
    // 0 and -1 are the same marks for "none" that GetCriteria uses. They are written into the
    // search object's own criteria, not a copy.
    criteria.ReferenceNumber = reference < 1 ? 0 : reference;
    criteria.GuestNumber = guest < 1 ? -1 : guest;
    OnOpenObject(folio, pk, criteria);
}

// Needs FXX, which both callers check. It may be called again at any time: it replaces the model
// and sets all columns up from the start.
void TfrmSearchCriteriaInvoiceOld::SetupRecentGrid()
{
    TRecentlyUsedObjectFX* recent = FXX->Recent();
    // The old model is deleted when FRecentModel gets the new one, so the grid has to let go of it
    // first.
    FRecentGrid->setModel(nullptr);
    // One column per field; the grid shows three of them.
    TBasicClient& rows = recent->Client();
    for (int i = 0; i < rows.FieldCount(); ++i)
        rows.FieldDefs(i).Visible = true;
    FRecentModel = std::make_unique<TRowSetModel>(&rows);
    if (FRecentModel->columnCount() == 0)
        throw EOrvantaException(QString(), QString(), tr("No columns for recent objects!"));
    FRecentGrid->setModel(FRecentModel.get());
    QHeaderView* header = FRecentGrid->horizontalHeader();
    // Hides all columns and drops their delegates, since these settings belong to the grid and
    // outlast a model.
    for (int column = 0; column < FRecentModel->columnCount(); ++column) {
        FRecentGrid->setColumnHidden(column, true);
        FRecentGrid->setItemDelegateForColumn(column, nullptr);
    }
    // Shows one column and moves it to the far right, so the order of the calls below is the order
    // on screen: When, LastName/Arr., Folio/Bill. A width of 0 makes the column take the remaining
    // room. A field without a column is skipped.
    const auto show = [&](const char* AField, const QString& ACaption, int AWidth) {
        const int column = FRecentModel->ColumnOfField(recent->Client().FieldIndex(QLatin1String(AField)));
        if (column < 0)
            return;
        FRecentGrid->setColumnHidden(column, false);
        FRecentModel->setHeaderData(column, Qt::Horizontal, ACaption);
        header->moveSection(header->visualIndex(column), header->count() - 1);
        if (AWidth > 0) {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            header->resizeSection(column, AWidth);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        }
    };
    show("DateTimeStamp", tr("When"), 108);
    show("ObjectString2", tr("LastName/Arr."), 0);
    show("ObjectString", tr("Folio/Bill"), 90);
    if (const int column = FRecentModel->ColumnOfField(recent->Client().FieldIndex(QStringLiteral("DateTimeStamp")));
        column >= 0)
        FRecentGrid->setItemDelegateForColumn(column, FRecentDays);
}

// Does nothing until SetXX has built a model, as the window can be activated before that. The new
// model also drops the grid's current row, so the arrow keys start from the top again.
void TfrmSearchCriteriaInvoiceOld::RefreshRecent()
{
    if (!FXX || !FRecentModel)
        return;
    FXX->RefreshRecent();
    // A new model: the grid's columns are set up for it again.
    SetupRecentGrid();
}

// Grid row and record number are taken as equal, both counted from 0. Writing the folio number
// into its field is a change like typing, so the descriptive fields are emptied and Enter then
// searches for that folio.
void TfrmSearchCriteriaInvoiceOld::RecentClicked(int ARow)
{
    TRecentlyUsedObjectFX* recent = FXX ? FXX->Recent() : nullptr;
    if (!recent || ARow < 0 || ARow >= recent->Client().RecordCount())
        return;
    recent->Client().SetRecNo(ARow);
    FFolioNumber->setText(QString::number(recent->Client().FieldByName(QStringLiteral("ObjectNumber")).toInt()));
}

void TfrmSearchCriteriaInvoiceOld::OpenRecentObject()
{
    TRecentlyUsedObjectFX* recent = FXX ? FXX->Recent() : nullptr;
    if (!recent || !OnOpenObject || recent->Client().RecordCount() == 0)
        return;
    // Without a current row in the grid the record on which the row set stands is opened.
    const QModelIndex current = FRecentGrid->currentIndex();
    if (current.isValid())
        recent->Client().SetRecNo(current.row());
    const int folio = recent->Client().FieldByName(QStringLiteral("ObjectNumber")).toInt();
    // A record without a folio number reads as 0 and is not opened. The second argument is 0
    // because a recent entry supplies no such key here.
    if (folio > 0)
        OnOpenObject(folio, 0, FXX->Criteria());
}

void TfrmSearchCriteriaInvoiceOld::keyPressEvent(QKeyEvent* AEvent)
{
    const int rows = FRecentModel ? FRecentModel->rowCount() : 0;
    const int row = FRecentGrid->currentIndex().isValid() ? FRecentGrid->currentIndex().row() : -1;
    switch (AEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // With 5 rows and none current, row is -1 and either key goes to row 0; on row 4, Down
        // stays at 4. An empty list gives -1 for Down and 0 for Up, and the rows check stops both.
        const int next = AEvent->key() == Qt::Key_Up ? std::max(0, row - 1) : std::min(rows - 1, row + 1);
        if (rows > 0 && next >= 0)
            FRecentGrid->setCurrentIndex(FRecentModel->index(next, FRecentGrid->horizontalHeader()->logicalIndex(0)));
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter searches what is typed; with nothing typed it opens the current
        // recent folio.
        TCriteriaInvoice typed;
        // Read into a separate object so that the test leaves the search object's criteria as they
        // are; Search reads the fields again.
        GetCriteria(typed);
        if (typed.Exist())
            Search();
        else
            OpenRecentObject();
        return;
    }
    default:
        TFormOrvanta::keyPressEvent(AEvent);
    }
}

bool TfrmSearchCriteriaInvoiceOld::event(QEvent* AEvent)
{
    // Each activation shows the folios opened meanwhile.
    if (AEvent->type() == QEvent::WindowActivate)
        RefreshRecent();
    // The base class still gets the activation, as it does every other event.
    return TFormOrvanta::event(AEvent);
}

} // namespace vendrix
