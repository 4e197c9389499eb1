// The product lists on a database: the picker's search with its filters, the
// product search's result (the products still sold, the expired ones and those
// without any price row, all under the same criteria), the filter switches and
// the channel's upload list. A searched text is bound: its quotes and its own
// "%" and "_" find themselves. The reports take a typed filter and give a
// product one row; the packet report names each day's packets.

#include "ProductStoreFixture.h"
#include "core/OrvantaException.h"
#include "products/ProductFX.h"
#include "products/procedures/ProductProcedures.h"
#include "rooms/RoomFXReads.h"
#include "schema/defs/BILLTYPESDef.h"
#include "schema/defs/GovermentWareTypeDef.h"
#include "schema/defs/PensionTypesDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/PacketDef.h"
#include "schema/defs/ProductProductDiscountXTabDef.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "schema/defs/RateLevelChannelRateLevelXTabDef.h"
#include "schema/defs/RateLevelChannelDef.h"
#include "schema/defs/RateLevelDef.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vendrix {

namespace {

// Checks what the product lists find by running their queries on a small fixed stock of products.
// SetUp fills the tables with ten products that differ in kind, validity, deletion, hotel links
// and prices, so that a filter that is dropped or widened changes the list of numbers found. The
// tests let a TProductFX build its query through one of its select methods, then read the product
// numbers back and compare them with the expected list. Rows that a test adds itself come on top
// of this stock, and the expected lists depend on both. Changing a product, link or price in SetUp
// therefore means going through the expected lists of the whole fixture.
class ProductSelections : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        // Only a PostgreSQL run gets this function created; on the other database the fixture goes
        // on without it.
        if (TTestDatabase::UsePostgres())
            db.Exec(ProductHotelLinkFunction().PostgreSQLCreate);
        db.CreateTable(OrvantaDef().Countries());
        db.CreateTable(OrvantaDef().PensionTypes());
        db.CreateTable(OrvantaDef().Packet());
        db.CreateTable(OrvantaDef().ProductPricePacket());
        // The position in this list is the hotel number the searches take: hotel 1 is customer 10,
        // hotel 2 is customer 20 and hotel 3 is customer 30. Links are stored with the customer
        // number, filters are given the hotel number.
        UseHotelList({10, 20, 30});
        AddProduct({1, "Spa Weekend"});
        // The true marks a day product; products without it are overnight ones.
        AddProduct({2, "Spa Day", true});
        AddProduct({3, "City Break"});
        AddProduct({4, "O'Neil"});
        AddProduct({5, "50%", true});
        // The partner of "50%": if the per cent sign acted as a wildcard, a search for "50%" would
        // find this product too.
        AddProduct({6, "500", true});
        // Overnight and deleted, with a validity that ended in 2020. It turns up only where
        // neither deletion nor period is filtered, or where the deleted ones are asked for.
        AddProduct({7, "Old Spa", false, "20200101", "20201231", true});
        AddProduct({8, "Spa Suite"});
        AddProduct({9, "Spa Draft"});
        // A deleted day product that is still valid in 2024, so a list that leaves it out does so
        // for its deletion or its kind, not for its dates.
        AddProduct({12, "Twelve", true, "20240101", "20241231", true});
        db.Exec("UPDATE Products SET ArrivalSaturday = 1 WHERE ProductNumber = 1");
        // Product 3 takes arrivals on Fridays and stays of 2 to 5 days; it is the one that a
        // Saturday search has to drop.
        db.Exec("UPDATE Products SET ArrivalFriday = 1, MinimumDays = 2, MaximumDays = 5 WHERE ProductNumber = 3");
        db.Exec("UPDATE Products SET MinimumDays = 3 WHERE ProductNumber = 4");
        db.Exec("UPDATE Products SET MinimumDays = 4 WHERE ProductNumber = 8");
        db.Exec("UPDATE Products SET AllowFilterAvailability = 1 WHERE ProductNumber IN (1, 3)");
        // Products 2, 5, 6, 7 and 12 get no hotel link at all, so any condition on a hotel leaves
        // them out.
        for (int product : {1, 3, 4, 9})
            Link(product, 10);
        Link(8, 20);
        // Sold until the end of the year; product 3's prices ended before the
        // business day (5 January 2024); 4 and 9 have no price rows.
        for (int product : {1, 2, 5, 6, 8})
            Price(product, "20241231");
        // Its one price day lies before the business day, which makes product 3 the expired one in
        // the search result, while the picker still lists it.
        Price(3, "20231231");
    }

    // AHotelCustomer is the customer number from the hotel list (10, 20 or 30), not the hotel
    // number. A second link for the same product makes it a product of two hotels.
    void Link(int AProduct, int AHotelCustomer)
    {
        db.Exec("INSERT INTO ProductHotelXTAB (ProductNumber, HotelCustomerNumber) VALUES (:p, :c)",
                P({{"p", AProduct}, {"c", AHotelCustomer}}));
    }

    // ADay is written as yyyymmdd. The row is for room type 0, which is why a report filter on
    // room type 4 passes over the prices added here.
    void Price(int AProduct, const char* ADay)
    {
        db.Exec("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice1) VALUES (:p, :d, 0,"
                " 100)",
                P({{"p", AProduct}, {"d", QString::fromLatin1(ADay)}}));
    }

    // Runs the query and gives the product numbers in the order of the rows, with duplicates kept,
    // so that a join that multiplies rows shows up in the comparison.
    static QList<int> Numbers(TProductFX& AQuery)
    {
        AQuery.Open();
        QList<int> numbers;
        for (; !AQuery.Eof(); AQuery.Next())
            numbers << AQuery.GetAsInteger(QStringLiteral("ProductNumber"));
        // The query is closed again because tests go on with the same object: they change its
        // conditions and read it a second time, or build its SQL text.
        AQuery.Close();
        return numbers;
    }

    // Takes its list by value, so the caller's list keeps its row order.
    static QList<int> Sorted(QList<int> ANumbers)
    {
        std::sort(ANumbers.begin(), ANumbers.end());
        return ANumbers;
    }
};

TEST_F(ProductSelections, ThePickerSearchAppliesEachFilterOfItsRequest)
{
    struct Case {
        const char* Why;
        std::function<void(TProductSearchParams&)> Set;
        QList<int> Expected;
        // The rows in this order (by name); otherwise compared as a set.
        bool Ordered = false;
    };
    // Expected numbers follow from SetUp. The ordered case runs City Break (3), O'Neil (4), Spa
    // Draft (9), Spa Suite (8), Spa Weekend (1). The deleted ones give 7 alone, because 12 is a
    // day product and a cleared request asks for overnight ones.
    const Case cases[] = {
        {"product 12 ignores every other filter",
         [](TProductSearchParams& p) {
             // Product 12 is deleted, a day product and not named "Spa", so it would fail the
             // other filters and the default kind; the number alone decides.
             p.ProductNumber = 12;
             p.ProductName = "Spa*";
             p.MinimumDays = 9;
         },
         {12}},
        {"every overnight product still sold, by name",
         [](TProductSearchParams& p) { p.ProductName = "*"; },
         {3, 4, 9, 8, 1},
         true},
        {"a name ending in * is a beginning", [](TProductSearchParams& p) { p.ProductName = "Spa*"; }, {1, 8, 9}},
        {"the deleted ones", [](TProductSearchParams& p) { p.MarkedAsDeleted = true; }, {7}},
        {"a minimum of 3, no maximum",
         [](TProductSearchParams& p) {
             // The length asked for is held against the product's own minimum: 3 days satisfy
             // product 3 (from 2) and product 4 (from 3), but not product 8 (from 4). The -1
             // stands for no maximum.
             p.MinimumDays = 3;
             p.MaximumDays = -1;
         },
         {1, 3, 4, 9}},
        {"a minimum of 3 and a maximum of 3",
         [](TProductSearchParams& p) {
             // With the maximum given as well, product 4 drops out, whose own minimum is 3, while
             // product 3 with 2 to 5 days stays. Products 1 and 9 have had no length set here.
             p.MinimumDays = 3;
             p.MaximumDays = 3;
         },
         {1, 3, 9}},
        {"a Saturday arrival: unset weekdays or Saturday",
         [](TProductSearchParams& p) { p.ArrivalDate = QDateTime(QDate(2024, 3, 2), QTime(14, 0)); },
         {1, 4, 8, 9}},
        {"sold by availability", [](TProductSearchParams& p) { p.YieldFilterSet = true; }, {1, 3}},
        {"the hotel of a chain", [](TProductSearchParams& p) { p.HotelNumber = 2; }, {8}},
        {"a quote found exactly", [](TProductSearchParams& p) { p.ProductName = "O'Neil"; }, {4}},
        {"a per cent sign found exactly",
         [](TProductSearchParams& p) {
             // The kind is needed here: products 5 and 6 are day products and a cleared request
             // would find neither. Only "50%" itself matches, not "500".
             p.ProductName = "50%";
             p.ProductKind = dfDayProduct;
         },
         {5}},
        {"a per cent sign is no wildcard in a beginning",
         [](TProductSearchParams& p) {
             // Only the closing * is a wildcard. Were the per cent sign one too, "500" would match
             // as well and the result would be 5 and 6.
             p.ProductName = "50%*";
             p.ProductKind = dfDayProduct;
         },
         {5}},
        {"both kinds", [](TProductSearchParams& p) { p.ProductKind = dfBoth; }, {1, 2, 3, 4, 5, 6, 8, 9}},
        {"a stay within the validity",
         [](TProductSearchParams& p) {
             // The validity decides here, not the prices: product 9 has no price row and is found.
             // Product 7 begins with "Old" and is deleted besides.
             p.StartDate = "20240301";
             p.EndDate = "20240305";
             p.ProductKind = dfBoth;
             p.ProductName = "Spa*";
         },
         {1, 2, 8, 9}},
        {"a stay after the validity",
         [](TProductSearchParams& p) {
             p.StartDate = "20250301";
             p.EndDate = "20250305";
         },
         {}},
        {"a price for one adult on a day of the stay",
         [](TProductSearchParams& p) {
             // The price rows on 31 December 2024 belong to 1, 2, 5, 6 and 8; of these only 1 and
             // 8 are overnight products. One priced day within the stay is enough, as 30 December
             // has no price.
             p.StartDate = "20241230";
             p.EndDate = "20241231";
             p.OnlyWithPrices = true;
             p.NumberOfAdults = 1;
         },
         {1, 8}},
    };
    for (const Case& c : cases) {
        TProductSearchParams params;
        // Clear gives the request its defaults, so a case sets just the fields it is about.
        params.Clear();
        c.Set(params);
        TProductFX query;
        query.SelectProductBySearchParams(params);
        const QList<int> found = Numbers(query);
        // Unordered cases are sorted on both sides, since their SQL promises no order and the
        // databases may return the rows differently.
        EXPECT_EQ(c.Ordered ? found : Sorted(found), c.Ordered ? c.Expected : Sorted(c.Expected)) << c.Why;
        // The text is built anew to look for the sorting. It is expected for the lone "*" and for
        // a request with neither name nor number; a search such as "Spa*" or one by product number
        // goes without it.
        query.CreateSQL();
        EXPECT_EQ(query.SQLText().contains("ORDER BY"),
                  c.Ordered || (params.ProductName.isEmpty() && !params.ProductNumber))
            << c.Why;
    }
}

TEST_F(ProductSelections, WithOneHotelNoSearchJoinsTheHotelTables)
{
    // Replaces the three hotels of SetUp by one. The links stay in the table, so product 8 is
    // still linked to customer 20, which is no longer in the list.
    UseHotelList({10});
    TProductSearchParams params;
    params.Clear();
    params.HotelNumber = 2;
    TProductFX picker;
    picker.SelectProductBySearchParams(params);
    // Product 8 is among the five although its link is to customer 20, and so are the products
    // linked to customer 10: with a single hotel the hotel number adds no condition.
    EXPECT_EQ(Sorted(Numbers(picker)), (QList<int>{1, 3, 4, 8, 9})) << "hotel 2 is not asked for";
    picker.CreateSQL();
    EXPECT_FALSE(picker.SQLText().contains("ProductHotelXTAB", Qt::CaseInsensitive)) << picker.SQLText().toStdString();

    TProductFX result;
    // The same holds for the search result: hotel "2" is passed but ignored, and product 1 of the
    // first hotel comes back beside 8. Product 9 is missing because it has no price and the
    // includes are empty.
    result.SelectForSearchResult(ptOvernight, "Spa", {}, "2", bfOR, {}, true, {}, {}, {}, {}, bfAND);
    EXPECT_EQ(Sorted(Numbers(result)), (QList<int>{1, 8}));
    result.CreateSQL();
    EXPECT_FALSE(result.SQLText().contains("ProductHotelXTAB", Qt::CaseInsensitive)) << result.SQLText().toStdString();
}

TEST_F(ProductSelections, ALetterListThatIsNoNumberListIsRefused)
{
    TProductSearchParams params;
    params.Clear();
    params.ProductTypes = "1) OR (1 = 1";
    TProductFX query;
    // The list goes into the SQL as text instead of being bound, so it has to consist of numbers.
    // The exception comes from the select call itself, before the query is opened.
    EXPECT_THROW(query.SelectProductBySearchParams(params), EOrvantaException);
    EXPECT_THROW(query.SelectForHotels("1,2; DELETE FROM Products", bfOR), EOrvantaException);
}

TEST_F(ProductSelections, TheSearchResultKeepsEveryCriterionForProductsWithoutPrices)
{
    struct Case {
        const char* Why;
        TProductType Kind;
        QString Text;
        TSearchCriteriaProductIncludes Includes;
        QString Hotels;
        QList<int> Expected;
    };
    // An empty set of includes gives the products with a price on or after the business day.
    // scpiEmpty adds those without a price row, here 4 and 9, still held to kind, name and hotel.
    // scpiExpired gives 3 without the sold ones. A plain "Spa" is a beginning, so "Old Spa" does
    // not match, and "*Su*" finds "Spa Suite" in the middle.
    const Case cases[] = {
        {"still sold", ptOvernight, "Spa", {}, {}, {1, 8}},
        {"and those without prices that match the name", ptOvernight, "Spa", {scpiEmpty}, {}, {1, 8, 9}},
        {"without prices, of the hotel", ptOvernight, "*", {scpiEmpty}, "1", {1, 4, 9}},
        {"expired", ptOvernight, "*", {scpiExpired}, {}, {3}},
        {"day products", ptDayProduct, "Spa", {scpiEmpty}, {}, {2}},
        {"a quote found", ptOvernight, "O'Neil", {scpiEmpty}, {}, {4}},
        {"a per cent sign found, not as a wildcard", ptDayProduct, "50%", {}, {}, {5}},
        {"? stands for one character", ptDayProduct, "50?", {}, {}, {5, 6}},
        {"a name in the middle with *", ptOvernight, "*Su*", {}, {}, {8}},
    };
    for (const Case& c : cases) {
        TProductFX query;
        query.SelectForSearchResult(c.Kind, c.Text, c.Includes, c.Hotels, bfOR, {}, true, {}, {}, {}, {}, bfAND);
        EXPECT_EQ(Sorted(Numbers(query)), Sorted(c.Expected)) << c.Why;
    }
    // The validity shown is the product's price days.
    TProductFX shown;
    // The field list is one text with a semicolon before and after each name.
    shown.SelectForSearchResult(ptOvernight, "Spa Weekend", {}, {}, bfOR, ";ProductName;ProductDate;", true, {}, {}, {},
                                {}, bfAND);
    shown.Open();
    ASSERT_FALSE(shown.Eof());
    // Product 1 has a single price day, so the first and the last day shown are the same. They are
    // not the limits of its validity.
    EXPECT_EQ(shown.GetAsString("ProductDate"), "20241231");
    EXPECT_EQ(shown.GetAsString("ProductEndDate"), "20241231");
}

TEST_F(ProductSelections, TheSearchResultFindsAProductByItsPacket)
{
    // Two packet texts that differ only at the end: "Dinner 100%" would also find "Dinner 1000" if
    // its per cent sign were a wildcard.
    db.Exec("INSERT INTO Packet (PacketNumber, Text) VALUES (1, 'Dinner 100%'), (2, 'Dinner 1000')");
    db.Exec("INSERT INTO ProductPricePacket (FK_ProductNumber, FK_PacketNumber, PacketType, StartDate, EndDate)"
            " VALUES (1, 1, 0, :s, :e), (8, 2, 0, :s, :e)",
            P({{"s", QDateTime(QDate(2024, 2, 1), QTime(0, 0))}, {"e", QDateTime(QDate(2024, 2, 28), QTime(0, 0))}}));
    struct Case {
        QString Packet;
        QString Name;
        TBooleanFunction Join;
        QList<int> Expected;
    };
    // Product 1 holds packet 1 and product 8 packet 2. In the last case the packet gives product 1
    // and the name "Spa S" gives product 8; joined with bfAND the two would leave nothing.
    const Case cases[] = {
        {"Dinner", {}, bfAND, {1, 8}},
        {"Dinner 100%", {}, bfAND, {1}},
        {"Dinner", "Spa W", bfAND, {1}},
        {"Dinner 100%", "Spa S", bfOR, {1, 8}},
    };
    for (const Case& c : cases) {
        TProductFX query;
        query.SelectForSearchResult(ptOvernight, c.Name, {}, {}, bfOR, {}, true, {}, {}, {}, c.Packet, c.Join);
        EXPECT_EQ(Sorted(Numbers(query)), Sorted(c.Expected)) << c.Packet.toStdString() << " " << c.Name.toStdString();
    }
}

TEST_F(ProductSelections, FilterSwitchesAddTheirConditionAndClearAllSelectedTakesKindAndOnlineAway)
{
    TProductFX query;
    query.SelectProductsAll();
    query.SelectOnlyActive();
    query.SelectProductKind(ptDayProduct, true);
    EXPECT_EQ(Sorted(Numbers(query)), QList<int>{}) << "no day product is sold online";
    // A condition written by hand and in lower case, to show that ClearAllSelected removes the
    // online condition in this spelling too.
    query.WhereSQL().Add("and products.allowfilterorvantaonline = 1");
    query.ClearAllSelected();
    // An ASSERT, because the list read next means something only if exactly one condition is left.
    ASSERT_EQ(query.WhereSQL().Count(), 1) << query.WhereSQL().Text().toStdString();
    EXPECT_EQ(Sorted(Numbers(query)), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9})) << "only the active line stays";

    TProductFX period;
    period.SelectProductsAll();
    period.SelectWithinPeriod(QDate(2024, 3, 1), QDate(2024, 12, 31));
    // Product 12 is in the list although it is deleted, as only the period is asked for here;
    // product 7 fails because its validity ended in 2020.
    EXPECT_EQ(Sorted(Numbers(period)), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 12}));
    period.SelectProductsAll();
    // 31 December 2024 is the last valid day, and a null end date leaves the period open. No
    // product accepts an arrival on that day.
    period.SelectWithinPeriod(QDate(2024, 12, 31), QDate());
    EXPECT_EQ(Numbers(period), QList<int>{}) << "the last day takes no arrival";

    // Puts product 1 in hotels 1 and 2, the one product that can satisfy both at once.
    Link(1, 20);
    struct Case {
        QString Hotels;
        TBooleanFunction Function;
        QList<int> Expected;
    };
    // With bfOR a product has a row per matching link, so product 1 comes twice for "1,2"; with
    // bfAND it comes once. An empty list and bfNOT add no condition, so even the deleted 7 and 12
    // are listed. These expected lists are compared as written and have to be in ascending order.
    const Case cases[] = {
        {"1,2", bfOR, {1, 1, 3, 4, 8, 9}},
        {"1, 2", bfAND, {1}},
        {"2", bfAND, {1, 8}},
        {"", bfAND, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
        {"1,2", bfNOT, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
    };
    for (const Case& c : cases) {
        TProductFX hotels;
        hotels.SelectProductsAll();
        hotels.SelectForHotels(c.Hotels, c.Function);
        EXPECT_EQ(Sorted(Numbers(hotels)), c.Expected) << c.Hotels.toStdString() << " " << c.Function;
    }
}

TEST_F(ProductSelections, TheSetUpListsHoldTheirKindOfProduct)
{
    db.CreateTable(OrvantaDef().ProductProductDiscountXTab());
    // Product 1 discounts 3, product 8 discounts 4.
    db.Exec("INSERT INTO ProductProductDiscountXTab (FK_ProductNumber, FK_ProductNumberDiscounted, PaxType) VALUES"
            " (1, 3, 0), (8, 4, 0)");
    struct Case {
        const char* Why;
        std::function<void(TProductFX&)> Select;
        QList<int> Expected;
    };
    // The lambdas run in the loop further down, after the rate levels and extension rows have been
    // added. Product 1 may discount 3, which it does already, and 9; product 4 belongs to product
    // 8, and 8 gives discounts itself.
    const Case cases[] = {
        {"every product", [](TProductFX& q) { q.SelectProductsForMIS(); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
        {"courses", [](TProductFX& q) { q.SelectPossibleCourses(); }, {2, 5, 6}},
        {"overnight products but the one changed",
         [](TProductFX& q) { q.SelectForProductChangeSetup(1); },
         {3, 4, 8, 9}},
        {"what product 1 may discount", [](TProductFX& q) { q.SelectProductListForDiscount(1, false); }, {3, 9}},
        {"no discounted product",
         [](TProductFX& q) {
             q.SelectProductsAll();
             q.ExcludeDiscountedProduct();
         },
         {1, 2, 5, 6, 7, 8, 9, 12}},
        {"all others", [](TProductFX& q) { q.SelectAllOtherProducts(1); }, {2, 3, 4, 5, 6, 8, 9}},
        {"on the sales note of hotel 1", [](TProductFX& q) { q.SelectProductsToViewOnSalesnote("1"); }, {1, 3}},
        {"group products of hotel 2", [](TProductFX& q) { q.SelectWithProductExtended("2", true); }, {8}},
        {"no group products",
         [](TProductFX& q) {
             // Of the products with a ProductExtended row, 1 and 3 have the group mark at 0. Those
             // without such a row are not listed, although they carry no mark either.
             q.SelectProductsAll();
             q.ExcludeGroupProduct();
         },
         {1, 3}},
        {"sent to the channel, with the extension's column",
         [](TProductFX& q) {
             q.SelectProductsAll();
             q.SelectProductExtended("ProductExtended.SendRateToCRS");
             q.OnlySendRatesToCRS();
         },
         {8}},
        {"a row per linked hotel", [](TProductFX& q) { q.SelectProductsWithHotelNumber(); }, {1, 3, 4, 8, 9}},
        {"no rate level listed",
         [](TProductFX& q) {
             // An empty rate level list finds nothing, the opposite of an empty hotel list, which
             // finds everything.
             q.SelectProductsAll();
             q.SelectByRateLevelId("");
         },
         {}},
        // Channel account 70's channels 1 and 2 sell rate levels 5 (products 1
        // and 3, twice over) and 6 (product 4); account 71 sells level 7.
        {"the channel account's products", [](TProductFX& q) { q.SelectByOTARequestorId(70, true); }, {1, 3, 4}},
        {"the channel account's products no other product discounts",
         [](TProductFX& q) { q.SelectByOTARequestorId(70, false); },
         {1}},
        {"an account without channels", [](TProductFX& q) { q.SelectByOTARequestorId(72, true); }, {}},
    };
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&OrvantaDef().RateLevel(), &OrvantaDef().RateLevelChannel(),
                                                 &OrvantaDef().RateLevelChannelRateLevelXTab()})
        db.CreateTable(*def);
    db.Exec("INSERT INTO RateLevel (RateLevelId, Name) VALUES (5, 'Flex'), (6, 'Saver'), (7, 'Group')");
    db.Exec("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, FK_OTARequestorId) VALUES (1, 'Web', 70),"
            " (2, 'Mobile', 70), (3, 'Agency', 71)");
    // Rate level 5 is sold through channels 1 and 2 of the same account, which would double
    // products 1 and 3 in a plain join; the expected list has them once.
    db.Exec("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId, SortNumber, StartDate,"
            " EndDate) VALUES (1, 5, 1, '2024-01-01 00:00:00', '2024-12-31 00:00:00'), (2, 5, 1, '2024-01-01 00:00:00',"
            " '2024-12-31 00:00:00'), (2, 6, 2, '2024-01-01 00:00:00', '2024-12-31 00:00:00'), (3, 7, 1,"
            " '2024-01-01 00:00:00', '2024-12-31 00:00:00')");
    db.Exec("UPDATE Products SET FKRateLevelId = 5 WHERE ProductNumber IN (1, 3)");
    db.Exec("UPDATE Products SET FKRateLevelId = 6 WHERE ProductNumber = 4");
    db.Exec("UPDATE Products SET FKRateLevelId = 7 WHERE ProductNumber = 8");
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, ShowOnSalesNote, IsGroupRateCode, SendRateToCRS) VALUES"
            " (1, 1, 0, 0), (3, 1, 0, 0), (8, 1, 1, 1)");
    for (const Case& c : cases) {
        TProductFX query;
        c.Select(query);
        EXPECT_EQ(Sorted(Numbers(query)), Sorted(c.Expected)) << c.Why;
    }
    TProductFX extended;
    // The column name becomes part of the SQL text and cannot be bound, so anything that is not a
    // column name is refused with an exception.
    EXPECT_THROW(extended.SelectProductExtended("1; DELETE FROM Products"), EOrvantaException);

    TProductFX hotels;
    // Lists every hotel with a flag, not only the linked ones: product 1 is linked to customer 10,
    // so hotel 1 is checked and hotels 2 and 3 are shown with 0.
    hotels.SelectWithHotelsChecked(1);
    hotels.Open();
    QStringList checked;
    for (; !hotels.Eof(); hotels.Next())
        checked << QStringLiteral("%1:%2").arg(hotels.GetAsInteger("HotelNumber")).arg(hotels.GetAsInteger("Checked"));
    EXPECT_EQ(checked, (QStringList{"1:1", "2:0", "3:0"}));
}

TEST_F(ProductSelections, TheUploadListNamesTheHotelsChannelProducts)
{
    // Product 9 is inserted before 4, yet the list for hotel 1 reads "4,9", so it is in ascending
    // order. Product 1 has a row but its mark is 0, and hotel 3 has no linked product, which gives
    // an empty text.
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, SendRateToCRS) VALUES (9, 1), (4, 1), (1, 0), (8, 1)");
    EXPECT_EQ(TProductFX::SelectProductsForOTAUploadCSV(1), "4,9");
    EXPECT_EQ(TProductFX::SelectProductsForOTAUploadCSV(2), "8");
    EXPECT_EQ(TProductFX::SelectProductsForOTAUploadCSV(3), "");
}

TEST_F(ProductSelections, TheReportsAreNarrowedByTheirTypedFilterAndGiveAProductOneRow)
{
    db.CreateTable(OrvantaDef().BILLTYPES());
    db.CreateTable(OrvantaDef().GovermentWareType());
    db.Exec("UPDATE Products SET ProductTypeNumber = 2 WHERE ProductNumber IN (1, 3)");
    // A second price row of product 1, and product 9 priced for room type 4 only.
    Price(1, "20240601");
    db.Exec("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice1)"
            " VALUES (9, '20240601', 4, 80)");
    struct Case {
        const char* Why;
        std::function<void(TProductReportFilter&)> Set;
        QList<int> Expected;
    };
    // Both price limits include their day: product 9's only price is on 1 June 2024 and product
    // 3's on 31 December 2023. DayProduct has three states: 1 for day products, 0 for overnight
    // ones, and left alone it gives both. Number 99 does not exist and is simply not found.
    // Deleted products stay in unless OnlyActive is set.
    const Case cases[] = {
        {"no filter: every product", [](TProductReportFilter&) {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
        {"the listed products",
         [](TProductReportFilter& f) {
             f.ProductNumbers = {1, 4, 99};
         },
         {1, 4}},
        {"the listed types", [](TProductReportFilter& f) { f.ProductTypeNumbers = {2}; }, {1, 3}},
        {"day products", [](TProductReportFilter& f) { f.DayProduct = 1; }, {2, 5, 6, 12}},
        {"overnight products", [](TProductReportFilter& f) { f.DayProduct = 0; }, {1, 3, 4, 7, 8, 9}},
        {"not deleted", [](TProductReportFilter& f) { f.OnlyActive = true; }, {1, 2, 3, 4, 5, 6, 8, 9}},
        {"priced from a day", [](TProductReportFilter& f) { f.PriceFrom = QDate(2024, 6, 1); }, {1, 2, 5, 6, 8, 9}},
        {"priced up to a day", [](TProductReportFilter& f) { f.PriceTo = QDate(2023, 12, 31); }, {3}},
        {"priced for a room type", [](TProductReportFilter& f) { f.RoomTypeNumbers = {4}; }, {9}},
        {"priced for the room type before it was",
         [](TProductReportFilter& f) {
             // Product 9 has its room type 4 price on 1 June, one day after this limit, so nothing
             // is left.
             f.RoomTypeNumbers = {4};
             f.PriceTo = QDate(2024, 5, 31);
         },
         {}},
    };
    // Both reports take the same filter and have to give the same products, so the whole table
    // runs twice. No bill type row has been added yet, which shows that a product without a match
    // in such a table is still listed.
    for (const bool setup : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(setup ? "set-up: " : "conditions: ") + c.Why);
            TProductReportFilter filter;
            c.Set(filter);
            TProductFX q;
            if (setup)
                q.SelectForSetup2Report(filter);
            else
                q.SelectForConditionReport(filter);
            q.Open();
            QList<int> numbers;
            for (; !q.Eof(); q.Next())
                numbers << q.GetAsInteger(QStringLiteral("PNO"));
            // Duplicates would show here: product 1 has two price rows by now and is still
            // expected once.
            EXPECT_EQ(Sorted(numbers), c.Expected);
        }

    // The joined texts of one product.
    db.Exec("INSERT INTO PensionTypes (PensionTypeNumber, Text, SortNumber) VALUES (1, 'Half board', 1)");
    // The currency of a product is the number of a country: CurrencyNumber 45 leads to this row,
    // and the report joins its code and name to "DKK Kroner".
    db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CurrencyCode, CurrencyName)"
            " VALUES (45, 1, 'DKK', 'Kroner')");
    db.Exec("INSERT INTO ProductTypes (ProductTypeNumber, Text) VALUES (2, 'Leisure')");
    db.Exec("INSERT INTO BILLTYPES (BillTypeNumber, Text) VALUES (3, 'Invoice')");
    db.Exec("INSERT INTO GovermentWareType (Id, Name, ExternalWareNumber, SortNumber) VALUES (5, 'Hall hire', '', 1)");
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, ShowOnSalesNote) VALUES (8, 1)");
    // The start time is stored as a full time stamp; the report shows only its time of day,
    // "14:30".
    db.Exec("UPDATE Products SET PensionTypeNumber = 1, CurrencyNumber = 45, StartTime = :t WHERE ProductNumber = 1",
            P({{"t", RoomTimeStamp(QDateTime(QDate(2024, 1, 1), QTime(14, 30)))}}));
    // Product 8 is owned by product 1, so the owner's name in the set-up report is "Spa Weekend".
    db.Exec("UPDATE Products SET FK_ProductsOwnerProduct = 1, BillTypeNumber = 3, FK_GovermentWareTypeId = 5"
            " WHERE ProductNumber = 8");
    TProductReportFilter one;
    one.ProductNumbers = {1};
    TProductFX conditions;
    conditions.SelectForConditionReport(one);
    conditions.Open();
    // Stops the test if product 1 came with a row for each of its two prices; the fields read next
    // belong to the first row.
    ASSERT_EQ(conditions.RecordCount(), 1);
    EXPECT_EQ(conditions.FieldByName(QStringLiteral("PensionTypeName")).toString(), QStringLiteral("Half board"));
    EXPECT_EQ(conditions.FieldByName(QStringLiteral("ProductTypeName")).toString(), QStringLiteral("Leisure"));
    EXPECT_EQ(conditions.FieldByName(QStringLiteral("CurrencyCodeName")).toString(), QStringLiteral("DKK Kroner"));
    EXPECT_EQ(conditions.FieldByName(QStringLiteral("StartTime")).toString(), QStringLiteral("14:30"));
    one.ProductNumbers = {8};
    TProductFX setup;
    setup.SelectForSetup2Report(one);
    setup.Open();
    ASSERT_EQ(setup.RecordCount(), 1);
    EXPECT_EQ(setup.FieldByName(QStringLiteral("OwnerProductName")).toString(), QStringLiteral("Spa Weekend"));
    EXPECT_EQ(setup.FieldByName(QStringLiteral("BillTypeText")).toString(), QStringLiteral("Invoice"));
    EXPECT_EQ(setup.FieldByName(QStringLiteral("HallGovermentWareType")).toString(), QStringLiteral("Hall hire"));
    EXPECT_EQ(setup.FieldByName(QStringLiteral("ShowOnSalesNote")).toInt(), 1);
}

TEST_F(ProductSelections, ThePacketReportNamesEachDaysPacketsOfTheProducts)
{
    db.Exec("INSERT INTO Packet (PacketNumber, Text, Description) VALUES (70, 'Breakfast', ''), (71, 'Dinner', ''),"
            " (72, 'Lunch', '')");
    // Ties a packet to product 1 for days in June 2024. AType is 0 for arrival, 1 for stay and 2
    // for departure. The link ends at 23:00 on ALast, so that day is covered as well.
    auto link = [&](int AId, int APacket, int AType, int AFirst, int ALast) {
        db.Exec("INSERT INTO ProductPricePacket (Id, FK_PacketNumber, FK_ProductNumber, PacketType, StartDate,"
                " EndDate) VALUES (:i, :p, 1, :t, :s, :e)",
                P({{"i", AId},
                   {"p", APacket},
                   {"t", AType},
                   {"s", RoomTimeStamp(QDate(2024, 6, AFirst).startOfDay())},
                   {"e", RoomTimeStamp(QDateTime(QDate(2024, 6, ALast), QTime(23, 0)))}}));
    };
    // Arrival: 70 on 1-2 June, the newer 71 on 2-3 June; a stay link without a
    // packet; departure 72 on 3 June.
    link(1, 70, 0, 1, 2);
    // Overlaps link 1 on 2 June. The report names one arrival packet a day, and the later link
    // wins: 71 instead of 70 on that day.
    link(2, 71, 0, 2, 3);
    // Packet number 0 means no packet, so the stay column remains 0 on all three days.
    link(3, 0, 1, 1, 3);
    link(4, 72, 2, 3, 3);
    using TRow = std::tuple<int, QString, int, QString, int, int>; // product, day, arrival (name), stay, departure
    // Reads the report into plain tuples so that rows, values and order are compared in one step.
    // ADay chooses day products (true) or overnight ones (false).
    auto report = [](const QString& ACSV, bool ADay, const QDate& ATo) {
        std::vector<TRow> rows;
        const auto result = TProductFX::SelectForReportProWithPackInfo(QDate(2024, 6, 1), ATo, ACSV, ADay);
        for (result->First(); !result->Eof(); result->Next())
            rows.emplace_back(result->FieldByName(QStringLiteral("ProductNumber")).toInt(),
                              result->FieldByName(QStringLiteral("Date")).toString(),
                              result->FieldByName(QStringLiteral("ArrivalPacketNumber")).toInt(),
                              result->FieldByName(QStringLiteral("ArrivalPacketName")).toString(),
                              result->FieldByName(QStringLiteral("StayPacketNumber")).toInt(),
                              result->FieldByName(QStringLiteral("DeparturePacketNumber")).toInt());
        return rows;
    };
    // One row for each product and day, first and last day included. City Break (3) comes before
    // Spa Weekend (1) although the request says "1, 3". Product 3 has no packets and still gets
    // its three rows, with 0 and an empty name.
    const std::vector<TRow> expected{
        {3, "20240601", 0, "", 0, 0},        {3, "20240602", 0, "", 0, 0},
        {3, "20240603", 0, "", 0, 0},        {1, "20240601", 70, "Breakfast", 0, 0},
        {1, "20240602", 71, "Dinner", 0, 0}, {1, "20240603", 71, "Dinner", 0, 72},
    };
    EXPECT_EQ(report(QStringLiteral("1, 3"), false, QDate(2024, 6, 3)), expected);
    // A day product asked for as an overnight one, and an end before the start.
    EXPECT_TRUE(report(QStringLiteral("2"), false, QDate(2024, 6, 3)).empty());
    // An end before the start is no error: the report is just empty.
    EXPECT_TRUE(report(QStringLiteral("1"), false, QDate(2024, 5, 31)).empty());
    // Every day product not deleted, one day.
    std::vector<TRow> dayRows = report(QString(), true, QDate(2024, 6, 1));
    QList<int> dayProducts;
    for (const TRow& row : dayRows)
        dayProducts << std::get<0>(row);
    EXPECT_EQ(Sorted(dayProducts), (QList<int>{2, 5, 6}));
    EXPECT_ANY_THROW(report(QStringLiteral("1) OR (1=1"), false, QDate(2024, 6, 3)));
}

} // namespace

} // namespace vendrix
