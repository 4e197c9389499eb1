// Categories of course products and customers, instructor roles and customers'
// own prices on a database made by the schema code.

#include "CustomerDbFixture.h"
#include "customers/courses/CourseCategoriesFX.h"
#include "data/sets/DataSet.h"

#include <QStandardItemModel>

namespace vendrix {

namespace {

// Checks how roles, prices and category links are written, changed and read back for a small fixed
// set of products, groups and categories. The set-up gives each filter something to leave out:
// deleted products, groups and categories, and a category of another kind. Writes go through a
// TXStateGuard whose state is handed to the tested call and then committed, so that later reads
// without that state see the result. Many tests walk a table of steps in which each step builds on
// the rows left by the one before, so the order of the steps matters.
class CourseCategoriesDb : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        // The three products differ in UseMaxPax and the deletion mark: 7 has a maximum of
        // participants, 8 has none, and 9 has one but is deleted. The price list is expected to
        // show 7 alone, or 7 and 8 once its setting is switched off.
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, MarkAsDeleted, DayProduct, FixedPrice, PriceOverWrite,"
            " UseMaxPax) VALUES (7, 'First aid', 0, 0, 0, 0, 1)");
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, MarkAsDeleted, DayProduct, FixedPrice, PriceOverWrite,"
            " UseMaxPax) VALUES (8, 'Climbing', 0, 0, 0, 0, 0)");
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, MarkAsDeleted, DayProduct, FixedPrice, PriceOverWrite,"
            " UseMaxPax) VALUES (9, 'Old', 1, 0, 0, 0, 1)");
        // Group 4 holds the instructor roles, 5 is deleted, 6 holds online properties.
        Group(4, "Instructors", 4);
        // Has the same type as group 4, so the deletion mark is the only thing that can keep its
        // roles out of the names.
        Group(5, "Gone", 4, true);
        Group(6, "Online", 16);
        Category(10, "A");
        Category(11, "B");
        Category(12, "Deleted", true);
        Category(13, "Wifi");
        // Category 12 is linked like 10 and 11 although it is deleted. Lists of instructor roles
        // must drop it by its own mark, not for want of a group.
        for (int category : {10, 11, 12})
            db.Exec(QStringLiteral("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, CustomerNumber, GroupNumber,"
                                   " SortNumber) VALUES (%1, -1, 4, 0)")
                        .arg(category));
        db.Exec("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, CustomerNumber, GroupNumber, SortNumber)"
                " VALUES (13, -1, 6, 0)");
    }
    // The text is placed between quotes in the statement, so it must not contain an apostrophe.
    // The same holds for Category and Customer.
    void Group(int ANumber, const char* AText, int AType, bool ADeleted = false)
    {
        db.Exec(QStringLiteral(
                    "INSERT INTO CategoryGroup (GroupNumber, GText, Type, MarkAsDeleted) VALUES (%1, '%2', %3, %4)")
                    .arg(ANumber)
                    .arg(QString::fromUtf8(AText))
                    .arg(AType)
                    .arg(ADeleted ? 1 : 0));
    }
    void Category(int ANumber, const char* AText, bool ADeleted = false)
    {
        db.Exec(QStringLiteral("INSERT INTO Category (CategoryNumber, Text, MarkAsDeleted) VALUES (%1, '%2', %3)")
                    .arg(ANumber)
                    .arg(QString::fromUtf8(AText))
                    .arg(ADeleted ? 1 : 0));
    }
    void Customer(int ANumber, const char* AFirst, const char* ALast)
    {
        // Both names are filled in by one arg call, so something like "%3" inside the first name
        // would stay text and not be replaced by the last name.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, FIRSTNAME, LASTNAME, CustomerTypeNumber,"
                               " MARKASDELETED) VALUES (%1, '%2', '%3', 1, 0)")
                    .arg(ANumber)
                    .arg(QString::fromUtf8(AFirst), QString::fromUtf8(ALast)));
    }
    // Commits in a transaction of its own, so the role is visible to lookups called afterwards
    // with a null state.
    void Role(int ACustomer, int AProduct, int AGroup, int ACategory)
    {
        TXStateGuard work(QStringLiteral("CourseCategoriesDb.Role"));
        TCustomerProductCatGroupXtabFX::Add(work.State(), ACustomer, AProduct, AGroup, ACategory);
        work.Commit();
    }
    // Opens the query itself; the caller only chooses the selection beforehand. It is a template
    // because the tests pass queries of different classes.
    template <typename TQuery>
    QStringList Column(TQuery& AQuery, const char* AField)
    {
        AQuery.Open();
        QStringList values;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            values << AQuery.GetAsString(QLatin1String(AField));
        return values;
    }
};

} // namespace

TEST_F(CourseCategoriesDb, ARoleIsAddedOnceAndTheCustomersRolesAreJoinedBySemicolons)
{
    // The steps add up: Rows is the total in the table after the step, Names the text for customer
    // 1 and product 7. Rows grows to 4 while the names stay at "A;B", because roles of deleted
    // categories or groups are stored but not named.
    struct Step {
        int Group;
        int Category;
        int Rows;
        const char* Names;
    } steps[] = {
        {4, 10, 1, "A"},   {4, 10, 1, "A"},   // held already: nothing written
        {4, 11, 2, "A;B"}, {4, 12, 3, "A;B"}, // a deleted category is not named
        {5, 10, 4, "A;B"},                    // nor one of a deleted group
    };
    for (const Step& s : steps) {
        Role(1, 7, s.Group, s.Category);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductCatGroupXtab"), s.Rows);
        EXPECT_EQ(TCustomerProductCatGroupXtabFX::GetSelectedCategoryNamesForCustomer(nullptr, 1, 7),
                  QString::fromLatin1(s.Names));
        // The same names must come out of the second class, which reads the same roles.
        EXPECT_EQ(TCustomerProductsCategoryMX::GetSelectedCategoryNames(nullptr, 1, 7), QString::fromLatin1(s.Names));
    }
    EXPECT_EQ(TCustomerProductCatGroupXtabFX::GetSelectedCategoryNamesForCustomer(nullptr, 2, 7), QString());
    EXPECT_TRUE(TCustomerProductCatGroupXtabFX::IsCustomerFirstInstructor(1, 7));
    EXPECT_FALSE(TCustomerProductCatGroupXtabFX::IsCustomerFirstInstructor(1, 8));
    // The one kind of role held for product 7 decides the qualification; without a role for
    // product 8 it is unknown.
    EXPECT_EQ(TCustomerProductCatGroupXtabFX::GetCustomerProductQualification(1, 7), cgtInstructor);
    EXPECT_EQ(TCustomerProductCatGroupXtabFX::GetCustomerProductQualification(1, 8), cgtUnknown);
    {
        // Four role rows exist for the pair at this point, yet the selection lists two, as the
        // joined names do.
        TCustomerProductCatGroupXtabFX roles;
        roles.SelectCustomerCategoryRole(1, 7);
        EXPECT_EQ(Column(roles, "Text"), (QStringList{"A", "B"}));
    }

    EXPECT_FALSE(TCustomerProductCatGroupXtabFX::ExistsPassedAndPrintedProduct(1, 7));
    // A passed and printed product is marked by a row with -1 for group, category and type. The
    // four ordinary roles stored before do not count as such a mark, as the check above shows.
    db.Exec("INSERT INTO CustomerProductCatGroupXtab (FK_CustomerNumber, FK_ProductNumber, FK_CategoryGroupNumber,"
            " FK_CategoryNumber, FK_CategoryType) VALUES (1, 7, -1, -1, -1)");
    EXPECT_TRUE(TCustomerProductCatGroupXtabFX::ExistsPassedAndPrintedProduct(1, 7));
    EXPECT_FALSE(TCustomerProductCatGroupXtabFX::ExistsPassedAndPrintedProduct(1, 8));

    TXStateGuard work(QStringLiteral("CourseCategoriesDb.Remove"));
    // Takes away only category 11 in group 4. Category 12 and the role in the deleted group 5
    // remain stored, so "A" is the only name left.
    TCustomerProductCatGroupXtabFX::Remove(work.State(), 1, 7, 4, 11);
    work.Commit();
    EXPECT_EQ(TCustomerProductCatGroupXtabFX::GetSelectedCategoryNamesForCustomer(nullptr, 1, 7), QStringLiteral("A"));
}

TEST_F(CourseCategoriesDb, AProductWithoutACustomerPriceListsMinusOneAndReadsZero)
{
    // Gives one text per product row, "name price original price", so that a wrong row, price or
    // order shows up in a single comparison.
    const auto listed = [&](int ACustomer) {
        TCustomerProductCatGroupXtabFX q;
        q.SelectProducts(ACustomer);
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(q.GetAsString(QStringLiteral("ProductName")))
                        .arg(q.GetAsCurrency(QStringLiteral("ProductPrice")).ToString())
                        .arg(q.GetAsCurrency(QStringLiteral("ProductPriceOriginal")).ToString());
        return rows;
    };
    const TCurrency price = TCurrency::FromUnits(123456); // 12.3456
    // Each step starts from the price the previous one left: none, added, changed, removed. Adding
    // a second time replaces the price, so Rows stays 1.
    struct Step {
        const char* What;
        std::function<void(TDbState*)> Do;
        TCurrency Read;
        int Rows;
    } steps[] = {
        {"none", [](TDbState*) {}, TCurrency(), 0},
        {"added", [&](TDbState* s) { TCustomerProductPriceFX::Add(s, 1, 7, price); }, price, 1},
        {"changed", [&](TDbState* s) { TCustomerProductPriceFX::Add(s, 1, 7, TCurrency::FromInt(20)); },
         TCurrency::FromInt(20), 1},
        {"removed", [](TDbState* s) { TCustomerProductPriceFX::Remove(s, 1, 7); }, TCurrency(), 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.What);
        TXStateGuard work(QStringLiteral("CourseCategoriesDb.Price"));
        s.Do(work.State());
        // Asked through the same state before the commit, so the step's own change must already be
        // visible. The count, the price and the lists are read after the commit.
        EXPECT_EQ(TCustomerProductPriceFX::Exists(work.State(), 1, 7), s.Rows == 1);
        work.Commit();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPrice"), s.Rows);
        EXPECT_EQ(TCustomerProductPriceFX::GetCustomerProductPrice(1, 7), s.Read);
        // The list shows -1 for a missing price while GetCustomerProductPrice gives zero. Only the
        // list, or Exists, tells "no own price" from a price of zero.
        const QString shown = s.Rows ? s.Read.ToString() : TCurrency::FromInt(-1).ToString();
        EXPECT_EQ(listed(1), QStringList{QStringLiteral("First aid %1 %1").arg(shown)})
            << "only products with a maximum of participants, none deleted";
        // Customer 2 has no price in any step and stays at -1, which shows that the price of
        // customer 1 is not applied to others.
        EXPECT_EQ(listed(2), QStringList{QStringLiteral("First aid %1 %1").arg(TCurrency::FromInt(-1).ToString())});
    }
    THotelSetupTX::SetSettingBool(hsEventsShowOnlyUseMaxPaxProductsOnCustomer, false, 0);
    // The setting has just been changed, and the cache is cleared so that the next selection works
    // with the new value.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(listed(1).size(), 2) << "every product not deleted";
}

TEST_F(CourseCategoriesDb, AddingAnExistingProductCategoryChangesOnlyItsMinimum)
{
    // A row is identified by product, category and type together. Adding 10 with type 4 twice
    // leaves one row with minimum 5, while 10 with type 16 becomes a second row.
    struct Step {
        int Category;
        int Type;
        int Min;
        int Rows;
        int MinOf10;
    } steps[] = {
        {10, 4, 2, 1, 2},
        {10, 4, 5, 1, 5},  // the same row, a new minimum
        {10, 16, 1, 2, 5}, // another kind: a row of its own; the first row read is kind 4
        {11, 4, 3, 3, 5},
    };
    for (const Step& s : steps) {
        TXStateGuard work(QStringLiteral("CourseCategoriesDb.Category"));
        TProductsCategoryXtabFX::AddCategory(work.State(), 7, s.Category, s.Type, s.Min);
        work.Commit();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ProductsCategoryXtab"), s.Rows);
        // The lookup takes no type. After the third step two rows fit category 10, with minimums 5
        // and 1, and the expected 5 comes from the type 4 row.
        EXPECT_EQ(TProductsCategoryXtabFX::GetMinRequired(nullptr, 7, 10), s.MinOf10);
        EXPECT_TRUE(TProductsCategoryXtabFX::ExistsCategory(7, s.Category, s.Type));
    }
    // Read directly from the table, to be sure that the new minimum went to the type 4 row and did
    // not make another one.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ProductsCategoryXtab WHERE FK_ProductNumber = 7 AND FK_CategoryNumber = 10"
                     " AND CategoryType = 4 AND MinRequired = 5"),
              1);
    EXPECT_EQ(TProductsCategoryXtabFX::GetMinRequired(nullptr, 8, 10), 0);

    QStandardItemModel items;
    for (int category : {10, 11, 13}) {
        auto* item = new QStandardItem(QString::number(category));
        item->setCheckable(true);
        // The check marks start out wrong on purpose: 13 is checked and the others are not.
        // Loading therefore has to set marks as well as clear them.
        item->setCheckState(category == 13 ? Qt::Checked : Qt::Unchecked);
        item->setData(category, Qt::UserRole);
        // The model takes ownership of the item and frees it.
        items.appendRow(item);
    }
    // Product 7 has type 4 rows for 10 and 11 but none for 13, so the first two end up checked and
    // the last one unchecked.
    TProductsCategoryXtabFX::LoadSelectedCategories(7, items, 4);
    EXPECT_EQ(
        (QList<Qt::CheckState>{items.item(0)->checkState(), items.item(1)->checkState(), items.item(2)->checkState()}),
        (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Unchecked}));

    TRowSet chosen({{QStringLiteral("Selected"), ftBoolean},
                    {QStringLiteral("CategoryNumber"), ftInteger},
                    {QStringLiteral("Type"), ftInteger}});
    // A row that is not selected removes its category, and a selected one adds it. Category 11 is
    // not in the set at all and must keep its row, which the last check of this test confirms.
    chosen.LoadRow({false, 10, 4});
    chosen.LoadRow({true, 13, 16});
    {
        TXStateGuard work(QStringLiteral("CourseCategoriesDb.Save"));
        TProductsCategoryXtabFX::SaveSelectedCategories(work.State(), 7, chosen);
        work.Commit();
    }
    // Only the type 4 row of category 10 is gone; its type 16 row stays until DeleteCategory takes
    // it below.
    EXPECT_FALSE(TProductsCategoryXtabFX::ExistsCategory(7, 10, 4));
    EXPECT_TRUE(TProductsCategoryXtabFX::ExistsCategory(7, 13, 16));
    // The chosen rows carry no minimum, so a category added this way starts at 0.
    EXPECT_EQ(Scalar("SELECT MinRequired FROM ProductsCategoryXtab WHERE FK_CategoryNumber = 13"), 0);
    {
        // Product 7 has three category rows by now, 10, 11 and 13, and is still listed once.
        TProductsCategoryXtabFX plan;
        plan.SelectForCoursePlan();
        EXPECT_EQ(Column(plan, "ProductName"), QStringList{"First aid"});
    }
    TXStateGuard work(QStringLiteral("CourseCategoriesDb.Delete"));
    TProductsCategoryXtabFX::DeleteCategory(work.State(), 7, 10, 16);
    work.Commit();
    EXPECT_FALSE(TProductsCategoryXtabFX::ExistsCategory(7, 10, 16));
    EXPECT_TRUE(TProductsCategoryXtabFX::ExistsCategory(7, 11, 4));
}

TEST_F(CourseCategoriesDb, TheInstructorListFindsNamesByTheirBeginningAndStarListsAll)
{
    Customer(31, "Bob", "Berg");
    Customer(32, "Ann", "Carlsen");
    Customer(33, "Eve", "50%_off");
    Customer(34, "Tom", "5000");
    for (int customer : {31, 32, 33, 34})
        Role(customer, 7, 4, 10);
    // Ann holds the same role for product 8 as well. She must still appear once in the list for
    // product 7.
    Role(32, 8, 4, 10); // another product
    db.Exec("INSERT INTO ProductsCategoryGroupXtab (CategoryType, FK_CategoryGroupNumber, FK_ProductNumber) VALUES (4, "
            "4, 7)");
    db.Exec("INSERT INTO ProductsCategoryXtab (CategoryType, FK_CategoryNumber, FK_ProductNumber) VALUES (4, 10, 7)");
    // Only Bob has a room, and the others are expected in the list all the same, so a missing room
    // must not remove an instructor.
    db.Exec("INSERT INTO CustomerConferenceRoomXtab (FK_ConferenceRoomNumber, FK_CustomerNumber) VALUES (3, 31)");

    // The text is compared with the beginning of the last name, or of the first name if FirstName
    // is set, and "b" also finds "Berg". Names come in order of last name, so "50%_off" stands
    // before "5000". If "%" were a wildcard, "50%" would find Tom 5000 too.
    struct Case {
        const char* Text;
        bool FirstName;
        QStringList Names;
    } cases[] = {
        {"*", false, {"Eve 50%_off", "Tom 5000", "Bob Berg", "Ann Carlsen"}},
        {"  ", false, {"Eve 50%_off", "Tom 5000", "Bob Berg", "Ann Carlsen"}},
        {"b", false, {"Bob Berg"}},
        {"An", true, {"Ann Carlsen"}},
        {"an", false, {}},
        {"5%", false, {}}, // "%" stands for itself
        {"50%", false, {"Eve 50%_off"}},
        {"_", false, {}}, // and so does "_"
        {"50%_", false, {"Eve 50%_off"}},
    };
    for (const Case& c : cases) {
        TCustomerProductCatGroupXtabFX q;
        q.SelectForInstructorList(7, QString::fromLatin1(c.Text), c.FirstName);
        EXPECT_EQ(Column(q, "NAME"), c.Names) << c.Text;
    }
    TCustomerProductCatGroupXtabFX q;
    q.SelectForInstructorList(7, QStringLiteral("Berg"), false);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The room, group and product come along in the same row as the name.
    EXPECT_EQ(q.GetAsInteger(QStringLiteral("FK_ConferenceRoomNumber")), 3);
    EXPECT_EQ(q.GetAsString(QStringLiteral("GText")), QStringLiteral("Instructors"));
    EXPECT_EQ(q.GetAsString(QStringLiteral("ProductName")), QStringLiteral("First aid"));
    TCustomerProductCatGroupXtabFX guests;
    // Five roles are stored but Ann holds two of them, so four rows means one per customer.
    guests.SelectWithCustomers();
    EXPECT_EQ(Column(guests, "LASTNAME").size(), 4);
}

TEST_F(CourseCategoriesDb, TheCategoryChoicesListTheirKindsCategories)
{
    db.Exec("INSERT INTO ProductsCategoryGroupXtab (CategoryType, FK_CategoryGroupNumber, FK_ProductNumber) VALUES (4, "
            "4, 7)");
    // Of these three only 10 may be offered as an instructor role: 12 is deleted and 13 belongs to
    // the online group. Category 11 is in the right group but is not linked to the product.
    for (int category : {10, 12, 13})
        db.Exec(QStringLiteral("INSERT INTO ProductsCategoryXtab (CategoryType, FK_CategoryNumber, FK_ProductNumber)"
                               " VALUES (4, %1, 7)")
                    .arg(category));
    // Product 8 has no links at all. It therefore gets no roles of its own, but the full choice of
    // instructor categories and of online properties, since those two lists do not depend on what
    // the product already has.
    struct Case {
        const char* What;
        std::function<void(TProductsCategoryXtabFX&)> Select;
        QStringList Texts;
    } cases[] = {
        {"the product's instructor roles",
         [](TProductsCategoryXtabFX& q) { q.SelectForCustomerInstructorRole(7); },
         {"A"}},
        {"no group linked to the product",
         [](TProductsCategoryXtabFX& q) { q.SelectForCustomerInstructorRole(8); },
         {}},
        {"every instructor category",
         [](TProductsCategoryXtabFX& q) { q.SelectForProductRequiredCategories(8); },
         {"A", "B"}},
        {"the online properties", [](TProductsCategoryXtabFX& q) { q.SelectForOnlineCategories(8); }, {"Wifi"}},
    };
    for (const Case& c : cases) {
        TProductsCategoryXtabFX q;
        c.Select(q);
        EXPECT_EQ(Column(q, "Text"), c.Texts) << c.What;
    }
}

} // namespace vendrix
