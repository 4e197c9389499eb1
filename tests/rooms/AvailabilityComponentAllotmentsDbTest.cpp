// The allotments of an availability count: per allotment of the hotel its free
// rooms per date and how much of it is used, and the breakdowns of a hotel with
// more than a hundred allotments and room types. Allotment 1 "Fair" holds 5 DBL
// on 10 to 12 January 2024.

#include "AllotmentsFixture.h"
#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/defs/AllotmentHotelNoteDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomBookingStatusInsaleDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"
#include "schema/defs/RoomtypeRoomTypeXTABDef.h"
#include "schema/defs/SegmentsDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class AvailabilityComponentAllotments : public TAllotmentsTest {
protected:
    void SetUp() override
    {
        TAllotmentsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RoomBookingStatus(), &c.RoomBookingStatusInsale(), &c.RoomBookingStatusYield(), &c.Segments(),
                 &c.PointOfSales(), &c.ReservationAddressXTab(), &c.ReservationAddress(), &c.RoomtypeRoomTypeXTAB(),
                 &c.AllotmentHotelNote()})
            db.CreateTable(*def);
        RegisterAvailabilityProcedures();
        UseHotelList({10, 20, 30});
        TRoomTypeFX::ReloadShared();
    }

    void TearDown() override
    {
        TRoomTypeFX::ReloadShared();
        TAllotmentsTest::TearDown();
    }
};

TEST_F(AvailabilityComponentAllotments, FreeRoomsAndUsePerAllotment)
{
    AddBooking(1, 0, doubleType, 0, "20240110", "20240111");
    TAvailabilityComponent component(cfRoomtype);
    ASSERT_TRUE(component.HasAllotments());
    TCalculateAvailabilityRec r;
    r.HotelNumberCSV = QStringLiteral("1");
    r.StartDate = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
    r.EndDate = QDateTime(QDate(2024, 1, 11), QTime(0, 0));
    r.PopulateExtendedData = edAllotment;
    ASSERT_TRUE(component.CalculateAvailability(r, false));
    EXPECT_EQ(component.AllotmentName(), QStringList{QStringLiteral("Fair")});
    EXPECT_EQ(component.AllotmentNumber(), QList<int>{1});
    TOccupancyTotalClient& totals = component.OccupancyTotal();
    struct Want {
        int Number, Free, UsedPercent;
    } wants[] = {{20240110, 4, 20}, {20240111, 5, 0}};
    for (const Want& w : wants) {
        ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {w.Number})) << w.Number;
        EXPECT_EQ(totals.Indexed(QStringLiteral("A"), 0), w.Free) << w.Number;
        EXPECT_EQ(totals.FreeAllotments(), w.Free) << w.Number;
        EXPECT_EQ(totals.Int(QStringLiteral("AllotmentOccPct")), w.UsedPercent) << w.Number;
    }
}

// A hotel's count is broken down over all its allotments and room types, not
// only the first hundred of each: hotel 1 gets 100 allotments more (101 in all,
// listed by name: "Fair", "Lot 002" to "Lot 101") and 99 room types more (101
// with DBL and BED), the last of each told apart.
TEST_F(AvailabilityComponentAllotments, TheHundredAndFirstAllotmentAndRoomTypeAreCounted)
{
    constexpr int kLast = 100;
    for (int allotment = 2; allotment <= kLast + 1; ++allotment) {
        AddAllotment(allotment, QStringLiteral("Lot %1").arg(allotment, 3, 10, QLatin1Char('0')), "20240110",
                     "20240110", 0, 10);
        AddLine(allotment, doubleType, "20240110", allotment == kLast + 1 ? 3 : 1);
    }
    int lastType = 0;
    for (int sort = 3; sort <= kLast + 1; ++sort)
        lastType = AddType(QStringLiteral("T%1").arg(sort), 1, 0, sort);
    AddRoom(901, 901, 1, lastType, 0);
    AddRoom(902, 902, 1, lastType, 0);
    AddBooking(0, 0, lastType, 901, "20240110", "20240111");
    TRoomTypeFX::ReloadShared();
    // The units of hotel 1's room types, counted from the rooms themselves.
    const int units = Scalar("SELECT COUNT(*) FROM Rooms R INNER JOIN RoomTypes T ON T.RoomTypeNumber ="
                             " R.RoomTypeNumber WHERE T.HotelNumber = 1");
    ASSERT_EQ(units, 6) << "101 to 103, 301, 901 and 902";

    struct Case {
        const char* Name;
        TExtendedData Breakdown;
        const char* Column;
        int Value;
        QList<int> Numbers; // the allotment numbers listed
    };
    QList<int> allotments;
    for (int allotment = 1; allotment <= kLast + 1; ++allotment)
        allotments << allotment;
    const Case cases[] = {
        {"room types", edRoomType, "RT", 1, {}},
        {"allotments", edAllotment, "A", 3, allotments},
    };
    for (const Case& c : cases) {
        TAvailabilityComponent component(cfRoomtype);
        TCalculateAvailabilityRec r;
        r.HotelNumberCSV = QStringLiteral("1");
        r.StartDate = r.EndDate = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
        r.PopulateExtendedData = c.Breakdown;
        ASSERT_TRUE(component.CalculateAvailability(r, false)) << c.Name;
        if (c.Breakdown == edAllotment) {
            EXPECT_EQ(component.AllotmentNumber(), c.Numbers) << c.Name;
        }
        TOccupancyTotalClient& totals = component.OccupancyTotal();
        ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {20240110})) << c.Name;
        EXPECT_EQ(totals.Indexed(QLatin1String(c.Column), kLast), c.Value) << c.Name;
        EXPECT_FALSE(totals.FieldExists(QLatin1String(c.Column) + QString::number(kLast + 1))) << c.Name;
        TOccupancyPercentClient& percents = component.OccupancyPercent();
        ASSERT_TRUE(percents.Locate(QStringLiteral("Number"), {20240110})) << c.Name;
        EXPECT_EQ(percents.FieldByName(QStringLiteral("TotalUnits")).toInt(), units) << c.Name;
    }
}

} // namespace

} // namespace vendrix
