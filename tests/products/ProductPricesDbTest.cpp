// The prices of a day and of a stay on a database: the procedures ProductPricesDay
// and ProductPrices over the price grid, TProductFX::CalculatePricesDay, which
// leaves out a day's add-on on request, CalculatePrices, and CalculatePricesExt
// over a booking line's product slots; nothing to price runs no procedure.
// Expected prices are recounted here from the grid values the test wrote.

#include "ProductStoreFixture.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "products/ProductPriceFX.h"
#include "schema/defs/CustomerProductPriceDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The grid values every priced day of the tests carries.
const QList<std::pair<const char*, int>> kGrid = {
    {"AdultPrice1", 100},       {"AdultPrice2", 150},         {"AdultPrice3", 900},       {"Children1Price1", 30},
    {"Children2Price1", 20},    {"AdultArrivalAddon", 10},    {"AdultArrivalAddon2", 18}, {"AdultStayAddon", 5},
    {"AdultStayAddon2", 9},     {"AdultStayAddon3", 60},      {"Children1StayAddon", 2},  {"Children1ArrivalAddon", 0},
    {"AdultDepartureAddon", 7}, {"AdultDepartureAddon2", 12},
};

// Prices days, stays, periods and booking lines with TProductFX and compares the results with sums
// worked out from the grid. SetUp writes the same values for three products on 1 to 7 March 2024,
// and the products differ in how add-ons are counted and whether the price is fixed. Stay builds
// the request record, Price runs it for one day and StayPrice for a whole stay. Tests change
// single fields of the record or rows of the tables before they ask. Several also count the
// statements run, to show when the database is left alone or read once.
class ProductPrices : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        db.CreateTable(OrvantaDef().CustomerProductPrice());
        AddProduct({.Number = 1, .Name = "Room"});
        AddProduct({.Number = 2, .Name = "Room per person"});
        AddProduct({.Number = 3, .Name = "Meeting", .DayProduct = true});
        // With AddonType 1 the number of persons picks the add-on column, so two adults staying
        // pay AdultStayAddon2, 9 together. With 0 each person pays the first column, 5 * 2 = 10.
        // Product 2 has 0, the others 1, and product 3 alone has a fixed price.
        db.Exec("UPDATE Products SET AddonType = CASE WHEN ProductNumber = 2 THEN 0 ELSE 1 END,"
                " FixedPrice = CASE WHEN ProductNumber = 3 THEN 1 ELSE 0 END");
        // The grid stops at 7 March, and cases further down depend on that: a later day has no row
        // and brings no grid price or add-on. Product 3, a day product, has its rows under room
        // type 0, the other two under 5.
        for (const char* day : {"20240301", "20240302", "20240303", "20240304", "20240305", "20240306", "20240307"}) {
            AddDay(1, 5, day);
            AddDay(2, 5, day);
            AddDay(3, 0, day);
        }
    }

    void AddDay(int AProduct, int ARoomType, const char* ADay)
    {
        QStringList columns{"ProductNumber", "RoomtypeNumber", "DateStamp"};
        QStringList values{QString::number(AProduct), QString::number(ARoomType),
                           QStringLiteral("'%1'").arg(QLatin1String(ADay))};
        // Column names and values grow in step, so both lists keep the same order. A grid column
        // that is not in kGrid is not written at all, such as a departure add-on for children, and
        // the expected sums count it as nothing.
        for (const auto& [column, value] : kGrid) {
            columns << QLatin1String(column);
            values << QString::number(value);
        }
        db.Exec(QStringLiteral("INSERT INTO ProductPrice (%1) VALUES (%2)").arg(columns.join(", "), values.join(", ")));
    }

    // A stay from 1 to 3 March 2024 priced on the day of March given.
    static TProductCalcPriceRecord Stay(int AProduct, int ARoomType, int AMarchDay, int AAdults, int AChildren1 = 0,
                                        int AChildren2 = 0)
    {
        TProductCalcPriceRecord r;
        // Clear comes first, as it would wipe anything set before it. Fields not set below keep
        // what it gives them, among them the customer, the rate cap, the excluded add-on and
        // NumberOfDays, which the stay tests set themselves.
        r.Clear();
        r.ExternalProductNumber = AProduct;
        r.ArrivalDate = QDate(2024, 3, 1);
        r.DepartureDate = QDate(2024, 3, 3);
        r.PriceDate = QDate(2024, 3, AMarchDay);
        r.RoomTypeNumber = ARoomType;
        r.NumberOfRooms = 1;
        r.AdultPax = AAdults;
        r.Child1Pax = AChildren1;
        r.Child2PAX = AChildren2;
        return r;
    }

    static int Price(const TProductCalcPriceRecord& ARecord)
    {
        TProductFX products;
        // The price starts at -1, so a call that leaves it untouched cannot pass for one that
        // found a price of 0.
        TCurrency price = TCurrency::FromInt(-1);
        products.CalculatePricesDay(ARecord, price);
        return static_cast<int>(price.Units() / TCurrency::Scale);
    }
};

TEST_F(ProductPrices, ADayCostsThePersonsPricesAndTheAddOnOfItsPlaceInTheStay)
{
    struct Case {
        const char* Name;
        TProductCalcPriceRecord Record;
        int Price;
    };
    // The rooms multiply the add-on as well as the price: (100 + 5) * 2 = 210.
    TProductCalcPriceRecord twoRooms = Stay(1, 5, 2, 1);
    twoRooms.NumberOfRooms = 2;
    // On a middle day two adults and a child cost 150 + 30 + 9 + 2 = 191. The fixed price ignores
    // the persons, but its add-on does not: three adults pay AdultPrice1 and AdultStayAddon3, 100
    // + 60. Ten adults, or a day or room type without a row, give 0 and no error.
    const Case cases[] = {
        // AdultPrice2 + Children1Price1, stay add-ons by count: AdultStayAddon2 + Children1StayAddon.
        {"two adults and a child on a middle day", Stay(1, 5, 2, 2, 1), 150 + 30 + 9 + 2},
        // AdultArrivalAddon2 on the arrival day, AdultDepartureAddon2 on the departure day.
        {"the arrival day", Stay(1, 5, 1, 2, 1), 150 + 30 + 18 + 0},
        {"the departure day", Stay(1, 5, 3, 2, 1), 150 + 30 + 12},
        {"one person of each kind", Stay(1, 5, 2, 1, 1, 1), 100 + 30 + 20 + 5 + 2},
        // AddonType 0: the first add-on column once per person.
        {"add-ons per person", Stay(2, 5, 2, 2, 1), 150 + 30 + 5 * 2 + 2 * 1},
        // A fixed-price day product: AdultPrice1 whatever the persons, not AdultPrice3.
        {"a fixed-price day product for three adults", Stay(3, 0, 2, 3), 100 + 60},
        {"two rooms", twoRooms, (100 + 5) * 2},
        {"ten adults are not priced", Stay(1, 5, 2, 10), 0},
        {"a day without a row", Stay(1, 5, 9, 2), 0},
        {"a room type without a row", Stay(1, 6, 2, 2), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Price(c.Record), c.Price) << c.Name;
}

TEST_F(ProductPrices, ADaysAddOnIsLeftOutOnlyOnTheDayAsked)
{
    // Exclude names the add-on to leave out: 0 the arrival's, 1 the stay's, 2 the departure's. It
    // works only on a day of that kind, so 0 on day 2 still gives 105. The values 255 and 7 match
    // none of them and leave every add-on in.
    struct Case {
        quint8 Exclude;
        int Day;
        int Price;
    };
    // One adult: AdultPrice1 100; add-ons 10 arriving, 5 staying, 7 departing.
    const Case cases[] = {
        {255, 1, 110}, {255, 2, 105}, {255, 3, 107}, {0, 1, 100}, {0, 2, 105}, {1, 1, 110},
        {1, 2, 100},   {1, 3, 107},   {2, 3, 100},   {2, 1, 110}, {7, 2, 105},
    };
    for (const Case& c : cases) {
        TProductCalcPriceRecord r = Stay(1, 5, c.Day, 1);
        r.ExcludeAddonType = c.Exclude;
        // The cast makes the message show a number; a quint8 would be printed as a character.
        EXPECT_EQ(Price(r), c.Price) << int(c.Exclude) << " on day " << c.Day;
    }
}

TEST_F(ProductPrices, NothingToPriceRunsNoProcedure)
{
    struct Case {
        const char* Name;
        TProductCalcPriceRecord Record;
        bool Runs;
        int Price;
    };
    // A room type above 0 needs persons, while room type 0 is priced without them: the meeting
    // still costs its fixed 100. Product 0 stands for the current row, which the fresh TProductFX
    // in Price does not have, so nothing is run.
    const Case cases[] = {
        {"no product", Stay(-1, 5, 2, 2), false, 0},
        {"a room type without persons", Stay(1, 5, 2, 0), false, 0},
        {"a room type below 0", Stay(1, -1, 2, 2), false, 0},
        {"no room type and no persons", Stay(3, 0, 2, 0), true, 100},
        {"the current row of a closed query", Stay(0, 5, 2, 1), false, 0},
    };
    for (const Case& c : cases) {
        // The counter is read just before each call, because only the difference tells whether
        // this call reached the database.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        EXPECT_EQ(Price(c.Record), c.Price) << c.Name;
        EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread() > before, c.Runs) << c.Name;
    }
    TProductFX& shared = TProductFX::Shared();
    // Here the shared products do have a current row. Product 0 then takes product 2 from it,
    // whose add-ons are per person: 150 + 5 * 2 = 160.
    ASSERT_TRUE(shared.FindNumber(2));
    TCurrency price;
    shared.CalculatePricesDay(Stay(0, 5, 2, 2), price);
    EXPECT_EQ(price, TCurrency::FromInt(150 + 5 * 2)) << "the current row's product";
}

// The price of the whole stay and that of its first day, in whole currency units.
struct TStayPrice {
    int Total;
    int Arrival;
};

TStayPrice StayPrice(const TProductCalcPriceRecord& ARecord)
{
    TProductFX products;
    TCurrency total;
    TCurrency arrival;
    // The overwrite flag is needed for the call but dropped here; it has a test of its own.
    bool force = false;
    products.CalculatePrices(ARecord, total, arrival, force);
    return {static_cast<int>(total.Units() / TCurrency::Scale), static_cast<int>(arrival.Units() / TCurrency::Scale)};
}

TEST_F(ProductPrices, AStayCostsItsNightsWithTheArrivalAddOnFirstAndTheDepartureAddOnLast)
{
    // The length comes from NumberOfDays: the departure date stays 3 March whatever the nights,
    // and one night still ends with the departure add-on.
    const auto stay = [](int ANights, int AProduct = 1, int ARoomType = 5) {
        TProductCalcPriceRecord r = Stay(AProduct, ARoomType, 1, 2, 1);
        r.NumberOfDays = static_cast<quint16>(ANights);
        return r;
    };
    // Two adults and a child: 150 + 30 a night; arrival add-on 18 + 0, stay add-on
    // 9 + 2, and the departure day's add-on 12 on the last night.
    TProductCalcPriceRecord capped = stay(2);
    capped.RateCap = TCurrency::FromInt(160);
    TProductCalcPriceRecord discounted = stay(2);
    discounted.FlatDiscount = TCurrency::FromInt(50);
    // The cap and the discount work on the persons' price alone, which cannot fall below 0. With a
    // discount of 200 nothing is left of the 160, and the add-ons 18 + 11 + 12 remain in full.
    TProductCalcPriceRecord cappedAway = stay(2);
    cappedAway.RateCap = TCurrency::FromInt(160);
    cappedAway.FlatDiscount = TCurrency::FromInt(200);
    TProductCalcPriceRecord overwritten = stay(2);
    overwritten.IsPriceOverwritten = true;
    TProductCalcPriceRecord twoRooms = stay(2);
    twoRooms.NumberOfRooms = 2;
    // The grid's days are found by their text also where month and day have two
    // digits and the year changes.
    AddDay(1, 5, "20241231");
    AddDay(1, 5, "20250101");
    // The departure add-on is taken from the row of the departure day. That is why 1 January has a
    // row although no night is spent on it; without it this stay would lose its 12.
    TProductCalcPriceRecord newYear = stay(1);
    newYear.ArrivalDate = QDate(2024, 12, 31);
    newYear.DepartureDate = QDate(2025, 1, 1);
    struct Case {
        const char* Name;
        TProductCalcPriceRecord Record;
        TStayPrice Price;
    };
    // Nine nights pass the end of the grid: 198 for the first, 191 for each of the next six,
    // nothing for the last two and no departure add-on, 1344 in all. An overwritten price drops
    // the add-ons from the total but not from the arrival price: 360 and 198.
    const Case cases[] = {
        {"two nights", stay(2), {(180 + 18) + (180 + 11 + 12), 180 + 18}},
        {"one night is the first and the last", stay(1), {180 + 18 + 12, 180 + 18 + 12}},
        {"a rate cap", capped, {(160 + 18) + (160 + 11 + 12), 160 + 18}},
        {"a flat discount", discounted, {(130 + 18) + (130 + 11 + 12), 130 + 18}},
        {"a discount beyond the capped price", cappedAway, {18 + 11 + 12, 18}},
        {"an overwritten price leaves the add-ons out", overwritten, {180 + 180, 180 + 18}},
        {"two rooms", twoRooms, {2 * ((180 + 18) + (180 + 11 + 12)), 2 * (180 + 18)}},
        {"a night over the new year", newYear, {180 + 18 + 12, 180 + 18 + 12}},
        {"days past the grid cost nothing", stay(9), {(180 + 18) + 6 * (180 + 11), 180 + 18}},
        {"no nights is the arrival day", stay(0), {180 + 18, 180 + 18}},
        {"add-ons per person", stay(2, 2), {(180 + 10 * 2 + 0) + (180 + 5 * 2 + 2 + 7 * 2), 180 + 20}},
        // A fixed price is the first adult's, whoever stays; the add-ons stay the
        // persons'.
        {"a fixed price", stay(2, 3, 0), {(100 + 18 + 0) + (100 + 9 + 2 + 12), 100 + 18}},
        {"a room type without a grid", stay(2, 1, 9), {0, 0}},
        {"a product unknown", stay(2, 99), {0, 0}},
    };
    for (const Case& c : cases) {
        const TStayPrice price = StayPrice(c.Record);
        EXPECT_EQ(price.Total, c.Price.Total) << c.Name;
        EXPECT_EQ(price.Arrival, c.Price.Arrival) << c.Name;
    }
}

// A stay of the product priced before may read its day rows with the product's
// pricing as it was; when the product's pricing changed in between, the stay is
// priced by the pricing it has now. Each pricing is asked twice in a row.
TEST_F(ProductPrices, AStayIsPricedByTheProductsPricingAsItIsNow)
{
    struct Case {
        const char* Name;
        const char* Update;
        TStayPrice Price;
    };
    // Two adults and a child for two nights (as above).
    const Case cases[] = {
        {"by the persons", "DayProduct = 0, FixedPrice = 0, AddonType = 1", {(180 + 18) + (180 + 11 + 12), 180 + 18}},
        {"a fixed price", "DayProduct = 1, FixedPrice = 1", {(100 + 18 + 0) + (100 + 9 + 2 + 12), 100 + 18}},
        // The first add-on column once a person: 10 * 2 + 0 arriving, 5 * 2 + 2
        // staying, 7 * 2 departing.
        {"a fixed price, add-ons per person", "AddonType = 0", {(100 + 20) + (100 + 12 + 14), 100 + 20}},
        {"by the persons again",
         "DayProduct = 0, FixedPrice = 0, AddonType = 1",
         {(180 + 18) + (180 + 11 + 12), 180 + 18}},
    };
    TProductCalcPriceRecord r = Stay(1, 5, 1, 2, 1);
    r.NumberOfDays = 2;
    // The order of the cases matters, as each update builds on the one before. The third sets only
    // AddonType and keeps the fixed price of the second: (100 + 20) + (100 + 12 + 14) = 246.
    for (const Case& c : cases) {
        // The update goes straight to the table, past TProductFX, so pricing kept from an earlier
        // call does not learn of it by itself. The first round must notice the change and the
        // second must give the same again.
        db.Exec(QStringLiteral("UPDATE Products SET %1 WHERE ProductNumber = 1").arg(QLatin1String(c.Update)));
        for (int time = 0; time < 2; ++time) {
            const TStayPrice price = StayPrice(r);
            EXPECT_EQ(price.Total, c.Price.Total) << c.Name << ", time " << time;
            EXPECT_EQ(price.Arrival, c.Price.Arrival) << c.Name << ", time " << time;
        }
    }
}

TEST_F(ProductPrices, AProductThatAlwaysSetsItsPriceAsksForTheOverwrite)
{
    // Product 1 gets no row here, which must count the same as the 0 of product 3.
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, AlwaysSetPriceOverride) VALUES (2, 1), (3, 0)");
    for (const auto& [product, force] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}}) {
        TProductCalcPriceRecord r = Stay(product, product == 3 ? 0 : 5, 1, 1);
        r.NumberOfDays = 1;
        TProductFX products;
        TCurrency total;
        TCurrency arrival;
        // The flag starts as the opposite of what is expected, so the call has to set it in both
        // directions and not just switch it on.
        bool asked = !force;
        products.CalculatePrices(r, total, arrival, asked);
        EXPECT_EQ(asked, force) << product;
    }
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    EXPECT_EQ(StayPrice(Stay(-1, 5, 1, 2)).Total, 0);
    EXPECT_EQ(StayPrice(Stay(1, 5, 1, 0)).Total, 0);
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "nothing to price";
}

TEST_F(ProductPrices, ABookingLinesSlotsArePricedEachToTheStartOfTheNext)
{
    using TSlot = TProductFX::TSlot;
    // A slot holds a product, the day of the stay it starts on, counted from 1, whether its price
    // is overwritten, and that price. It lasts until the next slot starts or the guest leaves, and
    // an empty one has no product.
    struct Case {
        const char* Name;
        int Nights;
        TSlot Slots[4];
        int Total;
        int DayPrice;
    };
    // One adult: 100 a day, arrival add-on 10, stay add-on 5, departure add-on 7
    // (per count and per person alike for one person); the grid ends on day 7.
    const Case cases[] = {
        {"A from day 1 for 4 nights, B from day 5 for 3",
         7,
         {{1, 1, false, {}}, {2, 5, false, {}}, {}, {}},
         (110 + 3 * 105 + 7) + (110 + 2 * 105),
         110},
        {"A alone", 7, {{1, 1, false, {}}, {}, {}, {}}, 110 + 6 * 105, 110},
        {"slot 1 overwritten at 500", 3, {{1, 1, true, TCurrency::FromInt(500)}, {}, {}, {}}, 1500, 500},
        {"B overwritten from day 3 after A",
         4,
         {{1, 1, false, {}}, {2, 3, true, TCurrency::FromInt(40)}, {}, {}},
         (110 + 105 + 7) + 2 * 40,
         110},
        {"slot 1 empty keeps the day price given", 3, {{}, {2, 2, false, {}}, {}, {}}, 110 + 105 + 7, -1},
        {"a slot from the departure day costs nothing",
         3,
         {{1, 1, false, {}}, {2, 4, true, TCurrency::FromInt(40)}, {}, {}},
         110 + 2 * 105 + 7,
         110},
        {"a slot beyond the stay leaves the nights to the slots before it",
         3,
         {{1, 1, false, {}}, {2, 3, false, {}}, {2, 6, true, TCurrency::FromInt(40)}, {}},
         (110 + 105 + 7) + (110 + 7),
         110},
        {"a stay that leaves on its arrival day is one day", 0, {{1, 1, false, {}}, {}, {}, {}}, 110, 110},
        {"the same overwritten", 0, {{1, 1, true, TCurrency::FromInt(500)}, {}, {}, {}}, 500, 500},
    };
    // In the first case A has nights 1 to 4 and is priced as a stay of its own: 110 + 3 * 105 + 7
    // = 432. B starts with an arrival add-on again: 110 + 2 * 105 = 320. It gets no departure
    // add-on, as its departure day, 8 March, is past the grid. Overwritten nights cost just the
    // given price, such as 3 * 500.
    for (const Case& c : cases) {
        // The day price comes from slot 1. When that slot is empty the variable is not touched, so
        // the -1 put in here is what that case expects back.
        TCurrency day = TCurrency::FromInt(-1);
        TCurrency total;
        TProductFX::CalculatePricesExt(QDate(2024, 3, 1), QDate(2024, 3, 1).addDays(c.Nights), 5, 1, 1, 0, 0, c.Slots,
                                       1, day, total);
        EXPECT_EQ(total, TCurrency::FromInt(c.Total)) << c.Name;
        EXPECT_EQ(day, TCurrency::FromInt(c.DayPrice)) << c.Name;
    }
}

TEST_F(ProductPrices, ADayRangePricesEveryDayOfTheGridFromOneRead)
{
    TExtStoredProc range(QStringLiteral("ProductPricesDayRange"));
    range.ParamByName(QStringLiteral("OldProductNumber")).Value = 1;
    range.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
    // The range runs on to 9 March, two days past the last row, so days without a row must be left
    // out of the result and not returned with a price of 0.
    range.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(QDate(2024, 3, 9), QTime(0, 0));
    range.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = 5;
    range.ParamByName(QStringLiteral("NumberOfRooms")).Value = 1;
    range.ParamByName(QStringLiteral("AdultPax")).Value = 2;
    range.ParamByName(QStringLiteral("Child1Pax")).Value = 1;
    range.ParamByName(QStringLiteral("Child2Pax")).Value = 0;
    // Counted from here, after the parameters are set, so that the difference holds what ExecProc
    // runs. More days in the range must not mean more statements.
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    range.ExecProc();
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread() - before, 2u) << "the product, then all its days in one read";
    ASSERT_TRUE(range.ResultRows());
    TRowSet& rows = *range.ResultRows();
    QStringList days;
    // Each row holds the day, the persons' price and the add-on, with the last two kept apart:
    // 180+18 is a price of 180 and an add-on of 18.
    for (rows.First(); !rows.Eof(); rows.Next())
        days << QStringLiteral("%1 %2+%3")
                    .arg(rows.FieldValue(0).toString())
                    .arg(TCurrency::VarToCurrencyDef(rows.FieldValue(1), {}).ToDouble())
                    .arg(TCurrency::VarToCurrencyDef(rows.FieldValue(2), {}).ToDouble());
    // The grid ends on 7 March: the arrival's add-on 18 + 0, then the stay's 9 + 2.
    EXPECT_EQ(days, (QStringList{"20240306 180+18", "20240307 180+11"}));
}

TEST_F(ProductPrices, AZeroPriceCountsOnANightOfTheStayAndOnlyWhereForbidden)
{
    // The zero is in the price for two adults on 3 March, and the empty price in that for three
    // adults on 2 March. Each case finds one of them, or misses both, by its number of adults and
    // its departure.
    db.Exec("UPDATE ProductPrice SET AdultPrice2 = 0 WHERE ProductNumber = 1 AND DateStamp = '20240303'");
    db.Exec("UPDATE ProductPrice SET AdultPrice3 = NULL WHERE ProductNumber = 1 AND DateStamp = '20240302'");
    struct Case {
        const char* Name;
        int Departure;
        int Adults;
        bool Zero;
    };
    // The departure day is not a night. Leaving on 3 March the guest stays the nights of 1 and 2
    // March and misses the zero; leaving on 4 March includes it. No adults or ten adults have no
    // price column to look at, so the answer is no.
    const Case cases[] = {
        {"zero on the departure day only", 3, 2, false},
        {"zero on the last night", 4, 2, true},
        {"no adults", 4, 0, false},
        {"ten adults", 4, 10, false},
        {"an empty price is not zero", 4, 3, false},
        {"another count of adults", 4, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TProductPriceFX::ZeroPriceInPeriod(1, QDate(2024, 3, 1), QDate(2024, 3, c.Departure), 5, c.Adults),
                  c.Zero)
            << c.Name;
    // The same stay is asked three times and covers the zero of 3 March each time; only the
    // settings around it change. The hotel's ban has to be on for the zero to count, and the
    // product's own permission then outweighs the ban.
    const auto check = [] { return TProductPriceMX::CheckForZeroPrice(1, QDate(2024, 3, 1), QDate(2024, 3, 5), 5, 2); };
    EXPECT_FALSE(check()) << "the setting is off";
    StoreGlobal(hsNoDaysWithZeroPrice, QStringLiteral("1"));
    THotelSetupTX::CacheClear(true);
    EXPECT_TRUE(check()) << "forbidden";
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, AllowZeroPrice) VALUES (1, 1)");
    EXPECT_FALSE(check()) << "the product allows zero prices";
}

TEST_F(ProductPrices, ACustomersAgreedPriceIsEachNightsPriceBeforeTheGrid)
{
    db.Exec("INSERT INTO CustomerProductPrice (FK_CustomerNumber, FK_ProductNumber, ProductPrice) VALUES (77, 1, 250)");
    const auto stay = [](int ACustomer, int ANights) {
        TProductCalcPriceRecord r = Stay(1, 5, 1, 2, 1);
        r.NumberOfDays = static_cast<quint16>(ANights);
        r.CustomerNumber = ACustomer;
        return r;
    };
    TProductCalcPriceRecord capped = stay(77, 2);
    capped.RateCap = TCurrency::FromInt(200);
    // Room type 9 has no rows, so there are no add-ons to be had, but the agreed price does not
    // need the grid: 2 * 250.
    TProductCalcPriceRecord without = stay(77, 2);
    without.RoomTypeNumber = 9;
    struct Case {
        const char* Name;
        TProductCalcPriceRecord Record;
        TStayPrice Price;
    };
    // The grid's add-ons stay: 18 + 0 arriving, 9 + 2 staying.
    const Case cases[] = {
        {"the agreed price", stay(77, 2), {(250 + 18) + (250 + 11 + 12), 250 + 18}},
        {"capped", capped, {(200 + 18) + (200 + 11 + 12), 200 + 18}},
        {"nights past the grid cost the agreed price", stay(77, 9), {(250 + 18) + 6 * (250 + 11) + 2 * 250, 268}},
        {"a customer without one", stay(78, 2), {(180 + 18) + (180 + 11 + 12), 180 + 18}},
        {"a room type without a grid costs the agreed price", without, {2 * 250, 250}},
        {"no customer", stay(0, 2), {(180 + 18) + (180 + 11 + 12), 180 + 18}},
    };
    for (const Case& c : cases) {
        const TStayPrice price = StayPrice(c.Record);
        EXPECT_EQ(price.Total, c.Price.Total) << c.Name;
        EXPECT_EQ(price.Arrival, c.Price.Arrival) << c.Name;
    }
}

TEST_F(ProductPrices, APeriodPricesItsDaysAndTheAddOnsOfTheirPlaceInTheReservation)
{
    const QDate d(2024, 3, 4);
    // Without a number of real adults all three real counts are passed as -1, and the add-on goes
    // by the booked two adults and one child. With a number the real children are 0, so one real
    // adult arriving pays just AdultArrivalAddon, 10.
    const auto period = [](const QDate& AArrival, const QDate& ADeparture, const QDate& AFirst, const QDate& ALast,
                           bool AOnlyAddon, bool AInclAddon, int ARealAdults = -1) {
        TCurrency total = TCurrency::FromInt(-1);
        TProductFX::CalculatePricesPeriod(QDateTime(AArrival, QTime(0, 0)), QDateTime(ADeparture, QTime(0, 0)), 2, 1, 0,
                                          1, 5, QDateTime(AFirst, QTime(0, 0)), QDateTime(ALast, QTime(0, 0)),
                                          AOnlyAddon, ARealAdults, ARealAdults < 0 ? -1 : 0, ARealAdults < 0 ? -1 : 0,
                                          total, AInclAddon);
        return static_cast<int>(total.Units() / TCurrency::Scale);
    };
    // Two adults and a child: 150 + 30 a day; add-ons 18 + 0 arriving, 9 + 2
    // staying, 12 departing.
    const int dayOnly = period(d, d, d, d, false, false);
    const int arrival = period(d, d, d, d, false, true);
    const int arrivalAddon = period(d, d, d, d, true, true);
    // An arrival less its add-on leaves the bare day price, 198 - 18 = 180. The add-on of the same
    // persons on a later day of a longer reservation is put on top: 180 + 11 for a stay day. The
    // next line does the same for a departure, 180 + 12.
    const int stay = arrival - arrivalAddon + period(d, d.addDays(3), d.addDays(1), d.addDays(1), true, true);
    const int departure = arrival - arrivalAddon + period(d.addDays(-1), d, d, d, true, true);
    TProductCalcPriceRecord threeNights = Stay(1, 5, 1, 2, 1);
    threeNights.NumberOfDays = 3;
    const int wholeStay = StayPrice(threeNights).Total;
    EXPECT_EQ(wholeStay, (180 + 18) + (180 + 11) + (180 + 11 + 12));
    struct Case {
        const char* Name;
        int Price;
        int Expected;
    };
    // The reservation's dates decide which add-on a day gets, the period's dates which days are
    // priced. Up to 3 March the three days cost 198 + 191 + 191 = 580. With the departure day in
    // the period only its add-on is added, not a fourth day price: 580 + 12 = 592, the same as the
    // stay.
    const Case cases[] = {
        {"the day alone", dayOnly, 180},
        {"an arrival", arrival, 180 + 18},
        {"a stay day", stay, 180 + 11},
        {"a departure", departure, 180 + 12},
        {"a package's stay item, a period that ends before it starts",
         period(d.addDays(-3), d.addDays(3), d, d.addDays(-1), true, true), 11},
        {"a package's departure item", period(d.addDays(-3), d, d, d, true, true), 12},
        {"the last night is a stay day", period(d.addDays(-3), d, d.addDays(-1), d.addDays(-1), true, true), 11},
        {"three nights of a stay", period(QDate(2024, 3, 1), d, QDate(2024, 3, 1), QDate(2024, 3, 3), false, true),
         (180 + 18) + (180 + 11) + (180 + 11)},
        {"the stay to its departure day costs what the stay costs",
         period(QDate(2024, 3, 1), d, QDate(2024, 3, 1), d, false, true), wholeStay},
        {"only add-ons, none included", period(d, d, d, d, true, false), 0},
        {"the add-on of the real persons", period(d, d, d, d, true, true, 1), 10},
        {"a day past the grid", period(d, d, d.addDays(9), d.addDays(9), false, true), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Price, c.Expected) << c.Name;
}

TEST_F(ProductPrices, AnOverwrittenStayKeepsItsAddOnsAndATimedBookingCostsItsDay)
{
    // Prices a stay whose nightly price is given as 500, for two adults and a child. Unlike the
    // overwritten total of CalculatePrices, this one keeps the add-ons: three nights of product 1
    // cost 1500 + 18 + 22 + 12 = 1552.
    const auto addon = [](int AProduct, int ADays) {
        TCurrency price = TCurrency::FromInt(-1);
        TProductFX::GetAddonPrice(AProduct, TCurrency::FromInt(500), QDate(2024, 3, 1), static_cast<quint16>(ADays), 5,
                                  2, 1, 0, price);
        return static_cast<int>(price.Units() / TCurrency::Scale);
    };
    // 500 a night; add-ons by count 18 + 0, then 9 + 2, and the departure day's
    // 12; per person 10 * 2, then 5 * 2 + 2, and 7 * 2.
    EXPECT_EQ(addon(1, 3), 3 * 500 + 18 + 2 * 11 + 12);
    EXPECT_EQ(addon(2, 3), 3 * 500 + 20 + 2 * 12 + 14);
    EXPECT_EQ(addon(1, 0), 500 + 18) << "a stay that leaves on its arrival day";
    // Returns the total and the price of the first day. Both start at -1, so the zeros expected
    // for product 0 must have been set by the call.
    const auto timed = [](int AProduct, const QDateTime& AFrom, const QDateTime& ATo, int ARooms) {
        TCurrency total = TCurrency::FromInt(-1);
        TCurrency arrival = TCurrency::FromInt(-1);
        TProductFX::CalculateProductPricePerHour(AProduct, AFrom, ATo, ARooms, total, arrival, 1);
        return std::pair{static_cast<int>(total.Units() / TCurrency::Scale),
                         static_cast<int>(arrival.Units() / TCurrency::Scale)};
    };
    const QDateTime morning(QDate(2024, 3, 2), QTime(8, 0));
    // The fixed-price meeting costs AdultPrice1 a day, without persons no add-on.
    EXPECT_EQ(timed(3, morning, QDateTime(QDate(2024, 3, 2), QTime(12, 0)), 1), std::pair(100, 100));
    EXPECT_EQ(timed(3, morning, QDateTime(QDate(2024, 3, 2), QTime(12, 0)), 2), std::pair(200, 200));
    // From 08:00 on 2 March to 12:00 on 4 March touches three dates but costs two days, 200, of
    // which the first is 100. Within one date the four hours cost a full day.
    EXPECT_EQ(timed(3, morning, QDateTime(QDate(2024, 3, 4), QTime(12, 0)), 1), std::pair(200, 100));
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    EXPECT_EQ(addon(0, 3), 0);
    EXPECT_EQ(timed(0, morning, morning.addSecs(3600), 1), std::pair(0, 0));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "no product, no procedure";
}

} // namespace

} // namespace vendrix
