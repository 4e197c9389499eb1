// The point-of-sale codes on a database: counts and lookups without the retired
// codes, the drop-downs of a booking and of the rates plan, the customer
// register's code from a text and the retiring of a code into another.

#include "ProductStoreFixture.h"
#include "customers/hotels/PointOfSaleLookup.h"
#include "data/XState.h"
#include "products/PointOfSalesFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Starts each test from the same four codes. The helpers write and count through plain SQL on db,
// not through the class under test, so an expected result never depends on the code it checks.
class PointOfSales : public TProductStoreTest {
protected:
    void SetUp() override
    {
        // Has to come first: the inserts below go through db, which this class does not prepare
        // itself.
        TProductStoreTest::SetUp();
        // 1 and 2 in use (MarkAsDeleted 0 and NULL), 3 retired; 4 sorts first and
        // shares its text with 1.
        AddCode(1, "Phone", 0, 2);
        // The empty QVariant is bound as NULL, which must count as in use just like 0. The sort
        // numbers put the four codes in the order 4, 1, 2, 3, and the lists expected below follow
        // it.
        AddCode(2, "Web", QVariant(), 3);
        AddCode(3, "Fax", 1, 4);
        AddCode(4, "Phone", 0, 1);
    }

    void AddCode(int ANumber, const char* AText, const QVariant& AMarkAsDeleted, int ASortNumber)
    {
        db.Exec("INSERT INTO PointOfSales (Number, Text, MarkAsDeleted, SortNumber) VALUES (:n, :t, :m, :s)",
                P({{"n", ANumber}, {"t", QString::fromLatin1(AText)}, {"m", AMarkAsDeleted}, {"s", ASortNumber}}));
    }

    void Link(const char* ATable, const char* AColumn, int AOwner, int ACode)
    {
        // Table and column names cannot be bound as parameters, so they are put into the statement
        // text; only the two numbers are bound. Pass literals for the names.
        db.Exec(QStringLiteral("INSERT INTO %1 (%2, PointOfSaleNumber) VALUES (:o, :c)")
                    .arg(QLatin1String(ATable), QLatin1String(AColumn)),
                P({{"o", AOwner}, {"c", ACode}}));
    }

    static QList<int> Numbers(TPointOfSalesFX& ACodes)
    {
        // The set is left open after the walk, so a test that changes the selection of the same
        // object closes it first.
        ACodes.Open();
        QList<int> out;
        for (ACodes.First(); !ACodes.Eof(); ACodes.Next())
            out << ACodes.Properties().Number();
        return out;
    }

    // Every use of a code: "table:owner=code", sorted.
    QStringList Uses()
    {
        // Rows are sorted as text, so two snapshots compare equal whatever order the database
        // returns. Duplicates are kept: a product linked twice to one code would show as two equal
        // entries. Customers without a code are filtered out because toInt() would turn their NULL
        // into 0.
        QStringList out;
        for (const char* sql :
             {"SELECT 'res', ReferenceNumber, POINTOFSALE FROM Reservations",
              "SELECT 'cust', CustomerNumber, PointOfSaleNumber FROM Customer WHERE PointOfSaleNumber IS NOT NULL",
              "SELECT 'type', ProductTypeNumber, PointOfSaleNumber FROM ProductTypes",
              "SELECT 'prod', ProductNumber, PointOfSaleNumber FROM ProductPOSXtab",
              "SELECT 'seg', SegmentNumber, PointOfSaleNumber FROM SegmentPointOfSaleXTab",
              "SELECT 'retired', Number, 0 FROM PointOfSales WHERE MarkAsDeleted = 1"}) {
            QSqlQuery q = db.Exec(QString::fromLatin1(sql));
            while (q.next())
                out << QStringLiteral("%1:%2=%3")
                           .arg(q.value(0).toString())
                           .arg(q.value(1).toInt())
                           .arg(q.value(2).toInt());
        }
        out.sort();
        return out;
    }
};

TEST_F(PointOfSales, CountsAndLookupsLeaveRetiredCodesOut)
{
    EXPECT_EQ(TPointOfSalesFX::RecordCount(false), 3);
    EXPECT_EQ(TPointOfSalesFX::RecordCount(true), 4);
    struct Case {
        int Number;
        bool InUse;
        QString Text;
    };
    // Code 3 exists but is retired and 9 was never added; both must look the same to a caller.
    // QString() compares equal to any empty string, so the check does not tell a null text from an
    // empty one.
    for (const Case& c :
         {Case{1, true, "Phone"}, Case{2, true, "Web"}, Case{3, false, QString()}, Case{9, false, QString()}}) {
        EXPECT_EQ(TPointOfSalesFX::IsPOS(c.Number), c.InUse) << c.Number;
        EXPECT_EQ(TPointOfSalesFX::PointOfSalesText(c.Number), c.Text) << c.Number;
    }
    struct TextCase {
        const char* Text;
        int Number;
    };
    // "Phone" belongs to 1 and 4, and the one with the lower sort number is expected, not the
    // lower code number. A retired text gives -1 just as an unknown one does.
    for (const TextCase& c : {TextCase{"Phone", 4}, TextCase{"Web", 2}, TextCase{"Fax", -1}, TextCase{"Mail", -1}}) {
        EXPECT_EQ(TPointOfSalesFX::GetNumberFromText(QString::fromLatin1(c.Text)), c.Number) << c.Text;
        EXPECT_EQ(TPointOfSaleLookup::GetNumberFromText(QString::fromLatin1(c.Text)), c.Number)
            << c.Text << ": the customer register's lookup, as the program installs it";
    }
    EXPECT_EQ(Numbers(TPointOfSalesFX::Shared()), (QList<int>{4, 1, 2})) << "in use, by sort number";
    QList<int> live;
    for (const auto& [number, text] : TPointOfSaleLookup::LivePoints())
        live << number;
    EXPECT_EQ(live, (QList<int>{4, 1, 2})) << "the category dialog's choice, as the program installs it";
}

TEST_F(PointOfSales, IncludingTheRetiredCodesDropsEveryConditionBefore)
{
    TPointOfSalesFX codes;
    // The condition is added to those already there, hence the leading AND. Codes 2, 3 and 4 pass
    // it, and 3 still drops out as retired.
    codes.WhereSQL().Add(QStringLiteral("AND Number > 1"));
    EXPECT_EQ(Numbers(codes), (QList<int>{4, 2}));
    codes.Close();
    codes.IncludeMarkAsDeleted(true);
    EXPECT_EQ(Numbers(codes), (QList<int>{4, 1, 2, 3})) << "the filter is gone too";
    codes.Close();
    // Switching back hides the retired code again but does not bring the added condition back:
    // code 1 is in the list.
    codes.IncludeMarkAsDeleted(false);
    EXPECT_EQ(Numbers(codes), (QList<int>{4, 1, 2}));
    TPointOfSalesFX setup;
    setup.SelectForSetup();
    EXPECT_EQ(Numbers(setup).size(), 4);
}

TEST_F(PointOfSales, ABookingIsOfferedTheCodesOfItsSegmentAndOfEveryProduct)
{
    // Product 12 gets codes 1 and 2, product 14 gets 2 and 3, segment 3 gets 1 and 3, segment 5
    // only 3. Retired code 3 is linked on purpose, to show that this drop-down keeps it.
    Link("ProductPOSXtab", "ProductNumber", 12, 1);
    Link("ProductPOSXtab", "ProductNumber", 12, 2);
    Link("ProductPOSXtab", "ProductNumber", 14, 2);
    Link("ProductPOSXtab", "ProductNumber", 14, 3);
    Link("SegmentPointOfSaleXTab", "SegmentNumber", 3, 1);
    Link("SegmentPointOfSaleXTab", "SegmentNumber", 3, 3);
    Link("SegmentPointOfSaleXTab", "SegmentNumber", 5, 3);
    struct Case {
        const char* Name;
        const char* Products;
        int Segment;
        bool OnePos;
        bool FilterOnSegment;
        QList<int> Codes;
    };
    // Several products narrow the choice to the codes they share: {1, 2} and {2, 3} leave {2}. A
    // segment narrows it further: {2, 3} of product 14 and {1, 3} of segment 3 leave {3}. Product
    // 99 has no links, so nothing is left for the last case.
    const Case cases[] = {
        {"linked to both products", "12,14", 0, true, false, {2}},
        {"linked to one product", "12", 0, true, false, {1, 2}},
        {"not limited to the products: every code", "12,14", 0, false, false, {4, 1, 2, 3}},
        {"of segment 3", "", 3, false, true, {1, 3}},
        {"segment 0 is no filter", "", 0, true, true, {4, 1, 2, 3}},
        {"segment not filtered when not asked", "", 3, true, false, {4, 1, 2, 3}},
        {"segment and products", "14", 3, true, true, {3}},
        {"products sharing none", "12, 14, 99", 0, true, false, {}},
    };
    for (const Case& c : cases) {
        TPointOfSalesFX codes;
        codes.SelectForReceptionDropDown(QString::fromLatin1(c.Products), c.Segment, c.OnePos, c.FilterOnSegment);
        EXPECT_EQ(Numbers(codes), c.Codes) << c.Name;
    }
    TPointOfSalesFX active;
    active.SelectForReceptionDropDown(QStringLiteral("14"), 0, true, false);
    // Called after the drop-down's selection, it narrows that selection instead of replacing it:
    // {2, 3} becomes {2}.
    active.SelectOnlyActive();
    EXPECT_EQ(Numbers(active), QList<int>{2}) << "the retired code left out on request";
    TPointOfSalesFX refused;
    // A product list that holds more than numbers is refused while the selection is being set,
    // before anything is opened.
    EXPECT_ANY_THROW(refused.SelectForReceptionDropDown(QStringLiteral("12;DROP"), 0, true, false));

    struct PlanCase {
        const char* Segments;
        bool Filter;
        QList<int> Codes;
    };
    // Segments add up here, unlike products above: one link is enough. There is a row for each
    // link, so code 3, linked to segments 3 and 5, comes twice. An empty list means no filter even
    // when filtering is asked for.
    for (const PlanCase& c :
         {PlanCase{"3,5", true, {1, 3, 3}}, PlanCase{"3,5", false, {4, 1, 2, 3}}, PlanCase{"", true, {4, 1, 2, 3}}}) {
        TPointOfSalesFX plan;
        plan.SelectForRatesPlanDropDown(QString::fromLatin1(c.Segments), c.Filter);
        EXPECT_EQ(Numbers(plan), c.Codes) << c.Segments << " " << c.Filter;
    }
}

TEST_F(PointOfSales, ExistsKeepsTheCurrentRow)
{
    TPointOfSalesFX& shared = TPointOfSalesFX::Shared();
    // The last row is code 2, since retired code 3 is not in the list. Searching for 4, the first
    // row, would move the cursor if Exists did not restore it, and other users of the shared list
    // would lose their place.
    shared.Last();
    const int row = shared.RecNo();
    EXPECT_TRUE(shared.Exists(4));
    EXPECT_FALSE(shared.Exists(3)) << "retired, not in the list";
    EXPECT_EQ(shared.RecNo(), row);
    EXPECT_EQ(shared.Properties().Number(), 2);
}

TEST_F(PointOfSales, ARetiredCodesUsesMoveToTheOtherAndARolledBackUnitLeavesThemAsTheyWere)
{
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, POINTOFSALE) VALUES (1, 0, 1), (2, 0, 2)");
    db.Exec("UPDATE Customer SET PointOfSaleNumber = 1 WHERE CustomerNumber = 10");
    db.Exec("INSERT INTO ProductTypes (ProductTypeNumber, Text, PointOfSaleNumber) VALUES (7, 'Rooms', 1)");
    Link("ProductPOSXtab", "ProductNumber", 12, 1);
    // Product 14, like segment 5 below, is linked to both the old and the new code, so changing 1
    // into 2 there would give the same link twice. The move has to end with one.
    Link("ProductPOSXtab", "ProductNumber", 14, 1);
    Link("ProductPOSXtab", "ProductNumber", 14, 2);
    Link("SegmentPointOfSaleXTab", "SegmentNumber", 3, 1);
    Link("SegmentPointOfSaleXTab", "SegmentNumber", 5, 1);
    Link("SegmentPointOfSaleXTab", "SegmentNumber", 5, 2);
    // Reads the shared list before the move, so that the check after the commit can show that it
    // does not keep its old rows.
    EXPECT_EQ(Numbers(TPointOfSalesFX::Shared()), (QList<int>{4, 1, 2}));
    const QStringList before = Uses();
    {
        TXStateGuard work(QStringLiteral("PointOfSales.Inactivate"));
        // Given a state, the move joins the caller's unit of work and leaves the commit or
        // rollback to the caller. The block ends the guard before the tables are read again.
        TPointOfSalesFX::Inactivate(work.State(), 1, 2);
        work.Rollback();
    }
    EXPECT_EQ(Uses(), before) << "the caller's unit rolled back";

    {
        TXStateGuard work(QStringLiteral("PointOfSales.Inactivate"));
        TPointOfSalesFX::Inactivate(work.State(), 1, 2);
        work.Commit();
    }
    // Each use of 1 now reads 2, product 14 and segment 5 have a single link each, and code 1 has
    // joined 3 among the retired.
    EXPECT_EQ(Uses(), (QStringList{"cust:10=2", "prod:12=2", "prod:14=2", "res:1=2", "res:2=2", "retired:1=0",
                                   "retired:3=0", "seg:3=2", "seg:5=2", "type:7=2"}));
    EXPECT_EQ(Numbers(TPointOfSalesFX::Shared()), (QList<int>{4, 2})) << "the list read once reads again";

    EXPECT_ANY_THROW(TPointOfSalesFX::Inactivate(nullptr, 2, 2)) << "into itself";
    // A unit of work of its own is rolled back whole: here the customers cannot
    // be moved after the reservations were.
    db.Exec("DROP TABLE Customer");
    EXPECT_ANY_THROW(TPointOfSalesFX::Inactivate(nullptr, 2, 4));
    // Both bookings hold 2 since the committed move. A 4 here would mean that the first part of
    // the failed move had stayed.
    EXPECT_EQ(Ints("SELECT POINTOFSALE FROM Reservations ORDER BY ReferenceNumber"), (QList<int>{2, 2}));
}

} // namespace

} // namespace vendrix
