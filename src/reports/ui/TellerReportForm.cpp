/*
 * Runs the teller report window: a period, hotel and terminal lists, a choice of sort and a button
 * that passes a chosen CSV file to the controller. FormCreate builds the controls and loads the
 * terminals, then ApplyLanguage writes the texts. ControlsToController copies the choices to the
 * TTellerReportXX controller, and ShowControls brings terminals and sort back to the window after
 * the base class has changed them.
 */
#include "reports/ui/TellerReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>

namespace vendrix {

namespace {

// The position is the sort value: a button's index is cast to TTellerSortOrder and back. Index 2
// is "rbAmount" here, "Amount" in kSortTexts and TTellerSortOrder(2) in the controller, so the two
// tables and the enum must keep the same order and length.
const char* const kSortNames[] = {"rbOrvantaDate", "rbTellerDate", "rbAmount", "rbCardNumber", "rbTerminal"};
// Translated in the window's own context, where they are shown.
const char* const kSortTexts[] = {QT_TRANSLATE_NOOP("vendrix::TTellerReport", "Orvanta date"),
                                  QT_TRANSLATE_NOOP("vendrix::TTellerReport", "Teller date"),
                                  QT_TRANSLATE_NOOP("vendrix::TTellerReport", "Amount"),
                                  QT_TRANSLATE_NOOP("vendrix::TTellerReport", "Card number"),
                                  QT_TRANSLATE_NOOP("vendrix::TTellerReport", "Terminal")};

} // namespace

TTellerReport::TTellerReport(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TTellerReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TTellerReport::~TTellerReport() = default;

void TTellerReport::FormCreate()
{
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);
    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    rzclTerminal = FSections.Add(FilterPanel, "rzclTerminal").List;
    // This has to stay ahead of the next connection. Qt calls slots in the order they were
    // connected, so the general "None" clears the hotels first and the special one then checks the
    // signed-in hotel again.
    FSections.ConnectAllAndNone(this);
    // The hotels' "None" checks the signed-in hotel alone.
    connect(hotels.None, &QPushButton::clicked, this, [this] {
        // With hotels 3, 5 and 8 and a login at 5, only 5 ends up checked. Without a login, or
        // when nobody is signed in, the test fails for every row and all stay unchecked.
        TLoginSMX* login = GetLoginSMX();
        for (int i = 0; i < rzclHotel->count(); ++i)
            rzclHotel->SetChecked(i, login && login->SignedIn()
                                         && rzclHotel->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber());
    });

    btnImport = new QPushButton(PanelContent(DisplayPanel));
    btnImport->setObjectName(QStringLiteral("btnImport"));
    TReportCheckSections::AddToPanel(DisplayPanel, btnImport);
    connect(btnImport, &QPushButton::clicked, this, &TTellerReport::ImportFile);
    // The buttons are appended in table order, which makes their place in SortButtons the sort
    // value.
    for (const char* name : kSortNames) {
        auto* button = new QRadioButton(PanelContent(SortByPanel));
        button->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(SortByPanel, button);
        SortButtons << button;
    }

    SetHotelList(rzclHotel);
    // The hotels go to the controller before LoadTerminals further down, so the terminals are
    // loaded with the hotel choice in place.
    XX().HotelList = HotelListOf(rzclHotel);
    const bool severalHotels = rzclHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    XX().LoadTerminals();
    ShowControls();
}

void TTellerReport::ApplyLanguage()
{
    setWindowTitle(tr("Teller report"));
    // Matched to the sections by position, so the order has to be that of the Add calls in
    // FormCreate.
    const char* const titles[] = {QT_TR_NOOP("Hotel"), QT_TR_NOOP("Terminal")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    btnImport->setText(tr("Import"));
    btnImport->setToolTip(tr("Import CSV file from Teller"));
    for (int i = 0; i < SortButtons.size(); ++i)
        SortButtons[i]->setText(tr(kSortTexts[i]));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TTellerReport::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // Until FormCreate has set lblFrom, there are no widgets to translate.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

void TTellerReport::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

// Shows the controller's terminals and sort. The hotels aren't redrawn here, as SetHotelList
// filled them.
void TTellerReport::ShowControls()
{
    FSections.Show(rzclTerminal, XX().Terminals);
    // A sort value outside the table, for instance from old settings, falls back to the first
    // button. first() is evaluated on each call, so SortButtons must not be empty.
    SortButtons.value(int(XX().SortOrder), SortButtons.first())->setChecked(true);
}

void TTellerReport::ImportFile()
{
    // The program's own dialog, so that it looks the same on every desktop.
    QFileDialog dialog(this, tr("Import"), QString(), tr("CSVFile (*.CSV)") + QStringLiteral(" (*.csv *.CSV)"));
    dialog.setObjectName(QStringLiteral("dlgImportTeller"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // exec() blocks until the dialog closes. Cancelling, or closing it without a file, leaves
    // everything as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    XX().Import(dialog.selectedFiles().first());
}

void TTellerReport::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    XX().HotelList = HotelListOf(rzclHotel);
    TReportCheckSections::Read(rzclTerminal, XX().Terminals);
    // The default holds if no button is checked; otherwise the loop replaces it with the index of
    // the first checked one.
    XX().SortOrder = tsoOrvantaDate;
    for (int i = 0; i < SortButtons.size(); ++i)
        if (SortButtons[i]->isChecked()) {
            XX().SortOrder = TTellerSortOrder(i);
            break;
        }
}

// The base call comes first, because ShowControls draws what the controller holds afterwards.
// ReadProperties follows the same order.
void TTellerReport::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    ShowControls();
}

void TTellerReport::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    ShowControls();
}

} // namespace vendrix
