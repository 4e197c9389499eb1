// The hall sub-types on a database: a hall's labels as text, the links written
// once and removed by pair, hall or sub-type, and the set-up list.

#include "HallsFixture.h"
#include "conference/halls/HallFX.h"
#include "conference/halls/HallSubTypeFX.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "schema/defs/ConferenceRoomSubTypeRoomsEXTabDef.h"
#include "schema/defs/ConferenceroomSubtypesDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Starts with four links, written hall:sub-type as 1:1, 1:2, 1:3 and 2:1. Hall 3 has none and
// serves as the empty case.
class HallSubTypes : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        db.CreateTable(OrvantaDef().ConferenceroomSubtypes());
        db.CreateTable(OrvantaDef().ConferenceRoomSubTypeRoomsEXTab());
        // C sorts first, then A and B by text at the same sort number.
        for (auto [number, text, sort] : {std::tuple{1, "B", 2}, {2, "A", 2}, {3, "C", 1}})
            db.Exec("INSERT INTO ConferenceroomSubtypes (ConferenceRoomSubTypeNumber, Text, SortNumber)"
                    " VALUES (:n, :t, :s)",
                    P({{"n", number}, {"t", QString::fromLatin1(text)}, {"s", sort}}));
        // Hall 1 carries all three, hall 2 only B, hall 3 none.
        for (auto [subType, hall] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}})
            db.Exec("INSERT INTO ConferenceRoomSubTypeRoomsEXTab (ConferenceRoomSubTypeNumber, ConferenceRoomNumber)"
                    " VALUES (:s, :h)",
                    P({{"s", subType}, {"h", hall}}));
    }

    // Reads the link table with plain SQL, as hall:sub-type in the order of both numbers, so the
    // result does not depend on the classes under test and can be compared as a fixed list.
    QStringList Links()
    {
        QStringList out;
        QSqlQuery q = db.Exec("SELECT ConferenceRoomNumber, ConferenceRoomSubTypeNumber"
                              " FROM ConferenceRoomSubTypeRoomsEXTab ORDER BY 1, 2");
        while (q.next())
            out << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        return out;
    }
};

TEST_F(HallSubTypes, AHallsLabelsAsText)
{
    struct Case {
        int Hall;
        QString Quoted;
        QString Names;
    };
    // The quoted form has no space after its commas, the plain one has. Hall 3 gives an empty text
    // in both; Qt compares a null and an empty QString as equal, so the test does not tell them
    // apart.
    for (const Case& c : {Case{1, "\"C\",\"A\",\"B\"", "C, A, B"}, Case{2, "\"B\"", "B"}, Case{3, "", ""}}) {
        EXPECT_EQ(THallSubTypeXtabFX::GetHallSubtypes(c.Hall), c.Quoted) << c.Hall;
        THallSubTypeXtabFX labels;
        labels.OpenWithHallNumber(c.Hall);
        labels.Open();
        // NameAsCSV walks from the current row to the end and leaves the query there, so a second
        // call without going back to the first row finds nothing.
        EXPECT_EQ(labels.NameAsCSV(), c.Names) << c.Hall;
        EXPECT_TRUE(labels.Eof());
        EXPECT_EQ(labels.NameAsCSV(), QString()) << "at its end";
    }
}

TEST_F(HallSubTypes, LinksAreWrittenOnceAndRemovedByPairHallOrSubType)
{
    // Halls 1 and 2 are linked to sub-types 2 and 1, so this pair exists whichever number is the
    // hall; it does not show the order of the arguments. The same goes for the Add below.
    EXPECT_TRUE(THallSubTypeXtabFX::Exists(1, 2));
    EXPECT_FALSE(THallSubTypeXtabFX::Exists(2, 2));
    TXStateGuard work(QStringLiteral("HallSubTypesTest"));
    THallSubTypeXtabFX::Add(work.State(), 1, 2);
    THallSubTypeXtabFX::Add(work.State(), 3, 3);
    work.Commit();
    EXPECT_EQ(Links(), (QStringList{"1:1", "1:2", "1:3", "2:1", "3:3"})) << "an existing link is not written again";
    TXStateGuard more(QStringLiteral("HallSubTypesTest"));
    // Here the sub-type comes first, then the hall: this takes away 1:2. The next call takes 1:3
    // and 3:3, the one after it 2:1, which leaves 1:1. Read the other way round, 1:2 would remain.
    THallSubTypeXtabFX::Remove(more.State(), 2, 1);
    THallSubTypeXtabFX::DeleteBySubTypeId(more.State(), 3);
    THallSubTypeXtabFX::DeleteByHallId(more.State(), 2);
    // A field that is not one of the link's keys is refused with an exception. The removals made
    // before it in the same transaction still stand and are committed below.
    EXPECT_THROW(THallSubTypeXtabFX(more.State()).DeleteByFieldName(more.State(), QStringLiteral("Text"), 1),
                 EOrvantaException);
    more.Commit();
    EXPECT_EQ(Links(), (QStringList{"1:1"}));
    TXStateGuard last(QStringLiteral("HallSubTypesTest"));
    THallSubTypeXtabFX::RemoveAll(last.State(), 1);
    last.Commit();
    EXPECT_EQ(Links(), QStringList());
}

TEST_F(HallSubTypes, ListsComeBySortNumberThenText)
{
    // Opens the query and leaves it open after the walk, which the read of Selected at the end of
    // the test needs.
    const auto numbers = [](TExtQuery& AQuery) {
        AQuery.Open();
        QList<int> out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << AQuery.GetAsInteger(QStringLiteral("ConferenceRoomSubTypeNumber"));
        return out;
    };
    // C has sort number 1; A and B share 2 and follow by text, hence 3, 2, 1. For the set-up list
    // only the number of rows is checked, not their order.
    EXPECT_EQ(numbers(THallSubTypeFX::Shared()), (QList<int>{3, 2, 1}));
    THallFX setup;
    setup.SelectForHallSubtypesSetup();
    EXPECT_EQ(numbers(setup).size(), 3);
    EXPECT_EQ(setup.GetAsInteger(QStringLiteral("Selected")), 0);
}

} // namespace

} // namespace vendrix
