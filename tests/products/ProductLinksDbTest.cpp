// The rate products' links on a database: hotels, the products priced for a room
// type linked to a hotel, points of sale, day colours and product relations.

#include "ProductStoreFixture.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "products/ProductLinksFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The helpers go straight to the tables with SQL, so a test can compare what the link classes
// wrote, or what they report, with rows they had no part in reading or writing.
class ProductLinks : public TProductStoreTest {
protected:
    // Goes past TProductsProductsXTabFX, so the shared relations list is not told of the row. The
    // test of that list uses it to play another program.
    void Relate(int AProduct, int AOther, int AType)
    {
        db.Exec("INSERT INTO ProductsProductsXTab (FK_ProductNumber, FK_OtherProductNumber, Type) VALUES (:p, :o, :t)",
                P({{"p", AProduct}, {"o", AOther}, {"t", AType}}));
    }

    // "product>other:type" per relation, sorted.
    QStringList Relations()
    {
        QSqlQuery q = db.Exec("SELECT FK_ProductNumber, FK_OtherProductNumber, Type FROM ProductsProductsXTab");
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1>%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        // The query has no order, so the texts are sorted here. The order is that of strings:
        // "10>1:0" would come before "5>9:0", and expected lists must follow it.
        out.sort();
        return out;
    }

    QList<int> HotelsOf(int AProduct)
    {
        return Ints(QStringLiteral("SELECT HotelCustomerNumber FROM ProductHotelXTAB WHERE ProductNumber = %1"
                                   " ORDER BY HotelCustomerNumber")
                        .arg(AProduct));
    }
};

TEST_F(ProductLinks, ANewOvernightProductReplacesTheOldAndARequiredOneIsKeptOnce)
{
    // The inner lambda captures by value because it runs later, when p, o and t of the outer call
    // are gone. The state is passed in at that time, so each case can bring its own unit of work.
    const auto add = [](int p, int o, TProductsRelationType t) {
        return [=](TDbState* s) { TProductsProductsXTabFX::Add(s, p, o, t); };
    };
    const auto remove = [](int p, int o, TProductsRelationType t) {
        return [=](TDbState* s) { TProductsProductsXTabFX::Remove(s, p, o, t); };
    };
    struct Case {
        const char* Name;
        std::vector<std::function<void(TDbState*)>> Steps;
        QStringList Rows;
    };
    // The last figure of a row is the relation type, 1 for overnight and 0 for required. Adding
    // 5>8 and then 5>9 as overnight leaves 5>9:1, while required products gather beside each
    // other. Removing an overnight relation goes by product and type: remove(5, 0) takes 5>9 and
    // leaves 6>9.
    const Case cases[] = {
        {"overnight replaced", {add(5, 8, prtOvernightProduct), add(5, 9, prtOvernightProduct)}, {"5>9:1"}},
        {"required twice", {add(5, 9, prtRequiredProduct), add(5, 9, prtRequiredProduct)}, {"5>9:0"}},
        {"overnight beside required ones",
         {add(5, 7, prtRequiredProduct), add(5, 8, prtRequiredProduct), add(5, 9, prtOvernightProduct)},
         {"5>7:0", "5>8:0", "5>9:1"}},
        {"overnight removed whatever other product is named",
         {add(5, 9, prtOvernightProduct), add(6, 9, prtOvernightProduct), remove(5, 0, prtOvernightProduct)},
         {"6>9:1"}},
        {"one required product removed",
         {add(5, 7, prtRequiredProduct), add(5, 8, prtRequiredProduct), remove(5, 8, prtRequiredProduct)},
         {"5>7:0"}},
    };
    // The last case must stay last, because the row it leaves, 5>7:0, is what the checks after the
    // loop read.
    for (const Case& c : cases) {
        db.Exec("DELETE FROM ProductsProductsXTab");
        // All steps of a case share one unit of work, so the second Add has to reckon with a first
        // one that is not yet committed.
        TXStateGuard work(QStringLiteral("ProductLinks.Relations"));
        for (const auto& step : c.Steps)
            step(work.State());
        work.Commit();
        EXPECT_EQ(Relations(), c.Rows) << c.Name;
    }
    EXPECT_EQ(TProductsProductsXTabFX::Get(5, prtRequiredProduct), 7);
    // Product 5 has a required relation but no overnight one, and Get answers 0 for that.
    EXPECT_EQ(TProductsProductsXTabFX::Get(5, prtOvernightProduct), 0);
    EXPECT_TRUE(TProductsProductsXTabFX::Exists(5, 7, prtRequiredProduct));
    EXPECT_FALSE(TProductsProductsXTabFX::Exists(5, 7, prtOvernightProduct));
}

TEST_F(ProductLinks, TheRelationsListReadsAgainAfterThisProgramsWritesOnly)
{
    Relate(1, 2, prtOvernightProduct);
    // This first read fills the shared list with one row. The count stays at 1 after the next
    // insert because the list is not read again.
    EXPECT_EQ(TProductsProductsXTabFX::Shared().RecordCount(), 1);
    Relate(3, 4, prtOvernightProduct);
    EXPECT_EQ(TProductsProductsXTabFX::Shared().RecordCount(), 1) << "another program's row";
    {
        TXStateGuard work(QStringLiteral("ProductLinks.Relations"));
        TProductsProductsXTabFX::Add(work.State(), 5, 6, prtRequiredProduct);
        EXPECT_EQ(TProductsProductsXTabFX::Shared().RecordCount(), 1) << "not while the unit of work is open";
        work.Commit();
    }
    // The commit of the Add makes the list read again, and it then also finds the row written
    // behind its back: 1>2, 3>4 and 5>6.
    EXPECT_EQ(TProductsProductsXTabFX::Shared().RecordCount(), 3);
}

TEST_F(ProductLinks, AColourListReplacesTheProductsLinksWhenItIsApplied)
{
    // Colour 3 is on both products, so the list over all products shows whether it is given once.
    db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 5), (1, 3), (2, 3), (2, 9)");
    EXPECT_EQ(TProductColorXTABFX::ColorIDsAsList(), (QList<int>{3, 5, 9})) << "each once, ascending";
    EXPECT_EQ(TProductColorXTABFX::ColorIDsAsList(7), QList<int>{});
    struct Case {
        const char* Name;
        QList<int> Colors;
    };
    // The cases build on each other, as the table is not cleared between them: 5 and 3 become 9
    // and 4, the same two are set again over themselves, and then both are taken away.
    for (const Case& c : {Case{"another list", {9, 4}}, Case{"the same again", {9, 4}}, Case{"empty", {}}}) {
        TXStateGuard work(QStringLiteral("ProductLinks.Colours"));
        TProductColorXTABFX links(work.State());
        const QString count = QStringLiteral("SELECT COUNT(*) FROM ProductColorXTAB WHERE ProductNumber = 1");
        const QList<int> before = Ints(count);
        // This changes the rows held by the client object. They reach the table with
        // ExtApplyUpdates, which must come before the commit. In the empty case the count is
        // therefore still 2 here.
        links.SetColorIDsFromList(1, c.Colors);
        EXPECT_EQ(Ints(count), before) << c.Name << ": nothing written before the apply";
        links.Client().ExtApplyUpdates();
        work.Commit();
        QList<int> expected = c.Colors;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Ints("SELECT ColorID FROM ProductColorXTAB WHERE ProductNumber = 1 ORDER BY ColorID"), expected)
            << c.Name;
    }
    EXPECT_EQ(TProductColorXTABFX::ColorIDsAsList(2), (QList<int>{3, 9})) << "another product's stay";
    {
        TXStateGuard work(QStringLiteral("ProductLinks.Colours"));
        // The colour goes by its number, without naming a product. Product 2 holds 3 and 9 at this
        // point and product 1 holds nothing, so 3 is left.
        TProductColorXTABFX::DeleteColor(work.State(), 9);
        work.Commit();
    }
    EXPECT_EQ(TProductColorXTABFX::ColorIDsAsList(), QList<int>{3});
}

TEST_F(ProductLinks, AHotelListIsWrittenWholeOrRefusedBeforeAnyLink)
{
    struct Case {
        const char* List;
        bool Refused;
        QList<int> Hotels;
    };
    // Spaces around a number are accepted, but one bad entry refuses the whole list, be it a word,
    // a fraction or a gap between two commas.
    const Case cases[] = {
        {"10,20", false, {10, 20}}, {"", false, {}},      {" 30 ", false, {30}},
        {"10,x,20", true, {}},      {"10,2.5", true, {}}, {"10,,20", true, {}},
    };
    for (const Case& c : cases) {
        db.Exec("DELETE FROM ProductHotelXTAB");
        TXStateGuard work(QStringLiteral("ProductLinks.Hotels"));
        bool refused = false;
        try {
            // In "10,x,20" the good 10 stands before the bad entry. Had it been linked before the
            // whole list was checked, the commit below would keep it and HotelsOf would show it.
            TProductHotelXtabFX::InsertHotels(work.State(), 1, QString::fromLatin1(c.List));
        } catch (const std::exception&) {
            refused = true;
        }
        work.Commit(); // a refused list has left nothing to commit
        EXPECT_EQ(refused, c.Refused) << c.List;
        EXPECT_EQ(HotelsOf(1), c.Hotels) << c.List;
    }
    db.Exec("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (10, 1), (20, 1), (20, 2)");
    EXPECT_TRUE(TProductHotelXtabFX::DoesProductBelongsToHotel(1, 20));
    EXPECT_FALSE(TProductHotelXtabFX::DoesProductBelongsToHotel(2, 10));
    EXPECT_FALSE(TProductHotelXtabFX::DoesProductBelongsToHotel(3, 10)) << "linked to no hotel";
    TProductHotelXtabFX hotels;
    hotels.SelectHotels(1);
    hotels.Open();
    QStringList names;
    // Fields are read by position, so a change to the columns of SelectHotels breaks this. The
    // links hold the customer numbers 10 and 20, while field 2 gives 1 and 2.
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        names << QStringLiteral("%1 %2").arg(hotels.FieldValue(2).toInt()).arg(hotels.FieldValue(3).toString());
    names.sort();
    EXPECT_EQ(names, (QStringList{"1 Hotel 1", "2 Hotel 2"}));
    {
        TXStateGuard work(QStringLiteral("ProductLinks.Hotels"));
        TProductHotelXtabFX::DeleteHotels(work.State(), 1);
        work.Commit();
    }
    EXPECT_EQ(HotelsOf(1), QList<int>{});
    EXPECT_EQ(HotelsOf(2), QList<int>{20});
}

TEST_F(ProductLinks, TheProductsPricedForARoomTypeAreLinkedToAHotelOnce)
{
    // Product 1 has two price days for room type 5 and so matches twice, and product 3 is priced
    // for another room type. With product 1 already linked to hotel 20, product 2 is the one link
    // to add.
    for (const auto& [product, roomType, day] : {std::tuple{1, 5, "20240101"}, std::tuple{1, 5, "20240102"},
                                                 std::tuple{2, 5, "20240101"}, std::tuple{3, 6, "20240101"}})
        db.Exec("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp) VALUES (:p, :r, :d)",
                P({{"p", product}, {"r", roomType}, {"d", QString::fromLatin1(day)}}));
    db.Exec("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (20, 1)");
    {
        TXStateGuard work(QStringLiteral("ProductLinks.RoomType"));
        EXPECT_TRUE(TProductHotelXtabFX::NewHotelFromRoomType(work.State(), 5, 20));
        // Nothing is left to link, yet the answer is still true: it tells that the work succeeded,
        // not that rows were added.
        EXPECT_TRUE(TProductHotelXtabFX::NewHotelFromRoomType(work.State(), 5, 20)) << "again";
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT ProductNumber FROM ProductHotelXTAB WHERE HotelCustomerNumber = 20 ORDER BY ProductNumber"),
              (QList<int>{1, 2}));

    // A failure takes back only its own work: the unit of work goes on and commits.
    db.Exec("DROP TABLE ProductPrice");
    {
        TXStateGuard work(QStringLiteral("ProductLinks.RoomType"));
        TProductHotelXtabFX::InsertHotels(work.State(), 3, QStringLiteral("30"));
        // With the price table dropped the call fails and reports it as false instead of throwing.
        // The links of products 3 and 4, made before and after it in the same unit of work, must
        // both survive.
        EXPECT_FALSE(TProductHotelXtabFX::NewHotelFromRoomType(work.State(), 6, 30));
        TProductHotelXtabFX::InsertHotels(work.State(), 4, QStringLiteral("30"));
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT ProductNumber FROM ProductHotelXTAB WHERE HotelCustomerNumber = 30 ORDER BY ProductNumber"),
              (QList<int>{3, 4}));
}

TEST_F(ProductLinks, APointOfSaleLinkIsReadByProduct)
{
    db.Exec("INSERT INTO PointOfSales (Number, Text, SortNumber) VALUES (3, 'Phone', 1), (4, 'Web', 2)");
    db.Exec("INSERT INTO ProductPOSXtab (ProductNumber, PointOfSaleNumber) VALUES (1, 4)");
    AddProduct({.Number = 1, .Name = "Summer"});
    EXPECT_EQ(TProductPOSXTabFX::Get(1), 4);
    EXPECT_EQ(TProductPOSXTabFX::Get(2), 0) << "no links";
    // Without a state the lookup runs outside any unit of work.
    EXPECT_TRUE(TProductPOSXTabFX::Exists(nullptr, 1, 4));
    EXPECT_FALSE(TProductPOSXTabFX::Exists(nullptr, 1, 3));
    EXPECT_EQ(TProductPOSXTabFX::SharedProduct(1)->RecordCount(), 1);
    TProductPOSXTabFX report;
    report.SelectForConditionReport();
    report.Open();
    // Stops the test here if the count is wrong, so the fields below are not read from an empty
    // result.
    ASSERT_EQ(report.RecordCount(), 1);
    EXPECT_EQ(report.FieldValue(0).toInt(), 1);
    EXPECT_EQ(report.FieldValue(1).toString(), QStringLiteral("Web"));
}

} // namespace

} // namespace vendrix
