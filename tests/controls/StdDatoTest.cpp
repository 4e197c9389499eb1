// Easter, ISO weeks and the named days, checked against outside references.

#include "controls/StdDato.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

// The helper keeps expected dates readable as year, month, day. Each test here spells its fixed
// expectations through it, so a number out of range would give an invalid QDate and the comparison
// would fail.
QDate D(int AY, int AM, int AD) { return QDate(AY, AM, AD); }

// Builds the list of named days alone. Country and MarkSunday are set before MakeHoliDays because
// that call fills the list from them; with Sundays left on, some fifty weekly entries would be
// mixed in with the named days. The finished object is returned by value, so the caller reads its
// own list.
TStdDato HolidaysOnly(TCountryLocale ACountry, int AYear)
{
    TStdDato dato;
    dato.Country = ACountry;
    dato.MarkSunday = false;
    dato.MakeHoliDays(AYear);
    return dato;
}

// Western (Gregorian) Easter Sunday for 1900-2100, ten years a row as MM-DD.
// Typed from the table printed by python-dateutil 2.9 (dateutil.easter, method
// EASTER_WESTERN, the algorithm of Claus Tondering's Calendar FAQ section 2.9),
// an implementation independent of ours; it agrees with the well-known extremes
// (22 March 1818 and 2285, 25 April 1943 and 2038).
const char* const EasterTable[] = {
    "04-15 04-07 03-30 04-12 04-03 04-23 04-15 03-31 04-19 04-11", // 1900
    "03-27 04-16 04-07 03-23 04-12 04-04 04-23 04-08 03-31 04-20", // 1910
    "04-04 03-27 04-16 04-01 04-20 04-12 04-04 04-17 04-08 03-31", // 1920
    "04-20 04-05 03-27 04-16 04-01 04-21 04-12 03-28 04-17 04-09", // 1930
    "03-24 04-13 04-05 04-25 04-09 04-01 04-21 04-06 03-28 04-17", // 1940
    "04-09 03-25 04-13 04-05 04-18 04-10 04-01 04-21 04-06 03-29", // 1950
    "04-17 04-02 04-22 04-14 03-29 04-18 04-10 03-26 04-14 04-06", // 1960
    "03-29 04-11 04-02 04-22 04-14 03-30 04-18 04-10 03-26 04-15", // 1970
    "04-06 04-19 04-11 04-03 04-22 04-07 03-30 04-19 04-03 03-26", // 1980
    "04-15 03-31 04-19 04-11 04-03 04-16 04-07 03-30 04-12 04-04", // 1990
    "04-23 04-15 03-31 04-20 04-11 03-27 04-16 04-08 03-23 04-12", // 2000
    "04-04 04-24 04-08 03-31 04-20 04-05 03-27 04-16 04-01 04-21", // 2010
    "04-12 04-04 04-17 04-09 03-31 04-20 04-05 03-28 04-16 04-01", // 2020
    "04-21 04-13 03-28 04-17 04-09 03-25 04-13 04-05 04-25 04-10", // 2030
    "04-01 04-21 04-06 03-29 04-17 04-09 03-25 04-14 04-05 04-18", // 2040
    "04-10 04-02 04-21 04-06 03-29 04-18 04-02 04-22 04-14 03-30", // 2050
    "04-18 04-10 03-26 04-15 04-06 03-29 04-11 04-03 04-22 04-14", // 2060
    "03-30 04-19 04-10 03-26 04-15 04-07 04-19 04-11 04-03 04-23", // 2070
    "04-07 03-30 04-19 04-04 03-26 04-15 03-31 04-20 04-11 04-03", // 2080
    "04-16 04-08 03-30 04-12 04-04 04-24 04-15 03-31 04-20 04-12", // 2090
    "03-28", // 2100
};

} // namespace

// Walks the table row by row and works out the year from the position, so a date missing or
// inserted in the middle of a row would shift the years after it and fail. The row count 21 is
// written by hand and has to grow with the table.
TEST(StdDatoEaster, EverySundayFrom1900To2100MatchesTheReferenceTable)
{
    TStdDato dato;
    for (int row = 0; row < 21; ++row) {
        // The inner loop is bounded by the number of dates found here, not by ten, because the
        // last row holds 2100 alone.
        const QStringList dates = QString::fromLatin1(EasterTable[row]).split(QLatin1Char(' '));
        for (int i = 0; i < dates.size(); ++i) {
            // Row 12 with i 4 gives 1900 + 120 + 4 = 2024, and the fifth entry of that row is
            // 03-31.
            const int year = 1900 + row * 10 + i;
            // The year and the MM-DD text are joined to an ISO date such as 2024-03-31. The table
            // keeps its leading zeros because Qt::ISODate expects two digits for month and day.
            const QDate expected = QDate::fromString(QStringLiteral("%1-%2").arg(year).arg(dates[i]), Qt::ISODate);
            EXPECT_EQ(dato.GetEasterDay(year), expected) << year;
        }
    }
}

// Checks single years, some of them outside the range of the table, and then the call without an
// argument, which answers for the year the object was set to.
TEST(StdDatoEaster, KnownYearsAndTheObjectsOwnYear)
{
    // 1818, 2200 and 2285 lie outside 1900 to 2100. 22 March and 25 April are the earliest and
    // latest dates a Gregorian Easter can have, so both ends of the calculation are covered.
    const std::pair<int, QDate> cases[] = {{2024, D(2024, 3, 31)}, {2025, D(2025, 4, 20)}, {2038, D(2038, 4, 25)},
                                           {2008, D(2008, 3, 23)}, {2200, D(2200, 4, 6)},  {1818, D(1818, 3, 22)},
                                           {2285, D(2285, 3, 22)}, {1943, D(1943, 4, 25)}};
    TStdDato dato;
    for (const auto& [year, easter] : cases)
        EXPECT_EQ(dato.GetEasterDay(year), easter) << year;
    // The loop above passes each year as an argument; only SetYear gives the object the year that
    // GetEasterDay() without an argument uses.
    dato.SetYear(2025);
    EXPECT_EQ(dato.GetEasterDay(), D(2025, 4, 20));
}

// Compares with QDate::weekNumber, which follows ISO 8601, for 51 years and so for all weekday
// positions of 1 January in common and leap years. ASSERT stops at the first wrong day; with
// EXPECT one mistake could print thousands of failures.
TEST(StdDatoWeeks, WeekNoEqualsTheIsoWeekOfEveryDayFrom1990To2040)
{
    TStdDato dato;
    for (QDate d = D(1990, 1, 1); d <= D(2040, 12, 31); d = d.addDays(1))
        ASSERT_EQ(dato.WeekNo(d), d.weekNumber()) << d.toString(Qt::ISODate).toStdString();
}

// ISO week one is the week holding 4 January. 28 December is exactly seven days before the next 4
// January, so it lies in the last week of its own year, and its week number is the number of weeks
// in that year.
TEST(StdDatoWeeks, WeeksOfYearIsTheWeekOf28DecemberAndWeekOneStartsOnItsMonday)
{
    TStdDato dato;
    for (int year = 1990; year <= 2040; ++year) {
        EXPECT_EQ(dato.WeeksOfYear(year), D(year, 12, 28).weekNumber()) << year;
        // The Monday may fall in the calendar year before: week one of 2025 starts on 30 December
        // 2024. That is why the year is checked through the ISO year below and not through
        // start.year().
        const QDate start = dato.StartOfWeekOne(year);
        EXPECT_EQ(start.dayOfWeek(), Qt::Monday) << year;
        // weekNumber writes the year the week belongs to into this variable. For 30 December 2024
        // it gives week 1 and ISO year 2025.
        int isoYear = 0;
        EXPECT_EQ(start.weekNumber(&isoYear), 1) << year;
        EXPECT_EQ(isoYear, year);
        // The Sunday before must still belong to week 52 or 53 of the previous ISO year, otherwise
        // week one would have begun earlier.
        EXPECT_NE(start.addDays(-1).weekNumber(), 1) << year;
    }
}

// Fixed dates for the days whose week belongs to another year than their date, with the expected
// numbers typed in and not taken from Qt, so this test stands apart from the daily comparison
// above.
TEST(StdDatoWeeks, EdgeCasesOfTheTurnOfTheYear)
{
    // 1 January 2021 is a Friday and still belongs to week 53 of 2020, and week 1 begins on Monday
    // the 4th. In the other direction 31 December 2024 is a Tuesday in week 1 of 2025. Week 53 of
    // 2026 runs from 28 December to Sunday 3 January 2027.
    const std::pair<QDate, int> cases[] = {{D(2021, 1, 1), 53}, {D(2021, 1, 4), 1}, {D(2024, 12, 31), 1},
                                           {D(2026, 12, 28), 53}, {D(2027, 1, 3), 53}, {D(2020, 12, 31), 53}};
    TStdDato dato;
    for (const auto& [day, week] : cases)
        EXPECT_EQ(dato.WeekNo(day), week) << day.toString(Qt::ISODate).toStdString();
    // A year has 53 ISO weeks when 1 January or 31 December is a Thursday. 31 December 2020 is
    // one; 2021 runs from Friday to Friday and has 52.
    EXPECT_EQ(dato.WeeksOfYear(2020), 53);
    EXPECT_EQ(dato.WeeksOfYear(2021), 52);
    // Without an argument WeekNo answers for the current date, so this is the one expectation here
    // that depends on the day the test is run.
    EXPECT_EQ(dato.WeekNo(), QDate::currentDate().weekNumber());
}

// Years divisible by 4 are leap years, except centuries not divisible by 400.
TEST(StdDatoWeeks, LeapYearsFollowTheGregorianRule)
{
    // 1900 and 2100 would pass as leap years under the plain rule of four, while 2000 and 2400
    // would be lost if every century were left out. 2023 and 2024 cover the ordinary cases.
    const std::pair<int, bool> cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}};
    TStdDato dato;
    for (const auto& [year, leap] : cases)
        EXPECT_EQ(dato.IsLeapYear(year), leap) << year;
}

namespace {

// One calendar packed into a single string. Each item is five characters of date, one space and
// the name, with a bar between items. Everything after that space counts as the name, so the
// trailing blanks in some Norwegian names are part of the expected text and must not be trimmed.
struct OfficialYear {
    TCountryLocale Country;
    int Year;
    const char* Days; // "MM-DD native name|..."
};

// The named days of each country, worked out by hand from the rules of these
// sources (not from our code) and typed here:
// Germany: the Länder holiday laws as listed by the Federal Ministry of the
//   Interior ("Gesetzliche Feiertage"), Buß- und Bettag from the Saxon
//   SächsSFG (Wednesday before the last Sunday of the church year).
// Denmark: borger.dk "Helligdage" and the act of 28 February 2023 abolishing
//   Store bededag from 2024; Grundlovsdag from the Constitution Act.
// Norway: Lov om helligdager og helligdagsfred (1995) with 1 and 17 May.
// Sweden: Lag (1989:253) om allmänna helgdagar.
// USA: 5 U.S.C. 6103 (OPM federal holidays 2023-2026, with Juneteenth from
//   2021), 20th Amendment (inauguration), presidential proclamations for Armed
//   Forces Day and Flag Day, 2 U.S.C. 7 (election day), Easter as above.
// Greenland: Naalakkersuisut's holiday calendar (Store bededag kept, 21 June
//   national day).
// France: Code du travail art. L3133-1 with Easter, Ascension and Pentecost.
const OfficialYear Official[] = {
    {Germany, 2023, "01-01 Neujahr|04-07 Karfreitag|04-09 Ostersonntag|04-10 Ostermontag|05-01 Tag der Arbeit|05-18 Christi Himmelfahrt|05-28 Pfingstsonntag|05-29 Pfingstmontag|10-03 Tag der deutschen Einheit|10-31 Reformationstag|11-22 Buß- und Bettag|12-25 Weihnachtsfeiertag|12-26 Weihnachtsfeiertag"},
    {Germany, 2024, "01-01 Neujahr|03-29 Karfreitag|03-31 Ostersonntag|04-01 Ostermontag|05-01 Tag der Arbeit|05-09 Christi Himmelfahrt|05-19 Pfingstsonntag|05-20 Pfingstmontag|10-03 Tag der deutschen Einheit|10-31 Reformationstag|11-20 Buß- und Bettag|12-25 Weihnachtsfeiertag|12-26 Weihnachtsfeiertag"},
    {Germany, 2025, "01-01 Neujahr|04-18 Karfreitag|04-20 Ostersonntag|04-21 Ostermontag|05-01 Tag der Arbeit|05-29 Christi Himmelfahrt|06-08 Pfingstsonntag|06-09 Pfingstmontag|10-03 Tag der deutschen Einheit|10-31 Reformationstag|11-19 Buß- und Bettag|12-25 Weihnachtsfeiertag|12-26 Weihnachtsfeiertag"},
    {Germany, 2026, "01-01 Neujahr|04-03 Karfreitag|04-05 Ostersonntag|04-06 Ostermontag|05-01 Tag der Arbeit|05-14 Christi Himmelfahrt|05-24 Pfingstsonntag|05-25 Pfingstmontag|10-03 Tag der deutschen Einheit|10-31 Reformationstag|11-18 Buß- und Bettag|12-25 Weihnachtsfeiertag|12-26 Weihnachtsfeiertag"},
    {Denmark, 2023, "01-01 Nytårsdag|04-06 Skærtorsdag|04-07 Langfredag|04-09 Påskedag|04-10 2. Påskedag|05-05 Store bededag|05-18 Kristi Himmelfartsdag|05-28 Pinsedag|05-29 2. Pinsedag|06-05 Grundlovsdag|12-25 Juledag|12-26 2. Juledag"},
    {Denmark, 2024, "01-01 Nytårsdag|03-28 Skærtorsdag|03-29 Langfredag|03-31 Påskedag|04-01 2. Påskedag|05-09 Kristi Himmelfartsdag|05-19 Pinsedag|05-20 2. Pinsedag|06-05 Grundlovsdag|12-25 Juledag|12-26 2. Juledag"},
    {Denmark, 2025, "01-01 Nytårsdag|04-17 Skærtorsdag|04-18 Langfredag|04-20 Påskedag|04-21 2. Påskedag|05-29 Kristi Himmelfartsdag|06-05 Grundlovsdag|06-08 Pinsedag|06-09 2. Pinsedag|12-25 Juledag|12-26 2. Juledag"},
    {Denmark, 2026, "01-01 Nytårsdag|04-02 Skærtorsdag|04-03 Langfredag|04-05 Påskedag|04-06 2. Påskedag|05-14 Kristi Himmelfartsdag|05-24 Pinsedag|05-25 2. Pinsedag|06-05 Grundlovsdag|12-25 Juledag|12-26 2. Juledag"},
    {Norway, 2023, "01-01 1. Nyttårsdag |04-02 Palmesøndag|04-06 Skjærtorsdag|04-07 Langfredag|04-09 1. Påskedag|04-10 2. Påskedag|05-01 Arbeidernes dag |05-17 Nasjonaldag|05-18 Kristi Himmelfart|05-28 1. Pinsedag |05-29 2. Pinsedag |12-25 1. Juledag |12-26 2. Juledag"},
    {Norway, 2024, "01-01 1. Nyttårsdag |03-24 Palmesøndag|03-28 Skjærtorsdag|03-29 Langfredag|03-31 1. Påskedag|04-01 2. Påskedag|05-01 Arbeidernes dag |05-09 Kristi Himmelfart|05-17 Nasjonaldag|05-19 1. Pinsedag |05-20 2. Pinsedag |12-25 1. Juledag |12-26 2. Juledag"},
    {Norway, 2025, "01-01 1. Nyttårsdag |04-13 Palmesøndag|04-17 Skjærtorsdag|04-18 Langfredag|04-20 1. Påskedag|04-21 2. Påskedag|05-01 Arbeidernes dag |05-17 Nasjonaldag|05-29 Kristi Himmelfart|06-08 1. Pinsedag |06-09 2. Pinsedag |12-25 1. Juledag |12-26 2. Juledag"},
    {Norway, 2026, "01-01 1. Nyttårsdag |03-29 Palmesøndag|04-02 Skjærtorsdag|04-03 Langfredag|04-05 1. Påskedag|04-06 2. Påskedag|05-01 Arbeidernes dag |05-14 Kristi Himmelfart|05-17 Nasjonaldag|05-24 1. Pinsedag |05-25 2. Pinsedag |12-25 1. Juledag |12-26 2. Juledag"},
    {Sweden, 2023, "01-01 Nyårsdagen|01-06 Trettondagen|04-07 Långfredag|04-09 Påskdagen|04-10 Annandag påsk|05-01 Första maj|05-18 Kristi himmelsfärdsdag|05-28 Pingstdagen|06-06 Sveriges nationaldag|06-24 Midsommardagen|11-04 Alla helgons dag|12-25 Juldagen|12-26 Annandag jul"},
    {Sweden, 2024, "01-01 Nyårsdagen|01-06 Trettondagen|03-29 Långfredag|03-31 Påskdagen|04-01 Annandag påsk|05-01 Första maj|05-09 Kristi himmelsfärdsdag|05-19 Pingstdagen|06-06 Sveriges nationaldag|06-22 Midsommardagen|11-02 Alla helgons dag|12-25 Juldagen|12-26 Annandag jul"},
    {Sweden, 2025, "01-01 Nyårsdagen|01-06 Trettondagen|04-18 Långfredag|04-20 Påskdagen|04-21 Annandag påsk|05-01 Första maj|05-29 Kristi himmelsfärdsdag|06-06 Sveriges nationaldag|06-08 Pingstdagen|06-21 Midsommardagen|11-01 Alla helgons dag|12-25 Juldagen|12-26 Annandag jul"},
    {Sweden, 2026, "01-01 Nyårsdagen|01-06 Trettondagen|04-03 Långfredag|04-05 Påskdagen|04-06 Annandag påsk|05-01 Första maj|05-14 Kristi himmelsfärdsdag|05-24 Pingstdagen|06-06 Sveriges nationaldag|06-20 Midsommardagen|10-31 Alla helgons dag|12-25 Juldagen|12-26 Annandag jul"},
    {USA, 2023, "01-01 New Year's Day|01-16 Birthday of Martin Luther King|02-20 Washington's Birthday|04-07 Good Friday|04-09 Easter Sunday|05-20 Armed Forces Day|05-29 Memorial Day|06-14 Flag Day|06-19 Juneteenth National Independence Day|07-04 United States of America's Independence Day|09-04 Labor Day|10-09 Columbus Day|11-07 Election Day|11-11 Veterans Day|11-23 Thanksgiving Day|12-25 Christmas Day"},
    {USA, 2024, "01-01 New Year's Day|01-15 Birthday of Martin Luther King|02-19 Washington's Birthday|03-29 Good Friday|03-31 Easter Sunday|05-18 Armed Forces Day|05-27 Memorial Day|06-14 Flag Day|06-19 Juneteenth National Independence Day|07-04 United States of America's Independence Day|09-02 Labor Day|10-14 Columbus Day|11-05 Election Day|11-11 Veterans Day|11-28 Thanksgiving Day|12-25 Christmas Day"},
    {USA, 2025, "01-01 New Year's Day|01-20 Birthday of Martin Luther King|01-20 Inauguration Day|02-17 Washington's Birthday|04-18 Good Friday|04-20 Easter Sunday|05-17 Armed Forces Day|05-26 Memorial Day|06-14 Flag Day|06-19 Juneteenth National Independence Day|07-04 United States of America's Independence Day|09-01 Labor Day|10-13 Columbus Day|11-04 Election Day|11-11 Veterans Day|11-27 Thanksgiving Day|12-25 Christmas Day"},
    {USA, 2026, "01-01 New Year's Day|01-19 Birthday of Martin Luther King|02-16 Washington's Birthday|04-03 Good Friday|04-05 Easter Sunday|05-16 Armed Forces Day|05-25 Memorial Day|06-14 Flag Day|06-19 Juneteenth National Independence Day|07-04 United States of America's Independence Day|09-07 Labor Day|10-12 Columbus Day|11-03 Election Day|11-11 Veterans Day|11-26 Thanksgiving Day|12-25 Christmas Day"},
    {Greenland, 2023, "01-01 Nytårsdag|04-06 Skærtorsdag|04-07 Langfredag|04-09 Påskedag|04-10 2. Påskedag|05-05 Store bededag|05-18 Kristi Himmelfartsdag|05-28 Pinsedag|05-29 2. Pinsedag|06-05 Grundlovsdag|06-21 Inuiattut ullorsiorneq|12-25 Juledag|12-26 2. Juledag"},
    {Greenland, 2024, "01-01 Nytårsdag|03-28 Skærtorsdag|03-29 Langfredag|03-31 Påskedag|04-01 2. Påskedag|04-26 Store bededag|05-09 Kristi Himmelfartsdag|05-19 Pinsedag|05-20 2. Pinsedag|06-05 Grundlovsdag|06-21 Inuiattut ullorsiorneq|12-25 Juledag|12-26 2. Juledag"},
    {Greenland, 2025, "01-01 Nytårsdag|04-17 Skærtorsdag|04-18 Langfredag|04-20 Påskedag|04-21 2. Påskedag|05-16 Store bededag|05-29 Kristi Himmelfartsdag|06-05 Grundlovsdag|06-08 Pinsedag|06-09 2. Pinsedag|06-21 Inuiattut ullorsiorneq|12-25 Juledag|12-26 2. Juledag"},
    {Greenland, 2026, "01-01 Nytårsdag|04-02 Skærtorsdag|04-03 Langfredag|04-05 Påskedag|04-06 2. Påskedag|05-01 Store bededag|05-14 Kristi Himmelfartsdag|05-24 Pinsedag|05-25 2. Pinsedag|06-05 Grundlovsdag|06-21 Inuiattut ullorsiorneq|12-25 Juledag|12-26 2. Juledag"},
    {France, 2023, "01-01 Nouvel an|04-09 Paques|04-10 Lundi de paques|05-01 Fête du travail|05-08 Fête de la Victoire 1945|05-18 Ascension|05-28 Pentecôte|05-29 Lundi de pentecôte|07-14 Fête nationale|08-15 Assumption|11-01 Toussaint|11-11 Armistice|12-25 Noel"},
    {France, 2024, "01-01 Nouvel an|03-31 Paques|04-01 Lundi de paques|05-01 Fête du travail|05-08 Fête de la Victoire 1945|05-09 Ascension|05-19 Pentecôte|05-20 Lundi de pentecôte|07-14 Fête nationale|08-15 Assumption|11-01 Toussaint|11-11 Armistice|12-25 Noel"},
    {France, 2025, "01-01 Nouvel an|04-20 Paques|04-21 Lundi de paques|05-01 Fête du travail|05-08 Fête de la Victoire 1945|05-29 Ascension|06-08 Pentecôte|06-09 Lundi de pentecôte|07-14 Fête nationale|08-15 Assumption|11-01 Toussaint|11-11 Armistice|12-25 Noel"},
    {France, 2026, "01-01 Nouvel an|04-05 Paques|04-06 Lundi de paques|05-01 Fête du travail|05-08 Fête de la Victoire 1945|05-14 Ascension|05-24 Pentecôte|05-25 Lundi de pentecôte|07-14 Fête nationale|08-15 Assumption|11-01 Toussaint|11-11 Armistice|12-25 Noel"},
};

} // namespace

// Turns each packed calendar and the list built for the same country and year into pairs of date
// and name, and compares them as a whole. A day too many, a missing day, a day listed twice or one
// differing letter in a name all fail.
TEST(StdDatoHolidays, NamedDaysOf2023To2026EqualTheOfficialCalendars)
{
    for (const OfficialYear& c : Official) {
        std::vector<std::pair<QDate, QString>> expected;
        // The names hold letters outside ASCII, so the bytes must be read as UTF-8 before they are
        // split and compared.
        for (const QString& item : QString::fromUtf8(c.Days).split(QLatin1Char('|'))) {
            // The first five characters are the date and mid(6) below skips the space after them.
            // For Denmark 2023 the item "05-05 Store bededag" becomes 5 May 2023 with the name
            // "Store bededag".
            const QDate day = QDate::fromString(QStringLiteral("%1-%2").arg(c.Year).arg(item.left(5)), Qt::ISODate);
            expected.emplace_back(day, item.mid(6));
        }
        // The expected strings list Sundays only where they have a name of their own, such as
        // Easter Sunday, so the list must be built without the weekly Sundays.
        const TStdDato dato = HolidaysOnly(c.Country, c.Year);
        std::vector<std::pair<QDate, QString>> built;
        for (const THoliDay& h : dato.Liste())
            built.emplace_back(h.Date, h.NativeName);
        // Sorting both sides makes the test independent of the order in which the list is built.
        // Pairs compare by date first and then by name, which settles days with two names: 20
        // January 2025 is both Martin Luther King's birthday and Inauguration Day in the USA.
        std::sort(expected.begin(), expected.end());
        std::sort(built.begin(), built.end());
        EXPECT_EQ(built, expected) << CountryLocaleName(c.Country).toStdString() << " " << c.Year;
    }
}

// Each case asks for one name in one year and expects it on exactly one date or not at all. Most
// cases stand on either side of a change in the law, so a rule applied a year early or late is
// caught.
TEST(StdDatoHolidays, DaysThatMovedByLawFollowTheYear)
{
    // The default QDate() stands for a name that must be missing from the list in that year.
    struct Case {
        TCountryLocale Country;
        int Year;
        const char* Name;
        QDate Expected; // invalid: not listed
    };
    // Store bededag is the fourth Friday after Easter, 26 days on: 9 April 2023 gives 5 May, and
    // 31 March 2024 gives 26 April, which only Greenland still lists. Buß- und Bettag moves
    // between 16 and 22 November, and 2022 and 2023 are the two ends. Washington's Birthday goes
    // from the fixed 22 February in 1970 to the third Monday, the 15th, in 1971. The November day
    // is listed as "Armistice" in 1975 but as "Veterans Day" in 1978, so each name is also checked
    // for absence.
    const Case cases[] = {
        {Denmark, 2023, "Store bededag", D(2023, 5, 5)},
        {Denmark, 2024, "Store bededag", QDate()},
        {Greenland, 2024, "Store bededag", D(2024, 4, 26)},
        {Germany, 2023, "Buß- und Bettag", D(2023, 11, 22)},
        {Germany, 2017, "Buß- und Bettag", D(2017, 11, 22)},
        {Germany, 2021, "Buß- und Bettag", D(2021, 11, 17)},
        {Germany, 2022, "Buß- und Bettag", D(2022, 11, 16)},
        {USA, 2021, "Inauguration Day", D(2021, 1, 20)},
        {USA, 2022, "Inauguration Day", QDate()},
        {USA, 1933, "Inauguration Day", D(1933, 3, 4)},
        {USA, 2020, "Juneteenth National Independence Day", QDate()},
        {USA, 1970, "Washington's Birthday", D(1970, 2, 22)},
        {USA, 1971, "Washington's Birthday", D(1971, 2, 15)},
        {USA, 1970, "Decoration Day", D(1970, 5, 30)},
        {USA, 1971, "Memorial Day", D(1971, 5, 31)},
        {USA, 1975, "Armistice", D(1975, 10, 27)},
        {USA, 1975, "Veterans Day", QDate()},
        {USA, 1978, "Veterans Day", D(1978, 11, 11)},
        {USA, 1978, "Armistice", QDate()},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the days of one country and year from reaching the
        // next.
        const TStdDato dato = HolidaysOnly(c.Country, c.Year);
        // All matches are collected instead of stopping at the first, so a name listed twice in a
        // year fails as well.
        QList<QDate> found;
        for (const THoliDay& h : dato.Liste())
            if (h.NativeName == QString::fromUtf8(c.Name))
                found.append(h.Date);
        // An invalid date becomes an empty list, so "not listed" and "listed on this date" go
        // through the same comparison.
        const QList<QDate> expected = c.Expected.isValid() ? QList<QDate>{c.Expected} : QList<QDate>{};
        EXPECT_EQ(found, expected) << c.Name << " " << c.Year;
    }
}

// Shows which name wins when a date is in the list twice, and that the language is chosen when the
// name is asked for.
TEST(StdDatoNames, AHolidayNameWinsOverSundayAndEnglishNamesAreAnswered)
{
    TStdDato dato; // Denmark, Sundays and holidays
    // SetYear fills the list as well as setting the year; no call to MakeHoliDays is needed before
    // the lookups.
    dato.SetYear(2024);
    // 31 March 2024 is listed both as a Sunday and as Easter Day, and the name of the holiday has
    // to be the answer although the Sunday entry comes first in the list.
    EXPECT_EQ(dato.GetHolidayName(D(2024, 3, 31)), QStringLiteral("Påskedag"));
    // Palm Sunday has no entry of its own in Denmark, so the plain word for Sunday is given.
    EXPECT_EQ(dato.GetHolidayName(D(2024, 3, 24)), QStringLiteral("Søndag"));
    // An ordinary Monday has no name. QString compares null and empty as equal, so either is
    // accepted.
    EXPECT_EQ(dato.GetHolidayName(D(2024, 3, 25)), QString());
    // This Friday would have been Store bededag, which Denmark no longer lists from 2024.
    EXPECT_EQ(dato.GetHolidayName(D(2024, 4, 26)), QString());
    // Language is changed without building the list again, and the next lookup already answers in
    // English. The entries therefore have to carry both names.
    dato.Language = hdEnglish;
    EXPECT_EQ(dato.GetHolidayName(D(2024, 6, 5)), QStringLiteral("Constitution Day"));
    EXPECT_EQ(dato.GetHolidayName(D(2024, 3, 24)), QStringLiteral("Sunday"));

    TStdDato usa;
    usa.Country = USA;
    // Country has to be set before this call, since the list is built here for the country the
    // object has at that moment.
    usa.SetYear(2024);
    // English names of a country that has only English ones are the native ones.
    usa.Language = hdEnglish;
    // The fourth Thursday of November 2024, found under its only name.
    EXPECT_EQ(usa.GetHolidayName(D(2024, 11, 28)), QStringLiteral("Thanksgiving Day"));
}

// Checks the word for Sunday in two places, the function that gives it and the first entry of the
// list, for each country in the table.
TEST(StdDatoNames, TheWordForSundayFollowsTheCountry)
{
    const std::pair<TCountryLocale, const char*> cases[] = {
        {Germany, "Sonntag"}, {Denmark, "Søndag"}, {Norway, "Søndag"},   {Sweden, "Söndag"},
        {USA, "Sunday"},      {Greenland, "Sapaat"}, {France, "Dimanche"}};
    for (const auto& [country, word] : cases) {
        TStdDato dato;
        dato.Country = country;
        // Called directly with a year, this builds the list with Sundays on, which is the default.
        dato.MakeHoliDays(2024);
        EXPECT_EQ(dato.SundayStr(), QString::fromUtf8(word));
        // Sundays are listed ahead of the named days, so entry 0 is the first Sunday, 7 January
        // 2024, and not New Year's Day on the 1st.
        EXPECT_EQ(dato.GetHoliDay(0)->Date, D(2024, 1, 7));
        EXPECT_EQ(dato.GetHoliDay(0)->NativeName, QString::fromUtf8(word));
        // The English name is the same for all countries, whatever the native word.
        EXPECT_EQ(dato.GetHoliDay(0)->EnglishName, QStringLiteral("Sunday"));
    }
}

// The result holds day numbers in the order of the list, neither sorted nor stripped of
// duplicates. A caller that wants unique days has to see to that itself.
TEST(StdDatoMonths, DaysOfAMonthComeInListOrderWithSundayHolidaysTwice)
{
    TStdDato dato;
    dato.SetYear(2024);
    // The five Sundays come first, then Skærtorsdag, Langfredag and Påskedag. The 31st appears
    // twice because it is both a Sunday and Easter Day.
    EXPECT_EQ(dato.GetHolidaysInMonth(3), (QList<int>{3, 10, 17, 24, 31, 28, 29, 31}));
    // 13 to 24 are the months of the same year.
    EXPECT_EQ(dato.GetHolidaysInMonth(14), (QList<int>{4, 11, 18, 25}));
    // Month 14 means 14 - 12 = 2, and the year stays the one passed in; it does not move on to
    // February 2025.
    EXPECT_EQ(dato.GetHolidaysInMonth(14, 2024), dato.GetHolidaysInMonth(2, 2024));
    // 0 and 25 lie just outside the accepted months 1 to 24 and give an empty list.
    EXPECT_TRUE(dato.GetHolidaysInMonth(0).isEmpty());
    EXPECT_TRUE(dato.GetHolidaysInMonth(25).isEmpty());
    // Another year than the list's holds nothing.
    EXPECT_TRUE(dato.GetHolidaysInMonth(3, 2025).isEmpty());
}

// Checks that the two switches choose what goes into the list and that an index outside it gives a
// null pointer.
TEST(StdDatoMonths, MarkingSwitchesAndListBounds)
{
    TStdDato dato;
    // The switch takes effect when the list is built, so it is set before SetYear.
    dato.MarkHolidays = false;
    dato.SetYear(2024);
    // The Sundays of 2024 run from 7 January to 29 December, which is 52 entries.
    EXPECT_EQ(dato.Count(), 52);
    // Christmas Day 2024 is a Wednesday, so with holidays off nothing names it.
    EXPECT_EQ(dato.GetHolidayName(D(2024, 12, 25)), QString());
    dato.MarkHolidays = true;
    dato.MarkSunday = false;
    // The year is the same as before, yet the list must be built again for the changed switches.
    // If SetYear returned early on an unchanged year, the count would still be 52.
    dato.SetYear(2024);
    // The same eleven days as in the Danish calendar for 2024 above, so the valid indexes are 0 to
    // 10.
    EXPECT_EQ(dato.Count(), 11);
    EXPECT_NE(dato.GetHoliDay(10), nullptr);
    EXPECT_EQ(dato.GetHoliDay(11), nullptr);
    EXPECT_EQ(dato.GetHoliDay(-1), nullptr);
    // With Sundays off, a Sunday that is no holiday has no name either.
    EXPECT_EQ(dato.GetHolidayName(D(2024, 3, 24)), QString());
    // An entry made without an English name takes over the native one, so a lookup in English
    // never comes back blank for it.
    EXPECT_EQ(THoliDay(QStringLiteral("Juledag"), QString(), D(2024, 12, 25)).EnglishName, QStringLiteral("Juledag"));
}

} // namespace vendrix
