/*
 * Builds the bill batch window's panels and passes the user's choices to the report's controller.
 * FormCreate makes the widgets, sets a starting period and loads the staff and payment lists;
 * ControlsToController later collects all choices in one go. The two check lists have their own
 * pair of methods, ReadLists and ShowLists, so that the staff can be reloaded without touching the
 * other inputs. FolioKinds ties each folio check box to its type and serves every loop over those
 * boxes. The date labels are redrawn by ShowDates, both on the controller's date callback and on a
 * language change.
 */
#include "reports/ui/BillBatchReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <array>
#include <tuple>

namespace vendrix {

namespace {

// The parent owns the new widget and deletes it, so callers keep plain pointers and never delete
// them.
template <typename TWidget>
TWidget* Make(QWidget* AParent, const char* AName)
{
    auto* widget = new TWidget(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

// A row of widgets in a panel.
void AddRow(QScrollArea* APanel, std::initializer_list<QWidget*> AWidgets)
{
    // The row becomes the widgets' parent, whatever parent they were made with. Its zero margins
    // keep it in line with widgets added to the panel directly.
    auto* row = new QWidget(TStandardReportModulForm_W10::PanelContent(APanel));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : AWidgets) {
        widget->setParent(row);
        layout->addWidget(widget);
    }
    // The stretch takes up spare width at the right, so the spin boxes stay next to their labels.
    layout->addStretch();
    TReportCheckSections::AddToPanel(APanel, row);
}

} // namespace

TBillBatchReportForm::TBillBatchReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TBillBatchReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TBillBatchReportForm::~TBillBatchReportForm() = default;

// The one table of box and type: a kind added here is picked up by "All" and "None", by the
// ticking on show and by ControlsToController. It holds the pointers as they are at the time of
// the call, so it may be used only after FormCreate has made the six boxes.
QList<QPair<QCheckBox*, TFolioType>> TBillBatchReportForm::FolioKinds() const
{
    return {{cbSales, ftSales},      {cbMain, ftMain},  {cbHalls, ftHall},
            {cbInvoices, ftInvoice}, {cbRooms, ftRoom}, {cbTables, ftTable}};
}

void TBillBatchReportForm::FormCreate()
{
    ArrangeSlideToogles = false;
    HasPreview = false;
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);

    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    // The number fields take digits, '-', the decimal separator and the list's commas.
    QWidget* filters = PanelContent(FilterPanel);
    // The separator is escaped because it comes from the format settings and may have a meaning in
    // a pattern. With "." the result is [0-9,\- \.]*, and the validator applies it to the whole
    // text, not to a part of it.
    const QRegularExpression keys(QStringLiteral("[0-9,\\- ")
                                  + QRegularExpression::escape(TFormatSettings::Current().DecimalSeparator)
                                  + QStringLiteral("]*"));
    for (auto [label, edit, clear, names] :
         {std::tuple{&lblBillNumber, &eFilterBillNumber, &bbtnBillNumberClear,
                     std::array{"lblBillNumber", "eFilterBillNumber", "bbtnBillNumberClear"}},
          std::tuple{&lblCustomerNumber, &eFilterCustomerNumber, &bbtnCustomerNumberClear,
                     std::array{"lblCustomerNumber", "eFilterCustomerNumber", "bbtnCustomerNumberClear"}},
          std::tuple{&lblOwnerHouseNumber, &eFilterOwnerHouseNumber, &bbtnOwnerHouseNumberClear,
                     std::array{"lblOwnerHouseNumber", "eFilterOwnerHouseNumber", "bbtnOwnerHouseNumberClear"}}}) {
        *label = Make<QLabel>(filters, names[0]);
        *edit = Make<QLineEdit>(filters, names[1]);
        *clear = Make<QPushButton>(filters, names[2]);
        (*edit)->setValidator(new QRegularExpressionValidator(keys, *edit));
        TReportCheckSections::AddToPanel(FilterPanel, *label);
        AddRow(FilterPanel, {*edit, *clear});
        // The init capture copies the line edit's own pointer. The loop's edit is only a binding
        // to the member's address and is gone by the time the button is clicked.
        connect(*clear, &QPushButton::clicked, this, [edit = *edit] {
            edit->clear();
            edit->setFocus();
        });
    }
    // Payment must be added before staff: ApplyLanguage gives the sections their titles by
    // position.
    const TReportCheckSections::TSection payments = FSections.Add(FilterPanel, "rzclPayment");
    rzclPayment = payments.List;
    payments.All->setObjectName(QStringLiteral("bbtnPaymentAll"));
    payments.None->setObjectName(QStringLiteral("bbtnPaymentNone"));
    // Made ahead of its section because Add takes it as an extra widget for the staff section.
    spedIncludeDeletedUser = TReportCheckSections::ToggleButton(this, "spedIncludeDeletedUser");
    const TReportCheckSections::TSection users = FSections.Add(FilterPanel, "rzclUser", {spedIncludeDeletedUser});
    rzclUser = users.List;
    users.All->setObjectName(QStringLiteral("bbtnUserAllChecked"));
    users.None->setObjectName(QStringLiteral("bbtnUserNoneChecked"));
    FSections.ConnectAllAndNone(this);
    // ReadLists comes first because ShowLists rewrites both lists, and payment ticks not yet read
    // would be lost. The flag must be set before LoadUsers, so that the reload sees the new
    // choice.
    connect(spedIncludeDeletedUser, &QToolButton::toggled, this, [this] {
        ReadLists();
        XX().IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
        XX().LoadUsers(true);
        ShowLists();
    });

    QWidget* display = PanelContent(DisplayPanel);
    cbSales = Make<QCheckBox>(display, "cbSales");
    cbMain = Make<QCheckBox>(display, "cbMain");
    cbHalls = Make<QCheckBox>(display, "cbHalls");
    cbInvoices = Make<QCheckBox>(display, "cbInvoices");
    cbRooms = Make<QCheckBox>(display, "cbRooms");
    cbTables = Make<QCheckBox>(display, "cbTables");
    btAll = Make<QPushButton>(display, "btAll");
    btNone = Make<QPushButton>(display, "btNone");
    for (QWidget* widget : std::initializer_list<QWidget*>{cbSales, cbMain, cbHalls, cbInvoices, cbRooms, cbTables})
        TReportCheckSections::AddToPanel(DisplayPanel, widget);
    TReportCheckSections::AddToPanel(DisplayPanel, btAll);
    TReportCheckSections::AddToPanel(DisplayPanel, btNone);
    // The boxes are looked up at click time through FolioKinds. The check = check capture is there
    // because check is a structured binding, which lambdas could not capture by name before C++20.
    for (auto [button, check] : {std::pair{btAll, true}, std::pair{btNone, false}})
        connect(button, &QPushButton::clicked, this, [this, check = check] {
            for (const auto& [box, kind] : FolioKinds())
                box->setChecked(check);
        });
    cbOwnerHouse = Make<QCheckBox>(display, "cbOwnerHouse");
    TReportCheckSections::AddToPanel(DisplayPanel, cbOwnerHouse);
    // The caption changes with the tick, so the texts are applied again. ApplyLanguage touches
    // widgets made further down, therefore nothing may toggle this box until FormCreate has
    // finished.
    connect(cbOwnerHouse, &QCheckBox::toggled, this, [this] { ApplyLanguage(); });
    lblReprint = Make<QLabel>(display, "lblReprint");
    cxSpinEditReprint = Make<QSpinBox>(display, "cxSpinEditReprint");
    lblCopy = Make<QLabel>(display, "lblCopy");
    cxSpinEditCopy = Make<QSpinBox>(display, "cxSpinEditCopy");
    // The range also limits values set from code: a controller value of 120 shows as 99, and the
    // next ControlsToController stores 99.
    for (QSpinBox* spin : {cxSpinEditReprint, cxSpinEditCopy})
        spin->setRange(0, 99);
    AddRow(DisplayPanel, {lblReprint, cxSpinEditReprint});
    AddRow(DisplayPanel, {lblCopy, cxSpinEditCopy});

    QWidget* sort = PanelContent(SortByPanel);
    // No button group is needed: radio buttons with the same parent exclude each other by default.
    // Moving one into a row of its own would break that.
    rbBill = Make<QRadioButton>(sort, "rbBill");
    rbCustomer = Make<QRadioButton>(sort, "rbCustomer");
    rbUser = Make<QRadioButton>(sort, "rbUser");
    rbDate = Make<QRadioButton>(sort, "rbDate");
    rbOwnerHouseNumber = Make<QRadioButton>(sort, "rbOwnerHouseNumber");
    for (QWidget* widget : std::initializer_list<QWidget*>{rbBill, rbCustomer, rbUser, rbDate, rbOwnerHouseNumber})
        TReportCheckSections::AddToPanel(SortByPanel, widget);
    rbBill->setChecked(true);

    // ShowDates writes to lblFrom and lblTo without a check, so the callback is set only after
    // AddPeriod has supplied them.
    XX().OnChangeDate = [this] { ShowDates(); };
    // The period starts as a single day, with THotelSetupTX's system date at both ends.
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    // Both lists are loaded into the controller before ShowLists, at the end, copies them into the
    // widgets.
    XX().LoadUsers(true);
    XX().LoadPayments();
    cxSpinEditReprint->setValue(XX().Reprint);
    cxSpinEditCopy->setValue(XX().Copies);
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    for (const auto& [box, kind] : FolioKinds())
        box->setChecked(true);
    ShowLists();
}

void TBillBatchReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Bill Batch"));
    lblBillNumber->setText(tr("Bill number"));
    lblCustomerNumber->setText(tr("Customer number"));
    lblOwnerHouseNumber->setText(tr("Owner House Numbers"));
    for (QPushButton* clear : {bbtnBillNumberClear, bbtnCustomerNumberClear, bbtnOwnerHouseNumberClear})
        clear->setText(tr("Clear"));
    for (QLineEdit* edit : {eFilterCustomerNumber, eFilterOwnerHouseNumber})
        edit->setToolTip(tr("n, n, n-m"));
    // One title for each section, in the order FormCreate adds them. A third section needs a third
    // title here, or the loop reads past the end of the array.
    const char* const titles[] = {QT_TR_NOOP("Payment"), QT_TR_NOOP("Staff")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    spedIncludeDeletedUser->setText(tr("Del"));
    spedIncludeDeletedUser->setToolTip(tr("Include deactivated/deleted Staff"));
    cbSales->setText(tr("Sales"));
    cbMain->setText(tr("Main Reservations"));
    cbHalls->setText(tr("Halls"));
    cbInvoices->setText(tr("Invoices"));
    cbRooms->setText(tr("Rooms"));
    cbTables->setText(tr("Tables"));
    btAll->setText(tr("All"));
    btNone->setText(tr("None"));
    // Reads the box itself and not the controller, which learns of a new tick only in
    // ControlsToController.
    cbOwnerHouse->setText(cbOwnerHouse->isChecked() ? tr("Owner House Only") : tr("Owner House All"));
    lblReprint->setText(tr("Reprint"));
    lblCopy->setText(tr("Copies"));
    rbBill->setText(tr("Bill Number"));
    rbCustomer->setText(tr("Customer Number"));
    rbUser->setText(tr("Staff"));
    rbDate->setText(tr("Date"));
    rbOwnerHouseNumber->setText(tr("Owner house number"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    // The date labels mix translated text with the dates, so they have to be built again in the
    // new language.
    ShowDates();
}

void TBillBatchReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // lblFrom is null until FormCreate has built the period panel; before that, ApplyLanguage
    // would use widgets that do not exist.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

// A folio kind that was unticked is ticked again after the window has been hidden and shown; the
// other choices are left alone here.
void TBillBatchReportForm::showEvent(QShowEvent* AEvent)
{
    TStandardReportModulForm_W10::showEvent(AEvent);
    // Every folio kind is checked when the window shows.
    for (const auto& [box, kind] : FolioKinds())
        box->setChecked(true);
}

void TBillBatchReportForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

// Replaces the ticks on screen with the controller's, so ticks the user has just set must go
// through ReadLists first.
void TBillBatchReportForm::ShowLists()
{
    FSections.Show(rzclPayment, XX().Payments);
    FSections.Show(rzclUser, XX().Users);
}

void TBillBatchReportForm::ReadLists()
{
    TReportCheckSections::Read(rzclPayment, XX().Payments);
    TReportCheckSections::Read(rzclUser, XX().Users);
}

void TBillBatchReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    TBillBatchReportXX& xx = XX();
    ReadLists();
    xx.BillNumbers = eFilterBillNumber->text();
    xx.CustomerNumbers = eFilterCustomerNumber->text();
    xx.OwnerHouseNumbers = eFilterOwnerHouseNumber->text();
    xx.IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
    // The set is emptied first because the loop only adds: a kind unticked since the last call
    // would otherwise stay in. With only Sales and Rooms ticked it ends as ftSales and ftRoom, and
    // with no box ticked it stays empty.
    xx.FolioTypes = {};
    for (const auto& [box, kind] : FolioKinds())
        if (box->isChecked())
            xx.FolioTypes.Include(kind);
    xx.OwnerHouseOnly = cbOwnerHouse->isChecked();
    xx.Reprint = cxSpinEditReprint->value();
    xx.Copies = cxSpinEditCopy->value();
    // brobBill is the fallback, so it stands for a checked rbBill and also for no button checked
    // at all.
    xx.Order = rbCustomer->isChecked()           ? brobCustomer
               : rbUser->isChecked()             ? brobUser
               : rbDate->isChecked()             ? brobDate
               : rbOwnerHouseNumber->isChecked() ? brobOwnerHouseNumber
                                                 : brobBill;
}

void TBillBatchReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    // If the flag differs from the button, setChecked emits toggled and the handler reloads the
    // staff, which is done before ShowLists below.
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    cxSpinEditReprint->setValue(XX().Reprint);
    cxSpinEditCopy->setValue(XX().Copies);
    // The sort is set to bill number and not taken from XX().Order; the next ControlsToController
    // stores it as brobBill.
    rbBill->setChecked(true);
    ShowLists();
}

// The base call goes first, so that the spin boxes and lists show the controller as it stands
// after reading. Sort, folio kinds and number filters are not refreshed here.
void TBillBatchReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    cxSpinEditReprint->setValue(XX().Reprint);
    cxSpinEditCopy->setValue(XX().Copies);
    ShowLists();
}

} // namespace vendrix
