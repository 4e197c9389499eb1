// The rate products on a database: the shared list and its index, the finds by
// name, kind and stay, the single-value lookups, the grids' lookup columns, the
// products' extensions and their types.

#include "ProductStoreFixture.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "products/ProductExtendedFX.h"
#include "products/ProductFX.h"
#include "products/ProductTypeFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Products 2 and 3 share the name Meeting and differ only in kind, 2 being the day product, so a
// find by name alone is ambiguous and the kind decides. Product 1 is the one with a limited
// period. Tests here rely on these numbers; a product added to SetUp changes the record counts and
// name lists they expect.
class ProductStore : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        AddProduct({.Number = 1, .Name = "Summer", .First = "20240601", .Last = "20240831"});
        AddProduct({.Number = 2, .Name = "Meeting", .DayProduct = true});
        AddProduct({.Number = 3, .Name = "Meeting"});
        // Each column gets a value different from the others', so a lookup that reads a
        // neighbouring column gives a wrong number and fails.
        db.Exec("UPDATE Products SET Description = 'Sea and sun', PensionTypeNumber = 4, DefaultNumberOfDays = 7,"
                " DefaultPax = 2, RoomTypeNumber = 5, StartWeekDay = 6, ProductTypeNumber = 8,"
                " ProductSubtypeNumber = 9, MaxPax = 40, NameListSetting = 2, PriceOverWrite = :t"
                " WHERE ProductNumber = 1",
                P({{"t", 1}}));
        // Customer 20 is hotel 2. This one link lets a lookup of Meeting in hotel 2 answer 3,
        // while the same name in hotel 1 finds nothing.
        db.Exec("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (20, 3)");
    }

    // The extension row of a product with its currency and rate (NULL when invalid).
    void AddExtension(int AProduct, const QVariant& ACurrency, const QVariant& ARate, bool ADefaultBookTime = false)
    {
        // Written on the test's own connection, so an extension list already loaded does not
        // notice the row. No row in Products is needed: some tests give extensions to numbers that
        // have no product.
        db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, ProductCurrencyCode, ProductCurrencyRate,"
                " UseDefaultBookTimeForRooms) VALUES (:p, :c, :r, :b)",
                P({{"p", AProduct}, {"c", ACurrency}, {"r", ARate}, {"b", ADefaultBookTime ? 1 : 0}}));
    }
};

// Both the arrival and the departure must lie in the product's period. For Summer, 1 June to 31
// August, a stay of 25 to 31 August is found and one of 25 August to 1 September is not.
TEST_F(ProductStore, ADatedFindTakesAStayWithinTheProductsDaysBothEndsIncluded)
{
    struct Case {
        const char* Name;
        const char* Product;
        QDate Start;
        QDate End;
        bool Found;
    };
    const Case cases[] = {
        {"within", "Summer", {2024, 7, 1}, {2024, 7, 8}, true},
        {"ends on the last day", "Summer", {2024, 8, 25}, {2024, 8, 31}, true},
        {"ends a day later", "Summer", {2024, 8, 25}, {2024, 9, 1}, false},
        {"starts on the first day", "Summer", {2024, 6, 1}, {2024, 6, 3}, true},
        {"starts a day early", "Summer", {2024, 5, 31}, {2024, 6, 3}, false},
        {"after the last day", "Summer", {2024, 9, 2}, {2024, 9, 3}, false},
        {"other letter case", "sUMMER", {2024, 7, 1}, {2024, 7, 2}, true},
        {"no such product", "Winter", {2024, 7, 1}, {2024, 7, 2}, false},
    };
    TProductFX& shared = TProductFX::Shared();
    for (const Case& c : cases) {
        EXPECT_EQ(shared.Find(QString::fromLatin1(c.Product), c.Start, c.End), c.Found) << c.Name;
        EXPECT_EQ(shared.Find(QString::fromLatin1(c.Product), c.Start, c.End, false), c.Found) << c.Name;
        // Summer is not a day product, so asking for that kind must fail even for the stays that
        // fit its dates.
        EXPECT_FALSE(shared.Find(QString::fromLatin1(c.Product), c.Start, c.End, true)) << c.Name << ": no day product";
    }
}

// The steps build on each other: the shared list keeps its current row between finds, and the
// checks after a miss expect the row of the last successful find.
TEST_F(ProductStore, AFindByNameAndKindMovesToTheRowOfBoth)
{
    TProductFX& shared = TProductFX::Shared();
    // Product 3 comes after product 2 of the same name, so the find has to pass over the first
    // Meeting to reach the right kind. Letter case does not count.
    ASSERT_TRUE(shared.Find(QStringLiteral("MEETING"), false));
    EXPECT_EQ(shared.Properties().ProductNumber(), 3);
    ASSERT_TRUE(shared.Find(QStringLiteral("meeting"), true));
    EXPECT_EQ(shared.Properties().ProductNumber(), 2);
    ASSERT_TRUE(shared.Find(QStringLiteral("Meeting")));
    EXPECT_EQ(shared.Properties().ProductNumber(), 2) << "the first of the name";
    EXPECT_FALSE(shared.Find(QStringLiteral("Summer"), true));
    EXPECT_EQ(shared.Properties().ProductNumber(), 2) << "a miss stays";

    // Number and kind must both match: product 2 exists, yet asking for it as an overnight product
    // answers false.
    EXPECT_TRUE(TProductFX::Lookup(2, true));
    EXPECT_FALSE(TProductFX::Lookup(2, false));
    EXPECT_FALSE(TProductFX::Lookup(99, false));
    EXPECT_EQ(shared.Properties().ProductNumber(), 2) << "a lookup moves nothing";

    // Three names are expected although only products 1 and 3 are overnight ones, so day product 2
    // is in this list as well.
    TProductFX& byName = TProductFX::SharedOvernight();
    QStringList names;
    for (byName.First(); !byName.Eof(); byName.Next())
        names << byName.Properties().ProductName();
    EXPECT_EQ(names, (QStringList{"Meeting", "Meeting", "Summer"})) << "both kinds, by name";
}

TEST_F(ProductStore, FindNumberOnASharedListOfTenThousandProductsRunsNoStatement)
{
    // The three products of SetUp have to go first: the generated numbers start at 1 and the test
    // counts exactly 10000 rows.
    db.Exec("DELETE FROM Products");
    // Product i is named P followed by i, and the even numbers are day products. The checks below
    // work out the expected name and kind from the number alone.
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
            " SELECT i, 'P' || CAST(i AS TEXT), CASE WHEN i % 2 = 0 THEN 1 ELSE 0 END, 0, 0, 0 FROM n");
    TProductFX& shared = TProductFX::Shared();
    ASSERT_EQ(shared.RecordCount(), 10000);
    // Taken after the list has been loaded, since loading runs a statement of its own that must
    // not count against the finds.
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    int found = 0;
    // Runs from the highest number down, against the order in which the rows were inserted, so the
    // finds cannot profit from simply stepping to the next row.
    for (int number = 10000; number >= 1; --number) {
        if (shared.FindNumber(number) && shared.Properties().ProductNumber() == number
            && shared.Properties().ProductName() == QStringLiteral("P%1").arg(number))
            ++found;
        // A failed lookup takes one off the count, so the single total of 10000 stands for both
        // checks. Number 7 is odd and has to be found as an overnight product, number 8 as a day
        // product.
        if (!TProductFX::Lookup(number, number % 2 == 0))
            --found;
    }
    EXPECT_EQ(found, 10000);
    // The numbers just outside both ends. These misses are also covered by the statement count
    // below: a number that is not in the index must not lead to a query.
    EXPECT_FALSE(shared.FindNumber(10001));
    EXPECT_FALSE(shared.FindNumber(0));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "answered from the loaded rows";
}

TEST_F(ProductStore, AnotherProgramsNewProductShowsOnlyAfterRefreshShared)
{
    // The list must be loaded before the product is added. Loaded afterwards, it would contain
    // product 7 from the start and the test would show nothing.
    TProductFX& shared = TProductFX::Shared();
    AddProduct({.Number = 7, .Name = "Late"});
    EXPECT_FALSE(shared.FindNumber(7));
    TProductFX::RefreshShared();
    // Shared is asked for again here, so the check does not depend on the reference taken before
    // the refresh.
    ASSERT_TRUE(TProductFX::Shared().FindNumber(7)) << "the index follows the rows read again";
    EXPECT_EQ(TProductFX::Shared().Properties().ProductName(), QStringLiteral("Late"));
}

TEST_F(ProductStore, EachLookupOfOneValueAnswersItsOwnNotFoundValue)
{
    struct Case {
        const char* Name;
        // A plain function pointer, which a lambda without captures converts to. Each lambda wraps
        // its result in a QVariant, so lookups returning texts, numbers, flags and an enumeration
        // fit one table.
        QVariant (*Read)(int);
        QVariant Found;
        QVariant Missing;
    };
    // The found values are those SetUp wrote to product 1; a change there has to be repeated here.
    // The name list setting is compared as a number, so the stored 2 has to be the value of
    // nlsNameListPerRoomHall.
    const Case cases[] = {
        {"name", [](int p) { return QVariant(TProductFX::GetProductName(p)); }, "Summer", ""},
        {"description", [](int p) { return QVariant(TProductFX::GetProductDescription(p)); }, "Sea and sun", ""},
        {"board", [](int p) { return QVariant(TProductFX::GetPensionTypeNumber(p)); }, 4, 0},
        {"days", [](int p) { return QVariant(TProductFX::GetProductDefaultNumberOfDays(p)); }, 7, 0},
        {"persons", [](int p) { return QVariant(TProductFX::GetProductDefaultPax(p)); }, 2, 0},
        {"room type", [](int p) { return QVariant(TProductFX::GetProductDefaultRoomTypeNumber(p)); }, 5, 0},
        {"weekday", [](int p) { return QVariant(TProductFX::GetProductStartWeekDay(p)); }, 6, 0},
        {"type", [](int p) { return QVariant(TProductFX::GetProductTypeNumber(p)); }, 8, 0},
        {"sub-type", [](int p) { return QVariant(TProductFX::GetProductSubTypeNumber(p)); }, 9, 0},
        {"capacity", [](int p) { return QVariant(TProductFX::GetProductMaxPax(p)); }, 40, 0},
        {"name lists", [](int p) { return QVariant(int(TProductFX::GetNamelistSetting(p))); },
         int(nlsNameListPerRoomHall), int(nlsFollowHotelSetup)},
        {"price overwrite", [](int p) { return QVariant(TProductFX::GetPriceOverwrite(p)); }, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Read(1), c.Found) << c.Name;
        // No test product has the number 99, so this reads the value for a missing product: an
        // empty text, 0, false or, for the name lists, the setting that follows the hotel.
        EXPECT_EQ(c.Read(99), c.Missing) << c.Name;
    }
    struct NameCase {
        const char* Name;
        int Hotel; // -2: any hotel
        int Number;
    };
    // The two overloads report a miss differently: without a hotel the answer is 0, with a hotel
    // it is -1. The -2 only selects the overload in this table and is never passed on.
    const NameCase names[] = {
        {"Summer", -2, 1}, {"Winter", -2, 0}, {"Meeting", 2, 3}, {"Meeting", 1, -1}, {"Winter", 2, -1},
    };
    for (const NameCase& n : names)
        EXPECT_EQ(n.Hotel == -2 ? TProductFX::GetProductNumber(QString::fromLatin1(n.Name))
                                : TProductFX::GetProductNumber(QString::fromLatin1(n.Name), n.Hotel),
                  n.Number)
            << n.Name << " " << n.Hotel;
}

TEST_F(ProductStore, TheHotelNameColumnComesOnlyWithTwoHotelsOrMore)
{
    // The first round lists hotel 1 alone, the second hotels 1 to 3. The products object is new in
    // each round, so a column added in one cannot show up in another.
    for (const auto& [hotels, added] : {std::pair{1, false}, std::pair{3, true}}) {
        TBaseQuery list;
        list.SetCommand(QStringLiteral("SELECT CustomerNumber, HotelNumber, LASTNAME FROM Customer"
                                       " WHERE HotelNumber <= :n ORDER BY HotelNumber"));
        list.CommandParams().Set(QStringLiteral("n"), hotels);
        list.Open();
        TProductFX products;
        products.AddTableDefLastName(&list);
        // Exist answers a position, where 0 is a valid one; only a negative result means that the
        // column is absent.
        EXPECT_EQ(products.TableDef()->Exist(QStringLiteral("LASTNAME")) >= 0, added) << hotels << " hotels";
    }
}

TEST_F(ProductStore, ACurrencyExchangeProductHasACurrencyAndARateOtherThanZeroAndAHundred)
{
    struct Case {
        const char* Name;
        int Product;
        QVariant Currency;
        QVariant Rate;
        bool Exchange;
    };
    // Only product 12 meets all conditions. Each of the others fails one: the rate is 100, 0 or
    // not set, or the currency is 0.
    const Case cases[] = {
        {"5 at 100", 11, 5, 100, false},  {"5 at 98.5", 12, 5, 98.5, true},           {"5 at 0", 13, 5, 0, false},
        {"none at 50", 14, 0, 50, false}, {"rate not set", 15, 5, QVariant(), false},
    };
    // All rows are written before the first read, because an extension list that is loaded once
    // would miss rows added later by the test's connection.
    for (const Case& c : cases)
        AddExtension(c.Product, c.Currency, c.Rate);
    for (const Case& c : cases)
        EXPECT_EQ(TProductExtendedFX::IsCurrencyExchangeProduct(nullptr, c.Product), c.Exchange) << c.Name;
    EXPECT_FALSE(TProductExtendedFX::IsCurrencyExchangeProduct(nullptr, 99)) << "no row";
    // Products 11, 12, 13 and 15 carry currency 5. The count ignores the rate, so products that
    // are no exchange products are included.
    EXPECT_EQ(TProductExtendedFX::GetCurrencyCodeCount(5), 4);
    EXPECT_EQ(TProductExtendedFX::GetCurrencyCodeCount(6), 0);
}

TEST_F(ProductStore, AnyOfAGuestsFourProductsCanAskForTheDefaultBookingTimes)
{
    // Product 1 has an extension with the flag off and product 7 one with the flag on. The other
    // numbers used below have no extension.
    AddExtension(1, 0, 100);
    AddExtension(7, 0, 100, true);
    struct Case {
        int P1, P2, P3, P4;
        bool Default;
    };
    // One flagged product is enough, in the first slot or the last. A 0 stands for an empty slot,
    // and numbers without an extension, such as 99, count as not flagged.
    for (const Case& c : {Case{1, 0, 0, 7, true}, Case{7, 0, 0, 0, true}, Case{1, 0, 0, 0, false},
                          Case{0, 0, 0, 0, false}, Case{99, 1, 2, 3, false}})
        EXPECT_EQ(TProductExtendedFX::UseDefaultBookTimeForRooms(c.P1, c.P2, c.P3, c.P4), c.Default)
            << c.P1 << "," << c.P2 << "," << c.P3 << "," << c.P4;
}

TEST_F(ProductStore, AnExtensionIsWrittenAsOneRecordAndReadColumnByColumn)
{
    TProductExtendedValues values;
    values.ProductCourseNumber = QStringLiteral("C-12");
    values.MonthDuration = 24;
    values.IsGWOCourse = true;
    values.AllowZeroPrice = true;
    values.NbrDaysBeforeLastSignUp = 3;
    values.ProductOrderID = QStringLiteral("ORD");
    values.ProductCurrencyCode = 5;
    values.ProductCurrencyRate = TCurrency::FromUnits(985000);
    values.SplitBillNumber = 4;
    values.AllotmentNumber = 6;
    {
        TXStateGuard work(QStringLiteral("ProductStore.Extension"));
        TProductExtendedFX::Add(work.State(), 1, values);
        // Product number 0 must leave no row behind, even though the same values were just
        // accepted for product 1.
        TProductExtendedFX::Add(work.State(), 0, values);
        TProductExtendedValues none;
        // An update does not create a missing row: product 2 has no extension before this call and
        // none after it.
        TProductExtendedFX::Update(work.State(), 2, none);
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT FK_ProductNumber FROM ProductExtended"), QList<int>{1}) << "number 0 and no row: nothing";
    EXPECT_TRUE(TProductExtendedFX::Exists(1));
    EXPECT_FALSE(TProductExtendedFX::Exists(2));
    EXPECT_EQ(TProductExtendedFX::GetProductMonthDuration(1), 24);
    EXPECT_TRUE(TProductExtendedFX::IsProductGWOCourse(nullptr, 1));
    EXPECT_TRUE(TProductExtendedFX::GetAllowZeroPrice(1));
    // This flag was not set in the values above, so it has to be stored and read as false.
    EXPECT_FALSE(TProductExtendedFX::GetIsGroupRateCode(1));
    EXPECT_EQ(TProductExtendedFX::GetNbrDaysBeforeLastSignUp(1), 3);
    EXPECT_EQ(TProductExtendedFX::GetProductOrderID(1), QStringLiteral("ORD"));
    EXPECT_EQ(TProductExtendedFX::GetProductCurrencyRate(nullptr, 1), TCurrency::FromUnits(985000));
    // One figure checks two columns: split bill 4 and allotment 6 give 46, and swapped they would
    // give 64.
    EXPECT_EQ(Ints("SELECT FK_SplitBillNumber * 10 + FK_AllotmentNumber FROM ProductExtended"), QList<int>{46});
    EXPECT_EQ(TProductExtendedFX::Shared().Properties().ProductCourseNumber(), QStringLiteral("C-12"))
        << "the list read once reads again after this program's write";
    AddExtension(3, 0, 100);
    EXPECT_EQ(TProductExtendedFX::Shared().RecordCount(), 1) << "another program's row shows after a restart";

    // The other values stay as they were, since Update takes the whole record and not only the
    // changed column.
    values.MonthDuration = 12;
    {
        TXStateGuard work(QStringLiteral("ProductStore.Extension"));
        TProductExtendedFX::Update(work.State(), 1, values);
        // Must follow the update: the record still carries the old rate, and an update run
        // afterwards would hand that rate over again.
        TProductExtendedFX::SetProductCurrencyRate(work.State(), 1, TCurrency::FromInt(97));
        work.Commit();
    }
    EXPECT_EQ(TProductExtendedFX::GetProductMonthDuration(1), 12);
    EXPECT_EQ(TProductExtendedFX::GetProductCurrencyRate(nullptr, 1), TCurrency::FromInt(97));
    TProductExtendedFX row;
    // Setting the number before Open limits the query to this product's row.
    row.Properties().SetFK_ProductNumber(1);
    row.Open();
    // The test never supplies this date, so it can only come from the write itself.
    EXPECT_EQ(row.Properties().ProductCurrencyRateDate().date(), QDate(2024, 1, 5)) << "the business date";

    {
        TXStateGuard work(QStringLiteral("ProductStore.Extension"));
        TProductExtendedFX::Remove(work.State(), 1);
        work.Commit();
    }
    EXPECT_FALSE(TProductExtendedFX::Exists(1));
    // The count is 1 as before, but for another row: product 1's is gone and product 3's has come
    // in.
    EXPECT_EQ(TProductExtendedFX::Shared().RecordCount(), 1) << "product 3's row, read with this program's write";
}

TEST_F(ProductStore, TheOnlinePrioritiesAreSetOneProductAtATime)
{
    AddExtension(1, 0, 100);
    AddExtension(2, 0, 100);
    // Two products must stay out of the list: number 4, which has an extension but is deleted, and
    // number 3, which has no extension.
    AddProduct({.Number = 4, .Name = "Gone", .Deleted = true});
    AddExtension(4, 0, 100);
    {
        TXStateGuard work(QStringLiteral("ProductStore.Online"));
        TProductExtendedFX sorting(work.State());
        sorting.AddUpdateOnlineSortNumber(2, 1);
        // Product 1 is given priority 2 and then 0 in the same unit of work, so the expected 1:0
        // proves that the later call replaces the earlier one.
        sorting.AddUpdateOnlineSortNumber(1, 2);
        sorting.AddUpdateOnlineSortNumber(1, 0);
        work.Commit();
    }
    TProductExtendedFX list;
    list.SelectForOnlineSorting();
    list.Open();
    QStringList rows;
    // Field 0 is the product number and field 2 its priority. The texts are sorted afterwards, so
    // the check does not depend on the order of the list.
    for (list.First(); !list.Eof(); list.Next())
        rows << QStringLiteral("%1:%2").arg(list.FieldValue(0).toInt()).arg(list.FieldValue(2).toInt());
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"1:0", "2:1"})) << "with a row, not deleted; the last priority given stands";
}

TEST_F(ProductStore, TypesAndSubTypesComeBySortNumberThenText)
{
    // Halls comes first by its sort number 1. Courses and Rooms share sort number 2 and are
    // ordered by text, which here differs from the order of their numbers.
    db.Exec("INSERT INTO ProductTypes (ProductTypeNumber, Text, SortNumber) VALUES (1, 'Rooms', 2), (2, 'Halls', 1),"
            " (3, 'Courses', 2)");
    db.Exec("INSERT INTO ProductSubTypes (ProductSubTypeNumber, Text, SortNumber) VALUES (1, ' Weekend ', 1)");
    QStringList texts;
    TProductTypeFX& types = TProductTypeFX::Shared();
    for (types.First(); !types.Eof(); types.Next())
        texts << types.Properties().Text();
    EXPECT_EQ(texts, (QStringList{"Halls", "Courses", "Rooms"}));
    EXPECT_EQ(TProductTypeFX::GetProductTypeText(3), QStringLiteral("Courses"));
    // A number without a type gives an empty text and no error; the sub-types below do the same.
    EXPECT_EQ(TProductTypeFX::GetProductTypeText(0), QString());
    EXPECT_EQ(TProductSubTypeFX::GetProductSubTypeText(1), QStringLiteral(" Weekend ")) << "not trimmed";
    EXPECT_EQ(TProductSubTypeFX::GetProductSubTypeText(2), QString());
    EXPECT_EQ(TProductSubTypeFX::Shared().RecordCount(), 1);
}

} // namespace

} // namespace vendrix
