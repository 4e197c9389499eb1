// The hall set-ups on a database: the kinds found by name of any case or by sort
// number, and a hall's set-ups with the note mark.

#include "HallsFixture.h"
#include "conference/halls/HallTableSetupFX.h"
#include "schema/defs/ConferenceroomSetupDef.h"
#include "schema/defs/ConferenceroomTablesDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Kinds whose numbers and sort numbers disagree: U-shape is number 2 but sorts first, Theatre is
// number 1 but sorts second. Mixing up the two columns therefore gives a wrong row or order.
class HallSetups : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        db.CreateTable(OrvantaDef().ConferenceroomTables());
        db.CreateTable(OrvantaDef().ConferenceroomSetup());
        // The first element alone names std::tuple and fixes the type of the list; the braces
        // after it are converted to that type.
        for (auto [number, text, sort] : {std::tuple{1, "Theatre", 2}, {2, "U-shape", 1}, {3, "Board", 3}})
            db.Exec(
                "INSERT INTO ConferenceroomTables (ConferenceRoomTableNumber, Text, SortNumber) VALUES (:n, :t, :s)",
                P({{"n", number}, {"t", QString::fromLatin1(text)}, {"s", sort}}));
        // Hall 1: theatre for 80 with a note of two characters, U-shape for 20 with
        // one of three; hall 2: board.
        for (auto [hall, kind, pax, note] : {std::tuple{1, 1, 80, "ab"}, {1, 2, 20, "abc"}, {2, 3, 12, ""}})
            db.Exec("INSERT INTO ConferenceroomSetup (ConferenceRoomNumber, ConferenceRoomTableNumber, MaxPax,"
                    " DefaultPax, TableSetupNote) VALUES (:h, :k, :m, :m, :n)",
                    P({{"h", hall}, {"k", kind}, {"m", pax}, {"n", QString::fromLatin1(note)}}));
    }
};

TEST_F(HallSetups, AHallsSetUpsComeBySortNumberWithTheirNoteMark)
{
    THallTableSetupFX setups;
    // The hall is chosen before Open, so only its two set-ups are read and the board of hall 2
    // stays out.
    setups.OpenWithHallNumber(1);
    setups.Open();
    QStringList rows;
    // The brackets make the mark's leading space visible: a note of three characters gives " N",
    // one of two gives nothing.
    for (setups.First(); !setups.Eof(); setups.Next())
        rows << QStringLiteral("%1:%2:[%3]")
                    .arg(setups.GetAsString(QStringLiteral("Text")))
                    .arg(setups.GetAsInteger(QStringLiteral("MaxPax")))
                    .arg(setups.GetAsString(QStringLiteral("NOTE")));
    EXPECT_EQ(rows, (QStringList{"U-shape:20:[ N]", "Theatre:80:[]"}));
}

TEST_F(HallSetups, KindsAreFoundByNameOfAnyCaseOrBySortNumber)
{
    // Each successful find moves this one object to the matching row, and Properties reads the row
    // it stands on. ASSERT_TRUE therefore ends the test on a miss, before the number of some other
    // row is compared.
    THallTableSetupFX& kinds = THallTableSetupFX::Shared();
    struct Case {
        const char* Name;
        int Number;
    };
    for (const Case& c : {Case{"theatre", 1}, Case{"U-SHAPE", 2}, Case{"Board", 3}}) {
        ASSERT_TRUE(kinds.Find(QString::fromLatin1(c.Name))) << c.Name;
        EXPECT_EQ(kinds.Properties().ConferenceRoomTableNumber(), c.Number) << c.Name;
    }
    EXPECT_FALSE(kinds.Find(QStringLiteral("Cabaret")));
    // Sort number 1 is U-shape; a search by kind number would land on Theatre.
    ASSERT_TRUE(kinds.FindSortNumber(1));
    EXPECT_EQ(kinds.Properties().Text(), "U-shape");
    EXPECT_FALSE(kinds.FindSortNumber(9));
}

} // namespace

} // namespace vendrix
