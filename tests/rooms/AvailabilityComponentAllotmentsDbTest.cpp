// The allotments of an availability count: per allotment of the hotel its free
// rooms per date and how much of it is used. Allotment 1 "Fair" holds 5 DBL on
// 10 to 12 January 2024; one of them is booked on the 10th.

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

} // namespace

} // namespace vendrix
