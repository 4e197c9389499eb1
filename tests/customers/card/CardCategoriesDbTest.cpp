// The card's categories page: what the list offers and in which order, the marks
// and moves that wait for the save, what the save stores (and leaves), and new
// and edited entries, which are written at once without losing the marks.

#include "CardPageFixture.h"
#include "CustomerDbFixture.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardCategories.h"
#include "data/XState.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>
#include <QStringList>

namespace vendrix {

namespace {

// Tests the categories page of a guest card against a small set of categories, groups and links
// that is inserted before each test. A test opens the card through a helper that also builds the
// page and loads its list, then marks, moves or edits rows and compares the list as text. Marks
// and order stay in the page until the card is saved, so the link tables are read separately to
// show what has been written and when. The page object is a fixture member working on the card the
// helper returned, so a test has to keep that card while it uses the page.
class CardCategories : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 0)");
        // Categories: "golf" sorts after "Tennis" by code unit; 14 is deleted.
        Exec("INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted) VALUES"
             " (11, ' golf ', 'Plays golf', 0, 0), (12, 'Tennis', '', 0, 0), (13, 'Spa', '', 0, 0),"
             " (14, 'Old', '', 0, 1)");
        // The groups have the types 1, 2 and 7. Sport and Hall appear in the expected lists, while
        // Cleaning, of type 2, is in none of them.
        Exec("INSERT INTO CategoryGroup (GroupNumber, GText, GDescription, SortNumber, Type, MarkAsDeleted) VALUES"
             " (21, 'Sport', '', 0, 1, 0), (22, 'Cleaning', '', 0, 2, 0), (23, 'Hall', '', 0, 7, 0)");
        // Tennis is in a sales group, Spa only in a cleaning group.
        Exec("INSERT INTO CategoryXTabCategoryGroup (GroupNumber, CategoryNumber, CustomerNumber, SortNumber)"
             " VALUES (21, 12, -1, 0), (22, 13, -1, 0), (21, 11, 500, 0)");
        // The customer's stored links: Spa, the deleted Old, and the group Sport.
        Exec("INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber, SortNumber) VALUES"
             " (13, 500, 4), (14, 500, 9), (12, -1, 0)");
        // Position 1 is also where Sport stands in the list, after Hall, so a save that does not
        // move it writes the same 21:1 again.
        Exec("INSERT INTO CategoryGroupXTabCustomer (GroupNumber, CustomerNumber, SortNumber) VALUES (21, 500, 1)");
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        TCustomerDbTest::TearDown();
    }
    void Exec(const char* ASql) { db.Exec(QString::fromLatin1(ASql)); }
    // Without a row the result is an invalid value, which reads as 0 or as an empty text.
    QVariant Scalar(const char* ASql)
    {
        QSqlQuery q = db.Exec(QString::fromLatin1(ASql));
        return q.next() ? q.value(0) : QVariant();
    }
    static void Setting(TSetting ASetting, const char* AValue)
    {
        THotelSetupTX::SetSetting(ASetting, QString::fromLatin1(AValue), 0);
    }
    // The order matters: the group setting is written before the card opens, and the rights and
    // the tab are set before the list is loaded. Returning the card moves only the pointer, so the
    // page's reference to it stays good.
    std::unique_ptr<TCustomerCardXX> Card(bool AGroups)
    {
        Setting(hsCategoryGroupsCustomer, AGroups ? "1" : "0");
        auto card = OpenPageCard(500, ctGuest);
        FCategories = std::make_unique<TCardCategories>(*card);
        FCategories->SetReadWriteAccess(true);
        card->ShowTab(ctbCategories);
        FCategories->LoadCategories();
        return card;
    }
    // "text*" for a marked entry, in list order.
    QStringList Shown() const
    {
        QStringList rows;
        for (int row = 0; row < FCategories->Rows().size(); ++row)
            rows << FCategories->Rows().at(row)->Text + (FCategories->Marked(row) ? QStringLiteral("*") : QString());
        return rows;
    }
    // Compares with the text as listed, so the category stored as ' golf ' is found as "golf". A
    // text not in the list gives -1, which as a drop target means the space below the last row, so
    // a misspelt target would move rows to the end.
    int Row(const char* AText) const
    {
        for (int row = 0; row < FCategories->Rows().size(); ++row)
            if (FCategories->Rows().at(row)->Text == QLatin1String(AText))
                return row;
        return -1;
    }
    // "number:position" of a link table's rows of customer 500, by number.
    QStringList Links(const char* ATable, const char* ANumber)
    {
        QStringList links;
        // The first placeholder is used twice, so one argument names both the column selected and
        // the one sorted by.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1, SortNumber FROM %2 WHERE CustomerNumber = 500 ORDER BY %1")
                                  .arg(QLatin1String(ANumber), QLatin1String(ATable)));
        while (q.next())
            links << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return links;
    }
    QStringList CategoryLinks() { return Links("CategoryXTabCustomer", "CategoryNumber"); }
    QStringList GroupLinks() { return Links("CategoryGroupXTabCustomer", "GroupNumber"); }
    std::unique_ptr<TCardCategories> FCategories;
};

} // namespace

TEST_F(CardCategories, TheListOffersActiveEntriesGroupsFirstEachLevelByTextWithTheStoredMarks)
{
    struct TCase {
        const char* Name;
        bool Groups;
        const char* AllCategories;
        const char* IncludedTypes;
        QStringList Expected;
    };
    // Capitals sort before small letters, which puts golf last. With only sales groups counted,
    // Tennis qualifies through the common link to Sport and golf through the customer's own, while
    // Spa belongs only to Cleaning and drops out.
    const TCase cases[] = {
        {"groups off", false, "1", "1", {"Spa*", "Tennis", "golf"}},
        {"groups on: the customer's group marked, the hall group of its kind listed",
         true,
         "1",
         "1",
         {"Hall", "Sport*", "Spa*", "Tennis", "golf"}},
        {"only the categories of sales groups", false, "0", "1", {"Tennis", "golf"}},
        {"no kinds listed: no categories", false, "0", "", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both settings have to be in place before the card is opened, because the list is loaded
        // there.
        Setting(hsAllCategoriesCustomer, c.AllCategories);
        Setting(hsMarketingCategoryGroupTypes, c.IncludedTypes);
        auto card = Card(c.Groups);
        EXPECT_EQ(Shown(), c.Expected);
        EXPECT_EQ(FCategories->GroupsAllowed(), c.Groups);
        EXPECT_FALSE(card->SomethingChange()) << "loading marks nothing";
    }
    // The last case left this setting at "0", so it is put back before the card is opened again.
    Setting(hsAllCategoriesCustomer, "1");
    auto card = Card(true);
    // The list holds groups and categories under one base type. The cast gives null for a
    // category, and the assertion stops the test before the pointer is used.
    const auto* sport = dynamic_cast<const TCategoryGroupItem*>(FCategories->Rows().at(Row("Sport")));
    ASSERT_TRUE(sport);
    // Golf is linked to Sport under customer 500. Tennis is in Sport only under the common number
    // -1 and is not counted.
    ASSERT_EQ(sport->CategoryCount(), 1) << "the customer's own members of the group";
    EXPECT_EQ(sport->GetCategory(0)->Text, QStringLiteral("golf"));
    EXPECT_EQ(FCategories->Rows().at(Row("golf"))->Description, QStringLiteral("Plays golf")) << "trimmed";
}

TEST_F(CardCategories, TheSaveStoresTheMarkedEntriesAtTheirListPositionsAndLeavesLinksTheListDoesNotOffer)
{
    auto card = Card(true); // Hall, Sport*, Spa*, Tennis, golf
    FCategories->SetMarked(Row("golf"), true);
    FCategories->SetMarked(Row("Spa"), false);
    // The dragged row lands before the target, which here makes golf the first category. Rows are
    // looked up again in each call because a move changes their indexes.
    ASSERT_TRUE(FCategories->Drop({Row("golf")}, Row("Spa"))) << "to the top of the categories";
    EXPECT_EQ(Shown(), (QStringList{"Hall", "Sport*", "golf*", "Spa", "Tennis"}));
    EXPECT_TRUE(card->SomethingChange());
    EXPECT_EQ(CategoryLinks(), (QStringList{"13:4", "14:9"})) << "nothing before the save";
    ASSERT_TRUE(SavePageCard(*card));
    // golf at position 2 of the whole list; the deleted Old keeps its link.
    EXPECT_EQ(CategoryLinks(), (QStringList{"11:2", "14:9"}));
    EXPECT_EQ(GroupLinks(), (QStringList{"21:1"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryXTabCustomer WHERE CustomerNumber = -1").toInt(), 1)
        << "the common order is untouched";
}

TEST_F(CardCategories, ADropMovesOnlyOntoItsOwnLevelOrToTheEnd)
{
    struct TCase {
        const char* Name;
        QList<const char*> Dragged;
        const char* Target; // nullptr: below the last row
        bool Moved;
        QStringList Expected;
    };
    // A refused drop leaves the list exactly as it was. Several dragged rows keep their order
    // among themselves. Below the last row the level no longer matters: Hall ends up after the
    // categories.
    const TCase cases[] = {
        {"a group onto a category", {"Hall"}, "Tennis", false, {"Hall", "Sport*", "Spa*", "Tennis", "golf"}},
        {"a category onto a group", {"golf"}, "Hall", false, {"Hall", "Sport*", "Spa*", "Tennis", "golf"}},
        {"two categories before the first",
         {"Tennis", "golf"},
         "Spa",
         true,
         {"Hall", "Sport*", "Tennis", "golf", "Spa*"}},
        {"a group and a category", {"Sport", "Spa"}, "golf", false, {"Hall", "Sport*", "Spa*", "Tennis", "golf"}},
        {"onto empty space", {"Hall"}, nullptr, true, {"Sport*", "Spa*", "Tennis", "golf", "Hall"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new card for every case, so the moves of the one before, which were never saved, are
        // gone.
        auto card = Card(true);
        QList<int> rows;
        for (const char* text : c.Dragged)
            rows << Row(text);
        EXPECT_EQ(FCategories->Drop(rows, c.Target ? Row(c.Target) : -1), c.Moved);
        EXPECT_EQ(Shown(), c.Expected);
    }
    auto card = Card(true);
    EXPECT_EQ(FCategories->DragRefusal({Row("Sport"), Row("Spa")}), TCardCategories::VariousStatesText());
    // The same row could be dragged with the rights in place, so the refusal that follows comes
    // from the access alone.
    FCategories->SetReadWriteAccess(false);
    EXPECT_EQ(FCategories->DragRefusal({Row("Spa")}), TCardCategories::ReadAccessText());
}

TEST_F(CardCategories, MarkAllThenSaveLinksEveryEntryAndBeforeChangesDropsUnsavedMarks)
{
    auto card = Card(true);
    FCategories->MarkAll(false);
    EXPECT_EQ(Shown(), (QStringList{"Hall", "Sport", "Spa", "Tennis", "golf"}));
    // Goes back to the stored marks, not to an empty list: Sport and Spa are marked again.
    FCategories->UndoChanges();
    EXPECT_EQ(Shown(), (QStringList{"Hall", "Sport*", "Spa*", "Tennis", "golf"}));
    FCategories->MarkAll(true);
    ASSERT_TRUE(SavePageCard(*card));
    // Every marked entry takes its place in the list: Spa 2, Tennis 3, golf 4. Spa had 4 before,
    // so existing links are renumbered too. The deleted Old is not in the list and keeps 9.
    EXPECT_EQ(CategoryLinks(), (QStringList{"11:4", "12:3", "13:2", "14:9"}));
    EXPECT_EQ(GroupLinks(), (QStringList{"21:1", "23:0"}));
}

TEST_F(CardCategories, AListNeverShownOrOnACardThatMayNotChangeItWritesNothing)
{
    {
        Setting(hsCategoryGroupsCustomer, "1");
        auto card = OpenPageCard(500, ctGuest);
        // The page is attached to the card but its list is never loaded. Saving such a page must
        // not be taken as everything unmarked, which would delete the customer's links.
        TCardCategories categories(*card);
        categories.SetReadWriteAccess(true);
        // Gives the save a real change that has nothing to do with the categories.
        card->Edit(QStringLiteral("Title"), QStringLiteral("Dr"));
        ASSERT_TRUE(SavePageCard(*card));
    }
    EXPECT_EQ(CategoryLinks(), (QStringList{"13:4", "14:9"}));
    EXPECT_EQ(GroupLinks(), (QStringList{"21:1"}));

    auto card = Card(true);
    // Taken away after loading, so the list is filled and the refusals below come from the missing
    // rights.
    FCategories->SetReadWriteAccess(false);
    EXPECT_FALSE(FCategories->Editable());
    FCategories->MarkAll(true);
    EXPECT_EQ(Shown(), (QStringList{"Hall", "Sport*", "Spa*", "Tennis", "golf"})) << "no marks without the rights";
    EXPECT_FALSE(FCategories->NewEntry(0, QStringLiteral("Ski"), QString(), cgtUnknown));
    // The four of the fixture, the deleted one included.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Category").toInt(), 4);
}

TEST_F(CardCategories, NewAndEditedEntriesAreWrittenAtOnceAndTheUnsavedMarksAndOrderStay)
{
    {
        // The number series is started and committed in a block of its own, before the first new
        // category needs a number.
        TXStateGuard work(QStringLiteral("CardCategories.Series"));
        TCategoryNumbers::StartSeries(*work.State());
        work.Commit();
    }
    auto card = Card(true);
    // This mark and the move below are left unsaved on purpose, so that every write that follows
    // has something to lose.
    FCategories->SetMarked(Row("Tennis"), true);
    ASSERT_TRUE(FCategories->Drop({Row("golf")}, Row("Spa")));
    ASSERT_TRUE(FCategories->NewEntry(0, QStringLiteral(" Ski "), QStringLiteral(" winter "), cgtUnknown));
    // Both texts are stored trimmed, and the new number lies above 14, the highest in use even
    // though that category is deleted.
    EXPECT_GT(Scalar("SELECT CategoryNumber FROM Category WHERE Text = 'Ski' AND Description = 'winter'").toInt(), 14);
    EXPECT_EQ(Shown(), (QStringList{"Hall", "Sport*", "golf", "Spa*", "Tennis*", "Ski"}));
    // The first argument picks the kind of entry: 1 adds a group, 0 a category.
    ASSERT_TRUE(FCategories->NewEntry(1, QStringLiteral("Golfers"), QString(), cgtSales));
    EXPECT_EQ(Scalar("SELECT Type FROM CategoryGroup WHERE GText = 'Golfers'").toInt(), int(cgtSales));
    // Editing keeps the number and the mark: Tennis remains category 12 and shows as "Padel*".
    ASSERT_TRUE(FCategories->ModifyEntry(Row("Tennis"), QStringLiteral(" Padel "), QStringLiteral("new"), cgtUnknown));
    ASSERT_TRUE(FCategories->ModifyEntry(Row("Sport"), QStringLiteral("Sports"), QString(), cgtHall));
    EXPECT_EQ(Scalar("SELECT Text FROM Category WHERE CategoryNumber = 12").toString(), QStringLiteral("Padel"));
    EXPECT_EQ(Scalar("SELECT Type FROM CategoryGroup WHERE GroupNumber = 21").toInt(), int(cgtHall));
    // New entries come unmarked at the end of their own level: Golfers after the groups, Ski after
    // the categories. The earlier move of golf before Spa is still there.
    EXPECT_EQ(Shown(), (QStringList{"Hall", "Sports*", "Golfers", "golf", "Spa*", "Padel*", "Ski"}));
    EXPECT_EQ(CategoryLinks(), (QStringList{"13:4", "14:9"})) << "the marks still wait for the save";
    // A text of blanks alone counts as empty and is refused.
    EXPECT_FALSE(FCategories->NewEntry(0, QStringLiteral("  "), QString(), cgtUnknown));
}

} // namespace vendrix
