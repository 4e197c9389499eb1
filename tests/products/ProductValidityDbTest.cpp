// What a booking may put on a product, on a database: the arrival weekdays and
// stay limits of its row, its priced and remaining days, its hotels, its
// allotment, the default of its rate level and the energy-meter ware.

#include "ProductStoreFixture.h"
#include "data/sets/BaseQuery.h"
#include "products/ProductFX.h"
#include "schema/defs/ProductAllotmentXtabDef.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "settings/HotelSetupTX.h"
#include "core/CodeTexts.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ProductValidity : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        db.CreateTable(OrvantaDef().ProductAllotmentXtab());
        db.CreateTable(OrvantaDef().ProductPricePacket());
        AddProduct({1, QStringLiteral("Weekend")});
        AddProduct({2, QStringLiteral("Flex")});
        // The values are given in order: not a day product, a period that ended in 2020, and
        // deleted. The test of the rate level default needs this product.
        AddProduct({3, QStringLiteral("Old"), false, QStringLiteral("20200101"), QStringLiteral("20201231"), true});
    }

    // One product's row, opened by number.
    static std::unique_ptr<TProductFX> Opened(int AProductNumber)
    {
        // A new object reads the row from the database at each call, so changes the tests make by
        // direct statements show at once, which a list already loaded would not offer.
        auto product = std::make_unique<TProductFX>();
        product->Properties().SetProductNumber(AProductNumber);
        product->Open();
        return product;
    }

    // Writes one price of 100 for a day in the named column only. Room type 0, the default, is a
    // price that belongs to no room type.
    void Price(int AProduct, const char* ADay, const char* AColumn, int ARoomType = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, %1) VALUES"
                               " (:p, :d, :r, 100)")
                    .arg(QLatin1String(AColumn)),
                P({{"p", AProduct}, {"d", QString::fromLatin1(ADay)}, {"r", ARoomType}}));
    }
};

TEST_F(ProductValidity, ArrivalWeekdaysAndStayLimitsOfTheRow)
{
    // Saturday becomes the only weekday set for product 1, which closes the other days. Product 2
    // has none set and takes any day.
    db.Exec("UPDATE Products SET ArrivalSaturday = 1 WHERE ProductNumber = 1");
    const QDate saturday(2024, 3, 2), friday(2024, 3, 1);
    EXPECT_TRUE(Opened(1)->CheckArrivalDate(saturday));
    EXPECT_FALSE(Opened(1)->CheckArrivalDate(friday));
    EXPECT_TRUE(Opened(2)->CheckArrivalDate(friday)) << "no weekday set: any day";
    // Friday was refused for this product just before, so the change of answer comes from this
    // flag alone.
    db.Exec("UPDATE Products SET OnlyOnlineValidArrivalDays = 1 WHERE ProductNumber = 1");
    EXPECT_TRUE(Opened(1)->CheckArrivalDate(friday)) << "the weekdays are for online bookings only";
    EXPECT_TRUE(TProductFX::AllowArrival(2, friday));
    // A product that is not found refuses the arrival, while an object without a row, checked at
    // the end of this test, accepts it.
    EXPECT_FALSE(TProductFX::AllowArrival(99, friday)) << "a product the shared list lacks";

    struct Case {
        const char* Why;
        int Min, Max;
        QDateTime From, To;
        int Status;
        bool OnlineOnly;
        TStayIntervalError Expected;
    };
    const QDateTime day(QDate(2024, 3, 1), QTime(14, 0));
    // Nights are counted by date and not by hours: 23:00 to 08:00 is nine hours but one night, too
    // short for a minimum of 2 and enough for 1. Both limits are themselves allowed, so 7 nights
    // pass a maximum of 7, and a maximum of 0 means no limit.
    const Case cases[] = {
        {"one night under a minimum of 2", 2, 0, day, day.addDays(1), rsConfirmed, false, sieShorter},
        {"no maximum", 2, 0, day, day.addDays(30), rsConfirmed, false, sieNone},
        {"eight nights over a maximum of 7", 2, 7, day, day.addDays(8), rsConfirmed, false, sieLonger},
        {"seven nights", 2, 7, day, day.addDays(7), rsInhouse, false, sieNone},
        {"a cancelled stay is not checked", 2, 7, day, day.addDays(8), rsCancelled, false, sieNone},
        {"limits for online bookings only", 2, 7, day, day.addDays(8), rsConfirmed, true, sieNone},
        {"23:00 to 08:00 is one night", 2, 0, QDateTime(QDate(2024, 3, 1), QTime(23, 0)),
         QDateTime(QDate(2024, 3, 2), QTime(8, 0)), rsConfirmed, false, sieShorter},
        {"23:00 to 08:00 with a minimum of 1", 1, 0, QDateTime(QDate(2024, 3, 1), QTime(23, 0)),
         QDateTime(QDate(2024, 3, 2), QTime(8, 0)), rsConfirmed, false, sieNone},
        {"a minimum of 0 takes a stay of no night", 0, 0, day, day, rsConfirmed, false, sieNone},
    };
    for (const Case& c : cases) {
        // Each case overwrites the limits of product 2, and the row is opened again afterwards; an
        // object kept from the previous case would still hold the old limits.
        db.Exec("UPDATE Products SET MiniMumDays = :min, MaximumDays = :max, UseMinMaxDaysOnlyOnline = :o"
                " WHERE ProductNumber = 2",
                P({{"min", c.Min}, {"max", c.Max}, {"o", c.OnlineOnly ? 1 : 0}}));
        EXPECT_EQ(Opened(2)->CheckStayInterval(c.From, c.To, c.Status), c.Expected) << c.Why;
    }
    // Never opened, so there is no row to take weekdays or limits from, and nothing is refused.
    TProductFX closed;
    EXPECT_TRUE(closed.CheckArrivalDate(friday)) << "no row: every day";
    EXPECT_EQ(closed.CheckStayInterval(day, day, rsConfirmed), sieNone);
}

TEST_F(ProductValidity, PricedDaysAndTheDaysLeft)
{
    // Product 1 has prices on 1 and 10 March only, in columns for one and for eight persons.
    // Product 2 has only a nine-person price, which does not make a day valid.
    Price(1, "20240301", "AdultPrice1");
    Price(1, "20240310", "Children2Price8");
    Price(2, "20240301", "AdultPrice9");
    struct Case {
        const char* Why;
        int Product;
        QDate From, To;
        bool Valid;
    };
    // One priced day within the period is enough, and both ends belong to it: 5 to 10 March is
    // valid through its last day, 2 to 9 March falls between the two prices.
    const Case cases[] = {
        {"a one-person price on the first day", 1, QDate(2024, 3, 1), QDate(2024, 3, 5), true},
        {"an eight-person child price on the last day", 1, QDate(2024, 3, 5), QDate(2024, 3, 10), true},
        {"no price in the period", 1, QDate(2024, 3, 2), QDate(2024, 3, 9), false},
        {"nine-person prices only", 2, QDate(2024, 3, 1), QDate(2024, 3, 31), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TProductFX::IsProductValid(c.Product, c.From, c.To), c.Valid) << c.Why;

    EXPECT_FALSE(TProductFX::IsExpired(1, QDate(2024, 3, 10))) << "the last price day is the system date";
    EXPECT_TRUE(TProductFX::IsExpired(1, QDate(2024, 3, 11)));
    // Product number -1 is not expired in this overload, while the overload with a packet answers
    // the opposite below.
    EXPECT_FALSE(TProductFX::IsExpired(-1, QDate(2024, 3, 11)));

    // The packet's period ends on 10 March at noon. It is still valid on that date and expired
    // from the 11th on.
    db.Exec(
        "INSERT INTO ProductPricePacket (FK_ProductNumber, FK_PacketNumber, PacketType, StartDate, EndDate)"
        " VALUES (1, 7, 0, :from, :to)",
        P({{"from", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}, {"to", QDateTime(QDate(2024, 3, 10), QTime(12, 0))}}));
    EXPECT_FALSE(TProductFX::IsExpired(1, 7, QDate(2024, 3, 10)));
    EXPECT_TRUE(TProductFX::IsExpired(1, 7, QDate(2024, 3, 11)));
    // Packet 8 has no period for this product, which counts as expired even on a day when packet 7
    // is valid.
    EXPECT_TRUE(TProductFX::IsExpired(1, 8, QDate(2024, 3, 1))) << "another packet";
    EXPECT_TRUE(TProductFX::IsExpired(-1, 7, QDate(2024, 3, 1)));

    // Prices exist by now, but all of them for room type 0, so no room type is assigned until the
    // price for type 4 is added.
    EXPECT_FALSE(TProductFX::HasRoomtypesAssigned(1));
    Price(1, "20240302", "AdultPrice1", 4);
    EXPECT_TRUE(TProductFX::HasRoomtypesAssigned(1));
}

TEST_F(ProductValidity, HotelsAllotmentsRateLevelsAndTheEnergyWare)
{
    // Product 1 belongs to hotel 1 (customer 10).
    db.Exec("INSERT INTO ProductHotelXTAB (ProductNumber, HotelCustomerNumber) VALUES (1, 10)");
    struct Case {
        const char* Why;
        QString Name;
        int Number;
        int Hotel;
        bool Belongs;
    };
    // A product without a link to the hotel does not belong to it. Hotel -1 accepts the product
    // regardless of links, and product number 0 belongs to any hotel asked for.
    const Case cases[] = {
        {"linked", QStringLiteral("Weekend"), 1, 1, true},
        {"another hotel", QStringLiteral("Weekend"), 1, 2, false},
        {"not linked", QStringLiteral("Flex"), 2, 1, false},
        {"any hotel", QStringLiteral("Flex"), 2, -1, true},
        {"no product", QString(), 0, 1, true},
    };
    // Hotel -1 has to be answered before any query, so the number of statements run on this thread
    // may not change.
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    EXPECT_TRUE(TProductFX::BelongsToHotel(QStringLiteral("Weekend"), -1));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "any hotel asks nothing";
    for (const Case& c : cases) {
        EXPECT_EQ(TProductFX::BelongsToHotel(c.Name, c.Hotel), c.Belongs) << c.Why << " (by name)";
        EXPECT_EQ(TProductFX::BelongsToHotel(c.Number, c.Hotel), c.Belongs) << c.Why << " (by number)";
    }

    // Without a linked allotment the answer is -1. With two, the lower number is taken: 30,
    // although 40 stands first in the insert.
    EXPECT_EQ(TProductFX::AssociatedAllotment(1), -1);
    db.Exec("INSERT INTO ProductAllotmentXtab (FK_ProductNumber, FK_AllotmentNumber) VALUES (1, 40), (1, 30)");
    EXPECT_EQ(TProductFX::AssociatedAllotment(1), 30);

    // Only the limit on persons is switched on, so the check for rooms must stay false for the
    // same product.
    db.Exec("UPDATE Products SET UseMaxPax = 1, DayProduct = 1 WHERE ProductNumber = 2");
    EXPECT_TRUE(TProductFX::IsUsePaxCountEnabled(2));
    EXPECT_FALSE(TProductFX::IsUseRoomCountEnabled(2));
    EXPECT_FALSE(TProductFX::IsUsePaxCountEnabled(99));
    EXPECT_TRUE(TProductFX::IsDayProduct(nullptr, 2));
    EXPECT_FALSE(TProductFX::IsDayProduct(nullptr, 99));

    // Start values that no lookup would return. If the level has no default, both output arguments
    // must be left exactly as they were.
    int number = -5;
    QString name = QStringLiteral("kept");
    EXPECT_FALSE(TProductFX::AnyRateLevelDefault(6, number, name));
    EXPECT_EQ(number, -5);
    EXPECT_EQ(name, QStringLiteral("kept"));
    // The deleted product 3 is the level's default too, and the first.
    db.Exec("UPDATE Products SET FKRateLevelId = 6, IsDefaultForRateLevel = 1 WHERE ProductNumber IN (2, 3)");
    EXPECT_TRUE(TProductFX::AnyRateLevelDefault(6, number, name));
    // Product 2 is expected although product 3 has the same level and flag, because deleted
    // products are passed over.
    EXPECT_EQ(number, 2);
    EXPECT_EQ(name, QStringLiteral("Flex"));

    // The four ware numbers as set for a round, and the one expected to be chosen; 0 stands for a
    // ware that is not set.
    struct Ware {
        int Electricity, Cold, Warm, Heat, Expected;
    };
    // The first number other than 0 wins, in the order electricity, cold water, warm water, heat:
    // 3, 0, 12, 5 gives 3, and 0, 0, 12, 5 gives 12. With none set the answer is 0.
    for (const Ware& w : {Ware{0, 0, 12, 5, 12}, Ware{3, 0, 12, 5, 3}, Ware{0, 0, 0, 5, 5}, Ware{0, 0, 0, 0, 0}}) {
        // All four settings are written in each round, zeros included, since a value left from the
        // round before could otherwise be chosen.
        THotelSetupTX::SetSettingInt(hsVeradineSystemElectricityWare, w.Electricity, 0);
        THotelSetupTX::SetSettingInt(hsVeradineSystemColdWaterWare, w.Cold, 0);
        THotelSetupTX::SetSettingInt(hsVeradineSystemWarmWaterWare, w.Warm, 0);
        THotelSetupTX::SetSettingInt(hsVeradineSystemHeatWare, w.Heat, 0);
        EXPECT_EQ(TProductFX::FirstValidVeradineProduct(), w.Expected)
            << w.Electricity << " " << w.Cold << " " << w.Warm << " " << w.Heat;
    }
}

} // namespace

} // namespace vendrix
