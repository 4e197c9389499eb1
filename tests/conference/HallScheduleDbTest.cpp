// The hall schedule on a database: the plain-text rule an event gets, which days
// a rule holds, a hall type's opening hours of a day from its events, the day
// the server is asked about, and the events loaded for the scheduler by hotel.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallTypeFX.h"
#include "conference/halls/ScheduleFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "rooms/RoomFXReads.h"
#include "schema/defs/ScheduleDef.h"
#include "types/HallTypeResourceType.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

QDateTime At(const QDate& ADay, int AHour, int AMinute = 0)
{
    return QDateTime(ADay, QTime(AHour, AMinute));
}

// 8 January 2024 is a Monday, and the tests count days from it: two days on is the Wednesday,
// seven on the next Monday. The rule texts spell the same date out as 20240108, so moving this
// constant means changing them too.
const QDate kMonday(2024, 1, 8);

// Sets up two hall types of the same kind, type 4 (code S) in hotel 1 and type 5 (code T) in hotel
// 2, so a test can tell a result picked by type or by hotel from one that takes every event. The
// Schedule table starts empty and each test adds its own events.
class HallSchedule : public THallsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already work on db and add hall
        // types to it.
        THallsTest::SetUp();
        RegisterConference();
        db.CreateTable(OrvantaDef().Schedule());
        AddType(4, QStringLiteral("S"), 1, int(htrtHallSchedule));
        AddType(5, QStringLiteral("T"), 2, int(htrtHallSchedule));
    }

    // Writes an event past the classes under test, with plain SQL. An empty rule is stored as
    // NULL, which makes the event a one-off held only on its own date; any other text is stored as
    // given, unchecked, so a test can rely on exactly the rule it wrote.
    void AddEvent(int AResource, const QDateTime& AStart, const QDateTime& AFinish, const QString& ARule)
    {
        db.Exec("INSERT INTO Schedule (ResourceID, Start, Finish, RecurrenceInfoTranslated, Caption)"
                " VALUES (:r, :s, :f, :t, 'Open')",
                P({{"r", AResource},
                   {"s", RoomTimeStamp(AStart)},
                   {"f", RoomTimeStamp(AFinish)},
                   {"t", ARule.isEmpty() ? QVariant() : QVariant(ARule)}}));
    }
};

TEST_F(HallSchedule, AnEventsRuleIsWrittenAsNineFields)
{
    // The only event in the table: the load below brings it in as the row to be written, and the
    // SELECTs further down can do without a WHERE. The second case rewrites the rule the first one
    // left.
    AddEvent(4, At(kMonday, 8), At(kMonday, 17), QString());
    struct Case {
        const char* Name;
        TDays Days;
        QString Text;
    };
    for (const Case& c : {
             // Traced for the first case: count 5, then 1, day type 0 for cxdtDay, the finish as
             // 20240331, the days 13 (Monday is 1, Wednesday 3), interval 2, pattern 1 for weekly,
             // the start as 20240108, and 1. The hours 8 and 17 of start and finish do not show in
             // the text. Without days the fifth field is empty but its comma stays, so there are
             // still nine.
             Case{"every 2 weeks on Monday and Wednesday", TDays{dMonday, dWednesday},
                  "5,1,0,20240331,13,2,1,20240108,1"},
             Case{"no days", TDays{}, "5,1,0,20240331,,2,1,20240108,1"},
         }) {
        TXStateGuard work(QStringLiteral("HallScheduleTest"));
        TScheduleFX events(work.State());
        events.LoadHallTypeData(QDateTime(), QDateTime(), nullptr, QString(), -1);
        events.WriteRecurrence(5, 1, 2, 1, At(kMonday, 8), At(QDate(2024, 3, 31), 17), cxdtDay, c.Days, cxreWeekly);
        // The new rule is set on the loaded row first, sent to the database here and committed
        // next; the checks read the table itself, so they come after both. The caption must
        // survive, as only the rule is meant to change.
        events.ApplyClientUpdates();
        work.Commit();
        EXPECT_EQ(Value("SELECT RecurrenceInfoTranslated FROM Schedule").toString(), c.Text) << c.Name;
        EXPECT_EQ(Value("SELECT Caption FROM Schedule").toString(), QStringLiteral("Open")) << c.Name;
    }
}

TEST(HallScheduleRules, ARuleHoldsItsDays)
{
    struct Case {
        const char* Name;
        QString Rule;
        QDate Day;
        bool Occurs;
    };
    const QDate wednesday = kMonday.addDays(2);
    // The seventh field is the pattern: 0 daily, 1 weekly, 2 monthly, 3 yearly. A count of 0 and
    // an empty finish set no end. Count 3 on days 13 from 8 January gives the 8th, 10th and 15th,
    // so the 17th is out. In monthly rules the second and third fields work together: 15,0 is the
    // 15th, 2,6 the second Tuesday, 5,9 the last Friday, which is 26 January even though that
    // month has only four Fridays. A yearly rule keeps its month, 12, in the sixth field.
    for (const Case& c : {
             Case{"weekly, the Wednesday of the first week", "0,0,0,20240331,13,2,1,20240108,0", wednesday, true},
             Case{"weekly every 2 weeks, the week between", "0,0,0,20240331,13,2,1,20240108,0", kMonday.addDays(7),
                  false},
             Case{"weekly every 2 weeks, the third Monday", "0,0,0,20240331,13,2,1,20240108,0", kMonday.addDays(14),
                  true},
             Case{"weekly, a Tuesday", "0,0,0,20240331,13,1,1,20240108,0", kMonday.addDays(1), false},
             Case{"weekly, after the finish", "0,0,0,20240131,13,1,1,20240108,0", QDate(2024, 2, 5), false},
             Case{"weekly, before the start", "0,0,0,20240131,13,1,1,20240108,0", QDate(2024, 1, 1), false},
             Case{"three occurrences, the third", "3,0,0,,13,1,1,20240108,0", kMonday.addDays(7), true},
             Case{"three occurrences, the fourth", "3,0,0,,13,1,1,20240108,0", kMonday.addDays(9), false},
             Case{"daily every 3 days", "0,0,0,,,3,0,20240108,0", kMonday.addDays(6), true},
             Case{"daily every 3 days, a day off", "0,0,0,,,3,0,20240108,0", kMonday.addDays(4), false},
             Case{"monthly on the 15th", "0,15,0,,,1,2,20240101,0", QDate(2024, 2, 15), true},
             Case{"monthly on the second Tuesday", "0,2,6,,,1,2,20240101,0", QDate(2024, 1, 9), true},
             Case{"monthly on the last Friday", "0,5,9,,,1,2,20240101,0", QDate(2024, 1, 26), true},
             Case{"yearly on 24 December", "0,24,0,,,12,3,20231224,1", QDate(2024, 12, 24), true},
             Case{"not nine fields", "0,0,0,,13,1,1", wednesday, false},
             Case{"a day that is no digit", "0,0,0,,1x,1,1,20240108,0", wednesday, false},
         }) {
        // A text that cannot be read may give no rule at all. The && then yields false without
        // touching the empty optional, and the round trip below is skipped.
        const std::optional<TScheduleRecurrence> rule = TScheduleRecurrence::FromText(c.Rule);
        EXPECT_EQ(rule && rule->OccursOn(c.Day), c.Occurs) << c.Name;
        // Whatever is read must be written back character for character, empty fields included, so
        // a change to the reading needs its match in the writing.
        if (rule) {
            EXPECT_EQ(rule->ToText(), c.Rule) << c.Name << " written back as read";
        }
    }
}

TEST_F(HallSchedule, AHallTypesOpeningHoursComeFromItsEvents)
{
    // Type 4: Mondays and Wednesdays 08:00-17:00 in January, a one-off Friday
    // 12 January 09:00-11:00 and a Wednesday evening 19:00-21:00 on 10 January.
    AddEvent(4, At(kMonday, 8), At(kMonday, 17), QStringLiteral("0,0,0,20240131,13,1,1,20240108,0"));
    AddEvent(4, At(QDate(2024, 1, 12), 9), At(QDate(2024, 1, 12), 11), QString());
    AddEvent(4, At(QDate(2024, 1, 10), 19), At(QDate(2024, 1, 10), 21), QString());
    // Type 5 is open daily from 06:00 to 23:00. If its events leaked into the answer for type 4,
    // the Tuesday would be found and the Monday would show the wrong hours.
    AddEvent(5, At(kMonday, 6), At(kMonday, 23), QStringLiteral("0,0,0,,,1,0,20240101,0"));
    struct Case {
        const char* Name;
        QDateTime Asked;
        bool Found;
        QDateTime Opening;
        QDateTime Closing;
    };
    const QDate wednesday = kMonday.addDays(2);
    // Opening is the earliest start and closing the latest finish of the events held that day: on
    // the Wednesday 08:00-17:00 and 19:00-21:00 give 08:00-21:00, the gap between them lost. The
    // weekly event's hours are moved from 8 January to the day asked, whose own time plays no
    // part. On a day without events both results are midnight of that day, not invalid times. 5
    // February is a Monday, but the rule ends on 31 January.
    for (const Case& c : {
             Case{"a Monday", At(kMonday, 14, 30), true, At(kMonday, 8), At(kMonday, 17)},
             Case{"the Wednesday with an evening", At(wednesday, 0), true, At(wednesday, 8), At(wednesday, 21)},
             Case{"a Tuesday", At(kMonday.addDays(1), 10), false, At(kMonday.addDays(1), 0), At(kMonday.addDays(1), 0)},
             Case{"the one-off Friday", At(QDate(2024, 1, 12), 10), true, At(QDate(2024, 1, 12), 9),
                  At(QDate(2024, 1, 12), 11)},
             Case{"a Monday in February", At(QDate(2024, 2, 5), 10), false, At(QDate(2024, 2, 5), 0),
                  At(QDate(2024, 2, 5), 0)},
         }) {
        QDateTime opening;
        QDateTime closing;
        EXPECT_EQ(TScheduleFX::GetOpenCloseTimeForHallType(c.Asked, 4, opening, closing), c.Found) << c.Name;
        EXPECT_EQ(opening, c.Opening) << c.Name;
        EXPECT_EQ(closing, c.Closing) << c.Name;
    }
}

// Carries the date out of RecordDay, a free function with no other way to hand it to the test.
QDateTime GAskedDay;

// Stands in for the stored procedure: notes the date it was given and answers that nothing was
// found, leaving the opening and closing parameters unset.
int RecordDay(TDbState&, TProcParams& AParams)
{
    GAskedDay = AParams.ParamByName(QStringLiteral("ADateTime")).Value.toDateTime();
    AParams.ParamByName(QStringLiteral("AFound")).Value = false;
    return 0;
}

TEST_F(HallSchedule, TheServerIsAskedAboutTheDayAtMidnight)
{
    // The parameters are declared here because RecordDay looks them up by name, so these names and
    // its own must stay the same.
    TStoredProcRegistry::Register(QStringLiteral("GetSchedulerExpressData"),
                                  {TProcParam{QStringLiteral("AResourceID"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ADateTime"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AFound"), ftBoolean, ptOutput, {}},
                                   TProcParam{QStringLiteral("AOpeningDateTime"), ftDateTime, ptOutput, {}},
                                   TProcParam{QStringLiteral("ACloseDateTime"), ftDateTime, ptOutput, {}}},
                                  &RecordDay, true);
    QDateTime opening;
    QDateTime closing;
    EXPECT_FALSE(TScheduleFX::GetOpenCloseTimeForHallType(At(kMonday, 14, 30), 4, opening, closing));
    // Asked at 14:30, the server gets 00:00 of the same day: the time is cut off before the call.
    EXPECT_EQ(GAskedDay, At(kMonday, 0));
    // The registration above is not tied to this test's lifetime, so the conference procedures are
    // registered again. The checks before it are EXPECTs, which go on after a failure, so this
    // line is still reached then.
    RegisterConference();
}

TEST_F(HallSchedule, TheSchedulerLoadsTheEventsOfAHotelsHallTypes)
{
    AddEvent(4, At(kMonday, 8), At(kMonday, 17), QString());
    AddEvent(5, At(kMonday, 8), At(kMonday, 17), QString());
    AddEvent(99, At(kMonday, 8), At(kMonday, 17), QString()); // no such type
    struct Case {
        const char* Name;
        int Hotel;
        QList<int> Resources;
    };
    // Hotel -1 sets no limit and so keeps the event of the unknown type 99; a real hotel drops it,
    // as no type links it to one. Both bounds are midnight of the Monday, yet its events from
    // 08:00 are expected.
    for (const Case& c : {
             Case{"every hotel", -1, {4, 5, 99}},
             Case{"hotel 1", 1, {4}},
             Case{"hotel 2", 2, {5}},
         }) {
        TScheduleFX events;
        events.LoadHallTypeData(At(kMonday, 0), At(kMonday, 0), nullptr, QStringLiteral("1"), c.Hotel);
        QList<int> resources;
        TBasicClient& rows = events.Client();
        for (rows.First(); !rows.Eof(); rows.Next())
            resources << rows.FieldByName(QStringLiteral("ResourceID")).toInt();
        // The order of loading is not what is tested, so the numbers are sorted before comparing.
        std::sort(resources.begin(), resources.end());
        EXPECT_EQ(resources, c.Resources) << c.Name;
    }
    // The types are opened before their dataset is passed on, and declared before the events so
    // that they outlive them. With hotel 2 only the event of type 5 is loaded, so the first row
    // must show T.
    THallTypeFX types;
    types.Open();
    TScheduleFX events;
    events.LoadHallTypeData(At(kMonday, 0), At(kMonday, 0), &types.ActiveDataset(), QString(), 2);
    events.Client().First();
    EXPECT_EQ(events.Client().FieldByName(QStringLiteral("HallType")).toString(), QStringLiteral("T"))
        << "the hall type's code beside its event";
}

} // namespace

} // namespace vendrix
