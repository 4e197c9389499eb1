// The parts of the availability figures that need no database: the grouping of
// count records by month, year and period, the hotel list's order, and the NULLs
// an extended total dataset keeps for zero counts.

#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/availability/OccupancyClients.h"
#include "types/HotelInfo.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Feeds small hand-made values to the count grouping, the hotel list and the totals client, and
// compares what comes back with literal figures. Count builds one record whose ID is the date
// written as yyyymmdd digits and whose only filled breakdown slot is room type 0. The tests share
// nothing else: each builds its own containers, so their order does not matter.
TOccupanyCountRec Count(int AID, int ATotal, int ASold, int ARoomType0)
{
    TOccupanyCountRec r;
    r.Clear(true);
    r.ID = AID;
    r.TotalUnits = ATotal;
    r.Sold = ASold;
    r.RoomType[0] = ARoomType0;
    r.MaxRoomTypeIndex = 0;
    return r;
}

TEST(AvailabilityComponentTypes, GroupingJoinsTheSameMonthOfTwoYears)
{
    TOccupancyCountList days;
    for (const TOccupanyCountRec& r :
         {Count(20240130, 19, 3, 7), Count(20240131, 19, 4, 8), Count(20240201, 19, 5, 9), Count(20250101, 19, 6, 10)})
        days.Update(r, false, 0, -1, -1, -1, -1);
    // By month the group ID is the month alone, so 1 holds three January days: 3 x 19 = 57 units
    // and 3 + 4 + 6 = 13 sold. By year, 2024 sells 3 + 4 + 5 = 12. RT0 is not summed: it stays 7.
    struct Case {
        TOccupancyFrequence Frequence;
        // ID, total units, sold, RT0 per group
        std::vector<std::array<int, 4>> Want;
    } cases[] = {
        {ocDay, {{20240130, 19, 3, 7}, {20240131, 19, 4, 8}, {20240201, 19, 5, 9}, {20250101, 19, 6, 10}}},
        // January 2024 and January 2025 are one group; it keeps its first member's breakdown.
        {ocMonth, {{1, 57, 13, 7}, {2, 19, 5, 9}}},
        {ocYear, {{2024, 57, 12, 7}, {2025, 19, 6, 10}}},
        {ocAll, {{-1, 76, 18, 7}}},
    };
    for (const Case& c : cases) {
        TOccupancyCountList groups;
        TAvailabilityComponent::GroupCountList(days, groups, c.Frequence);
        std::vector<std::array<int, 4>> got;
        for (int i = 0; i < groups.Count(); ++i) {
            const TOccupanyCountRec& r = groups.Items(i);
            got.push_back({r.ID, r.TotalUnits, r.Sold, r.RoomType[0]});
        }
        EXPECT_EQ(got, c.Want) << "frequence " << c.Frequence;
    }
}

TEST(AvailabilityComponentTypes, HotelListIsOrderedByHotelNumber)
{
    THotelInfoList hotels;
    std::vector<int> appendedAt;
    for (int hotel : {3, 1, 2})
        appendedAt.push_back(hotels.Add({hotel, hotel * 10}));
    // Add returns the place at the moment of the append, so it is no lasting index: hotel 3 got 0
    // but ends up at 2.
    EXPECT_EQ(appendedAt, (std::vector<int>{0, 1, 2}));
    std::vector<int> order;
    for (int i = 0; i < hotels.Count(); ++i)
        order.push_back(hotels[i].HotelNumber);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hotels[0].HotelCustomerNumber, 10) << "a hotel keeps its customer number through the sort";
    EXPECT_EQ(hotels.IndexOf(2), 1);
    EXPECT_EQ(hotels.IndexOf(4), -1);
}

TEST(AvailabilityComponentTypes, ExtendedTotalsKeepZeroAsNull)
{
    struct Case {
        bool Extended;
        bool WantNull;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        TOccupancyTotalClient totals(c.Extended, {.RoomTypes = 2});
        totals.Append();
        totals.SetNumber(20240301);
        totals.SetVacant(0);
        totals.SetSold(3);
        // A plain dataset has no PAX column, yet this call must pass there without throwing.
        totals.SetInt(QStringLiteral("PAX"), 0);
        totals.SetIndexed(QStringLiteral("RT"), 1, 4);
        if (c.Extended) {
            EXPECT_ANY_THROW(totals.SetIndexed(QStringLiteral("RT"), 2, 1)) << "a count without its column";
        }
        totals.Post();
        // The raw field is read here because Vacant() gives 0 for a NULL as well and could not
        // tell the two apart.
        EXPECT_EQ(totals.FieldByName(QStringLiteral("Vacant")).isNull(), c.WantNull) << "extended " << c.Extended;
        EXPECT_EQ(totals.Vacant(), 0);
        EXPECT_EQ(totals.Sold(), 3);
        // In the plain dataset the write of 4 is dropped silently and reads back as 0.
        EXPECT_EQ(totals.Indexed(QStringLiteral("RT"), 1), c.Extended ? 4 : 0);
        EXPECT_EQ(totals.Indexed(QStringLiteral("RT"), 2), 0) << "no column beyond the room types";
        EXPECT_EQ(totals.FieldExists(QStringLiteral("PAX")), c.Extended);
    }
}

} // namespace

} // namespace vendrix
