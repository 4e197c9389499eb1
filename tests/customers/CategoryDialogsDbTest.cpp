// The category set-up and link dialogs' controllers on a database made by the
// schema code: the lists and their order, new items on the number series, links
// made by dragging, deleting, the order written back, and that a user without
// read-write access writes nothing.

#include "CustomerDbFixture.h"
#include "customers/categories/CategoryLinksFX.h"
#include "customers/categories/CategoryLinksXX.h"
#include "customers/categories/CategorySetupXX.h"
#include "customers/categories/CategoryGroupFX.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

namespace {

// Fixture for the dialog controllers. Rows are written by plain SQL, so the set-up does not lean
// on the code under test, and the tables are read back the same way. Each test starts from Sample,
// creates a controller with its to-do and read-write flags, and loads the lists by RefreshData or
// SetShowAll. Rows are then found by their text and selected, an action is run, and both the lists
// in memory and the stored links are compared.
class CategoryDialogsDb : public TCustomerDbTest {
protected:
    // The text goes between quotes as it stands, so it must not hold an apostrophe. Where the item
    // appears in the list is set by CategoryPlace, not here.
    void Category(int ANumber, const char* AText, bool ADeleted = false)
    {
        db.Exec(QStringLiteral("INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted)"
                               " VALUES (%1, '%2', '', 0, %3)")
                    .arg(ANumber)
                    .arg(QString::fromUtf8(AText))
                    .arg(ADeleted ? 1 : 0));
    }
    void Group(int ANumber, const char* AText, TCategoryGroupType AType, bool ADeleted = false,
               bool ACollection = false)
    {
        // The first arg call takes three strings and fills %1 to %3 with the table and column
        // names; the single calls after it fill %4 to %7 in turn. Groups and collections differ in
        // the table, the number column and the text column (GText or Text).
        db.Exec(QStringLiteral("INSERT INTO %1 (%2, %3, SortNumber, Type, MarkAsDeleted) VALUES (%4, '%5', 0, %6, %7)")
                    .arg(ACollection ? "CategoryCollection" : "CategoryGroup",
                         ACollection ? "CollectionNumber" : "GroupNumber", ACollection ? "Text" : "GText")
                    .arg(ANumber)
                    .arg(QString::fromUtf8(AText))
                    .arg(int(AType))
                    .arg(ADeleted ? 1 : 0));
    }
    // A category in a group (a group in a collection for ACollection).
    void Member(int AOwner, int AMember, int ASort = 0, bool ACollection = false, int ACustomer = -1)
    {
        // For a collection the owner is the collection and the member a group; otherwise the owner
        // is the group and the member a category. CustomerNumber -1 holds the general order, and
        // another number holds that customer's own.
        db.Exec(QStringLiteral("INSERT INTO %1 (%2, %3, CustomerNumber, SortNumber) VALUES (%4, %5, %6, %7)")
                    .arg(ACollection ? "CategoryCollectionCustomerXTab" : "CategoryXTabCategoryGroup",
                         ACollection ? "CollectionNumber" : "GroupNumber",
                         ACollection ? "GroupNumber" : "CategoryNumber")
                    .arg(AOwner)
                    .arg(AMember)
                    .arg(ACustomer)
                    .arg(ASort));
    }
    void CategoryPlace(int ANumber, int ASort)
    {
        db.Exec(QStringLiteral("INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber, SortNumber)"
                               " VALUES (%1, -1, %2)")
                    .arg(ANumber)
                    .arg(ASort));
    }
    // "number:sort" of the rows of a statement giving two numbers, in its order.
    QStringList Pairs(const QString& ASql)
    {
        // Reads both columns as integers, so a null would show as 0. The rows keep the order of
        // the statement, which therefore needs an ORDER BY when more than one can come back.
        QStringList pairs;
        QSqlQuery q = db.Exec(ASql);
        while (q.next())
            pairs << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return pairs;
    }
    QStringList GroupMembers(int AGroup)
    {
        // Ordered by category number and not by position, so each category keeps its place in the
        // expected lists and just the number after the colon changes. Links of deleted categories
        // are included.
        return Pairs(QStringLiteral("SELECT CategoryNumber, SortNumber FROM CategoryXTabCategoryGroup"
                                    " WHERE GroupNumber = %1 AND CustomerNumber = -1 ORDER BY CategoryNumber")
                         .arg(AGroup));
    }
    // The sample tree: categories Golf (10), Chess (20), Gone (30, deleted);
    // groups Sports (1, holds Golf), Staff (2), Rebates (3, discount, holds Chess),
    // Old (4, deleted); collection Leisure (7, holds Sports).
    void Sample()
    {
        Category(10, "Golf");
        Category(20, "Chess");
        Category(30, "Gone", true);
        Group(1, "Sports", cgtSales);
        Group(2, "Staff", cgtStaff);
        Group(3, "Rebates", cgtDiscount);
        Group(4, "Old", cgtSales, true);
        Group(7, "Leisure", cgtSales, false, true);
        Member(1, 10);
        Member(3, 20);
        Member(7, 1, 0, true);
    }
    // Finds a row by its exact text in the list as now loaded, or -1 when it is not listed, for
    // example a deleted item without show all. Look it up again after a reload or a move, since
    // the index may have changed.
    static int RowOf(const TCategorySetupXX& ASetup, TCategoryList AList, const char* AText)
    {
        const auto& rows = ASetup.Rows(AList);
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i)->Text == QLatin1String(AText))
                return i;
        return -1;
    }
};

QStringList Texts(const QList<TCategoryItem*>& AItems)
{
    QStringList texts;
    for (const TCategoryItem* item : AItems)
        texts << item->Text;
    return texts;
}

} // namespace

// Position goes before name: Chess and Gone have no position and are ordered by name, and Golf
// with position 5 follows both, although by name it would come before Gone. In to-do mode the
// category list is empty and the deleted group stays hidden whatever show all says.
TEST_F(CategoryDialogsDb, TheListsFollowShowAllAndToDoModeAndAreOrderedByPositionThenName)
{
    Sample();
    CategoryPlace(10, 5); // Golf after Chess, which has no position row
    const struct {
        const char* Why;
        bool Todo;
        bool ShowAll;
        QStringList Categories;
        QStringList Groups;
    } cases[] = {
        {"active items only", false, false, {"Chess", "Golf"}, {"Rebates", "Sports", "Staff"}},
        {"deleted ones too", false, true, {"Chess", "Gone", "Golf"}, {"Old", "Rebates", "Sports", "Staff"}},
        {"a to-do picks groups only", true, false, {}, {"Rebates", "Sports", "Staff"}},
        {"a to-do ignores show all", true, true, {}, {"Rebates", "Sports", "Staff"}},
    };
    for (const auto& c : cases) {
        TCategorySetupXX setup({}, c.Todo, true);
        // No RefreshData follows: the lists can be read right after SetShowAll.
        setup.SetShowAll(c.ShowAll);
        EXPECT_EQ(Texts(setup.Rows(clCategories)), c.Categories) << c.Why;
        EXPECT_EQ(Texts(setup.Rows(clGroups)), c.Groups) << c.Why;
        EXPECT_EQ(Texts(setup.Rows(clCollections)), QStringList{"Leisure"}) << c.Why;
    }
}

TEST_F(CategoryDialogsDb, ADoubleClickClosesInToDoModeAndOtherwiseOpensWhatTheRowNeeds)
{
    Sample();
    // A null Row stands for an empty selection. To-do mode is decided first: it closes the dialog
    // even with nothing selected and without write access. Outside it, missing access or an empty
    // selection gives cdcNothing, and then the list and the type of the group choose what opens.
    const struct {
        const char* Why;
        bool Todo;
        bool ReadWrite;
        TCategoryList List;
        const char* Row;
        TCategoryDoubleClick Expected;
    } cases[] = {
        {"to-do, a group", true, false, clGroups, "Sports", cdcCloseOk},
        {"to-do, a collection", true, false, clCollections, "Leisure", cdcCloseOk},
        {"to-do, nothing selected", true, false, clGroups, nullptr, cdcCloseOk},
        {"a category is edited", false, true, clCategories, "Golf", cdcEdit},
        {"a sales group shows its members", false, true, clGroups, "Sports", cdcLinks},
        {"a staff group picks its users", false, true, clGroups, "Staff", cdcPersonnel},
        {"a collection shows its groups", false, true, clCollections, "Leisure", cdcLinks},
        {"read only opens nothing", false, false, clGroups, "Sports", cdcNothing},
        {"nothing selected", false, true, clCategories, nullptr, cdcNothing},
    };
    for (const auto& c : cases) {
        TCategorySetupXX setup({}, c.Todo, c.ReadWrite);
        // The lists must be loaded before RowOf can find the row to select.
        setup.RefreshData();
        setup.Select(c.List, c.Row ? QList<int>{RowOf(setup, c.List, c.Row)} : QList<int>{});
        EXPECT_EQ(setup.DoubleClick(c.List), c.Expected) << c.Why;
    }
}

TEST_F(CategoryDialogsDb, ToDoModeGivesTheNumbersOfTheActiveListOnly)
{
    Sample();
    TCategorySetupXX setup({}, true, false);
    setup.RefreshData();
    EXPECT_FALSE(setup.CanCreateTodo());
    // Staff is selected before Sports, though it stands below it in the list. The result "2,1"
    // shows that the numbers follow the order of selection.
    setup.Select(clGroups, {RowOf(setup, clGroups, "Staff"), RowOf(setup, clGroups, "Sports")});
    EXPECT_EQ(setup.SelectedCategoryGroups(), QStringLiteral("2,1"));
    EXPECT_EQ(setup.SelectedCategoryCollections(), QString());
    EXPECT_TRUE(setup.CanCreateTodo());
    // Selecting here makes the collections the active list. The group numbers turn empty at once,
    // so a to-do is never given both kinds.
    setup.Select(clCollections, {0});
    EXPECT_EQ(setup.SelectedCategoryGroups(), QString()) << "another list is active";
    EXPECT_EQ(setup.SelectedCategoryCollections(), QStringLiteral("7"));
}

TEST_F(CategoryDialogsDb, ClosingWritesTheListedOrderAndDropsThePositionsOfHiddenItems)
{
    Sample();
    CategoryPlace(30, 4); // the deleted category's position
    // The second case starts from what the first has stored: Chess 0, Golf 1 and no position for
    // Gone. A missing position counts as 0, so Gone ties with Chess and follows it by name, ahead
    // of Golf. Writing that list gives 20:0, 30:1 and 10:2.
    const struct {
        bool ShowAll;
        QStringList Places;
    } cases[] = {
        {false, {"10:1", "20:0"}},
        {true, {"10:2", "20:0", "30:1"}},
    };
    for (const auto& c : cases) {
        TCategorySetupXX setup({}, false, true);
        setup.SetShowAll(c.ShowAll);
        setup.SaveCategoryLinks();
        EXPECT_EQ(Pairs("SELECT CategoryNumber, SortNumber FROM CategoryXTabCustomer WHERE CustomerNumber = -1"
                        " ORDER BY CategoryNumber"),
                  c.Places)
            << c.ShowAll;
        // Three active groups, or four when the deleted one is listed too.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryGroupXTabCustomer WHERE CustomerNumber = -1"),
                  c.ShowAll ? 4 : 3);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryCollectionXTabCustomer WHERE CustomerNumber = -1"), 1);
    }
}

TEST_F(CategoryDialogsDb, DroppingRowsOnAGroupOrCollectionAddsOnlyNewActiveMembersOfTheRightKind)
{
    Sample();
    // Added is what LinkDrop returns: true once at least one dragged row became a new member. In
    // the mixed case the deleted category is passed over and Chess still joins, at position 1
    // behind Golf's 0.
    const struct {
        const char* Why;
        TCategoryList Source;
        QList<const char*> Dragged;
        TCategoryList Drop;
        const char* Target;
        bool Added;
        QStringList SportsMembers;
        int LeisureMembers;
    } cases[] = {
        {"a new category joins after the members",
         clCategories,
         {"Chess"},
         clGroups,
         "Sports",
         true,
         {"10:0", "20:1"},
         1},
        {"already a member", clCategories, {"Golf"}, clGroups, "Sports", false, {"10:0"}, 1},
        {"a deleted category", clCategories, {"Gone"}, clGroups, "Sports", false, {"10:0"}, 1},
        {"a deleted one among others", clCategories, {"Gone", "Chess"}, clGroups, "Sports", true, {"10:0", "20:1"}, 1},
        {"a group onto a group", clGroups, {"Rebates"}, clGroups, "Sports", false, {"10:0"}, 1},
        {"a category onto a collection", clCategories, {"Chess"}, clCollections, "Leisure", false, {"10:0"}, 1},
        {"a group onto a collection", clGroups, {"Rebates"}, clCollections, "Leisure", true, {"10:0"}, 2},
        {"a group onto a category", clGroups, {"Rebates"}, clCategories, "Golf", false, {"10:0"}, 1},
    };
    for (const auto& c : cases) {
        // Brings the links back to the sample for each case: Golf stays in Sports and Sports in
        // Leisure, while whatever an earlier drop added goes. Chess in Rebates is removed by this
        // as well, so it is put back below.
        db.Exec("DELETE FROM CategoryXTabCategoryGroup WHERE CategoryNumber <> 10 OR GroupNumber <> 1");
        db.Exec("DELETE FROM CategoryCollectionCustomerXTab WHERE GroupNumber <> 1");
        Member(3, 20);
        TCategorySetupXX setup({}, false, true);
        // Show all has to be on, or the deleted category would have no row to drag.
        setup.SetShowAll(true);
        QList<int> rows;
        for (const char* text : c.Dragged)
            rows << RowOf(setup, c.Source, text);
        setup.Select(c.Source, rows);
        EXPECT_EQ(setup.LinkDrop(c.Source, c.Drop, RowOf(setup, c.Drop, c.Target)), c.Added) << c.Why;
        EXPECT_EQ(GroupMembers(1), c.SportsMembers) << c.Why;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryCollectionCustomerXTab WHERE CollectionNumber = 7"),
                  c.LeisureMembers)
            << c.Why;
        // The list dropped on becomes the active one even when nothing was added.
        EXPECT_EQ(setup.ActiveList(), c.Drop) << c.Why;
    }
}

TEST_F(CategoryDialogsDb, OnlyACategoryWhoseLastGroupGivesDiscountsChoosesAPointOfSale)
{
    Sample();
    Category(40, "Loner");
    Category(60, "Darts");
    Group(5, "Cleaning", cgtCleaning);
    Member(3, 10, 1); // Golf: in Rebates and in Sports, which is read last
    Member(5, 20);    // Chess: in Cleaning and in Rebates, read last
    Member(3, 60, 2);
    // The groups of a category are read in the order of the group list, which is by name here:
    // Cleaning, Rebates, Sports. Golf ends on Sports, a sales group, and shows nothing; Chess ends
    // on Rebates and does. By group number it would be the other way round for Golf (1, then 3).
    // Loner has no group at all.
    const struct {
        const char* Category;
        bool Shows;
    } cases[] = {{"Golf", false}, {"Chess", true}, {"Darts", true}, {"Loner", false}};
    TCategorySetupXX setup({}, false, true);
    setup.RefreshData();
    for (const auto& c : cases) {
        const TCategoryItem* item = setup.Rows(clCategories).at(RowOf(setup, clCategories, c.Category));
        EXPECT_EQ(TCategorySetupXX::ShowsPointOfSale(*item), c.Shows) << c.Category;
    }
}

TEST_F(CategoryDialogsDb, NewItemsTakeTrimmedNamesAndTheNextNumbersAndABlankNameIsRefused)
{
    Sample();
    {
        // As the program does at start, above the numbers stored.
        TXStateGuard work(QStringLiteral("CategoryDialogsDb.Series"));
        TCategoryNumbers::StartSeries(*work.State());
        work.Commit();
    }
    TCategorySetupXX setup({}, false, true);
    setup.RefreshData();
    // The refusal is a message for the user; an empty one would mean that the name is accepted.
    EXPECT_FALSE(TCategorySetupXX::NameRefusal(QStringLiteral("   ")).isEmpty());
    EXPECT_FALSE(setup.NewItem(0, QStringLiteral("   "), QStringLiteral("x"), cgtUnknown));
    // Still the three categories of the sample, the deleted one among them.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Category"), 3);

    // The first argument picks the kind: 0 a category, 1 a group, 2 a collection.
    ASSERT_TRUE(setup.NewItem(0, QStringLiteral(" Tennis "), QStringLiteral(" court "), cgtUnknown));
    ASSERT_TRUE(setup.NewItem(1, QStringLiteral("Hall"), QString(), cgtHall));
    ASSERT_TRUE(setup.NewItem(2, QStringLiteral("Rooms"), QString(), cgtRoomTypeProperties));
    // Numbers of deleted items count as used: the new category must lie above 30, which is the
    // deleted one, and the new group above 4 for the same reason.
    EXPECT_GT(Scalar("SELECT CategoryNumber FROM Category WHERE Text = 'Tennis' AND Description = 'court'"), 30);
    EXPECT_GT(Scalar("SELECT GroupNumber FROM CategoryGroup WHERE GText = 'Hall'"), 4);
    EXPECT_EQ(Scalar("SELECT Type FROM CategoryGroup WHERE GText = 'Hall'"), int(cgtHall));
    EXPECT_GT(Scalar("SELECT CollectionNumber FROM CategoryCollection WHERE Text = 'Rooms'"), 7);
    EXPECT_EQ(Scalar("SELECT Type FROM CategoryCollection WHERE Text = 'Rooms'"), int(cgtRoomTypeProperties));
    EXPECT_TRUE(Texts(setup.Rows(clCategories)).contains(QStringLiteral("Tennis"))) << "the lists reload";

    // Fetched after the new items were made, because that reloads the lists; an item pointer
    // should not be kept across a reload.
    TCategoryItem* golf = setup.Rows(clCategories).at(RowOf(setup, clCategories, "Golf"));
    ASSERT_TRUE(setup.Modify(golf, QStringLiteral(" Mini golf "), QString(), cgtUnknown, 3));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Category WHERE CategoryNumber = 10 AND Text = 'Mini golf'"), 1);
    // The last argument of Modify is stored as the category's point of sale. It is written
    // although Golf's one group is a sales group, so Modify does not apply the ShowsPointOfSale
    // rule itself.
    EXPECT_EQ(Scalar("SELECT FkPos FROM CategoryPosXTab WHERE FkCategory = 10"), 3);
    TCategoryItem* sports = setup.Rows(clGroups).at(RowOf(setup, clGroups, "Sports"));
    ASSERT_TRUE(setup.Modify(sports, QStringLiteral("Sport"), QStringLiteral("d"), cgtWare));
    EXPECT_EQ(Scalar("SELECT Type FROM CategoryGroup WHERE GroupNumber = 1 AND GText = 'Sport'"), int(cgtWare));
}

TEST_F(CategoryDialogsDb, DeletingTwoGroupsMarksBothAndKeepsTheirLinksAndReactivatingUndoesIt)
{
    Sample();
    TCategorySetupXX setup({}, false, true);
    // With show all on, the two groups stay listed after being marked, so that one of them can be
    // selected again and reactivated.
    setup.SetShowAll(true);
    setup.Select(clGroups, {RowOf(setup, clGroups, "Sports"), RowOf(setup, clGroups, "Rebates")});
    ASSERT_TRUE(setup.CanDelete());
    ASSERT_TRUE(setup.SetDeleted(true));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryGroup WHERE MarkAsDeleted = 1 AND GroupNumber IN (1, 3)"), 2);
    // Golf in Sports and Chess in Rebates: deleting sets a mark on the group and leaves the link
    // rows alone, so reactivating needs to restore nothing else.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryXTabCategoryGroup"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryCollectionCustomerXTab"), 1);
    // An item already marked can be reactivated but not deleted again.
    setup.Select(clGroups, {RowOf(setup, clGroups, "Sports")});
    EXPECT_FALSE(setup.CanDelete());
    EXPECT_TRUE(setup.CanReactivate());
    ASSERT_TRUE(setup.SetDeleted(false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryGroup WHERE MarkAsDeleted = 1"), 2) << "Rebates and Old";
}

TEST_F(CategoryDialogsDb, ReorderingWritesTheNewOrderOfEveryList)
{
    Sample();
    TCategorySetupXX setup({}, false, true);
    setup.RefreshData(); // Rebates, Sports, Staff
    setup.Select(clGroups, {RowOf(setup, clGroups, "Rebates")});
    // Moving down puts the row behind the target: Rebates goes from row 0 to row 2, the place of
    // Staff. The order is stored by the move itself, with no SaveCategoryLinks, and groups that
    // had no position before now get one.
    ASSERT_TRUE(setup.MoveRows(clGroups, RowOf(setup, clGroups, "Staff")));
    EXPECT_EQ(Texts(setup.Rows(clGroups)), (QStringList{"Sports", "Staff", "Rebates"}));
    EXPECT_EQ(Pairs("SELECT GroupNumber, SortNumber FROM CategoryGroupXTabCustomer WHERE CustomerNumber = -1"
                    " ORDER BY SortNumber"),
              (QStringList{"1:0", "2:1", "3:2"}));
}

TEST_F(CategoryDialogsDb, AFailedReorderWritesNothingAndTheListKeepsItsLoadedOrder)
{
    Sample();
    // One stored position to recognise afterwards. It leaves Staff last, so the loaded order is
    // still the one by name.
    db.Exec("INSERT INTO CategoryGroupXTabCustomer (GroupNumber, CustomerNumber, SortNumber) VALUES (2, -1, 5)");
    TCategorySetupXX setup({}, false, true);
    setup.RefreshData(); // Rebates, Sports, Staff
    // The categories' positions are written last: without their table the groups'
    // positions, already rewritten, go back.
    db.Exec("DROP TABLE CategoryXTabCustomer");
    setup.Select(clGroups, {RowOf(setup, clGroups, "Staff")});
    EXPECT_ANY_THROW(setup.MoveRows(clGroups, RowOf(setup, clGroups, "Rebates")));
    // The list in memory must match what is stored, so a move that could not be written must not
    // show.
    EXPECT_EQ(Texts(setup.Rows(clGroups)), (QStringList{"Rebates", "Sports", "Staff"}));
    // The one row from before, with its old number: the rewritten positions were rolled back
    // together with the failed statement.
    EXPECT_EQ(Pairs("SELECT GroupNumber, SortNumber FROM CategoryGroupXTabCustomer"), QStringList{"2:5"});
}

TEST_F(CategoryDialogsDb, WithoutReadWriteAccessNoActionRunsAStatement)
{
    Sample();
    TCategorySetupXX setup({}, false, false);
    setup.RefreshData();
    TCategoryItem* golf = setup.Rows(clCategories).at(RowOf(setup, clCategories, "Golf"));
    const TCategoryGroupItem* staff = static_cast<const TCategoryGroupItem*>(
        setup.Rows(clGroups).at(RowOf(setup, clGroups, "Staff")));
    // Two categories are selected so that delete, drag and reorder have rows to work on and the
    // refusal is due to the missing access alone.
    setup.Select(clCategories, {0, 1});
    // The actions capture the controller and the items by reference, so they must run before those
    // go out of scope.
    const struct {
        const char* Action;
        std::function<void()> Run;
    } cases[] = {
        {"close", [&] { setup.SaveCategoryLinks(); }},
        {"reorder", [&] { setup.MoveRows(clCategories, 0); }},
        {"new", [&] { setup.NewItem(0, QStringLiteral("New"), QString(), cgtUnknown); }},
        {"edit", [&] { setup.Modify(golf, QStringLiteral("New"), QString(), cgtUnknown, 2); }},
        {"delete", [&] { setup.SetDeleted(true); }},
        {"drag", [&] { setup.LinkDrop(clCategories, clGroups, 0); }},
        {"staff users", [&] { setup.SetStaffUsers(*staff, QStringLiteral("1,2")); }},
    };
    EXPECT_FALSE(setup.DragRefusal().isEmpty());
    EXPECT_FALSE(setup.CanEdit());
    for (const auto& c : cases) {
        // The counter covers any statement, so an action that merely read before refusing would
        // fail here too.
        const quint64 before = TBaseQuery::StatementsRun();
        c.Run();
        EXPECT_EQ(TBaseQuery::StatementsRun(), before) << c.Action;
    }
}

TEST_F(CategoryDialogsDb, AStaffGroupsUsersAreReplacedByTheChosenNumbers)
{
    Sample();
    db.Exec("INSERT INTO CategoryGroupPersonnelXTab (FK_CategoryGroupNumber, FK_UserIdNumber) VALUES (2, 9)");
    TCategorySetupXX setup({}, false, true);
    setup.RefreshData();
    const auto* staff = static_cast<const TCategoryGroupItem*>(
        setup.Rows(clGroups).at(RowOf(setup, clGroups, "Staff")));
    // The chosen users replace the stored ones: user 9 disappears, and the entry that is not a
    // number is skipped without spoiling the others.
    setup.SetStaffUsers(*staff, QStringLiteral("5,x,7"));
    EXPECT_EQ(TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(2), QStringLiteral("5,7"));
}

TEST_F(CategoryDialogsDb, TheLinkDialogShowsActiveMembersInOrderAndWritesOnlyWhenAllowed)
{
    Sample();
    Category(50, "Archery");
    Member(1, 20, 2);
    Member(1, 30, 0); // deleted: not shown
    Member(1, 50, 1);
    // Has to outlive both cases: the clean-up in the loop and the dialog, opened for customer -1,
    // touch other rows.
    Member(1, 20, 0, false, 8); // customer 8's own order
    const struct {
        const char* Why;
        bool Modifying;
        QStringList Stored;
    } cases[] = {
        {"read only: the order stays", false, {"10:0", "20:2", "30:0", "50:1"}},
        {"modifying: the list order is written", true, {"10:2", "20:1", "50:0"}},
    };
    for (const auto& c : cases) {
        // Sets the general links anew for each case, since the modifying one rewrites them.
        db.Exec("DELETE FROM CategoryXTabCategoryGroup WHERE GroupNumber = 1 AND CustomerNumber = -1");
        Member(1, 10);
        Member(1, 20, 2);
        Member(1, 30, 0);
        Member(1, 50, 1);
        TCategorySetupXX setup({}, false, true);
        setup.SetShowAll(true);
        auto* sports = static_cast<TCategoryGroupItem*>(setup.Rows(clGroups).at(RowOf(setup, clGroups, "Sports")));
        // The dialog is opened with 1 and given a group; the collection test below passes 2 and
        // uses SetCollection. The last argument is the customer whose order is shown, -1 for the
        // general one.
        TCategoryLinksXX links(c.Modifying, 1, -1);
        links.SetGroup(sports);
        links.Refresh();
        // Ordered by position: Golf 0, Archery 1, Chess 2. Gone is left out because it is deleted,
        // even though the set-up list that supplied the group shows everything.
        EXPECT_EQ(Texts(links.Rows()), (QStringList{"Golf", "Archery", "Chess"})) << c.Why;
        // Move succeeds in both cases, for it changes the list in memory; whether it is stored is
        // decided in Ok. The new order is Archery, Chess, Golf, written as 50:0, 20:1 and 10:2.
        // The link of the deleted category is not in the list and drops out when the order is
        // written.
        ASSERT_TRUE(links.Move({0}, 2)) << c.Why; // Golf after Chess
        const quint64 before = TBaseQuery::StatementsRun();
        links.Ok();
        if (!c.Modifying) {
            EXPECT_EQ(TBaseQuery::StatementsRun(), before) << c.Why;
        }
        EXPECT_EQ(GroupMembers(1), c.Stored) << c.Why;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryXTabCategoryGroup WHERE CustomerNumber = 8"), 1) << c.Why;
    }
}

TEST_F(CategoryDialogsDb, RemovingDeletesTheTickedMembersLinksOnly)
{
    Sample();
    // Puts Rebates behind Sports in Leisure, so that there is one member to remove and one to
    // keep.
    Member(7, 3, 1, true);
    TCategorySetupXX setup({}, false, true);
    setup.RefreshData();
    auto* leisure = static_cast<TCategoryCollectionItem*>(setup.Rows(clCollections).at(0));
    // Both cases work on the same rows, so the one that may not modify comes first and must leave
    // two members for the other.
    const struct {
        bool Modifying;
        int Left;
    } cases[] = {{false, 2}, {true, 1}};
    for (const auto& c : cases) {
        TCategoryLinksXX links(c.Modifying, 2, -1);
        links.SetCollection(leisure);
        links.Refresh();
        ASSERT_EQ(Texts(links.Rows()), (QStringList{"Sports", "Rebates"}));
        links.MarkAll(true);
        // Takes the tick off Sports again, leaving Rebates as the one member to remove.
        links.SetTicked(0, false);
        EXPECT_TRUE(links.Ticked(1));
        links.Remove();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryCollectionCustomerXTab WHERE CollectionNumber = 7"), c.Left);
        EXPECT_EQ(links.Rows().size(), c.Left);
        // The dialog works on the item owned by the set-up controller, so a removal must show
        // there without a reload.
        EXPECT_EQ(leisure->GroupCount(), c.Left) << "unlinked in memory too";
    }
}

} // namespace vendrix
