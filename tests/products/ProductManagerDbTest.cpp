// The product manager on a database: why a product may not be sold for a stay,
// the search criteria, the product search it runs, a product's segment, point
// of sale and colours, and the picker's selection that the channel's allocation
// narrows.

#include "ProductStoreFixture.h"
#include "products/ProductMX.h"
#include "schema/defs/ColorDef.h"
#include "schema/defs/ColorRGBDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/ProductSegmentsXTabDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ProductManager : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        db.CreateTable(OrvantaDef().Countries());
        db.CreateTable(OrvantaDef().ProductSegmentsXTab());
        db.CreateTable(OrvantaDef().Color());
        db.CreateTable(OrvantaDef().ColorRGB());
        UseHotelList({10, 20, 30});
        AddProduct({1, "Spa Weekend"});
        AddProduct({2, "Spa Suite"});
        AddProduct({3, "City Break"});
        db.Exec("UPDATE Products SET MinimumDays = 3, ArrivalSaturday = 1 WHERE ProductNumber = 1");
        db.Exec("INSERT INTO ProductHotelXTAB (ProductNumber, HotelCustomerNumber) VALUES (1, 10), (2, 10), (3, 20)");
        for (int product : {1, 2, 3})
            db.Exec("INSERT INTO ProductPrice (ProductNumber, DateStamp, RoomtypeNumber, AdultPrice1) VALUES (:p,"
                    " '20241231', 0, 100)",
                    P({{"p", product}}));
    }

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
    const QDateTime saturday(QDate(2024, 3, 2), QTime(14, 0));
    struct Case {
        const char* Why;
        int Product;
        int Hotel;
        QDateTime From;
        int Nights;
        QList<TProductConditionError> Expected;
    };
    const Case cases[] = {
        {"a product that does not exist", 99, 1, saturday, 1, {ceProductDoesNotExist}},
        {"another hotel's product for too short a stay", 1, 2, saturday, 1, {ceProductWrongHotel, ceMinimumDaysNotMet}},
        {"a Friday arrival", 1, 1, saturday.addDays(-1), 3, {ceArrivalOnWeekDayNotAllowed}},
        {"allowed", 1, 1, saturday, 3, {}},
        {"any hotel", 3, -1, saturday, 1, {}},
    };
    for (const Case& c : cases) {
        TProductConditionErrors errors;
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
    THotelSetupTX::CacheClear(true);
    TProductConditionErrors errors;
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
    manager.Criteria()->CheckedHotels = QStringLiteral("2");
    manager.Criteria()->ProductName = QStringLiteral("*");
    ASSERT_TRUE(manager.RefreshData());
    EXPECT_EQ(manager.Products()->RecordCount(), 1);
    EXPECT_EQ(manager.Products()->GetAsInteger(QStringLiteral("ProductNumber")), 3);
    manager.Criteria()->ProductName = QStringLiteral("Nothing");
    EXPECT_FALSE(manager.RefreshData());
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
    TProductMX::GetSegmentAndPOS(2, segment, pos);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(pos, 0);

    db.Exec("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (1, 255, 0, 0), (2, 0, 255, 0)");
    db.Exec("INSERT INTO Color (ColorID, FK_ColorRGBID) VALUES (1, 1), (2, 2)");
    db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 2), (1, 1), (2, 2)");
    EXPECT_EQ(TProductMX::GetColorsAsList(1).size(), 2);
    EXPECT_EQ(TProductMX::GetColorIDsAsList(-1), (QList<int>{1, 2})) << "every colour any product uses, once";
}

TEST_F(ProductManager, TheChannelsAllocationLeavesOutProductsWithoutRooms)
{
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
    TServiceInstall<TRateLevelAllocation, IRateLevelAllocation> install(allocation);
    TProductMX::SelectAndFilterByRateLevel(picker, params);
    ASSERT_EQ(picker.RecordCount(), 1);
    EXPECT_EQ(picker.GetAsInteger(QStringLiteral("ProductNumber")), 2);
    EXPECT_EQ(allocation->Asked.size(), 2);
}

} // namespace

} // namespace vendrix
