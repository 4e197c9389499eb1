/*
 * Builds the bills per customer window and moves its choices to and from a
 * TBillPerCustomerReportXX, which the base class holds as its controller. FormCreate makes the
 * controls, wires their signals and loads the first dates, staff and payments; ApplyLanguage then
 * writes the captions. The type boxes write to the controller as they are clicked and are redrawn
 * from it by ShowTypes, while the lists, customer number, corrections and order are gathered in
 * ControlsToController. FShowing tells the handlers of the type boxes that a change comes from
 * ShowTypes and not from the user.
 */
#include "reports/ui/BillPerCustomerReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace vendrix {

namespace {

// Works for a widget type whose constructor takes just a parent. The parent deletes the widget, so
// the caller keeps a plain pointer; the name must be Latin-1 text.
template <typename TWidget>
TWidget* Make(QWidget* AParent, const char* AName)
{
    auto* widget = new TWidget(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

} // namespace

// The base class gets the controller before FormCreate runs, and its concrete type is what makes
// the static_cast in XX() valid. ApplyLanguage has to come second because it dereferences nearly
// every control that FormCreate makes.
TBillPerCustomerReportForm::TBillPerCustomerReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TBillPerCustomerReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TBillPerCustomerReportForm::~TBillPerCustomerReportForm() = default;

void TBillPerCustomerReportForm::FormCreate()
{
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);

    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    // The sections are added in the order hotel, staff, payment, and ApplyLanguage gives out its
    // titles by the same positions. A section that is moved or inserted here needs the same change
    // there.
    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    hotels.All->setObjectName(QStringLiteral("BBtnHotelAllChecked"));
    hotels.None->setObjectName(QStringLiteral("BBtnHotelNoneChecked"));
    spedIncludeDeletedUser = TReportCheckSections::ToggleButton(this, "spedIncludeDeletedUser");
    const TReportCheckSections::TSection users = FSections.Add(FilterPanel, "rzclUser", {spedIncludeDeletedUser});
    rzclUser = users.List;
    const TReportCheckSections::TSection payments = FSections.Add(FilterPanel, "rzclPayment");
    rzclPayment = payments.List;
    FSections.ConnectAllAndNone(this);
    // ReadLists runs first because ShowLists redraws the payments as well as the staff: a payment
    // the user has just unticked is still unknown to the controller and would otherwise come back
    // ticked.
    connect(spedIncludeDeletedUser, &QToolButton::toggled, this, [this] {
        ReadLists();
        XX().IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
        XX().LoadUsers(true);
        ShowLists();
    });
    QWidget* filters = PanelContent(FilterPanel);
    lblCustomerNumber = Make<QLabel>(filters, "lblCustomerNumber");
    eCustomerNumber = Make<QLineEdit>(filters, "eCustomerNumber");
    bbCustomerNumberClear = Make<QPushButton>(filters, "bbCustomerNumberClear");
    // The validator limits the characters, not their order: "12, 15, 20-25" passes, so does "--,",
    // and a letter is refused. The star lets the field be empty. The decimal separator is taken
    // once, when the window is built, and escaped so that it can't change the meaning of the
    // bracket expression.
    eCustomerNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,\\- ")
                           + QRegularExpression::escape(TFormatSettings::Current().DecimalSeparator)
                           + QStringLiteral("]*")),
        eCustomerNumber));
    // The field and its Clear button share one row widget without margins, so the panel places
    // them as a single entry beneath the label.
    auto* row = new QWidget(filters);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(eCustomerNumber);
    rowLayout->addWidget(bbCustomerNumberClear);
    TReportCheckSections::AddToPanel(FilterPanel, lblCustomerNumber);
    TReportCheckSections::AddToPanel(FilterPanel, row);
    connect(bbCustomerNumberClear, &QPushButton::clicked, this, [this] {
        eCustomerNumber->clear();
        eCustomerNumber->setFocus();
    });

    QWidget* display = PanelContent(DisplayPanel);
    cbAproved = Make<QCheckBox>(display, "cbAproved");
    cbCorrections = Make<QCheckBox>(display, "cbCorrections");
    // The third, partly checked state stands for "Corrections included", so the box can ask for
    // corrections alone, for none or for both kinds of bill.
    cbCorrections->setTristate(true);
    cbRefNo = Make<QCheckBox>(display, "cbRefNo");
    cbRefMain = Make<QCheckBox>(display, "cbRefMain");
    cbRefGuests = Make<QCheckBox>(display, "cbRefGuests");
    cbInvoiceNo = Make<QCheckBox>(display, "cbInvoiceNo");
    btAll = Make<QPushButton>(display, "btAll");
    btNone = Make<QPushButton>(display, "btNone");
    for (QWidget* widget : std::initializer_list<QWidget*>{cbAproved, cbCorrections, cbRefNo, cbRefMain, cbRefGuests,
                                                           cbInvoiceNo, btAll, btNone})
        TReportCheckSections::AddToPanel(DisplayPanel, widget);
    // The toggles' rules are the controller's; the boxes show them.
    connect(cbCorrections, &QCheckBox::stateChanged, this, [this] { ApplyLanguage(); });
    // ShowTypes changes this box too, and that emits toggled again. Without the FShowing test the
    // handler would call ShowTypes from within ShowTypes, and the inner call would clear the flag
    // while the outer one was still filling boxes.
    connect(cbRefNo, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FShowing)
            return;
        XX().SetReference(AOn);
        ShowTypes();
    });
    connect(cbRefMain, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FShowing)
            return;
        XX().SetReferenceMain(AOn);
        ShowTypes();
    });
    connect(cbRefGuests, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FShowing)
            return;
        XX().SetReferenceGuests(AOn);
        ShowTypes();
    });
    connect(cbAproved, &QCheckBox::toggled, this, [this](bool AOn) {
        if (!FShowing)
            XX().Aproved = AOn;
    });
    connect(cbInvoiceNo, &QCheckBox::toggled, this, [this](bool AOn) {
        if (!FShowing)
            XX().InvoiceNumber = AOn;
    });
    // The init capture "on = on" gives each handler its own copy of the flag; the loop's variables
    // are gone by the time a button is clicked.
    for (auto [button, on] : {std::pair{btAll, true}, std::pair{btNone, false}})
        connect(button, &QPushButton::clicked, this, [this, on = on] {
            XX().Aproved = true;
            // The setter is used rather than the box, so the controller settles what Main and
            // Guests become; ShowTypes then brings the boxes into line.
            XX().SetReference(on);
            XX().InvoiceNumber = on;
            ShowTypes();
        });

    QWidget* sort = PanelContent(SortByPanel);
    rbCustomer = Make<QRadioButton>(sort, "rbCustomer");
    rbAmount = Make<QRadioButton>(sort, "rbAmount");
    rbPieces = Make<QRadioButton>(sort, "rbPieces");
    for (QWidget* widget : std::initializer_list<QWidget*>{rbCustomer, rbAmount, rbPieces})
        TReportCheckSections::AddToPanel(SortByPanel, widget);
    rbCustomer->setChecked(true);

    SetHotelList(rzclHotel);
    XX().HotelList = HotelListOf(rzclHotel);
    // With a single hotel there is nothing to choose, so the title, the list and the row holding
    // All and None are hidden. The hidden list is still read by ReadLists and still supplies
    // HotelList.
    const bool severalHotels = rzclHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    // Set before the first dates are given, so that the labels can follow a change of date from
    // then on.
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    XX().LoadUsers(true);
    XX().LoadPayments();
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    // This emits stateChanged, whose handler runs ApplyLanguage over the whole window. It must
    // therefore stay below the creation of the last control that ApplyLanguage touches.
    cbCorrections->setCheckState(Qt::PartiallyChecked);
    ShowTypes();
    ShowLists();
}

void TBillPerCustomerReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Vendrix - Bill per Customer"));
    // QT_TR_NOOP marks the texts for translation and tr looks them up at run time. The loop
    // indexes this array by section, so it needs a title for each section, in the order of the Add
    // calls; one section more would read past its end.
    const char* const titles[] = {QT_TR_NOOP("Hotel"), QT_TR_NOOP("Staff"), QT_TR_NOOP("Payment")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    spedIncludeDeletedUser->setText(tr("Del"));
    spedIncludeDeletedUser->setToolTip(tr("Include deactivated/deleted Staff"));
    lblCustomerNumber->setText(tr("Customer number"));
    eCustomerNumber->setToolTip(tr("n, n, n-m"));
    bbCustomerNumberClear->setText(tr("Clear"));
    cbAproved->setText(tr("Out of house"));
    // The caption spells out the state of the box, which is why each change of state leads back
    // here.
    cbCorrections->setText(cbCorrections->checkState() == Qt::Checked     ? tr("Corrections only")
                           : cbCorrections->checkState() == Qt::Unchecked ? tr("No corrections")
                                                                          : tr("Corrections included"));
    cbRefNo->setText(tr("Reference Number"));
    cbRefMain->setText(tr("Main"));
    cbRefGuests->setText(tr("Guests"));
    cbInvoiceNo->setText(tr("Invoice Number"));
    btAll->setText(tr("All"));
    btNone->setText(tr("None"));
    rbCustomer->setText(tr("Customer"));
    rbAmount->setText(tr("Amount"));
    rbPieces->setText(tr("Pieces"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TBillPerCustomerReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // lblFrom is null until FormCreate has made the period controls. A language change before that
    // has no captions to renew, and ApplyLanguage would dereference null pointers.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

void TBillPerCustomerReportForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

// Copies the controller's type flags to the boxes under FShowing, so the resulting toggled signals
// aren't written back. Main and Guests can be clicked just while Reference is on.
void TBillPerCustomerReportForm::ShowTypes()
{
    FShowing = true;
    const TBillPerCustomerReportXX& xx = XX();
    cbAproved->setChecked(xx.Aproved);
    cbRefNo->setChecked(xx.Reference());
    cbRefMain->setChecked(xx.ReferenceMain());
    cbRefGuests->setChecked(xx.ReferenceGuests());
    cbRefMain->setEnabled(xx.Reference());
    cbRefGuests->setEnabled(xx.Reference());
    cbInvoiceNo->setChecked(xx.InvoiceNumber);
    FShowing = false;
}

// The hotel list isn't redrawn here: SetHotelList fills it once in FormCreate, and from then on
// the widget itself holds the ticks.
void TBillPerCustomerReportForm::ShowLists()
{
    FSections.Show(rzclUser, XX().Users);
    FSections.Show(rzclPayment, XX().Payments);
}

void TBillPerCustomerReportForm::ReadLists()
{
    XX().HotelList = HotelListOf(rzclHotel);
    TReportCheckSections::Read(rzclUser, XX().Users);
    TReportCheckSections::Read(rzclPayment, XX().Payments);
}

// The approval, reference and invoice flags aren't gathered here because their handlers have
// already stored them at the click.
void TBillPerCustomerReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    TBillPerCustomerReportXX& xx = XX();
    ReadLists();
    xx.IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
    xx.CustomerNumber = eCustomerNumber->text();
    // Partly checked becomes ynUndefined, which leaves corrections unfiltered: a ticked box gives
    // ynYes, an empty one ynNo.
    xx.Corrections = cbCorrections->checkState() == Qt::Checked     ? ynYes
                     : cbCorrections->checkState() == Qt::Unchecked ? ynNo
                                                                    : ynUndefined;
    // Customer is the fallback, so the order has a value even if neither of the other two buttons
    // is checked.
    xx.Order = rbAmount->isChecked() ? brobAmount : rbPieces->isChecked() ? brobPieces : brobCustomer;
}

void TBillPerCustomerReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    // If the flag differs from the button, this emits toggled and the handler reloads the staff
    // before the lists are shown below.
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    rbCustomer->setChecked(true);
    ShowTypes();
    ShowLists();
}

// The lists are redrawn after the base class has read its properties, so that they show the Users
// and Payments the controller holds by then.
void TBillPerCustomerReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    ShowLists();
}

} // namespace vendrix
