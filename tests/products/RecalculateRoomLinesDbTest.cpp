// A guest's room lines priced again by the rate products (the procedure
// RecalculatePriceForReservation) in the caller's unit of work: the lines still
// sold get the grid's price, a typed price and a cancelled line keep theirs. The
// expected totals are recounted here from the prices written into the grid.

#include "../reservations/RoomBookingLineFixture.h"
#include "data/sets/StoredProc.h"
#include "schema/defs/CustomerProductPriceDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductPriceDef.h"
#include "schema/defs/ProductsDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RateCalculatorRoomLines : public TRoomBookingLineTest {
protected:
    void SetUp() override
    {
        TRoomBookingLineTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Products(), &c.ProductPrice(), &c.ProductExtended(), &c.CustomerProductPrice()})
            db.CreateTable(*def);
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, AddonType, MarkAsDeleted,"
            " PriceOverWrite, ProductDate, ProductEndDate) VALUES (1, 'Room', 0, 0, 1, 0, 0, '20240101', '20241231')");
        // Two adults in room type 11 from 1 to 5 May.
        for (const auto& [day, price] : kNights)
            db.Exec(
                "INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice2) VALUES (1, :d, 11,"
                " :p)",
                P({{"d", QString::fromLatin1(day)}, {"p", price}}));
        // Line 2 of the head is cancelled, line 10 of reservation 600 has a typed price.
        db.Exec("UPDATE ReservationRoomline SET StatusRL = 7 WHERE LINENUMBER = 2");
        db.Exec("UPDATE ReservationRoomline SET PriceOverwritten = 1 WHERE LINENUMBER = 10");
    }

    static constexpr std::pair<const char*, int> kNights[] = {
        {"20240501", 100}, {"20240502", 100}, {"20240503", 120}, {"20240504", 120}};

    void Recalculate(int AReference, bool ACommit)
    {
        TXStateGuard unit(QStringLiteral("RecalculateRoomLinesTest"));
        TExtStoredProc proc(QStringLiteral("RecalculatePriceForReservation"), unit.State());
        proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReference;
        proc.ParamByName(QStringLiteral("GuestNumber")).Value = 0;
        proc.ExecProc();
        if (ACommit)
            unit.Commit();
    }
    double Money(int ALine, const char* AColumn) { return Stored(ALine, QLatin1String(AColumn)).toDouble(); }
};

TEST_F(RateCalculatorRoomLines, TheGuestsLinesStillSoldArePricedAgainInTheCallersUnit)
{
    int total = 0;
    for (const auto& [day, price] : kNights)
        total += price;
    Recalculate(500, false);
    EXPECT_EQ(Money(1, "TotalPrice"), 400) << "rolled back with the caller's unit";
    Recalculate(500, true);
    EXPECT_EQ(Money(1, "TotalPrice"), total);
    EXPECT_EQ(Money(1, "Price"), kNights[0].second);
    EXPECT_EQ(Money(2, "TotalPrice"), 400) << "a cancelled line keeps its price";
    EXPECT_EQ(Money(3, "TotalPrice"), 400) << "another guest's line";
    Recalculate(600, true);
    EXPECT_EQ(Money(10, "TotalPrice"), 400) << "a typed price stays";
}

TEST_F(RateCalculatorRoomLines, AProductThatAlwaysSetsItsPriceKeepsOnePeriodOnAFlatGrid)
{
    // 100 a night for two adults on every day, the departure day's row too.
    db.Exec("UPDATE ProductPrice SET AdultPrice2 = 100");
    db.Exec(
        "INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice2) VALUES (1, '20240505', 11,"
        " 100)");
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, AlwaysSetPriceOverride) VALUES (1, 1)");
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    set.UpdatePrice(TCurrency(), TCurrency(), true);
    EXPECT_TRUE(set.AutoPlusProduct()) << "the rate periods were asked";
    EXPECT_EQ(set.Day(2), 0) << "one period, no split";
    EXPECT_EQ(set.FirstPrice(1), TCurrency::FromInt(100));
    EXPECT_EQ(set.PeriodTotalPrice(1), TCurrency::FromInt(4 * 100));
    EXPECT_EQ(set.TotalPrice(), TCurrency::FromInt(4 * 100)) << "the periods cost what the stay costs";
}

} // namespace

} // namespace vendrix
