// The price of a room booking line with a flat rate per night and person, on both
// engines: the recalculation after a post of a head line, what never recalculates,
// the periods priced again for other guests, and a new product on every line.
// Every expected amount is counted here from the rates and the stay.

#include "RoomBookingLineFixture.h"
#include "data/XState.h"

#include <functional>

namespace vendrix {

namespace {

class RoomBookingLinePrices : public TRoomBookingLineTest {
protected:
    void SetUp() override
    {
        TRoomBookingLineTest::SetUp();
        rates = FlatRates();
        // Products 1 to 4 and 7 cost 10, 20, 30, 40 and 70 a night and person.
        for (int product : {1, 2, 3, 4, 7})
            rates->Rates.insert(product, Money(10 * product));
    }
    // Line 1 of reservation 500 (two adults, 1 to 6 May: five nights) in edit state.
    TRoomBookingLine& EditFirstLine(const QString& AColumns = QString())
    {
        // The row is changed before Open, because the set works on the copy it loads. Extra
        // columns join the same UPDATE after a comma.
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET DepartureDate = '20240506'%1 WHERE LINENUMBER = 1")
                    .arg(AColumns.isEmpty() ? QString() : QStringLiteral(", ") + AColumns));
        TRoomBookingLine& set = Open(500);
        // A fatal ASSERT needs a function that returns void, so this helper can only use EXPECT.
        EXPECT_TRUE(set.GotoScreenLine(1));
        set.Edit();
        return set;
    }
    std::shared_ptr<TFlatRatePricing> rates;
};

TEST_F(RoomBookingLinePrices, AHeadLineIsPricedAgainPeriodByPeriodAfterAChangedPost)
{
    struct Case {
        const char* Name;
        QString Columns;
        int Adults;
        // Nights per period as counted from the days; 0 = no such period.
        std::array<int, 4> Nights;
        std::array<int, 4> Products;
    };
    // A DayN value is the day of the stay on which period N starts. Day2 = 2, Day3 = 3 and Day4 =
    // 5 over five nights give 1, 1, 2 and 1 nights; for three adults that is 30 + 60 + 180 + 120 =
    // 390.
    const Case cases[] = {
        {"no periods: the whole stay under the product",
         "Day2 = NULL, Day3 = NULL, Day4 = NULL",
         1,
         {5, 0, 0, 0},
         {1, 0, 0, 0}},
        {"Day2 3 over five nights: 2 + 3 nights", "Day2 = 3, Day3 = NULL, Day4 = NULL", 1, {2, 3, 0, 0}, {1, 2, 0, 0}},
        {"four periods, the last under ProductNumber4", "Day2 = 2, Day3 = 3, Day4 = 5", 3, {1, 1, 2, 1}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        TRoomBookingLine& set = EditFirstLine(c.Columns);
        // The stored line has two adults, so both 1 and 3 are real changes that make the post
        // price the line again.
        set.SetAdults(c.Adults);
        set.Post();
        TCurrency sum;
        for (int period = 1; period <= 4; ++period) {
            const size_t k = size_t(period - 1);
            const TCurrency first = Money(10 * c.Products[k] * c.Adults);
            const TCurrency total = first * c.Nights[k];
            sum += total;
            // Without a second period the amounts are checked in Price and TotalPrice instead of
            // the period columns. The other rounds add 0 to the sum.
            if (c.Nights[1] == 0) {
                if (period == 1) {
                    EXPECT_EQ(set.Price(), first) << c.Name;
                    EXPECT_EQ(set.TotalPrice(), total) << c.Name;
                }
                continue;
            }
            EXPECT_EQ(set.FirstPrice(period), first) << c.Name << " period " << period;
            EXPECT_EQ(set.PeriodTotalPrice(period), total) << c.Name << " period " << period;
        }
        EXPECT_EQ(set.TotalPrice(), sum) << c.Name;
        // Pricing the line clears the mark, so a later post does not start from an old change.
        EXPECT_FALSE(set.RoomLineStayChanged()) << c.Name;
        lines.reset();
        work.reset();
    }
}

TEST_F(RoomBookingLinePrices, AnOverwrittenLineKeepsItsPriceForEveryNightAndRoom)
{
    TRoomBookingLine& set = EditFirstLine(
        QStringLiteral("PriceOverwritten = 1, Price = 120, NumberOfRooms = 2, Day2 = NULL"));
    set.SetAdults(3);
    set.Post();
    EXPECT_EQ(set.Price(), Money(120));
    // 120 a night for five nights and two rooms is 1200. The third adult makes the post a changed
    // one but is no factor in the amount, and the pricing is not asked at all.
    EXPECT_EQ(set.TotalPrice(), Money(120 * 5 * 2));
    EXPECT_EQ(rates->Calls, 0);
}

TEST_F(RoomBookingLinePrices, WhatNeverRecalculatesTheLine)
{
    struct Case {
        const char* Name;
        QString Columns;
        int Guest;
        std::function<void(TRoomBookingLine&)> Change;
        bool MarkLeft;
    };
    const Case cases[] = {
        {"a new key code", QString(), 0, [](TRoomBookingLine& l) { l.SetKeyPinCode(QStringLiteral("4711")); }, false},
        {"an automatic plus product", QStringLiteral("AutoPlusProduct = 1"), 0,
         [](TRoomBookingLine& l) { l.SetAdults(1); }, true},
        {"a post through a name-list person's link", QString(), 1, [](TRoomBookingLine& l) { l.SetAdults(1); }, true},
    };
    for (const Case& c : cases) {
        if (!c.Columns.isEmpty())
            db.Exec(QStringLiteral("UPDATE ReservationRoomline SET %1").arg(c.Columns));
        TRoomBookingLine& set = Open(500);
        ASSERT_TRUE(set.GotoGuest(c.Guest)) << c.Name;
        const TCurrency price = set.Price();
        const TCurrency total = set.TotalPrice();
        set.Edit();
        c.Change(set);
        set.Post();
        EXPECT_EQ(rates->Calls, 0) << c.Name;
        EXPECT_EQ(set.Price(), price) << c.Name;
        EXPECT_EQ(set.TotalPrice(), total) << c.Name;
        // The mark tells the cases apart: a key code never sets it, whereas a changed number of
        // adults sets it, and it stays because no recalculation clears it.
        EXPECT_EQ(set.RoomLineStayChanged(), c.MarkLeft) << c.Name;
        lines.reset();
        work.reset();
    }
}

TEST_F(RoomBookingLinePrices, AnUnpostedChangeOfOneReservationNeverRepricesAnother)
{
    TRoomBookingLine& first = Open(500);
    ASSERT_TRUE(first.GotoScreenLine(1));
    first.Edit();
    first.SetAdults(4);
    // The second set is built directly on the same unit of work. Calling Open again would replace
    // the fixture's set and leave the reference above dangling.
    TRoomBookingLine other(work->State());
    other.SetSearchReferenceNumber(600);
    other.Open();
    ASSERT_TRUE(other.GotoScreenLine(10));
    other.Edit();
    other.SetKeyPinCode(QStringLiteral("1"));
    other.Post();
    // The mark must be kept per set. If the two shared it, the unposted adults of the first would
    // make this post ask for a price.
    EXPECT_EQ(rates->Calls, 0);
    EXPECT_EQ(other.TotalPrice(), Money(400));
    EXPECT_TRUE(first.RoomLineStayChanged());
    first.Cancel();
}

TEST_F(RoomBookingLinePrices, ThePeriodsArePricedAgainForTheGuests)
{
    struct Case {
        const char* Name;
        QString Columns;
        TCurrency Discount;
        std::array<TCurrency, 4> Totals;
    };
    // Two adults, 1 to 6 May.
    const Case cases[] = {
        {"a discount of 10 turns 1000 into 900",
         "Day2 = 3, Day3 = NULL, Day4 = NULL",
         Money(10),
         {Money(10 * 2 * 2 * 0.9), Money(20 * 2 * 3 * 0.9), {}, {}}},
        {"a discount of 0 is not applied",
         "Day2 = 3, Day3 = NULL, Day4 = NULL",
         Money(0),
         {Money(10 * 2 * 2), Money(20 * 2 * 3), {}, {}}},
        {"a period of no nights is priced as one",
         "Day2 = 3, Day3 = 3, Day4 = NULL",
         Money(0),
         {Money(10 * 2 * 2), Money(20 * 2 * 1), Money(30 * 2 * 3), {}}},
        {"an overwritten period keeps its price per night",
         "Day2 = 3, Day3 = NULL, Day4 = NULL,"
         " PriceOverwritten2 = 1, FirstPrice2 = 55",
         Money(10),
         {Money(10 * 2 * 2 * 0.9), Money(55 * 3), {}, {}}},
    };
    for (const Case& c : cases) {
        // Left in edit state: the caller posts, and a post of a head line would
        // price it again from its products.
        TRoomBookingLine& set = EditFirstLine(c.Columns);
        set.RecalcPlusProduct(c.Discount);
        TCurrency sum;
        for (int period = 1; period <= 4; ++period) {
            EXPECT_EQ(set.PeriodTotalPrice(period), c.Totals[size_t(period - 1)]) << c.Name << " period " << period;
            sum += c.Totals[size_t(period - 1)];
        }
        EXPECT_EQ(set.TotalPrice(), sum) << c.Name;
        // The line's own price follows its first period, also when later periods cost more.
        EXPECT_EQ(set.Price(), set.FirstPrice(1)) << c.Name;
        lines.reset();
        work.reset();
    }
}

TEST_F(RoomBookingLinePrices, ANewProductReachesEveryLineAndNoneChangesNothing)
{
    TRoomBookingLine& set = Open(500);
    // Product 0 means no new product: the call returns without a request and without touching a
    // line.
    set.ReplaceAllProducts(0, TCurrency(), TCurrency());
    EXPECT_EQ(rates->Calls, 0);
    EXPECT_FALSE(set.UpdatesPending());
    set.ReplaceAllProducts(7, TCurrency(), TCurrency());
    Save();
    // Two adults, four nights, every line.
    for (int line : {1, 2, 3}) {
        EXPECT_EQ(Stored(line, QStringLiteral("ProductNumber")).toInt(), 7) << line;
        EXPECT_EQ(TCurrency::VarToCurrencyDef(Stored(line, QStringLiteral("TotalPrice")), {}), Money(70 * 2 * 4))
            << line;
        // The new product holds for the whole stay, so the product of the second period must be
        // empty.
        EXPECT_TRUE(Stored(line, QStringLiteral("ProductNumber2")).isNull()) << line;
    }
}

TEST_F(RoomBookingLinePrices, PricingFromTheProductNeedsAProductAndMayLeaveThePostUnpriced)
{
    {
        db.Exec("UPDATE ReservationRoomline SET ProductNumber = NULL WHERE LINENUMBER = 1");
        TRoomBookingLine& set = Open(500);
        ASSERT_TRUE(set.GotoScreenLine(1));
        set.UpdatePrice(TCurrency(), TCurrency(), false);
        EXPECT_FALSE(set.UpdatesPending()) << "no product: nothing changes";
        // The set and its unit of work are dropped so that the next Open loads the product stored
        // below.
        lines.reset();
        work.reset();
    }
    db.Exec("UPDATE ReservationRoomline SET ProductNumber = 2 WHERE LINENUMBER = 1");
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    // No Edit comes before this call, and setters are ignored while browsing, so UpdatePrice has
    // to bring the line into edit state itself. With true as the last argument the amounts are 40
    // a night and 160 in all from a single request; a post that priced the line again would make
    // it two.
    set.UpdatePrice(TCurrency(), TCurrency(), true);
    // One room, two adults, four nights under product 2; the cancelled
    // recalculation asked nothing more.
    EXPECT_EQ(set.Price(), Money(20 * 2));
    EXPECT_EQ(set.TotalPrice(), Money(20 * 2 * 4));
    EXPECT_EQ(rates->Calls, 1);
    EXPECT_TRUE(set.UpdatesPending());
}

} // namespace

} // namespace vendrix
