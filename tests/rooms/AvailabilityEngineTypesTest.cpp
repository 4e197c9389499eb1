// The availability vocabulary: date keys, the merging of count records, the
// parameters' hotel text and period, and the retry of a call that meets locks.

#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "rooms/availability/AvailabilityTL.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A date key is year * 10000 + month * 100 + day, so 5 March 2024 gives 20240305. The time of day
// is dropped: 13:05 on the last day of 1999 still gives 19991231.
TEST(AvailabilityEngineTypes, DateKeys)
{
    EXPECT_EQ(TAvailabilityCL::DateToID(QDateTime(QDate(1999, 12, 31), QTime(13, 5))), 19991231);
    EXPECT_EQ(TAvailabilityCL::DateToID(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), 20240305);
    EXPECT_EQ(TAvailabilityCL::IDToDate(20240229).date(), QDate(2024, 2, 29));
    // The way back raises on a key that names no real day: 29 February outside a leap year, month
    // 13, and month and day 0.
    for (int impossible : {20230229, 20241301, 20240000})
        EXPECT_THROW(TAvailabilityCL::IDToDate(impossible), EOrvantaException) << impossible;
}

// Builds a count record for the merge tests. Clear runs first because the fields set after it must
// survive. The tests that fill breakdown arrays pass true for AExtended.
TOccupanyCountRec Record(int AID, int ATotal, int ASold, bool AExtended)
{
    TOccupanyCountRec r;
    r.Clear(AExtended);
    r.ID = AID;
    r.TotalUnits = ATotal;
    r.Sold = ASold;
    return r;
}

TEST(AvailabilityEngineTypes, UpdateMerges)
{
    struct Case {
        const char* Name;
        bool AddTotals;
        int WantTotal;
    } cases[] = {{"totals kept", false, 10}, {"totals added", true, 17}};
    // Update answers the position of the record it touched. The earlier date goes in front of the
    // first one, so it also answers 0, and the repeated 20240102 is then found at 1. Sold is
    // summed in both cases (3 + 2 = 5), while TotalUnits becomes 10 + 7 = 17 only when AddTotals
    // is set.
    for (const Case& c : cases) {
        TOccupancyCountList list;
        EXPECT_EQ(list.Update(Record(20240102, 10, 3, false), c.AddTotals, -1, -1, -1, -1, -1), 0) << c.Name;
        EXPECT_EQ(list.Update(Record(20240101, 5, 1, false), c.AddTotals, -1, -1, -1, -1, -1), 0) << c.Name;
        EXPECT_EQ(list.Update(Record(20240102, 7, 2, false), c.AddTotals, -1, -1, -1, -1, -1), 1) << c.Name;
        ASSERT_EQ(list.Count(), 2) << c.Name;
        EXPECT_EQ(list.Items(0).ID, 20240101) << c.Name;
        EXPECT_EQ(list.Items(1).TotalUnits, c.WantTotal) << c.Name;
        EXPECT_EQ(list.Items(1).Sold, 5) << c.Name;
    }
}

TEST(AvailabilityEngineTypes, UpdateBreakdowns)
{
    TOccupancyCountList list;
    // A new record keeps its breakdowns as given, whatever the indexes say.
    TOccupanyCountRec first = Record(1, 0, 0, true);
    first.RoomType[4] = 6;
    first.IsClosed[2] = true;
    list.Update(first, false, -1, -1, -1, -1, -1);
    EXPECT_EQ(list.Items(0).RoomType[4], 6);
    EXPECT_EQ(list.Items(0).MaxRoomTypeIndex, -1);

    // The same ID again, so this record is merged into the first one instead of being inserted.
    TOccupanyCountRec second = Record(1, 0, 0, true);
    second.RoomType[4] = 1;
    second.Segment[3] = 2;
    second.Allotment[1] = 5;
    second.TotalAllotments = 8;
    second.RoomType[7] = 9;
    second.Confirmed = 3;
    // The indexes name the slots to merge: room type 4, segment 3, channel 2 and allotment 1, with
    // -1 for none, and room type 7 as an extra one. Slot 4 becomes 6 + 1 = 7 and slot 7 becomes 0
    // + 9 = 9. Each highest index grows from -1 to the largest slot merged, which is 7 for room
    // types.
    list.Update(second, false, 4, 3, -1, 2, 1, TRoomTypeIndexes{7});
    const TOccupanyCountRec& r = list.Items(0);
    EXPECT_EQ(r.RoomType[4], 7);
    EXPECT_EQ(r.RoomType[7], 9);
    EXPECT_EQ(r.MaxRoomTypeIndex, 7);
    EXPECT_EQ(r.Segment[3], 2);
    EXPECT_EQ(r.MaxSegmentIndex, 3);
    EXPECT_EQ(r.Allotment[1], 5);
    EXPECT_EQ(r.TotalAllotments, 8);
    EXPECT_EQ(r.Confirmed, 3);
    // Once closed, a channel stays closed.
    EXPECT_TRUE(r.IsClosed[2]);
    EXPECT_EQ(r.MaxChannelIndex, 2);
}

TEST(AvailabilityEngineTypes, CountersOverflowRaises)
{
    TOccupancyCountList list;
    list.Update(Record(1, 0, std::numeric_limits<int>::max(), false), false, -1, -1, -1, -1, -1);
    // The stored Sold is already the largest int, so adding 1 must raise instead of wrapping to a
    // negative count.
    EXPECT_THROW(list.Update(Record(1, 0, 1, false), false, -1, -1, -1, -1, -1), EOrvantaException);
}

TEST(AvailabilityEngineTypes, ParamsHotelTextAndPeriod)
{
    struct Case {
        int Hotel;
        const char* List;
        const char* Want;
    } cases[] = {{-1, "", ""}, {0, "", "0"}, {3, "", "3"}, {3, "1,2", "1,2"}};
    for (const Case& c : cases) {
        TRoomBookingStatusParams p;
        p.HotelNumber = c.Hotel;
        p.HotelNumberStr = QLatin1String(c.List);
        EXPECT_EQ(p.HotelText(), QLatin1String(c.Want)) << c.Hotel << c.List;
    }
    TRoomBookingStatusParams swapped;
    swapped.StartDate = QDateTime(QDate(2024, 1, 9), QTime(0, 0));
    swapped.EndDate = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    // The period may be given in reverse: FirstDate answers the earlier day and LastDate the later
    // one, whichever field holds it.
    EXPECT_EQ(swapped.FirstDate(), QStringLiteral("20240102"));
    EXPECT_EQ(swapped.LastDate(), QStringLiteral("20240109"));
    TRoomBookingStatusParams cleared = swapped;
    cleared.Clear();
    EXPECT_EQ(cleared.HotelNumber, -1);
    EXPECT_EQ(cleared.SoldRoomType, rorIncluded);
    EXPECT_TRUE(cleared.DoOpen && cleared.CalculateOccupied);
    EXPECT_FALSE(cleared.IncludeAllotment || cleared.IncludeOccupiedInOFS || cleared.IncludeSegments
                 || cleared.IncludePointOfSale);
}

// Only the lock error is retried, with at most five attempts. Waits fall between attempts, so five
// attempts make four waits, and the error of the fifth goes out to the caller.
TEST(AvailabilityEngineTypes, LockRetry)
{
    struct Case {
        const char* Name;
        int Failures;
        int Code;
        int WantAttempts;
        int WantWaits;
        bool WantThrow;
    } cases[] = {
        {"five lock failures", 5, 1222, 5, 4, true},
        {"four lock failures then through", 4, 1222, 5, 4, false},
        {"another error is not retried", 5, 1205, 1, 0, true},
    };
    for (const Case& c : cases) {
        int attempts = 0;
        // The wait is a setting shared by the whole process. It is kept short here and set to 1000
        // after the loop for whatever runs next.
        SetLockRetryWait(20);
        QElapsedTimer clock;
        clock.start();
        const auto attempt = [&] {
            // The counter is raised before the check, so it also counts failed attempts. With
            // Failures at 4, the fifth call gets through.
            if (++attempts <= c.Failures)
                throw EDbError(QStringLiteral("Lock request time out"), QStringLiteral("5"), c.Code);
        };
        if (c.WantThrow)
            EXPECT_THROW(RunWithLockRetry(attempt), EDbError) << c.Name;
        else
            EXPECT_NO_THROW(RunWithLockRetry(attempt)) << c.Name;
        EXPECT_EQ(attempts, c.WantAttempts) << c.Name;
        // The waits are the only pauses.
        EXPECT_GE(clock.elapsed(), 20 * c.WantWaits) << c.Name;
        // At 20 ms a wait, four waits must take at least 80 ms and stay under 580 ms. The 500 ms
        // leave room for a slow machine, yet a single wait of 1000 would still show.
        EXPECT_LT(clock.elapsed(), 20 * c.WantWaits + 500) << c.Name;
    }
    SetLockRetryWait(1000);
}

} // namespace

} // namespace vendrix
