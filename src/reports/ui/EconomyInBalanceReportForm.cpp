/*
 * Builds a report window around a TEconomyInBalanceReportXX and keeps the two in step. FormCreate
 * makes the controls, ApplyLanguage gives them their texts, ShowControls copies the controller's
 * state into them and ControlsToController reads it back. A click on a hotel goes to the
 * controller first, and ShowControls then paints the checks it decided on. FSections.Filling is
 * raised while those checks are set, so that they are not taken for clicks.
 */
#include "reports/ui/EconomyInBalanceReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace vendrix {

// The base gets a controller of the very type XX() casts to, which makes that static_cast valid.
// FormCreate has to run before ApplyLanguage, which uses the controls without a null check.
TEconomyInBalanceReportForm::TEconomyInBalanceReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TEconomyInBalanceReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TEconomyInBalanceReportForm::~TEconomyInBalanceReportForm() = default;

void TEconomyInBalanceReportForm::FormCreate()
{
    setMinimumWidth(640);
    // The report is of the day before the system date, whatever the period.
    LeaveOut(PeriodPanel);
    LeaveOut(StatusPanel);

    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    SetHotelList(rzclHotel);
    XX().HotelList = HotelListOf(rzclHotel);
    // Title, list and the row around "All" appear or vanish together; an empty list hides them
    // even if the controller has it visible.
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(XX().HotelList.Visible && rzclHotel->count() > 0);
    // One hotel at a time, or all of them.
    connect(rzclHotel, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        // Unchecking a hotel is ignored here, and so are the changes ShowControls makes itself,
        // which would otherwise call back into CheckHotel.
        if (FSections.Filling || AItem->checkState() != Qt::Checked)
            return;
        // Row i of the list stands for HotelList.Entries[i], as in ShowControls, so the rows must
        // not be reordered on their own.
        XX().CheckHotel(rzclHotel->row(AItem));
        ShowControls();
    });
    connect(hotels.All, &QPushButton::clicked, this, [this] {
        XX().CheckAllHotels();
        ShowControls();
    });
    connect(hotels.None, &QPushButton::clicked, this, [this] {
        XX().CheckLoginHotel();
        ShowControls();
    });

    // The group makes the two kinds exclusive whatever else shares their panel.
    auto* kinds = new QButtonGroup(this);
    for (auto [button, name] :
         {std::pair{&rbInhouseDebtors, "rbInhouseDebtors"}, std::pair{&rbFoliosWithDiff, "rbFoliosWithDiff"}}) {
        *button = new QRadioButton(PanelContent(DisplayPanel));
        (*button)->setObjectName(QLatin1String(name));
        (*button)->setVisible(TEconomyInBalanceReportXX::DiffAllowed());
        kinds->addButton(*button);
        TReportCheckSections::AddToPanel(DisplayPanel, *button);
    }
    for (auto [box, name] :
         {std::pair{&cbShowDueDeposit, "cbShowDueDeposit"}, std::pair{&cbShowWantedDeposit, "cbShowWantedDeposit"},
          std::pair{&cbShowDebtor, "cbShowDebtor"}}) {
        *box = new QCheckBox(PanelContent(DisplayPanel));
        (*box)->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(DisplayPanel, *box);
    }
    auto* sorts = new QButtonGroup(this);
    for (auto [button, name] : {std::pair{&rbFolio, "rbFolio"}, std::pair{&rbLastName, "rbLastName"}}) {
        *button = new QRadioButton(PanelContent(SortByPanel));
        (*button)->setObjectName(QLatin1String(name));
        sorts->addButton(*button);
        TReportCheckSections::AddToPanel(SortByPanel, *button);
    }
    // Comes last because it writes to controls of several panels, which are null until the code
    // above has made them.
    ShowControls();
}

void TEconomyInBalanceReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Inhouse debtors"));
    FSections.Sections()[0].Title->setText(tr("Hotel"));
    FSections.Sections()[0].All->setText(tr("All"));
    FSections.Sections()[0].None->setText(tr("None"));
    rbInhouseDebtors->setText(tr("Inhouse debtors"));
    rbFoliosWithDiff->setText(tr("Folios with diff"));
    cbShowDueDeposit->setText(tr("Show due deposit"));
    cbShowWantedDeposit->setText(tr("Show wanted deposit"));
    cbShowDebtor->setText(tr("Show debtor"));
    rbFolio->setText(tr("Folio"));
    rbLastName->setText(tr("Last name"));
}

void TEconomyInBalanceReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // rbFolio is null until FormCreate has made the sort buttons, so a language change before that
    // is passed over.
    if (AEvent->type() == QEvent::LanguageChange && rbFolio)
        ApplyLanguage();
}

// A controller with FoliosWithDiff set still shows "Inhouse debtors" when DiffAllowed() is false,
// and the next ControlsToController then reads FoliosWithDiff back as false.
void TEconomyInBalanceReportForm::ShowControls()
{
    const TEconomyInBalanceReportXX& xx = XX();
    FSections.Filling = true;
    for (int i = 0; i < rzclHotel->count() && i < xx.HotelList.Entries.size(); ++i)
        rzclHotel->SetChecked(i, xx.HotelList.Entries[i].Checked);
    FSections.Filling = false;
    (xx.FoliosWithDiff && TEconomyInBalanceReportXX::DiffAllowed() ? rbFoliosWithDiff : rbInhouseDebtors)
        ->setChecked(true);
    cbShowDueDeposit->setChecked(xx.ShowDueDeposit);
    cbShowWantedDeposit->setChecked(xx.ShowWantedDeposit);
    cbShowDebtor->setChecked(xx.ShowDebtor);
    (xx.SortByFolio ? rbFolio : rbLastName)->setChecked(true);
}

void TEconomyInBalanceReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    TEconomyInBalanceReportXX& xx = XX();
    xx.HotelList = HotelListOf(rzclHotel);
    // One button of each exclusive pair is enough to read: if it is off, the other one is meant.
    xx.FoliosWithDiff = rbFoliosWithDiff->isChecked();
    xx.ShowDueDeposit = cbShowDueDeposit->isChecked();
    xx.ShowWantedDeposit = cbShowWantedDeposit->isChecked();
    xx.ShowDebtor = cbShowDebtor->isChecked();
    xx.SortByFolio = rbFolio->isChecked();
}

void TEconomyInBalanceReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    ShowControls();
}

void TEconomyInBalanceReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    ShowControls();
}

} // namespace vendrix
