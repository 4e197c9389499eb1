// The holiday month calendar: rebuilds, names, bold days, the period and OnChange,
// and the day under the mouse.

#include "controls/ui/HolidayCalendar.h"
#include "core/OrvantaException.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <functional>

namespace vendrix {

namespace {

QDate D(int AY, int AM, int AD) { return QDate(AY, AM, AD); }

QString RaisedMessage(const std::function<void()>& ACall)
{
    try {
        ACall();
    } catch (const EOrvantaException& e) {
        return e.Message();
    }
    return QStringLiteral("nothing raised");
}

bool IsBold(const QCalendarWidget& ACalendar, const QDate& ADay)
{
    return ACalendar.dateTextFormat(ADay).fontWeight() == QFont::Bold;
}

// Danish holidays with Sundays, as the main window sets them up.
void SetUpDanish(THolidayCalendar& ACalendar)
{
    ACalendar.SetCountry(Denmark);
    ACalendar.SetMarkSunday(true);
    ACalendar.SetMarkHolidays(true);
}

} // namespace

TEST(HolidayCalendar, NamesSundayWordAndDayStatesRaiseBeforeTheFirstRebuild)
{
    THolidayCalendar calendar;
    EXPECT_EQ(calendar.StdDato(), nullptr);
    quint32 mask = 0;
    EXPECT_EQ(RaisedMessage([&] { calendar.GetHelligDagName(D(2024, 1, 1)); }),
              QStringLiteral("THolidayCalendar.GetHelligDagName: StdDato not assigned!"));
    EXPECT_EQ(RaisedMessage([&] { (void)calendar.SundayStr(); }),
              QStringLiteral("THolidayCalendar.GetSundayStr: StdDato not assigned!"));
    EXPECT_EQ(RaisedMessage([&] { calendar.InternalMonthInfoEvent(2024, 1, mask); }),
              QStringLiteral("THolidayCalendar.InternalMonthInfoEvent: StdDato not assigned!"));
    // Country 0 is the starting value: no change, no rebuild.
    calendar.SetCountry(Germany);
    calendar.SetLanguage(hdNative);
    EXPECT_EQ(calendar.StdDato(), nullptr);
    // Showing the calendar before then draws without the list instead of raising.
    calendar.show();
    calendar.RefreshDayStates();
}

TEST(HolidayCalendar, SettingsRebuildOnlyWhenTheyChangeAndLanguageIsPassedOn)
{
    THolidayCalendar calendar;
    QSignalSpy rebuilt(&calendar, &THolidayCalendar::CalendarRebuilt);
    calendar.SetMarkHolidays(true);
    ASSERT_NE(calendar.StdDato(), nullptr);
    EXPECT_EQ(calendar.StdDato()->Country, Germany);
    calendar.SetMarkHolidays(true);
    calendar.SetCountry(Denmark);
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(calendar.SundayStr(), QStringLiteral("Søndag"));

    const TStdDato* before = calendar.StdDato();
    calendar.SetLanguage(hdEnglish);
    EXPECT_EQ(calendar.StdDato(), before);
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 6, 5)), QStringLiteral("Constitution Day"));
}

TEST(HolidayCalendar, HolidaySundayGivesTheHolidayAndAPlainSundayNothingWithoutMarkSunday)
{
    THolidayCalendar calendar;
    calendar.SetCountry(Denmark);
    calendar.SetMarkHolidays(true);
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 3, 31)), QStringLiteral("Påskedag"));
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 3, 24)), QString());
    // Another year than the list's is built when asked.
    EXPECT_EQ(calendar.GetHelligDagName(D(2031, 12, 25)), QStringLiteral("Juledag"));
    calendar.SetMarkSunday(true);
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 3, 24)), QStringLiteral("Søndag"));
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 3, 31)), QStringLiteral("Påskedag"));
    // Without holiday marking every name is empty, Sundays too.
    calendar.SetMarkHolidays(false);
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 3, 31)), QString());
    EXPECT_EQ(calendar.GetHelligDagName(D(2024, 3, 24)), QString());
    // No date: the calendar's date.
    calendar.SetMarkHolidays(true);
    calendar.SetDate(D(2024, 12, 25));
    EXPECT_EQ(calendar.GetHelligDagName(), QStringLiteral("Juledag"));
}

TEST(HolidayCalendar, OnChangeFiresOncePerChangeOfDateOrPeriod)
{
    THolidayCalendar calendar;
    SetUpDanish(calendar);
    QSignalSpy changed(&calendar, &THolidayCalendar::OnChange);
    struct Step {
        const char* What;
        std::function<void()> Do;
        int Fires;
    };
    const Step steps[] = {
        {"new date", [&] { calendar.SetDate(D(2024, 12, 10)); }, 1},
        {"same date", [&] { calendar.SetDate(D(2024, 12, 10)); }, 0},
        {"new end date", [&] { calendar.SetEndDate(D(2024, 12, 14)); }, 1},
        {"same end date", [&] { calendar.SetEndDate(D(2024, 12, 14)); }, 0},
        {"same period", [&] { calendar.SetPeriod(D(2024, 12, 10), D(2024, 12, 14)); }, 0},
        {"both changed", [&] { calendar.SetPeriod(D(2024, 12, 2), D(2024, 12, 20)); }, 1},
        {"end changed", [&] { calendar.SetPeriod(D(2024, 12, 2), D(2024, 12, 21)); }, 1},
        {"rebuild", [&] { calendar.UpdateCalender(); }, 0},
        {"user picks a day", [&] { calendar.setSelectedDate(D(2024, 12, 5)); }, 1},
    };
    for (const Step& s : steps) {
        changed.clear();
        s.Do();
        EXPECT_EQ(changed.count(), s.Fires) << s.What;
    }
    // A day picked without period selection is a period of one day.
    EXPECT_EQ(calendar.Date(), D(2024, 12, 5));
    EXPECT_EQ(calendar.EndDate(), D(2024, 12, 5));
}

TEST(HolidayCalendar, ShownMonthsMarkSundaysHolidaysAndTheOwnersDays)
{
    THolidayCalendar calendar;
    QList<QPair<int, int>> asked;
    calendar.OnGetMonthInfo = [&](QObject* ASender, int AYear, int AMonth, quint32& AMask) {
        EXPECT_EQ(ASender, &calendar);
        EXPECT_EQ(AMask, 0u);
        asked.append({AYear, AMonth});
        if (AMonth == 12)
            AMask |= 1u << (10 - 1);
    };
    SetUpDanish(calendar);
    asked.clear();
    calendar.SetDate(D(2024, 12, 18));
    // December 2024 is shown from Monday 25 November to Sunday 5 January.
    EXPECT_EQ(calendar.FirstVisibleDate(), D(2024, 11, 25));
    EXPECT_EQ(calendar.LastVisibleDate(), D(2025, 1, 5));
    EXPECT_EQ(asked, (QList<QPair<int, int>>{{2024, 11}, {2024, 12}, {2025, 1}}));
    const QDate bold[] = {D(2024, 12, 1), D(2024, 12, 10), D(2024, 12, 22), D(2024, 12, 25), D(2024, 12, 26),
                          D(2025, 1, 1), D(2025, 1, 5)};
    const QDate plain[] = {D(2024, 12, 24), D(2024, 12, 28), D(2024, 11, 30), D(2024, 12, 31)};
    for (const QDate& d : bold)
        EXPECT_TRUE(IsBold(calendar, d)) << d.toString(Qt::ISODate).toStdString();
    for (const QDate& d : plain)
        EXPECT_FALSE(IsBold(calendar, d)) << d.toString(Qt::ISODate).toStdString();

    // Paging on asks again for the newly shown months.
    calendar.setCurrentPage(2025, 4);
    EXPECT_TRUE(IsBold(calendar, D(2025, 4, 17)));
    EXPECT_TRUE(IsBold(calendar, D(2025, 4, 18)));
    EXPECT_FALSE(IsBold(calendar, D(2024, 12, 25)));
}

TEST(HolidayCalendar, MonthsAbove12ContinueInTheNextYear)
{
    THolidayCalendar calendar;
    SetUpDanish(calendar);
    quint32 mask = 0;
    calendar.InternalMonthInfoEvent(2024, 14, mask);
    // February 2025: Sundays 2, 9, 16 and 23.
    EXPECT_EQ(mask, (1u << 1) | (1u << 8) | (1u << 15) | (1u << 22));
}

TEST(HolidayCalendar, APeriodIsDrawnAsARangeAfterItsFirstDay)
{
    THolidayCalendar calendar;
    SetUpDanish(calendar);
    calendar.SetPeriod(D(2024, 12, 10), D(2024, 12, 14));
    const auto shaded = [&](int day) {
        return calendar.dateTextFormat(D(2024, 12, day)).background().style() != Qt::NoBrush;
    };
    EXPECT_FALSE(shaded(9));
    EXPECT_FALSE(shaded(10)); // the selected day itself is drawn by the calendar
    for (int day = 11; day <= 14; ++day)
        EXPECT_TRUE(shaded(day)) << day;
    EXPECT_FALSE(shaded(15));
    // A holiday in the period keeps its bold.
    calendar.SetPeriod(D(2024, 12, 20), D(2024, 12, 27));
    EXPECT_TRUE(shaded(25));
    EXPECT_TRUE(IsBold(calendar, D(2024, 12, 25)));
    EXPECT_FALSE(shaded(12));
}

TEST(HolidayCalendar, ShiftClickExtendsThePeriodWhenPeriodSelectionIsOn)
{
    THolidayCalendar calendar;
    SetUpDanish(calendar);
    calendar.resize(400, 300);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    calendar.SetPeriod(D(2024, 12, 10), D(2024, 12, 10));
    auto* view = calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    // 19 December 2024 is a Thursday in the fourth week row shown.
    const QPoint cell = view->visualRect(view->model()->index(4, 4)).center();
    ASSERT_EQ(calendar.DateAt(view->viewport()->mapTo(&calendar, cell)), D(2024, 12, 19));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell);
    EXPECT_EQ(calendar.Date(), D(2024, 12, 19)) << "without period selection a click picks one day";
    EXPECT_EQ(calendar.EndDate(), D(2024, 12, 19));

    calendar.SetPeriod(D(2024, 12, 10), D(2024, 12, 10));
    calendar.SetMultiSelect(true);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell);
    EXPECT_EQ(calendar.Date(), D(2024, 12, 10));
    EXPECT_EQ(calendar.EndDate(), D(2024, 12, 19));
}

TEST(HolidayCalendar, TheDayUnderTheMouseIsEveryShownCellAndTheMonthButtonsStepAMonth)
{
    THolidayCalendar calendar;
    calendar.resize(400, 300);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    calendar.SetDate(D(2024, 1, 31));
    auto* view = calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    // Every day cell, greyed ones too: the day number the calendar shows there.
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 7; ++column) {
            const QModelIndex index = view->model()->index(row, column);
            const QPoint pos = view->viewport()->mapTo(&calendar, view->visualRect(index).center());
            const QDate day = calendar.DateAt(pos);
            ASSERT_TRUE(day.isValid()) << row << "," << column;
            EXPECT_EQ(day.day(), index.data().toInt()) << row << "," << column;
            EXPECT_GE(day, calendar.FirstVisibleDate());
            EXPECT_LE(day, calendar.LastVisibleDate());
        }
    // Week numbers and day names are no day.
    const QPoint weekNumber = view->viewport()->mapTo(&calendar, view->visualRect(view->model()->index(3, 0)).center());
    EXPECT_FALSE(calendar.DateAt(weekNumber).isValid());
    const QPoint dayName = view->viewport()->mapTo(&calendar, view->visualRect(view->model()->index(0, 3)).center());
    EXPECT_FALSE(calendar.DateAt(dayName).isValid());

    auto* next = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    auto* previous = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(calendar.DateAt(next->mapTo(&calendar, next->rect().center())), D(2024, 2, 29));
    EXPECT_EQ(calendar.DateAt(previous->mapTo(&calendar, previous->rect().center())), D(2023, 12, 31));
}

} // namespace vendrix
