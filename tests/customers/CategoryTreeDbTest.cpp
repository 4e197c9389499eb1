// The category tree on a database made by the schema code: the common tree as the
// set-up loads it, the link rows, the staff groups' users, the points of sale of
// categories, the groups with their categories, the follow-up count report
// against a recount of the follow-ups stored, and the number series of groups.

#include "CustomerDbFixture.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/categories/CategoryLinksFX.h"
#include "customers/categories/CategoryManager.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseCustomerXTABFollowUPFX.h"
#include "schema/fx/BaseFollowUpFX.h"
#include "wares/CategoryPosXTabFX.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace vendrix {

namespace {

// Writes rows straight into the tables, so a test picks its own numbers without drawing from a
// series. The texts go into the SQL unescaped and must not contain a single quote.
class CategoryTreeDb : public TCustomerDbTest {
protected:
    // The description is stored with a space on both sides, so that a test can see whether loading
    // trims it: ' about Golf ' has to come back as 'about Golf'.
    void Category(int ANumber, const char* AText, bool ADeleted = false)
    {
        db.Exec(QStringLiteral("INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted)"
                               " VALUES (%1, '%2', ' about %2 ', 0, %3)")
                    .arg(ANumber)
                    .arg(QString::fromUtf8(AText))
                    .arg(ADeleted ? 1 : 0));
    }
    // AType < 0: stored empty.
    void Group(int ANumber, const char* AText, int AType, bool ADeleted = false, const char* ATable = "CategoryGroup")
    {
        // The table name decides the column names: groups use GroupNumber and GText, while any
        // other table is taken to have CollectionNumber and Text.
        const bool group = QByteArray(ATable) == "CategoryGroup";
        // The first arg() fills the table and both column names in one go, so names are never
        // mixed up with the values that follow. An empty kind is written as the bare word NULL,
        // outside quotes.
        db.Exec(
            QStringLiteral("INSERT INTO %1 (%2, %3, SortNumber, Type, MarkAsDeleted) VALUES (%4, '%5', 0, %6, %7)")
                .arg(QString::fromLatin1(ATable), group ? "GroupNumber" : "CollectionNumber", group ? "GText" : "Text")
                .arg(ANumber)
                .arg(QString::fromUtf8(AText))
                .arg(AType < 0 ? QStringLiteral("NULL") : QString::number(AType))
                .arg(ADeleted ? 1 : 0));
    }
    // Links a member to its owner. Customer -1, the default, marks a common row; any other number
    // makes the link that customer's own, which the common tree must not show.
    void Member(const char* ATable, const char* AOwnerColumn, int AOwner, const char* AMemberColumn, int AMember,
                int ACustomer = -1, int ASort = 0)
    {
        db.Exec(
            QStringLiteral("INSERT INTO %1 (%2, %3, CustomerNumber, SortNumber) VALUES (%4, %5, %6, %7)")
                .arg(QString::fromLatin1(ATable), QString::fromLatin1(AOwnerColumn), QString::fromLatin1(AMemberColumn))
                .arg(AOwner)
                .arg(AMember)
                .arg(ACustomer)
                .arg(ASort));
    }
    // Stores a display position, with customer -1 again meaning the common one. An item without
    // such a row counts as position 0.
    void Place(const char* ATable, const char* AColumn, int ANumber, int ASort, int ACustomer = -1)
    {
        db.Exec(QStringLiteral("INSERT INTO %1 (%2, CustomerNumber, SortNumber) VALUES (%3, %4, %5)")
                    .arg(QString::fromLatin1(ATable), QString::fromLatin1(AColumn))
                    .arg(ANumber)
                    .arg(ACustomer)
                    .arg(ASort));
    }
};

QStringList Texts(const QList<TCategoryItem*>& AItems)
{
    QStringList texts;
    for (const TCategoryItem* item : AItems)
        texts << item->Text;
    return texts;
}

// Turns a count and an index getter into a list, since the tree offers no list of its own. Groups
// come back as TCategoryItem pointers, which lets Texts() and SortForDisplay() work on them too.
template <typename TGet>
QList<TCategoryItem*> Items(int ACount, TGet AGet)
{
    QList<TCategoryItem*> items;
    for (int i = 0; i < ACount; ++i)
        items << AGet(i);
    return items;
}

} // namespace

// The same stored rows are loaded once per set of options, so a difference between the cases comes
// from the options alone. The display order is checked afterwards on a fresh tree with default
// options.
TEST_F(CategoryTreeDb, TheCommonTreeLoadsWithItsMembersPositionsAndFilters)
{
    Category(10, "Golf");
    Category(20, "Chess");
    Category(30, "Gone", true);
    Group(1, "Sports", int(cgtSales));
    Group(2, "Untyped", -1);
    Group(3, "Old", int(cgtSales), true);
    Group(4, "Staff", int(cgtStaff));
    Group(7, "Leisure", int(cgtSales), false, "CategoryCollection");
    Member("CategoryXTabCategoryGroup", "GroupNumber", 1, "CategoryNumber", 10);
    Member("CategoryXTabCategoryGroup", "GroupNumber", 1, "CategoryNumber", 30); // not loaded unless all
    Member("CategoryXTabCategoryGroup", "GroupNumber", 2, "CategoryNumber", 20);
    Member("CategoryXTabCategoryGroup", "GroupNumber", 4, "CategoryNumber", 20, 1); // a customer's own: not common
    // The collection's kind is sales, but one of its two groups has no kind. A filter on sales
    // therefore loads the collection with only Sports in it, and a filter on cgtUnknown loads
    // Untyped without any collection.
    Member("CategoryCollectionCustomerXTab", "CollectionNumber", 7, "GroupNumber", 1);
    Member("CategoryCollectionCustomerXTab", "CollectionNumber", 7, "GroupNumber", 2);
    Place("CategoryXTabCustomer", "CategoryNumber", 10, 3);
    Place("CategoryXTabCustomer", "CategoryNumber", 20, 9, 1); // a customer's position: not common
    Place("CategoryGroupXTabCustomer", "GroupNumber", 2, 1);

    // The expected lists are in name order, as the tree returns them before SortForDisplay()
    // brings in the positions. The two flags in the options are, in order, show deleted rows too
    // and leave out the categories.
    struct Case {
        const char* Why;
        TCategoryTreeOptions Options;
        QStringList Categories;
        QStringList Groups;
        QStringList SportsMembers;
        QStringList LeisureMembers;
    } cases[] = {
        {"no kinds: every active group, an empty set adds no condition",
         {},
         {"Chess", "Golf"},
         {"Sports", "Staff", "Untyped"},
         {"Golf"},
         {"Sports", "Untyped"}},
        {"all shown",
         {{}, true, false},
         {"Chess", "Golf", "Gone"},
         {"Old", "Sports", "Staff", "Untyped"},
         {"Golf", "Gone"},
         {"Sports", "Untyped"}},
        {"an empty kind reads as unknown", {{cgtUnknown}, false, false}, {"Chess", "Golf"}, {"Untyped"}, {}, {}},
        {"sales and staff",
         {{cgtSales, cgtStaff}, false, false},
         {"Chess", "Golf"},
         {"Sports", "Staff"},
         {"Golf"},
         {"Sports"}},
        {"groups for a to-do: no categories",
         {{}, false, true},
         {},
         {"Sports", "Staff", "Untyped"},
         {},
         {"Sports", "Untyped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto tree = TCategoryManager::LoadCommonTree(c.Options);
        EXPECT_EQ(Texts(Items(tree->CategoryCount(), [&](int i) { return tree->GetCategory(i); })), c.Categories);
        EXPECT_EQ(Texts(Items(tree->GroupCount(), [&](int i) { return tree->GetGroup(i); })), c.Groups);
        // Both lists stay empty when the filter keeps Sports or Leisure out, which is what those
        // cases expect.
        QStringList sports;
        QStringList leisure;
        for (int i = 0; i < tree->GroupCount(); ++i)
            if (tree->GetGroup(i)->Number == 1)
                sports = Texts(Items(tree->GetGroup(i)->CategoryCount(),
                                     [&](int j) { return tree->GetGroup(i)->GetCategory(j); }));
        // The conditional applies to the whole or-expression: one collection if no kinds are given
        // or sales is among them, otherwise none.
        ASSERT_EQ(tree->CollectionCount(), c.Options.TypeSet.IsEmpty() || c.Options.TypeSet.Contains(cgtSales) ? 1 : 0);
        if (tree->CollectionCount() == 1) {
            TCategoryCollectionItem* collection = tree->GetCollection(0);
            for (int i = 0; i < collection->GroupCount(); ++i)
                leisure << collection->GetGroup(i)->Text;
            EXPECT_EQ(collection->Type_, cgtSales);
        }
        EXPECT_EQ(sports, c.SportsMembers);
        EXPECT_EQ(leisure, c.LeisureMembers);
    }

    const auto tree = TCategoryManager::LoadCommonTree({});
    QList<TCategoryItem*> categories = Items(tree->CategoryCount(), [&](int i) { return tree->GetCategory(i); });
    SortForDisplay(categories);
    // Chess has a stored position 9, but for customer 1 only. In the common tree it stays at 0 and
    // so stands before Golf at 3.
    EXPECT_EQ(Texts(categories), (QStringList{"Chess", "Golf"})) << "the unplaced one first";
    EXPECT_EQ(categories[0]->TempValue, 0);
    EXPECT_EQ(categories[1]->TempValue, 3);
    EXPECT_EQ(categories[1]->Description, QStringLiteral("about Golf")) << "texts come trimmed";
    QList<TCategoryItem*> groups = Items(tree->GroupCount(), [&](int i) { return tree->GetGroup(i); });
    SortForDisplay(groups);
    // Sports and Staff have no position and come first by name; Untyped follows because of its
    // position 1.
    EXPECT_EQ(Texts(groups), (QStringList{"Sports", "Staff", "Untyped"}));
    // A group's place in the list is not fixed, so the group is found by number. Its NULL kind
    // must read as cgtUnknown and not as some other ordinal.
    for (int i = 0; i < tree->GroupCount(); ++i) {
        if (tree->GetGroup(i)->Number == 2) {
            EXPECT_EQ(tree->GetGroup(i)->Type_, cgtUnknown);
        }
    }
}

// Covers the link rows and the positions kept in them. Later steps build on the rows left by
// earlier ones, so their order matters.
TEST_F(CategoryTreeDb, ALinkIsAddedOnceRemovedAndPlacedAtZeroWithoutARow)
{
    {
        TXStateGuard work(QStringLiteral("CategoryTreeDb.Links"));
        // The second Add() runs before anything is committed, so it must find the first one's row
        // through the same state. Without that the count below would be 3 instead of 2.
        for (int i = 0; i < 2; ++i)
            TCategoryXTabCustomerFX::Add(work.State(), 10, 5); // the second inside the same unit
        TCategoryXTabCustomerFX::Add(work.State(), 11, 5);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryXTabCustomer"), 2);
    EXPECT_TRUE(TCategoryXTabCustomerFX::Exists(10, 5));
    EXPECT_FALSE(TCategoryXTabCustomerFX::Exists(10, 6));
    {
        TXStateGuard work(QStringLiteral("CategoryTreeDb.Links"));
        TCategoryXTabCustomerFX::Remove(work.State(), 10, 5);
        work.Commit();
    }
    EXPECT_FALSE(TCategoryXTabCustomerFX::Exists(10, 5));
    EXPECT_TRUE(TCategoryXTabCustomerFX::Exists(11, 5));

    // After the removal only category 11 of customer 5 is left, so this update without a condition
    // gives position 4 to that one row.
    db.Exec("UPDATE CategoryXTabCustomer SET SortNumber = 4");
    Place("CategoryGroupXTabCustomer", "GroupNumber", 2, 6);
    Place("CategoryCollectionXTabCustomer", "CollectionNumber", 3, 8, 5);
    struct Case {
        const char* Why;
        int Placement;
        int Expected;
    };
    TCategoryXTabCustomerFX categories;
    TCategoryGroupXTabCustomerFX groups;
    TCategoryCollectionXTabCustomerFX collections;
    // The positions are read while this array is built, so the rows must be in place before it.
    // There is no fallback between customers: category 11 has a row for customer 5, and asking for
    // the common position -1 still gives 0.
    const Case cases[] = {
        {"category with a row", categories.GetPlacement(11, 5), 4},
        {"category of another customer", categories.GetPlacement(11, -1), 0},
        {"category without a row", categories.GetPlacement(99, 5), 0},
        {"group with a common row", groups.GetPlacement(2, -1), 6},
        {"group without", groups.GetPlacement(3, -1), 0},
        {"collection with a row", collections.GetPlacement(3, 5), 8},
        {"collection without", collections.GetPlacement(2, 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Placement, c.Expected) << c.Why;
}

// The pairs are user, then group. Of the six, those with a -1 on either side are skipped, which
// leaves three users for group 1 and one for group 2.
TEST_F(CategoryTreeDb, StaffGroupUsersAreWrittenOnlyForRealNumbersAndDeletedPerGroup)
{
    {
        TXStateGuard work(QStringLiteral("CategoryTreeDb.Staff"));
        const int adds[][2] = {{9, 1}, {2, 1}, {5, 1}, {-1, 1}, {3, -1}, {7, 2}};
        for (const auto& add : adds)
            TCategoryGroupPersonnelXTabFX::Add(work.State(), add[0], add[1]);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryGroupPersonnelXTab"), 4) << "user or group -1 writes nothing";
    // The users were added as 9, 2, 5; the list comes back in ascending order, so callers can
    // compare it as text.
    EXPECT_EQ(TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(1), QStringLiteral("2,5,9"));
    EXPECT_EQ(TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(3), QString());
    {
        TXStateGuard work(QStringLiteral("CategoryTreeDb.Staff"));
        // Group -1 stands for no group, so deleting for it must leave the users of real groups
        // alone.
        TCategoryGroupPersonnelXTabFX::Delete(work.State(), -1);
        EXPECT_EQ(TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(1), QStringLiteral("2,5,9"));
        TCategoryGroupPersonnelXTabFX::Delete(work.State(), 1);
        work.Commit();
    }
    EXPECT_EQ(TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(1), QString());
    // Group 2 keeps its user, which shows that the delete was limited to group 1.
    EXPECT_EQ(TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(2), QStringLiteral("7"));
}

// The table is not emptied between steps, so Rows is the running total over both categories: 1, 1,
// 2, then 3.
TEST_F(CategoryTreeDb, ASecondPointOfSaleAddsARowAndTheFirstStaysTheCategorysPointOfSale)
{
    struct Step {
        int Category;
        int Pos;
        int Rows;
        int Found;
    } steps[] = {
        {10, 3, 1, 3},
        {10, 3, 1, 3}, // the same pair again: left alone
        {10, 5, 2, 3}, // a second one: the first stays
        {11, 2, 3, 2},
    };
    for (const Step& s : steps) {
        // A unit per step: each pair is committed before the next is tried, so the repeated pair
        // meets a row that is already stored.
        TXStateGuard work(QStringLiteral("CategoryTreeDb.Pos"));
        TCategoryPosXTabFX::UpdateXTab(work.State(), s.Category, s.Pos);
        work.Commit();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryPosXTab"), s.Rows);
        int pos = 0;
        EXPECT_TRUE(TCategoryPosXTabFX::GetPosByCategory(s.Category, pos));
        EXPECT_EQ(pos, s.Found);
    }
    // Starting from 0 shows that the method itself writes -1 when it finds nothing; callers must
    // not expect their own value to survive a failed lookup.
    int pos = 0;
    EXPECT_FALSE(TCategoryPosXTabFX::GetPosByCategory(12, pos));
    EXPECT_EQ(pos, -1);
}

// A group appears once for each active category linked by a common row. If there is none it still
// appears once, with an empty category, so groups do not vanish from the result.
TEST_F(CategoryTreeDb, GroupsWithTheirCategoriesComeOncePerActiveCategoryAndOnceWithoutAny)
{
    Category(10, "Golf");
    Category(20, "Chess");
    Category(30, "Gone", true);
    Group(1, "Sports", int(cgtInstructor));
    Group(2, "Empty", int(cgtInstructor));
    Group(3, "OnlyGone", int(cgtStudent));
    Group(4, "Old", int(cgtInstructor), true);
    Group(5, "Untyped", -1);
    Member("CategoryXTabCategoryGroup", "GroupNumber", 1, "CategoryNumber", 10);
    // Sort number 1 puts Chess after Golf, against the order of their names.
    Member("CategoryXTabCategoryGroup", "GroupNumber", 1, "CategoryNumber", 20, -1, 1);
    Member("CategoryXTabCategoryGroup", "GroupNumber", 1, "CategoryNumber", 30);
    // Golf is linked to Sports a second time, for customer 8. Without a condition on the common
    // rows, Sports/Golf would come twice.
    Member("CategoryXTabCategoryGroup", "GroupNumber", 1, "CategoryNumber", 10, 8); // a customer's own row
    // The only member of this group is marked as deleted, so the group has to show up as
    // "OnlyGone/" rather than with the category or not at all.
    Member("CategoryXTabCategoryGroup", "GroupNumber", 3, "CategoryNumber", 30);
    Member("CategoryXTabCategoryGroup", "GroupNumber", 4, "CategoryNumber", 10);

    // An empty set of kinds selects nothing here, unlike in LoadCommonTree(), where it adds no
    // condition. A caller who wants groups of all kinds must name the kinds.
    struct Case {
        TCategoryGroupTypeSet Types;
        QStringList Rows; // group/category
    } cases[] = {
        {{cgtInstructor}, {"Sports/Golf", "Sports/Chess", "Empty/"}},
        {{cgtInstructor, cgtStudent}, {"Sports/Golf", "Sports/Chess", "Empty/", "OnlyGone/"}},
        {{cgtUnknown}, {"Untyped/"}},
        {{cgtStaff}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        TCategoryXTabCategoryGroupFX q;
        q.SelectWithGroupAndCategoryFields(c.Types);
        q.Open();
        // The rows are gathered in the order of the query, so the comparison checks the sorting as
        // well as the content.
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << q.GetAsString(QStringLiteral("GText")) + QLatin1Char('/') + q.GetAsString(QStringLiteral("Text"));
        EXPECT_EQ(rows, c.Rows) << TCategoryGroupTypes::Ordinals(c.Types).toStdString();
    }
}

namespace {

// A follow-up as the report sees it; Date as stored.
struct TFollowUp {
    QDateTime Date;
    // The lists become link rows. A follow-up with two users, two categories and two groups counts
    // under 2 x 2 x 2 = 8 report rows, once in each.
    int Hotel;
    QList<int> Customers;
    QList<int> Groups;
    QList<int> Categories;
    QList<int> Users;
};

// Comma-separated numbers as the report takes them. An empty list means no restriction, except for
// the hotels under cotMPMS, where it means no hotel at all.
struct TReportFilter {
    const char* Customers;
    const char* Hotels;
    const char* Groups;
    const char* Categories;
    const char* Users;
    TCentralOfficeType Central;
};

// Skipping empty pieces makes "" an empty list instead of a list holding 0. toInt() ignores
// surrounding spaces, so "1, 2" gives 1 and 2.
QList<int> Numbers(const char* AList)
{
    QList<int> numbers;
    for (const QString& piece : QString::fromLatin1(AList).split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << piece.toInt();
    return numbers;
}

// An empty filter lets everything through. The hotels are not checked with this, since no hotel
// given must match none.
bool Passes(const QList<int>& AFilter, int ANumber)
{
    return AFilter.isEmpty() || AFilter.contains(ANumber);
}

} // namespace

// Counts the stored follow-ups a second time in plain loops and compares that with the report,
// filter by filter. The loops restate the rules of the query, so a change to those rules has to be
// made in both places.
TEST_F(CategoryTreeDb, TheFollowUpCountReportCountsEachFollowUpOncePerUserCategoryAndGroup)
{
    const QMap<int, QString> users{{11, "ANN"}, {12, "BOB"}};
    const QMap<int, QString> categories{{10, "Golf"}, {20, "Chess"}};
    const QMap<int, QString> groups{{1, "Sales"}, {2, "Courses"}};
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                               " VALUES (%1, '%2', 'F', 'L', '')")
                    .arg(it.key())
                    .arg(it.value()));
    for (auto it = categories.cbegin(); it != categories.cend(); ++it)
        Category(it.key(), it.value().toUtf8().constData());
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        Group(it.key(), it.value().toUtf8().constData(), int(cgtSales));

    // Both days belong to the period.
    const QDate from(2026, 3, 1);
    const QDate to(2026, 3, 31);
    // The first and third dates are just inside the period: its first midnight and late on its
    // last day. The fourth and fifth are just outside. The second has two customers, which must
    // not make it count twice.
    const QList<TFollowUp> stored = {
        {QDateTime(from, QTime(0, 0)), 1, {100}, {1}, {10}, {11}},
        {QDateTime(from.addDays(1), QTime(9, 0)), 2, {100, 200}, {1, 2}, {10, 20}, {11, 12}},
        {QDateTime(to, QTime(23, 30)), 1, {200}, {2}, {20}, {12}},
        {QDateTime(to.addDays(1), QTime(0, 0)), 1, {100}, {1}, {10}, {11}},      // the day after
        {QDateTime(from.addDays(-1), QTime(23, 59)), 1, {100}, {1}, {10}, {11}}, // the day before
        {QDateTime(from.addDays(9), QTime(12, 0)), 1, {}, {1}, {10}, {11}},      // no customer
        {QDateTime(from.addDays(9), QTime(13, 0)), 2, {300}, {1}, {10}, {11}},
    };
    // Runs parallel to stored: numbers[i] is the number the database gave to stored[i]. The links
    // and the recount below rely on that, so every follow-up must add exactly one entry.
    QList<int> numbers;
    {
        TXStateGuard work(QStringLiteral("CategoryTreeDb.FollowUps"));
        for (const TFollowUp& f : stored) {
            TBaseFollowUpFX row(work.State());
            row.Insert();
            row.Properties().SetDate(f.Date);
            row.Properties().SetHotelNumber(f.Hotel);
            row.ExecSQL();
            qint64 number = 0;
            // The number exists only after ExecSQL() has inserted the row, and the customer links
            // need it.
            ASSERT_TRUE(row.GetIdentity(number));
            numbers << int(number);
            for (int customer : f.Customers) {
                TBaseCustomerXTABFollowUPFX link(work.State());
                link.Insert();
                link.Properties().SetCustomerNumber(customer);
                link.Properties().SetFollowupNumber(int(number));
                link.ExecSQL();
            }
        }
        work.Commit();
    }
    // These links are written directly to the database once the follow-ups are committed and their
    // numbers are known.
    for (int i = 0; i < stored.size(); ++i) {
        for (int group : stored[i].Groups)
            db.Exec(QStringLiteral("INSERT INTO FollowupCategoryGroupXTab (CategoryGroupNumber, FollowupNumber)"
                                   " VALUES (%1, %2)")
                        .arg(group)
                        .arg(numbers[i]));
        for (int category : stored[i].Categories)
            db.Exec(QStringLiteral("INSERT INTO FollowupCategoryXTab (CategoryNumber, FollowupNumber) VALUES (%1, %2)")
                        .arg(category)
                        .arg(numbers[i]));
        for (int user : stored[i].Users)
            db.Exec(QStringLiteral("INSERT INTO PersonalFollowUpXTab (UserIDNumber, FollowUpNumber) VALUES (%1, %2)")
                        .arg(user)
                        .arg(numbers[i]));
    }

    // With customers 100 and 300, group 1, category 10 and user 11, the first, second and last
    // follow-ups match, so the one row ANN, Golf, Sales counts 3. For hotel 2 under cotMPMS only
    // the second and the last remain.
    const TReportFilter filters[] = {
        {"", "", "", "", "", cotNone},     {"200", "", "", "", "", cotNone}, {"", "", "2", "", "", cotNone},
        {"", "", "", "10", "", cotNone},   {"", "", "", "", "12", cotNone},  {"100,300", "", "1", "10", "11", cotNone},
        {"", "2", "", "", "", cotNone}, // hotels count only for several hotels in one database
        {"", "2", "", "", "", cotMPMS},    {"", "", "", "", "", cotMPMS}, // no hotel given: none
        {"", "1, 2", "", "", "", cotMPMS},
    };
    for (const TReportFilter& filter : filters) {
        const QString trace = QStringLiteral("customers %1 hotels %2 groups %3 categories %4 users %5 central %6")
                                  .arg(filter.Customers, filter.Hotels, filter.Groups, filter.Categories, filter.Users)
                                  .arg(int(filter.Central));
        SCOPED_TRACE(trace.toStdString());
        // The kind of central office is a stored setting and not an argument of the report. The
        // cache is cleared so that the report does not go by the value of the previous filter.
        THotelSetupTX::SetSettingInt(hsCentralBookingType, filter.Central, 0);
        THotelSetupTX::CacheClear(true);

        // A set of follow-up numbers rather than a counter, so that a follow-up can count only
        // once per row however it is reached.
        QMap<QString, QSet<int>> expected; // "code/number/category/group" -> follow-ups
        for (int i = 0; i < stored.size(); ++i) {
            const TFollowUp& f = stored[i];
            // The end is tested as before midnight of the next day. This keeps 23:30 on the last
            // day in and 00:00 on the day after out.
            if (f.Date < from.startOfDay() || f.Date >= to.addDays(1).startOfDay())
                continue;
            if (filter.Central == cotMPMS && !Numbers(filter.Hotels).contains(f.Hotel))
                continue;
            // One matching customer is enough. A follow-up without customers never enters the loop
            // and is left out even when no customer filter is given, so the report needs at least
            // one customer link.
            bool customer = false;
            for (int c : f.Customers)
                customer = customer || Passes(Numbers(filter.Customers), c);
            if (!customer)
                continue;
            // Each combination of user, category and group that passes its filters is a report row
            // of its own.
            for (int user : f.Users)
                for (int category : f.Categories)
                    for (int group : f.Groups)
                        if (Passes(Numbers(filter.Users), user) && Passes(Numbers(filter.Categories), category)
                            && Passes(Numbers(filter.Groups), group))
                            expected[QStringLiteral("%1/%2/%3/%4")
                                         .arg(users[user])
                                         .arg(user)
                                         .arg(categories[category], groups[group])]
                                .insert(numbers[i]);
        }
        // Combinations without a follow-up get no entry, so a report row with count 0 would make
        // the comparison fail.
        QMap<QString, int> counted;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            counted[it.key()] = int(it.value().size());

        TCategoryGroupFX q;
        q.SelectSalesReport(from, to, QString::fromLatin1(filter.Customers), QString::fromLatin1(filter.Hotels),
                            QString::fromLatin1(filter.Groups), QString::fromLatin1(filter.Categories),
                            QString::fromLatin1(filter.Users), TCurrency::FromInt(25));
        q.Open();
        // The rows are keyed the same way as the recount, so their order plays no part.
        QMap<QString, int> reported;
        for (q.First(); !q.Eof(); q.Next())
            reported[QStringLiteral("%1/%2/%3/%4")
                         .arg(q.GetAsString(QStringLiteral("UserIdCode")))
                         .arg(q.GetAsInteger(QStringLiteral("UserIdNumber")))
                         .arg(q.GetAsString(QStringLiteral("Text")), q.GetAsString(QStringLiteral("GText")))] =
                q.GetAsInteger(QStringLiteral("cnt"));
        EXPECT_EQ(reported, counted);
    }
    // Puts the setting back to one hotel per database, the state the last check runs in.
    THotelSetupTX::SetSettingInt(hsCentralBookingType, cotNone, 0);
    // A list holding anything but numbers is refused while the query is being built; the exception
    // comes from SelectSalesReport() itself, before any Open().
    EXPECT_THROW(TCategoryGroupFX().SelectSalesReport(from, to, QStringLiteral("1;DROP"), QString(), QString(),
                                                      QString(), QString()),
                 std::exception);
}

// Categories, groups and collections each have a series of their own, starting one above the
// highest stored number: 41 leads to 42, 17 to 18 and 5 to 6.
TEST_F(CategoryTreeDb, TheSeriesContinueAboveTheStoredNumbersAndNeverGoBack)
{
    Category(41, "Golf");
    Group(17, "Sales", 1);
    Group(5, "Leisure", 1, false, "CategoryCollection");
    TXStateGuard work(QStringLiteral("CategoryTreeDb.Series"));
    EXPECT_EQ(TCategoryGroupFX(work.State()).MaxIdentity(), 17);
    EXPECT_EQ(TCategoryCollectionFX(work.State()).MaxIdentity(), 5);
    // The value returned is the next group number, 17 + 1. Returning it does not use it up: the
    // first draw below still gives 18.
    EXPECT_EQ(TCategoryNumbers::StartSeries(*work.State()), 18);
    struct Case {
        const char* Series;
        int First;
        std::function<int(TDbState*)> Draw;
    } cases[] = {
        {"categories", 42, TCategoryNumbers::NewCategoryNumber},
        {"groups", 18, TCategoryGroupFX::NewNumber},
        {"collections", 6, TCategoryCollectionFX::NewNumber},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Draw(work.State()), c.First) << c.Series;
        EXPECT_EQ(c.Draw(work.State()), c.First + 1) << c.Series;
    }
    // Two numbers of each series have been drawn but no row was stored with them, so the highest
    // stored category is still 41. Starting from that again would give out 42 twice; the series
    // has to go on with 44.
    TCategoryNumbers::StartSeries(*work.State()); // a later start lowers nothing
    for (const Case& c : cases)
        EXPECT_EQ(c.Draw(work.State()), c.First + 2) << c.Series;
    work.Commit();
}

// Two real processes are used because they share nothing but the database, so only what is kept
// there can hold their numbers apart.
TEST_F(CategoryTreeDb, TwoProcessesCreatingGroupsAtOnceGetDifferentNumbers)
{
    constexpr int each = 40;
    Group(3, "Stored", 1);
    {
        // Committed before the children start, so that both find the series already set above the
        // stored group 3.
        TXStateGuard work(QStringLiteral("CategoryTreeDb.Start"));
        TCategoryNumbers::StartSeries(*work.State());
        work.Commit();
    }
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> children;
    // Both children are started before either is waited for; waiting inside this loop would run
    // them one after the other and test nothing.
    for (int i = 0; i < 2; ++i) {
        auto child = std::make_unique<QProcess>();
        // The child program gets the connection, how many groups to create and the file for its
        // numbers. Each has a file of its own, so their output cannot mix.
        child->start(QStringLiteral(CATEGORY_GROUP_CHILD),
                     {db.ConnectionString(), QString::number(each), folder.filePath(QString::number(i))});
        ASSERT_TRUE(child->waitForStarted());
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        // Two minutes for each child, in milliseconds; one that hangs fails the test instead of
        // blocking it.
        ASSERT_TRUE(child->waitForFinished(120'000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    }
    QSet<int> seen;
    for (int i = 0; i < 2; ++i) {
        QFile file(folder.filePath(QString::number(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // One number per line. The line break at the end leaves an empty last piece, which would
        // otherwise be read as number 0.
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty()) {
                EXPECT_FALSE(seen.contains(line.toInt())) << line.toInt() << " was given twice";
                EXPECT_GT(line.toInt(), 3);
                seen.insert(line.toInt());
            }
    }
    EXPECT_EQ(seen.size(), 2 * each);
    // The children's 80 groups and the one stored at the start make 81, so the numbers were not
    // only drawn but also stored.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CategoryGroup"), 2 * each + 1);
}

} // namespace vendrix
