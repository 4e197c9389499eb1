/*
 * Fixes the edge behaviour of the number, variant and date helpers: which way halves round, what
 * overflow does, and when a conversion gives up and returns the caller's default. Tables of cases
 * cover the rules with many branches, and single checks cover the rest. Some helpers refuse bad
 * arguments with an Exception while others fall back quietly, and the tests keep the two apart.
 */
#include "core/NumberDate.h"

#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

// One unit is a ten-thousandth, so 1250 units are 0.1250 and become 0.13, or 1300 units, at two
// decimals. Negative decimals round left of the point: 1250 to the hundreds gives 1300. Four or
// more decimals change nothing.
TEST(NumberDate, MoneyRoundsAnExactHalfAwayFromZero)
{
    struct Case {
        std::int64_t units;
        int decimals;
        std::int64_t expected;
    };
    // The INT64_MAX case ends in 07 and must drop to 00 without a half being added past the range
    // of the type. At -30 decimals the rounding step is larger than any amount, so the result is
    // 0.
    const Case cases[] = {
        {1250, 2, 1300},           {-1250, 2, -1300},      {23450, 2, 23500},  {-23450, 2, -23500},
        {23440, 2, 23400},         {12500000, -2, 13000000}, {-12490000, -2, -12000000},
        {12345, 4, 12345},         {12345, 7, 12345},      {4999, 0, 0},       {5000, 0, 10000},
        {-5000, 0, -10000},      {INT64_MAX, 2, INT64_MAX - 7}, {123456789, -30, 0}, {5, 3, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TFloat::Round(TCurrency::FromUnits(c.units), c.decimals).Units(), c.expected)
            << c.units << " to " << c.decimals;
    }
}

TEST(NumberDate, IntegerHelpers)
{
    EXPECT_EQ(TInteger::Round(0.5), 1);
    // Rounding to even would give 2 here and 0 for 0.5 above.
    EXPECT_EQ(TInteger::Round(2.5), 3);
    EXPECT_EQ(TInteger::Round(2.4), 2);
    EXPECT_EQ(TInteger::Round(-2.5), -3);
    EXPECT_EQ(TInteger::Round(-2.4), -2);
    // The second argument is an upper limit: 10 is cut to 5, while 3 stays as it is.
    EXPECT_EQ(TInteger::Max(10, 5), 5);
    EXPECT_EQ(TInteger::Max(3, 5), 3);
    EXPECT_EQ(TInteger::NegAsZero(-4), 0);

    int x = 5;
    // Returns the value from before the addition; the sum goes into x.
    EXPECT_EQ(TInteger::IncR(x, 3), 5);
    EXPECT_EQ(x, 8);
    x = INT_MAX;
    EXPECT_THROW(TInteger::IncR(x, 1), Exception);
    // The overflow is found before x is written, so a caller that catches the exception still has
    // the old value.
    EXPECT_EQ(x, INT_MAX);

    const QStringList numbers = {"10", "9", "x", "-1"};
    // Compared as numbers 10 comes after 9; compared as text it would come before.
    EXPECT_EQ(IntegerListCompare(numbers, 0, 1), 1);
    EXPECT_EQ(IntegerListCompare(numbers, 2, 3), 1);
    EXPECT_EQ(IntegerListCompare(numbers, 1, 1), 0);
}

TEST(NumberDate, VariantConversionsFallBackToTheirDefaults)
{
    // A variant that has the type int but holds no value, as opposed to QVariant(), which has no
    // type either.
    const QVariant dbNull(QMetaType(QMetaType::Int));
    struct Case {
        QVariant value;
        int expected;
    };
    // The text "2.5" gives 2 while the double 3.5 gives 4. A number outside the range of int
    // yields the default instead of a truncated value.
    const Case ints[] = {
        {QVariant(), 42},        {dbNull, 42},           {QString(""), 42},     {QString("12"), 12},
        {QString(" 12 "), 12},   {QString("abc"), 42},   {QString("2.5"), 2},   {3.5, 4},
        {qint64(1) << 40, 42},   {true, 1},              {QByteArray("7"), 7},
    };
    for (const Case& c : ints)
        EXPECT_EQ(TInteger::VarToIntDef(c.value, 42), c.expected) << c.value.toString().toStdString();

    EXPECT_TRUE(TInteger::VarToBoolDef(-1, false));
    EXPECT_TRUE(TInteger::VarToBoolDef(1, false));
    // 256 gives false although it is not zero; its low byte is.
    EXPECT_FALSE(TInteger::VarToBoolDef(256, true));
    EXPECT_TRUE(TInteger::VarToBoolDef(QVariant(), true));

    EXPECT_TRUE(TVariantCL::VarToBooleanDef(true, false));
    // Only a real bool counts here: the integer 0 yields the default true, and 1 below yields the
    // default false. TInteger::VarToBoolDef does read integers, so the two cannot be swapped.
    EXPECT_TRUE(TVariantCL::VarToBooleanDef(0, true));
    EXPECT_FALSE(TVariantCL::VarToBooleanDef(1, false));
    EXPECT_EQ(TVariantCL::VarToDef(dbNull, 5), QVariant(5));
    EXPECT_EQ(TVariantCL::VarToDef(7, 5), QVariant(7));

    EXPECT_DOUBLE_EQ(TFloat::VarToFloatDef(QString("1.25"), 9), 1.25);
    EXPECT_DOUBLE_EQ(TFloat::VarToFloatDef(QString("x"), 9), 9);
    EXPECT_DOUBLE_EQ(TFloat::VarToFloatDef(dbNull, 9), 9);

    const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
    EXPECT_EQ(TTDateTime::VarToDateTimeDef(QVariant(), fallback), fallback);
    EXPECT_EQ(TTDateTime::VarToDateTimeDef(QString("garbage"), fallback), fallback);
    // A plain date is accepted and gets midnight as its time.
    EXPECT_EQ(TTDateTime::VarToDateTimeDef(QDate(2024, 2, 1), fallback), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
}

TEST(NumberDate, TimeOfDayHelpers)
{
    const QDate may1(2024, 5, 1);
    EXPECT_EQ(TTDateTime::RoundTimeToHour(QDateTime(may1, QTime(10, 29, 59))), QDateTime(may1, QTime(10, 0)));
    EXPECT_EQ(TTDateTime::RoundTimeToHour(QDateTime(may1, QTime(10, 30))), QDateTime(may1, QTime(11, 0)));
    // Rounding up past 23:30 wraps to 0:00 of the same date; the day is not carried forward.
    EXPECT_EQ(TTDateTime::RoundTimeToHour(QDateTime(may1, QTime(23, 45))), QDateTime(may1, QTime(0, 0)));

    const QDateTime precise(may1, QTime(8, 7, 6, 543));
    EXPECT_EQ(TTDateTime::DateTimeEx(precise), QDateTime(may1, QTime(8, 7, 6)));
    const TSQLTimeStamp stamp = TTDateTime::DateTimeToSQLTimeStampEx(precise);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(stamp, (TSQLTimeStamp{2024, 5, 1, 8, 7, 6, 0}));
    // The fraction is cut off, not rounded: 999 does not push the second to 7.
    EXPECT_EQ(TTDateTime::SQLTimeStampToDateTimeEx({2024, 5, 1, 8, 7, 6, 999}), QDateTime(may1, QTime(8, 7, 6)));
    EXPECT_EQ(TTDateTime::ExtractHours(precise), 8);
    EXPECT_EQ(TTDateTime::ExtractMinutes(precise), 7);
    EXPECT_EQ(TTDateTime::ChangeTimeInDateTime(precise, QTime(1, 2, 3, 4)), QDateTime(may1, QTime(1, 2, 3, 4)));
    // The time of day is dropped along with the move to the 29th.
    EXPECT_EQ(TTDateTime::DateToEndOfMonth(QDateTime(QDate(2024, 2, 10), QTime(14, 0))),
              QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
}

TEST(NumberDate, NthDayInMonthFallsBackToTheLastSuchDay)
{
    struct Case {
        int n, weekDay, month, year;
        QDate expected;
    };
    // Weekdays run from 1 for Monday to 7 for Sunday. February 2024 has four Fridays, so the fifth
    // becomes the 23rd, while December has a fifth Monday, the 30th. Even n = 9 ends at the last
    // such day.
    const Case cases[] = {
        {5, 5, 2, 2024, QDate(2024, 2, 23)},  {5, 1, 12, 2024, QDate(2024, 12, 30)},
        {5, 5, 12, 2024, QDate(2024, 12, 27)}, {1, 1, 1, 2024, QDate(2024, 1, 1)},
        {1, 7, 1, 2024, QDate(2024, 1, 7)},   {9, 3, 3, 2024, QDate(2024, 3, 27)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTDateTime::NthDayInMonth(c.n, c.weekDay, c.month, c.year), c.expected) << c.n << "/" << c.weekDay;
    EXPECT_THROW(TTDateTime::NthDayInMonth(1, 8, 1, 2024), Exception);
    EXPECT_THROW(TTDateTime::NthDayInMonth(1, 1, 13, 2024), Exception);
    // Too large an n is tolerated, but zero, like a weekday or month out of range, throws.
    EXPECT_THROW(TTDateTime::NthDayInMonth(0, 1, 1, 2024), Exception);
}

TEST(NumberDate, WeekendsAndDaySets)
{
    const QDate saturday(2024, 3, 16), friday(2024, 3, 15);
    EXPECT_TRUE(TTDateTime::IsWeekend(saturday, ""));
    // A given list replaces the default weekend instead of adding to it: with "5" only Friday
    // counts among these two, and Saturday becomes a working day.
    EXPECT_FALSE(TTDateTime::IsWeekend(saturday, "5"));
    EXPECT_TRUE(TTDateTime::IsWeekend(friday, "5"));
    EXPECT_FALSE(TTDateTime::IsWeekend(friday, ""));
    // Sunday is written as 0 and Saturday as 6, in rising order whatever the order given.
    EXPECT_EQ(TTDateTime::TDaysToStr({daySaturday, daySunday}), QString("06"));
    EXPECT_EQ(TTDateTime::TDaysToStr({}), QString());
}

TEST(NumberDate, SharedFormatsAndNames)
{
    EXPECT_EQ(QDate(2024, 3, 5).toString(SQLDateFormat), QString("20240305"));
    EXPECT_EQ(QDate(2024, 3, 5).toString(CompactDateFormat), QString("05032024"));
    EXPECT_EQ(DayNamesLong().size(), 7);
    // The name lists start on Monday, so a digit from TDaysToStr, where Sunday is 0, is not an
    // index into them.
    EXPECT_EQ(DayNamesLong().first(), QString("Monday"));
    EXPECT_EQ(DayNamesShort().last(), QString("Sun."));
    EXPECT_EQ(MonthNamesLong().size(), 12);
    EXPECT_EQ(MonthNamesShort().at(8), QString("Sep"));
}

} // namespace vendrix
