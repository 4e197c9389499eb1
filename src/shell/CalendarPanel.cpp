/*
 * Shows one or two months with buttons to move through them and a pair of date pickers, and turns
 * what the user does there into signals. MonthCalendar1 holds the selected period; MonthCalendar2
 * shows the month after it, is refilled by SyncSecondMonth and passes its own changes back to the
 * first. The pickers are filled from the calendar with their signals blocked, so that only a
 * user's change runs dtpFromChange or dtpToChange. SelectedDateChanged follows a change of the
 * first calendar, while CalendarAction is sent by the handlers once the calendar has its new
 * dates.
 */
#include "shell/CalendarPanel.h"

#include "controls/ui/HolidayCalendar.h"
#include "core/ui/ThemeIcon.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QDateEdit>
#include <QDropEvent>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace vendrix {

namespace {

// The day the today button passes through, so that selecting today always changes
// the period (20 November 2036).
const QDate DetourDate = QDate(1899, 12, 30).addDays(50000);

// AParent owns the button through Qt's parent link, so callers keep a plain pointer and do not
// delete it.
QToolButton* ImageButton(QWidget* AParent, const char* AName, const char* AIcon, const QString& AHint)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(QString::fromLatin1(AName));
    button->setIcon(TThemeIcon::Get(QString::fromLatin1(AIcon)));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The hint is also what a screen reader and a missing icon show.
    button->setText(AHint);
    button->setToolTip(AHint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TCalendarPanel::TCalendarPanel(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("pnlCalendar"));
    // A function, not a stored date: each use asks again, so a long-running panel does not hold on
    // to the date it was built with.
    SystemDate = [] {
        // Before the database is open the workstation's date stands in.
        try {
            return THotelSetupTX::SystemDateGet();
        } catch (const std::exception&) {
            return QDate::currentDate();
        }
    };
    // The order of the tests matters: the login may be null, and the setting is read for the
    // login's hotel after it is known that somebody is signed in. Without a login every setting
    // counts as off.
    UserSettingOn = [](TSetting ASetting) {
        TLoginSMX* login = GetLoginSMX();
        return login != nullptr && login->SignedIn() && THotelSetupTX::SettingBool(ASetting, login->HotelNumber());
    };

    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(2);

    auto* calendars = new QHBoxLayout;
    calendars->setSpacing(2);
    MonthCalendar1 = new THolidayCalendar(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar2 = new THolidayCalendar(this);
    MonthCalendar2->setObjectName(QStringLiteral("MonthCalendar2"));
    MonthCalendar2->hide();
    for (THolidayCalendar* calendar : {MonthCalendar1, MonthCalendar2}) {
        // A month with its week numbers fits in 200 pixels.
        QFont small = calendar->font();
        // A font of 10 points becomes 8.
        small.setPointSizeF(small.pointSizeF() * 0.8);
        calendar->setFont(small);
        calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        calendar->setAcceptDrops(true);
        // Drags and drops on the calendar are handled in this panel's eventFilter.
        calendar->installEventFilter(this);
        calendar->setContextMenuPolicy(Qt::CustomContextMenu);
        calendar->setAccessibleName(tr("Calendar"));
        calendars->addWidget(calendar);
    }
    FLayout->addLayout(calendars);
    // The handler is looked up at the time of the call, so one assigned to MonthCalendar1 after
    // construction serves both months. It is given MonthCalendar1 as sender for either month and
    // has to go by AYear and AMonth.
    MonthCalendar2->OnGetMonthInfo = [this](QObject*, int AYear, int AMonth, quint32& AMonthBoldInfo) {
        if (MonthCalendar1->OnGetMonthInfo)
            MonthCalendar1->OnGetMonthInfo(MonthCalendar1, AYear, AMonth, AMonthBoldInfo);
    };

    pnlNavigator = new QWidget(this);
    pnlNavigator->setObjectName(QStringLiteral("pnlNavigator"));
    auto* nav = new QHBoxLayout(pnlNavigator);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(0);
    imgToggleDouble = ImageButton(pnlNavigator, "imgToggleDouble", "view-split-left-right",
                                  tr("Toggle double calendar"));
    // The two toggle buttons share one place in the row and one slot; sbToggleDoubleClick shows
    // one and hides the other.
    imgToggleSingle = ImageButton(pnlNavigator, "imgToggleSingle", "view-calendar-day", tr("Toggle double calendar"));
    imgToggleSingle->hide();
    imgBackOneYear = ImageButton(pnlNavigator, "imgBackOneYear", "media-seek-backward", tr("Back one year"));
    imgBackOneMonth = ImageButton(pnlNavigator, "imgBackOneMonth", "go-previous", tr("Back one month"));
    imgToday = ImageButton(pnlNavigator, "imgToday", "go-jump-today", tr("Go to today"));
    imgForwardOneMonth = ImageButton(pnlNavigator, "imgForwardOneMonth", "go-next", tr("Forward one month"));
    imgPeriodCalendar = ImageButton(pnlNavigator, "imgPeriodCalendar", "view-calendar-week", tr("Enter period"));
    imgPeriodCalendar->setCheckable(true);
    imgForwardOneYear = ImageButton(pnlNavigator, "imgForwardOneYear", "media-seek-forward", tr("Forward one year"));
    for (QToolButton* b : {imgToggleDouble, imgToggleSingle, imgBackOneYear, imgBackOneMonth, imgToday,
                           imgForwardOneMonth, imgPeriodCalendar, imgForwardOneYear})
        nav->addWidget(b);
    nav->addStretch();
    FLayout->addWidget(pnlNavigator);

    pnlPeriod = new QWidget(this);
    pnlPeriod->setObjectName(QStringLiteral("pnlPeriod"));
    auto* period = new QGridLayout(pnlPeriod);
    period->setContentsMargins(2, 2, 2, 2);
    dtpFrom = new QDateEdit(pnlPeriod);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new QDateEdit(pnlPeriod);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit* picker : {dtpFrom, dtpTo})
        picker->setCalendarPopup(true);
    bbOK = new QPushButton(tr("&OK"), pnlPeriod);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbCancel = new QPushButton(tr("&Cancel"), pnlPeriod);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    period->addWidget(new QLabel(tr("From:"), pnlPeriod), 0, 0);
    period->addWidget(dtpFrom, 0, 1);
    period->addWidget(new QLabel(tr("To:"), pnlPeriod), 1, 0);
    period->addWidget(dtpTo, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    period->addLayout(buttons, 2, 0, 1, 2);
    pnlPeriod->hide();
    FLayout->addWidget(pnlPeriod);
    FLayout->addStretch();

    PopupMenuCalenderNotes = new QMenu(this);
    AddNote1 = PopupMenuCalenderNotes->addAction(tr("Add Note"));
    AddNote1->setObjectName(QStringLiteral("AddNote1"));

    // The width also serves as state: sbToggleDoubleClick compares it with SingleWidth to learn
    // which layout is showing.
    setFixedWidth(SingleWidth);

    connect(imgToggleDouble, &QToolButton::clicked, this, &TCalendarPanel::sbToggleDoubleClick);
    connect(imgToggleSingle, &QToolButton::clicked, this, &TCalendarPanel::sbToggleDoubleClick);
    connect(imgBackOneYear, &QToolButton::clicked, this, &TCalendarPanel::SpeedButton16Click);
    connect(imgBackOneMonth, &QToolButton::clicked, this, &TCalendarPanel::SpeedButton17Click);
    connect(imgToday, &QToolButton::clicked, this, &TCalendarPanel::sbTodayClick);
    connect(imgForwardOneMonth, &QToolButton::clicked, this, &TCalendarPanel::SpeedButton19Click);
    connect(imgPeriodCalendar, &QToolButton::clicked, this, &TCalendarPanel::sbPeriodClick);
    connect(imgForwardOneYear, &QToolButton::clicked, this, &TCalendarPanel::SpeedButton18Click);
    connect(dtpFrom, &QDateEdit::dateChanged, this, &TCalendarPanel::dtpFromChange);
    connect(dtpTo, &QDateEdit::dateChanged, this, &TCalendarPanel::dtpToChange);
    // The drop-down closes by hiding its calendar.
    dtpTo->calendarWidget()->installEventFilter(this);
    connect(bbOK, &QPushButton::clicked, this, &TCalendarPanel::bbOKClick);
    connect(bbCancel, &QPushButton::clicked, this, &TCalendarPanel::bbCancelClick);
    connect(AddNote1, &QAction::triggered, this, &TCalendarPanel::AddNote1Click);

    connect(MonthCalendar1, &QCalendarWidget::clicked, this, &TCalendarPanel::MonthCalenderChangeDate);
    // A day chosen by the keys is a change of the calendar as a click is; a click's
    // own change is run by its click.
    connect(MonthCalendar1, &QCalendarWidget::selectionChanged, this, [this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            MonthCalenderChangeDate();
    });
    connect(MonthCalendar1, &QCalendarWidget::activated, this, &TCalendarPanel::MonthCalendar1DblClick);
    // The second month is brought into step before the signal goes out, so a receiver finds both
    // calendars agreeing.
    connect(MonthCalendar1, &THolidayCalendar::OnChange, this, [this] {
        SyncSecondMonth();
        emit SelectedDateChanged(MonthCalendar1->Date());
    });
    // Paging moves the month shown without changing the selection, so it needs a sync of its own.
    connect(MonthCalendar1, &QCalendarWidget::currentPageChanged, this, [this] { SyncSecondMonth(); });
    connect(MonthCalendar1, &THolidayCalendar::CalendarRebuilt, this, &TCalendarPanel::CopySettingsToSecondMonth);
    // A period chosen in the second month becomes the first one's period, and the first one's
    // OnChange then runs SyncSecondMonth. The blocker there keeps that from coming back here.
    connect(MonthCalendar2, &THolidayCalendar::OnChange, this,
            [this] { MonthCalendar1->SetPeriod(MonthCalendar2->Date(), MonthCalendar2->EndDate()); });
    connect(MonthCalendar2, &QCalendarWidget::clicked, this, &TCalendarPanel::MonthCalenderChangeDate);
    connect(MonthCalendar2, &QCalendarWidget::activated, this, &TCalendarPanel::MonthCalendar1DblClick);
    // Paging the second month to January 2025 puts the first on December 2024. That calls
    // SyncSecondMonth, which asks the second for the page it already shows; QCalendarWidget sends
    // no signal for that, and the exchange ends.
    connect(MonthCalendar2, &QCalendarWidget::currentPageChanged, this, [this](int AYear, int AMonth) {
        const QDate before = QDate(AYear, AMonth, 1).addMonths(-1);
        MonthCalendar1->setCurrentPage(before.year(), before.month());
    });
    // Each connection captures its own calendar, as the position arrives in that widget's
    // coordinates and has to be mapped from there.
    for (THolidayCalendar* calendar : {MonthCalendar1, MonthCalendar2})
        connect(calendar, &QWidget::customContextMenuRequested, this,
                [this, calendar](const QPoint& APos) { PopupMenuCalenderNotes->popup(calendar->mapToGlobal(APos)); });
}

QDate TCalendarPanel::GetDate() const
{
    return MonthCalendar1->Date();
}

// APos is passed on as it stands, so it has to be in MonthCalendar1's coordinates, not the
// panel's.
QDate TCalendarPanel::DateUnderMouse(const QPoint& APos) const
{
    return MonthCalendar1->DateAt(APos);
}

// Places AFrame directly below the period panel and above the stretch that fills the rest. A
// second frame would go above the first, as the position is counted from pnlPeriod.
void TCalendarPanel::SetFrameCalendardInfo(QWidget* AFrame)
{
    FLayout->insertWidget(FLayout->indexOf(pnlPeriod) + 1, AFrame);
}

void TCalendarPanel::SyncSecondMonth()
{
    {
        // Without the blocker the second calendar's OnChange would set the period of the first
        // again while the first is still reporting its change. The block ends before the page is
        // turned below.
        const QSignalBlocker blocker(MonthCalendar2);
        MonthCalendar2->SetPeriod(MonthCalendar1->Date(), MonthCalendar1->EndDate());
    }
    // Counting from day 1 avoids any shortening at a month's end and carries over the year:
    // December 2024 gives January 2025.
    const QDate next = QDate(MonthCalendar1->yearShown(), MonthCalendar1->monthShown(), 1).addMonths(1);
    MonthCalendar2->setCurrentPage(next.year(), next.month());
    MonthCalendar2->RefreshDayStates();
}

// Runs at each rebuild of the first calendar and when the second month is opened. Settings belong
// on MonthCalendar1; what is set on the second alone is overwritten here. UpdateCalender comes
// last, after all the values are in place.
void TCalendarPanel::CopySettingsToSecondMonth()
{
    MonthCalendar2->SetMultiSelect(MonthCalendar1->MultiSelect());
    MonthCalendar2->SetMaxSelectRange(MonthCalendar1->MaxSelectRange());
    MonthCalendar2->SetLanguage(MonthCalendar1->Language());
    MonthCalendar2->SetCountry(MonthCalendar1->Country());
    MonthCalendar2->SetMarkSunday(MonthCalendar1->MarkSunday());
    MonthCalendar2->SetMarkHolidays(MonthCalendar1->MarkHolidays());
    MonthCalendar2->UpdateCalender();
}

// The buttons and pickers call this too, after setting the calendar, so a receiver of
// CalendarAction can read the finished period.
void TCalendarPanel::MonthCalenderChangeDate()
{
    emit CalendarAction();
}

// Serves both calendars and the OK button. The dates come from MonthCalendar1 even when the second
// month was double-clicked, since the first holds the period. QCalendarWidget also sends activated
// for the Enter key.
void TCalendarPanel::MonthCalendar1DblClick()
{
    emit CalendarDoubleClicked(MonthCalendar1->Date(), MonthCalendar1->EndDate());
}

void TCalendarPanel::sbToggleDoubleClick()
{
    // The new layout is worked out from the present width: SingleWidth means the second month is
    // to open, any other width that it is to close.
    FDouble = width() == SingleWidth;
    if (FDouble)
        CopySettingsToSecondMonth();
    MonthCalendar2->setVisible(FDouble);
    imgToggleDouble->setVisible(!FDouble);
    imgToggleSingle->setVisible(FDouble);
    // Sent before the width changes, so a receiver still sees the old width. The change of width
    // then reaches resizeEvent, which selects today.
    emit DoubleToggled(FDouble);
    setFixedWidth(FDouble ? DoubleWidth : SingleWidth);
}

void TCalendarPanel::Step(int AMonths)
{
    // With no valid date selected, the step counts from the system date.
    const QDate from = MonthCalendar1->Date().isValid() ? MonthCalendar1->Date() : SystemDate();
    // addMonths keeps the day where the new month has it, else its last day.
    const QDate to = from.addMonths(AMonths);
    // The period shrinks to one day, whatever its length was. From 31 January 2025 a step of 1
    // selects 28 February; a further step selects 28 March, not the 31st.
    MonthCalendar1->SetPeriod(to, to);
    MonthCalenderChangeDate();
}

// The numbers in the four slot names do not follow the order of the buttons: 16 and 17 go back a
// year and a month, 19 and 18 forward a month and a year.
void TCalendarPanel::SpeedButton16Click()
{
    Step(-12);
}
void TCalendarPanel::SpeedButton17Click()
{
    Step(-1);
}
void TCalendarPanel::SpeedButton19Click()
{
    Step(1);
}
void TCalendarPanel::SpeedButton18Click()
{
    Step(12);
}

void TCalendarPanel::sbTodayClick()
{
    // The end moves before the start, so a period lying before the detour day never has its start
    // after its end on the way there.
    MonthCalendar1->SetEndDate(DetourDate);
    MonthCalendar1->SetDate(DetourDate);
    const QDate today = SystemDate();
    MonthCalendar1->SetPeriod(today, today);
    MonthCalenderChangeDate();
}

void TCalendarPanel::sbPeriodClick()
{
    // Also called from bbCancelClick, without a click on the button, so the button's checked state
    // is set from FPeriodShown instead of being left to the click.
    FPeriodShown = !FPeriodShown;
    pnlPeriod->setVisible(FPeriodShown);
    imgPeriodCalendar->setChecked(FPeriodShown);
    if (!FPeriodShown)
        return;
    // Set on both calendars directly, as CopySettingsToSecondMonth does not run here.
    MonthCalendar1->SetMultiSelect(true);
    MonthCalendar2->SetMultiSelect(true);
    // Filling the pickers unblocked would run dtpFromChange and dtpToChange, which write to the
    // calendar the dates are being read from.
    const QSignalBlocker fromBlocker(dtpFrom);
    const QSignalBlocker toBlocker(dtpTo);
    dtpTo->setDate(MonthCalendar1->EndDate().isValid() ? MonthCalendar1->EndDate() : SystemDate());
    dtpFrom->setDate(MonthCalendar1->Date().isValid() ? MonthCalendar1->Date() : SystemDate());
    dtpFrom->setEnabled(true);
    dtpTo->setEnabled(true);
    dtpFrom->setFocus();
}

void TCalendarPanel::dtpFromChange()
{
    QDate from = dtpFrom->date();
    const QDate end = MonthCalendar1->EndDate();
    if (MonthCalendar1->MultiSelect() && end.isValid()) {
        // The range counts both ends: with a maximum of 14 days and an end of 31 December the
        // earliest start is 18 December. An earlier choice is moved up to that day; the end stays
        // where it is.
        const QDate earliest = end.addDays(1 - MonthCalendar1->MaxSelectRange());
        if (from < earliest)
            from = earliest;
    }
    MonthCalendar1->SetDate(from);
    // Both pickers are read back from the calendar, which may have settled on other dates than the
    // one asked for. Blocked, so that this does not start the handlers again.
    const QSignalBlocker fromBlocker(dtpFrom);
    const QSignalBlocker toBlocker(dtpTo);
    if (MonthCalendar1->Date().isValid())
        dtpFrom->setDate(MonthCalendar1->Date());
    if (MonthCalendar1->EndDate().isValid())
        dtpTo->setDate(MonthCalendar1->EndDate());
    MonthCalenderChangeDate();
}

void TCalendarPanel::dtpToChange()
{
    QDate to = dtpTo->date();
    const QDate start = MonthCalendar1->Date();
    if (MonthCalendar1->MultiSelect() && start.isValid()) {
        // The mirror of the limit in dtpFromChange: a start of 1 December and a maximum of 14 days
        // allow 14 December at the latest.
        const QDate latest = start.addDays(MonthCalendar1->MaxSelectRange() - 1);
        if (to > latest)
            to = latest;
    }
    // Checked after the range limit, so the end is not before the start shown: from the 10th, a
    // choice of the 5th becomes the 10th.
    if (to < dtpFrom->date())
        to = dtpFrom->date();
    {
        // Writing the corrected date back would otherwise call this method again.
        const QSignalBlocker blocker(dtpTo);
        dtpTo->setDate(to);
    }
    MonthCalendar1->SetEndDate(to);
    MonthCalenderChangeDate();
}

// Runs when the drop-down of dtpTo closes, after any dtpToChange its choice caused. Unlike that
// method it also keeps the end from lying before today, and it sends no CalendarAction.
void TCalendarPanel::dtpToCloseUp()
{
    QDate to = dtpTo->date();
    const QDate today = SystemDate();
    if (to < today)
        to = today;
    // Together the two tests take the latest of three dates: with today the 10th, a start on the
    // 12th and a choice of the 8th, the end becomes the 12th.
    if (to < dtpFrom->date())
        to = dtpFrom->date();
    {
        const QSignalBlocker blocker(dtpTo);
        dtpTo->setDate(to);
    }
    MonthCalendar1->SetEndDate(to);
}

void TCalendarPanel::bbOKClick()
{
    // The period goes out as a double-click does, and PeriodConfirmed follows, so a receiver of
    // both has the dates before the confirmation.
    MonthCalendar1DblClick();
    emit PeriodConfirmed();
}

void TCalendarPanel::bbCancelClick()
{
    // Forced to true so that the toggle below closes the panel whatever its state was. Cancelling
    // then selects today; the period from before the panel was opened is not restored.
    FPeriodShown = true;
    sbPeriodClick();
    sbTodayClick();
}

void TCalendarPanel::AddNote1Click()
{
    emit AddNoteRequested(MonthCalendar1->Date());
}

void TCalendarPanel::lblFollowUpsClick()
{
    emit TodoRequested();
}

int TCalendarPanel::SafeFollowUpCount(const QDate& ADate, bool AOnlyOnDate) const
{
    // A count that fails shows 0; the panel must not break the main window.
    try {
        // SystemDate is called inside the try as well, so a failure to get the date also counts as
        // 0.
        return FollowUpCounter(ADate, SystemDate(), AOnlyOnDate);
    } catch (const std::exception&) {
        return 0;
    }
}

void TCalendarPanel::UpdateFollowUpCount()
{
    // With no counter assigned or the setting off no signal is sent, so a receiver keeps what it
    // last showed.
    if (!FollowUpCounter || !UserSettingOn(hsIncludeFollowUp))
        return;
    const QDate date = MonthCalendar1->Date();
    const int upToDate = SafeFollowUpCount(date, false);
    const int onDate = SafeFollowUpCount(date, true);
    emit FollowUpCountChanged(upToDate, onDate, true, tr("Number of Todo's today / Number of todo's until today"));
}

void TCalendarPanel::TodoListChanged(const QString& AHint)
{
    // Needs both settings, where UpdateFollowUpCount needs one. Only the count up to the selected
    // date is taken here; the 0 stands in the place of the count on that date, and the flag after
    // it is false where UpdateFollowUpCount, having both counts, passes true.
    if (!FollowUpCounter || !UserSettingOn(hsIncludeFollowUp) || !UserSettingOn(hsTodoShowNumberOfTodos))
        return;
    emit FollowUpCountChanged(SafeFollowUpCount(MonthCalendar1->Date(), false), 0, false, AHint);
}

void TCalendarPanel::ReportPeriodChanged(const QDate& AFromDate, const QDate& AToDate)
{
    // A report that merely repeats the panel's own selection ends here, so two sides that inform
    // each other do not go on for ever.
    if (AFromDate == MonthCalendar1->Date() && AToDate == MonthCalendar1->EndDate())
        return;
    MonthCalendar1->SetPeriod(AFromDate, AToDate);
    if (!FPeriodShown)
        return;
    // Unblocked, dtpFromChange would fit the reported dates to the selection range and send
    // CalendarAction for a change the user did not make here.
    const QSignalBlocker fromBlocker(dtpFrom);
    const QSignalBlocker toBlocker(dtpTo);
    dtpFrom->setDate(AFromDate);
    dtpTo->setDate(AToDate);
}

void TCalendarPanel::RefreshMonthMarks()
{
    MonthCalendar1->RefreshDayStates();
    MonthCalendar2->RefreshDayStates();
}

void TCalendarPanel::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // Switching between one and two months changes the width and so selects today. A change of
    // height alone keeps the selection.
    if (AEvent->size().width() != AEvent->oldSize().width())
        sbTodayClick();
}

// The first handler in the list whose Accepts agrees is taken, so order decides between two that
// would both accept. One without Accepts is passed over, as is any position that has no date. The
// pointer leads into FDropHandlers and holds until that list changes.
const TCalendarPanel::TDropHandler* TCalendarPanel::DropHandlerFor(const QDropEvent& AEvent, const QDate& ADate) const
{
    if (!ADate.isValid())
        return nullptr;
    for (const TDropHandler& handler : FDropHandlers)
        if (handler.Accepts && handler.Accepts(AEvent, ADate))
            return &handler;
    return nullptr;
}

bool TCalendarPanel::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == dtpTo->calendarWidget()) {
        if (AEvent->type() == QEvent::Hide)
            dtpToCloseUp();
        // The hiding is only observed; returning false lets the drop-down close as usual.
        return false;
    }
    auto* calendar = qobject_cast<THolidayCalendar*>(AWatched);
    if (calendar == nullptr)
        return false;
    switch (AEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(AEvent);
        const QDate date = calendar->DateAt(drag->position().toPoint());
        // The enter is taken whenever there is a handler, or no move would follow.
        if (DropHandlerFor(*drag, date) != nullptr || (AEvent->type() == QEvent::DragEnter && !FDropHandlers.empty()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Returning true keeps the event from the calendar's own handling, for refused drags too.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(AEvent);
        const QDate date = calendar->DateAt(drop->position().toPoint());
        // The handler is chosen anew for the place of the drop, not remembered from the last move.
        // One without a Drop function still accepts, and nothing more happens.
        if (const TDropHandler* handler = DropHandlerFor(*drop, date)) {
            drop->acceptProposedAction();
            if (handler->Drop)
                handler->Drop(*drop, date);
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace vendrix
