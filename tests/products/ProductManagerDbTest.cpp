// The product manager on a database: why a product may not be sold for a stay,
// the search criteria, the product search it runs, a product's segment, point
// of sale and colours, and the picker's selection that the channel's allocation
// narrows.

#include "ProductStoreFixture.h"
#include "products/ProductMX.h"
#include "schema/defs/ColorDef.h"
#include "schema/defs/ColorRGBDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/PensionTypesDef.h"
#include "schema/defs/ProductSegmentsXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the product manager against database tables that are filled anew for each test. SetUp
// adds three products, gives the first one arrival and length rules, and ties them to the hotels
// 10 and 20, and the tests then call TProductMX and compare errors, row counts and lists. Hotels
// are passed to the manager by their place in the hotel list, counted from 1, so hotel 2 means 20,
// the hotel of product 3. Tests that add rows or settings do so before the call that has to see
// them.
class ProductManager : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        db.CreateTable(OrvantaDef().Countries());
        db.CreateTable(OrvantaDef().PensionTypes());
        db.CreateTable(OrvantaDef().ProductSegmentsXTab());
        db.CreateTable(OrvantaDef().Color());
        db.CreateTable(OrvantaDef().ColorRGB());
        UseHotelList({10, 20, 30});
        AddProduct({1, "Spa Weekend"});
        AddProduct({2, "Spa Suite"});
        AddProduct({3, "City Break"});
        // Product 1 alone carries stay rules: at least three nights, and Saturday among its
        // arrival days. Products 2 and 3 stay free of them, so a single night of product 3 can
        // pass.
        db.Exec("UPDATE Products SET MinimumDays = 3, ArrivalSaturday = 1 WHERE ProductNumber = 1");
        db.Exec("INSERT INTO ProductHotelXTAB (ProductNumber, HotelCustomerNumber) VALUES (1, 10), (2, 10), (3, 20)");
        // These prices lie on 31 December, away from the March stays checked below. The zero price
        // added later is therefore the one price row this fixture has on a night of those stays.
        for (int product : {1, 2, 3})
            db.Exec("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice1) VALUES (:p,"
                    " '20241231', 0, 100)",
                    P({{"p", product}}));
    }

    // Turns the error set into a list in the fixed order of the loop, so an expected list must
    // name its errors in that same order. A condition missing from the loop would go unnoticed
    // here, so a new one has to be added to it.
    static QList<TProductConditionError> Errors(const TProductConditionErrors& AErrors)
    {
        QList<TProductConditionError> errors;
        for (TProductConditionError e :
             {ceProductDoesNotExist, ceProductWrongHotel, ceArrivalOnWeekDayNotAllowed, ceMinimumDaysNotMet,
              ceMaximumDaysExceeded, ceDayColorDoesNotMatch, ceProductHasZeroPrice})
            if (AErrors.Contains(e))
                errors << e;
        return errors;
    }
};

TEST_F(ProductManager, AProductIsValidOnlyWhenNoConditionFails)
{
    // 2 March 2024 is a Saturday, the arrival day product 1 allows; one day less gives the Friday
    // of the third case.
    const QDateTime saturday(QDate(2024, 3, 2), QTime(14, 0));
    struct Case {
        const char* Why;
        int Product;
        int Hotel;
        QDateTime From;
        int Nights;
        QList<TProductConditionError> Expected;
    };
    // The second case expects two errors at once: the check goes on after the wrong hotel and also
    // reports that one night is less than three. An unknown product gives its single error, as
    // there are no rules to compare with.
    const Case cases[] = {
        {"a product that does not exist", 99, 1, saturday, 1, {ceProductDoesNotExist}},
        {"another hotel's product for too short a stay", 1, 2, saturday, 1, {ceProductWrongHotel, ceMinimumDaysNotMet}},
        {"a Friday arrival", 1, 1, saturday.addDays(-1), 3, {ceArrivalOnWeekDayNotAllowed}},
        {"allowed", 1, 1, saturday, 3, {}},
        {"any hotel", 3, -1, saturday, 1, {}},
    };
    for (const Case& c : cases) {
        TProductConditionErrors errors;
        // The set starts with an error that no case expects, so IsProductValid has to empty it
        // first. Without that, the allowed stay would still show a zero price.
        errors.Include(ceProductHasZeroPrice);
        const bool valid = TProductMX::IsProductValid(c.Product, c.Hotel, c.From, c.From.addDays(c.Nights), true, false,
                                                      errors);
        EXPECT_EQ(Errors(errors), c.Expected) << c.Why;
        EXPECT_EQ(valid, c.Expected.isEmpty()) << c.Why;
    }
    // A night priced 0 where the settings forbid it.
    db.Exec("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice1) VALUES (1, '20240303',"
            " 5, 0)");
    StoreGlobal(hsNoDaysWithZeroPrice, QStringLiteral("1"));
    // The settings are cached, so the cache is emptied to have the check read the value just
    // stored.
    THotelSetupTX::CacheClear(true);
    TProductConditionErrors errors;
    // The three nights are 2, 3 and 4 March, and the zero price for room type 5 is on the middle
    // one. Arrival day and length are both allowed, which leaves the price as the one reason to
    // refuse.
    EXPECT_FALSE(TProductMX::IsProductValid(1, 1, saturday, saturday.addDays(3), 5, 1, false, false, errors));
    EXPECT_EQ(Errors(errors), QList<TProductConditionError>{ceProductHasZeroPrice});
}

TEST_F(ProductManager, TheCriteriaExistOnceATextIsEntered)
{
    TCriteriaProduct criteria;
    EXPECT_FALSE(criteria.Exist());
    criteria.ProductInclude(scpiEmpty, true);
    EXPECT_FALSE(criteria.Exist()) << "a switch is no text";
    EXPECT_TRUE(criteria.ProductIncludes.Contains(scpiEmpty));
    criteria.ProductInclude(scpiEmpty, false);
    EXPECT_FALSE(criteria.ProductIncludes.Contains(scpiEmpty));
    for (QString TCriteriaProduct::*text :
         {&TCriteriaProduct::ProductName, &TCriteriaProduct::PensionType, &TCriteriaProduct::ProductType,
          &TCriteriaProduct::ProductSubType, &TCriteriaProduct::PacketName}) {
        // Each text gets criteria of its own; with a shared object the first text would make all
        // later checks pass.
        TCriteriaProduct one;
        one.*text = QStringLiteral("x");
        EXPECT_TRUE(one.Exist());
    }
}

TEST_F(ProductManager, TheSearchListsTheProductsOfTheCriteriaAndKeepsTheCurrentRow)
{
    TProductMX manager;
    manager.Criteria()->ProductName = QStringLiteral("Spa");
    ASSERT_TRUE(manager.RefreshData());
    ASSERT_NE(manager.GetMasterDataset(), nullptr);
    EXPECT_EQ(manager.Products()->RecordCount(), 2);
    // The second hotel of the list is 20, to which only product 3 is linked. With the star as
    // name, the hotel alone narrows the result. The criteria stay in the manager between searches,
    // so this hotel also applies to the last one.
    manager.Criteria()->CheckedHotels = QStringLiteral("2");
    manager.Criteria()->ProductName = QStringLiteral("*");
    ASSERT_TRUE(manager.RefreshData());
    EXPECT_EQ(manager.Products()->RecordCount(), 1);
    EXPECT_EQ(manager.Products()->GetAsInteger(QStringLiteral("ProductNumber")), 3);
    manager.Criteria()->ProductName = QStringLiteral("Nothing");
    // A search that finds no row reports false, so the result tells whether there is something to
    // show.
    EXPECT_FALSE(manager.RefreshData());
}

TEST_F(ProductManager, TheHallLinesDayProductsAreValidOnlyWhenNoneIsInvalid)
{
    db.CreateTable(OrvantaDef().ReservationConferenceLine());
    db.CreateTable(OrvantaDef().ReservationReservationXtab());
    AddProduct({4, "Meeting", true});
    AddProduct({5, "Old meeting", true, "20230101", "20231231"});
    TProductFX::RefreshShared();
    // The hotel's day starts at 06:00, so an arrival at 01:30 on 1 January 2024 counts as 31
    // December 2023. Product 4 is not yet valid on that date.
    THotelSetupTX::SetSetting(hsArr24HoursStarts, QStringLiteral("06:00"), 0);
    // Bookings 11-15 with their hall lines' products; 21 and 22 attend main 20.
    int line = 0;
    const std::pair<int, QList<int>> bookings[] = {{11, {4}}, {12, {4, 5}}, {13, {5, 4}}, {14, {2}},
                                                   {15, {0}}, {20, {}},     {21, {4}},    {22, {5}}};
    // The counter runs on across the bookings, which keeps the line numbers unique and rising in
    // the order of the list: booking 12 gets 122 for product 4 and 123 for product 5.
    for (const auto& [booking, products] : bookings)
        for (int product : products)
            db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, ProductNumber)"
                    " VALUES (:l, :r, :p)",
                    P({{"l", booking * 10 + ++line}, {"r", booking}, {"p", product}}));
    for (int booking : {20, 21, 22})
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (20, :s)",
                P({{"s", booking}}));
    // The check is given one line, not a booking. For booking 12 that line holds the valid
    // product, so the invalid one is found only if the check goes on to the booking's other lines.
    auto firstLine = [&](int ABooking) {
        return Ints(QStringLiteral("SELECT MIN(ReservationConfLineNumber) FROM ReservationConferenceLine"
                                   " WHERE ReferenceNumber = %1")
                        .arg(ABooking))
            .value(0);
    };
    const QDateTime morning(QDate(2024, 3, 1), QTime(9, 0));
    const QDateTime evening(QDate(2024, 3, 1), QTime(18, 0));
    struct Case {
        const char* Why;
        int Booking;
        QDateTime Arrival;
        bool Valid;
        const char* Names;
    };
    // Booking 15 is refused with no names, so an empty name list does not mean that the products
    // are valid. Booking 21 has a valid product itself and fails through booking 22, which attends
    // the same main booking.
    const Case cases[] = {
        {"a valid day product", 11, morning, true, ""},
        {"an invalid one after a valid one", 12, morning, false, "Old meeting"},
        {"a valid one after an invalid one still fails", 13, morning, false, "Old meeting"},
        {"an overnight product", 14, morning, false, "Spa Suite"},
        {"no product lines", 15, morning, false, ""},
        {"an attendee: every attendee of the main booking", 21, morning, false, "Old meeting"},
        {"01:30 on New Year's Day is the last day of the old year", 11, QDateTime(QDate(2024, 1, 1), QTime(1, 30)),
         false, "Meeting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // The text left over must be gone after each call, also when everything is valid.
        QString names = QStringLiteral("left over");
        EXPECT_EQ(
            TProductMX::IsProductsValid(TXState::GetDefaultState(), firstLine(c.Booking), c.Arrival, evening, names),
            c.Valid);
        EXPECT_EQ(names, QString::fromLatin1(c.Names));
    }
}

TEST_F(ProductManager, TheResultColumnsShowTheHotelOnlyInAChain)
{
    QStringList chain;
    for (const TColumnProperty& c : TProductMX::SearchColumns(true))
        chain << c.FieldName;
    EXPECT_EQ(chain.size(), 19);
    EXPECT_EQ(chain.first(), "ProductName");
    EXPECT_EQ(chain.last(), "ProductNumber");
    EXPECT_TRUE(chain.contains("LASTNAME"));
    const std::vector<TColumnProperty> one = TProductMX::SearchColumns(false);
    // The one column less is LASTNAME. The positions checked next count in this shorter list, so a
    // column inserted before them shifts them.
    EXPECT_EQ(one.size(), 18u);
    EXPECT_EQ(one[0].SortOrder, sortAscending);
    EXPECT_TRUE(one[2].LockedWidth && one[2].Width == 66) << "the start date";
    EXPECT_EQ(one[14].LookUpForreignKey, "PensionTypeNumber");
    EXPECT_EQ(TProductMX::DefaultVisibleFields(false),
              ";ProductName;Description;ProductDate;ProductEndDate;ProductNumber;");
    EXPECT_EQ(TProductMX::DefaultVisibleFields(true),
              ";ProductName;Description;ProductDate;ProductEndDate;LASTNAME;ProductNumber;");
}

TEST_F(ProductManager, AProductsSegmentPointOfSaleAndColours)
{
    db.Exec("INSERT INTO ProductSegmentsXTab (ProductNumber, SegmentNumber) VALUES (1, 4)");
    db.Exec("INSERT INTO ProductPOSXtab (ProductNumber, PointOfSaleNumber) VALUES (1, 6)");
    int segment = -1, pos = -1;
    TProductMX::GetSegmentAndPOS(1, segment, pos);
    EXPECT_EQ(segment, 4);
    EXPECT_EQ(pos, 6);
    // Product 2 has neither row, and the variables still hold 4 and 6 from product 1. Both must be
    // set to 0, not left as they were.
    TProductMX::GetSegmentAndPOS(2, segment, pos);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(pos, 0);

    db.Exec("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (1, 255, 0, 0), (2, 0, 255, 0)");
    db.Exec("INSERT INTO Color (ColorID, FK_ColorRGBID) VALUES (1, 1), (2, 2)");
    // Colour 2 is used by both products and is stored before colour 1. With -1 for the product the
    // list must still be 1, 2: without repeats and in rising order.
    db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 2), (1, 1), (2, 2)");
    EXPECT_EQ(TProductMX::GetColorsAsList(1).size(), 2);
    EXPECT_EQ(TProductMX::GetColorIDsAsList(-1), (QList<int>{1, 2})) << "every colour any product uses, once";
}

TEST_F(ProductManager, TheChannelsAllocationLeavesOutProductsWithoutRooms)
{
    // Stands in for the channel's allocation: it grants rooms to product 2 whatever it is asked,
    // and keeps the product list of the latest call for the test to look at.
    class TOnlyProductTwo final : public IRateLevelAllocation {
    public:
        bool AnyChannel() override { return true; }
        QSet<int> ProductsWithAllocation(int, const QDate&, const QDate&, const QDateTime&, int,
                                         const QList<int>& AProducts, int) override
        {
            Asked = AProducts;
            return {2};
        }
        QList<int> Asked;
    };
    TProductSearchParams params;
    params.Clear();
    params.ProductName = QStringLiteral("Spa*");
    TProductFX picker;
    TProductMX::SelectAndFilterByRateLevel(picker, params);
    EXPECT_EQ(picker.RecordCount(), 2) << "no channel: the selection stands";
    auto allocation = std::make_shared<TOnlyProductTwo>();
    // The allocation is installed only now, so the call above ran without a channel and this one
    // filters the same search. The test keeps its own pointer to read what was asked: both
    // products found, before the filter left one.
    TServiceInstall<TRateLevelAllocation, IRateLevelAllocation> install(allocation);
    TProductMX::SelectAndFilterByRateLevel(picker, params);
    ASSERT_EQ(picker.RecordCount(), 1);
    EXPECT_EQ(picker.GetAsInteger(QStringLiteral("ProductNumber")), 2);
    EXPECT_EQ(allocation->Asked.size(), 2);
}

} // namespace

} // namespace vendrix
