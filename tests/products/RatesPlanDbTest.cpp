// The rates plan on a database: overnight products with a column per room type
// (RTn), day products with a day price, per day or summed over the period, the
// type lists, persons and add-ons, pieces, colours (Cn), the main product of a
// discounted one and the room-type differentials' colours. Expected prices are
// worked out here from the prices the test wrote.

#include "ProductStoreFixture.h"
#include "products/ProductFX.h"
#include "schema/defs/OnlineBookTypeProductXTabDef.h"
#include "schema/defs/PensionTypesDef.h"
#include "schema/defs/ProductProductDiscountXTabDef.h"
#include "schema/defs/ProductSegmentsXTabDef.h"
#include "schema/defs/ProductTemplateXtabDef.h"
#include "schema/defs/RateLevelDef.h"
#include "schema/defs/RoomTypeDifferentialDef.h"
#include "schema/defs/RoomTypeDifferentialItemDef.h"
#include "schema/defs/SplitbillDef.h"
#include "schema/defs/TemplatesDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs TProductFX::SelectForRatesPlan over 10 to 12 January 2024 and compares its rows, turned
// into text, with amounts worked out by hand. Product and Prices write the data, and Plan opens a
// new query with the current FParams. SetUp ties FParams to FRoomTypes and FColours, so a test
// chooses the RTn and Cn columns by assigning to those lists. A parameter set for one Plan call
// stays in force for the later ones of that test until it is changed back. The 12th is the
// departure day: it has a row in the grid but is not a night.
class RatesPlan : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.OnlineBookTypeProductXTab(), &c.PensionTypes(), &c.ProductProductDiscountXTab(),
                 &c.ProductSegmentsXTab(), &c.ProductTemplateXtab(), &c.RateLevel(), &c.RoomTypeDifferential(),
                 &c.RoomTypeDifferentialItem(), &c.Splitbill(), &c.Templates()})
            db.CreateTable(*def);
        UseHotelList({10});
        // Passes the addresses of the two lists, so assigning to them later changes the plan
        // without touching FParams. It comes before the fields below, which would otherwise be
        // cleared again.
        FParams.Clear(&FRoomTypes, &FColours);
        FParams.StartDate = QStringLiteral("20240110");
        FParams.EndDate = QStringLiteral("20240112");
        FParams.AdultPAX = 1;
    }

    // A product valid all year; its kind, type and add-on type.
    void Product(int ANumber, const QString& AName, bool ADay = false, const QVariant& AType = QVariant(),
                 int AAddonType = 0, bool AFixed = false)
    {
        AddProduct({.Number = ANumber, .Name = AName, .DayProduct = ADay});
        // Fills in what the AddProduct call above does not set. A default AType is a null QVariant
        // and is stored as NULL, which makes the product one without a type.
        db.Exec("UPDATE Products SET ProductTypeNumber = :t, AddonType = :a, FixedPrice = :f WHERE ProductNumber = :n",
                P({{"t", AType}, {"a", AAddonType}, {"f", AFixed ? 1 : 0}, {"n", ANumber}}));
    }

    // The room type's row of the days 10 to 12 January with the columns' values.
    void Prices(int AProduct, int ARoomType, const QList<std::pair<QString, int>>& AValues)
    {
        // The 12th gets the same values as the nights, so a plan that charged the departure day as
        // a night would show three times the price and not twice.
        for (const char* day : {"20240110", "20240111", "20240112"}) {
            QStringList columns{QStringLiteral("ProductNumber"), QStringLiteral("RoomtypeNumber"),
                                QStringLiteral("DateStamp")};
            QStringList values{QString::number(AProduct), QString::number(ARoomType),
                               QStringLiteral("'%1'").arg(QLatin1String(day))};
            // Column names and amounts go into the statement as text, so they have to be plain
            // literals from the tests. A column that is not named is left out of the INSERT and
            // keeps the table's default.
            for (const auto& [column, value] : AValues) {
                columns << column;
                values << QString::number(value);
            }
            db.Exec(QStringLiteral("INSERT INTO ProductPrice (%1) VALUES (%2)")
                        .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
        }
    }

    // The plan's rows, each the values of the columns named; "-" for none.
    QStringList Plan(const QStringList& AColumns)
    {
        TProductFX plan;
        plan.SelectForRatesPlan(FParams);
        plan.Open();
        QStringList rows;
        for (plan.First(); !plan.Eof(); plan.Next()) {
            QStringList row;
            for (const QString& column : AColumns) {
                // The "-" keeps a missing price apart from a price of 0. Other values pass through
                // a double and lose trailing zeros; QString::number keeps six significant digits,
                // which is enough for the amounts used here.
                const QVariant value = plan.FieldByName(column);
                row << (value.isNull() ? QStringLiteral("-")
                        : column == QLatin1String("ProductName") || column == QLatin1String("DateStamp")
                            ? value.toString()
                            : QString::number(value.toDouble()));
            }
            rows << row.join(QLatin1Char(' '));
        }
        return rows;
    }

    // Both lists are declared before FParams, which was given their addresses, so they are
    // destroyed after it.
    QList<int> FRoomTypes;
    QList<int> FColours;
    TProductSelectRatesParams FParams;
};

TEST_F(RatesPlan, RoomTypeColumnsSumTheNightsAndOnlyWithPricesKeepsThePricedOnes)
{
    // 100 a night; the last day of the plan carries only the departure add-on
    // (none here), so the period's sum is two nights.
    Product(1, "Both");
    Prices(1, 5, {{"AdultPrice1", 100}});
    Prices(1, 7, {{"AdultPrice1", 120}});
    Product(2, "Seven");
    Prices(2, 7, {{"AdultPrice1", 90}});
    Product(3, "Nine");
    Prices(3, 9, {{"AdultPrice1", 80}});
    // Priced like the others, but it must not turn up in any list below: this plan asks for
    // overnight products.
    Product(4, "Day", true);
    Prices(4, 0, {{"AdultPrice1", 10}});
    // No column for room type 9, so the product priced only there shows two dashes until
    // OnlyWithPrices drops it.
    FRoomTypes = {5, 7};
    const QStringList columns{"ProductName", "DateStamp", "RT5", "RT7"};
    EXPECT_EQ(Plan(columns), (QStringList{"Both 20240110 200 240", "Nine 20240110 - -", "Seven 20240110 - 180"}));
    FParams.OnlyWithPrices = true;
    EXPECT_EQ(Plan(columns), (QStringList{"Both 20240110 200 240", "Seven 20240110 - 180"}));
    // Narrows the rows, not the columns: "Both" keeps its 240 under RT7, while "Seven", with no
    // price for type 5, disappears.
    FParams.RoomTypeNumber = 5;
    EXPECT_EQ(Plan(columns), (QStringList{"Both 20240110 200 240"}));
    FParams.SpecifyPerDay = true;
    // 0 lifts the room type condition again. OnlyWithPrices is still on, which is why "Nine" stays
    // away and the 12th gets no row.
    FParams.RoomTypeNumber = 0;
    EXPECT_EQ(Plan(columns), (QStringList{"Both 20240110 100 120", "Both 20240111 100 120", "Seven 20240110 - 90",
                                          "Seven 20240111 - 90"}))
        << "a row a day; the last day without a price is left out";
}

TEST_F(RatesPlan, TheTypeListMinusTwoStandsForNoTypeOrTheRest)
{
    Product(1, "No type");
    Product(2, "Type 3", false, 3);
    Product(3, "Type 4", false, 4);
    for (int product : {1, 2, 3})
        Prices(product, 5, {{"AdultPrice1", 100}});
    FRoomTypes = {5};
    struct Case {
        QString List;
        QStringList Products;
    };
    // -2 adds the products whose type is NULL to those of the listed types, so "-2,3" gives two
    // products. An empty list sets no condition.
    for (const Case& c : {Case{"-2,3", {"No type", "Type 3"}}, Case{"-2", {"No type"}},
                          Case{"3,4", {"Type 3", "Type 4"}}, Case{"", {"No type", "Type 3", "Type 4"}}}) {
        FParams.ProductTypes = c.List;
        EXPECT_EQ(Plan({"ProductName"}), c.Products) << c.List.toStdString();
    }
    // The call has to fail as a whole; returning the products of type 3 and dropping the rest of
    // the text would not do.
    FParams.ProductTypes = QStringLiteral("3;DROP");
    EXPECT_ANY_THROW(Plan({"ProductName"})) << "a list that is no list of numbers";
}

TEST_F(RatesPlan, PersonsAndAddOnsOfEachDayOfTheStay)
{
    // Every amount is different, so a sum that took the wrong column shows up. AdultPrice2 is the
    // price of two adults together: 200 is not multiplied by the persons again.
    const QList<std::pair<QString, int>> prices{
        {"AdultPrice2", 200},        {"Children1Price1", 50},       {"AdultArrivalAddon", 1},
        {"AdultArrivalAddon2", 4},   {"Children1ArrivalAddon", 2},  {"AdultStayAddon", 10},
        {"AdultStayAddon2", 15},     {"Children1StayAddon", 5},     {"AdultDepartureAddon", 7},
        {"AdultDepartureAddon2", 9}, {"Children1DepartureAddon", 3}};
    Product(1, "Per count", false, QVariant(), 0);
    Prices(1, 5, prices);
    // Same grid as product 1; only the add-on type differs, so any difference between their rows
    // comes from it.
    Product(2, "Once", false, QVariant(), 1);
    Prices(2, 5, prices);
    FRoomTypes = {5};
    FParams.AdultPAX = 2;
    FParams.Child1PAX = 1;
    FParams.SpecifyPerDay = true;
    const QStringList columns{"ProductName", "DateStamp", "RT5"};
    // Add-on type 0: 200 + 50 and the one-person add-ons times the persons;
    // the last day only the departure add-ons.
    //   arrival 250 + 1 x 2 + 2, stay 250 + 10 x 2 + 5, departure 7 x 2 + 3.
    // Add-on type 1: each person kind's one-person add-on once.
    //   arrival 250 + 1 + 2, stay 250 + 10 + 5, departure 7 + 3.
    EXPECT_EQ(Plan(columns),
              (QStringList{"Once 20240110 253", "Once 20240111 265", "Once 20240112 10", "Per count 20240110 254",
                           "Per count 20240111 275", "Per count 20240112 17"}));
    // The per-person columns for both: arrival 250 + 4 + 2, stay 250 + 15 + 5,
    // departure 9 + 3.
    FParams.AddOnFieldsPerPerson = true;
    // The add-on type no longer makes a difference here. AdultArrivalAddon2 already covers both
    // adults, so its 4 is added once: 200 + 50 + 4 + 2 = 256.
    EXPECT_EQ(Plan(columns),
              (QStringList{"Once 20240110 256", "Once 20240111 270", "Once 20240112 12", "Per count 20240110 256",
                           "Per count 20240111 270", "Per count 20240112 12"}));
    FParams.SpecifyPerDay = false;
    // Pieces multiply the add-ons as well as the prices, and the departure day's 12 belongs to the
    // sum although it is no night. AddOnFieldsPerPerson is still on.
    FParams.Pieces = 2;
    EXPECT_EQ(Plan(columns), (QStringList{"Once 20240110 1076", "Per count 20240110 1076"}))
        << "the period's sum, doubled: (256 + 270 + 12) x 2";
}

TEST_F(RatesPlan, DayProductsCostTheirDayPriceFixedOrPerPersonTimesThePieces)
{
    Product(1, "Fixed", true, QVariant(), 0, true);
    // Day products have their prices under room type 0 here, and FRoomTypes stays empty, so the
    // plan is read through DayPrice.
    Prices(1, 0, {{"AdultPrice1", 40}, {"Children1Price1", 5}});
    Product(2, "Per person", true);
    Prices(2, 0, {{"AdultPrice1", 40}, {"Children1Price1", 5}});
    // There to be left out: the plan for day products must not list it, although it has prices on
    // the same days.
    Product(3, "Overnight");
    Prices(3, 5, {{"AdultPrice1", 100}});
    FParams.ProductType = ptDayProduct;
    // Only AdultPrice1 is filled, so three adults show the multiplication: 40 x 3 x 2 days = 240
    // per person, 40 x 2 days = 80 fixed. No child is booked yet, so the 5 is charged to neither.
    FParams.AdultPAX = 3;
    const QStringList columns{"ProductName", "DateStamp", "DayPrice"};
    // The last day of the plan is no day of the sale (0, left out).
    EXPECT_EQ(Plan(columns), (QStringList{"Fixed 20240110 80", "Per person 20240110 240"}));
    FParams.Child1PAX = 2;
    FParams.SpecifyPerDay = true;
    EXPECT_EQ(Plan(columns), (QStringList{"Fixed 20240110 45", "Fixed 20240111 45", "Per person 20240110 130",
                                          "Per person 20240111 130"}))
        << "fixed: the adult price and the child price once; else 40 x 3 + 5 x 2";
    // Pieces count for a fixed price too, unlike persons: 45 x 2 = 90.
    FParams.Pieces = 2;
    EXPECT_EQ(Plan(columns), (QStringList{"Fixed 20240110 90", "Fixed 20240111 90", "Per person 20240110 260",
                                          "Per person 20240111 260"}));
    FParams.ProductType = ptDayProductFixed;
    FParams.OnlyWithPrices = true;
    // Three products with two priced days each; SpecifyPerDay is still on and the 12th is left
    // out.
    EXPECT_EQ(Plan({"ProductName"}).size(), 6) << "no condition on the kind: every product priced by the day";
}

TEST_F(RatesPlan, ColoursMainProductsAndDifferentialColours)
{
    Product(1, "Main");
    Product(2, "Discounted");
    Product(3, "Alone");
    for (int product : {1, 2, 3})
        Prices(product, 5, {{"AdultPrice1", 100}});
    db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 3), (2, 3), (2, 4)");
    // Product 1 is the main product and product 2 the discounted one, with a value of 10.
    db.Exec("INSERT INTO ProductProductDiscountXTab (FK_ProductNumber, FK_ProductNumberDiscounted, PaxType,"
            " DiscountType, Discountvalue) VALUES (1, 2, 0, 0, 10)");
    FRoomTypes = {5};
    FColours = {3};
    // A colour column repeats its own number where the product has that colour. It does not
    // filter: "Alone" has no colour and is still listed.
    EXPECT_EQ(Plan({"ProductName", "C3"}), (QStringList{"Alone -", "Discounted 3", "Main 3"}));
    FColours = {3, 4};
    FParams.GroupDiscounted = true;
    // A main product names itself as its master and has no discount value; a product outside any
    // discount has neither.
    EXPECT_EQ(Plan({"ProductName", "C3", "C4", "MasterProductNumber", "DiscountValue"}),
              (QStringList{"Alone - - - -", "Discounted 3 4 1 10", "Main 3 - 1 -"}));

    // Differentials: colour 8 for products 1 and 3 from the 11th, colour 9 for
    // product 2 ending before the plan.
    db.Exec("INSERT INTO RoomTypeDifferential (Id, Name, Color, FromDate, ToDate) VALUES (1, 'High', 8, :f, NULL),"
            " (2, 'Old', 9, NULL, :t)",
            P({{"f", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 1, 11), QTime(0, 0)))},
               {"t", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 1, 9), QTime(0, 0)))}}));
    // The items connect products to a differential, and the colour comes from the differential:
    // products 1 and 3 get colour 8, product 2 gets colour 9.
    db.Exec("INSERT INTO RoomTypeDifferentialItem (Id, FK_ProductNumber, FK_RoomTypeDifferentialId,"
            " FK_RoomTypeNumber, InPercent, PersonCount, PersonType, Ratio)"
            " VALUES (1, 1, 1, 5, 0, 1, 0, 1), (2, 3, 1, 5, 0, 1, 0, 1), (3, 2, 2, 5, 0, 1, 0, 1)");
    FColours.clear();
    FParams.GroupDiscounted = false;
    QList<int> grids{8};
    // The plan reads the list through this pointer, so the assignments to grids below change the
    // filter for the next call.
    FParams.GridsColorIDList = &grids;
    // An overlap with the plan is enough: "High" starts on the 11th, a day after the plan does,
    // and its NULL end date leaves it open.
    EXPECT_EQ(Plan({"ProductName"}), (QStringList{"Alone", "Main"}));
    grids = {8, 9};
    EXPECT_EQ(Plan({"ProductName"}), (QStringList{"Alone", "Main"})) << "colour 9's differential ended before";
    grids = {9};
    // A list whose only colour has run out gives no rows at all; it is not treated like a missing
    // filter.
    EXPECT_TRUE(Plan({"ProductName"}).isEmpty());
}

} // namespace

} // namespace vendrix
