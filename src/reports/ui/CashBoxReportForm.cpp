/*
 * Builds the cash box X/Z report window and passes its choices to the report controller behind
 * XX(). FormCreate makes the controls, has the cash boxes' grand totals updated unless the master
 * login is signed in, and then takes country and date from the controller side. The hotel list
 * normally holds one check: rcblHotelClickCheck clears the others after a click, while the All and
 * None buttons set many rows at once under the FChecking flag. ControlsToController copies the
 * controls into the controller.
 */
#include "reports/ui/CashBoxReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "forms/OrvantaSplash.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The cast is not checked at run time, so the panel's content must already have a QVBoxLayout.
QVBoxLayout* ContentLayout(QScrollArea* APanel)
{
    return static_cast<QVBoxLayout*>(TStandardReportModulForm_W10::PanelContent(APanel)->layout());
}

// The panel's controls go above the stretch that closes its layout.
void AddToPanel(QScrollArea* APanel, QWidget* AWidget)
{
    QVBoxLayout* layout = ContentLayout(APanel);
    // The stretch stays last. With only the stretch there, count() is 1 and the widget goes in at
    // 0; the next finds 2 and goes in at 1, so widgets appear in the order they are added.
    layout->insertWidget(layout->count() - 1, AWidget);
}

} // namespace

TCashBoxReportForm::TCashBoxReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TCashBoxReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TCashBoxReportForm::~TCashBoxReportForm() = default;

void TCashBoxReportForm::FormCreate()
{
    SetReportAutomationType(rartCashBox);
    pnlExcelFormat->setVisible(false);
    // Room for the filters' captions in every language.
    setMinimumWidth(700);

    lblFrom = new QLabel(PanelContent(PeriodPanel));
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    lblFrom->setWordWrap(true);
    AddToPanel(PeriodPanel, lblFrom);

    QWidget* filters = PanelContent(FilterPanel);
    FHotelTitle = new QLabel(filters);
    FHotelTitle->setObjectName(QStringLiteral("lblHotel"));
    AddToPanel(FilterPanel, FHotelTitle);
    rcblHotel = new TOrvantaCheckListBox(filters);
    rcblHotel->setObjectName(QStringLiteral("rcblHotel"));
    rcblHotel->setMinimumHeight(90);
    AddToPanel(FilterPanel, rcblHotel);
    auto* hotelButtons = new QWidget(filters);
    hotelButtons->setObjectName(QStringLiteral("pnlHotelButtons"));
    auto* row = new QHBoxLayout(hotelButtons);
    row->setContentsMargins(0, 0, 0, 0);
    btnHotelsAll = new QPushButton(hotelButtons);
    btnHotelsAll->setObjectName(QStringLiteral("btnHotelsAll"));
    btnHotelsNone = new QPushButton(hotelButtons);
    btnHotelsNone->setObjectName(QStringLiteral("btnHotelsNone"));
    row->addWidget(btnHotelsAll);
    row->addWidget(btnHotelsNone);
    AddToPanel(FilterPanel, hotelButtons);
    connect(btnHotelsAll, &QPushButton::clicked, this, [this] { btnHotelsAllClick(true); });
    connect(btnHotelsNone, &QPushButton::clicked, this, [this] { btnHotelsAllClick(false); });

    cbIncludeDeleted = new QCheckBox(filters);
    cbIncludeDeleted->setObjectName(QStringLiteral("cbIncludeDeleted"));
    AddToPanel(FilterPanel, cbIncludeDeleted);
    // These are check boxes in spite of their names: nothing here makes Norway and Sweden exclude
    // each other, and both values go to the controller.
    rbNorway = new QCheckBox(filters);
    rbNorway->setObjectName(QStringLiteral("rbNorway"));
    AddToPanel(FilterPanel, rbNorway);
    rbSweden = new QCheckBox(filters);
    rbSweden->setObjectName(QStringLiteral("rbSweden"));
    AddToPanel(FilterPanel, rbSweden);

    sbPagePerCashBox = new QToolButton(PanelContent(DisplayPanel));
    sbPagePerCashBox->setObjectName(QStringLiteral("sbPagePerCashBox"));
    sbPagePerCashBox->setCheckable(true);
    sbPagePerCashBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    AddToPanel(DisplayPanel, sbPagePerCashBox);

    // Filled before itemChanged is connected, so the checks set while filling do not run
    // rcblHotelClickCheck.
    SetHotelList(rcblHotel);
    connect(rcblHotel, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* AItem) { rcblHotelClickCheck(rcblHotel->row(AItem)); });
    // A single hotel leaves nothing to choose, so title, list and buttons are hidden.
    // ControlsToController still reads the hidden list.
    FHotelTitle->setVisible(rcblHotel->count() > 1);
    rcblHotel->setVisible(rcblHotel->count() > 1);
    hotelButtons->setVisible(rcblHotel->count() > 1);

    // The grand totals up to date before any report is built; the maker's support
    // login only looks.
    TLoginSMX* login = GetLoginSMX();
    // With no login, or one not signed in, the inner condition is false and the totals are updated
    // as well.
    if (!(login && login->SignedIn() && login->IsMasterLogin())) {
        TOrvantaSplash splash(nullptr);
        splash.SetCaption(tr("Updating cash box grand totals"));
        splash.SetCurrentItem(tr("It may take several minutes"));
        splash.SetShowGauge(false);
        splash.SetCenterOver(QApplication::activeWindow());
        splash.show();
        // UpdateGrandTotals holds up the event loop, so the splash is painted now. User input is
        // kept out, which prevents a click from acting on a window still being built.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TCashBoxReportXX::UpdateGrandTotals();
    }
    // The controller chooses the country first and the boxes then copy it. The other way round,
    // the boxes would show the values from before the choice.
    XX().PresetCountry();
    rbNorway->setChecked(XX().Norway);
    rbSweden->setChecked(XX().Sweden);
    // Connected before the first date is set. ApplyLanguage writes the label once more after
    // FormCreate, as the caption needs it anyway.
    XX().OnChangeDate = [this] { ShowDate(); };
    XX().SetFromDate(THotelSetupTX::SystemDateGet());
}

void TCashBoxReportForm::ApplyLanguage()
{
    setWindowTitle(tr("X/Z report"));
    FHotelTitle->setText(tr("Hotel"));
    btnHotelsAll->setText(tr("All"));
    btnHotelsNone->setText(tr("None"));
    sbPagePerCashBox->setText(tr("Page per cash box"));
    cbIncludeDeleted->setText(tr("Incl. del. Cash box"));
    cbIncludeDeleted->setToolTip(tr("Include Deleted Cash box"));
    rbNorway->setText(tr("Norway"));
    rbSweden->setText(tr("Sweden"));
    ShowDate();
}

void TCashBoxReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // Before FormCreate has made lblFrom there is nothing to name, and ApplyLanguage would use
    // null pointers.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

void TCashBoxReportForm::ShowDate()
{
    lblFrom->setText(tr("Selected date") + QStringLiteral("\n")
                     + XX().GetFromDate().toString(TFormatSettings::Current().ShortDateFormat));
}

// All checks every hotel; None leaves the signed-in hotel checked, or no hotel when nobody is
// signed in. FChecking is on meanwhile because each changed check emits itemChanged, and
// rcblHotelClickCheck would then reduce the list to that one row.
void TCashBoxReportForm::btnHotelsAllClick(bool AAll)
{
    TLoginSMX* login = GetLoginSMX();
    FChecking = true;
    for (int i = 0; i < rcblHotel->count(); ++i)
        rcblHotel->SetChecked(i, AAll
                                     || (login && login->SignedIn()
                                         && rcblHotel->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber()));
    FChecking = false;
}

void TCashBoxReportForm::rcblHotelClickCheck(int AIndex)
{
    if (FChecking || AIndex < 0)
        return;
    // A click checks the clicked hotel alone.
    FChecking = true;
    // The clicked row is checked again even if the click has just cleared it, so a click cannot
    // leave the list empty. With four hotels and a click on row 2, rows 0, 1 and 3 are cleared.
    // SetChecked emits itemChanged in turn, and FChecking stops that from coming back in here.
    for (int i = 0; i < rcblHotel->count(); ++i)
        rcblHotel->SetChecked(i, i == AIndex);
    FChecking = false;
}

void TCashBoxReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    TCashBoxReportXX& xx = XX();
    xx.HotelList = HotelListOf(rcblHotel);
    xx.IncludeDeleted = cbIncludeDeleted->isChecked();
    xx.PagePerCashBox = sbPagePerCashBox->isChecked();
    xx.Norway = rbNorway->isChecked();
    xx.Sweden = rbSweden->isChecked();
}

void TCashBoxReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    // This override resets only the page toggle; hotels, deleted boxes and country are left as
    // they stand.
    sbPagePerCashBox->setChecked(false);
}

void TCashBoxReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    // Taken from the controller, not from the ini text, so the base call has to come first for a
    // value it loads to be shown.
    sbPagePerCashBox->setChecked(XX().PagePerCashBox);
}

} // namespace vendrix
