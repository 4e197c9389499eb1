// Recurrence patterns on a database: a save stores the pattern, its ware binding,
// every occurrence and its rules; the occurrences match dateutil's rrule
// (tools/recurrence_oracle.py) where the rules are stated alike; the edge cases of
// the generators, the refusals, the overlap code, the delete and the selections.

#include "conference/recurrence/RecurringPatternFX.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "schema/defs/ProductRecurringPatternXtabDef.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"
#include "schema/defs/WareDef.h"
#include "settings/SettingsFixture.h"
#include "support/GoldenFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Builds a record with a 09:00 to 10:00 window that the tests then adjust. An invalid AEnd means
// no end date and an ACount of 0 means no limit by number. What AEach stands for depends on the
// period: a step for most, but the day of the month for a yearly pattern on a fixed day.
TRecurringPatternRecord Pattern(TRecurringPeriod APeriod, const QDate& AStart, const QDate& AEnd, int AEach,
                                int ACount = 0)
{
    TRecurringPatternRecord r;
    r.Name = QStringLiteral("Test");
    r.StartTime = QStringLiteral("09:00");
    r.EndTime = QStringLiteral("10:00");
    r.RecurringPeriod = APeriod;
    r.StartRecurringDateTime = AStart.startOfDay();
    // An invalid date becomes a null QDateTime, which the save takes as an open end.
    r.EndRecurringDateTime = AEnd.isValid() ? AEnd.startOfDay() : QDateTime();
    r.Each = AEach;
    r.EndRecurringOccurence = ACount;
    // The rule kinds as text. The overlap check compares them between patterns on the same ware,
    // so tests of that check replace this value.
    r.RecurringRuleStr = QStringLiteral("4");
    return r;
}

// Writes an occurrence as start|end to the minute, the form in which the expected occurrences are
// written, so that whole lists can be compared as text.
QString Window(const QDateTime& AStart, const QDateTime& AEnd)
{
    return AStart.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char('|')
           + AEnd.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Reads a date column whether the driver hands it over as a QDateTime or as text. Text is cut to
// 16 characters, which drops seconds and fractions: 2025-06-02 08:00:00 becomes 2025-06-02 08:00.
// Either a T or a space may part date and time.
QDateTime Moment(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    const QString text = AValue.toString().left(16);
    return QDateTime::fromString(text, text.contains(QLatin1Char('T')) ? QStringLiteral("yyyy-MM-ddTHH:mm")
                                                                       : QStringLiteral("yyyy-MM-dd HH:mm"));
}

class RecurrencePatterns : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // The tables a pattern is spread over, with the product binding and the wares. They are
        // made for each test, so the counts over whole tables further down see the rows of one
        // test only.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RecurringPattern(), &c.RecurringPatternSpecified(), &c.RecurringRule(),
                 &c.RecurringPatternWareXTab(), &c.ProductRecurringPatternXtab(), &c.Ware()})
            db.CreateTable(*def);
    }

    // Saves in a unit of its own; the id, or raises.
    int Save(const TRecurringPatternRecord& APattern, int AWare = -1, const QList<TRecurringRuleValue>& ARules = {},
             int* ACode = nullptr)
    {
        // The commit comes before the id is returned, so the reads that follow find the stored
        // rows. ACode is handed through and may stay null when the caller has no interest in the
        // overlap.
        TXStateGuard work(QStringLiteral("RecurrencePatternsTest"));
        int id = 0;
        EXPECT_TRUE(TRecurringPatternMX::SaveRecurringPattern(work.State(), AWare, APattern, ARules, id, ACode));
        work.Commit();
        return id;
    }

    // Reads the stored occurrences of one pattern in order of their start. The order matters
    // because callers compare complete lists, and no row may be marked as deleted.
    QStringList Occurrences(int APattern)
    {
        QSqlQuery q = db.Exec("SELECT StartDateTime, EndDateTime, Deleted FROM RecurringPatternSpecified"
                              " WHERE FK_RecurringPatternId = :p ORDER BY StartDateTime",
                              P({{"p", APattern}}));
        QStringList out;
        while (q.next()) {
            EXPECT_FALSE(q.value(2).toBool());
            out << Window(Moment(q.value(0)), Moment(q.value(1)));
        }
        return out;
    }

    // Keeps the first ten characters of each window, the start date. A pattern with several slots
    // a day would give the same day more than once.
    QStringList Days(int APattern)
    {
        QStringList days;
        for (const QString& w : Occurrences(APattern))
            days << w.left(10);
        return days;
    }
};

TEST_F(RecurrencePatterns, TheStoredOccurrencesMatchTheRruleOracle)
{
    const TGoldenCase golden(QStringLiteral("conference"), QStringLiteral("recurrence"));
    const QJsonArray cases = QJsonDocument::fromJson(golden.Read(QStringLiteral("oracle.json"))).array();
    // A missing or unreadable file would parse to an empty array and the loop would pass without
    // testing anything, so a minimum number of cases is demanded first.
    ASSERT_GT(cases.size(), 10);
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const QJsonObject p = c.value(QStringLiteral("pattern")).toObject();
        const QString end = p.value(QStringLiteral("end")).toString();
        // An empty end in the file becomes an invalid QDate and so an open end. Numbers the file
        // leaves out read as 0.
        TRecurringPatternRecord r = Pattern(TRecurringPeriod(p.value(QStringLiteral("period")).toInt()),
                                            QDate::fromString(p.value(QStringLiteral("start")).toString(), Qt::ISODate),
                                            end.isEmpty() ? QDate() : QDate::fromString(end, Qt::ISODate),
                                            p.value(QStringLiteral("each")).toInt(),
                                            p.value(QStringLiteral("count")).toInt());
        r.EachDay = p.value(QStringLiteral("eachDay")).toInt();
        r.Weekday = p.value(QStringLiteral("weekday")).toInt();
        r.Every = p.value(QStringLiteral("every")).toInt();
        r.EachMonth = p.value(QStringLiteral("eachMonth")).toInt();
        r.Daypattern = p.value(QStringLiteral("daypattern")).toInt();
        QStringList expected;
        for (const QJsonValue& o : c.value(QStringLiteral("occurrences")).toArray())
            expected << o.toString();
        const std::string name = c.value(QStringLiteral("name")).toString().toStdString();
        // The comparison covers the start and end times as well as the days.
        EXPECT_EQ(Occurrences(Save(r)), expected) << name;
    }
}

TEST_F(RecurrencePatterns, TheGeneratorsEdgeCases)
{
    // Weekly patterns without an end date, limited by number. ADays is a bit mask with Monday as
    // 1, Wednesday as 4, Friday as 16 and Sunday as 64, so 1 | 4 asks for Monday and Wednesday.
    const auto weekly = [](const QDate& AStart, int ADays, int ACount) {
        TRecurringPatternRecord r = Pattern(rpWeekly, AStart, QDate(), 1, ACount);
        r.Daypattern = ADays;
        return r;
    };
    const auto monthlyDay = [](int ADay, const QDate& AStart, const QDate& AEnd) {
        TRecurringPatternRecord r = Pattern(rpMonthly, AStart, AEnd, 1);
        r.EachDay = ADay;
        return r;
    };
    // In this yearly form Each carries the day of the month, not a step. Every at -1 selects the
    // fixed day over the nth weekday, and EachMonth counts from 0, so 1 is February.
    const auto yearlyDay = [](int ADay, int AMonth, const QDate& AStart, const QDate& AEnd) {
        TRecurringPatternRecord r = Pattern(rpYearly, AStart, AEnd, ADay);
        r.Every = -1;
        r.EachMonth = AMonth;
        return r;
    };
    struct Case {
        const char* Name;
        TRecurringPatternRecord Pattern;
        QStringList Days;
    };
    // A day the month lacks moves to the month's last day: day 31 gives 29 February 2024, and 29
    // February gives the 28th in 2025. The last two cases start where the ISO week belongs to
    // another year than the date: 1 January 2021 is in week 53 of 2020, and 30 December 2024 in
    // week 1 of 2025.
    for (const Case& c : {
             Case{"daily every 2 days, 1 to 10 March",
                  Pattern(rpDaily, {2025, 3, 1}, {2025, 3, 10}, 2),
                  {"2025-03-01", "2025-03-03", "2025-03-05", "2025-03-07", "2025-03-09"}},
             Case{"Monday and Wednesday, 3 times",
                  weekly({2025, 3, 3}, 1 | 4, 3),
                  {"2025-03-03", "2025-03-05", "2025-03-10"}},
             Case{"day 31 falls on the month's last day",
                  monthlyDay(31, {2024, 1, 1}, {2024, 4, 30}),
                  {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"}},
             Case{"no occurrence after the end date",
                  monthlyDay(25, {2025, 1, 1}, {2025, 3, 20}),
                  {"2025-01-25", "2025-02-25"}},
             Case{"29 February on the 28th in a common year",
                  yearlyDay(29, 1, {2024, 1, 1}, {2026, 12, 31}),
                  {"2024-02-29", "2025-02-28", "2026-02-28"}},
             Case{"a start in ISO week 53 of the year before",
                  weekly({2021, 1, 1}, 16, 2),
                  {"2021-01-01", "2021-01-08"}},
             Case{"30 December 2024 is the first Monday", weekly({2024, 12, 30}, 1, 2), {"2024-12-30", "2025-01-06"}},
         }) {
        EXPECT_EQ(Days(Save(c.Pattern)), c.Days) << c.Name;
    }
}

using RecurrencePatternsRange = RecurrencePatterns;

// dateutil's rrule as the Debian python3 has it: reads a list of rules (freq,
// start, until or count, interval, bymonth, bymonthday, weekday with nth) and
// writes the days of each.
const char* const kRruleOracle = R"(
import json, sys
from datetime import datetime
from dateutil.rrule import MONTHLY, YEARLY, rrule, weekday
out = []
for c in json.load(sys.stdin):
    rule = {k: c[k] for k in ("bymonth", "bymonthday", "interval") if k in c}
    if "weekday" in c:
        rule["byweekday"] = weekday(c["weekday"], c["nth"])
    until = datetime.strptime(c["until"], "%Y-%m-%d").replace(hour=23, minute=59) if c.get("until") else None
    days = rrule(YEARLY if c["freq"] == "yearly" else MONTHLY, dtstart=datetime.strptime(c["start"], "%Y-%m-%d"),
                 until=until, count=c.get("count") or None, **rule)
    out.append([d.strftime("%Y-%m-%d") for d in days])
print(json.dumps(out))
)";

// Runs the script above once for the whole list and returns the days of each rule in the order
// given. If the interpreter or dateutil is absent, the expectations fail and the list comes back
// empty, which the caller's size check catches.
QList<QStringList> RruleDays(const QJsonArray& ARules)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kRruleOracle)});
    python.write(QJsonDocument(ARules).toJson());
    // The script reads its input up to the end of the stream. Without closing the channel it would
    // wait for more, and the wait below, which has no time limit, would never return.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(-1));
    EXPECT_EQ(python.exitCode(), 0) << "python3-dateutil (scripts/setup.sh): "
                                    << python.readAllStandardError().toStdString();
    QList<QStringList> days;
    for (const QJsonValue& rule : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList list;
        for (const QJsonValue& day : rule.toArray())
            list << day.toString();
        days << list;
    }
    return days;
}

// Each case states one recurrence twice, as a pattern for the save and as a rule for rrule, and
// the two lists of days must agree. The ranges begin or end close to an occurrence, where one is
// most easily lost or added.
TEST_F(RecurrencePatternsRange, MonthlyAndYearlyKeepEveryOccurrenceOfTheRangeAsRruleDoes)
{
    // Day Each of month EachMonth + 1 every year.
    const auto yearlyDay = [](int ADay, int AMonth, const QDate& AStart, const QDate& AEnd, int ACount = 0) {
        TRecurringPatternRecord r = Pattern(rpYearly, AStart, AEnd, ADay, ACount);
        r.Every = -1;
        r.EachMonth = AMonth;
        return r;
    };
    // The last Monday of May every year.
    const auto lastMondayOfMay = [](const QDate& AStart, const QDate& AEnd, int ACount = 0) {
        // Each stays 0 because the weekday form of a yearly pattern has no use for it. Every at 4
        // means the last such weekday, Weekday 0 is Monday and EachMonth 4 is May.
        TRecurringPatternRecord r = Pattern(rpYearly, AStart, AEnd, 0, ACount);
        r.Every = 4;
        r.Weekday = 0;
        r.EachMonth = 4;
        return r;
    };
    const auto monthlyDay = [](int ADay, int AEach, const QDate& AStart, const QDate& AEnd, int ACount = 0) {
        TRecurringPatternRecord r = Pattern(rpMonthly, AStart, AEnd, AEach, ACount);
        r.EachDay = ADay;
        return r;
    };
    // EachDay at 0 turns the monthly pattern from a fixed day to the nth weekday, here the last
    // (Every 4) Friday (Weekday 4).
    const auto lastFriday = [](int AEach, const QDate& AStart, const QDate& AEnd, int ACount = 0) {
        TRecurringPatternRecord r = Pattern(rpMonthly, AStart, AEnd, AEach, ACount);
        r.EachDay = 0;
        r.Every = 4;
        r.Weekday = 4;
        return r;
    };
    // Completes a rule with what the pattern already states, so start and limit are not written a
    // second time. ARule is taken by value, which leaves the shared rules below unchanged.
    const auto rule = [](const char* AFreq, const TRecurringPatternRecord& APattern, QJsonObject ARule) {
        ARule[QStringLiteral("freq")] = QLatin1String(AFreq);
        ARule[QStringLiteral("start")] = APattern.StartRecurringDateTime.date().toString(Qt::ISODate);
        // A number of occurrences goes before an end date, and only one of them is passed. The
        // script extends the end to 23:59, so an occurrence on the end day itself still counts.
        if (APattern.EndRecurringOccurence > 0)
            ARule[QStringLiteral("count")] = APattern.EndRecurringOccurence;
        else
            ARule[QStringLiteral("until")] = APattern.EndRecurringDateTime.date().toString(Qt::ISODate);
        // Only a monthly pattern has a step in Each. For 10 March every year Each is 10, the day,
        // and passing it as the interval would ask for every tenth year.
        if (APattern.Each > 1 && APattern.RecurringPeriod == rpMonthly)
            ARule[QStringLiteral("interval")] = APattern.Each;
        return ARule;
    };
    // The rules count months from 1 while EachMonth counts from 0, so March is 3 here and 2 in the
    // pattern. Weekdays start with Monday as 0 on both sides.
    const QJsonObject march10{{"bymonth", 3}, {"bymonthday", 10}};
    const QJsonObject mayLastMonday{{"bymonth", 5}, {"weekday", 0}, {"nth", -1}};
    // The month's last day stands for day 31.
    const QJsonObject lastDay{{"bymonthday", -1}};
    // With no month given, the last Friday of every month is meant.
    const QJsonObject friday{{"weekday", 4}, {"nth", -1}};
    struct Case {
        const char* Name;
        TRecurringPatternRecord Pattern;
        QJsonObject Rule;
        // Counted by hand where the case states them.
        QStringList Days;
    };
    // Empty Days means that no hand count is stated, not that no day is expected. For 30 May 2026
    // to 27 May 2029, the last Mondays of 2026 (the 25th) and 2029 (the 28th) fall outside, so
    // rrule gives 31 May 2027 and 29 May 2028.
    const Case cases[] = {
        {"10 March, the range from November to May",
         yearlyDay(10, 2, {2026, 11, 15}, {2028, 5, 1}),
         rule("yearly", yearlyDay(10, 2, {2026, 11, 15}, {2028, 5, 1}), march10),
         {"2027-03-10", "2028-03-10"}},
        {"10 March, the range ends on it",
         yearlyDay(10, 2, {2026, 3, 10}, {2028, 3, 10}),
         rule("yearly", yearlyDay(10, 2, {2026, 3, 10}, {2028, 3, 10}), march10),
         {"2026-03-10", "2027-03-10", "2028-03-10"}},
        {"10 March, 3 times from November",
         yearlyDay(10, 2, {2026, 11, 15}, {}, 3),
         rule("yearly", yearlyDay(10, 2, {2026, 11, 15}, {}, 3), march10),
         {"2027-03-10", "2028-03-10", "2029-03-10"}},
        {"last Monday of May, June to April three years on",
         lastMondayOfMay({2026, 6, 1}, {2029, 4, 30}),
         rule("yearly", lastMondayOfMay({2026, 6, 1}, {2029, 4, 30}), mayLastMonday),
         {"2027-05-31", "2028-05-29"}},
        {"last Monday of May, the end in May after it",
         lastMondayOfMay({2026, 6, 1}, {2029, 5, 31}),
         rule("yearly", lastMondayOfMay({2026, 6, 1}, {2029, 5, 31}), mayLastMonday),
         {"2027-05-31", "2028-05-29", "2029-05-28"}},
        {"last Monday of May, the end in May before it",
         lastMondayOfMay({2026, 5, 30}, {2029, 5, 27}),
         rule("yearly", lastMondayOfMay({2026, 5, 30}, {2029, 5, 27}), mayLastMonday),
         {}},
        {"last Monday of May, 2 times",
         lastMondayOfMay({2026, 6, 1}, {}, 2),
         rule("yearly", lastMondayOfMay({2026, 6, 1}, {}, 2), mayLastMonday),
         {}},
        {"day 31, the end inside April before its last day",
         monthlyDay(31, 1, {2025, 1, 15}, {2025, 4, 29}),
         rule("monthly", monthlyDay(31, 1, {2025, 1, 15}, {2025, 4, 29}), lastDay),
         {"2025-01-31", "2025-02-28", "2025-03-31"}},
        {"day 31, the end on April's last day",
         monthlyDay(31, 1, {2025, 1, 15}, {2025, 4, 30}),
         rule("monthly", monthlyDay(31, 1, {2025, 1, 15}, {2025, 4, 30}), lastDay),
         {"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30"}},
        {"day 31 every 2 months, the end in May",
         monthlyDay(31, 2, {2025, 2, 1}, {2025, 5, 10}),
         rule("monthly", monthlyDay(31, 2, {2025, 2, 1}, {2025, 5, 10}), lastDay),
         {"2025-02-28", "2025-04-30"}},
        {"day 31, 4 times",
         monthlyDay(31, 1, {2025, 1, 15}, {}, 4),
         rule("monthly", monthlyDay(31, 1, {2025, 1, 15}, {}, 4), lastDay),
         {}},
        {"last Friday, the end in May before it",
         lastFriday(1, {2025, 1, 10}, {2025, 5, 29}),
         rule("monthly", lastFriday(1, {2025, 1, 10}, {2025, 5, 29}), friday),
         {"2025-01-31", "2025-02-28", "2025-03-28", "2025-04-25"}},
        {"last Friday, the end in June",
         lastFriday(1, {2025, 1, 10}, {2025, 6, 2}),
         rule("monthly", lastFriday(1, {2025, 1, 10}, {2025, 6, 2}), friday),
         {"2025-01-31", "2025-02-28", "2025-03-28", "2025-04-25", "2025-05-30"}},
        {"last Friday every 2 months, the end in September before it",
         lastFriday(2, {2025, 1, 10}, {2025, 9, 25}),
         rule("monthly", lastFriday(2, {2025, 1, 10}, {2025, 9, 25}), friday),
         {}},
        {"last Friday, 3 times",
         lastFriday(1, {2025, 1, 10}, {}, 3),
         rule("monthly", lastFriday(1, {2025, 1, 10}, {}, 3), friday),
         {}},
    };
    // All rules go to Python in one run, and the answers are matched to the cases by position.
    QJsonArray rules;
    for (const Case& c : cases)
        rules << c.Rule;
    const QList<QStringList> oracle = RruleDays(rules);
    // Ends the test when the answers are missing or fewer than the cases, as the index below would
    // otherwise pair wrongly or compare nothing.
    ASSERT_EQ(oracle.size(), int(std::size(cases)));
    for (int i = 0; i < oracle.size(); ++i) {
        const Case& c = cases[i];
        const QStringList days = Days(Save(c.Pattern));
        EXPECT_EQ(days, oracle.at(i)) << c.Name;
        // The hand count is a second check that does not depend on how the rule was worded.
        if (!c.Days.isEmpty()) {
            EXPECT_EQ(days, c.Days) << c.Name;
        }
    }
}

// A daily pattern with Each at -1 means every day outside the weekend, and the weekend comes from
// the hotel's setting.
TEST_F(RecurrencePatterns, EveryWeekdayFollowsTheWeekendSetting)
{
    struct Case {
        const char* Name;
        // The weekend days as digits, with Monday as 1 and Sunday as 7. An invalid value means
        // that no setting is stored, which must act like 67.
        QVariant Setting;
        QStringList Days;
    };
    // 2 to 8 June 2025: Monday to Sunday.
    const QStringList workdays{"2025-06-02", "2025-06-03", "2025-06-04", "2025-06-05", "2025-06-06"};
    int row = 0;
    for (const Case& c : {Case{"no value", QVariant(), workdays}, Case{"6 and 7", QStringLiteral("67"), workdays},
                          Case{"Friday alone",
                               QStringLiteral("5"),
                               {"2025-06-02", "2025-06-03", "2025-06-04", "2025-06-05", "2025-06-07", "2025-06-08"}}}) {
        // The row of the case before is removed, so that the first case finds no value at all and
        // later ones only their own.
        db.Exec("DELETE FROM HotelSetup");
        if (c.Setting.isValid())
            row = StoreGlobal(hsDaysInWeekend, c.Setting);
        // The cache is cleared after the setting is written and before the save, or the generator
        // could still go by the weekend of the case before.
        THotelSetupTX::CacheClear(true);
        // With 5 as the setting, Friday 6 June drops out, while Saturday and Sunday count as
        // working days.
        EXPECT_EQ(Days(Save(Pattern(rpDaily, {2025, 6, 2}, {2025, 6, 8}, -1))), c.Days) << c.Name;
    }
    Q_UNUSED(row)
}

TEST_F(RecurrencePatterns, SlotsOneTimeAndOpenEnd)
{
    // The end time limits the start of the last slot, not its end. Hourly from 08:00 to 10:00
    // therefore gives slots at 08:00, 09:00 and 10:00, the last running to 11:00. Daypattern 1
    // keeps the Mondays, 2 and 9 June.
    TRecurringPatternRecord hourly = Pattern(rpHourly, {2025, 6, 2}, {2025, 6, 9}, 1);
    hourly.StartTime = QStringLiteral("08:00");
    hourly.EndTime = QStringLiteral("10:00");
    hourly.Daypattern = 1;
    EXPECT_EQ(Occurrences(Save(hourly)),
              (QStringList{"2025-06-02 08:00|2025-06-02 09:00", "2025-06-02 09:00|2025-06-02 10:00",
                           "2025-06-02 10:00|2025-06-02 11:00", "2025-06-09 08:00|2025-06-09 09:00",
                           "2025-06-09 09:00|2025-06-09 10:00", "2025-06-09 10:00|2025-06-09 11:00"}));

    // A one-time pattern is a single window from the start time on the first day to the end time
    // on the last, not one window a day. Its Each of 0 is accepted.
    TRecurringPatternRecord once = Pattern(rpNone, {2025, 5, 5}, {2025, 5, 7}, 0);
    once.StartTime = QStringLiteral("10:00");
    once.EndTime = QStringLiteral("12:00");
    EXPECT_EQ(Occurrences(Save(once)), QStringList{"2025-05-05 10:00|2025-05-07 12:00"});

    const QStringList open = Days(Save(Pattern(rpDaily, {2025, 1, 1}, QDate(), 1)));
    // Without an end date or a number, the occurrences stop after five years. 2025 to 2029 holds
    // one leap year, so 5 x 365 + 1 = 1826 days.
    ASSERT_EQ(open.size(), 1826);
    EXPECT_EQ(open.last(), QStringLiteral("2029-12-31")) << "five years after the first day";
}

TEST_F(RecurrencePatterns, AStepBelowOneOrNoTimeIsRefusedAndNothingRemains)
{
    // All seven days are set, so that the step of 0 is the only reason left for a refusal.
    TRecurringPatternRecord minutes = Pattern(rpMinutes, {2025, 1, 1}, {2025, 1, 2}, 0);
    minutes.Daypattern = 127;
    TRecurringPatternRecord badTime = Pattern(rpDaily, {2025, 1, 1}, {2025, 1, 2}, 1);
    badTime.StartTime = QStringLiteral("25:00");
    struct Case {
        const char* Name;
        TRecurringPatternRecord Pattern;
    };
    // For the daily pattern -1 is a valid value, the working days, so -2 stands for the negative
    // steps that are refused.
    for (const Case& c : {Case{"daily 0", Pattern(rpDaily, {2025, 1, 1}, {2025, 1, 2}, 0)},
                          Case{"daily -2", Pattern(rpDaily, {2025, 1, 1}, {2025, 1, 2}, -2)},
                          Case{"weekly 0", Pattern(rpWeekly, {2025, 1, 1}, {2025, 1, 2}, 0)},
                          Case{"monthly 0", Pattern(rpMonthly, {2025, 1, 1}, {2025, 1, 2}, 0)},
                          Case{"minutes 0", minutes}, Case{"no time of day", badTime}}) {
        TXStateGuard work(QStringLiteral("RecurrencePatternsTest"));
        int id = 0;
        EXPECT_THROW(TRecurringPatternMX::SaveRecurringPattern(work.State(), 5, c.Pattern, {}, id), EOrvantaException)
            << c.Name;
        // The unit is rolled back by hand after the exception, and the count is taken after that,
        // so it sees what the database keeps.
        work.Rollback();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RecurringPattern")), 0) << c.Name;
    }
}

TEST_F(RecurrencePatterns, SaveStoresRulesWareAndOverlapCodeAndDeleteTakesAll)
{
    // Each rule is its type, its value and its compare type, as the query on RecurringRule below
    // reads them back.
    const QList<TRecurringRuleValue> rules{{4, QStringLiteral("12"), 0}, {10, QStringLiteral("2"), 2}};
    int code = 0;
    TRecurringPatternRecord first = Pattern(rpDaily, {2025, 6, 1}, {2025, 6, 5}, 1);
    first.RecurringRuleStr = QStringLiteral("4,10");
    // This pattern covers 1 to 5 June on ware 50 with kinds 4 and 10. It stays stored while the
    // cases below are saved against it.
    const int a = Save(first, 50, rules, &code);
    EXPECT_EQ(code, TRecurringPatternMX::kNoOverlap);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RecurringRule WHERE RuleType = 10 AND RuleValue = '2'"
                                    " AND RuleCompareType = 2")),
              1);

    struct Case {
        const char* Name;
        int Ware;
        QString Rules;
        QDate Start;
        int Code;
    };
    // An overlap needs the same ware, a shared kind and a common day. The second pattern runs for
    // three days, so one from 5 June meets the first on that day, while one from 6 June does not,
    // although both kinds are shared.
    for (const Case& c : {Case{"same ware and kind, overlapping", 50, QStringLiteral("4"), {2025, 6, 5}, 8004},
                          Case{"other ware", 51, QStringLiteral("4"), {2025, 6, 5}, -1},
                          Case{"other kind", 50, QStringLiteral("1"), {2025, 6, 5}, -1},
                          Case{"after the other's days", 50, QStringLiteral("4,10"), {2025, 6, 6}, -1}}) {
        TRecurringPatternRecord second = Pattern(rpDaily, c.Start, c.Start.addDays(2), 1);
        second.RecurringRuleStr = c.Rules;
        // Reset so that a code left from the case before cannot pass for this one's answer.
        code = 0;
        // The save succeeds even when it overlaps, as the code only reports it. No rule values are
        // passed, so the kinds of the second pattern can come only from RecurringRuleStr.
        const int b = Save(second, c.Ware, {}, &code);
        EXPECT_EQ(code, c.Code) << c.Name;
        TXStateGuard work(QStringLiteral("RecurrencePatternsTest"));
        // Each second pattern is deleted again, so the next case is compared with the first
        // pattern alone.
        TRecurringPatternMX::DeleteRecurringPattern(work.State(), b);
        work.Commit();
    }

    // Save makes no product binding, so one is inserted by hand to give the delete a row to remove
    // there.
    db.Exec("INSERT INTO ProductRecurringPatternXtab (FK_ProductNumber, FK_RecurringPatternID) VALUES (3, :p)",
            P({{"p", a}}));
    {
        TXStateGuard work(QStringLiteral("RecurrencePatternsTest"));
        // An id of 0 is answered with true and must not raise.
        EXPECT_TRUE(TRecurringPatternMX::DeleteRecurringPattern(work.State(), 0));
        EXPECT_TRUE(TRecurringPatternMX::DeleteRecurringPattern(work.State(), a));
        work.Commit();
    }
    // The patterns of the cases are already gone, so every table must be empty once the first is
    // deleted with all its rows.
    for (const char* table : {"RecurringPattern", "RecurringPatternSpecified", "RecurringRule",
                              "RecurringPatternWareXTab", "ProductRecurringPatternXtab"})
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
}

TEST_F(RecurrencePatterns, PatternExistsCountsInFull)
{
    // Patterns 1 to 258 belong to ware 7, and 259 and 260 to ware 8. A count cut to one byte would
    // give 258 - 256 = 2 for ware 7.
    for (int i = 1; i <= 260; ++i) {
        db.Exec("INSERT INTO RecurringPattern (Id, Name, StartTime, EndTime, RecurringPeriod)"
                " VALUES (:i, 'P', '09:00', '10:00', 0)",
                P({{"i", i}}));
        db.Exec("INSERT INTO RecurringPatternWareXTab (FK_RecurringPatternId, FK_WareNumber) VALUES (:i, :w)",
                P({{"i", i}, {"w", i <= 258 ? 7 : 8}}));
    }
    EXPECT_EQ(TRecurringPatternFX::PatternExists(nullptr, 7), 258) << "more than a byte holds";
    EXPECT_EQ(TRecurringPatternFX::PatternExists(nullptr, 8), 2);
    // Ware 0 stands for all wares, so both groups are counted together.
    EXPECT_EQ(TRecurringPatternFX::PatternExists(nullptr, 0), 260);
}

TEST_F(RecurrencePatterns, SelectionsByRuleKindAndDay)
{
    TRecurringPatternRecord june = Pattern(rpDaily, {2025, 6, 1}, {2025, 6, 30}, 1);
    june.Name = QStringLiteral("June");
    const int a = Save(june, 50, {{25, QStringLiteral("1"), 0}});
    // Two Mondays in January, with no end date. The pattern is still selected for a day in July,
    // so the selection goes by the range of the pattern and not by its occurrences.
    TRecurringPatternRecord open = Pattern(rpWeekly, {2025, 1, 1}, QDate(), 1, 2);
    open.Name = QStringLiteral("Open");
    open.Daypattern = 1;
    // The second pattern has two rules on ware 51. This lets the cases tell a selection with one
    // row per pattern from one with a row per rule.
    const int b = Save(open, 51, {{25, QStringLiteral("1"), 0}, {4, QStringLiteral("3"), 0}});
    // Opens the query that a case has set up and walks it to the end, collecting one id per row,
    // so repeated rows show as repeated ids.
    const auto ids = [](TRecurringPatternFX& q) {
        q.Open();
        QList<int> out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldValue(q.FieldIndex(QStringLiteral("Id"))).toInt();
        return out;
    };
    struct Case {
        const char* Name;
        std::function<void(TRecurringPatternFX&)> Select;
        QList<int> Ids;
    };
    // A null QDateTime means no filter by date, rtUnknown any kind of rule and ware 0 every ware.
    // Selecting by ware gives a row per rule, so the pattern with two rules comes back twice.
    for (const Case& c : {
             Case{"a kind whatever the range",
                  [](TRecurringPatternFX& q) { q.SelectByRuleType(rtReportAutomationSchedule, QDateTime()); },
                  {a, b}},
             Case{"a kind on a day of June",
                  [](TRecurringPatternFX& q) {
                      // The pattern ends on 30 June, stored as the start of that day. A moment at
                      // 15:00 must still find it, so the last day counts in full.
                      q.SelectByRuleType(rtReportAutomationSchedule, QDateTime(QDate(2025, 6, 30), QTime(15, 0)));
                  },
                  {a, b}},
             Case{"a kind on a day of July",
                  [](TRecurringPatternFX& q) {
                      q.SelectByRuleType(rtReportAutomationSchedule, QDate(2025, 7, 1).startOfDay());
                  },
                  {b}},
             Case{"kinds", [](TRecurringPatternFX& q) { q.SelectByRuleTypes({rtNumberForSale}, QDateTime()); }, {b}},
             Case{"a ware's rules, one row each",
                  [](TRecurringPatternFX& q) { q.SelectWithWareNumber(51, rtUnknown, QDateTime()); },
                  {b, b}},
             Case{"every ware's rules of a kind",
                  [](TRecurringPatternFX& q) { q.SelectWithWareNumber(0, rtReportAutomationSchedule, QDateTime()); },
                  {a, b}},
         }) {
        TRecurringPatternFX q;
        c.Select(q);
        QList<int> got = ids(q);
        // The order of the rows is not under test. Sorting fits the expected lists, in which the
        // pattern saved first has the lower id.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.Ids) << c.Name;
    }
    TRecurringPatternSpecifiedFX occurrences;
    // Both days are included although the end is given as midnight: the occurrences at 09:00 on
    // 10, 11 and 12 June make 3. Each row also carries the value of the rule, read below.
    occurrences.SelectWithRecurringId(a, rtReportAutomationSchedule, QDate(2025, 6, 10).startOfDay(),
                                      QDate(2025, 6, 12).startOfDay());
    occurrences.Open();
    EXPECT_EQ(occurrences.RecordCount(), 3);
    EXPECT_EQ(occurrences.FieldValue(occurrences.FieldIndex(QStringLiteral("Value"))).toString(), QStringLiteral("1"));
    // An empty set of kinds is refused with an exception and not read as every kind.
    EXPECT_THROW(TRecurringPatternFX().SelectByRuleTypes({}, QDateTime()), EOrvantaException);
}

TEST_F(RecurrencePatterns, APatternReadsBackAsItsText)
{
    // The count of 3 does not appear in the text, only the step of 2 months does. The time is
    // given as 9:05 and must read back as 09:05.
    TRecurringPatternRecord r = Pattern(rpMonthly, {2025, 1, 1}, QDate(), 2, 3);
    r.Every = 4;
    r.Weekday = 4;
    r.StartTime = QStringLiteral("9:05");
    const int id = Save(r);
    EXPECT_EQ(TRecurringPatternFX::GetPatternString(id, false),
              QStringLiteral("From 09:05 to 10:00 on the Last Friday each 2 month(s)"));
    // The second argument chooses the opening words: true gives the start time alone, false the
    // span from start to end.
    EXPECT_EQ(TRecurringPatternFX::GetPatternString(id, true),
              QStringLiteral("At 09:05 on the Last Friday each 2 month(s)"));
    // No pattern has this id, and the answer is an empty text, not an exception.
    EXPECT_EQ(TRecurringPatternFX::GetPatternString(id + 1, true), QString());
}

} // namespace

// Works on records alone and needs no database, hence TEST without the fixture.
TEST(RecurrencePatternsText, TheTemplatesTakeTheirValuesUnpadded)
{
    // The expected day names of the weekly text and the month name of the yearly text come from
    // the default locale, so the test holds under other languages too. The other words, Second
    // Monday among them, stay English.
    const QLocale locale;
    const auto record = [](TRecurringPeriod APeriod) {
        TRecurringPatternRecord r;
        r.StartTime = QStringLiteral("08:00");
        r.EndTime = QStringLiteral("09:30");
        r.RecurringPeriod = APeriod;
        r.Each = 3;
        return r;
    };
    TRecurringPatternRecord weekly = record(rpWeekly);
    // 65 is 64 + 1, Sunday and Monday, listed in week order as days 1 and 7.
    weekly.Daypattern = 65;
    TRecurringPatternRecord noDays = record(rpWeekly);
    TRecurringPatternRecord yearly = record(rpYearly);
    // Every counts from 0, so 1 is the second. EachMonth 11 is December, which QLocale numbers 12.
    yearly.Every = 1;
    yearly.Weekday = 0;
    yearly.EachMonth = 11;
    TRecurringPatternRecord yearDay = record(rpYearly);
    // With Every at -1 the text is day and month as numbers: Each gives 24, and EachMonth 11 is
    // written as 12.
    yearDay.Every = -1;
    yearDay.Each = 24;
    yearDay.EachMonth = 11;
    TRecurringPatternRecord monthDay = record(rpMonthly);
    monthDay.EachDay = 15;
    struct Case {
        TRecurringPatternRecord Record;
        bool Exact;
        QString Text;
    };
    // An hourly pattern is written with its span even when the exact form is asked for, as the
    // slots need both times. A pattern by minutes has no text, and a mask without days leaves the
    // brackets empty.
    for (const Case& c : {
             Case{record(rpNone), true, QStringLiteral("At 08:00 one time")},
             Case{record(rpNone), false, QStringLiteral("From 08:00 to 09:30 one time")},
             Case{record(rpDaily), true, QStringLiteral("At 08:00 daily every 3 day(s)")},
             Case{weekly, false,
                  QStringLiteral("From 08:00 to 09:30 every 3 week(s) on (%1,%2)")
                      .arg(locale.dayName(1, QLocale::LongFormat), locale.dayName(7, QLocale::LongFormat))},
             Case{noDays, true, QStringLiteral("At 08:00 every 3 week(s) on ()")},
             Case{record(rpHourly), true, QStringLiteral("From 08:00 to 09:30 every 3 hour(s) on ()")},
             Case{monthDay, true, QStringLiteral("At 08:00 on 15. day each 3 month(s)")},
             Case{yearly, false,
                  QStringLiteral("From 08:00 to 09:30 on the Second Monday in %1")
                      .arg(locale.monthName(12, QLocale::LongFormat))},
             Case{yearDay, true, QStringLiteral("At 08:00 every 24. 12")},
             Case{record(rpMinutes), false, QString()},
         }) {
        EXPECT_EQ(TRecurringPatternFX::GetPatternString(c.Record, c.Exact), c.Text) << c.Text.toStdString();
    }
}

TEST(RecurrencePatternsText, ARuleSetIsWrittenAsItsNumbers)
{
    // The numbers come out in ascending order by value, so 4 stands before 13.
    EXPECT_EQ((TRecurringRuleSet{rtPax, rtPricePerTime, rtNumberForSale}).ToText(), QStringLiteral("1,4,13"));
    EXPECT_EQ(TRecurringRuleSet().ToText(), QString());
    // Blanks around a number are accepted. 31 is kept, while 40 is beyond what the set holds and
    // is dropped without an error.
    EXPECT_EQ(TRecurringRuleSet::FromText(QStringLiteral("1, 4,40,31")).Members(), (QList<int>{1, 4, 31}));
    // Text that is no number raises, unlike a number out of range.
    EXPECT_THROW(TRecurringRuleSet::FromText(QStringLiteral("1,x")), EOrvantaException);
}

} // namespace vendrix
