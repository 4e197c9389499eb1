// The calendar panel: steps, today, double width, period entry, drops, to-do
// counts and the report period; pictures of both widths; the day panel under it
// in the user's language.

#include "controls/ui/HolidayCalendar.h"
#include "core/Translation.h"
#include "core/ui/OpenWindowsReader.h"
#include "forms/FrameCalendardInfo.h"
#include "shell/CalendarPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace vendrix {

namespace {

QDate D(int AY, int AM, int AD)
{
    return QDate(AY, AM, AD);
}

// Stands in for today wherever the panel asks SystemDate, so no test here depends on the clock.
// Tests count on its place in the calendar: the month after it is January 2025, and dates such as
// 10 and 22 December are chosen to lie before and after it.
const QDate BusinessDate = D(2024, 12, 18);

// Gives each test a panel of its own, shown on screen, with its two outside questions (the
// business date and the user's settings) answered by the fixture.
class CalendarPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Panel.SystemDate = [] { return BusinessDate; };
        // Looks the setting up at the time of the call, so a test can change SettingsOff halfway
        // and the panel sees it at its next question.
        Panel.UserSettingOn = [this](TSetting ASetting) { return !SettingsOff.contains(ASetting); };
        Panel.MonthCalendar1->SetCountry(Denmark);
        Panel.MonthCalendar1->SetMarkSunday(true);
        Panel.MonthCalendar1->SetMarkHolidays(true);
        Panel.resize(TCalendarPanel::SingleWidth, 330);
        Panel.show();
        // Clicks and cell positions need a window that is laid out and visible. A failed ASSERT in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    }

    // Gives the middle of a day's cell in the calendar's own coordinates. The day must be on the
    // page shown, as its place is counted in days from the first visible date.
    QPoint CellOf(const QDate& ADay) const
    {
        THolidayCalendar* calendar = Panel.MonthCalendar1;
        // This is the object name Qt gives the table inside QCalendarWidget; the lookup finds
        // nothing under another name.
        auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        const qint64 offset = calendar->FirstVisibleDate().daysTo(ADay);
        // Row 0 of the table holds the weekday names and column 0 the week numbers, hence the 1
        // added to both. A day 29 days after the first visible one is in row 1 + 4 = 5, column 1 +
        // 1 = 2.
        const QModelIndex index = view->model()->index(1 + static_cast<int>(offset / 7),
                                                       1 + static_cast<int>(offset % 7));
        // The cell's rectangle is relative to the table's viewport, while the events are sent to
        // the calendar, so the point is carried over.
        return view->viewport()->mapTo(calendar, view->visualRect(index).center());
    }

    TCalendarPanel Panel;
    // Settings the user has turned off; with the list empty, UserSettingOn says yes to everything.
    QList<TSetting> SettingsOff;
};

} // namespace

TEST_F(CalendarPanel, StepsKeepTheDayWhereTheMonthHasItAndRunTheCalendarAction)
{
    struct Case {
        QDate From;
        void (TCalendarPanel::*Step)();
        QDate To;
    };
    // Buttons 17 and 19 step a month back and forward, 16 and 18 a year. A day the new month lacks
    // becomes its last day: 31 January gives 29 February in 2024 but 28 February in 2023. The last
    // two cases cross the turn of the year.
    const Case cases[] = {
        {D(2024, 1, 31), &TCalendarPanel::SpeedButton19Click, D(2024, 2, 29)},
        {D(2023, 1, 31), &TCalendarPanel::SpeedButton19Click, D(2023, 2, 28)},
        {D(2024, 2, 29), &TCalendarPanel::SpeedButton16Click, D(2023, 2, 28)},
        {D(2024, 2, 29), &TCalendarPanel::SpeedButton18Click, D(2025, 2, 28)},
        {D(2024, 3, 31), &TCalendarPanel::SpeedButton17Click, D(2024, 2, 29)},
        {D(2024, 12, 15), &TCalendarPanel::SpeedButton19Click, D(2025, 1, 15)},
        {D(2024, 1, 15), &TCalendarPanel::SpeedButton17Click, D(2023, 12, 15)},
    };
    QSignalSpy action(&Panel, &TCalendarPanel::CalendarAction);
    for (const Case& c : cases) {
        // Starts from a period of four days, so that the check of EndDate below proves the step
        // leaves a single day selected.
        Panel.MonthCalendar1->SetPeriod(c.From, c.From.addDays(3));
        // Emptied after the period is set, so that only signals from the step itself are counted.
        action.clear();
        (Panel.*c.Step)();
        EXPECT_EQ(Panel.GetDate(), c.To) << c.From.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Panel.MonthCalendar1->EndDate(), c.To);
        EXPECT_EQ(action.count(), 1);
    }
}

TEST_F(CalendarPanel, TodayChangesThePeriodAndRunsTheActionAlsoWhenTodayIsSelected)
{
    // Today is already the whole selection, so a click that only reported real changes would
    // report nothing.
    Panel.MonthCalendar1->SetPeriod(BusinessDate, BusinessDate);
    QSignalSpy changed(Panel.MonthCalendar1, &THolidayCalendar::OnChange);
    QSignalSpy action(&Panel, &TCalendarPanel::CalendarAction);
    QSignalSpy shown(&Panel, &TCalendarPanel::SelectedDateChanged);
    QTest::mouseClick(Panel.imgToday, Qt::LeftButton);
    // The number of change signals is left open, but the calendar action must run exactly once.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(action.count(), 1);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().at(0).toDate(), BusinessDate);
    EXPECT_EQ(Panel.GetDate(), BusinessDate);
    EXPECT_EQ(Panel.MonthCalendar1->EndDate(), BusinessDate);
    EXPECT_EQ(Panel.MonthCalendar1->yearShown(), 2024);
    EXPECT_EQ(Panel.MonthCalendar1->monthShown(), 12);
}

TEST_F(CalendarPanel, DoubleWidthShowsTheNextMonthAndResizingGoesToToday)
{
    // A day in May, far from the business date, makes the jump to today visible.
    Panel.MonthCalendar1->SetPeriod(D(2024, 5, 2), D(2024, 5, 2));
    QSignalSpy toggled(&Panel, &TCalendarPanel::DoubleToggled);
    QTest::mouseClick(Panel.imgToggleDouble, Qt::LeftButton);
    EXPECT_EQ(Panel.width(), TCalendarPanel::DoubleWidth);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(Panel.MonthCalendar2->isVisible());
    EXPECT_FALSE(Panel.imgToggleDouble->isVisible());
    EXPECT_TRUE(Panel.imgToggleSingle->isVisible());
    // The new width brought the calendar to today; the second month follows it
    // and has the first one's holidays.
    EXPECT_EQ(Panel.GetDate(), BusinessDate);
    // The second calendar shows the month after the first one's: December 2024 is followed by
    // January 2025, so the year moves on too.
    EXPECT_EQ(Panel.MonthCalendar2->yearShown(), 2025);
    EXPECT_EQ(Panel.MonthCalendar2->monthShown(), 1);
    // SetUp gave the country to the first calendar only, so the Danish name shows that it was
    // passed on.
    EXPECT_EQ(Panel.MonthCalendar2->GetHelligDagName(D(2025, 1, 1)), QStringLiteral("Nytårsdag"));

    // A day picked in the second month is the calendar's date.
    Panel.MonthCalendar2->setSelectedDate(D(2025, 1, 9));
    EXPECT_EQ(Panel.GetDate(), D(2025, 1, 9));
    // The first calendar has moved to January with the picked day, and the second stays one month
    // ahead of it, in February.
    EXPECT_EQ(Panel.MonthCalendar2->monthShown(), 2);

    QTest::mouseClick(Panel.imgToggleSingle, Qt::LeftButton);
    EXPECT_EQ(Panel.width(), TCalendarPanel::SingleWidth);
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    EXPECT_FALSE(Panel.MonthCalendar2->isVisible());
    EXPECT_TRUE(Panel.imgToggleDouble->isVisible());
}

TEST_F(CalendarPanel, PeriodEntryKeepsThePickersInOrderAndWithinTheRange)
{
    Panel.MonthCalendar1->SetPeriod(D(2024, 12, 20), D(2024, 12, 27));
    // Opening the entry also lets the calendar select several days and fills both pickers from its
    // current period.
    QTest::mouseClick(Panel.imgPeriodCalendar, Qt::LeftButton);
    ASSERT_TRUE(Panel.pnlPeriod->isVisible());
    EXPECT_TRUE(Panel.MonthCalendar1->MultiSelect());
    EXPECT_EQ(Panel.dtpFrom->date(), D(2024, 12, 20));
    EXPECT_EQ(Panel.dtpTo->date(), D(2024, 12, 27));

    QSignalSpy action(&Panel, &TCalendarPanel::CalendarAction);
    // A date set in a picker goes on to the calendar and runs the calendar action once.
    Panel.dtpFrom->setDate(D(2024, 12, 22));
    EXPECT_EQ(Panel.GetDate(), D(2024, 12, 22));
    EXPECT_EQ(action.count(), 1);
    // An end before the start is raised to the start.
    Panel.dtpTo->setDate(D(2024, 12, 21));
    EXPECT_EQ(Panel.dtpTo->date(), D(2024, 12, 22));
    EXPECT_EQ(Panel.MonthCalendar1->EndDate(), D(2024, 12, 22));

    // Both ends count in the range of 10 days. With the start on 22 December the last allowed end
    // is 31 December, so 30 January is cut back to it. In the same way an end on 31 December holds
    // the start at 22 December.
    Panel.MonthCalendar1->SetMaxSelectRange(10);
    Panel.dtpTo->setDate(D(2025, 1, 30));
    EXPECT_EQ(Panel.dtpTo->date(), D(2024, 12, 31));
    Panel.dtpFrom->setDate(D(2024, 12, 1));
    EXPECT_EQ(Panel.dtpFrom->date(), D(2024, 12, 22));

    // Closing the drop-down on a day before the business date moves it there.
    Panel.dtpFrom->setDate(D(2024, 12, 22));
    {
        // With its signals blocked the picker takes 10 December without the correction that a
        // change normally brings. The block ends with the braces, before the drop-down closes, so
        // that closing has an early date to correct.
        const QSignalBlocker blocker(Panel.dtpTo);
        Panel.dtpTo->setDate(D(2024, 12, 10));
    }
    // Showing and hiding the window of the picker's calendar plays the closing of the drop-down.
    Panel.dtpTo->calendarWidget()->window()->show();
    Panel.dtpTo->calendarWidget()->window()->hide();
    // The end may lie neither before the business date, 18 December, nor before the start, 22
    // December; the later of the two wins.
    EXPECT_EQ(Panel.dtpTo->date(), D(2024, 12, 22));
    {
        const QSignalBlocker fromBlocker(Panel.dtpFrom);
        const QSignalBlocker blocker(Panel.dtpTo);
        Panel.dtpFrom->setDate(D(2024, 12, 1));
        Panel.dtpTo->setDate(D(2024, 12, 10));
    }
    // With the start on 1 December, only the business date can lift the end, so 10 December
    // becomes 18 December. The handler is called directly here, without the drop-down.
    Panel.dtpToCloseUp();
    EXPECT_EQ(Panel.dtpTo->date(), BusinessDate);
    EXPECT_EQ(Panel.MonthCalendar1->EndDate(), BusinessDate);

    // Cancel hides the entry and goes to today.
    QTest::mouseClick(Panel.bbCancel, Qt::LeftButton);
    EXPECT_FALSE(Panel.pnlPeriod->isVisible());
    EXPECT_FALSE(Panel.imgPeriodCalendar->isChecked());
    EXPECT_EQ(Panel.GetDate(), BusinessDate);
}

TEST_F(CalendarPanel, OkNoteAndReportPeriodReachTheirSignals)
{
    Panel.MonthCalendar1->SetPeriod(D(2024, 12, 2), D(2024, 12, 6));
    QSignalSpy doubleClicked(&Panel, &TCalendarPanel::CalendarDoubleClicked);
    QSignalSpy confirmed(&Panel, &TCalendarPanel::PeriodConfirmed);
    QSignalSpy note(&Panel, &TCalendarPanel::AddNoteRequested);
    // Opens the period entry first, so that its OK button can be clicked.
    Panel.sbPeriodClick();
    QTest::mouseClick(Panel.bbOK, Qt::LeftButton);
    // OK is reported twice over: as a double click carrying both ends of the period, and as a
    // confirmed period.
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toDate(), D(2024, 12, 2));
    EXPECT_EQ(doubleClicked.at(0).at(1).toDate(), D(2024, 12, 6));
    EXPECT_EQ(confirmed.count(), 1);
    Panel.AddNote1->trigger();
    ASSERT_EQ(note.count(), 1);
    // A note belongs to one day, so only the start of the period is sent.
    EXPECT_EQ(note.at(0).at(0).toDate(), D(2024, 12, 2));

    // A report's new period moves the calendar and the visible pickers.
    Panel.ReportPeriodChanged(D(2024, 11, 1), D(2024, 11, 30));
    // Both dates lie before the business date and are kept as given. Moving a date up to the
    // business date goes with closing the drop-down, not with a report's period.
    EXPECT_EQ(Panel.GetDate(), D(2024, 11, 1));
    EXPECT_EQ(Panel.MonthCalendar1->EndDate(), D(2024, 11, 30));
    EXPECT_EQ(Panel.dtpFrom->date(), D(2024, 11, 1));
    EXPECT_EQ(Panel.dtpTo->date(), D(2024, 11, 30));
}

TEST_F(CalendarPanel, DropsAreTakenOnlyOnADayAndGoToTheFirstHandlerThatAccepts)
{
    QList<QDate> dropped;
    // A handler is a pair of functions: the first says whether it wants the data, the second
    // receives the day. This one takes plain text, so the HTML data below is refused.
    Panel.AddDropHandler({[](const QDropEvent& AEvent, const QDate&) { return AEvent.mimeData()->hasText(); },
                          [&](const QDropEvent&, const QDate& ADate) { dropped.append(ADate); }});
    Panel.MonthCalendar1->SetPeriod(D(2024, 12, 10), D(2024, 12, 10));
    // The drag events only point to their data, so both objects must live until the last event has
    // been sent.
    QMimeData bookings;
    bookings.setText(QStringLiteral("rows"));
    QMimeData other;
    other.setHtml(QStringLiteral("<b>x</b>"));

    // A drag is delivered to the widget that took its enter.
    const auto enter = [&](const QPoint& APos, QMimeData* AData) {
        QDragEnterEvent event(APos, Qt::MoveAction, AData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Panel.MonthCalendar1, &event);
    };
    // The answer is that of the move event alone; the enter sent before it has its own.
    const auto move = [&](const QPoint& APos, QMimeData* AData) {
        enter(APos, AData);
        QDragMoveEvent event(APos, Qt::MoveAction, AData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Panel.MonthCalendar1, &event);
        return event.isAccepted();
    };
    const auto drop = [&](const QPoint& APos, QMimeData* AData) {
        enter(APos, AData);
        QDropEvent event(APos, Qt::MoveAction, AData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Panel.MonthCalendar1, &event);
        return event.isAccepted();
    };
    const QPoint day = CellOf(D(2024, 12, 24));
    // DateUnderMouse is the reverse of CellOf. Checking that they agree first keeps a wrong
    // position from looking like a refused drop.
    EXPECT_EQ(Panel.DateUnderMouse(day), D(2024, 12, 24));
    EXPECT_TRUE(move(day, &bookings));
    EXPECT_FALSE(move(day, &other));
    // A point close to the lower left corner, where no day is found. Even data the handler wants
    // is refused there.
    const QPoint nowhere(2, Panel.MonthCalendar1->height() - 2);
    EXPECT_FALSE(Panel.DateUnderMouse(nowhere).isValid());
    EXPECT_FALSE(move(nowhere, &bookings));

    EXPECT_FALSE(drop(nowhere, &bookings));
    EXPECT_FALSE(drop(day, &other));
    // The list is empty after the accepted move as well: hovering asks whether the data is wanted
    // but never hands over a day.
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_TRUE(drop(day, &bookings));
    EXPECT_EQ(dropped, QList<QDate>{D(2024, 12, 24)});
}

TEST_F(CalendarPanel, FollowUpCountsShowZeroForAFailingCountAndNeedTheSettings)
{
    QSignalSpy counts(&Panel, &TCalendarPanel::FollowUpCountChanged);
    Panel.UpdateFollowUpCount();
    EXPECT_EQ(counts.count(), 0) << "no counter, no counts";

    QList<QDate> systemDates;
    // Each update asks twice, once for the selected day alone and once for everything up to it.
    // The first question fails here and the second gives 7, so the signal must carry 7 and then 0,
    // and the exception must not leave the panel.
    Panel.FollowUpCounter = [&](const QDate& ADate, const QDate& ASystemDate, bool AOnlyOnDate) {
        EXPECT_EQ(ADate, Panel.GetDate());
        systemDates.append(ASystemDate);
        if (AOnlyOnDate)
            throw std::runtime_error("count failed");
        return 7;
    };
    Panel.MonthCalendar1->SetPeriod(D(2024, 12, 20), D(2024, 12, 20));
    Panel.UpdateFollowUpCount();
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 7);
    EXPECT_EQ(counts.at(0).at(1).toInt(), 0);
    EXPECT_TRUE(counts.at(0).at(2).toBool());
    EXPECT_EQ(counts.at(0).at(3).toString(), QStringLiteral("Number of Todo's today / Number of todo's until today"));
    // Both questions get the business date as system date, although the calendar stands on 20
    // December.
    EXPECT_EQ(systemDates, (QList<QDate>{BusinessDate, BusinessDate}));

    // A change of the to-do list counts again, but sends its own text in place of the standard one
    // and false as the third argument.
    Panel.TodoListChanged(QStringLiteral("3 open"));
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.at(1).at(0).toInt(), 7);
    EXPECT_FALSE(counts.at(1).at(2).toBool());
    EXPECT_EQ(counts.at(1).at(3).toString(), QStringLiteral("3 open"));

    // With this setting off, one of the two calls still sends a signal, which takes the total from
    // 2 to 3.
    SettingsOff = {hsTodoShowNumberOfTodos};
    Panel.TodoListChanged(QStringLiteral("3 open"));
    Panel.UpdateFollowUpCount();
    EXPECT_EQ(counts.count(), 3);
    // Replaces the whole list, so the setting before it is on again. Without follow-ups neither
    // call sends anything and the total stays at 3.
    SettingsOff = {hsIncludeFollowUp};
    Panel.UpdateFollowUpCount();
    Panel.TodoListChanged(QStringLiteral("3 open"));
    EXPECT_EQ(counts.count(), 3);
}

TEST_F(CalendarPanel, PicturesOfSingleAndDoubleWidthWithDanishDecemberAndAPeriod)
{
    // The folder has a fixed name in the temporary directory: the pictures remain after the run
    // and the next run overwrites them.
    const QString folder = QDir::temp().filePath(QStringLiteral("vendrix-calendar"));
    QDir().mkpath(folder);
    Panel.MonthCalendar1->SetPeriod(D(2024, 12, 23), D(2024, 12, 29));
    Panel.sbPeriodClick();
    // A panel narrower than the calendar's minimum would cut off part of the month in the picture.
    EXPECT_GE(Panel.width(), Panel.MonthCalendar1->minimumSizeHint().width());
    const QImage single = Panel.grab().toImage();
    // The image is measured in device pixels, so it equals the panel's width only at a scale
    // factor of 1.
    EXPECT_EQ(single.width(), TCalendarPanel::SingleWidth);
    EXPECT_TRUE(single.save(folder + QStringLiteral("/calendar-panel-single.png")));

    Panel.sbToggleDoubleClick();
    // Set after the toggle, because the new width sends the calendar to today and would replace a
    // period set earlier. This one runs from one month into the next.
    Panel.ReportPeriodChanged(D(2024, 11, 25), D(2024, 12, 27));
    EXPECT_GE(Panel.MonthCalendar2->width(), Panel.MonthCalendar2->minimumSizeHint().width());
    const QImage twoMonths = Panel.grab().toImage();
    EXPECT_EQ(twoMonths.width(), TCalendarPanel::DoubleWidth);
    EXPECT_TRUE(twoMonths.save(folder + QStringLiteral("/calendar-panel-double.png")));
    EXPECT_TRUE(Panel.MonthCalendar1->grab().save(folder + QStringLiteral("/holiday-calendar.png")));
}

// The day panel under the calendar writes the day in the user's language: after a
// switch from English (the panel showing a day already, as the main window's does)
// and for a day chosen after it, of every month, no English month or day name is
// left in what it shows.
TEST_F(CalendarPanel, DayPanelSpeaksTheUsersLanguageForEveryMonth)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The setup is shared by the whole process, so it is kept here and put back at the end.
    const TLocalization::TSetup before = TLocalization::CurrentSetup();
    TLocalization::SetSetup({QString(), dir.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
    TOpenWindowsReader::Install();
    // The panel is the parent, so the frame is not deleted here.
    auto* frame = new TFrameCalendardInfo(&Panel);
    Panel.SetFrameCalendardInfo(frame);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QStringList englishNames;
    for (int i = 1; i <= 12; ++i)
        englishNames << english.monthName(i) << english.monthName(i, QLocale::ShortFormat);
    // Qt counts weekdays from Monday as 1 to Sunday as 7, which is why dayName(7) stands for
    // Sunday further down.
    for (int i = 1; i <= 7; ++i)
        englishNames << english.dayName(i) << english.dayName(i, QLocale::ShortFormat);
    // Joins the three labels into one text, such as "Sunday 3. January 2027", reading them anew at
    // each call.
    auto shown = [frame] {
        return QStringList{frame->LabelDateWeekDayName->text(), frame->LabelDateMonth->text(),
                           frame->LabelDateYear->text()}
            .join(QLatin1Char(' '));
    };
    // A whole word of the text that is an English name and none of the language's
    // own (Danish "april" is both; Turkish "Mart" holds no "Mar").
    auto englishIn = [&englishNames](const QString& AText, const QLocale& ALocale) {
        QStringList own;
        for (int i = 1; i <= 12; ++i)
            own << ALocale.monthName(i) << ALocale.monthName(i, QLocale::ShortFormat);
        for (int i = 1; i <= 7; ++i)
            own << ALocale.dayName(i) << ALocale.dayName(i, QLocale::ShortFormat);
        // Splitting at everything that is no word character takes the point off "3." and leaves
        // whole words to compare. The first offending word is returned, so a failure names it; an
        // empty result means none was found.
        for (const QString& word : AText.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
            if (englishNames.contains(word, Qt::CaseInsensitive) && !own.contains(word, Qt::CaseInsensitive))
                return word;
        return QString();
    };
    struct Case {
        int Language;
        QLocale Locale;
    };
    const Case cases[] = {
        {TLocalization::LanguageDanish, QLocale(QLocale::Danish, QLocale::Denmark)},
        {TLocalization::LanguageNorwegian, QLocale(QLocale::NorwegianBokmal, QLocale::Norway)},
        {TLocalization::LanguageSwedish, QLocale(QLocale::Swedish, QLocale::Sweden)},
        {TLocalization::LanguageTurkish, QLocale(QLocale::Turkish, QLocale::Turkey)},
    };
    for (const Case& c : cases) {
        const std::string language = TLocalization::LanguageIDToCode(c.Language).toStdString();
        // Goes back to English before each language, so that every switch starts from English and
        // not from the language tested before.
        ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish, true), TLocalization::lcDone);
        // Lets queued events, such as a change of language, reach the frame before its labels are
        // read.
        QCoreApplication::processEvents();
        // Sunday 3 January: the day the panel showed before the switch.
        frame->SetDate(D(2027, 1, 3));
        ASSERT_EQ(frame->LabelDateMonth->text(), QStringLiteral("3. January"));
        ASSERT_EQ(TLocalization::LanguageChange(c.Language, true), TLocalization::lcDone) << language;
        QCoreApplication::processEvents();
        // No date is set between the switch and this check, so the switch itself must have
        // rewritten the labels. Danish gives "søndag 3. januar 2027".
        EXPECT_EQ(shown(),
                  c.Locale.dayName(7) + QStringLiteral(" 3. ") + c.Locale.monthName(1) + QStringLiteral(" 2027"))
            << language;
        for (int month = 1; month <= 12; ++month) {
            // Each day of the week falls in some month's first seven days.
            for (int day = 1; day <= 7; ++day) {
                frame->SetDate(D(2027, month, day));
                const QString text = shown();
                EXPECT_EQ(englishIn(text, c.Locale), QString()) << language << ": " << text.toStdString();
                // An empty text would also be free of English words, so the month's own name must
                // be there too.
                EXPECT_TRUE(text.contains(c.Locale.monthName(month))) << language << ": " << text.toStdString();
            }
        }
    }
    // Returns to English while the temporary setup is still in force; only then is the former one
    // put back.
    EXPECT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish, true), TLocalization::lcDone);
    TLocalization::SetSetup(before);
}

} // namespace vendrix
