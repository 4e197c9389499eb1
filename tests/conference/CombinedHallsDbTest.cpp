// The combined halls on a database: which halls a booking occupies, collect halls,
// and the rows' writes.

#include "HallsFixture.h"
#include "conference/halls/HallXtabFX.h"
#include "data/XState.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the combination rows to the base fixture. Each row is directed: the first hall collects the
// second, so 3>1 and 1>3 are separate rows.
class CombinedHalls : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        // 3 combines 1 and 2 both ways; 4 has one part, 1; 5 is marked deleted.
        for (int hall : {1, 2, 3, 4})
            AddHall(hall, hall * 10);
        AddHall(5, 50, 1, QVariant(), 0, true);
        // Hall 6 has a row here but was not added as a hall, and its only part is the deleted hall
        // 5.
        for (auto [hall, collects] : {std::pair{3, 1}, {3, 2}, {1, 3}, {2, 3}, {4, 1}, {6, 5}})
            Collects(hall, collects);
    }

    // Sorting by both columns makes the lists comparable whatever the insert order; hall 3
    // collecting 1 reads "3>1".
    QStringList Rows()
    {
        QStringList out;
        QSqlQuery q = db.Exec("SELECT ConferenceRoomNumber, CollectsConferenceRoomNumber FROM ConferenceroomsXTab"
                              " ORDER BY 1, 2");
        while (q.next())
            out << QStringLiteral("%1>%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return out;
    }
};

TEST_F(CombinedHalls, ACollectHallIsOccupiedByTwoOtherHallsAtLeast)
{
    struct Case {
        int Hall;
        bool Collect;
        int Count;
        QString Collects;
    };
    // IsCollectHall counts the rows pointing at a hall, not those leaving it. Hall 1 is collected
    // by 3 and 4, so it qualifies; hall 2 is collected by 3 alone and does not, although both have
    // a collects count of 2. That count includes the hall itself.
    for (const Case& c : {Case{1, true, 2, "\"10\",\"30\""}, Case{3, true, 3, "\"10\",\"20\",\"30\""},
                          Case{4, false, 2, "\"10\",\"40\""}, Case{2, false, 2, "\"20\",\"30\""}, Case{0, false, 0, ""},
                          Case{9, false, 0, ""}}) {
        EXPECT_EQ(THallXtabFX::IsCollectHall(c.Hall), c.Collect) << c.Hall;
        EXPECT_EQ(THallXtabFX::GetHallCollectsCount(c.Hall), c.Count) << c.Hall;
        EXPECT_EQ(THallXtabFX::GetHallCollects(c.Hall), c.Collects) << c.Hall;
    }
    EXPECT_EQ(THallXtabFX::GetHallCollects(6), QString()) << "the deleted hall is left out";
    THallXtabFX collect;
    collect.SelectOnlyCollectHall();
    collect.SetOrderBySQL(QStringLiteral("ORDER BY CollectsConferenceRoomNumber"));
    collect.Open();
    QList<int> halls;
    for (collect.First(); !collect.Eof(); collect.Next())
        halls << collect.Properties().CollectsConferenceRoomNumber();
    EXPECT_EQ(halls, (QList<int>{1, 3}));
    THallXtabFX setup;
    setup.SelectForHallCollectsSetup(3);
    setup.Open();
    EXPECT_EQ(setup.RecordCount(), 3);
    EXPECT_EQ(setup.FieldValue(0).toInt(), 0) << "nothing selected yet";
}

TEST_F(CombinedHalls, RowsAreAddedOnceAndRemovedByPairOrHall)
{
    EXPECT_TRUE(THallXtabFX::Exists(3, 1));
    // Only 4>1 is stored, so the reverse pair must not be found.
    EXPECT_FALSE(THallXtabFX::Exists(1, 4));
    const QStringList before = Rows();
    TXStateGuard work(QStringLiteral("CombinedHallsTest"));
    THallXtabFX::Add(work.State(), 3, 1);
    THallXtabFX::Remove(work.State(), 1, 4);
    work.Commit();
    EXPECT_EQ(Rows(), before) << "an existing pair is not written again, a missing one not removed";
    TXStateGuard more(QStringLiteral("CombinedHallsTest"));
    THallXtabFX::Add(more.State(), 1, 4);
    // Remove takes 3>2 only; 2>3 is left for RemoveAll, which also takes 2>2.
    THallXtabFX::Remove(more.State(), 3, 2);
    THallXtabFX::RemoveAll(more.State(), 2);
    THallXtabFX::DeleteByHallId(more.State(), 6);
    more.Commit();
    EXPECT_EQ(Rows(), (QStringList{"1>1", "1>3", "1>4", "3>1", "3>3", "4>1", "4>4", "5>5"}));
    // The shared object has to show the committed rows, not a count from before the writes.
    EXPECT_EQ(THallXtabFX::Shared().RecordCount(), 8);
}

} // namespace

} // namespace vendrix
