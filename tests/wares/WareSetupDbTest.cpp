// The ware set-up managers on the engine under test: the discount grid by customer
// category (both managers), the link savers, and the checks made before a ware is
// changed or deleted.

#include "WareLinksFixture.h"
#include "customers/categories/CategoryFX.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"
#include "support/RecordingLog.h"
#include "wares/WareFX.h"
#include "wares/WareML.h"
#include "wares/WareMX.h"

namespace vendrix {

namespace {

// Runs the ware set-up code against a real test database and compares the rows it leaves behind.
// The helpers insert rows with plain SQL, a manager or set-up grid loads them, edits are posted in
// the grid's client dataset, and an apply or saver call writes them within a TXStateGuard. Results
// are read back through db after the guard's Commit; a guard left without Commit rolls its work
// back. The discount tests run the same steps for both managers through TBaseMX, while the
// remaining tests call static checks, savers and list queries directly.
class WareSetup : public TWareLinksTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it prepares db and the tables the wares themselves
        // need, and the loop below only adds the customer, discount, pattern and link group
        // tables.
        TWareLinksTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const char* table : {"Customer", "Category", "CategoryGroup", "CategoryXTabCategoryGroup",
                                  "WareCategoryDiscountXTab", "RecurringPattern", "RecurringPatternWareXTab",
                                  "WareLinkGroup"})
            db.CreateTable(*c.GetTableByName(QLatin1String(table)));
    }

    // A customer category; in the discount group when ADiscount.
    void Category(int ANumber, const QString& AText, bool ADiscount)
    {
        // %1 appears twice, so the category number also becomes its sort number: category 5 sorts
        // before 6. The text is placed between quotes as it stands, so it must not contain an
        // apostrophe.
        Exec(QStringLiteral("INSERT INTO Category (CategoryNumber, Text, SortNumber) VALUES (%1, '%2', %1)")
                 .arg(ANumber)
                 .arg(AText));
        // All discount categories share group 1 and all others share group 2. The group's type,
        // not its number, is what differs in meaning: cgtDiscount or cgtSales.
        const int group = ADiscount ? 1 : 2;
        // The group row is inserted by the first category that needs it. Later categories of the
        // same kind find a count of 1 and only add their link, so the group is not entered twice.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM CategoryGroup WHERE GroupNumber = %1").arg(group)) == 0)
            Exec(QStringLiteral("INSERT INTO CategoryGroup (GroupNumber, GText, Type) VALUES (%1, 'G', %2)")
                     .arg(group)
                     .arg(ADiscount ? int(cgtDiscount) : int(cgtSales)));
        Exec(QStringLiteral("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, CustomerNumber, GroupNumber)"
                            " VALUES (%1, 0, %2)")
                 .arg(ANumber)
                 .arg(group));
    }

    void Discount(int AWare, int ACategory, double AValue, int ARule)
    {
        // Writes the row without looking at the category's group, which lets a test store a
        // discount for a category that is not a discount category.
        Exec(QStringLiteral("INSERT INTO WareCategoryDiscountXTab (WareNumber, CategoryNumber, Discount, RuleSet)"
                            " VALUES (%1, %2, %3, %4)")
                 .arg(AWare)
                 .arg(ACategory)
                 .arg(AValue)
                 .arg(ARule));
    }

    // "ware:category=discount/rule" per row, in key order.
    QStringList Discounts()
    {
        // The discount is formatted as a double, so whole values carry no decimals: ware 3,
        // category 6, discount 20 and rule 0 give "3:6=20/0", while 12.5 stays "12.5".
        QStringList rows;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT WareNumber, CategoryNumber, Discount, RuleSet"
                                             " FROM WareCategoryDiscountXTab ORDER BY WareNumber, CategoryNumber"));
        while (q.next())
            rows << QStringLiteral("%1:%2=%3/%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toDouble())
                        .arg(q.value(3).toInt());
        return rows;
    }

    // Keys of a link table's rows of the ware, ascending.
    QList<int> Links(const QString& ATable, const QString& AKey, const QString& AWareColumn, int AWare,
                     const QString& AExtra = QString())
    {
        QList<int> keys;
        // The three names are filled in by one arg call, then the ware number and the extra
        // condition. AExtra must bring its own AND, as in "AND Type = 3"; when empty it leaves the
        // WHERE clause as it is. There is no DISTINCT, so a link stored twice shows up twice in
        // the result.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 %5 ORDER BY %1")
                                  .arg(AKey, ATable, AWareColumn)
                                  .arg(AWare)
                                  .arg(AExtra));
        while (q.next())
            keys << q.value(0).toInt();
        return keys;
    }

    // Sets a column of the set-up grid's row of the ware.
    static void Edit(TWareFX& AGrid, int AWare, const char* AColumn, const QVariant& AValue)
    {
        TBasicClient& rows = AGrid.Client();
        // A failed ASSERT leaves only this helper, not the test that called it. The row must be
        // found first, because Edit works on the current row and would otherwise change another
        // ware.
        ASSERT_TRUE(rows.Locate(QStringLiteral("WareNumber"), {AWare}));
        rows.Edit();
        rows.SetFieldByName(QLatin1String(AColumn), AValue);
        rows.Post();
    }
};

// The two managers' discount grid through their common surface.
struct TManagerCase {
    // Goes into the failure messages, so that a failure inside the loops tells which manager was
    // running.
    const char* Name;
    // Builds a manager that the caller owns. The state may be null, as in the loading test, or the
    // state of a running guard, as in the saving test.
    std::function<std::unique_ptr<TBaseMX>(TDbState*)> Make;
};

// Both factories set lsDiscount before handing the manager out, so a test can call RefreshData at
// once. Without that state the managers offer no discount grid; a fresh TWareMX returns null for
// both datasets.
const TManagerCase kManagers[] = {
    {"TWareMX",
     [](TDbState* AState) -> std::unique_ptr<TBaseMX> {
         auto mx = std::make_unique<TWareMX>(AState);
         mx->SetLogicState(lsDiscount);
         return mx;
     }},
    {"TWareML",
     [](TDbState* AState) -> std::unique_ptr<TBaseMX> {
         auto ml = std::make_unique<TWareML>(AState);
         ml->SetLogicState(lsDiscount);
         return ml;
     }},
};

// The grid has four fixed columns and then two for each discount category, named after its number:
// category 5 gives "5" for the value and "Rule5" for the rule. Category 9 is in the sales group
// and gets no columns, and the payment ware Cash gets no row.
TEST_F(WareSetup, TheDiscountGridHoldsEveryWareAndACategoryColumnPairAndSkipsAndLogsOtherCategories)
{
    Group(2, wgtpayment, 2, QStringLiteral("Payments"));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int bread = Ware(1, 2, QStringLiteral("Bread"));
    Ware(2, 1, QStringLiteral("Cash"), QVariant(), QVariant(), 1);
    Category(5, QStringLiteral("Staff"), true);
    Category(6, QStringLiteral("VIP"), true);
    Category(9, QStringLiteral("Sales"), false);
    Discount(soup, 5, 10, 1);
    Discount(soup, 9, 50, 0); // not a discount category
    Discount(bread, 6, 2.5, 3);

    for (const TManagerCase& manager : kManagers) {
        // Each manager gets a freshly restarted set-up. The pool is fetched again after the
        // restart and initialised with the connection string before the manager is made, since the
        // manager is given no state of its own here.
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, db.ConnectionString());
        TRecordingLog log;
        // The log is a local object, so the global pointer has to be reset before it goes out of
        // scope. That happens right after the load and ahead of the ASSERT below, which could
        // leave the test early; the recorded entries can still be read afterwards.
        SetGlobalLog(&log);
        std::unique_ptr<TBaseMX> mx = manager.Make(nullptr);
        EXPECT_TRUE(mx->RefreshData()) << manager.Name;
        SetGlobalLog(nullptr);
        TBasicClient* grid = mx->GetDetailDataset();
        ASSERT_NE(grid, nullptr) << manager.Name;
        EXPECT_EQ(grid->FieldNames(), (QStringList{"WareGroupNumber", "WareNumber", "SortNumber", "WareName", "5",
                                                   "Rule5", "6", "Rule6"}))
            << manager.Name;
        // The rule column's label is built from the category's text, "VIP", and not from the
        // number in its field name.
        EXPECT_EQ(grid->FieldDefs(grid->FieldIndex(QStringLiteral("Rule6"))).DisplayLabel, QStringLiteral("VIP Rule"));
        EXPECT_EQ(Column(*grid, QStringLiteral("WareNumber")), (QList<int>{soup, bread})) << manager.Name;
        // Bread has no row for category 5 and soup none for category 6, so those cells read as 0.
        // A missing discount is thus shown as zero.
        EXPECT_EQ(Column(*grid, QStringLiteral("5")), (QList<int>{10, 0})) << manager.Name;
        EXPECT_EQ(Column(*grid, QStringLiteral("Rule6")), (QList<int>{0, 3})) << manager.Name;
        EXPECT_FALSE(grid->Modified()) << "loaded rows are no changes";
        // Only the soup row for category 9 is skipped, hence exactly one warning. It must name the
        // category, so that the stray row can be found.
        ASSERT_EQ(log.Posted.size(), 1u) << manager.Name;
        EXPECT_EQ(log.Posted[0]->EntryType, letWarning);
        EXPECT_TRUE(log.Lines(0).StringList.join(QString()).contains(QStringLiteral("category 9"))) << manager.Name;
    }
}

TEST_F(WareSetup, SavingTheDiscountGridDeletesClearedAndNegativeValuesChangesAndAddsTheRestAndNothingWithoutEdits)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int bread = Ware(1, 2, QStringLiteral("Bread"));
    const int tea = Ware(1, 3, QStringLiteral("Tea"));
    Category(5, QStringLiteral("Staff"), true);
    Category(6, QStringLiteral("VIP"), true);

    for (const TManagerCase& manager : kManagers) {
        // The first manager's save has changed the table, so it is emptied and filled with the
        // same four rows for the second one.
        Exec(QStringLiteral("DELETE FROM WareCategoryDiscountXTab"));
        Discount(soup, 5, 10, 1);
        Discount(soup, 6, 20, 0);
        Discount(bread, 5, 5, 2);
        Discount(tea, 6, 7, 0);
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, db.ConnectionString());

        // The guard is declared before the manager that uses its state, so the manager is
        // destroyed first, while the state still exists.
        TXStateGuard work(QStringLiteral("WareSetup.Discounts"));
        std::unique_ptr<TBaseMX> mx = manager.Make(work.State());
        ASSERT_TRUE(mx->RefreshData());
        TBasicClient& grid = *mx->GetDetailDataset();
        // In the discount state, false means that nothing was written, not that saving failed.
        // Outside that state ApplyData returns true with nothing to save, so callers cannot read
        // the result the same way in both cases.
        EXPECT_FALSE(mx->ApplyData()) << manager.Name << ": no edits, nothing written";

        // Each call is a complete edit and post of one field, so two calls for bread's category 5
        // leave value 5 with rule 3. The ASSERT leaves only this lambda.
        const auto set = [&](int AWare, const char* AField, const QVariant& AValue) {
            ASSERT_TRUE(grid.Locate(QStringLiteral("WareNumber"), {AWare}));
            grid.Edit();
            grid.SetFieldByName(QLatin1String(AField), AValue);
            grid.Post();
        };
        set(soup, "5", 0);      // cleared
        set(soup, "6", 20);     // unchanged
        set(bread, "5", 5);     // same value,
        set(bread, "Rule5", 3); // another rule
        set(bread, "6", 12.5);  // new
        set(tea, "6", -1);      // negative
        EXPECT_TRUE(mx->ApplyData()) << manager.Name;
        EXPECT_EQ(grid.FieldByName(QStringLiteral("WareNumber")).toInt(), soup) << "the grid ends on its first row";
        work.Commit();
        // Soup loses category 5 because 10 became 0, and keeps 6 at 20/0. Bread's category 5 goes
        // from 5/2 to 5/3, a change of rule alone, and its new 12.5 is stored with rule 0 as none
        // was set. Tea's 7 became -1, so its row is deleted and not stored as a negative discount.
        EXPECT_EQ(Discounts(), (QStringList{QStringLiteral("%1:6=20/0").arg(soup), QStringLiteral("%1:5=5/3").arg(bread),
                                            QStringLiteral("%1:6=12.5/0").arg(bread)}))
            << manager.Name;
    }
}

TEST_F(WareSetup, OutsideTheDiscountStateTheManagersKeepTheirOwnDatasets)
{
    // No logic state is set and no data is loaded, so this shows the manager's plain starting
    // condition.
    TWareMX mx;
    EXPECT_TRUE(mx.ApplyData()) << "nothing to save";
    EXPECT_EQ(mx.GetMasterDataset(), nullptr);
    EXPECT_EQ(mx.GetDetailDataset(), nullptr);
    EXPECT_EQ(&TWareMX::Shared(), &TWareMX::Shared());
}

TEST_F(WareSetup, TheLinkSaversRewriteOnlyEditedWaresAndReadOnlyTheNumbersOfTheEditedText)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int bread = Ware(1, 2, QStringLiteral("Bread"));
    const int tea = Ware(1, 3, QStringLiteral("Tea"));
    // One hall link each: soup will get other halls, bread will be emptied and tea's halls are
    // never edited, which covers the three cases a saver must tell apart.
    Exec(QStringLiteral("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (1, %1), (2, %2), (4, %3)")
             .arg(soup)
             .arg(bread)
             .arg(tea));
    Exec(QStringLiteral("INSERT INTO wareweekdayxtab (FK_WareNumber, WeekDayNumber) VALUES (%1, 3), (%2, 3)")
             .arg(soup)
             .arg(bread));
    Department(11, 1, QStringLiteral("A"));
    // The same department is linked under type 3 and type 1. Only the type 3 link may be replaced
    // when the table departments are saved.
    WareLink(soup, 11, 3);
    WareLink(soup, 11, 1);
    db.CreateTable(*OrvantaDef().GetTableByName(QStringLiteral("OnlineWareDelivery")));
    Exec(QStringLiteral("UPDATE Ware SET AllowFilterOrvantaOnline = 1 WHERE WareNumber = %1").arg(tea));

    TXStateGuard work(QStringLiteral("WareSetup.Links"));
    TWareFX grid(work.State());
    grid.SetupForAdvancedFields(1, false, false);
    grid.Client().Open();
    // The StockUnit table is not created in this test and the grid then has no such column. The
    // test that does write stock units creates the table before it sets up its grid.
    EXPECT_FALSE(grid.Client().FieldExists(QStringLiteral("StockUnitId")));
    // Entries that are not numbers are dropped while the rest of the text still counts, so "3,x,5"
    // gives halls 3 and 5 and the old link to hall 1 goes.
    Edit(grid, soup, "WareHallKeys", QStringLiteral("3,x,5"));
    Edit(grid, bread, "WareHallKeys", QString());
    // Week days are written without separators, one digit per day: "0156" means days 0, 1, 5 and
    // 6. This differs from the comma-separated key texts of the other columns.
    Edit(grid, soup, "WeekDays", QStringLiteral("0156"));
    Edit(grid, bread, "WeekDays", QStringLiteral("7"));
    // The -1 gives no link; only department 12 is stored.
    Edit(grid, soup, "TableDepartmentKeys", QStringLiteral("12,-1"));
    Edit(grid, soup, "WareRoomKeys", QStringLiteral("101,102"));
    Edit(grid, tea, "WareRoomTypeKeys", QStringLiteral("4"));
    // The savers work from the edits already posted in the grid, so they come after all Edit
    // calls. Each takes care of its own link table.
    TWareMX::UpdateHallNumbers(grid);
    TWareMX::UpdateWeekDays(grid);
    TWareML::UpdateTableDepartments(grid);
    TWareML::UpdateRoomNumbers(grid);
    TWareMX::UpdateRoomTypeNumbers(grid);
    TWareMX::UpdateStockUnit(grid); // no StockUnitId column: nothing
    // The second grid uses the same guard state, so one Commit covers the savers of both grids.
    TWareFX online(work.State());
    online.SetupForOnlineFields(1);
    online.Client().Open();
    for (const char* column : {"DeliveryType", "DeliveryChargeType", "DeliveryPiecesType", "MaxPieces", "Duration",
                               "DeliveryChargeTypeText", "OnlineTypes", "OnlineTypeKeys", "OnlineTypeSaveKeys"})
        EXPECT_GE(online.Client().FieldIndex(QLatin1String(column)), 0) << column;
    // A number given twice must produce a single link. Links would return 7 twice if two rows had
    // been written.
    Edit(online, tea, "OnlineTypeKeys", QStringLiteral("7,7"));
    TWareMX::UpdateOnlineBookingTypes(online);
    work.Commit();

    const auto halls = [&](int AWare) {
        return Links(QStringLiteral("WareHallXTab"), QStringLiteral("FK_HallNumber"), QStringLiteral("FK_WareNumber"), AWare);
    };
    const auto days = [&](int AWare) {
        return Links(QStringLiteral("wareweekdayxtab"), QStringLiteral("WeekDayNumber"), QStringLiteral("FK_WareNumber"),
                     AWare);
    };
    // These reads go through db and not through the guard's state, which is why they follow the
    // Commit.
    EXPECT_EQ(halls(soup), (QList<int>{3, 5}));
    EXPECT_EQ(halls(bread), QList<int>{}) << "an emptied text deletes every link";
    EXPECT_EQ(halls(tea), QList<int>{4}) << "unedited keys keep their links";
    EXPECT_EQ(days(soup), (QList<int>{0, 1, 5, 6}));
    EXPECT_EQ(days(bread), QList<int>{}) << "7 is no day";
    // WareDepartmentsXtab holds several kinds of link for a ware, so the type has to be part of
    // the query: type 3 now has 12, while type 1 still has 11.
    EXPECT_EQ(Links(QStringLiteral("WareDepartmentsXtab"), QStringLiteral("FK_Department"), QStringLiteral("WareNumber"),
                    soup, QStringLiteral("AND Type = 3")),
              QList<int>{12});
    EXPECT_EQ(Links(QStringLiteral("WareDepartmentsXtab"), QStringLiteral("FK_Department"), QStringLiteral("WareNumber"),
                    soup, QStringLiteral("AND Type = 1")),
              QList<int>{11})
        << "links of other kinds stay";
    EXPECT_EQ(Links(QStringLiteral("WareRoomXTab"), QStringLiteral("FK_RoomNumber"), QStringLiteral("FK_WareNumber"), soup),
              (QList<int>{101, 102}));
    EXPECT_EQ(Links(QStringLiteral("WareRoomTypeXTab"), QStringLiteral("FK_RoomTypeNumber"), QStringLiteral("FK_WareNumber"),
                    tea),
              QList<int>{4});
    EXPECT_EQ(Links(QStringLiteral("OnlineBookTypeWareXTab"), QStringLiteral("OnlineBookTypeNumber"),
                    QStringLiteral("WareNumber"), tea),
              QList<int>{7});
}

TEST_F(WareSetup, TheStockUnitAndGiftCertificateAreWrittenToEachWare)
{
    db.CreateTable(*OrvantaDef().GetTableByName(QStringLiteral("StockUnit")));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int bread = Ware(1, 2, QStringLiteral("Bread"));
    // Bread starts with a gift token type, so that the later null edit has something to clear.
    Exec(QStringLiteral("UPDATE Ware SET FK_GiftTokenTypeId = 9 WHERE WareNumber = %1").arg(bread));

    TXStateGuard work(QStringLiteral("WareSetup.StockUnit"));
    TWareFX grid(work.State());
    grid.SetupForAdvancedFields(1, false, false);
    grid.Client().Open();
    Edit(grid, soup, "StockUnitId", 4);
    Edit(grid, soup, "GiftTokenTypeId", 2);
    // A null value must reach the column as NULL, not as 0 or as "leave unchanged".
    Edit(grid, bread, "GiftTokenTypeId", QVariant());
    TWareMX::UpdateStockUnit(grid);
    TWareML::UpdateGiftCertificate(grid);
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FK_StockUnitId FROM Ware WHERE WareNumber = %1").arg(soup)), 4);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FK_GiftTokenTypeId FROM Ware WHERE WareNumber = %1").arg(soup)), 2);
    // Counting with IS NULL tells a real NULL from a stored 0, which a null value would also
    // become when read as an integer.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Ware WHERE FK_GiftTokenTypeId IS NULL AND WareNumber = %1")
                         .arg(bread)),
              1);
}

TEST_F(WareSetup, TheChecksFindRulesMenusAndTheHotelsThatSellTheWare)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int bread = Ware(1, 2, QStringLiteral("Bread"));
    const int menu = Ware(1, 3, QStringLiteral("Lunch menu"));
    const int oldMenu = Ware(1, 4, QStringLiteral("Old menu"), QVariant(), QStringLiteral("2024-01-01 00:00:00.000"));
    const int dinner = Ware(1, 5, QStringLiteral("Dinner menu"));
    // %2 is soup in all three rows: it belongs to the lunch, old and dinner menus. Bread belongs
    // to none.
    Exec(QStringLiteral("INSERT INTO MenuWareXtab (MenuNumber, WareNumber) VALUES (%1, %2), (%3, %2), (%4, %2)")
             .arg(menu)
             .arg(soup)
             .arg(oldMenu)
             .arg(dinner));
    // The test adds no RecurringPattern row for id 1; the link row alone makes
    // WareHasRecurringRule true.
    Exec(QStringLiteral("INSERT INTO RecurringPatternWareXTab (FK_RecurringPatternId, FK_WareNumber) VALUES (1, %1)")
             .arg(soup));
    for (const auto& [hotel, customer] : {std::pair{1, 101}, std::pair{2, 102}, std::pair{3, 103}})
        Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, CustomerTypeNumber, LastName)"
                            " VALUES (%1, %2, 7, 'Hotel %2')")
                 .arg(customer)
                 .arg(hotel));
    // The departments are entered for hotels 3, 1 and 2 in that order, so the expected "1,3" also
    // shows that the list is sorted by hotel.
    Department(31, 3, QStringLiteral("C"));
    Department(11, 1, QStringLiteral("A"));
    Department(21, 2, QStringLiteral("B"));
    WareLink(soup, 31, 1);
    WareLink(soup, 11, 1);
    WareLink(soup, 21, 3); // table booking, not the till
    WareLink(bread, 21, 3);

    EXPECT_TRUE(TWareMX::WareHasRecurringRule(soup));
    EXPECT_FALSE(TWareML::WareHasRecurringRule(bread));
    // Soup has a recurring pattern of its own but no link group. The two rule checks are separate,
    // and a caller that wants to know of either must ask both.
    EXPECT_FALSE(TWareMX::WareHasWareLinkRule(soup));
    QString menus;
    EXPECT_TRUE(TWareML::WareIsUsedInMenuWare(soup, menus));
    // Every name ends with a line break, the last one included. The text is returned through the
    // second argument and the return value tells whether a menu was found.
    EXPECT_EQ(menus, QStringLiteral("Lunch menu\r\nDinner menu\r\n")) << "a deleted menu does not count";
    QString none;
    EXPECT_FALSE(TWareMX::WareIsUsedInMenuWare(bread, none));
    EXPECT_EQ(TWareMX::GetWareHotelList(soup), QStringLiteral("1,3"));
    EXPECT_EQ(TWareML::GetWareHotelList(bread), QString());
}

TEST_F(WareSetup, AWareOnTheArrangementOfAReservationNotYetCheckedOutIsInUseAndALinkGroupWithAPatternIsARule)
{
    for (const char* table : {"ArrangementLines", "ArrangementReservationsXtab", "Reservations"})
        db.CreateTable(*OrvantaDef().GetTableByName(QLatin1String(table)));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int booked = Ware(1, 1, QStringLiteral("Booked"));
    const int past = Ware(1, 2, QStringLiteral("Checked out"));
    const int free = Ware(1, 3, QStringLiteral("Free"));
    // The two wares are booked alike and differ only in the reservation's status: 5 still counts
    // as in use, 6 is checked out and does not.
    const struct {
        int Ware, Reference, Status;
    } lines[] = {{booked, 70, 5}, {past, 80, 6}};
    for (const auto& l : lines) {
        Exec(QStringLiteral("INSERT INTO ArrangementLines (WareNumber) VALUES (%1)").arg(l.Ware));
        // The line number is assigned by the database, so the highest one is read back right after
        // the insert to link the line just added.
        const int line = Scalar(QStringLiteral("SELECT MAX(ArrangementLineNumber) FROM ArrangementLines"));
        Exec(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, GuestNumber,"
                            " PlusProductLineNumber, ReferenceNumber) VALUES (%1, 2, 0, %2)")
                 .arg(line)
                 .arg(l.Reference));
        // The reservation has the same reference and guest number 2 as the link row above; both
        // numbers are what the check hands back for the booked ware.
        Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 2, %2)")
                 .arg(l.Reference)
                 .arg(l.Status));
    }
    const struct {
        int Ware;
        bool Used;
        int Reference, Guest;
    } cases[] = {{booked, true, 70, 2}, {past, false, 0, -1}, {free, false, 0, -1}};
    for (const auto& c : cases) {
        // Both start at -1 to show what a miss does to them: the reference comes back as 0 while
        // the guest still reads -1. After a false result neither names a reservation.
        int reference = -1;
        int guest = -1;
        EXPECT_EQ(TWareMX::WareIsUsedInFutureArrangement(c.Ware, reference, guest), c.Used) << c.Ware;
        EXPECT_EQ(reference, c.Reference) << c.Ware;
        EXPECT_EQ(guest, c.Guest) << c.Ware;
    }

    Exec(QStringLiteral("INSERT INTO RecurringPattern (Name, StartTime, EndTime, RecurringPeriod) VALUES ('Daily', '08:00',"
                        " '09:00', 1)"));
    const int pattern = Scalar(QStringLiteral("SELECT MAX(Id) FROM RecurringPattern"));
    // A link group counts as a rule only when it has a pattern. Booked joins the group with one,
    // past joins the group whose pattern is NULL, and free joins no group, so only the first check
    // is true.
    Exec(QStringLiteral("INSERT INTO WareLinkGroup (Name, SortNumber, FK_RecurringPatternId) VALUES ('With rule', 1, %1),"
                        " ('Without', 2, NULL)")
             .arg(pattern));
    Exec(QStringLiteral("UPDATE Ware SET WareLinkNumber = (SELECT Id FROM WareLinkGroup WHERE Name = 'With rule')"
                        " WHERE WareNumber = %1")
             .arg(booked));
    Exec(QStringLiteral("UPDATE Ware SET WareLinkNumber = (SELECT Id FROM WareLinkGroup WHERE Name = 'Without')"
                        " WHERE WareNumber = %1")
             .arg(past));
    EXPECT_TRUE(TWareML::WareHasWareLinkRule(booked));
    EXPECT_FALSE(TWareML::WareHasWareLinkRule(past));
    EXPECT_FALSE(TWareML::WareHasWareLinkRule(free));
}

TEST_F(WareSetup, ALinkGroupListsItsActiveWaresInGroupAndWareOrderUntilTheGroupIsDeleted)
{
    // The sort numbers run against the group numbers: group 2, Halls, sorts first. This keeps
    // order by group number apart from order by sort number.
    Group(1, wgtware, 2, QStringLiteral("Rooms"));
    Group(2, wgtware, 1, QStringLiteral("Halls"));
    const int beamer = Ware(1, 2, QStringLiteral("Beamer"));
    const int flip = Ware(1, 1, QStringLiteral("Flip chart"));
    const int stage = Ware(2, 4, QStringLiteral("Stage"));
    const int old = Ware(2, 5, QStringLiteral("Old stage"), QVariant(), QStringLiteral("2024-01-01 00:00:00.000"));
    const int other = Ware(2, 6, QStringLiteral("Other"));
    Exec(QStringLiteral("INSERT INTO WareLinkGroup (Name, SortNumber) VALUES ('Kit', 1), ('Spare', 2)"));
    const int kit = Scalar(QStringLiteral("SELECT Id FROM WareLinkGroup WHERE Name = 'Kit'"));
    const int spare = Scalar(QStringLiteral("SELECT Id FROM WareLinkGroup WHERE Name = 'Spare'"));
    Exec(QStringLiteral("UPDATE Ware SET WareLinkNumber = %1 WHERE WareNumber IN (%2, %3, %4, %5)")
             .arg(kit)
             .arg(beamer)
             .arg(flip)
             .arg(stage)
             .arg(old));
    Exec(QStringLiteral("UPDATE Ware SET WareLinkNumber = %1 WHERE WareNumber = %2").arg(spare).arg(other));

    // Each entry is the group's sort number, the ware's sort number and the name, ended by a lone
    // carriage return. Stage gives "1. 4. Stage" as its group sorts first, and Old stage is left
    // out because its end date has passed.
    EXPECT_EQ(TWareFX::GetLinkedWaresAsString(kit),
              QStringLiteral("1. 4. Stage\r2. 1. Flip chart\r2. 2. Beamer\r"));
    EXPECT_EQ(TWareFX::GetWareLinkNumber(nullptr, stage), kit);
    TWareFX linked;
    linked.SelectWithWareLink();
    linked.SetOrderBySQL(QStringLiteral("ORDER BY Ware.WareNumber"));
    linked.Open();
    EXPECT_EQ(Column(linked, QStringLiteral("WareNumber")), (QList<int>{beamer, flip, stage, other}));
    const auto linkWares = [](const QString& AGroups) {
        TWareFX q;
        q.OpenLinkWares(AGroups);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // Several groups can be passed as a comma-separated list. Flip chart and Beamer come before
    // Stage here, unlike in the text above, so the two lists must not be assumed to share an
    // order.
    EXPECT_EQ(linkWares(QStringLiteral("%1,%2").arg(kit).arg(spare)), (QList<int>{flip, beamer, stage, other}));
    // An empty list of groups yields no wares, and neither an SQL error nor all linked wares.
    EXPECT_EQ(linkWares(QString()), QList<int>{});

    {
        TXStateGuard work(QStringLiteral("WareSetup.DeleteWareLinkGroup"));
        // The call reports success, yet the change lasts only if the caller commits the state it
        // passed in.
        EXPECT_TRUE(TWareFX::DeleteWareLinkGroup(work.State(), kit));
    } // rolled back with its caller
    // Four wares are still linked, the ended Old stage among them: it is hidden from the lists but
    // keeps its link number.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Ware WHERE WareLinkNumber = %1").arg(kit)), 4);
    {
        TXStateGuard work(QStringLiteral("WareSetup.DeleteWareLinkGroup"));
        TWareFX::DeleteWareLinkGroup(work.State(), kit);
        work.Commit();
    }
    EXPECT_EQ(TWareFX::GetLinkedWaresAsString(kit), QString());
    EXPECT_EQ(linkWares(QString::number(spare)), QList<int>{other});
}

TEST_F(WareSetup, TheWaresOfTheHallsOfAHotelAreListedByNameOncePerWare)
{
    Group(1, wgtware, 1, QStringLiteral("Halls"));
    const int stage = Ware(1, 1, QStringLiteral("Stage"));
    const int beamer = Ware(1, 2, QStringLiteral("Beamer"));
    const int away = Ware(1, 3, QStringLiteral("Away"));
    Exec(QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Name, Number, HotelNumber) VALUES"
                        " (5, 'Blue', 1, 1), (3, 'Red', 2, 1), (8, 'Far', 3, 2)"));
    // Stage hangs in two halls of hotel 1, so a plain join would list it twice.
    Exec(QStringLiteral("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (5, %1), (3, %1), (3, %2), (8, %3)")
             .arg(stage)
             .arg(beamer)
             .arg(away));
    // Hall 0 stands for all halls of the hotel. Otherwise hall and hotel must both match: hall 8
    // belongs to hotel 2, so asking for it with hotel 1 finds nothing.
    const auto halls = [](int AHall, int AHotel) {
        TWareFX q;
        q.SelectWaresLinkedToHalls(AHall, AHotel);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // Beamer precedes Stage by name, although Stage has the lower sort number and was created
    // first.
    EXPECT_EQ(halls(0, 1), (QList<int>{beamer, stage}));
    EXPECT_EQ(halls(5, 1), QList<int>{stage});
    EXPECT_EQ(halls(8, 1), QList<int>{});
    EXPECT_EQ(halls(0, 2), QList<int>{away});
}

TEST_F(WareSetup, TheOnlineGridShowsTheDeliveryKindsByTheirNames)
{
    Group(1, wgtware, 1, QStringLiteral("Extras"));
    const int tea = Ware(1, 1, QStringLiteral("Tea"));
    const int bike = Ware(1, 2, QStringLiteral("Bike"));
    db.CreateTable(*OrvantaDef().GetTableByName(QStringLiteral("OnlineWareDelivery")));
    Exec(QStringLiteral("UPDATE Ware SET AllowFilterOrvantaOnline = 1"));
    Exec(QStringLiteral("INSERT INTO OnlineWareDelivery (WareNumber, DeliveryType, DeliveryChargeType, DeliveryPiecesType,"
                        " DeliveryChargeTypeText) VALUES (%1, 1, 2, 2, 'per stay')")
             .arg(tea));
    // One name list serves both the delivery type and the charge type: tea's type 1 becomes "Room"
    // and its charge type 2 becomes "Once". The lists are passed by pointer and declared before
    // the grid, so they outlive it.
    TBaseQuery kinds;
    kinds.SetCommand(QStringLiteral("SELECT 1 AS Number, 'Room' AS Name UNION ALL SELECT 2, 'Once'"));
    kinds.Open();
    TBaseQuery pieces;
    pieces.SetCommand(QStringLiteral("SELECT 2 AS Number, 'Per person' AS Name"));
    pieces.Open();

    TWareFX online;
    online.SetupForOnlineFields(1, &kinds, &pieces);
    online.SetOrderBySQL(QStringLiteral("ORDER BY Ware.WareNumber"));
    online.Client().Open();
    TBasicClient& rows = online.Client();
    // Bike has no delivery row and must still be listed, so the grid may not drop wares that lack
    // settings.
    ASSERT_EQ(Column(rows, QStringLiteral("WareNumber")), (QList<int>{tea, bike}));
    rows.First();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ConvertedDeliveryType")).toString(), QStringLiteral("Room"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ConvertedDeliveryChargeType")).toString(), QStringLiteral("Once"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ConvertedDeliveryPcsType")).toString(), QStringLiteral("Per person"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("DeliveryChargeTypeText")).toString(), QStringLiteral("per stay"));
    rows.Next();
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("ConvertedDeliveryType")).isNull()) << "a ware without delivery settings";
}

} // namespace

} // namespace vendrix
