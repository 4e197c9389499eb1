/*
 * Builds the bill sum window and moves its filter values between the controls and the
 * TReportBillSumXX controller. FormCreate makes the controls and gives the controller its starting
 * dates, hotels and payments; ApplyLanguage then sets the captions and runs again on a language
 * change. ControlsToController writes the user's choices to the controller, while
 * SetFormComponents and ReadProperties go the other way and fill controls from it. The dates live
 * in the controller alone, and the labels merely show them.
 */
#include "reports/ui/ReportBillSumForm.h"

#include "controls/HeaderCL.h"
#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>

namespace vendrix {

// The controller is handed to the base class, which XX() asks for it. The unchecked cast in XX()
// holds only because exactly this type is passed here.
TReportBillSum::TReportBillSum(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TReportBillSumXX>())
{
    // FormCreate must come first, since ApplyLanguage writes to the labels, buttons and sections
    // it creates.
    FormCreate();
    ApplyLanguage();
}

TReportBillSum::~TReportBillSum() = default;

void TReportBillSum::FormCreate()
{
    SetReportAutomationType(rartBillSum);
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);
    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    rzclPayment = FSections.Add(FilterPanel, "rzclPayment").List;
    // Qt runs slots in the order they were connected. The general "None" therefore clears the
    // hotel list first and the handler below then checks the signed-in hotel; connected the other
    // way round, the clearing would win.
    FSections.ConnectAllAndNone(this);
    // The hotels' "None" checks the signed-in hotel alone.
    connect(hotels.None, &QPushButton::clicked, this, [this] {
        TLoginSMX* login = GetLoginSMX();
        // Every row is set, not just the matching one. With hotels 1, 2 and 3 and a login to hotel
        // 2, only 2 ends up checked; with nobody signed in, no hotel is.
        for (int i = 0; i < rzclHotel->count(); ++i)
            rzclHotel->SetChecked(i, login && login->SignedIn()
                                         && rzclHotel->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber());
    });

    cbShowCostCenter = new QCheckBox(PanelContent(DisplayPanel));
    cbShowCostCenter->setObjectName(QStringLiteral("cbShowCostCenter"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbShowCostCenter);
    rbBill = new QRadioButton(PanelContent(SortByPanel));
    rbBill->setObjectName(QStringLiteral("rbBill"));
    // Has the same parent as rbBill, which makes Qt treat the two as exclusive.
    rbPayment = new QRadioButton(PanelContent(SortByPanel));
    rbPayment->setObjectName(QStringLiteral("rbPayment"));
    TReportCheckSections::AddToPanel(SortByPanel, rbBill);
    TReportCheckSections::AddToPanel(SortByPanel, rbPayment);

    SetHotelList(rzclHotel);
    XX().HotelList = HotelListOf(rzclHotel);
    const bool severalHotels = rzclHotel->count() > 1;
    // A single hotel leaves nothing to choose, so title, list and buttons are hidden. The parent
    // of "All" is the row that also holds "None". The hidden list is still read in
    // ControlsToController.
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    // The Today and Yesterday buttons only set dates on the controller, so the labels rely on this
    // callback to follow them.
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    XX().LoadPayments();
    FSections.Show(rzclPayment, XX().Payments);
    cbShowCostCenter->setChecked(XX().ShowCostCenter);
    rbBill->setChecked(true);
}

void TReportBillSum::ApplyLanguage()
{
    setWindowTitle(tr("Report Bill Sum"));
    // Matched to the sections by position, so the order must be that of the FSections.Add calls in
    // FormCreate, and a new section needs a title here.
    const char* const titles[] = {QT_TR_NOOP("Hotel"), QT_TR_NOOP("Payment")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    cbShowCostCenter->setText(tr("Show ") + THeader::GetCostCenterHeader());
    rbBill->setText(tr("Bill Number"));
    rbPayment->setText(tr("Payment"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TReportBillSum::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // The label pointer is null until FormCreate has built the period panel, and before that there
    // are no captions to set.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

void TReportBillSum::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

void TReportBillSum::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    XX().HotelList = HotelListOf(rzclHotel);
    TReportCheckSections::Read(rzclPayment, XX().Payments);
    XX().ShowCostCenter = cbShowCostCenter->isChecked();
    // One button is enough: if payment is not checked, the sort is by bill number.
    XX().SortByPayment = rbPayment->isChecked();
}

void TReportBillSum::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    FSections.Show(rzclPayment, XX().Payments);
    cbShowCostCenter->setChecked(XX().ShowCostCenter);
    rbBill->setChecked(true);
}

void TReportBillSum::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    // Runs after the base class has read its settings, so that the list is refilled from the
    // controller's entries as they stand then.
    FSections.Show(rzclPayment, XX().Payments);
}

} // namespace vendrix
