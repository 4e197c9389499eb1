// Side orders on the engine under test: the groups and items of a main ware, the
// check of required groups, adding items to a group and saving a new group with
// its items.

#include "WaresFixture.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"
#include "schema/TypeNoNameFX.h"
#include "schema/defs/TypeNoNameDef.h"
#include "schema/defs/WareXTabDef.h"
#include "wares/WareML.h"
#include "wares/WareTL.h"
#include "wares/WareXTabFX.h"

namespace vendrix {

namespace {

// The helpers write rows straight with SQL, and each test then works on them through a TWareML, so
// what the model shows or saves can be compared with the stored rows.
class SideOrders : public TWaresTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as the tables and the ware group below are created through
        // its db.
        TWaresTest::SetUp();
        db.CreateTable(OrvantaDef().WareXTab());
        db.CreateTable(OrvantaDef().TypeNoName());
        Group(1, wgtware, 1, QStringLiteral("Food"));
    }

    // A side-order group (TypeNoName list 3); gives its key.
    int SideGroup(const QString& AName, int ANumber, bool ARequired)
    {
        // Type_FK 3 makes the row a side-order group; the required mark is kept in FK_NoName as 1
        // or 0.
        db.Exec(QStringLiteral("INSERT INTO TypeNoName (Name, Number, Type_FK, FK_NoName) VALUES (:n, :o, 3, :r)"),
                Params({{"n", AName}, {"o", ANumber}, {"r", ARequired ? 1 : 0}}));
        // The highest key is that of the row just inserted, as long as keys rise and nothing else
        // writes to the table in between.
        return Scalar(QStringLiteral("SELECT MAX(Type_PK) FROM TypeNoName"));
    }

    // Offers ware AItem in group AGroup of main ware AMain, as one piece at price 0. ASortNumber
    // orders the items inside their group.
    void Item(int AMain, int AGroup, int AItem, int ASortNumber)
    {
        db.Exec(
            QStringLiteral("INSERT INTO WareXTab (FkWareItem, FkWareMain, FkWareRelation, Pieces, Price, SortNumber)"
                           " VALUES (:i, :m, :g, 1, 0, :s)"),
            Params({{"i", AItem}, {"m", AMain}, {"g", AGroup}, {"s", ASortNumber}}));
    }

    // The model bound to the main ware and reloaded, as the folio controller does.
    static void Open(TWareML& AModel, int AMainWare)
    {
        AModel.Setup4Sideorder(AMainWare);
        ASSERT_TRUE(AModel.RefreshData());
    }

    // Ticks an item in the open client data set without saving it. Locate has to succeed first,
    // because Edit works on the current row. A failed assertion leaves this helper, not the
    // calling test.
    static void Check(TWareML& AModel, int AItem)
    {
        TBasicClient& items = AModel.WareXTab()->Client();
        ASSERT_TRUE(items.Locate(QStringLiteral("FkWareItem"), {AItem})) << AItem;
        items.Edit();
        items.SetFieldByName(QStringLiteral("Checked"), true);
        items.Post();
    }

    // Counts up so that each ware of a test has its own sort number in group 1. GoogleTest builds
    // a new fixture object per test, so the count starts again at 1.
    int FSort = 0;
    int NewWare(const QString& AName) { return Ware(1, ++FSort, AName); }
};

TEST_F(SideOrders, AMainWareShowsItsOwnGroupsAndItemsUncheckedAndAWareWithoutItemsNone)
{
    const int steak = NewWare(QStringLiteral("Steak"));
    const int soup = NewWare(QStringLiteral("Soup"));
    const int fries = NewWare(QStringLiteral("Fries"));
    const int salad = NewWare(QStringLiteral("Salad"));
    const int sauce = NewWare(QStringLiteral("Sauce"));
    // Sides gets the lower key but the higher Number. Groups are expected by Number (sauces,
    // sides), items by group key, so fries and salad come before the sauce.
    const int sides = SideGroup(QStringLiteral("Sides"), 2, true);
    const int sauces = SideGroup(QStringLiteral("Sauces"), 1, false);
    const int other = SideGroup(QStringLiteral("Other ware's"), 3, true);
    Item(steak, sides, salad, 2);
    Item(steak, sides, fries, 1);
    Item(steak, sauces, sauce, 1);
    // Fries are also offered with the soup; this row must not show up while the steak is open.
    Item(soup, other, fries, 1);

    EXPECT_TRUE(TWareML::WareXTabHasPieces());
    TWareML model;
    Open(model, steak);
    EXPECT_EQ(model.LogicState(), lsSideorder);
    EXPECT_EQ(model.WareMainPk(), steak);
    EXPECT_EQ(Column(model.Sideorder()->Client(), QStringLiteral("Type_PK")), (QList<int>{sauces, sides}))
        << "groups in Number order";
    TBasicClient& items = model.WareXTab()->Client();
    EXPECT_EQ(Column(items, QStringLiteral("FkWareItem")), (QList<int>{fries, salad, sauce}))
        << "by group, then sort number";
    for (items.First(); !items.Eof(); items.Next())
        EXPECT_FALSE(items.FieldByName(QStringLiteral("Checked")).toBool());
    ASSERT_NE(model.WareDep(), nullptr);
    EXPECT_EQ(model.GetWareCaption(QStringLiteral("%d %s of %d %s")), QStringLiteral("1 Steak of 1 Food"));

    // The same model is bound to another ware. The steak's required group, still without a pick,
    // must no longer count in ValidateGroups.
    Open(model, NewWare(QStringLiteral("Plain")));
    EXPECT_TRUE(model.WareXTab()->Client().IsEmpty()) << "the folio closes such a side order at once";
    EXPECT_TRUE(model.ValidateGroups());
}

TEST_F(SideOrders, OnlyRequiredGroupsWithoutACheckedItemBlockClosingAndAreNamedInGroupOrder)
{
    // Items 0 and 1 belong to group A, item 2 to group B. With {1, 2} both groups have a pick;
    // with {2} only B has one, so a required A is reported missing.
    const struct {
        const char* Name;
        bool RequiredA, RequiredB;
        QList<int> Checked; // indexes into the items a1, a2, b1
        bool Valid;
        QString Missing;
    } cases[] = {
        {"the last group required without a pick", false, true, {0}, false, QStringLiteral("B")},
        {"two required groups without picks", true, true, {}, false, QStringLiteral("A, B")},
        {"optional groups never block", false, false, {}, true, QString()},
        {"one checked item meets a group", true, true, {1, 2}, true, QString()},
        {"a pick in another group does not count", true, false, {2}, false, QStringLiteral("A")},
    };
    // Every case gets its own main ware and groups. Rows of earlier cases stay in the tables but
    // hang on other main wares.
    for (const auto& c : cases) {
        const int main = NewWare(QString::fromLatin1(c.Name));
        const int a = SideGroup(QStringLiteral("A"), 1, c.RequiredA);
        const int b = SideGroup(QStringLiteral("B"), 2, c.RequiredB);
        const QList<int> wares = {NewWare(QStringLiteral("a1")), NewWare(QStringLiteral("a2")),
                                  NewWare(QStringLiteral("b1"))};
        Item(main, a, wares[0], 1);
        Item(main, a, wares[1], 2);
        Item(main, b, wares[2], 1);
        TWareML model;
        Open(model, main);
        for (int i : c.Checked)
            Check(model, wares[i]);
        EXPECT_EQ(model.ValidateGroups(), c.Valid) << c.Name;
        EXPECT_EQ(model.RqSideorderCSV(), c.Missing) << c.Name;
    }
}

TEST_F(SideOrders, FillingAGroupAddsOnlyNewWaresBeforeTheGivenItemAndLeavesTheOthersInTheList)
{
    const int main = NewWare(QStringLiteral("Menu"));
    const int group = SideGroup(QStringLiteral("Drinks"), 1, true);
    const int water = NewWare(QStringLiteral("Water"));
    const int beer = NewWare(QStringLiteral("Beer"));
    const int wine = NewWare(QStringLiteral("Wine"));
    const int juice = NewWare(QStringLiteral("Juice"));
    Item(main, group, water, 1);
    Item(main, group, beer, 2);

    TXStateGuard work(QStringLiteral("SideOrders.Fill"));
    // The model works under the guard's state, so its changes are committed before they are read
    // back through db.
    TWareML model(work.State());
    Open(model, main);
    QStringList list = {QString::number(wine), QString::number(beer), QString::number(juice)};
    // The list is changed in place. Beer is already in the group, so its key stays; wine and juice
    // are inserted ahead of it and their keys are taken out, which makes two items four.
    model.FillSideorder(list, group, beer);
    EXPECT_EQ(list, QStringList{QString::number(beer)}) << "only the ware already in the group stays";
    TBasicClient& items = model.WareXTab()->Client();
    EXPECT_EQ(items.RecordCount(), 4) << "beer is not added twice";

    QStringList none = {QString::number(juice)};
    model.FillSideorder(none, 0, 0);
    EXPECT_EQ(none.size(), 1) << "no group: nothing happens";

    EXPECT_TRUE(model.ApplyData());
    work.Commit();
    // The sequence is compared, not the sort numbers: water and beer started at 1 and 2, and the
    // two new wares must now sort between them.
    QSqlQuery q = db.Exec(
        QStringLiteral("SELECT FkWareItem FROM WareXTab WHERE FkWareMain = %1 ORDER BY SortNumber").arg(main));
    QList<int> order;
    while (q.next())
        order << q.value(0).toInt();
    EXPECT_EQ(order, (QList<int>{water, wine, juice, beer}));
}

TEST_F(SideOrders, ANewGroupIsSavedBeforeItsItemsWhichTakeTheGroupsNewKey)
{
    const int main = NewWare(QStringLiteral("Burger"));
    const int cheese = NewWare(QStringLiteral("Cheese"));
    SideGroup(QStringLiteral("Unrelated"), 1, false);

    TXStateGuard work(QStringLiteral("SideOrders.NewGroup"));
    TWareML model(work.State());
    Open(model, main);
    TBasicClient& groups = model.Sideorder()->Client();
    groups.Append();
    groups.SetFieldByName(QStringLiteral("Name"), QStringLiteral("Toppings"));
    groups.SetFieldByName(QStringLiteral("FK_NoName"), 1);
    groups.Post();
    // A posted group that is not yet saved carries a negative key, so new items can refer to it
    // before the database has given it a real one.
    const int temporary = groups.FieldByName(QStringLiteral("Type_PK")).toInt();
    EXPECT_LT(temporary, 0);
    TBasicClient& items = model.WareXTab()->Client();
    items.Append();
    items.SetFieldByName(QStringLiteral("FkWareItem"), cheese);
    items.SetFieldByName(QStringLiteral("FkWareMain"), main);
    items.SetFieldByName(QStringLiteral("FkWareRelation"), temporary);
    items.Post();

    // The group has to be written first: only then is there a real key to replace the temporary
    // one in the item's FkWareRelation.
    EXPECT_TRUE(model.ApplyData());
    work.Commit();
    const int key = Scalar(QStringLiteral("SELECT Type_PK FROM TypeNoName WHERE Name = 'Toppings'"));
    EXPECT_GT(key, 0);
    // The test never set Type_FK; the model has to put the new group into list 3 itself.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Type_FK FROM TypeNoName WHERE Type_PK = %1").arg(key)), 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FkWareRelation FROM WareXTab WHERE FkWareItem = %1").arg(cheese)), key);
    // The open client row must take the real key too, or it would go on pointing to a group key
    // that is not stored.
    EXPECT_EQ(items.FieldByName(QStringLiteral("FkWareRelation")).toInt(), key);
}

TEST_F(SideOrders, EndingAnOpenSideOrderClosesItAndTheNextWareOpensItsOwn)
{
    const int burger = NewWare(QStringLiteral("Burger"));
    const int fries = NewWare(QStringLiteral("Fries"));
    Item(burger, SideGroup(QStringLiteral("Sides"), 1, true), fries, 1);
    TWareML model;
    Open(model, burger);
    ASSERT_FALSE(model.WareXTab()->Client().IsEmpty());

    // Ware 0 ends the side order. Both data sets are closed, and ValidateGroups has to cope with
    // that and answer true.
    model.SetWareMainPk(0);
    EXPECT_EQ(model.WareMainPk(), 0);
    EXPECT_FALSE(model.Sideorder()->Client().Active());
    EXPECT_FALSE(model.WareXTab()->Client().Active());
    EXPECT_TRUE(model.ValidateGroups()) << "nothing left open to pick";

    Open(model, burger);
    EXPECT_EQ(model.WareMainPk(), burger);
    EXPECT_EQ(Column(model.WareXTab()->Client(), QStringLiteral("FkWareItem")), (QList<int>{fries}));
    // The required group has no pick again, so the true result above came from the closed side
    // order and not from the group.
    EXPECT_FALSE(model.ValidateGroups());
}

TEST_F(SideOrders, ADatabaseWithoutPiecesOffersNoSideOrders)
{
    db.Exec(QStringLiteral("DROP TABLE WareXTab"));
    // The table that SetUp made is replaced by one without the Pieces column, so the answer must
    // follow the real table and not the schema definition.
    db.Exec(QStringLiteral("CREATE TABLE WareXTab (FkWareItem INTEGER, FkWareMain INTEGER, FkWareRelation INTEGER,"
                           " Price NUMERIC(19, 4), SortNumber INTEGER)"));
    EXPECT_FALSE(TWareML::WareXTabHasPieces());
    EXPECT_EQ(&TWareML::SharedWare(), &TWareML::SharedWare());
}

} // namespace

} // namespace vendrix
