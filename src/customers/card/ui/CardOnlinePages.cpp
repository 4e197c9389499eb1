/*
 * Builds and runs the card's online, loyalty, requestor and long-stay sheets. The constructor
 * creates the controls of the first three and registers a loader for each of the four sheets; the
 * long-stay frame is made when its loader runs. Shown copies the loaded online settings into the
 * controls, and IntoInput reads them back for storing. Locations, requestors, images and long-stay
 * settings are left to their own objects, with the grids showing their rows by index. FFilling
 * marks the times when the code itself fills controls, so that this does not count as a user's
 * edit.
 */
#include "customers/card/ui/CardOnlinePages.h"

#include "customers/CustomerComponent.h"
#include "customers/card/CardInput.h"
#include "customers/card/CustomerCardXX.h"
#include "core/ui/FormRegistry.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "receipts/VeskLongstaySettingsXX.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

// Texts are looked up under the card's class, not this one; the QT_TRANSLATE_NOOP entries in this
// file use the same context and must change together with it.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TKunde", AText);
}

// Returns the pointer it was given, with its type kept, so that a widget can be created, named and
// assigned in one expression.
template <class T>
T* Named(T* AWidget, const QString& AName)
{
    AWidget->setObjectName(AName);
    return AWidget;
}

// The column order must match the header labels set in SetupLocationsGrid and the three columns
// made in BuildOnline.
constexpr int kNameColumn = 0;
constexpr int kExternalIdColumn = 1;
constexpr int kChosenColumn = 2;

// A group of four mode buttons with its default box; the buttons' modes are 0..3.
QGroupBox* ModeGroup(const QString& ACaption, const char* const (&ATexts)[4], const QString& AName,
                     QRadioButton* (&AButtons)[4], QCheckBox*& ADefault, const QString& ADefaultName, QWidget* AParent)
{
    // The buttons and the default box are handed back through the reference parameters, while the
    // group box owns them. Radio buttons exclude each other within one parent, so having a box per
    // group keeps the rates choice independent of the availability choice.
    auto* group = new QGroupBox(ACaption, AParent);
    auto* layout = new QVBoxLayout(group);
    for (int i = 0; i < 4; ++i) {
        // The mode number ends the object name: mode 2 of "rbOnlineRates" becomes
        // "rbOnlineRates2".
        AButtons[i] = Named(new QRadioButton(Tr(ATexts[i]), group), AName + QString::number(i));
        layout->addWidget(AButtons[i]);
    }
    ADefault = Named(new QCheckBox(Tr("Use default settings"), group), ADefaultName);
    layout->addWidget(ADefault);
    return group;
}

// The index of the checked button is its mode; -1 means that none is checked.
int CheckedButton(QRadioButton* const (&AButtons)[4])
{
    for (int i = 0; i < 4; ++i)
        if (AButtons[i]->isChecked())
            return i;
    return -1;
}

} // namespace

TCardOnlinePages::TCardOnlinePages(TKunde& ACard)
    : QObject(&ACard), FCard(ACard), FLocations(ACard.XX()), FRequestors(ACard.XX()), FImages(ACard.XX()),
      FLongStay(ACard.XX())
{
    // The controls come before the loaders, because the loaders fill them.
    BuildOnline();
    BuildLoyalty();
    BuildRequestors();
    // Requestors are read again on each run of this loader, unlike the long-stay frame and the
    // loyalty data, which are kept once they are there.
    FCard.XX().SetTabLoader(ctbOTA, [this](TCustomerCardXX&) {
        FRequestors.Load(TXState::GetDefaultState());
        FillRequestors();
    });
    FCard.XX().SetTabLoader(ctbVeskLongstay, [this](TCustomerCardXX&) { ShowLongStay(); });
    FCard.XX().SetTabLoader(ctbOnline, [this](TCustomerCardXX&) {
        FLocations.Load(TXState::GetDefaultState());
        SetupLocationsGrid();
    });
    FCard.XX().SetTabLoader(ctbBestWestern, [this](TCustomerCardXX&) { DisplayBestWestern(); });
}

void TCardOnlinePages::BuildOnline()
{
    // The position in the array is the stored mode, so "Show only online discount products" is
    // mode 2. Reordering the texts would change the meaning of stored values.
    static const char* const rates[4] = {QT_TRANSLATE_NOOP("vendrix::TKunde", "All, but not online discount products"),
                                         QT_TRANSLATE_NOOP("vendrix::TKunde", "Show general and discount products"),
                                         QT_TRANSLATE_NOOP("vendrix::TKunde", "Show only online discount products"),
                                         QT_TRANSLATE_NOOP("vendrix::TKunde", "Show only products from marketing")};
    static const char* const availability[4] = {QT_TRANSLATE_NOOP("vendrix::TKunde", "Use filter"),
                                                QT_TRANSLATE_NOOP("vendrix::TKunde", "Use 1. allotment"),
                                                QT_TRANSLATE_NOOP("vendrix::TKunde", "No filter (Check only roomtype)"),
                                                QT_TRANSLATE_NOOP("vendrix::TKunde", "Use filter (customer filter)")};
    QWidget* sheet = FCard.pcCustomer->widget(ctbOnline);
    auto* layout = new QHBoxLayout(sheet);
    auto* left = new QVBoxLayout;
    left->addWidget(ModeGroup(Tr("Availability"), availability, QStringLiteral("rbOnlineAvailability"),
                              rbOnlineAvailability, cbxOnlineAvailabilityDefault,
                              QStringLiteral("cbxOnlineAvailabilityDefault"), sheet));
    left->addWidget(ModeGroup(Tr("Rates"), rates, QStringLiteral("rbOnlineRates"), rbOnlineRates, cbxOnlineRatesDefault,
                              QStringLiteral("cbxOnlineRatesDefault"), sheet));
    cbxPaymentAtCheckin = Named(new QCheckBox(Tr("Payment at checkin"), sheet), QStringLiteral("cbxPaymentAtCheckin"));
    cbxOnlineBookingAllowed = Named(new QCheckBox(Tr("Owner can book online"), sheet),
                                    QStringLiteral("cbxOnlineBookingAllowed"));
    left->addWidget(cbxPaymentAtCheckin);
    left->addWidget(cbxOnlineBookingAllowed);
    left->addStretch();
    layout->addLayout(left);
    auto* locations = new QGroupBox(Tr("Locations"), sheet);
    auto* grid = new QVBoxLayout(locations);
    grdLocations = Named(new QTableWidget(0, 3, locations), QStringLiteral("grdLocations"));
    grdLocations->verticalHeader()->hide();
    grdLocations->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLocations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLocations->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdLocations->horizontalHeader()->setMinimumSectionSize(60);
    grid->addWidget(grdLocations);
    btnImage = Named(new QPushButton(Tr("Images..."), locations), QStringLiteral("btnImage"));
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(btnImage);
    imageRow->addStretch();
    grid->addLayout(imageRow);
    layout->addWidget(locations, 1);
    // The whole group is kept, so that hiding it in Shown takes the grid and the image button
    // along.
    pnlLocations = locations;
    connect(btnImage, &QPushButton::clicked, this, [this] { btnImageClick(); });

    // clicked, unlike toggled, is not sent when code calls setChecked, so showing a stored mode
    // does not mark the card as changed.
    for (QRadioButton* button : rbOnlineRates)
        connect(button, &QRadioButton::clicked, this, &TCardOnlinePages::Changed);
    for (QRadioButton* button : rbOnlineAvailability)
        connect(button, &QRadioButton::clicked, this, &TCardOnlinePages::Changed);
    // Ticking the box selects the hotel's mode and locks the buttons. Clearing it only unlocks
    // them, so the mode last shown stays checked as the starting point for an own choice.
    connect(cbxOnlineRatesDefault, &QCheckBox::clicked, this, [this](bool AOn) {
        if (AOn)
            SetDefaultOnlineRates();
        else
            for (QRadioButton* button : rbOnlineRates)
                button->setEnabled(true);
        Changed();
    });
    // Works as the rates box does, except that the default here is a fixed mode instead of a hotel
    // setting.
    connect(cbxOnlineAvailabilityDefault, &QCheckBox::clicked, this, [this](bool AOn) {
        if (AOn)
            SetDefaultOnlineAvailability();
        else
            for (QRadioButton* button : rbOnlineAvailability)
                button->setEnabled(true);
        Changed();
    });
    connect(cbxPaymentAtCheckin, &QCheckBox::clicked, this, &TCardOnlinePages::Changed);
    connect(cbxOnlineBookingAllowed, &QCheckBox::clicked, this, &TCardOnlinePages::Changed);
    // This signal also comes for items set by code, hence the test of FFilling. The row is passed
    // on as the index of the location, which holds as long as the grid shows them in the order of
    // FLocations.
    connect(grdLocations, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        if (!FFilling && AItem->column() == kChosenColumn)
            FLocations.SetChosen(AItem->row(), AItem->checkState() == Qt::Checked);
    });
}

void TCardOnlinePages::BuildLoyalty()
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbBestWestern);
    auto* form = new QFormLayout(sheet);
    // Takes the edit by reference, so that each call below sets the member itself. The caption
    // arrives merely marked for translation and is translated here.
    const auto field = [&](QLineEdit*& AEdit, const char* AName, const char* ACaption) {
        AEdit = Named(new QLineEdit(sheet), QString::fromLatin1(AName));
        AEdit->setReadOnly(true);
        form->addRow(Tr(ACaption), AEdit);
    };
    field(edtBWRCustomerID, "edtBWRCustomerID", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR CustomerID"));
    field(edtBWRProfileCreated, "edtBWRProfileCreated", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Profile Created"));
    field(edtBWRProfileUpdated, "edtBWRProfileUpdated", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Profile Updated"));
    field(edtDateOfBirth, "edtDateOfBirth", QT_TRANSLATE_NOOP("vendrix::TKunde", "Date of Birth"));
    field(edtBWRPointsExpiryDate, "edtBWRPointsExpiryDate", QT_TRANSLATE_NOOP("vendrix::TKunde", "Points Expiry Date"));
    // Stays empty until DisplayBestWestern adds the status items, so a status cannot be selected
    // before that.
    cbxBWRStatus = Named(new QComboBox(sheet), QStringLiteral("cbxBWRStatus"));
    form->addRow(Tr("BWR Status"), cbxBWRStatus);
    field(edtBWRTierLevel, "edtBWRTierLevel", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Tier Level"));
    field(edtBWRProgram, "edtBWRProgram", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Program"));
    field(edtBWRPoints, "edtBWRPoints", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Points"));
    field(edtBWRNightsToNext, "edtBWRNightsToNext", QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Nights to Next Tier"));
    field(edtBWRNightsToMaintain, "edtBWRNightsToMaintain",
          QT_TRANSLATE_NOOP("vendrix::TKunde", "BWR Nights to Maintain Tier"));
    btnWelcomeLetter = Named(new QPushButton(Tr("Welcome letter..."), sheet), QStringLiteral("btnWelcomeLetter"));
    form->addRow(QString(), btnWelcomeLetter);
    connect(btnWelcomeLetter, &QPushButton::clicked, this, &TCardOnlinePages::BestWesternWelcomeLetter);
}

void TCardOnlinePages::BuildRequestors()
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbOTA);
    auto* layout = new QVBoxLayout(sheet);
    auto* buttons = new QHBoxLayout;
    lblOTAHint = Named(new QLabel(Tr("To add more requestors, press Insert."), sheet), QStringLiteral("lblOTAHint"));
    OTARequestorInsertButton = Named(new QPushButton(Tr("Insert"), sheet), QStringLiteral("OTARequestorInsertButton"));
    OTARequestorEditButton = Named(new QPushButton(Tr("Settings..."), sheet), QStringLiteral("OTARequestorEditButton"));
    OTARequestorDeleteButton = Named(new QPushButton(Tr("Delete"), sheet), QStringLiteral("OTARequestorDeleteButton"));
    buttons->addWidget(lblOTAHint, 1);
    buttons->addWidget(OTARequestorInsertButton);
    buttons->addWidget(OTARequestorEditButton);
    buttons->addWidget(OTARequestorDeleteButton);
    layout->addLayout(buttons);
    // The four columns and their order must match the texts array in FillRequestors.
    OTACustomerGrid = Named(new QTableWidget(0, 4, sheet), QStringLiteral("OTACustomerGrid"));
    OTACustomerGrid->setHorizontalHeaderLabels({Tr("Hotel code"), Tr("Customer"), Tr("ID"), Tr("Company")});
    OTACustomerGrid->verticalHeader()->hide();
    OTACustomerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    OTACustomerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    OTACustomerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OTACustomerGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The grid gets key presses itself, so the page has to watch it to offer the Insert key.
    OTACustomerGrid->installEventFilter(this);
    layout->addWidget(OTACustomerGrid, 1);
    connect(OTARequestorInsertButton, &QPushButton::clicked, this, &TCardOnlinePages::OTARequestorInsertButtonClick);
    connect(OTARequestorEditButton, &QPushButton::clicked, this, &TCardOnlinePages::OTARequestorEditButtonClick);
    connect(OTARequestorDeleteButton, &QPushButton::clicked, this, &TCardOnlinePages::OTARequestorDeleteButtonClick);
    connect(OTACustomerGrid, &QTableWidget::itemDoubleClicked, this, &TCardOnlinePages::OTARequestorEditButtonClick);
}

// The event type is tested before the cast, since only a key press is a QKeyEvent. Just the plain
// Insert key is taken and consumed; with Shift or Ctrl it goes on to the grid as usual.
bool TCardOnlinePages::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == OTACustomerGrid && AEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Insert
        && static_cast<QKeyEvent*>(AEvent)->modifiers() == Qt::NoModifier) {
        OTARequestorInsertButtonClick();
        return true;
    }
    return QObject::eventFilter(AWatched, AEvent);
}

// Rebuilds the grid from the current accounts and sets the buttons to match. It runs after loading
// and after each insert, edit or delete that reports success.
void TCardOnlinePages::FillRequestors()
{
    // Read before the row count changes, because removing rows can move the current cell.
    const int focused = OTACustomerGrid->currentRow();
    const QList<TCardChannelAccount> rows = FRequestors.Accounts();
    OTACustomerGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const TCardChannelAccount& account = rows[r];
        const QString texts[4] = {account.HotelCode, account.CustomerFullName, account.Id, account.CompanyName};
        for (int c = 0; c < 4; ++c)
            OTACustomerGrid->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
    // Keeps the focus near its old place. If the last of three rows was deleted, focused is 2, the
    // highest row is now 1, and row 1 is chosen; with no current row, -1 becomes 0. An empty list
    // must be left out, as clamp needs an upper bound that is not below the lower one.
    if (!rows.isEmpty())
        OTACustomerGrid->setCurrentCell(std::clamp(focused, 0, int(rows.size()) - 1), 0);
    // Inserting needs no row, so it stays possible on an empty list; the other two act on the
    // current row.
    OTARequestorInsertButton->setEnabled(FRequestors.CanEdit());
    OTARequestorEditButton->setEnabled(FRequestors.CanEdit() && !rows.isEmpty());
    OTARequestorDeleteButton->setEnabled(FRequestors.CanDelete() && !rows.isEmpty());
}

void TCardOnlinePages::OTARequestorInsertButtonClick()
{
    if (FRequestors.OTARequestorDialog(true))
        FillRequestors();
}

// The grid row doubles as the index of the account, because FillRequestors writes the accounts in
// list order. The row is -1 when the grid has no current cell.
void TCardOnlinePages::OTARequestorEditButtonClick()
{
    if (FRequestors.OTARequestorDialog(false, OTACustomerGrid->currentRow()))
        FillRequestors();
}

void TCardOnlinePages::OTARequestorDeleteButtonClick()
{
    if (FRequestors.OTARequestorDelete(OTACustomerGrid->currentRow()))
        FillRequestors();
}

void TCardOnlinePages::BestWesternWelcomeLetter()
{
    // The callback may close the card by saving, or be called when the card has gone. The guarded
    // pointer turns null then, and the callback answers false instead of touching a deleted card.
    QPointer<TKunde> card(&FCard);
    // The namespace is needed: inside this class the bare name would find this method, not the
    // free function.
    vendrix::BestWesternWelcomeLetter(FCard.XX(), FCard.ButtonSaveAndFinish->isEnabled(),
                                      [card] { return card && card->ButtonSaveAndFinishClick(cscSaveAndExit); });
}

void TCardOnlinePages::ShowLongStay()
{
    // The frame is built once and kept. A second pass would add another frame and try to give the
    // sheet a second layout.
    if (FrameVeskLongstayInvoiceAutoSettings1)
        return;
    QWidget* sheet = FCard.pcCustomer->widget(ctbVeskLongstay);
    FrameVeskLongstayInvoiceAutoSettings1 = TFormRegistry::Create(
        QStringLiteral("TFrameVeskLongstayInvoiceAutoSettings"), sheet);
    // Nothing has been added to the sheet at this point, so a later run can try again.
    if (!FrameVeskLongstayInvoiceAutoSettings1)
        return;
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FrameVeskLongstayInvoiceAutoSettings1);
    FrameVeskLongstayInvoiceAutoSettings1->setEnabled(!FCard.XX().ReadOnly());
    FrameVeskLongstayInvoiceAutoSettings1->show();
    // The frame is created as a plain widget, so its settings interface has to be found by a cast
    // at run time; the cast gives null if the frame does not implement it.
    FLongStay.Show(dynamic_cast<IVeskLongstaySettingsView*>(FrameVeskLongstayInvoiceAutoSettings1));
}

// Shared by the mode buttons, the default boxes and the two single check boxes. The location ticks
// do not come here; they go to FLocations.
void TCardOnlinePages::Changed()
{
    if (!FFilling)
        FCard.XX().SetSomethingChange(true);
}

void TCardOnlinePages::btnImageClick()
{
    // Without a selected hotel the combo box gives an invalid value, which is passed on as hotel
    // 0.
    const QVariant hotel = FCard.cxHotelComboBox->currentData();
    FImages.ShowImages(&FCard, hotel.isValid() ? hotel.toInt() : 0);
}

void TCardOnlinePages::Shown()
{
    // The locations and the hotel images are a sales channel's.
    const bool channel = FCard.XX().CustomerType == ctSalesChannel;
    pnlLocations->setVisible(channel);
    btnImage->setEnabled(FImages.CanShow() && !FCard.XX().ReadOnly());
    // From here until the flag is cleared, changes come from the loaded card and must not mark it
    // as changed.
    FFilling = true;
    const TCardInput loaded = FCard.XX().InputAsLoaded();
    // A stored mode outside 0 to 3 stands for "Use default settings", which the two setters below
    // sort out.
    SetOnlineRateMode(loaded.OnlineRates);
    SetOnlineAvailabilityMode(loaded.OnlineAvailability);
    cbxPaymentAtCheckin->setChecked(loaded.PaymentAtCheckin);
    cbxOnlineBookingAllowed->setChecked(loaded.OnlineBookingAllowed);
    FFilling = false;
}

// The counterpart of Shown: the same four values go back, read from the controls as they stand. It
// changes nothing on the page.
void TCardOnlinePages::IntoInput(TCardInput& AInput) const
{
    AInput.OnlineRates = GetOnlineRateMode();
    AInput.OnlineAvailability = GetOnlineAvailabilityMode();
    AInput.PaymentAtCheckin = cbxPaymentAtCheckin->isChecked();
    AInput.OnlineBookingAllowed = cbxOnlineBookingAllowed->isChecked();
}

// Mode 2 clears the default box, unlocks all four buttons and checks the third one. A value such
// as -1 or 4 has no button and selects the default instead, which also protects the array index
// below.
void TCardOnlinePages::SetOnlineRateMode(int AMode)
{
    if (AMode < 0 || AMode > 3) {
        SetDefaultOnlineRates();
        return;
    }
    // Setting the box by code sends no clicked signal, so its handler does not run and the buttons
    // have to be unlocked here.
    cbxOnlineRatesDefault->setChecked(false);
    for (QRadioButton* button : rbOnlineRates)
        button->setEnabled(true);
    rbOnlineRates[AMode]->setChecked(true);
}

// Same rule as for the rates: 0 to 3 picks a button, anything else selects the default.
void TCardOnlinePages::SetOnlineAvailabilityMode(int AMode)
{
    if (AMode < 0 || AMode > 3) {
        SetDefaultOnlineAvailability();
        return;
    }
    cbxOnlineAvailabilityDefault->setChecked(false);
    for (QRadioButton* button : rbOnlineAvailability)
        button->setEnabled(true);
    rbOnlineAvailability[AMode]->setChecked(true);
}

// The default box must be asked as well, because a button is checked in default mode too. The
// button alone cannot tell an own choice from the hotel's.
int TCardOnlinePages::GetOnlineRateMode() const
{
    return OnlineModeOfButtons(cbxOnlineRatesDefault->isChecked(), CheckedButton(rbOnlineRates));
}

int TCardOnlinePages::GetOnlineAvailabilityMode() const
{
    return OnlineModeOfButtons(cbxOnlineAvailabilityDefault->isChecked(), CheckedButton(rbOnlineAvailability));
}

// The locked buttons still show which mode applies, so the user sees the effect of the default.
void TCardOnlinePages::SetDefaultOnlineRates()
{
    cbxOnlineRatesDefault->setChecked(true);
    for (QRadioButton* button : rbOnlineRates)
        button->setEnabled(false);
    // The hotel's setting is checked before it is used as an index: 3 selects the last button,
    // while 7 or -1 falls back to button 0.
    const int mode = THotelSetupTX::SettingInt(hsOnlineCustomerRateMode, 0);
    rbOnlineRates[mode >= 0 && mode <= 3 ? mode : 0]->setChecked(true);
}

// No hotel setting is read here; the default is shown as button 0, "Use filter".
void TCardOnlinePages::SetDefaultOnlineAvailability()
{
    cbxOnlineAvailabilityDefault->setChecked(true);
    for (QRadioButton* button : rbOnlineAvailability)
        button->setEnabled(false);
    rbOnlineAvailability[0]->setChecked(true);
}

// Row r shows location r, and the itemChanged handler relies on this when it passes a row to
// SetChosen. Sorting the grid would therefore tick the wrong location.
void TCardOnlinePages::SetupLocationsGrid()
{
    // Setting items and check states fires itemChanged; without the flag, each filled row would be
    // reported back as a user's choice.
    FFilling = true;
    grdLocations->setHorizontalHeaderLabels({Tr("Name"), Tr("ExternalID"), Tr("Select")});
    // The header item exists only once the labels have been set, so this has to follow them.
    grdLocations->horizontalHeaderItem(kChosenColumn)->setTextAlignment(Qt::AlignCenter);
    const QList<TCardLocation>& rows = FLocations.Locations();
    grdLocations->setRowCount(int(rows.size()));
    const bool editable = !FCard.XX().ReadOnly();
    for (int r = 0; r < rows.size(); ++r) {
        const TCardLocation& location = rows[r];
        auto* name = new QTableWidgetItem(location.Name);
        auto* external = new QTableWidgetItem(QString::number(location.ExternalId));
        auto* chosen = new QTableWidgetItem;
        // On a read-only card the cell gets neither the enabled nor the checkable flag, so the
        // tick is shown but cannot be changed.
        chosen->setFlags(Qt::ItemIsSelectable
                         | (editable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        chosen->setCheckState(location.Chosen ? Qt::Checked : Qt::Unchecked);
        for (QTableWidgetItem* item : {name, external, chosen})
            if (!location.Description.isEmpty())
                item->setToolTip(location.Description);
        grdLocations->setItem(r, kNameColumn, name);
        grdLocations->setItem(r, kExternalIdColumn, external);
        grdLocations->setItem(r, kChosenColumn, chosen);
    }
    // Row -1 leaves an empty grid without a current cell.
    grdLocations->setCurrentCell(rows.isEmpty() ? -1 : 0, kChosenColumn);
    FFilling = false;
}

void TCardOnlinePages::DisplayBestWestern()
{
    // Leaves before FLoyaltyRead is set, so the data can still be read on a later run if the
    // setting is then on for the selected hotel.
    if (!THotelSetupTX::SettingBool(hsIsBestWestern, FCard.XX().SelectedHotelCustomer()))
        return;
    if (!FLoyaltyRead) {
        // Set before reading, so a customer without loyalty data is not looked up again and the
        // status items are not added twice.
        FLoyaltyRead = true;
        for (const auto& [number, text] : LoyaltyStatusItems())
            cbxBWRStatus->addItem(text, number);
        // Without a customer there is nothing to look up, and the sheet is treated as for a
        // non-member.
        const TCustomer* customer = FCard.XX().Customer();
        const std::optional<TCardLoyalty> member = customer ? ReadCardLoyalty(TXState::GetDefaultState(),
                                                                              customer->BestWestern())
                                                            : std::nullopt;
        if (member) {
            edtBWRCustomerID->setText(member->CustomerId);
            edtBWRProfileCreated->setText(member->Created);
            edtBWRProfileUpdated->setText(member->Updated);
            edtDateOfBirth->setText(member->BirthDate);
            edtBWRPointsExpiryDate->setText(member->PointsExpiry);
            // findData gives -1 for a status that is not among the items, and the box then shows
            // no selection.
            cbxBWRStatus->setCurrentIndex(cbxBWRStatus->findData(member->Status));
            edtBWRTierLevel->setText(member->Tier);
            edtBWRProgram->setText(member->Program);
            edtBWRPoints->setText(member->Points);
            edtBWRNightsToNext->setText(member->NightsToNext);
            edtBWRNightsToMaintain->setText(member->NightsToMaintain);
        } else {
            // Adding items to an empty box selects the first one, so without this line a
            // non-member would appear to have that status.
            cbxBWRStatus->setCurrentIndex(-1);
        }
    }
    // Runs on each display, not just after the first read. The status box needs it most: unlike
    // the edits, it was not made read-only in BuildLoyalty.
    for (QWidget* field : std::initializer_list<QWidget*>{
             edtBWRCustomerID, edtBWRProfileCreated, edtBWRProfileUpdated, edtDateOfBirth, edtBWRPointsExpiryDate,
             cbxBWRStatus, edtBWRTierLevel, edtBWRProgram, edtBWRPoints, edtBWRNightsToNext, edtBWRNightsToMaintain})
        field->setEnabled(false);
}

} // namespace vendrix
