// The market segments on a database: the segments offered for the rate products
// of a booking, the counts and lookups, the products' links and the retiring of
// a segment into another.

#include "ReservationRowsFixture.h"
#include "data/XState.h"
#include "reservations/codes/ProductSegmentsXTabFX.h"
#include "reservations/codes/SegmentFX.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/ProductSegmentsXTabDef.h"
#include "schema/defs/SegmentsDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the segment, product link and customer tables to the reservation tables of its base fixture
// and checks TSegmentFX and TProductSegmentsXTabFX on them. The four segments differ in mark and
// sort number, so an expected list shows both which segments were left out and how the rest were
// ordered. Links are not part of SetUp: a test adds those it needs through Allow or through the
// class under test. Writes are checked by reading the tables directly as well as through the
// lookups.
class ReservationCodesSegments : public TReservationRowsTest {
protected:
    void SetUp() override
    {
        TReservationRowsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        db.CreateTable(c.Segments());
        db.CreateTable(c.ProductSegmentsXTab());
        db.CreateTable(c.Customer());
        // 1 and 2 in use (MarkAsDeleted 0 and NULL), 3 retired; 4 sorts first.
        AddSegment(1, "Leisure", 0, 2);
        // The NULL mark must count as in use, the same as 0.
        AddSegment(2, "Business", QVariant(), 3);
        AddSegment(3, "Retired", 1, 4);
        AddSegment(4, "Groups", 0, 1);
    }

    // The mark is a QVariant so that a test row can hold NULL as well as 0 or 1.
    void AddSegment(int ANumber, const char* AText, const QVariant& AMarkAsDeleted, int ASortNumber)
    {
        db.Exec("INSERT INTO Segments (Number, Text, MarkAsDeleted, SortNumber) VALUES (:n, :t, :m, :s)",
                P({{"n", ANumber}, {"t", QString::fromLatin1(AText)}, {"m", AMarkAsDeleted}, {"s", ASortNumber}}));
    }

    void Allow(int AProduct, int ASegment)
    {
        db.Exec("INSERT INTO ProductSegmentsXTab (ProductNumber, SegmentNumber) VALUES (:p, :s)",
                P({{"p", AProduct}, {"s", ASegment}}));
    }

    // Keeps the order of the query, so comparing its result checks the sorting too.
    static QList<int> Numbers(TSegmentFX& ASegments)
    {
        ASegments.Open();
        QList<int> out;
        for (ASegments.First(); !ASegments.Eof(); ASegments.Next())
            out << ASegments.Properties().Number();
        return out;
    }
};

// The offer is the intersection of what the products allow, less the retired segments. Product 10
// allows 1 and 2, product 20 allows 2 and 3, so together they leave 2.
TEST_F(ReservationCodesSegments, ABookingIsOfferedTheSegmentsEveryProductAllows)
{
    Allow(10, 1);
    Allow(10, 2);
    Allow(20, 2);
    Allow(20, 3);
    Allow(30, 3);
    struct Case {
        const char* Name;
        const char* Products;
        bool OneSegment;
        QList<int> Segments;
    };
    // With OneSegment false or an empty product list the links are ignored, and the segments come
    // by sort number: 4 (1), 1 (2), 2 (3). The list may hold a blank after the comma. When the
    // links leave nothing, as for product 30 with its retired segment 3, the result stays empty
    // and does not fall back to all segments.
    const Case cases[] = {
        {"not limited: every segment in use", "10,20", false, {4, 1, 2}},
        {"no products", "", true, {4, 1, 2}},
        {"one product", "10", true, {1, 2}},
        {"two products", "10, 20", true, {2}},
        {"a product allowing a retired segment only", "30", true, {}},
        {"products sharing none", "10,30", true, {}},
    };
    for (const Case& c : cases) {
        TSegmentFX segments;
        segments.SelectForDropDown(QString::fromLatin1(c.Products), c.OneSegment);
        EXPECT_EQ(Numbers(segments), c.Segments) << c.Name;
    }
}

// Retired segment 3 is no longer accepted by IsSegment, but its text and Exists still find it. An
// unknown number such as 9 gives a null text.
TEST_F(ReservationCodesSegments, CountsAndLookupsLeaveRetiredSegmentsOut)
{
    // The argument says whether retired segments are counted: 3 without number 3, 4 with it.
    EXPECT_EQ(TSegmentFX::RecordCount(false), 3);
    EXPECT_EQ(TSegmentFX::RecordCount(true), 4);
    struct Case {
        int Number;
        bool InUse;
        QString Text;
    };
    for (const Case& c :
         {Case{1, true, "Leisure"}, Case{2, true, "Business"}, Case{3, false, "Retired"}, Case{9, false, QString()}}) {
        EXPECT_EQ(TSegmentFX::IsSegment(c.Number), c.InUse) << c.Number;
        EXPECT_EQ(TSegmentFX::SegmentText(c.Number), c.Text) << c.Number;
    }
    TSegmentFX& all = TSegmentFX::Shared();
    EXPECT_EQ(all.RecordCount(), 4) << "retired ones included";
    EXPECT_TRUE(all.Exists(3));
    EXPECT_FALSE(all.Exists(9));
    TSegmentFX mis;
    mis.SelectSegmentsForMIS();
    // By text the order is Business, Groups, Leisure, so 2, 4, 1 and not the 4, 1, 2 of the sort
    // numbers.
    EXPECT_EQ(Numbers(mis), (QList<int>{2, 4, 1})) << "by name";
}

TEST_F(ReservationCodesSegments, AProductsLinksAreAddedOnceAndRemoved)
{
    EXPECT_EQ(TProductSegmentsXTabFX::Get(10), 0) << "no segments";
    {
        // The calls share one state, so Exists sees the links added and removed before the commit.
        TXStateGuard work(QStringLiteral("ReservationCodesSegments.Links"));
        TProductSegmentsXTabFX::Add(work.State(), 10, 2);
        TProductSegmentsXTabFX::Add(work.State(), 10, 2);
        TProductSegmentsXTabFX::Add(work.State(), 10, 4);
        TProductSegmentsXTabFX::Remove(work.State(), 10, 4);
        EXPECT_TRUE(TProductSegmentsXTabFX::Exists(work.State(), 10, 2));
        EXPECT_FALSE(TProductSegmentsXTabFX::Exists(work.State(), 10, 4));
        work.Commit();
    }
    // Packs a link into one number, 10 * 100 + 2 = 1002. A second row for the repeated Add would
    // show up as a second 1002.
    EXPECT_EQ(Ints("SELECT ProductNumber * 100 + SegmentNumber FROM ProductSegmentsXTab"), QList<int>{1002});
    // Get answers with the segment's number; a count would be 1 here.
    EXPECT_EQ(TProductSegmentsXTabFX::Get(10), 2);
}

TEST_F(ReservationCodesSegments, ARetiredSegmentsReservationsCustomersAndProductsMoveToTheNewOne)
{
    AddRow({.Reference = 1, .Guest = 0, .ArrivalDate = "2026-05-01"});
    AddRow({.Reference = 2, .Guest = 0, .ArrivalDate = "2026-05-01"});
    // Puts reservation 1 on segment 1 and reservation 2 on segment 2, so one has to move and the
    // other has to stay.
    db.Exec("UPDATE Reservations SET MARKETSEGMENT = ReferenceNumber");
    db.Exec("INSERT INTO Customer (CustomerNumber, SegmentNumber) VALUES (7, 1), (8, 2)");
    Allow(10, 1);
    Allow(20, 1);
    // Product 20 already has the target segment. Moving its link from 1 to 2 must leave a single
    // 2002, not two.
    Allow(20, 2);

    TSegmentFX::Inactivate(nullptr, 1, 2);
    EXPECT_EQ(Ints("SELECT MARKETSEGMENT FROM Reservations ORDER BY ReferenceNumber"), (QList<int>{2, 2}));
    EXPECT_EQ(Ints("SELECT SegmentNumber FROM Customer ORDER BY CustomerNumber"), (QList<int>{2, 2}));
    EXPECT_EQ(Ints("SELECT ProductNumber * 100 + SegmentNumber FROM ProductSegmentsXTab ORDER BY ProductNumber"),
              (QList<int>{1002, 2002}));
    EXPECT_FALSE(TSegmentFX::IsSegment(1)) << "retired";

    // A failure is raised, and the unit of work of its own leaves everything as
    // it was: here the customers cannot be moved after the reservations were.
    EXPECT_ANY_THROW(TSegmentFX::Inactivate(nullptr, 2, 2)) << "into itself";
    db.Exec("DROP TABLE Customer");
    EXPECT_ANY_THROW(TSegmentFX::Inactivate(nullptr, 2, 4));
    // Still 2 and not 4: the reservations moved before the failure are back on their old segment,
    // and segment 2 is not retired.
    EXPECT_EQ(Ints("SELECT MARKETSEGMENT FROM Reservations ORDER BY ReferenceNumber"), (QList<int>{2, 2}));
    EXPECT_TRUE(TSegmentFX::IsSegment(2));
}

} // namespace

} // namespace vendrix
