/*
 * Builds the filter window for the debtor report and its owner balance variant, and keeps the
 * controls in step with the controller behind XX(). A click with a rule attached makes a fixed
 * round: ReadToggles copies the controls into the controller, a controller method works out the
 * consequences, and ShowControls writes the result back, including visibility and payment
 * captions. Controls without a handler, such as the sort buttons, just hold their state until the
 * next ReadToggles. A new handler therefore has to read first and show last, or ShowControls puts
 * old controller values over clicks not yet read.
 */
#include "reports/ui/DebtorReportForm.h"

#include "controls/ui/FlowLayout.h"
#include "controls/ui/OrvantaCheckListBox.h"
#include "session/LoginSMX.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace vendrix {

namespace {

// The order is binding: a box's position here is its index in the controller's Statuses and is
// cast to TDebtorStatusToggle for the caption. Inserting a name in the middle shifts the meaning
// of those after it. The kind, sort and payment names below are tied to their enums in the same
// way.
const char* const kStatusNames[] = {"cbTentative",  "cbProvisional", "cbConfirmed", "cbGuaranteed", "cbInhouse",
                                    "cbOutOfHouse", "cbCancelled",   "cbNoShow",    "cbWaitingList"};
const char* const kKindNames[] = {"cbMain", "cbSales", "cbHalls", "cbInvoices", "cbRooms", "cbTables"};
const char* const kSortNames[] = {"rbCompany",   "rbName",  "rbReservation", "rbArrival",
                                  "rbDeparture", "rbTypes", "rbFolio",       "rbStatus"};
// Runs parallel to kSortNames. The texts are only marked for translation here, under the class's
// context, and are looked up by tr() in ApplyLanguage, so a language change reaches them.
const char* const kSortTexts[] = {QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Company/Agency/Agent"),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Name"),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Reservation No."),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Arrival"),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Departure"),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Types"),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Folio No."),
                                  QT_TRANSLATE_NOOP("vendrix::TDebtorReportForm", "Status")};
const char* const kPaymentNames[] = {"cbTurnover", "cbDeposit", "cbPayments"};

// Reads checkState() because isChecked() is also true for a partially checked box and would turn
// greyed into ticked.
TDebtorToggleState StateOf(const QCheckBox* ABox)
{
    switch (ABox->checkState()) {
    case Qt::Checked:
        return dtsTicked;
    case Qt::PartiallyChecked:
        return dtsGreyed;
    default:
        return dtsUnticked;
    }
}

// The inverse of StateOf; the two must stay matched, or a payment box would change its state
// merely by being read and shown again.
Qt::CheckState CheckStateOf(TDebtorToggleState AState)
{
    return AState == dtsTicked ? Qt::Checked : AState == dtsGreyed ? Qt::PartiallyChecked : Qt::Unchecked;
}

// A row of buttons in a panel, going on in a second row where the column is too
// narrow for all of them (the status panel's All/Default/None).
QWidget* ButtonRow(QScrollArea* APanel, const QList<QPushButton**>& AButtons, const QList<const char*>& ANames)
{
    auto* row = new QWidget(TStandardReportModulForm_W10::PanelContent(APanel));
    auto* layout = new TFlowLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < AButtons.size(); ++i) {
        *AButtons[i] = new QPushButton(row);
        (*AButtons[i])->setObjectName(QLatin1String(ANames[i]));
        layout->addWidget(*AButtons[i]);
    }
    TReportCheckSections::AddToPanel(APanel, row);
    return row;
}

} // namespace

// The controller is handed to the base class, so XX() can be used from the start of FormCreate.
// FormCreate has to run before ApplyLanguage, which sets texts on the created widgets without
// testing for null.
TDebtorReportForm::TDebtorReportForm(QWidget* AOwner, TDebtorReportType AType)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TDebtorReportXX>(AType))
{
    FormCreate();
    ApplyLanguage();
}

TDebtorReportForm::~TDebtorReportForm() = default;

void TDebtorReportForm::FormCreate()
{
    setMinimumWidth(700);
    // The report runs for one date, the window's from date.
    LeaveOut(PeriodPanel);

    for (const char* name : kStatusNames) {
        auto* box = new QCheckBox(PanelContent(StatusPanel));
        box->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(StatusPanel, box);
        StatusBoxes << box;
    }
    // Has to come before the connects below, which use the three pointers it sets.
    ButtonRow(StatusPanel, {&btnStatusAll, &btnStatusDefault, &btnStatusNone},
              {"btnStatusAll", "btnStatusDefault", "btnStatusNone"});
    // Reading first saves clicks made elsewhere in the window: a freshly ticked "Total no zero"
    // has no handler and would be reset by ShowControls. The handlers hang on clicked, which
    // setChecked() does not emit, so ShowControls does not set them off again.
    connect(btnStatusAll, &QPushButton::clicked, this, [this] {
        ReadToggles();
        XX().StatusAll();
        ShowControls();
    });
    connect(btnStatusDefault, &QPushButton::clicked, this, [this] {
        ReadToggles();
        XX().StatusDefault();
        ShowControls();
    });
    connect(btnStatusNone, &QPushButton::clicked, this, [this] {
        ReadToggles();
        XX().StatusNone();
        ShowControls();
    });

    // The group is exclusive by default, so checking one sort button unchecks the previous one,
    // both for the user and for ShowControls.
    auto* sorts = new QButtonGroup(this);
    for (const char* name : kSortNames) {
        auto* button = new QRadioButton(PanelContent(SortByPanel));
        button->setObjectName(QLatin1String(name));
        sorts->addButton(button);
        TReportCheckSections::AddToPanel(SortByPanel, button);
        SortButtons << button;
    }

    for (const char* name : kKindNames) {
        auto* box = new QCheckBox(PanelContent(DisplayPanel));
        box->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(DisplayPanel, box);
        KindBoxes << box;
    }
    ButtonRow(DisplayPanel, {&btnKindsAll, &btnKindsNone}, {"btnKindsAll", "btnKindsNone"});
    // The loop copies the button pointers, so it must follow ButtonRow. The flag is captured as on
    // = on because a structured binding cannot be captured by name before C++20.
    for (const auto& [button, on] : {std::pair{btnKindsAll, true}, std::pair{btnKindsNone, false}})
        connect(button, &QPushButton::clicked, this, [this, on = on] {
            ReadToggles();
            XX().KindsAll(on);
            ShowControls();
        });
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(PanelContent(DisplayPanel));
        box->setObjectName(QLatin1String(kPaymentNames[i]));
        box->setTristate(true);
        TReportCheckSections::AddToPanel(DisplayPanel, box);
        // Qt has already moved the box on when clicked arrives, in the order unticked, greyed,
        // ticked. Clicking a greyed box thus makes ReadToggles store dtsTicked before
        // PaymentClicked is called with that box's index.
        connect(box, &QCheckBox::clicked, this, [this, i] {
            ReadToggles();
            XX().PaymentClicked(TDebtorPaymentToggle(i));
            ShowControls();
        });
        PaymentBoxes << box;
    }
    const auto check = [this](QCheckBox*& ABox, const char* AName) {
        ABox = new QCheckBox(PanelContent(DisplayPanel));
        ABox->setObjectName(QLatin1String(AName));
        TReportCheckSections::AddToPanel(DisplayPanel, ABox);
    };
    check(cbNoZero, "cbNoZero");
    check(cbIncludeFuture, "cbIncludeFuture");
    check(cbIncludeToday, "cbIncludeToday");
    check(cbShowOnlyRecDep, "cbShowOnlyRecDep");
    check(cbShowOnlyOwnerFolio, "cbShowOnlyOwnerFolio");
    connect(cbIncludeFuture, &QCheckBox::clicked, this, [this] {
        ReadToggles();
        XX().IncludeFutureClicked();
        ShowControls();
    });
    connect(cbShowOnlyRecDep, &QCheckBox::clicked, this, [this] {
        ReadToggles();
        XX().ShowOnlyRecDepClicked();
        ShowControls();
    });
    connect(cbShowOnlyOwnerFolio, &QCheckBox::clicked, this, [this] {
        ReadToggles();
        XX().OwnerFolioClicked();
        ShowControls();
    });

    auto* buttons = new QWidget(PanelContent(FilterPanel));
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    sbNight = TReportCheckSections::ToggleButton(buttons, "sbNight");
    sbDeposit = TReportCheckSections::ToggleButton(buttons, "sbDeposit");
    buttonLayout->addWidget(sbNight);
    buttonLayout->addWidget(sbDeposit);
    buttonLayout->addStretch(1);
    TReportCheckSections::AddToPanel(FilterPanel, buttons);
    // One group in which both may be up.
    for (const auto& [button, other] : {std::pair{sbNight, sbDeposit}, std::pair{sbDeposit, sbNight}})
        connect(button, &QToolButton::clicked, this, [this, other = other](bool ADown) {
            if (ADown) {
                const QSignalBlocker blocker(other);
                other->setChecked(false);
            }
            ReadToggles();
            XX().NightDown = sbNight->isChecked();
            XX().DepositDown = sbDeposit->isChecked();
            XX().NightOrDepositClicked();
            ShowControls();
        });

    // ApplyLanguage reaches this section as Sections()[0], so it has to keep the first place.
    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    FSections.ConnectAllAndNone(this);
    SetHotelList(rzclHotel);
    // The list is filled before it is copied to the controller, and the visibility test below
    // reads the Visible flag of that copy. An empty hotel list hides the section as well.
    XX().HotelList = HotelListOf(rzclHotel);
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(XX().HotelList.Visible && rzclHotel->count() > 0);
    XX().Show();
    ShowControls();
}

// Can be run again at any time after FormCreate, as changeEvent does on a language switch; it sets
// texts and leaves the choices alone.
void TDebtorReportForm::ApplyLanguage()
{
    setWindowTitle(XX().ReportType() == drtOwnerBalance ? tr("Owner Balance") : tr("Debtor"));
    for (int i = 0; i < StatusBoxes.size(); ++i)
        StatusBoxes[i]->setText(TDebtorReportXX::StatusCaption(TDebtorStatusToggle(i)));
    for (int i = 0; i < KindBoxes.size(); ++i)
        KindBoxes[i]->setText(TDebtorReportXX::KindCaption(TDebtorKindToggle(i)));
    for (int i = 0; i < SortButtons.size(); ++i)
        SortButtons[i]->setText(tr(kSortTexts[i]));
    btnStatusAll->setText(tr("All"));
    btnStatusDefault->setText(tr("Default"));
    btnStatusNone->setText(tr("None"));
    btnKindsAll->setText(tr("All"));
    btnKindsNone->setText(tr("None"));
    cbNoZero->setText(tr("Total no zero"));
    cbNoZero->setToolTip(tr("Total different from zero"));
    cbIncludeFuture->setText(tr("Include future tran."));
    cbIncludeFuture->setToolTip(tr("Include future transaction(s)"));
    cbIncludeToday->setText(tr("Include today"));
    cbShowOnlyRecDep->setText(tr("Show only rec. dep."));
    cbShowOnlyRecDep->setToolTip(tr("Show only received deposit"));
    cbShowOnlyOwnerFolio->setText(tr("Show only owner folio"));
    sbNight->setText(tr("Night"));
    sbDeposit->setText(tr("Deposit"));
    FSections.Sections()[0].Title->setText(tr("Hotel"));
    FSections.Sections()[0].All->setText(tr("All"));
    FSections.Sections()[0].None->setText(tr("None"));
    // The payment captions and hints depend on each box's state, so they are set in ShowControls;
    // without this call they would stay in the previous language.
    ShowControls();
}

void TDebtorReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // cbNoZero stands for the controls having been created, since ApplyLanguage uses them
    // unchecked.
    if (AEvent->type() == QEvent::LanguageChange && cbNoZero)
        ApplyLanguage();
}

void TDebtorReportForm::showEvent(QShowEvent* AEvent)
{
    TStandardReportModulForm_W10::showEvent(AEvent);
    // Runs on the first showing only. ReadToggles comes first so that Show() works with what the
    // controls hold by then; hiding and showing the window later does not repeat it.
    if (!FShown) {
        FShown = true;
        ReadToggles();
        XX().Show();
        ShowControls();
    }
}

// Takes hidden and disabled controls along too. The hotel list is not part of it and is read in
// ControlsToController.
void TDebtorReportForm::ReadToggles()
{
    TDebtorReportXX& xx = XX();
    for (int i = 0; i < StatusBoxes.size(); ++i)
        xx.Statuses[i] = StatusBoxes[i]->isChecked();
    for (int i = 0; i < KindBoxes.size(); ++i)
        xx.Kinds[i] = KindBoxes[i]->isChecked();
    // The index of the checked button is the sort value: rbReservation, the third, gives
    // TDebtorSort(2). With no button checked, Sort keeps its value.
    for (int i = 0; i < SortButtons.size(); ++i)
        if (SortButtons[i]->isChecked())
            xx.Sort = TDebtorSort(i);
    for (int i = 0; i < PaymentBoxes.size(); ++i)
        xx.Payments[i] = StateOf(PaymentBoxes[i]);
    xx.NoZero = cbNoZero->isChecked();
    xx.IncludeFuture = cbIncludeFuture->isChecked();
    xx.IncludeToday = cbIncludeToday->isChecked();
    xx.ShowOnlyRecDep = cbShowOnlyRecDep->isChecked();
    xx.ShowOnlyOwnerFolio = cbShowOnlyOwnerFolio->isChecked();
    xx.NightDown = sbNight->isChecked();
    xx.DepositDown = sbDeposit->isChecked();
}

// The opposite direction to ReadToggles; whatever one carries the other must carry too, or a
// choice is lost on the next click.
void TDebtorReportForm::ShowControls()
{
    const TDebtorReportXX& xx = XX();
    for (int i = 0; i < StatusBoxes.size(); ++i)
        StatusBoxes[i]->setChecked(xx.Statuses[i]);
    for (int i = 0; i < KindBoxes.size(); ++i) {
        KindBoxes[i]->setChecked(xx.Kinds[i]);
        KindBoxes[i]->setVisible(xx.KindVisible[i]);
    }
    // Sort serves as a direct index, so it must lie within the eight buttons; 3 checks rbArrival,
    // and the group unchecks the rest.
    SortButtons[xx.Sort]->setChecked(true);
    for (int i = 0; i < PaymentBoxes.size(); ++i) {
        PaymentBoxes[i]->setCheckState(CheckStateOf(xx.Payments[i]));
        PaymentBoxes[i]->setEnabled(xx.PaymentEnabled[i]);
        PaymentBoxes[i]->setVisible(xx.PaymentsVisible);
        PaymentBoxes[i]->setText(TDebtorReportXX::PaymentCaption(TDebtorPaymentToggle(i), xx.Payments[i]));
        PaymentBoxes[i]->setToolTip(TDebtorReportXX::PaymentHint(TDebtorPaymentToggle(i), xx.Payments[i]));
    }
    cbNoZero->setChecked(xx.NoZero);
    cbIncludeFuture->setChecked(xx.IncludeFuture);
    cbIncludeToday->setChecked(xx.IncludeToday);
    cbIncludeToday->setEnabled(xx.IncludeTodayEnabled);
    cbIncludeToday->setVisible(xx.IncludeTodayVisible);
    cbShowOnlyRecDep->setChecked(xx.ShowOnlyRecDep);
    cbShowOnlyRecDep->setVisible(false);
    cbShowOnlyOwnerFolio->setChecked(xx.ShowOnlyOwnerFolio);
    cbShowOnlyOwnerFolio->setVisible(xx.OwnerFolioVisible);
    {
        // Both buttons change with their signals blocked, so no listener on toggled sees the
        // moment in between: going from Deposit to Night, both are briefly down. The braces end
        // the blocking before the visibility is set.
        const QSignalBlocker night(sbNight);
        const QSignalBlocker deposit(sbDeposit);
        sbNight->setChecked(xx.NightDown);
        sbDeposit->setChecked(xx.DepositDown);
    }
    sbDeposit->setVisible(xx.DepositButtonVisible);
}

void TDebtorReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    ReadToggles();
    // Ticks in the hotel list have no handler here, so this is where they reach the controller
    // after FormCreate took its first copy.
    XX().HotelList = HotelListOf(rzclHotel);
}

void TDebtorReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    // Brings the controls in line with the controller after the base class's step; otherwise the
    // next ReadToggles would write outdated box states over the controller's values.
    ShowControls();
}

void TDebtorReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    // Needed for the same reason once the base class has read the properties, and it has to come
    // after that call.
    ShowControls();
}

} // namespace vendrix
