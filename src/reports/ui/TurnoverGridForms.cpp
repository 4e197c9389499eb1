/*
 * Builds the windows for turnover by hour, time interval, day and month, and moves their settings
 * between the controls and the controller behind Grid(). ShowAll writes the controller's check
 * lists into the window and ReadAll reads them back, so a reload runs ReadAll, the Load methods,
 * then ShowAll; otherwise ticks not yet read are lost. FSections.Filling is set while code changes
 * ticks or sort buttons, and the handlers that test it then do nothing. FormCreate builds the
 * shared part, and the derived constructors add their controls and call ApplyLanguage last.
 */
#include "reports/ui/TurnoverGridForms.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace vendrix {

namespace {

void AddToPanel(QScrollArea* APanel, QWidget* AWidget)
{
    TReportCheckSections::AddToPanel(APanel, AWidget);
}

template <typename TWidget>
TWidget* Named(QWidget* AParent, const char* AName)
{
    auto* widget = new TWidget(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

} // namespace

TTurnoverGridForm::TTurnoverGridForm(QWidget* AOwner, std::unique_ptr<TTurnoverReportXX> AController)
    : TStandardReportModulForm_W10(AOwner, std::move(AController))
{
    // ApplyLanguage is not called from here: during this constructor a virtual call ends in this
    // class's version, and the labels of a derived window don't exist yet.
    FormCreate();
}

TTurnoverGridForm::~TTurnoverGridForm() = default;

void TTurnoverGridForm::FormCreate()
{
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);

    QWidget* period = PanelContent(PeriodPanel);
    lblFrom = Named<QLabel>(period, "lblFrom");
    lblTo = Named<QLabel>(period, "lblTo");
    bbtnToday = Named<QPushButton>(period, "bbtnToday");
    bbtnYesterday = Named<QPushButton>(period, "bbtnYesterday");
    for (QWidget* widget : std::initializer_list<QWidget*>{lblFrom, lblTo, bbtnToday, bbtnYesterday})
        AddToPanel(PeriodPanel, widget);
    // Both ends of the period get the same day. With the system date on the 10th, Today adds 0 and
    // sets 10th to 10th, Yesterday adds -1 and sets 9th to 9th. The date is asked for at the
    // click, so a window left open follows the system date.
    for (auto [button, days] : {std::pair{bbtnToday, 0}, std::pair{bbtnYesterday, -1}})
        connect(button, &QPushButton::clicked, this, [this, days = days] {
            const QDate day = THotelSetupTX::SystemDateGet().addDays(days);
            Grid().SetFromDate(day);
            Grid().SetToDate(day);
        });

    QWidget* display = PanelContent(DisplayPanel);
    cbTransferAsWare = Named<QCheckBox>(display, "cbTransferAsWare");
    sbPagePerDay = TReportCheckSections::ToggleButton(display, "sbPagePerDay");
    AddToPanel(DisplayPanel, cbTransferAsWare);
    AddToPanel(DisplayPanel, sbPagePerDay);

    // The order of the five Add calls in this method matters: ApplyLanguage gives out titles by
    // position, so a section added or moved here needs the same change in its titles array.
    const auto hotels = FSections.Add(FilterPanel, "rcblHotel");
    rcblHotel = hotels.List;
    hotels.All->setObjectName(QStringLiteral("btnHotelsAll"));
    hotels.None->setObjectName(QStringLiteral("btnHotelsNone"));
    const auto departments = FSections.Add(FilterPanel, "rzclDepartment");
    rzclDepartment = departments.List;
    departments.All->setObjectName(QStringLiteral("bbtnDepartmentAllChecked"));
    departments.None->setObjectName(QStringLiteral("bbtnDepartmentNoneChecked"));
    cbDeletedUser = TReportCheckSections::ToggleButton(this, "cbDeletedUser");
    rzclUser = FSections.Add(FilterPanel, "rzclUser", {cbDeletedUser}).List;
    sbSortWaregroupByName = TReportCheckSections::ToggleButton(this, "sbSortWaregroupByName");
    sbSortWaregroupBySortNumber = TReportCheckSections::ToggleButton(this, "sbSortWaregroupBySortNumber");
    rzclWaregroup = FSections.Add(SortByPanel, "rzclWaregroup", {sbSortWaregroupByName, sbSortWaregroupBySortNumber})
                        .List;
    sbSortWareByName = TReportCheckSections::ToggleButton(this, "sbSortWareByName");
    sbSortWareBySortNumber = TReportCheckSections::ToggleButton(this, "sbSortWareBySortNumber");
    cbDeletedWare = TReportCheckSections::ToggleButton(this, "cbDeletedWare");
    rzclWare = FSections.Add(SortByPanel, "rzclWare", {sbSortWareByName, sbSortWareBySortNumber, cbDeletedWare}).List;
    // Auto-exclusive buttons exclude each other under the same parent; cbDeletedWare is left out
    // and toggles freely beside them. "No." is pressed before the handlers are connected, so this
    // starts no reload.
    for (auto [first, second] : {std::pair{sbSortWaregroupByName, sbSortWaregroupBySortNumber},
                                 std::pair{sbSortWareByName, sbSortWareBySortNumber}}) {
        first->setAutoExclusive(true);
        second->setAutoExclusive(true);
        second->setChecked(true);
    }

    // "All" and "None" check or uncheck a whole list; the hotels' "None" checks
    // the login hotel alone. Hotels and ware groups reload what hangs on them.
    const auto reloadAfter = [this](TOrvantaCheckListBox* AList) {
        // The ticks go to the controller first, so that the loads start from them. A change of
        // hotel reloads three lists, a change of ware group just the wares; for the other lists
        // the ticks are read and shown again.
        ReadAll();
        if (AList == rcblHotel) {
            Grid().LoadDepartments();
            Grid().LoadWareGroups();
            Grid().LoadWares();
        } else if (AList == rzclWaregroup) {
            Grid().LoadWares();
        }
        ShowAll();
    };
    for (const TReportCheckSections::TSection& section : FSections.Sections()) {
        for (auto [button, check] : {std::pair{section.All, true}, std::pair{section.None, false}})
            connect(button, &QPushButton::clicked, this, [this, reloadAfter, list = section.List, check = check] {
                // Ticking an item would otherwise send itemChanged and, for hotels and ware
                // groups, reload once per item. With Filling set, 40 changed ware groups give one
                // reload after the loop, not 40.
                FSections.Filling = true;
                TLoginSMX* login = GetLoginSMX();
                // With hotels 1, 2 and 3 and a login at 2, "None" passes check = false and leaves
                // 2 ticked through the second condition; without a signed-in login it leaves none.
                // For the other lists check alone decides.
                for (int i = 0; i < list->count(); ++i)
                    list->SetChecked(i, check
                                            || (list == rcblHotel && login && login->SignedIn()
                                                && list->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber()));
                FSections.Filling = false;
                reloadAfter(list);
            });
        // Ticks set by hand in departments, staff and wares start nothing here, as no other list
        // hangs on them; the next ReadAll picks them up.
        connect(section.List, &QListWidget::itemChanged, this, [this, reloadAfter, list = section.List] {
            if (!FSections.Filling && (list == rcblHotel || list == rzclWaregroup))
                reloadAfter(list);
        });
    }
    connect(cbDeletedWare, &QToolButton::toggled, this, [this] {
        ReadAll();
        Grid().LoadWareGroups();
        Grid().LoadWares();
        ShowAll();
    });
    connect(cbDeletedUser, &QToolButton::toggled, this, [this] {
        ReadAll();
        Grid().LoadUsers();
        ShowAll();
    });
    connect(cbTransferAsWare, &QCheckBox::toggled, this, [this] {
        ReadAll();
        Grid().LoadWares();
        ShowAll();
    });
    for (QToolButton* sort :
         {sbSortWaregroupByName, sbSortWaregroupBySortNumber, sbSortWareByName, sbSortWareBySortNumber})
        connect(sort, &QToolButton::toggled, this, [this](bool AOn) {
            // A click on one button of a pair sends toggled twice, off for the old one and on for
            // the new. Passing over the off signal keeps it to one reload.
            if (!AOn || FSections.Filling)
                return;
            ReadAll();
            // A copy, since LoadWares works on Grid().Wares itself. The loop below carries the
            // ticks over by Id, not by position, because sorting moves the entries: a ware with Id
            // 7, unticked in third place, is still unticked in tenth. A ware that wasn't in the
            // old list keeps what LoadWares gave it.
            const TReportCheckList before = Grid().Wares;
            Grid().LoadWareGroups();
            Grid().LoadWares();
            for (TReportCheckItem& ware : Grid().Wares)
                for (const TReportCheckItem& was : before)
                    if (was.Id == ware.Id)
                        ware.Checked = was.Checked;
            ShowAll();
        });

    SetHotelList(rcblHotel);
    Grid().HotelList = HotelListOf(rcblHotel);
    Grid().LoadDepartments();
    Grid().LoadFilterLists();
    cbTransferAsWare->setChecked(Grid().TransferAsWare);
    ShowAll();
    // With a single hotel there is nothing to choose, so its section is hidden. The list keeps its
    // entry, and ReadAll still takes the hotel from it.
    const bool severalHotels = rcblHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rcblHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    Grid().OnChangeDate = [this] { ShowDates(); };
}

void TTurnoverGridForm::ApplyLanguage()
{
    // Needs one entry for each section, in the order of the FSections.Add calls in FormCreate, or
    // the loop would read past its end. QT_TR_NOOP just marks the texts for translation; tr looks
    // them up in the current language when the loop runs.
    const char* const titles[] = {QT_TR_NOOP("Hotel"), QT_TR_NOOP("Departments"), QT_TR_NOOP("Staff"),
                                  QT_TR_NOOP("Ware groups"), QT_TR_NOOP("Ware")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    for (QToolButton* button : {sbSortWaregroupByName, sbSortWareByName})
        button->setText(tr("Abc"));
    for (QToolButton* button : {sbSortWaregroupBySortNumber, sbSortWareBySortNumber})
        button->setText(tr("No."));
    cbDeletedWare->setText(tr("Del"));
    cbDeletedWare->setToolTip(tr("Show cancelled wares"));
    cbDeletedUser->setText(tr("Del"));
    cbDeletedUser->setToolTip(tr("Include deactivated/deleted Staff"));
    cbTransferAsWare->setText(tr("Transfer as ware"));
    sbPagePerDay->setText(tr("Page per day"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TTurnoverGridForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // Until FormCreate has made lblFrom, a language event is left alone, as ApplyLanguage uses the
    // controls without a null check. The call is virtual, so this one handler also serves the
    // texts of the derived windows.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

void TTurnoverGridForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + Grid().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + Grid().GetToDate().toString(format));
}

void TTurnoverGridForm::ShowAll()
{
    // The hotels are not among these: SetHotelList fills their list in FormCreate, and from then
    // on they go one way, from the window to the controller in ReadAll.
    FSections.Show(rzclDepartment, Grid().Departments);
    FSections.Show(rzclUser, Grid().Users);
    FSections.Show(rzclWaregroup, Grid().WareGroups);
    FSections.Show(rzclWare, Grid().Wares);
}

void TTurnoverGridForm::ReadAll()
{
    TTurnoverReportXX& xx = Grid();
    xx.HotelList = HotelListOf(rcblHotel);
    TReportCheckSections::Read(rzclDepartment, xx.Departments);
    TReportCheckSections::Read(rzclUser, xx.Users);
    TReportCheckSections::Read(rzclWaregroup, xx.WareGroups);
    TReportCheckSections::Read(rzclWare, xx.Wares);
    // Sorting by number has no flag of its own: it is what a false SortWareGroupsByName or
    // SortWaresByName means, so reading the "Abc" buttons is enough.
    xx.IncludeDeletedWares = cbDeletedWare->isChecked();
    xx.IncludeDeletedUsers = cbDeletedUser->isChecked();
    xx.SortWareGroupsByName = sbSortWaregroupByName->isChecked();
    xx.SortWaresByName = sbSortWareByName->isChecked();
    xx.TransferAsWare = cbTransferAsWare->isChecked();
    xx.PagePerDay = sbPagePerDay->isChecked();
}

void TTurnoverGridForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    ReadAll();
}

void TTurnoverGridForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    FSections.Filling = true;
    cbDeletedWare->setChecked(Grid().IncludeDeletedWares);
    cbDeletedUser->setChecked(Grid().IncludeDeletedUsers);
    cbTransferAsWare->setChecked(Grid().TransferAsWare);
    sbSortWaregroupBySortNumber->setChecked(true);
    sbSortWareBySortNumber->setChecked(true);
    FSections.Filling = false;
    ShowAll();
}

void TTurnoverGridForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    // Has to come before the base call, because a ReadAll after it would overwrite what that call
    // puts into the controller with the window's old state.
    ReadAll();
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    // Without Filling, pressing the first button would run the sort handler, whose ReadAll copies
    // the window's old ticks and the not yet updated ware sort over the values in Grid().
    FSections.Filling = true;
    (Grid().SortWareGroupsByName ? sbSortWaregroupByName : sbSortWaregroupBySortNumber)->setChecked(true);
    (Grid().SortWaresByName ? sbSortWareByName : sbSortWareBySortNumber)->setChecked(true);
    FSections.Filling = false;
    ShowAll();
}

// ------------------------------------------------------------ per hour

TTurnoverHourGridForm::TTurnoverHourGridForm(QWidget* AOwner, TSubReportType AReportType)
    : TTurnoverGridForm(AOwner,
                        std::make_unique<TTurnoverPerHourXX>(QStringLiteral("TurnoverPerHourReportForm"), AReportType))
{
    QWidget* period = PanelContent(PeriodPanel);
    FFromHourLabel = Named<QLabel>(period, "lblFromHour");
    spFromHour = Named<QSpinBox>(period, "spFromHour");
    FToHourLabel = Named<QLabel>(period, "lblToHour");
    spToHour = Named<QSpinBox>(period, "spToHour");
    for (QSpinBox* hour : {spFromHour, spToHour})
        hour->setRange(0, 23);
    spToHour->setValue(23);
    // Both kinds create the same controls; the time interval kind just hides the hours. They keep
    // 0 and 23 there, and ControlsToController passes these on, which is the full range.
    const bool perHour = AReportType == srtTurnoverPerHour;
    for (QWidget* widget : std::initializer_list<QWidget*>{FFromHourLabel, spFromHour, FToHourLabel, spToHour}) {
        AddToPanel(PeriodPanel, widget);
        widget->setVisible(perHour);
    }
    SetReportAutomationType(perHour ? rartTurnoverPerHour : rartTurnoverPerTimeInterval);
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    // The base constructor is done, so this call reaches this class's version and finds the hour
    // labels it needs. Its base part also shows the dates set just above.
    ApplyLanguage();
}

TTurnoverHourGridForm::~TTurnoverHourGridForm() = default;

void TTurnoverHourGridForm::ApplyLanguage()
{
    TTurnoverGridForm::ApplyLanguage();
    setWindowTitle(XX().ReportType() == srtTurnoverPerHour ? tr("Turnover - Hour") : tr("Turnover - Time Interval"));
    FFromHourLabel->setText(tr("From Hour"));
    FToHourLabel->setText(tr("To Hour"));
}

void TTurnoverHourGridForm::ControlsToController()
{
    TTurnoverGridForm::ControlsToController();
    XX().FromHour = spFromHour->value();
    XX().ToHour = spToHour->value();
}

// ------------------------------------------------------------ per day

TTurnoverDayGridForm::TTurnoverDayGridForm(QWidget* AOwner, bool APerMonth)
    : TTurnoverGridForm(AOwner,
                        std::make_unique<TTurnoverPerDayXX>(APerMonth ? QStringLiteral("TurnoverPerDayReportFormMonth")
                                                                      : QStringLiteral("TurnoverPerDayReportForm")))
{
    QWidget* display = PanelContent(DisplayPanel);
    cbIncludeEmptryDates = Named<QCheckBox>(display, "cbIncludeEmptryDates");
    cbShowPieces = Named<QRadioButton>(display, "cbShowPieces");
    cbShowTurnover = Named<QRadioButton>(display, "cbShowTurnover");
    cbShowTurnover1000 = Named<QRadioButton>(display, "cbShowTurnover1000");
    rbGroupByWare = Named<QRadioButton>(display, "rbGroupByWare");
    rbGroupByPOS = Named<QRadioButton>(display, "rbGroupByPOS");
    for (QWidget* widget : std::initializer_list<QWidget*>{cbIncludeEmptryDates, cbShowPieces, cbShowTurnover,
                                                           cbShowTurnover1000, rbGroupByWare, rbGroupByPOS})
        AddToPanel(DisplayPanel, widget);
    // Each choice group keeps its own single choice.
    for (QRadioButton* button : {cbShowPieces, cbShowTurnover, cbShowTurnover1000, rbGroupByWare, rbGroupByPOS})
        button->setAutoExclusive(false);
    // Takes the place of Qt's own exclusion, which would treat the five radio buttons under one
    // parent as a single group. It hangs on clicked, which setChecked doesn't send, so the loop
    // can't start itself again. A second click on "Pieces" would switch it off, as it is no longer
    // exclusive; the loop sets it back on, so one choice remains.
    const auto oneOf = [this](QList<QRadioButton*> AGroup) {
        for (QRadioButton* button : AGroup)
            connect(button, &QRadioButton::clicked, this, [button, AGroup] {
                for (QRadioButton* other : AGroup)
                    other->setChecked(other == button);
            });
    };
    oneOf({cbShowPieces, cbShowTurnover, cbShowTurnover1000});
    oneOf({rbGroupByWare, rbGroupByPOS});
    cbShowPieces->setChecked(true);
    rbGroupByWare->setChecked(true);
    sbPagePerDay->setVisible(false);
    connect(cbIncludeEmptryDates, &QCheckBox::toggled, this, [this] {
        ReadAll();
        XX().LoadWares();
        ShowAll();
    });
    // Has to come before ApplyLanguage, which picks the window title from PerMonth().
    XX().SetPerMonth(APerMonth);
    // Lets the controller get a file name without knowing the dialog. The proposed name is joined
    // to the folder, so the dialog opens there with the name filled in; a cancelled dialog gives
    // an empty string.
    XX().ChooseCsvFile = [this](const QString& AProposedName, const QString& AFolder) {
        return QFileDialog::getSaveFileName(this, QString(), QDir(AFolder).filePath(AProposedName),
                                            tr("CSV files (*.csv)"));
    };
    ApplyLanguage();
}

TTurnoverDayGridForm::~TTurnoverDayGridForm() = default;

void TTurnoverDayGridForm::ApplyLanguage()
{
    TTurnoverGridForm::ApplyLanguage();
    setWindowTitle(XX().PerMonth() ? tr("Turnover - Month") : tr("Turnover - Day"));
    cbIncludeEmptryDates->setText(tr("Empty waregr and ware"));
    cbIncludeEmptryDates->setToolTip(tr("Include empty waregroup and ware"));
    cbShowPieces->setText(tr("Pieces"));
    cbShowTurnover->setText(tr("Turnover"));
    cbShowTurnover1000->setText(tr("Turnover in 1.000"));
    rbGroupByWare->setText(tr("Ware"));
    rbGroupByPOS->setText(tr("Ware / Point Of Sale"));
}

void TTurnoverDayGridForm::ControlsToController()
{
    TTurnoverGridForm::ControlsToController();
    XX().IncludeEmpty = cbIncludeEmptryDates->isChecked();
    // Pieces is the fallback: with neither turnover button checked, Show still gets a valid value.
    XX().Show = cbShowTurnover->isChecked()       ? tdsTurnover
                : cbShowTurnover1000->isChecked() ? tdsTurnover1000
                                                  : tdsPieces;
    XX().GroupByPos = rbGroupByPOS->isChecked();
}

void TTurnoverDayGridForm::SetFormComponents()
{
    TTurnoverGridForm::SetFormComponents();
    cbIncludeEmptryDates->setChecked(false);
}

} // namespace vendrix
