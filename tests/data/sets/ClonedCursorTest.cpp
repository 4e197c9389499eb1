// A cloned cursor reads the rows of its row set with its own position and filter.

#include "data/sets/ClonedCursor.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks that a cursor cloned from a row set moves and filters on its own, yet shows rows added,
// changed or deleted in the source, and becomes inactive when the source closes.
TRowSet Numbers(std::initializer_list<int> AValues)
{
    TRowSet rows({TFieldDef{QStringLiteral("N"), ftInteger}});
    for (int v : AValues)
        rows.LoadRow({v});
    return rows;
}

QList<int> Walk(TDataSet& AData)
{
    QList<int> values;
    for (AData.First(); !AData.Eof(); AData.Next())
        values << AData.FieldValue(0).toInt();
    return values;
}

TEST(ClonedCursor, MovesAndFiltersWithoutMovingOrFilteringTheSource)
{
    TRowSet rows = Numbers({1, 2, 3, 4});
    // Record numbers count from 0, so 2 is the row with value 3. Neither the walks, the filter nor
    // the clone's Locate may change that.
    rows.SetRecNo(2);
    TClonedCursor clone(rows);
    EXPECT_EQ(Walk(clone), (QList<int>{1, 2, 3, 4}));
    clone.SetFilter([](const QVariantList& v) { return v.at(0).toInt() % 2 == 0; });
    clone.SetFiltered(true);
    EXPECT_EQ(Walk(clone), (QList<int>{2, 4}));
    EXPECT_EQ(rows.RecNo(), 2);
    EXPECT_EQ(rows.RecordCount(), 4);
    EXPECT_TRUE(clone.Locate(QStringLiteral("N"), {4}));
    EXPECT_EQ(rows.FieldValue(0).toInt(), 3);
}

TEST(ClonedCursor, SeesTheSourcesChangesAtItsNextRead)
{
    TRowSet rows = Numbers({1, 2});
    TClonedCursor clone(rows);
    // Puts the clone on the last row before the source changes beneath it; the walks that follow
    // start again from First and must see the new rows.
    clone.Last();
    EXPECT_EQ(clone.FieldValue(0).toInt(), 2);
    rows.Append();
    rows.SetFieldValue(0, 3);
    rows.Post();
    rows.First();
    rows.Delete();
    EXPECT_EQ(Walk(clone), (QList<int>{2, 3}));
    rows.First();
    rows.Edit();
    rows.SetFieldValue(0, 20);
    rows.Post();
    EXPECT_EQ(Walk(clone), (QList<int>{20, 3}));
    // Closing the source leaves the clone inactive, with no rows and at its end, rather than
    // showing rows it read earlier.
    rows.Close();
    EXPECT_FALSE(clone.Active());
    EXPECT_EQ(clone.RecordCount(), 0);
    EXPECT_TRUE(clone.Eof());
}

} // namespace

} // namespace vendrix
