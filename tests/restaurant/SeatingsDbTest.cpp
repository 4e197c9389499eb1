// The seatings and the table types of departments on a database: the table type's
// seating for a time of the business day, a seating's period across midnight and
// at the day start, the guests booked within a seating, and the department links.

#include "RestaurantFixture.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "restaurant/SeatingFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

using Seatings = TRestaurantTest;

// The tests use this date as the business day itself, not as the calendar date of a moment. A
// query for 01:00 on kDay therefore means the early hours that close 1 March's business day.
const QDate kDay(2026, 3, 1);

} // namespace

// Results are seating numbers, with 0 for none. Seating 1 starts at 18:00 and seating 2 is the
// late one that ends at 02:00; both come from the fixture, the other two are added here.
TEST_F(Seatings, SeatingsTheTableTypesSeatingIsTheLatestToStartAtOrBeforeTheTime)
{
    // The two extra seatings separate the rules: 3 starts while seating 1 still runs, and 4 starts
    // later still but for table type 4. At 20:15 type 3 must give 3, although 4 is the latest
    // start of them all.
    AddSeating(3, QTime(19, 30), QTime(22, 0));
    AddSeating(4, QTime(20, 0), QTime(23, 0), 4);
    const struct {
        const char* Why;
        int Type;
        QTime At;
        int Seating;
    } cases[] = {
        {"before the first seating", 3, QTime(17, 59), 0},
        {"at the start of the first", 3, QTime(18, 0), 1},
        {"after a later start of the type", 3, QTime(19, 45), 3},
        {"another type's seating is not the type's", 3, QTime(20, 15), 3},
        {"after midnight in the late seating", 3, QTime(1, 0), 2},
        {"a type without seatings", 9, QTime(20, 0), 0},
        {"the other type", 4, QTime(20, 15), 4},
    };
    // At 19:45 the starts 18:00 and 19:30 have both passed and the later one wins, giving 3. At
    // 01:00 a plain clock comparison would find no start at or before it; counted within the
    // business day it lies after 22:00, giving 2.
    for (const auto& c : cases)
        EXPECT_EQ(TSeatingFX::GetSeatingID(nullptr, c.Type, QDateTime(kDay, c.At)), c.Seating) << c.Why;
    EXPECT_EQ(TSeatingFX::GEtSeatingEndTime(nullptr, 2).time(), QTime(2, 0));
    // An unknown seating number gives an invalid date-time, so a caller has to test isValid()
    // before using the result.
    EXPECT_FALSE(TSeatingFX::GEtSeatingEndTime(nullptr, 99).isValid());
}

// A clock time before the day start falls on the next calendar date. A start exactly at the day
// start stays on the day, while an end exactly there closes the day: 18:00 to 07:00 ends on 2
// March.
TEST_F(Seatings, SeatingsAPeriodLiesOnTheBusinessDay)
{
    const struct {
        const char* Why;
        QTime Start, End;
        QString DayStart;
        QDateTime From, To;
    } cases[] = {
        {"an evening", QTime(18, 0), QTime(23, 0), "07:00", QDateTime(kDay, QTime(18, 0)),
         QDateTime(kDay, QTime(23, 0))},
        {"across midnight", QTime(22, 0), QTime(2, 0), "07:00", QDateTime(kDay, QTime(22, 0)),
         QDateTime(kDay.addDays(1), QTime(2, 0))},
        {"ending at the day start", QTime(18, 0), QTime(7, 0), "07:00", QDateTime(kDay, QTime(18, 0)),
         QDateTime(kDay.addDays(1), QTime(7, 0))},
        {"starting at the day start", QTime(7, 0), QTime(9, 0), "07:00", QDateTime(kDay, QTime(7, 0)),
         QDateTime(kDay, QTime(9, 0))},
    };
    for (const auto& c : cases) {
        QDateTime from, to;
        // The period comes from the span passed in, not from the stored seating with that number:
        // number 1 is given four different pairs of times.
        TSeatingFX::Period(TSeatingSpan{1, c.Start, c.End}, kDay, c.DayStart, from, to);
        EXPECT_EQ(from, c.From) << c.Why;
        EXPECT_EQ(to, c.To) << c.Why;
    }
    // The comma list keeps its order and drops what is no stored seating.
    const QList<TSeatingSpan> spans = TSeatingFX::Spans(QStringLiteral("2, x, 99,1"));
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0].Number, 2);
    EXPECT_EQ(spans[0].End, QTime(2, 0));
    EXPECT_EQ(spans[1].Number, 1);
    EXPECT_TRUE(TSeatingFX::Spans(QString()).isEmpty());
}

TEST_F(Seatings, SeatingsTheGuestsWithinASeatingAreTheOpenTableLinesOverlappingIt)
{
    // 18:00-21:00 on 1 March: lines 1 and 2 overlap it; 3 ends exactly at its
    // start; 4 is a hall booking; 5 is cancelled; 6 lies in the late seating.
    AddLine(1, 901, 301, "20260301", "17:00", "20260301", "18:30", 1, 2);
    AddLine(2, 902, 302, "20260301", "20:30", "20260301", "22:30", 1, 4);
    AddLine(3, 903, 303, "20260301", "16:00", "20260301", "18:00", 1, 8);
    AddLine(4, 904, 310, "20260301", "18:00", "20260301", "21:00", 0, 16);
    AddLine(5, 905, 301, "20260301", "19:00", "20260301", "20:00", 1, 32);
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 7 WHERE ReservationConfLineNumber = 5");
    AddLine(6, 906, 301, "20260302", "00:30", "20260302", "01:30", 1, 64);
    const struct {
        int Seating;
        int Adults, Children1;
    } cases[] = {{1, 2 + 4, 2}, {2, 4 + 64, 2}};
    for (const auto& c : cases) {
        TSeatingFX seating;
        seating.SelectForSeatingSetup();
        seating.Open();
        ASSERT_TRUE(seating.Locate(QStringLiteral("SeatingNumber"), {c.Seating}));
        // Starting at -1 makes a call that leaves its results untouched fail, even where 0 is
        // expected.
        int adults = -1, children1 = -1, children2 = -1;
        // No seating number is passed: the totals belong to the row that Locate has just made
        // current.
        seating.GetTotalPaxWithinSeating(QDateTime(kDay, QTime(12, 0)), QDateTime(kDay, QTime(7, 0)), 1, adults,
                                         children1, children2);
        EXPECT_EQ(adults, c.Adults) << "seating " << c.Seating;
        EXPECT_EQ(children1, c.Children1) << "seating " << c.Seating;
        EXPECT_EQ(children2, 0);
        seating.GetTotalPaxWithinSeating(QDateTime(kDay, QTime(12, 0)), QDateTime(kDay, QTime(7, 0)), 2, adults,
                                         children1, children2);
        // adults still holds the first call's total here, so 0 shows that the call resets its
        // results when nothing matches.
        EXPECT_EQ(adults, 0) << "another hotel's tables";
    }
}

TEST_F(Seatings, SeatingsADepartmentsTableTypesAreAddedOnceAndGiveItsDefault)
{
    EXPECT_EQ(THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(21), 0) << "no rows";
    {
        // The block ends the unit of work before the checks read the table. Adding type 3 twice
        // must leave one row, hence 2 rows in total.
        TXStateGuard unit(QStringLiteral("SeatingsTest"));
        THallTypeDepartmentXTabFX::Add(unit.State(), 4, QStringLiteral("1"), 21);
        THallTypeDepartmentXTabFX::Add(unit.State(), 3, QStringLiteral("1"), 21);
        THallTypeDepartmentXTabFX::Add(unit.State(), 3, QStringLiteral("1"), 21);
        unit.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TableTypeDepXtab WHERE FK_DepartmentNumber = 21")), 2);
    EXPECT_TRUE(THallTypeDepartmentXTabFX::Exists(nullptr, 3, QStringLiteral("1"), 21));
    EXPECT_FALSE(THallTypeDepartmentXTabFX::Exists(nullptr, 3, QStringLiteral("2"), 21));
    // Type 4 was linked first and is still passed over when the default is chosen.
    EXPECT_EQ(THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(21), 3) << "the hall type is no table kind";

    THallTypeDepartmentXTabFX list;
    list.SelectDepartmentList(3);
    list.Open();
    ASSERT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(list.FieldByName(QStringLiteral("Name")).toString(), QStringLiteral("Bar"));
    // The same object is closed before it is given its next selection.
    list.Close();
    list.SelectForHotelSetup();
    list.Open();
    ASSERT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(list.FieldByName(QStringLiteral("Selected")).toInt(), 0);

    {
        TXStateGuard unit(QStringLiteral("SeatingsTest"));
        THallTypeDepartmentXTabFX::Remove(unit.State(), 3, QStringLiteral("1"), 21);
        unit.Commit();
    }
    // The link to type 4 is still stored after the removal, yet the default falls back to 0 and
    // not to 4.
    EXPECT_EQ(THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(21), 0);
}

} // namespace vendrix
