/*
 * Builds the electronic journal window and keeps its lists in step with a TJournalReportXX. The
 * lists depend on one another: the checked hotels decide the departments, and the checked ware
 * groups decide the wares. The handlers therefore follow one pattern: ReadAll takes the window's
 * state into the controller, the controller works out or loads a list, and ShowAll paints the
 * result. FSections.Filling holds back the hotel and ware group handlers while many checks are set
 * at once.
 */
#include "reports/ui/JournalReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

void AddToPanel(QScrollArea* APanel, QWidget* AWidget)
{
    TReportCheckSections::AddToPanel(APanel, AWidget);
}

QToolButton* ToggleButton(QWidget* AParent, const char* AName)
{
    return TReportCheckSections::ToggleButton(AParent, AName);
}

} // namespace

// The controller created here is the type XX() casts to. ApplyLanguage follows FormCreate because
// it uses the finished controls.
TJournalReportFrm::TJournalReportFrm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TJournalReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TJournalReportFrm::~TJournalReportFrm() = default;

// Each call appends to FSections, and ApplyLanguage gives out the titles by position, so the order
// of the calls in FormCreate counts.
TJournalReportFrm::TSection TJournalReportFrm::MakeSection(QScrollArea* APanel, const char* AName,
                                                           QList<QToolButton*> AExtra)
{
    return FSections.Add(APanel, AName, AExtra);
}

void TJournalReportFrm::FormCreate()
{
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);

    QWidget* period = PanelContent(PeriodPanel);
    lblFrom = new QLabel(period);
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    lblTo = new QLabel(period);
    lblTo->setObjectName(QStringLiteral("lblTo"));
    bbtnToday = new QPushButton(period);
    bbtnToday->setObjectName(QStringLiteral("bbtnToday"));
    bbtnYesterday = new QPushButton(period);
    bbtnYesterday->setObjectName(QStringLiteral("bbtnYesterday"));
    for (QWidget* widget : std::initializer_list<QWidget*>{lblFrom, lblTo, bbtnToday, bbtnYesterday})
        AddToPanel(PeriodPanel, widget);
    // The number is added to the system date: 0 keeps it, and -1 gives the day before, also across
    // the start of a month. The lambda copies days by name because C++17 cannot capture a
    // structured binding directly. The labels follow through OnChangeDate.
    for (auto [button, days] : {std::pair{bbtnToday, 0}, std::pair{bbtnYesterday, -1}})
        connect(button, &QPushButton::clicked, this, [this, days = days] {
            const QDate day = THotelSetupTX::SystemDateGet().addDays(days);
            XX().SetFromDate(day);
            XX().SetToDate(day);
        });

    QWidget* display = PanelContent(DisplayPanel);
    rbGroupNone = new QRadioButton(display);
    rbGroupNone->setObjectName(QStringLiteral("rbGroupNone"));
    rbGroupCashBox = new QRadioButton(display);
    rbGroupCashBox->setObjectName(QStringLiteral("rbGroupCashBox"));
    cbXmlFile = new QCheckBox(display);
    cbXmlFile->setObjectName(QStringLiteral("cbXmlFile"));
    for (QWidget* widget : std::initializer_list<QWidget*>{rbGroupNone, rbGroupCashBox, cbXmlFile})
        AddToPanel(DisplayPanel, widget);
    // The two radio buttons exclude each other as siblings; one must be on from the start so that
    // a choice is always visible.
    rbGroupNone->setChecked(true);

    const TSection hotels = MakeSection(FilterPanel, "rcblHotel");
    rcblHotel = hotels.List;
    hotels.All->setObjectName(QStringLiteral("btnHotelsAll"));
    hotels.None->setObjectName(QStringLiteral("btnHotelsNone"));
    const TSection departments = MakeSection(FilterPanel, "clbDepartment");
    clbDepartment = departments.List;
    // The toggle buttons are made before their section because MakeSection takes them as extras to
    // place beside the list.
    spedIncludeDeletedUser = ToggleButton(this, "spedIncludeDeletedUser");
    const TSection users = MakeSection(FilterPanel, "clbUser", {spedIncludeDeletedUser});
    clbUser = users.List;
    sbSortWaregroupByName = ToggleButton(this, "sbSortWaregroupByName");
    sbSortWaregroupBySortNumber = ToggleButton(this, "sbSortWaregroupBySortNumber");
    const TSection groups = MakeSection(SortByPanel, "rzclWaregroup",
                                        {sbSortWaregroupByName, sbSortWaregroupBySortNumber});
    rzclWaregroup = groups.List;
    sbSortWareByName = ToggleButton(this, "sbSortWareByName");
    sbSortWareBySortNumber = ToggleButton(this, "sbSortWareBySortNumber");
    cbDeletedWare = ToggleButton(this, "cbDeletedWare");
    const TSection wares = MakeSection(SortByPanel, "rzclWare",
                                       {sbSortWareByName, sbSortWareBySortNumber, cbDeletedWare});
    rzclWare = wares.List;
    for (auto [first, second] : {std::pair{sbSortWaregroupByName, sbSortWaregroupBySortNumber},
                                 std::pair{sbSortWareByName, sbSortWareBySortNumber}}) {
        // Auto-exclusive buttons exclude each other among those with the same parent, so the two
        // pairs need different parents to stay independent. cbDeletedWare is not auto-exclusive
        // and switches on its own. Checking "No." here, before the toggled signals are connected,
        // starts no loading.
        first->setAutoExclusive(true);
        second->setAutoExclusive(true);
        second->setChecked(true);
    }

    // The lists' own buttons check or uncheck every entry; the hotels' "None"
    // checks the login hotel alone.
    for (const TSection& section : FSections.Sections()) {
        // The list and the wanted state are copied into the lambda, because the loop variables are
        // gone when the button is clicked.
        for (auto [button, check] : {std::pair{section.All, true}, std::pair{section.None, false}})
            connect(button, &QPushButton::clicked, this, [this, list = section.List, check = check] {
                // Each SetChecked can emit itemChanged. With 20 hotels that could mean 20 updates
                // of the departments; Filling holds them back, and one update follows below.
                FSections.Filling = true;
                // The login may be null or not signed in; "None" then leaves no hotel checked.
                TLoginSMX* login = GetLoginSMX();
                for (int i = 0; i < list->count(); ++i)
                    list->SetChecked(i, check
                                            || (list == rcblHotel && login && login->SignedIn()
                                                && list->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber()));
                // Lowered before the update, so that clicks are handled again from here on. Hotels
                // and ware groups are the two lists that others depend on; the rest need no
                // further step.
                FSections.Filling = false;
                if (list == rcblHotel)
                    HotelsChanged();
                else if (list == rzclWaregroup)
                    WareGroupsChanged();
            });
    }
    // Handles a single hotel checked or unchecked by the user, as the buttons do for the whole
    // list.
    connect(rcblHotel, &QListWidget::itemChanged, this, [this] {
        if (!FSections.Filling)
            HotelsChanged();
    });
    connect(rzclWaregroup, &QListWidget::itemChanged, this, [this] {
        if (!FSections.Filling)
            WareGroupsChanged();
    });
    // ReadAll brings the new state of the button into the controller before anything is loaded.
    // The groups come before the wares, since the wares are loaded for the groups.
    connect(cbDeletedWare, &QToolButton::toggled, this, [this] {
        ReadAll();
        XX().LoadWareGroups();
        XX().LoadWares();
        ShowAll();
    });
    // The staff do not depend on the other lists, so LoadUsers is enough; ReadAll first keeps what
    // is checked elsewhere.
    connect(spedIncludeDeletedUser, &QToolButton::toggled, this, [this] {
        ReadAll();
        XX().LoadUsers();
        ShowAll();
    });
    for (QToolButton* sort : {sbSortWaregroupByName, sbSortWaregroupBySortNumber})
        connect(sort, &QToolButton::toggled, this, [this](bool AOn) {
            // A click in an exclusive pair emits toggled twice, once for the button going up and
            // once for the one going down. Acting on the second kind alone gives one load per
            // click.
            if (!AOn)
                return;
            ReadAll();
            XX().LoadWareGroups();
            ShowAll();
        });
    for (QToolButton* sort : {sbSortWareByName, sbSortWareBySortNumber})
        connect(sort, &QToolButton::toggled, this, [this](bool AOn) {
            if (!AOn)
                return;
            ReadAll();
            // Copied after ReadAll, so it holds the checks as the window shows them, and before
            // LoadWares replaces the list. Sorting should not change what is chosen, so the checks
            // are put back by Id and not by position: if 7 is unchecked and 9 checked, they stay
            // so when 9 moves ahead of 7. A ware that was not in the list before keeps the state
            // LoadWares gave it.
            const TReportCheckList before = XX().Wares;
            XX().LoadWares();
            for (TReportCheckItem& ware : XX().Wares)
                for (const TReportCheckItem& was : before)
                    if (was.Id == ware.Id)
                        ware.Checked = was.Checked;
            ShowAll();
        });

    // The lists as the user may see them.
    SetHotelList(rcblHotel);
    // The hotels go into the controller before the other lists are loaded, and the ware groups
    // before the wares, so that each load finds what it may depend on.
    XX().HotelList = HotelListOf(rcblHotel);
    XX().LoadDepartments();
    XX().LoadUsers();
    XX().LoadWareGroups();
    XX().LoadWares();
    ShowAll();
    // With one hotel there is nothing to choose, so title, list and buttons are hidden; the list
    // itself is still read by ReadAll.
    const bool severalHotels = rcblHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rcblHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    cbXmlFile->setChecked(XX().JustSaveToXml);
    // Lets the controller ask for a folder without knowing about dialogs. The dialog returns an
    // empty string when the user cancels, so the caller has to expect one.
    XX().ChooseFolder = [this](const QString& AProposed) {
        return QFileDialog::getExistingDirectory(this, tr("Save the SAF-T file in"), AProposed);
    };
    // Must be set before the first dates, or the labels would not follow them here.
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
}

void TJournalReportFrm::ApplyLanguage()
{
    setWindowTitle(tr("Electronic journal report"));
    // In the order of the MakeSection calls: hotel, departments, staff, ware groups, ware. The
    // loop runs over the sections, so there must be a title for each of them.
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
    cbDeletedWare->setToolTip(tr("Show cancelled wares/payments"));
    spedIncludeDeletedUser->setText(tr("Del"));
    spedIncludeDeletedUser->setToolTip(tr("Include deactivated/deleted Staff"));
    rbGroupNone->setText(tr("None"));
    rbGroupCashBox->setText(tr("Cash Box"));
    cbXmlFile->setText(tr("Just Save to XML file"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TJournalReportFrm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // lblFrom is the first control FormCreate makes; while it is null there is nothing to
    // translate.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

// Runs when the controller reports a new date and after a change of language, since the captions
// are translated.
void TJournalReportFrm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

// Paints the four lists the controller owns. The hotels are missing on purpose of the data flow:
// their check list is the source, and ReadAll reads it.
void TJournalReportFrm::ShowAll()
{
    FSections.Show(clbDepartment, XX().Departments);
    FSections.Show(clbUser, XX().Users);
    FSections.Show(rzclWaregroup, XX().WareGroups);
    FSections.Show(rzclWare, XX().Wares);
}

// Has to run before any load or ShowAll that follows a user's action. ShowAll paints from the
// controller, so checks not read first would be overwritten by older ones. The flags for deleted
// entries and sorting are read along with the lists because the loads depend on them.
void TJournalReportFrm::ReadAll()
{
    TJournalReportXX& xx = XX();
    xx.HotelList = HotelListOf(rcblHotel);
    TReportCheckSections::Read(clbDepartment, xx.Departments);
    TReportCheckSections::Read(clbUser, xx.Users);
    TReportCheckSections::Read(rzclWaregroup, xx.WareGroups);
    TReportCheckSections::Read(rzclWare, xx.Wares);
    xx.IncludeDeletedWares = cbDeletedWare->isChecked();
    xx.IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
    xx.SortWareGroupsByName = sbSortWaregroupByName->isChecked();
    xx.SortWaresByName = sbSortWareByName->isChecked();
}

// The new hotel checks must reach the controller first, as CheckDepartmentsOfHotels works from
// them.
void TJournalReportFrm::HotelsChanged()
{
    ReadAll();
    XX().CheckDepartmentsOfHotels();
    ShowAll();
}

// Unlike the handler for sorting, this one takes the wares' checks as LoadWares leaves them,
// because the choice of groups has changed.
void TJournalReportFrm::WareGroupsChanged()
{
    ReadAll();
    XX().LoadWares();
    ShowAll();
}

void TJournalReportFrm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    ReadAll();
    // Neither of these two affects a list, so ReadAll leaves them out and they are read just when
    // the controller needs the whole window.
    XX().GroupType = rbGroupCashBox->isChecked() ? rgtCashBox : rgtNone;
    XX().JustSaveToXml = cbXmlFile->isChecked();
}

void TJournalReportFrm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    cbDeletedWare->setChecked(XX().IncludeDeletedWares);
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    // Both sorts go back to "No.". If the button is already down, setChecked emits nothing;
    // otherwise its toggled handler loads the list again.
    sbSortWaregroupBySortNumber->setChecked(true);
    sbSortWareBySortNumber->setChecked(true);
    ShowAll();
}

void TJournalReportFrm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    ReadAll();
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    FSections.Filling = true;
    (XX().SortWareGroupsByName ? sbSortWaregroupByName : sbSortWaregroupBySortNumber)->setChecked(true);
    (XX().SortWaresByName ? sbSortWareByName : sbSortWareBySortNumber)->setChecked(true);
    FSections.Filling = false;
    ShowAll();
}

} // namespace vendrix
