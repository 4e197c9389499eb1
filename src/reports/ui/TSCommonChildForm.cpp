/*
 * Builds one report window for three report kinds and keeps its controls in step with a
 * TTSCommonXX controller. FormCreate makes the widgets, hides those the kind has no use for and
 * loads the lists; ApplyLanguage then sets the texts. A change that affects a list runs ReadAll,
 * one or more Load calls on the controller, then ShowAll, so check marks reach the controller
 * before it reloads and come back afterwards. ControlsToController hands over the remaining
 * options, while SetFormComponents and ReadProperties go the other way. FSections.Filling is the
 * shared flag by which handlers that test it ignore changes made by code.
 */
#include "reports/ui/TSCommonChildForm.h"

#include "cashbox/cards/CardTerminal.h"
#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QToolButton>

namespace vendrix {

namespace {

// Turns a three-state box into the controller's value. The half-checked state means "no
// restriction" and becomes ynUndefined; a box without tristate gives just ynYes or ynNo. StateOf
// is the inverse, so a value survives the round trip through ShowToggles.
TYesNo YesNoOf(const QCheckBox* ABox)
{
    switch (ABox->checkState()) {
    case Qt::Checked:
        return ynYes;
    case Qt::Unchecked:
        return ynNo;
    default:
        return ynUndefined;
    }
}

// Any value other than ynYes and ynNo lands in the half-checked state, which ShowToggles labels as
// "included".
Qt::CheckState StateOf(TYesNo AValue)
{
    return AValue == ynYes ? Qt::Checked : AValue == ynNo ? Qt::Unchecked : Qt::PartiallyChecked;
}

} // namespace

// The controller is created here with its kind and handed to the base, which is why XX() already
// works inside FormCreate. FormCreate must come before ApplyLanguage, as the latter writes to the
// widgets without testing them for null.
TTSCommonChildForm::TTSCommonChildForm(QWidget* AOwner, TChosenChildFormType AKind, const QString& AReportName)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TTSCommonXX>(AReportName, AKind))
{
    setObjectName(QStringLiteral("TTSCommonChildForm"));
    FormCreate();
    ApplyLanguage();
}

TTSCommonChildForm::~TTSCommonChildForm() = default;

// The one table that ties radio buttons to sort values, read in both directions: button to value
// in ControlsToController, value to button in FormCreate and SetFormComponents. It is rebuilt from
// the member pointers at each call, so it may be used only after FormCreate has made the buttons.
// A new sort needs an entry here to be stored or shown.
QList<QPair<QRadioButton*, TTSCommonSort>> TTSCommonChildForm::Sorts() const
{
    return {{rbWare, tssWare},
            {rbStaff, tssStaff},
            {rbDepartment, tssDepartment},
            {rbDate, tssDate},
            {rbDateAndTime, tssDateAndTime},
            {rbTable, tssTable},
            {rbOwnerHouseNumber, tssOwnerHouseNumber},
            {rbOwnerHouseType, tssOwnerHouseType}};
}

// Runs once, from the constructor. The order matters: widgets first, then the connections that use
// them, then visibility by kind, then the hotel list and the loads, and the controller's defaults
// last. No texts are set here apart from what the closing ShowToggles writes.
void TTSCommonChildForm::FormCreate()
{
    const TChosenChildFormType kind = XX().Kind();
    const bool settlement = kind == ccftSettlement;
    const bool turnover = kind == ccftTurnover;
    const bool transactions = kind == ccftTransactions;
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);
    SetReportAutomationType(settlement ? rartSettlement : turnover ? rartTurnover : rartTransactions);

    // ------------------------------------------------------------ period
    QWidget* period = PanelContent(PeriodPanel);
    // Takes the member pointer by reference and derives the widget class from its type, so
    // make(lblFrom, ...) creates a QLabel and stores it in lblFrom. The object name is the
    // member's own name.
    const auto make = [](auto*& AWidget, QWidget* AParent, const char* AName) {
        AWidget = new std::remove_reference_t<decltype(*AWidget)>(AParent);
        AWidget->setObjectName(QLatin1String(AName));
        return AWidget;
    };
    make(lblFrom, period, "lblFrom");
    make(lblTo, period, "lblTo");
    make(bbtnToday, period, "bbtnToday");
    make(bbtnYesterday, period, "bbtnYesterday");
    make(dtpFromHour, period, "dtpFromHour");
    make(dtpToHour, period, "dtpToHour");
    make(cbForAllDays, period, "cbForAllDays");
    for (QTimeEdit* hour : {dtpFromHour, dtpToHour})
        hour->setDisplayFormat(QStringLiteral("HH:mm"));
    for (QWidget* widget : std::initializer_list<QWidget*>{lblFrom, lblTo, bbtnToday, bbtnYesterday, dtpFromHour,
                                                           dtpToHour, cbForAllDays})
        TReportCheckSections::AddToPanel(PeriodPanel, widget);
    // Both buttons set a one-day period, counted from the hotel's system date and not the
    // computer's clock. With -1 on the first of a month, addDays gives the last day of the month
    // before. The init capture of days is needed because a structured binding can't be captured
    // directly before C++20.
    for (auto [button, days] : {std::pair{bbtnToday, 0}, std::pair{bbtnYesterday, -1}})
        connect(button, &QPushButton::clicked, this, [this, days = days] {
            const QDate day = THotelSetupTX::SystemDateGet().addDays(days);
            XX().SetFromDate(day);
            XX().SetToDate(day);
            ShowToggles();
        });

    // ------------------------------------------------------------ display
    QWidget* display = PanelContent(DisplayPanel);
    bbTotals = TReportCheckSections::ToggleButton(display, "bbTotals");
    TReportCheckSections::AddToPanel(DisplayPanel, bbTotals);
    // The pairs hold the addresses of the members, not their values: the members are still null
    // when the list is built, and make fills them through the address.
    for (auto [box, name] :
         {std::pair{&cbTransferAsWare, "cbTransferAsWare"}, std::pair{&cbMoved, "cbMoved"},
          std::pair{&cbDeleted, "cbDeleted"}, std::pair{&cbOriginalTransOnly, "cbOriginalTransOnly"},
          std::pair{&cbPayment, "cbPayment"}, std::pair{&cbTurnover, "cbTurnover"},
          std::pair{&cbTableTransOnly, "cbTableTransOnly"}, std::pair{&cbOnlyChargedByCard, "cbOnlyChargedByCard"},
          std::pair{&cbShowTableTotals, "cbShowTableTotals"}, std::pair{&cbShowWareNumbers, "cbShowWareNumbers"},
          std::pair{&cbShowDeleteNote, "cbShowDeleteNote"}, std::pair{&cbOpenStatus, "cbOpenStatus"},
          std::pair{&cbShowGroupSubtotals, "cbShowGroupSubtotals"},
          std::pair{&cbShowOwnerRoomInfo, "cbShowOwnerRoomInfo"}, std::pair{&cbInclVAT, "cbInclVAT"}}) {
        TReportCheckSections::AddToPanel(DisplayPanel, make(*box, display, name));
    }
    // With tristate on, clicks run through unchecked, half-checked, checked and round again. For
    // cbMoved that reads "No moved", "Moved included", "Moved only".
    for (QCheckBox* box : {cbMoved, cbDeleted})
        box->setTristate(true);
    // Checking one "only" greys the other.
    connect(cbMoved, &QCheckBox::stateChanged, this, [this] {
        // ShowToggles sets this box itself, which raises the same signal. Without this test the
        // handler would write back to the controller and call ShowToggles again from within.
        if (FSections.Filling)
            return;
        // The setter comes first and the redraw second, so both boxes and their captions show what
        // the controller holds after the change, not merely what was clicked.
        XX().SetMoved(YesNoOf(cbMoved));
        ShowToggles();
    });
    connect(cbDeleted, &QCheckBox::stateChanged, this, [this] {
        if (FSections.Filling)
            return;
        XX().SetDeleted(YesNoOf(cbDeleted));
        ShowToggles();
    });
    connect(cbTransferAsWare, &QCheckBox::toggled, this, [this] {
        if (FSections.Filling)
            return;
        // ReadAll carries the new TransferAsWare value and the present check marks to the
        // controller, so it has to precede LoadWares. Otherwise the wares would be loaded with the
        // old setting.
        ReadAll();
        XX().LoadWares();
        ShowAll();
    });
    connect(cbTableTransOnly, &QCheckBox::toggled, this, [this](bool AOn) {
        // Sorting by table is offered only while table transactions alone are reported. Switching
        // the box off falls back to rbWare whatever was chosen before: with rbStaff selected,
        // switching it on selects rbTable and switching it off selects rbWare, not rbStaff.
        rbTable->setEnabled(AOn);
        (AOn ? rbTable : rbWare)->setChecked(true);
    });
    connect(cbOpenStatus, &QCheckBox::toggled, this, [this](bool AOn) {
        // While open status is on, the ware groups, the wares and the two date labels don't take
        // input. The labels are hidden as well, while the lists stay in sight but greyed.
        for (QWidget* widget : std::initializer_list<QWidget*>{rzclWaregroup, rzclWare, lblFrom, lblTo})
            widget->setEnabled(!AOn);
        lblFrom->setVisible(!AOn);
        lblTo->setVisible(!AOn);
    });

    // ------------------------------------------------------------ sort by
    QWidget* sortBy = PanelContent(SortByPanel);
    for (auto [button, name] :
         {std::pair{&rbWare, "rbWare"}, std::pair{&rbStaff, "rbStaff"}, std::pair{&rbDepartment, "rbDepartment"},
          std::pair{&rbDate, "rbDate"}, std::pair{&rbDateAndTime, "rbDateAndTime"}, std::pair{&rbTable, "rbTable"},
          std::pair{&rbOwnerHouseNumber, "rbOwnerHouseNumber"}, std::pair{&rbOwnerHouseType, "rbOwnerHouseType"}})
        TReportCheckSections::AddToPanel(SortByPanel, make(*button, sortBy, name));
    // Nothing in this class enables the button again. A stored sort of tssDepartment can still
    // check it, since setChecked works on a disabled button.
    rbDepartment->setEnabled(false);
    // The ware number option follows the ware sort: choosing another sort greys cbShowWareNumbers
    // but leaves its check mark, which ControlsToController still passes on.
    connect(rbWare, &QRadioButton::toggled, cbShowWareNumbers, &QWidget::setEnabled);

    // ------------------------------------------------------------ filters
    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rcblHotel");
    rcblHotel = hotels.List;
    clbDepartment = FSections.Add(FilterPanel, "clbDepartment").List;
    spedIncludeDeletedUser = TReportCheckSections::ToggleButton(this, "spedIncludeDeletedUser");
    clbUser = FSections.Add(FilterPanel, "clbUser", {spedIncludeDeletedUser}).List;
    // The sort buttons start with the form as parent and are passed to Add. The code by kind
    // further down hides or shows their parentWidget(), so by then that parent has to be the
    // section's button row; if it were still the form, the call would act on the whole window.
    sbSortWaregroupByName = TReportCheckSections::ToggleButton(this, "sbSortWaregroupByName");
    sbSortWaregroupBySortNumber = TReportCheckSections::ToggleButton(this, "sbSortWaregroupBySortNumber");
    const TReportCheckSections::TSection groups = FSections.Add(FilterPanel, "rzclWaregroup",
                                                                {sbSortWaregroupByName, sbSortWaregroupBySortNumber});
    rzclWaregroup = groups.List;
    sbSortWareByName = TReportCheckSections::ToggleButton(this, "sbSortWareByName");
    sbSortWareBySortNumber = TReportCheckSections::ToggleButton(this, "sbSortWareBySortNumber");
    cbDeletedWare = TReportCheckSections::ToggleButton(this, "cbDeletedWare");
    const TReportCheckSections::TSection wares = FSections.Add(
        FilterPanel, "rzclWare", {sbSortWareByName, sbSortWareBySortNumber, cbDeletedWare});
    rzclWare = wares.List;
    const TReportCheckSections::TSection projects = FSections.Add(FilterPanel, "clbProjectCode");
    clbProjectCode = projects.List;
    const TReportCheckSections::TSection halls = FSections.Add(FilterPanel, "clbHallType");
    clbHallType = halls.List;
    QWidget* filters = PanelContent(FilterPanel);
    make(lblTableNumber, filters, "lblTableNumber");
    // The validator looks at characters, not at their order. With "." as decimal separator,
    // "12,15-20" and "3.1" pass and a letter is refused, but "--,," passes too, and so does an
    // empty field. The separator is escaped because it may have a meaning of its own in a pattern,
    // as "." has. Whatever reads TableNumbers has to cope with badly formed lists.
    make(edTableNumber, filters, "edTableNumber");
    // Digits, '-', the decimal separator and the list's commas.
    edTableNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,\\-")
                           + QRegularExpression::escape(TFormatSettings::Current().DecimalSeparator)
                           + QStringLiteral("]*")),
        edTableNumber));
    TReportCheckSections::AddToPanel(FilterPanel, lblTableNumber);
    TReportCheckSections::AddToPanel(FilterPanel, edTableNumber);
    for (auto [first, second] : {std::pair{sbSortWaregroupByName, sbSortWaregroupBySortNumber},
                                 std::pair{sbSortWareByName, sbSortWareBySortNumber}}) {
        // Auto-exclusive buttons exclude one another only among siblings of the same parent, so
        // the group pair and the ware pair stay independent as long as they sit in separate rows.
        first->setAutoExclusive(true);
        second->setAutoExclusive(true);
        // Sorting by number is the default. It is set before the toggled signals are connected
        // below, so it causes no reload.
        second->setChecked(true);
    }
    // Gives every section its "All" and "None" behaviour. The list pointer is copied into the
    // lambda, since the section reference ends with the loop.
    for (const TReportCheckSections::TSection& section : FSections.Sections())
        for (auto [button, check] : {std::pair{section.All, true}, std::pair{section.None, false}})
            connect(button, &QPushButton::clicked, this, [this, list = section.List, check = check] {
                // SetChecked can raise itemChanged for each row. With Filling set, those signals
                // are ignored and at most one reload follows: checking 40 ware groups leads to one
                // WareGroupsChanged, not 40.
                FSections.Filling = true;
                for (int i = 0; i < list->count(); ++i)
                    list->SetChecked(i, check);
                FSections.Filling = false;
                // Only two lists have others depending on them. For hotels, just "All" reloads;
                // after "None" the dependent lists stay as they are until the next hotel change.
                // Ware groups reload the wares either way.
                if (list == rcblHotel && check)
                    HotelsChanged();
                else if (list == rzclWaregroup)
                    WareGroupsChanged();
            });
    // itemChanged is raised by code as well as by the user, so the test for Filling separates a
    // real click from a bulk change.
    connect(rcblHotel, &QListWidget::itemChanged, this, [this] {
        if (!FSections.Filling)
            HotelsChanged();
    });
    connect(rzclWaregroup, &QListWidget::itemChanged, this, [this] {
        if (!FSections.Filling)
            WareGroupsChanged();
    });
    connect(cbDeletedWare, &QToolButton::toggled, this, [this] {
        // ReadAll first, so that IncludeDeletedWares has its new value before the two loads.
        // Groups are loaded ahead of the wares, as everywhere else in this form.
        ReadAll();
        XX().LoadWareGroups();
        XX().LoadWares();
        ShowAll();
    });
    connect(spedIncludeDeletedUser, &QToolButton::toggled, this, [this] {
        // The same sequence for staff: the flag travels with ReadAll, then the users alone are
        // loaded again.
        ReadAll();
        XX().LoadUsers();
        ShowAll();
    });
    for (QToolButton* sort :
         {sbSortWaregroupByName, sbSortWaregroupBySortNumber, sbSortWareByName, sbSortWareBySortNumber})
        connect(sort, &QToolButton::toggled, this, [this](bool AOn) {
            // One click in an exclusive pair raises toggled twice, once for the button going off
            // and once for the one going on. Dropping the first leaves a single reload.
            if (!AOn || FSections.Filling)
                return;
            ReadAll();
            // Changing the order must not change the selection, so the wares are copied before the
            // reload and their check marks restored by Id. If ware 7 was checked in third place
            // and now comes first, it is still checked. A ware that wasn't in the old list keeps
            // the state the load gave it.
            const TReportCheckList before = XX().Wares;
            XX().LoadWareGroups();
            XX().LoadWares();
            for (TReportCheckItem& ware : XX().Wares)
                for (const TReportCheckItem& was : before)
                    if (was.Id == ware.Id)
                        ware.Checked = was.Checked;
            ShowAll();
        });

    // ------------------------------------------------------------ by kind
    for (QWidget* widget : std::initializer_list<QWidget*>{groups.Title, rzclWaregroup, groups.All->parentWidget(),
                                                           sbSortWaregroupByName->parentWidget(), wares.Title, rzclWare,
                                                           wares.All->parentWidget(), sbSortWareByName->parentWidget()})
        widget->setVisible(!transactions);
    for (QWidget* widget : std::initializer_list<QWidget*>{halls.Title, clbHallType, halls.All->parentWidget(),
                                                           cbShowTableTotals, cbOpenStatus})
        widget->setVisible(settlement);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{rbTable, cbTableTransOnly, lblTableNumber, edTableNumber, rbOwnerHouseNumber,
                                         rbOwnerHouseType, cbShowOwnerRoomInfo, cbInclVAT})
        widget->setVisible(turnover);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{projects.Title, clbProjectCode, projects.All->parentWidget()})
        widget->setVisible(!settlement);
    for (QWidget* widget : std::initializer_list<QWidget*>{cbPayment, cbTurnover})
        widget->setVisible(transactions);
    cbTransferAsWare->setVisible(!transactions);
    cbShowGroupSubtotals->setVisible(!transactions);
    cbShowWareNumbers->setVisible(!transactions);
    // Needs both a kind with wares and the hotel's keycard setting.
    cbOnlyChargedByCard->setVisible(!transactions && THotelSetupTX::SettingBool(hsEnableKeycardControl, 0));
    // Matches cbTableTransOnly, which starts unchecked; its handler enables the button later.
    rbTable->setEnabled(false);
    // The owner options are hidden by kind above and greyed here by setting, so a turnover report
    // without owner folios shows them but doesn't let them be chosen.
    const bool owners = THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{rbOwnerHouseNumber, rbOwnerHouseType, cbShowOwnerRoomInfo})
        widget->setEnabled(owners);
    // Open card payments only where the hotel has a card system.
    TLoginSMX* login = GetLoginSMX();
    ICardTerminal* cards = TCreditCardDLL::Get();
    // Replaces the visibility set for the settlement kind above with a stricter one. The tests run
    // from left to right and stop at the first failure, so neither login nor cards is used while
    // null.
    cbOpenStatus->setVisible(settlement && login && login->SignedIn() && cards
                             && cards->SystemExists(login->HotelCustomerNumber()));

    // The hotels come first: their list is filled and passed to the controller before LoadAll, so
    // that the loads find the chosen hotels in place.
    SetHotelList(rcblHotel);
    XX().HotelList = HotelListOf(rcblHotel);
    XX().LoadAll();
    // With a single hotel there is nothing to choose and the section is hidden, but the list keeps
    // its entry and HotelListOf goes on reading it.
    const bool severalHotels = rcblHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rcblHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    // The defaults until the user's settings are read.
    for (const auto& [button, sort] : Sorts())
        button->setChecked(sort == XX().Sort);
    cbForAllDays->setChecked(XX().ForAllDays);
    cbInclVAT->setChecked(XX().InclVAT);
    cbPayment->setChecked(XX().Payment);
    cbTurnover->setChecked(XX().Turnover);
    cbTransferAsWare->setChecked(XX().TransferAsWare);
    // Assigned before the two dates below, so a change reported by the setters already reaches the
    // labels.
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    ShowAll();
    ShowToggles();
}

// Sets every text again from scratch, so it can run any number of times: once from the constructor
// and again at each language change. A new control with a caption needs its line here, or it keeps
// the old language.
void TTSCommonChildForm::ApplyLanguage()
{
    const TChosenChildFormType kind = XX().Kind();
    const bool settlement = kind == ccftSettlement;
    setWindowTitle(settlement             ? tr("Vendrix - Settlement")
                   : kind == ccftTurnover ? tr("Vendrix - Turnover")
                                          : tr("Vendrix - Transactions"));
    // QT_TR_NOOP only marks the texts for translation; tr looks them up below at each run. The
    // index is the section's place in FSections, so this table must have at least as many entries
    // as there are sections.
    const char* const titles[] = {QT_TR_NOOP("Hotel"),       QT_TR_NOOP("Departments"), QT_TR_NOOP("Staff"),
                                  QT_TR_NOOP("Ware groups"), QT_TR_NOOP("Ware"),        QT_TR_NOOP("Project code"),
                                  QT_TR_NOOP("Hall type")};
    const QList<TReportCheckSections::TSection>& sections = FSections.Sections();
    for (int i = 0; i < sections.size(); ++i) {
        sections[i].Title->setText(tr(titles[i]));
        sections[i].All->setText(tr("All"));
        sections[i].None->setText(tr("None"));
    }
    // Settlement and turnover replace the general titles at places 3 and 4. Settlement speaks of
    // payments where turnover speaks of wares, though both use the same two lists.
    if (kind != ccftTransactions) {
        sections[3].Title->setText(settlement ? tr("Ware group - Payment:") : tr("Ware group:"));
        sections[4].Title->setText(settlement ? tr("Payment:") : tr("Ware:"));
    }
    for (QToolButton* button : {sbSortWaregroupByName, sbSortWareByName})
        button->setText(tr("Abc"));
    for (QToolButton* button : {sbSortWaregroupBySortNumber, sbSortWareBySortNumber})
        button->setText(tr("No."));
    cbDeletedWare->setText(tr("Del"));
    cbDeletedWare->setToolTip(tr("Show cancelled wares/payments"));
    spedIncludeDeletedUser->setText(tr("Del"));
    spedIncludeDeletedUser->setToolTip(tr("Include deactivated/deleted Staff"));
    lblTableNumber->setText(tr("Table number"));
    bbTotals->setText(tr("Totals"));
    cbTransferAsWare->setText(tr("Transfer as ware"));
    cbOriginalTransOnly->setText(tr("Original trans. only"));
    cbPayment->setText(tr("Payment"));
    cbTurnover->setText(tr("Turnover"));
    cbTableTransOnly->setText(tr("Table trans. only"));
    cbOnlyChargedByCard->setText(tr("Only charged by card"));
    cbShowTableTotals->setText(tr("Show table totals"));
    cbShowWareNumbers->setText(tr("Show waregr + ware no"));
    cbShowDeleteNote->setText(tr("Show Delete note"));
    cbOpenStatus->setText(tr("Open status"));
    cbShowGroupSubtotals->setText(tr("Show Group Subtotals"));
    cbShowOwnerRoomInfo->setText(tr("Show owner room info"));
    cbInclVAT->setText(tr("Incl. VAT"));
    rbWare->setText(settlement ? tr("Payment") : tr("Ware"));
    rbStaff->setText(tr("Staff"));
    rbDepartment->setText(tr("Department"));
    rbDate->setText(kind == ccftTransactions ? tr("Date / time") : tr("Date"));
    rbDateAndTime->setText(tr("Date and time"));
    rbTable->setText(tr("Table"));
    rbOwnerHouseNumber->setText(tr("Owner house number"));
    rbOwnerHouseType->setText(tr("Owner house type"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    dtpFromHour->setToolTip(tr("From Hour"));
    dtpToHour->setToolTip(tr("To Hour"));
    cbForAllDays->setText(tr("For all days"));
    cbForAllDays->setToolTip(tr("Use From/To hour for all days in period"));
    // Dates and toggle captions are put together from text and controller state, so they have
    // their own methods and must be rebuilt after a language change too.
    ShowDates();
    ShowToggles();
}

void TTSCommonChildForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // lblFrom is null until FormCreate has run, and a language event before that would lead
    // ApplyLanguage to null widgets.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

// Writes a caption and, on a second line, the date in the program's short format. Both dates come
// from the controller, so the labels follow changes made by the buttons as well as by code.
void TTSCommonChildForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

void TTSCommonChildForm::ShowToggles()
{
    // The toggles don't exist before the display part is built; until then there is nothing to
    // show.
    if (!cbMoved)
        return;
    TTSCommonXX& xx = XX();
    FSections.Filling = true;
    cbMoved->setCheckState(StateOf(xx.Moved()));
    cbDeleted->setCheckState(StateOf(xx.Deleted()));
    cbMoved->setText(xx.Moved() == ynYes  ? tr("Moved only")
                     : xx.Moved() == ynNo ? tr("No moved")
                                          : tr("Moved included"));
    cbDeleted->setText(xx.Deleted() == ynYes  ? tr("Deleted only")
                       : xx.Deleted() == ynNo ? tr("No Deleted")
                                              : tr("Deleted included"));
    cbShowTableTotals->setChecked(xx.ShowTableTotals);
    // The flag is cleared, not put back to its earlier value. A caller with a Filling block of its
    // own has to close it before calling this, as SetFormComponents does.
    FSections.Filling = false;
}

// Copies the controller's lists to the window. The hotels are left out because SetHotelList fills
// them and the loads don't replace them.
void TTSCommonChildForm::ShowAll()
{
    TTSCommonXX& xx = XX();
    FSections.Show(clbDepartment, xx.Departments);
    FSections.Show(clbUser, xx.Users);
    FSections.Show(rzclWaregroup, xx.WareGroups);
    FSections.Show(rzclWare, xx.Wares);
    FSections.Show(clbProjectCode, xx.ProjectCodes);
    FSections.Show(clbHallType, xx.HallTypes);
}

// Copies check marks and load options from the window to the controller. It belongs before any
// Load call, since a mark that hasn't been read isn't known to the controller when it rebuilds a
// list. Options that influence no list are left to ControlsToController.
void TTSCommonChildForm::ReadAll()
{
    TTSCommonXX& xx = XX();
    xx.HotelList = HotelListOf(rcblHotel);
    TReportCheckSections::Read(clbDepartment, xx.Departments);
    TReportCheckSections::Read(clbUser, xx.Users);
    TReportCheckSections::Read(rzclWaregroup, xx.WareGroups);
    TReportCheckSections::Read(rzclWare, xx.Wares);
    TReportCheckSections::Read(clbProjectCode, xx.ProjectCodes);
    TReportCheckSections::Read(clbHallType, xx.HallTypes);
    xx.IncludeDeletedWares = cbDeletedWare->isChecked();
    xx.IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
    xx.SortWareGroupsByName = sbSortWaregroupByName->isChecked();
    xx.SortWaresByName = sbSortWareByName->isChecked();
    xx.TransferAsWare = cbTransferAsWare->isChecked();
}

void TTSCommonChildForm::HotelsChanged()
{
    ReadAll();
    XX().LoadDepartments();
    // The transactions window hides ware groups and wares, so loading them is skipped there.
    // Staff, project codes and hall types aren't reloaded on a change of hotel.
    if (XX().Kind() != ccftTransactions) {
        XX().LoadWareGroups();
        XX().LoadWares();
    }
    ShowAll();
}

// The wares depend on the checked groups: ReadAll passes the groups on, LoadWares works from them
// and ShowAll redraws.
void TTSCommonChildForm::WareGroupsChanged()
{
    ReadAll();
    XX().LoadWares();
    ShowAll();
}

// Gathers the complete state of the window for the report, with the base class's part first. List
// contents and load options come through ReadAll, the rest one by one below.
void TTSCommonChildForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    ReadAll();
    TTSCommonXX& xx = XX();
    xx.TotalsOnly = bbTotals->isChecked();
    xx.SetMoved(YesNoOf(cbMoved));
    xx.SetDeleted(YesNoOf(cbDeleted));
    xx.OriginalTransOnly = cbOriginalTransOnly->isChecked();
    xx.Payment = cbPayment->isChecked();
    xx.Turnover = cbTurnover->isChecked();
    xx.TableTransOnly = cbTableTransOnly->isChecked();
    xx.OnlyChargedByCard = cbOnlyChargedByCard->isChecked();
    xx.ShowTableTotals = cbShowTableTotals->isChecked();
    xx.ShowWareNumbers = cbShowWareNumbers->isChecked();
    xx.ShowDeleteNote = cbShowDeleteNote->isChecked();
    // A check mark on a hidden box doesn't count, so open status can't slip into a report kind or
    // hotel that doesn't offer it. isVisible() is also false while a parent or the window itself
    // is hidden.
    xx.OpenStatus = cbOpenStatus->isChecked() && cbOpenStatus->isVisible();
    xx.ShowGroupSubtotals = cbShowGroupSubtotals->isChecked();
    xx.ShowOwnerRoomInfo = cbShowOwnerRoomInfo->isChecked();
    xx.InclVAT = cbInclVAT->isChecked();
    // If no button is checked, Sort keeps its previous value.
    for (const auto& [button, sort] : Sorts())
        if (button->isChecked())
            xx.Sort = sort;
    // Without an AM/PM mark, "hh" counts from 00 to 23, so five past seven in the evening becomes
    // "19:05". A field nobody touched gives "00:00".
    xx.FromTime = dtpFromHour->time().toString(QStringLiteral("hh:mm"));
    xx.ToTime = dtpToHour->time().toString(QStringLiteral("hh:mm"));
    xx.ForAllDays = cbForAllDays->isChecked();
    // Passed on as typed; the commas and hyphens aren't taken apart here.
    xx.TableNumbers = edTableNumber->text();
}

// The counterpart of ControlsToController, with the base class again first. Filling is held so
// that guarded handlers, such as that of cbTransferAsWare, don't reload or write back while half
// of the controls still show old values.
void TTSCommonChildForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    TTSCommonXX& xx = XX();
    FSections.Filling = true;
    bbTotals->setChecked(xx.TotalsOnly);
    cbTransferAsWare->setChecked(xx.TransferAsWare);
    cbOriginalTransOnly->setChecked(xx.OriginalTransOnly);
    cbPayment->setChecked(xx.Payment);
    cbTurnover->setChecked(xx.Turnover);
    cbOnlyChargedByCard->setChecked(xx.OnlyChargedByCard);
    cbInclVAT->setChecked(xx.InclVAT);
    cbDeletedWare->setChecked(xx.IncludeDeletedWares);
    spedIncludeDeletedUser->setChecked(xx.IncludeDeletedUsers);
    // Both sort pairs return to number here, whatever the controller says, and no reload follows
    // because Filling is set. ReadProperties sets them from the controller's flags.
    sbSortWaregroupBySortNumber->setChecked(true);
    sbSortWareBySortNumber->setChecked(true);
    cbForAllDays->setChecked(xx.ForAllDays);
    for (const auto& [button, sort] : Sorts())
        if (sort == xx.Sort)
            button->setChecked(true);
    FSections.Filling = false;
    ShowAll();
    ShowToggles();
}

void TTSCommonChildForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    // Brings the controller up to date with the window before the base class reads the stored
    // properties over it.
    ReadAll();
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    // The sort buttons would reload the lists when toggled; with Filling set they just show the
    // flags, and ShowAll below draws the lists once.
    FSections.Filling = true;
    (XX().SortWareGroupsByName ? sbSortWaregroupByName : sbSortWaregroupBySortNumber)->setChecked(true);
    (XX().SortWaresByName ? sbSortWareByName : sbSortWareBySortNumber)->setChecked(true);
    bbTotals->setChecked(XX().TotalsOnly);
    FSections.Filling = false;
    ShowAll();
}

} // namespace vendrix
