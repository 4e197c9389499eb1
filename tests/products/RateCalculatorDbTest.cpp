// A plus product's stay cut into rate periods on a database: a period where the
// day price changes, the departure day's add-on on the last night, the periods
// beyond those the caller keeps merged at their average day price (rounded half
// to even), and the stays that get no periods. The expected figures are
// recounted here from the day prices the test wrote into the grid.

#include "ProductStoreFixture.h"
#include "data/sets/BaseQuery.h"
#include "products/ProductMX.h"
#include "reservations/RatePricing.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Writes day prices for product 1 and room type 5 into the grid, has TProductMX::RateCalculator
// cut a stay into periods and compares the answer with sums over the same prices. Stay builds the
// request for periods, Whole the request for the same stay in one piece, and Entries reduces an
// answer to its filled slots. Settings are read through a cache, so a change to one is followed by
// CacheClear before the next calculation. Days are counted from this arrival date, and expected
// amounts are integers in units of 1/10000.
const QDate kArrival(2024, 3, 1);

// A filled entry's day, first price and total, prices in units of 1/10000.
struct TEntry {
    // Counts from 1 at the arrival, so a period with Day 3 starts on the third night. A slot with
    // Day 0 is unused and never becomes a TEntry.
    int Day;
    // The price of one day, while Total covers the whole period. After a merge the two need not
    // multiply out: 50.0000 a day over two nights stands beside a total of 100.0001.
    qint64 First;
    qint64 Total;
    bool operator==(const TEntry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TEntry; without it a failed comparison prints the raw bytes.
void PrintTo(const TEntry& AEntry, std::ostream* AOut)
{
    *AOut << "(" << AEntry.Day << ", " << AEntry.First << ", " << AEntry.Total << ")";
}

class RateCalculator : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        AddProduct({1, "Plus"});
        StoreGlobal(hsCreatePlusProductOnPeriodChange, QStringLiteral("1"));
        // Has to come after the setting is stored, or a value cached earlier could still answer.
        THotelSetupTX::CacheClear(true);
    }

    // One adult's price of room type 5 on each day from the arrival, and the
    // departure add-on of every day, in units of 1/10000.
    void Prices(const QList<qint64>& AUnits, qint64 ADepartureAddon = 0)
    {
        // Entry i is the row of arrival + i days, so a stay of n nights needs n + 1 entries for
        // its departure day to have a row. Nothing is deleted first: a caller that fills the same
        // days again empties the table itself.
        for (qsizetype i = 0; i < AUnits.size(); ++i)
            db.Exec("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice1,"
                    " AdultDepartureAddon) VALUES (1, :d, 5, :p, :a)",
                    P({{"d", kArrival.addDays(i).toString("yyyyMMdd")},
                       {"p", double(AUnits[i]) / 10000},
                       {"a", double(ADepartureAddon) / 10000}}));
    }

    // The same stay as the reservation rows price it whole.
    static TProductCalcPriceRecord Whole(int ANights)
    {
        TProductCalcPriceRecord stay;
        stay.Clear();
        stay.ExternalProductNumber = 1;
        stay.ArrivalDate = kArrival;
        // The count is unsigned, so ANights must not be negative: -1 would become 65535.
        stay.NumberOfDays = static_cast<quint16>(ANights);
        stay.RoomTypeNumber = 5;
        stay.NumberOfRooms = 1;
        stay.AdultPax = 1;
        return stay;
    }

    // With arrival at 14:00 and departure at 11:00, two nights last less than 48 hours, so the
    // expected periods hold only if nights are counted by date. For 0 nights the departure even
    // lies three hours before the arrival, and that stay is still expected to be priced.
    static TPlusProductParams Stay(int ANights, int APeriods = 4)
    {
        TPlusProductParams p;
        p.Clear();
        p.ProductNumber = 1;
        p.RoomTypeNumber = 5;
        p.AdultPAX = 1;
        p.ArrivalDate = QDateTime(kArrival, QTime(14, 0));
        p.DepartureDate = QDateTime(kArrival.addDays(ANights), QTime(11, 0));
        p.NumberOfPeriods = APeriods;
        return p;
    }

    static QList<TEntry> Entries(const TPlusProductRec& ARec)
    {
        QList<TEntry> entries;
        for (const TPlusProductData& e : ARec.PlusProductData)
            if (e.Day > 0) {
                // The flag matters beyond this check: the booking line in the first test copies it
                // together with the slot's day price.
                EXPECT_TRUE(e.PriceOverwritten);
                EXPECT_EQ(e.ProductNumber, 1);
                entries.append({e.Day, e.FirstPrice.Units(), e.TotalPrice.Units()});
            }
        return entries;
    }
};

constexpr qint64 U = 10000; // one currency unit

// Each case is priced three ways that have to agree: cut into periods, as a whole stay, and as a
// booking line rebuilt from the periods.
TEST_F(RateCalculator, AStayIsCutWhereTheDayPriceChangesAndCostsWhatTheStayCosts)
{
    struct Case {
        const char* Why;
        // The day prices of a season grid from the arrival on, the departure
        // day's row last.
        QList<qint64> Days;
        int Nights;
        // A limit, not a target: the prices 100, 100, 120, 120 give two periods under a limit of
        // 4, and under a limit of 1 a single one at 440 / 4 = 110.
        int Periods;
        QList<TEntry> Expected;
        // The departure add-on of every row.
        qint64 DepartureAddon = 0;
        // The last period's day price is an average that leaves a remainder.
        bool Averaged = false;
    };
    // An add-on can split nights of equal price: with 15 on departure the last night costs 115
    // against 100 before it, so it becomes a period. In the merged case only the day price is
    // rounded; the total keeps its exact 100.0001.
    const Case cases[] = {
        {"two prices, two periods",
         {100 * U, 100 * U, 120 * U, 120 * U, 120 * U},
         4,
         4,
         {{1, 100 * U, 200 * U}, {3, 120 * U, 240 * U}}},
        {"one period takes the stay at its average",
         {100 * U, 100 * U, 120 * U, 120 * U, 120 * U},
         4,
         1,
         {{1, 110 * U, 440 * U}}},
        {"one price, one period", {100 * U, 100 * U, 100 * U}, 2, 4, {{1, 100 * U, 200 * U}}},
        {"the departure day's add-on goes onto the last night",
         {100 * U, 100 * U, 100 * U},
         2,
         4,
         {{1, 100 * U, 100 * U}, {2, 115 * U, 115 * U}},
         15 * U},
        {"a stay that leaves on its arrival day is one day", {100 * U, 100 * U}, 0, 4, {{1, 100 * U, 100 * U}}, 15 * U},
        {"back to an earlier price is a period of its own",
         {100 * U, 120 * U, 100 * U, 100 * U},
         3,
         4,
         {{1, 100 * U, 100 * U}, {2, 120 * U, 120 * U}, {3, 100 * U, 100 * U}}},
        // 50.0000 + 50.0001 over two nights is 50.00005, to even 50.0000.
        {"five periods, the last two merged at their average",
         {10 * U, 20 * U, 30 * U, 50 * U, 50 * U + 1, 50 * U + 1},
         5,
         4,
         {{1, 10 * U, 10 * U}, {2, 20 * U, 20 * U}, {3, 30 * U, 30 * U}, {4, 50 * U, 100 * U + 1}},
         0,
         true},
        {"a day without a price is a period at 0", {100 * U}, 2, 4, {{1, 100 * U, 100 * U}, {2, 0, 0}}},
    };
    std::shared_ptr<IRatePricing> pricing = TRatePricing::Get();
    for (const Case& c : cases) {
        // Rows of the case before would otherwise survive, and the last case needs its second
        // night to have no row at all.
        db.Exec("DELETE FROM ProductPrice");
        Prices(c.Days, c.DepartureAddon);
        TPlusProductRec rec;
        ASSERT_TRUE(TProductMX::RateCalculator(Stay(c.Nights, c.Periods), rec)) << c.Why;
        EXPECT_EQ(Entries(rec), c.Expected) << c.Why;
        // The nights' prices, and on a stay of nights the departure day's add-on.
        TCurrency sum;
        // A stay of 0 nights still pays for its arrival day, hence at least one entry.
        for (qint64 day : c.Days.mid(0, qMax(c.Nights, 1)))
            sum = sum + TCurrency::FromUnits(day);
        // Every row carries the add-on, but only the departure day's counts: two nights at 100
        // with 15 come to 215. Leaving on the arrival day costs 100 without it.
        if (c.Nights > 0 && c.Days.size() > c.Nights)
            sum = sum + TCurrency::FromUnits(c.DepartureAddon);
        EXPECT_EQ(rec.TotalPrice(), sum) << c.Why << ": the periods add up to the stay";
        TCurrency total, first;
        bool force = false;
        ASSERT_TRUE(pricing->CalculatePrices(nullptr, Whole(c.Nights), total, first, force)) << c.Why;
        EXPECT_EQ(total, rec.TotalPrice()) << c.Why << ": the stay priced whole";
        // The booking line that keeps the periods, each at its day price.
        TLinePriceRequest line;
        line.ArrivalDate = kArrival;
        line.DepartureDate = kArrival.addDays(c.Nights);
        line.RoomTypeNumber = 5;
        line.NumberOfRooms = 1;
        line.Adults = 1;
        for (size_t i = 0; i < 4; ++i) {
            const TPlusProductData& e = rec.PlusProductData[i];
            line.ProductNumber[i] = e.Day > 0 ? e.ProductNumber : 0;
            // The first slot goes in as 0 although the calculator reports day 1; later slots keep
            // their start day, so periods from nights 1 and 3 become 0, 3, 0, 0.
            line.Day[i] = i == 0 ? 0 : e.Day;
            line.PriceOverwritten[i] = e.PriceOverwritten;
            line.DayPrice[i] = e.FirstPrice;
        }
        TCurrency day, lineTotal;
        ASSERT_TRUE(pricing->CalculatePricesExt(nullptr, line, day, lineTotal)) << c.Why;
        // The line has only the rounded day price to multiply: 2 x 50.0000 is 100.0000, while the
        // period's total is 100.0001.
        if (!c.Averaged) {
            EXPECT_EQ(lineTotal, rec.TotalPrice()) << c.Why << ": the line of the periods";
        }
    }
}

TEST_F(RateCalculator, AStayWithoutPeriodsAnswersFalseAndLeavesTheAnswerCleared)
{
    Prices({100 * U, 120 * U, 0});
    // Looks at the day, the flag and the total of every slot; the first price and the product
    // number are not checked.
    const auto cleared = [](const TPlusProductRec& ARec) {
        for (const TPlusProductData& e : ARec.PlusProductData)
            if (e.Day != 0 || e.PriceOverwritten || e.TotalPrice != TCurrency())
                return false;
        return true;
    };
    struct Case {
        const char* Why;
        std::function<void(TPlusProductParams&)> Set;
    };
    // The limits 0 and 5 lie just outside the accepted range of 1 to 4. Stay(2) is valid by
    // itself, so each refusal comes from the one field the case changes.
    const Case cases[] = {
        {"departure before the arrival", [](TPlusProductParams& p) { p.DepartureDate = p.ArrivalDate.addDays(-2); }},
        {"no period to keep", [](TPlusProductParams& p) { p.NumberOfPeriods = 0; }},
        {"more periods than a row keeps", [](TPlusProductParams& p) { p.NumberOfPeriods = 5; }},
    };
    for (const Case& c : cases) {
        TPlusProductParams params = Stay(2);
        c.Set(params);
        TPlusProductRec rec;
        // Leftovers planted on purpose: they show that a refused call really clears the record and
        // does not merely leave it untouched.
        rec.PlusProductData[0].Day = 7;
        rec.PlusProductData[2].PriceOverwritten = true;
        EXPECT_FALSE(TProductMX::RateCalculator(params, rec)) << c.Why;
        EXPECT_TRUE(cleared(rec)) << c.Why;
    }
    // Switches off what SetUp switched on, so that from here only the product can ask for periods.
    ChangeGlobal(TSettingsTable::Record(hsCreatePlusProductOnPeriodChange).SearchKey, "0");
    THotelSetupTX::CacheClear(true);
    TPlusProductRec rec;
    EXPECT_FALSE(TProductMX::RateCalculator(Stay(2), rec)) << "neither the setting nor the product asks for periods";
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, AlwaysSetPriceOverride) VALUES (1, 1)");
    EXPECT_TRUE(TProductMX::RateCalculator(Stay(2), rec)) << "the product keeps its price as overwritten";
    EXPECT_EQ(Entries(rec), (QList<TEntry>{{1, 100 * U, 100 * U}, {2, 120 * U, 120 * U}}));
}

TEST_F(RateCalculator, AYearsStayIsPricedFromOneReadOfTheGrid)
{
    // A season grid: a row on every day, the departure day's too.
    QList<qint64> days;
    // Gives 366 rows, 365 nights and the departure day. The integer division raises the price by 5
    // every 30 days: 100 for days 0 to 29, 105 for days 30 to 59, and so on.
    for (int i = 0; i <= 365; ++i)
        days << (100 + (i / 30) * 5) * U;
    Prices(days);
    TPlusProductRec rec;
    // A one-night stay first, so that reading the settings does not count towards the statements
    // measured below.
    ASSERT_TRUE(TProductMX::RateCalculator(Stay(1), rec)) << "the settings are read once";
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    ASSERT_TRUE(TProductMX::RateCalculator(Stay(365), rec));
    // The bound does not grow with the stay: one query per night would run 365 statements.
    EXPECT_LE(TBaseQuery::StatementsRunOnThisThread() - before, 2u);
    TCurrency sum;
    for (qint64 day : days.mid(0, 365))
        sum = sum + TCurrency::FromUnits(day);
    EXPECT_EQ(rec.TotalPrice(), sum) << "365 nights, the departure day no night";
    // The grid has more price steps than there are slots. The first three start on days 1, 31 and
    // 61, and all nights from 3 x 30 + 1 = 91 share the last slot.
    EXPECT_EQ(rec.PlusProductData[3].Day, 91) << "three 30-day periods, then the rest";
}

TEST_F(RateCalculator, TheReservationRowsArePricedThroughTheRateProducts)
{
    Prices({100 * U, 100 * U, 120 * U, 0});
    std::shared_ptr<IRatePricing> pricing = TRatePricing::Get();
    TPlusProductRec rec;
    ASSERT_TRUE(pricing->RateCalculator(nullptr, Stay(3), rec));
    EXPECT_EQ(Entries(rec), (QList<TEntry>{{1, 100 * U, 200 * U}, {3, 120 * U, 120 * U}}));

    TProductCalcPriceRecord stay;
    stay.Clear();
    stay.ExternalProductNumber = 1;
    stay.ArrivalDate = kArrival;
    stay.NumberOfDays = 3;
    stay.RoomTypeNumber = 5;
    stay.NumberOfRooms = 1;
    stay.AdultPax = 1;
    TCurrency total, first;
    bool force = true;
    ASSERT_TRUE(pricing->CalculatePrices(nullptr, stay, total, first, force));
    EXPECT_EQ(total, TCurrency::FromInt(100 + 100 + 120));
    EXPECT_EQ(first, TCurrency::FromInt(100));

    TLinePriceRequest line;
    line.ArrivalDate = kArrival;
    line.DepartureDate = kArrival.addDays(3);
    line.RoomTypeNumber = 5;
    line.NumberOfRooms = 1;
    line.Adults = 1;
    // Slot 0 is not overwritten, so nights 1 and 2 take the grid's 100 each and its empty day
    // price is ignored. Slot 1 starts on night 3 and replaces the grid's 120 with 90.
    line.ProductNumber = {1, 1, 0, 0};
    line.Day = {0, 3, 0, 0};
    line.PriceOverwritten = {false, true, false, false};
    line.DayPrice = {TCurrency(), TCurrency::FromInt(90), TCurrency(), TCurrency()};
    TCurrency day, lineTotal;
    ASSERT_TRUE(pricing->CalculatePricesExt(nullptr, line, day, lineTotal));
    EXPECT_EQ(lineTotal, TCurrency::FromInt(100 + 100 + 90)) << "the third night is typed at 90";
    EXPECT_TRUE(pricing->ProductExists(1));
    EXPECT_FALSE(pricing->ProductExists(99));
}

} // namespace

} // namespace vendrix
