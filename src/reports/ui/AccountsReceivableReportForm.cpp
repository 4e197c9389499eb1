/*
 * Builds the filter, display, sort and period panels in code and keeps them in step with the
 * report's controller, which holds the settings. Data moves in two opposite passes:
 * ControlsToController copies the widgets into the controller, and ShowControls writes the
 * controller back over the widgets. The handlers for "List deposit" and the date mode run the
 * first pass before the second, because ShowControls overwrites whatever was typed or ticked and
 * not yet handed over. Both passes and ApplyLanguage use the widgets without null checks, so the
 * constructor runs FormCreate first.
 */
#include "reports/ui/AccountsReceivableReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "settings/HotelSetupTX.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>

namespace vendrix {

// The controller made here is handed to the base class, and XX() casts it back with an unchecked
// static_cast, so the type named here and the one in XX() must stay the same.
TAcccountsReceivableReportForm::TAcccountsReceivableReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TAccountsReceivableReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TAcccountsReceivableReportForm::~TAcccountsReceivableReportForm() = default;

// Gives the widgets names and places but no captions; ApplyLanguage and ShowControls fill in the
// texts, so a language change needs no rebuilding.
void TAcccountsReceivableReportForm::FormCreate()
{
    setMinimumWidth(700);
    LeaveOut(StatusPanel);

    // The number fields take digits, "-" and the list's commas.
    QWidget* filters = PanelContent(FilterPanel);
    const QRegularExpression keys(QStringLiteral("[0-9,\\- ]*"));
    // Pointers to the member pointers let one loop create all four fields. The order must match
    // the captions in ApplyLanguage, which go by the same index, and index 2 must stay the invoice
    // number, whose label is hidden by that index below.
    const std::array<std::pair<QLineEdit**, const char*>, 4> edits = {
        std::pair{&eCustomerNumber, "eCustomerNumber"}, std::pair{&eBillNumber, "eBillNumber"},
        std::pair{&eInvoiceNumber, "eInvoiceNumber"}, std::pair{&eAltResNo, "eAltResNo"}};
    for (size_t i = 0; i < edits.size(); ++i) {
        lblNumbers[i] = new QLabel(filters);
        lblNumbers[i]->setObjectName(QStringLiteral("lblNumber%1").arg(i));
        *edits[i].first = new QLineEdit(filters);
        (*edits[i].first)->setObjectName(QLatin1String(edits[i].second));
        // Only indexes 0 to 2 are restricted: "100-105,200" can be typed there, "12a" cannot.
        // eAltResNo, index 3, takes free text.
        if (i < 3)
            (*edits[i].first)->setValidator(new QRegularExpressionValidator(keys, *edits[i].first));
        TReportCheckSections::AddToPanel(FilterPanel, lblNumbers[i]);
        TReportCheckSections::AddToPanel(FilterPanel, *edits[i].first);
    }
    const bool invoiceNumbers = THotelSetupTX::SettingBool(hsUseInvoiceNumber, 0);
    lblNumbers[2]->setVisible(invoiceNumbers);
    eInvoiceNumber->setVisible(invoiceNumbers);
    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    // SetHotelList comes before HotelListOf, which reads the widget into the controller; the
    // visibility test below and ShowControls both work from that copy.
    SetHotelList(rzclHotel);
    XX().HotelList = HotelListOf(rzclHotel);
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(XX().HotelList.Visible && rzclHotel->count() > 0);
    FSections.ConnectAllAndNone(this);

    QWidget* display = PanelContent(DisplayPanel);
    spbtnDue = TReportCheckSections::ToggleButton(display, "spbtnDue");
    TReportCheckSections::AddToPanel(DisplayPanel, spbtnDue);
    cbShowFolioNote = new QCheckBox(display);
    cbShowFolioNote->setObjectName(QStringLiteral("cbShowFolioNote"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbShowFolioNote);
    cbListDeposit = new QCheckBox(display);
    cbListDeposit->setObjectName(QStringLiteral("cbListDeposit"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbListDeposit);
    // The first call saves every entry, because ShowControls rewrites all the fields and not just
    // this box. It also means that xx.ListDeposit already holds the new state when SetListDeposit
    // runs.
    connect(cbListDeposit, &QCheckBox::toggled, this, [this](bool AOn) {
        ControlsToController();
        XX().SetListDeposit(AOn);
        ShowControls();
    });

    auto* sorts = new QButtonGroup(this);
    for (int i = 0; i < kAccountsReceivableSortCount; ++i) {
        rbSort[i] = new QRadioButton(PanelContent(SortByPanel));
        rbSort[i]->setObjectName(QStringLiteral("rbSort%1").arg(i));
        sorts->addButton(rbSort[i]);
        TReportCheckSections::AddToPanel(SortByPanel, rbSort[i]);
    }
    cbIncludeDebtCollections = new QCheckBox(PanelContent(SortByPanel));
    cbIncludeDebtCollections->setObjectName(QStringLiteral("cbIncludeDebtCollections"));
    TReportCheckSections::AddToPanel(SortByPanel, cbIncludeDebtCollections);

    QWidget* period = PanelContent(PeriodPanel);
    // The group is exclusive, so pressing one mode releases the other two and ControlsToController
    // can read the mode from the buttons alone.
    auto* modes = new QButtonGroup(this);
    for (auto [button, name] :
         {std::pair{&spbtnUntil, "spbtnUntil"}, std::pair{&spbtnDate, "spbtnDate"}, std::pair{&spbtnAll, "spbtnAll"}}) {
        *button = TReportCheckSections::ToggleButton(period, name);
        modes->addButton(*button);
        TReportCheckSections::AddToPanel(PeriodPanel, *button);
        // Uses clicked and not toggled: clicked is not emitted by setChecked, so ShowControls can
        // set these buttons without calling itself again through this handler.
        connect(*button, &QToolButton::clicked, this, [this] {
            ControlsToController();
            ShowControls();
        });
    }
    for (auto [label, name] : {std::pair{&lblFromCaption, "lblFromCaption"}, std::pair{&lblFromDate, "lblFromDate"},
                               std::pair{&lblToCaption, "lblToCaption"}, std::pair{&lblToDate, "lblToDate"}}) {
        *label = new QLabel(period);
        (*label)->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(PeriodPanel, *label);
    }
    ShowControls();
}

void TAcccountsReceivableReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Acccounts Receivable Report"));
    const std::array<const char*, 4> numbers = {QT_TR_NOOP("Customer number"), QT_TR_NOOP("Bill number"),
                                                QT_TR_NOOP("Invoice number"), QT_TR_NOOP("Alt. res. no.")};
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up here, each time the
    // language is applied.
    for (size_t i = 0; i < numbers.size(); ++i)
        lblNumbers[i]->setText(tr(numbers[i]));
    FSections.Sections()[0].Title->setText(tr("Hotel"));
    FSections.Sections()[0].All->setText(tr("All"));
    FSections.Sections()[0].None->setText(tr("None"));
    spbtnDue->setText(tr("Due"));
    cbShowFolioNote->setText(tr("Show folio note"));
    cbListDeposit->setText(tr("List deposit"));
    cbListDeposit->setToolTip(tr("List the deposit that has been made on account receivable"));
    cbIncludeDebtCollections->setText(tr("Incl. debt collect"));
    cbIncludeDebtCollections->setToolTip(tr("Include debt collections"));
    spbtnUntil->setText(tr("Until"));
    spbtnDate->setText(tr("Date"));
    spbtnAll->setText(tr("All"));
    // The sort captions and the date captions depend on the controller's state as well as on the
    // language, so they are set in ShowControls.
    ShowControls();
}

void TAcccountsReceivableReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // spbtnAll is null until FormCreate has reached the period panel; a language change arriving
    // before that goes to the base class only.
    if (AEvent->type() == QEvent::LanguageChange && spbtnAll)
        ApplyLanguage();
}

void TAcccountsReceivableReportForm::showEvent(QShowEvent* AEvent)
{
    TStandardReportModulForm_W10::showEvent(AEvent);
    ShowControls();
}

// Overwrites every input with the controller's value. A caller that wants to keep what the user
// has entered must run ControlsToController first.
void TAcccountsReceivableReportForm::ShowControls()
{
    const TAccountsReceivableReportXX& xx = XX();
    FSections.Filling = true;
    // Rows and entries are matched by index, and the shorter of the two ends the loop: with 5 rows
    // and 3 entries, rows 0 to 2 are set and rows 3 and 4 keep their ticks.
    for (int i = 0; i < rzclHotel->count() && i < xx.HotelList.Entries.size(); ++i)
        rzclHotel->SetChecked(i, xx.HotelList.Entries[i].Checked);
    FSections.Filling = false;
    eCustomerNumber->setText(xx.CustomerNumbers);
    eBillNumber->setText(xx.BillNumbers);
    eInvoiceNumber->setText(xx.InvoiceNumbers);
    eAltResNo->setText(xx.AltResNumbers);
    spbtnDue->setChecked(xx.Due);
    cbShowFolioNote->setChecked(xx.ShowFolioNote);
    {
        // Without the blocker a changed tick would run the toggled handler in the middle of this
        // method. Its ControlsToController would then copy the sort, debt collection and date mode
        // still showing from before over the controller's new values.
        const QSignalBlocker block(cbListDeposit);
        cbListDeposit->setChecked(xx.ListDeposit);
    }
    // Qt ignores setChecked(false) on the checked button of an exclusive group; the old sort goes
    // off when the new one is set. Going from sort 1 to sort 4, button 1 stays on until i reaches
    // 4.
    for (int i = 0; i < kAccountsReceivableSortCount; ++i) {
        const auto sort = TAccountsReceivableSort(i);
        rbSort[i]->setText(TAccountsReceivableReportXX::SortCaption(sort, xx.ListDeposit));
        rbSort[i]->setEnabled(xx.SortEnabled(sort));
        rbSort[i]->setChecked(xx.Sort == sort);
    }
    // Disabling leaves ticks and text in place, and ControlsToController goes on copying them.
    for (QWidget* widget : std::initializer_list<QWidget*>{cbShowFolioNote, spbtnDue, eAltResNo})
        widget->setEnabled(!xx.ListDeposit);
    cbIncludeDebtCollections->setChecked(xx.IncludeDebtCollections);
    spbtnUntil->setChecked(xx.DateMode == dsmUntil);
    spbtnDate->setChecked(xx.DateMode == dsmDate);
    spbtnAll->setChecked(xx.DateMode == dsmAll);
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFromDate->setText(xx.GetFromDate().toString(format));
    lblToDate->setText(xx.GetToDate().toString(format));
    // "Until" uses a single date, the controller's from date, and so shows it under the "to"
    // caption. "Date" shows both dates with their own captions, and "All" hides all four labels.
    lblFromCaption->setText(xx.DateMode == dsmUntil ? tr("Selected to date ") : tr("Selected from date "));
    lblToCaption->setText(tr("Selected to date "));
    lblFromCaption->setVisible(xx.DateMode != dsmAll);
    lblFromDate->setVisible(xx.DateMode != dsmAll);
    lblToCaption->setVisible(xx.DateMode == dsmDate);
    lblToDate->setVisible(xx.DateMode == dsmDate);
}

void TAcccountsReceivableReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    TAccountsReceivableReportXX& xx = XX();
    xx.HotelList = HotelListOf(rzclHotel);
    xx.CustomerNumbers = eCustomerNumber->text();
    xx.BillNumbers = eBillNumber->text();
    // A field hidden by the invoice number setting must not filter the report, so its text is
    // replaced by an empty string.
    xx.InvoiceNumbers = eInvoiceNumber->isVisible() ? eInvoiceNumber->text() : QString();
    xx.AltResNumbers = eAltResNo->text();
    xx.Due = spbtnDue->isChecked();
    xx.ShowFolioNote = cbShowFolioNote->isChecked();
    xx.ListDeposit = cbListDeposit->isChecked();
    // If no radio button is checked, xx.Sort keeps its former value.
    for (int i = 0; i < kAccountsReceivableSortCount; ++i)
        if (rbSort[i]->isChecked())
            xx.Sort = TAccountsReceivableSort(i);
    xx.IncludeDebtCollections = cbIncludeDebtCollections->isChecked();
    // dsmAll is also the result when none of the three buttons is down.
    xx.DateMode = spbtnUntil->isChecked() ? dsmUntil : spbtnDate->isChecked() ? dsmDate : dsmAll;
}

void TAcccountsReceivableReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    ShowControls();
}

// ShowControls follows the base call so that whatever that call changes in the controller reaches
// the widgets.
void TAcccountsReceivableReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    ShowControls();
}

} // namespace vendrix
