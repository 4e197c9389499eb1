// The links of arrangement lines on both engines: room and booking-line links
// added once, copied and moved; department lists saved as the numbers they
// hold; hall links whose hall lines go when no other line uses them; and the
// line lists of a reservation.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"
#include "conference/arrangements/ArrangementReservationConferenceLineXTabFX.h"
#include "conference/arrangements/ArrangementReservationXTabFX.h"
#include "conference/arrangements/ArrangementRoomXTabFX.h"
#include "data/sets/BasicClient.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using ArrangementLinks = TArrangementTest;

// Each case is added in its own unit of work to the same line, FreePacket, so links pile up from
// case to case. The second case repeats the first one's four values and must find the row already
// there: the count stays at 1.
TEST_F(ArrangementLinks, RoomLinksAreAddedOncePerFourValues)
{
    struct Case {
        const char* Name;
        int BookingLine;
        int PacketItem;
        int PlusProduct;
        // The running total on FreePacket after this case, not the number this case adds.
        // Reordering or removing a case changes the totals of those after it.
        int Links;
    };
    // A case differs from the one before it in at most one value, so a rise in the count can be
    // put down to that value: packet item 6 to 7 gives 2, plus-product 0 to 3 gives 3.
    const Case cases[] = {
        {"the same four values", kRoomLine, 6, 0, 1},
        {"again", kRoomLine, 6, 0, 1},
        {"another packet item", kRoomLine, 7, 0, 2},
        {"another plus-product line", kRoomLine, 7, 3, 3},
    };
    for (const Case& c : cases) {
        InUnit([&](TDbState* state) {
            TArrangementRoomXTabFX::Add(state, FreePacket, c.BookingLine, c.PacketItem, c.PlusProduct);
            EXPECT_EQ(TArrangementRoomXTabFX::GetLineCount(state, FreePacket), c.Links) << c.Name;
        });
    }
    InUnit([&](TDbState* state) {
        // Packet item 7 is held by the links of the last two cases; 8 was not linked, so a check
        // that merely looks for links on the line would fail here.
        EXPECT_TRUE(TArrangementRoomXTabFX::IsPacketItemInUse(state, 7));
        EXPECT_FALSE(TArrangementRoomXTabFX::IsPacketItemInUse(state, 8));
        // The booking line comes before the arrangement line here, the reverse of Add. One call
        // takes the three links between the two, whatever their packet item and plus-product line.
        TArrangementRoomXTabFX::DeleteRecord(state, kRoomLine, FreePacket);
        EXPECT_EQ(TArrangementRoomXTabFX::GetLineCount(state, FreePacket), 0);
    });
}

TEST_F(ArrangementLinks, BookingLineLinksAreCopiedOrMovedToAnotherLine)
{
    // Counted before anything runs, so that later comparisons show rows written or lost under
    // whatever line number.
    const int links = Count(QStringLiteral("ArrangementRoomXtab"));
    InUnit([&](TDbState* state) {
        // A source without links is a no-op for both calls: nothing is created for 7100, and
        // Replace does not fail or clear anything.
        TArrangementRoomXTabFX::AddFromLineNumber(state, 7999, 7100); // a line without links
        TArrangementRoomXTabFX::Replace(state, 7998, 7100);
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementRoomXtab")), links);
    // A copy: 7100 gets the same two arrangement lines while kRoomLine keeps its own two, which
    // the count below confirms.
    InUnit([&](TDbState* state) { TArrangementRoomXTabFX::AddFromLineNumber(state, kRoomLine, 7100); });
    EXPECT_EQ(Ints(QStringLiteral("SELECT ArrangementLineNumber FROM ArrangementRoomXtab WHERE Linenumber = 7100"
                                  " ORDER BY ArrangementLineNumber")),
              (QList<int>{Packet, RoomExtra}));
    EXPECT_EQ(Count(QStringLiteral("ArrangementRoomXtab WHERE Linenumber = %1").arg(kRoomLine)), 2);
    // A move: the two links leave kRoomLine and turn up under 7200. This must come after the copy,
    // since the source has none left afterwards.
    InUnit([&](TDbState* state) { TArrangementRoomXTabFX::Replace(state, kRoomLine, 7200); });
    EXPECT_EQ(Count(QStringLiteral("ArrangementRoomXtab WHERE Linenumber = %1").arg(kRoomLine)), 0);
    EXPECT_EQ(Count(QStringLiteral("ArrangementRoomXtab WHERE Linenumber = 7200")), 2);
}

TEST_F(ArrangementLinks, SavedDepartmentsAreTheNumbersTheListHolds)
{
    struct Case {
        const char* Name;
        const char* List;
        QList<int> Links;
    };
    // The cases share one line and build on each other: {5} becomes {1, 2}, then nothing. The
    // second shows that 5 is removed and that the blank before the 2 does no harm; the first shows
    // that duplicates are saved once and that "bar" and 0 are dropped.
    const Case cases[] = {
        {"5 twice, a word and 0", "5,5,bar,0", {5}},
        {"a new list replaces the old", "1, 2", {1, 2}},
        {"an empty list removes all", "", {}},
    };
    for (const Case& c : cases) {
        // The list is separated by commas here, unlike the run-together numbers that
        // TArrangementUtilsMX::SaveDepartments takes.
        InUnit([&](TDbState* state) {
            TArrangementLineDepartmentXtabFX::SaveDepartments(state, Packet, QString::fromLatin1(c.List));
        });
        EXPECT_EQ(Ints(QStringLiteral("SELECT FK_DepartmentNumber FROM ArrangementLineDepartmentXTab"
                                      " WHERE FK_ArrangementLineNumber = %1 ORDER BY FK_DepartmentNumber")
                           .arg(Packet)),
                  c.Links)
            << c.Name;
    }
}

TEST_F(ArrangementLinks, DepartmentsReadAsNumbersRunTogetherAndKeysWithCommas)
{
    // Both strings start filled, so the empty results below prove that GetDepartments overwrites
    // its outputs even for a line without departments.
    QString numbers = QStringLiteral("x");
    QString keys = QStringLiteral("x");
    TArrangementLineDepartmentXtabFX::GetDepartments(Packet, numbers, keys);
    EXPECT_EQ(numbers, QString());
    EXPECT_EQ(keys, QString());
    // Joins department 2, which FreeExtra already has, so that the order and the separators of two
    // entries can be seen.
    Department(FreeExtra, 1);
    TArrangementLineDepartmentXtabFX::GetDepartments(FreeExtra, numbers, keys);
    // Run together, "12" does not tell departments 1 and 2 from a single 12; the keys with their
    // comma do.
    EXPECT_EQ(numbers, QStringLiteral("12"));
    EXPECT_EQ(keys, QStringLiteral("1,2"));
    InUnit([&](TDbState* state) {
        EXPECT_TRUE(TArrangementLineDepartmentXtabFX::Exists(state, FreeExtra, 1));
        TArrangementLineDepartmentXtabFX::Remove(state, FreeExtra, 1, nullptr); // no dataset: nothing
        EXPECT_TRUE(TArrangementLineDepartmentXtabFX::Exists(state, FreeExtra, 1));
        TArrangementLineDepartmentXtabFX::DeleteRecords(state, FreeExtra);
        // Asks for department 2, which no earlier step tried to remove, so it is DeleteRecords
        // that took it.
        EXPECT_FALSE(TArrangementLineDepartmentXtabFX::Exists(state, FreeExtra, 2));
    });
}

TEST_F(ArrangementLinks, AHallLineGoesWithItsLastArrangementLine)
{
    // Hall line 8001 is shared by the room-bound extra and the free packet line.
    HallLink(RoomExtra, 8001);
    // Now 8001 has two users and 8000 has just RoomExtra. That difference decides which of them
    // survives when RoomExtra's links are deleted.
    HallLink(FreePacket, 8001);
    // The related hall line is found through a shared arrangement line: 8000 and 8001 both hang on
    // RoomExtra. For 8002, which shares none, the answer is 0.
    EXPECT_EQ(TArrangementReservationConferenceLineXTabFX::GetRelatedHallLineID(8000), 8001);
    EXPECT_EQ(TArrangementReservationConferenceLineXTabFX::GetRelatedHallLineID(8002), 0);
    InUnit([&](TDbState* state) {
        // The times are written while RoomExtra still has its hall links. The delete that follows
        // removes them, and with them the way from the line to its hall lines.
        TArrangementReservationConferenceLineXTabFX::UpdateHalltimes(state, RoomExtra, QStringLiteral("09:15"),
                                                                     QStringLiteral("11:45"));
        TArrangementReservationConferenceLineXTabFX::DeleteRecords(state, RoomExtra);
    });
    EXPECT_EQ(
        Count(
            QStringLiteral("ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = %1").arg(RoomExtra)),
        0);
    // 8000 lost its last user and went; 8001 is still held by FreePacket and stays, with the new
    // times checked next.
    EXPECT_EQ(Ints(QStringLiteral("SELECT ReservationConfLineNumber FROM ReservationConferenceLine")),
              (QList<int>{8001}));
    EXPECT_EQ(
        Count(QStringLiteral("ReservationConferenceLine WHERE ArrivalTime = '09:15' AND DepartureTime = '11:45'")), 1);
    // Links to a hall line already gone still go, without an error.
    db.Exec("DELETE FROM ReservationConferenceLine");
    InUnit([&](TDbState* state) {
        // The check reads the links and not the hall lines: the hall table has just been emptied,
        // yet FreePacket's link still answers for 8001.
        EXPECT_TRUE(TArrangementReservationConferenceLineXTabFX::ExistsHallLineID(state, 8001));
        EXPECT_NO_THROW(TArrangementReservationConferenceLineXTabFX::DeleteRecords(state, FreePacket));
        EXPECT_FALSE(TArrangementReservationConferenceLineXTabFX::ExistsHallLineID(state, 8001));
        // A link to 8003 can be added although the hall table holds no such row at this point.
        TArrangementReservationConferenceLineXTabFX::AddArrangementLineHallRelation(state, FreePacket, 8003);
        EXPECT_TRUE(
            TArrangementReservationConferenceLineXTabFX::ExistsArrangementLineHallRelation(state, FreePacket, 8003));
    });
}

TEST_F(ArrangementLinks, AHallLineThatCannotBeDeletedIsReportedAndTheOthersGo)
{
    // RoomExtra is now the sole user of both 8000 and 8001, so both are due for deletion and one
    // refusal can be told from a general failure.
    HallLink(RoomExtra, 8001);
    // A trigger refuses to delete hall line 8000.
    if (TTestDatabase::UsePostgres()) {
        // PostgreSQL needs the trigger's body as a function. It returns OLD because a BEFORE
        // DELETE trigger that returns NULL would silently skip the row, and 8001 would then stay
        // as well.
        db.Exec("CREATE FUNCTION KeepHallLine() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                " IF OLD.ReservationConfLineNumber = 8000 THEN RAISE EXCEPTION 'kept'; END IF; RETURN OLD; END $$");
        db.Exec("CREATE TRIGGER KeepHallLine BEFORE DELETE ON ReservationConferenceLine FOR EACH ROW"
                " EXECUTE FUNCTION KeepHallLine()");
    } else {
        // In SQLite, ABORT undoes the failing statement but leaves the transaction open.
        db.Exec("CREATE TRIGGER KeepHallLine BEFORE DELETE ON ReservationConferenceLine"
                " WHEN OLD.ReservationConfLineNumber = 8000 BEGIN SELECT RAISE(ABORT, 'kept'); END");
    }
    bool raised = false;
    InUnit([&](TDbState* state) {
        // Caught inside the unit of work, so the room links can still be deleted in it. In
        // PostgreSQL a failed statement blocks the rest of its transaction unless it is rolled
        // back to a savepoint, so this also tests that the refusal is contained.
        try {
            TArrangementReservationConferenceLineXTabFX::DeleteRecords(state, RoomExtra);
        } catch (const Exception& e) {
            // The message has to name the refused hall line; another error would leave the flag
            // false and fail the test.
            raised = QString::fromUtf8(e.what()).contains(QStringLiteral("8000"));
        }
        // The unit of work goes on after the refused delete.
        TArrangementRoomXTabFX::DeleteRecords(state, RoomExtra);
    });
    EXPECT_TRUE(raised);
    EXPECT_EQ(Ints(QStringLiteral("SELECT ReservationConfLineNumber FROM ReservationConferenceLine")),
              (QList<int>{8000}));
    EXPECT_EQ(LinksOf(RoomExtra), 2); // its person and department stay; hall and room links went
}

TEST_F(ArrangementLinks, AReservationsLineListsLeaveOutWhatTheyAreNotAskedFor)
{
    // Marks FreeExtra alone, so the ware-rule select has exactly one line to find.
    db.Exec(
        QStringLiteral("UPDATE ArrangementLines SET WareHasRule = 1 WHERE ArrangementLineNumber = %1").arg(FreeExtra));
    struct Case {
        const char* Name;
        // A plain function pointer: the lambdas below fit it because they capture nothing.
        void (*Select)(TArrangementReservationXTabFX&);
        QList<int> Lines;
    };
    const Case cases[] = {
        {"with extras", [](TArrangementReservationXTabFX& q) { q.SelectArrLinesForRefno(100, false, true); }, {}},
        {"packet lines only",
         [](TArrangementReservationXTabFX& q) { q.SelectArrLinesForRefno(100, false, false); },
         {}},
        {"with room lines", [](TArrangementReservationXTabFX& q) { q.SelectArrLinesForRefno(100, true, true); }, {}},
        {"packet lines with their room links (none for a free one)",
         [](TArrangementReservationXTabFX& q) { q.SelectArrLinesRoomXtab(100); },
         {}},
        {"with a ware rule", [](TArrangementReservationXTabFX& q) { q.SelectArrLinesWithWareRule(100); }, {}},
    };
    // Matched to the cases by position, so a case added or moved needs the same change here. The
    // comparison includes the order of the lines.
    const QList<QList<int>> expected = {
        {Packet, FreePacket, RoomExtra, FreeExtra},
        {Packet, FreePacket},
        {Packet, FreePacket, RoomExtra, FreeExtra},
        {Packet, FreePacket},
        {FreeExtra},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        TArrangementReservationXTabFX q;
        cases[i].Select(q);
        q.Open();
        QList<int> got;
        for (; !q.Eof(); q.Next()) {
            got << q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
            // Index 3 is the select with room links, the one select whose Modified column is not
            // read. The others must deliver it as 0, meaning that a freshly read row counts as
            // unchanged.
            if (i != 3) {
                EXPECT_EQ(q.FieldByName(QStringLiteral("Modified")).toInt(), 0);
            }
        }
        EXPECT_EQ(got, expected[i]) << cases[i].Name;
    }
    InUnit([&](TDbState* state) { TArrangementReservationXTabFX::DeleteRecords(state, FreeExtra); });
    EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1").arg(FreeExtra)), 0);
}

TEST_F(ArrangementLinks, TheDepartmentListSyncsTheOpenLinks)
{
    TRowSet departments;
    departments.SetFields({{QStringLiteral("Chosen"), ftBoolean},
                           {QStringLiteral("PK"), ftInteger},
                           {QStringLiteral("Number"), ftString}});
    // The three rows cover the ways a link can change. FreeExtra starts with department 2: 1 is
    // chosen and new, 2 is linked but no longer chosen, and 5 is chosen and new.
    departments.LoadRow({true, 1, QStringLiteral("1")});
    departments.LoadRow({false, 2, QStringLiteral("2")});
    departments.LoadRow({true, 5, QStringLiteral("5")});
    InUnit([&](TDbState* state) {
        TArrangementLineDepartmentXtabFX links(state);
        links.SelectArrangementLineDepartments(state, FreeExtra);
        // The links must be open first, since the sync works on the loaded rows.
        links.Client().Open();
        // Returns the Number texts of the chosen rows run together, 1 and 5 giving "15".
        EXPECT_EQ(links.UpdateByDepartmentList(departments, QStringLiteral("Chosen"), QStringLiteral("PK"),
                                               QStringLiteral("Number"), FreeExtra),
                  QStringLiteral("15"));
        // The sync changes the rows in memory; this call writes them to the table, within the same
        // unit of work.
        EXPECT_TRUE(links.Client().ExtApplyUpdates());
    });
    EXPECT_EQ(Ints(QStringLiteral("SELECT FK_DepartmentNumber FROM ArrangementLineDepartmentXTab"
                                  " WHERE FK_ArrangementLineNumber = %1 ORDER BY FK_DepartmentNumber")
                       .arg(FreeExtra)),
              (QList<int>{1, 5}));
}

} // namespace

} // namespace vendrix
