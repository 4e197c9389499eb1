// The generated lines and departments users deleted, on both engines: the six
// lookups of a regenerated line, the deleted pieces counted once per deletion,
// the clean-ups that carry on after a failure, moves and name-list copies.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Puts stored deletions next to a regenerated line and asks the deleted-lines classes whether the
// two match. AddDeleted writes the stored row on the test's own connection, Line builds the
// parameters of the line asked about, and a test changes the fields that its lookup should or
// should not care about.
class ArrangementDeleted : public TArrangementTest {
protected:
    // The defaults agree with what Line builds in date, time, packet item, packet ware, text and
    // price, but not in booking line: 7000 here against 7100 there. A row with untouched defaults
    // is therefore a deletion of the head (guest 0) that can match by its content but not by its
    // booking line.
    struct TDeleted {
        int Guest = 0;
        int Line = kRoomLine;
        QString Date = QStringLiteral("20240112");
        QString Time = QStringLiteral("07:30");
        int PacketItem = 5;
        QString PacketItemTime = QStringLiteral("07:30");
        int PacketItemWare = 50;
        QString PacketItemWareText = QStringLiteral("Breakfast");
        double PacketItemPrice = 10.0;
        int Pieces = 2;
        int Ware = 50;
    };

    void AddDeleted(const TDeleted& ARow)
    {
        // The reference is the literal 100, the same reservation as kReference, so a row can
        // differ by person and line but not by reservation.
        db.Exec("INSERT INTO ArrangementLinesDeleted (ReferenceNumber, GuestNumber, LineNumber, Date, Time,"
                " PacketItemNumber, PacketItemTime, PacketItemWarenumber, PacketItemWareText, PacketItemPrice, Pieces,"
                " WareNumber, LastUpdDateStamp) VALUES (100, :g, :l, :d, :t, :i, :it, :iw, :iwt, :ip, :n, :w,"
                " CURRENT_TIMESTAMP)",
                P({{"g", ARow.Guest},
                   {"l", ARow.Line},
                   {"d", ARow.Date},
                   {"t", ARow.Time},
                   {"i", ARow.PacketItem},
                   {"it", ARow.PacketItemTime},
                   {"iw", ARow.PacketItemWare},
                   {"iwt", ARow.PacketItemWareText},
                   {"ip", ARow.PacketItemPrice},
                   {"n", ARow.Pieces},
                   {"w", ARow.Ware}}));
    }

    // A generated breakfast of a person on another booking line.
    TArrangementLineParams Line(TDbState* AState, int AGuest)
    {
        // DepartureTime keeps its default here. The department tests set it themselves, because
        // their stored rows carry 08:00.
        TArrangementLineParams p;
        p.State = AState;
        p.ReferenceNumber = kReference;
        p.GuestNumber = AGuest;
        p.LineNumber = 7100;
        p.Date = QStringLiteral("20240112");
        p.Time = QStringLiteral("07:30");
        p.PacketItemNumber = 5;
        p.PacketItemTime = QStringLiteral("07:30");
        p.PacketItemWareNumber = 50;
        p.PacketItemWaretext = QStringLiteral("Breakfast");
        p.PacketItemPrice = 10.0;
        p.WareNumber = 50;
        p.Price = 10.0;
        return p;
    }
};

// Each case stores exactly one row and asks once, so the answer can only come from that row. The
// fields that would let another lookup match are changed on purpose; a new case has to do the
// same, or it passes through the wrong lookup.
TEST_F(ArrangementDeleted, ALineCountsAsDeletedByTheSixLookups)
{
    struct Case {
        const char* Name;
        TDeleted Row;
        int Guest;
        QString Time;
        bool Deleted;
    };
    TDeleted head;
    TDeleted otherItem; // found only by lookup 1: same packet ware, text and price
    otherItem.PacketItem = 9;
    otherItem.Line = 7300;
    TDeleted onLine; // lookup 3: the booking line of the person
    onLine.Guest = 2;
    onLine.Line = 7100;
    TDeleted onLineWare = onLine; // lookup 4: by packet ware on the booking line
    onLineWare.PacketItem = 9;
    TDeleted ofPerson; // lookup 5: the person's own on another booking line
    ofPerson.Guest = 1;
    ofPerson.Line = 7300;
    // Packet ware 51 instead of 50 shuts out the lookups by ware, and 08:00 against 07:30 those by
    // the line's time. PacketItem 5 and PacketItemTime 07:30 still agree, and guest 0 makes it the
    // head's.
    TDeleted headOtherTime = head; // lookup 6: the head's whatever the line's time
    headOtherTime.Time = QStringLiteral("08:00");
    headOtherTime.PacketItemWare = 51;
    headOtherTime.Line = 7300;
    // Same as the head's row except for the day, 11 instead of 12 January: a deletion holds for
    // its own date, even when it is the head's.
    TDeleted otherDay = head;
    otherDay.Date = QStringLiteral("20240111");
    const Case cases[] = {
        {"a head deletion counts for every person", head, 1, QStringLiteral("07:30"), true},
        {"lookup 1 by the packet ware", otherItem, 1, QStringLiteral("07:30"), true},
        {"a blank time skips lookups 1 and 2", otherItem, 1, QStringLiteral(" "), false},
        {"lookup 3 by the booking line", onLine, 1, QStringLiteral(" "), true},
        {"lookup 4 by the booking line's packet ware", onLineWare, 1, QStringLiteral(" "), true},
        {"lookup 5 by the person", ofPerson, 1, QStringLiteral(" "), true},
        {"lookup 5 is the person's own", ofPerson, 2, QStringLiteral(" "), false},
        {"lookup 6 by the head for a person", headOtherTime, 2, QStringLiteral("07:30"), true},
        {"another day", otherDay, 1, QStringLiteral("07:30"), false},
    };
    for (const Case& c : cases) {
        // Without this the row of the case before would still be there, and a case expecting false
        // could find it.
        db.Exec("DELETE FROM ArrangementLinesDeleted");
        AddDeleted(c.Row);
        InUnit([&](TDbState* state) {
            TArrangementLineParams p = Line(state, c.Guest);
            // Replaces the line's own time only; PacketItemTime stays 07:30. A single space stands
            // for a line without a time, which the lookups have to treat as blank.
            p.Time = c.Time;
            EXPECT_EQ(TArrangementLinesDeletedFX::IsArrangementLineUserDeleted(p), c.Deleted) << c.Name;
        });
    }
}

// Rows that differ only in the person and carry the same pieces are one deletion written for two
// persons, so 2 and 2 give 2. Different pieces are separate deletions and add up: 2 and 3 give 5.
// Asking for person 1 takes person 2's row into account too.
TEST_F(ArrangementDeleted, DeletedPiecesCountEachDeletionOnce)
{
    struct Case {
        const char* Name;
        int First;
        int Second;
        int Pieces;
    };
    const Case cases[] = {{"2 and 2 for two persons", 2, 2, 2}, {"2 and 3", 2, 3, 5}};
    for (const Case& c : cases) {
        db.Exec("DELETE FROM ArrangementLinesDeleted");
        TDeleted one;
        one.Guest = 1;
        one.Pieces = c.First;
        TDeleted two;
        two.Guest = 2;
        two.Pieces = c.Second;
        AddDeleted(one);
        AddDeleted(two);
        InUnit([&](TDbState* state) {
            // The last argument makes no difference for these rows, so both values are held to the
            // same expected count.
            EXPECT_EQ(TArrangementLinesDeletedFX::GetArrangementLineUserDeletedPieces(Line(state, 1), false), c.Pieces)
                << c.Name;
            EXPECT_EQ(TArrangementLinesDeletedFX::GetArrangementLineUserDeletedPieces(Line(state, 1), true), c.Pieces)
                << c.Name;
        });
    }
}

// Three rows alike but for the person: the head, person 1 and person 2. Unforced clearing removes
// person 1's and leaves two; forced clearing removes the remaining two, although person 1, whose
// number is passed again, has none left.
TEST_F(ArrangementDeleted, ClearingTakesThePersonsRowsOrTheReservationsWhenForced)
{
    for (int guest : {0, 1, 2}) {
        TDeleted row;
        row.Guest = guest;
        AddDeleted(row);
    }
    InUnit([&](TDbState* state) {
        EXPECT_TRUE(TArrangementLinesDeletedFX::ExistsDeletedLines(state, kReference, 1));
        TArrangementLinesDeletedFX::ClearArrangementLineUserDeleted(state, kReference, 1, false);
        // False although the head's row is still stored: ExistsDeletedLines answers for the person
        // asked about and does not fall back on the head, unlike IsArrangementLineUserDeleted.
        EXPECT_FALSE(TArrangementLinesDeletedFX::ExistsDeletedLines(state, kReference, 1));
        EXPECT_TRUE(TArrangementLinesDeletedFX::ExistsDeletedLines(state, kReference, 2));
    });
    // Counted after InUnit has committed, because Count reads on the test's own connection.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDeleted")), 2);
    InUnit([&](TDbState* state) {
        TArrangementLinesDeletedFX::ClearArrangementLineUserDeleted(state, kReference, 1, true);
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDeleted")), 0);
}

TEST_F(ArrangementDeleted, TheHeadsRowsAreCopiedToANameListPersonOnce)
{
    TDeleted room;
    AddDeleted(room);
    TDeleted hall; // a deletion on a hall line stays the head's
    hall.Line = 8000;
    hall.Date = QStringLiteral("20240111");
    AddDeleted(hall);
    // The second run is the real check: it finds person 2's copy from the first and must not add
    // another, so the list below holds a single 7100.
    for (int run = 0; run < 2; ++run)
        InUnit([&](TDbState* state) {
            TArrangementLinesDeletedFX::UpdateDeletedLinesForNamelist(state, kReference, 2, 7100);
        });
    EXPECT_EQ(Ints(QStringLiteral("SELECT LineNumber FROM ArrangementLinesDeleted WHERE GuestNumber = 2")),
              (QList<int>{7100}));
    // The copy takes over the pieces and the date of the head's row but not its price of 10, which
    // is stored as NULL.
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDeleted WHERE GuestNumber = 2 AND PacketItemPrice IS NULL"
                                   " AND Pieces = 2 AND Date = '20240112'")),
              1);
    InUnit([&](TDbState* state) {
        EXPECT_TRUE(TArrangementLinesDeletedFX::Exists(Line(state, 2)));
        // Takes no person: the booking line, the day, the packet item and its time decide.
        EXPECT_TRUE(TArrangementLinesDeletedFX::IsArrLineLineNumberDeleted(
            state, kReference, 7100, QStringLiteral("20240112"), 5, QStringLiteral("07:30")));
        // Person 2's booking line 7100 is no room line of that person; the head's 7000 is the head's.
        EXPECT_FALSE(TArrangementLinesDeletedFX::ExistsDeletedLinesRL(state, kReference, 2));
        EXPECT_TRUE(TArrangementLinesDeletedFX::ExistsDeletedLinesRL(state, kReference, 0));
        // The parameters name the row by its old date, 12 January, and the separate argument is
        // the day it moves to.
        TArrangementLinesDeletedFX::MoveArrangementlineDeletedDate(state, Line(state, 2), QDate(2024, 1, 13));
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDeleted WHERE GuestNumber = 2 AND Date = '20240113'")), 1);
}

// Four rows go in: person 1 on 7000 and 8000, person 2 and the head on 7400, which is neither a
// room line nor a hall line. The three clean-ups then run one after another on what the previous
// one left, so their order matters to the expected lists.
TEST_F(ArrangementDeleted, CleanUpsKeepHallLinesAndRoomLinesThatExist)
{
    TDeleted onRoomLine;
    onRoomLine.Guest = 1;
    AddDeleted(onRoomLine); // 7000 is a room line
    TDeleted onHallLine;
    onHallLine.Guest = 1;
    onHallLine.Line = 8000; // a hall line of the reservation
    AddDeleted(onHallLine);
    TDeleted orphan;
    orphan.Guest = 2;
    orphan.Line = 7400;
    AddDeleted(orphan);
    TDeleted headsOrphan = orphan;
    headsOrphan.Guest = 0;
    AddDeleted(headsOrphan);
    InUnit([&](TDbState* state) { TArrangementLinesDeletedFX::CleanupOrphantDeletedLines(state, kReference); });
    EXPECT_EQ(Ints(QStringLiteral("SELECT LineNumber FROM ArrangementLinesDeleted ORDER BY GuestNumber, LineNumber")),
              (QList<int>{7400, 7000, 8000}));
    InUnit(
        [&](TDbState* state) { TArrangementLinesDeletedFX::DeleteArrDeletedLineForRoomlines(state, kReference, 1); });
    // Removing person 1's deletions for room lines takes 7000 and leaves 8000, which has to be
    // deleted by its own number in the next step.
    EXPECT_EQ(Ints(QStringLiteral("SELECT LineNumber FROM ArrangementLinesDeleted WHERE GuestNumber = 1")),
              (QList<int>{8000}));
    InUnit([&](TDbState* state) { TArrangementLinesDeletedFX::DeleteArrangementLineForLineNumber(state, 8000); });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDeleted WHERE LineNumber = 8000")), 0);
}

TEST_F(ArrangementDeleted, AFailedCleanUpIsReportedAndTheUnitOfWorkGoesOn)
{
    // Dropping the table makes the clean-ups' statements fail for certain. Some engines refuse
    // further statements in a transaction after an error, so saving the note in the same unit
    // shows that the failure was contained and not merely swallowed.
    db.Exec("DROP TABLE ArrangementLinesDeleted");
    InUnit([&](TDbState* state) {
        EXPECT_NO_THROW(TArrangementLinesDeletedFX::DeleteArrangementLineForLineNumber(state, kRoomLine));
        EXPECT_NO_THROW(TArrangementLinesDeletedFX::CleanupOrphantDeletedLines(state, kReference));
        TArrangementLineFX::SaveArrangementLineNote(state, Packet, QStringLiteral("kept"));
    });
    // Read after the commit, so the note must have survived the whole unit, not just been accepted
    // inside it.
    EXPECT_EQ(TArrangementLineFX::NoteGet(Packet), QStringLiteral("kept"));
}

TEST_F(ArrangementDeleted, ARemovedDepartmentIsForgottenForEveryPersonWhenAskedForTheHead)
{
    // Two rows that differ in the person alone, both for department 2, so a removal for one person
    // can be told apart from one for everybody.
    for (int guest : {1, 2})
        db.Exec("INSERT INTO ArrangementLinesDepDeleted (ReferenceNumber, GuestNumber, LineNumber, Date, Time,"
                " DepartureTime, PacketItemNumber, PacketItemTime, WareNumber, Price, FK_DepartmentNumber)"
                " VALUES (100, :g, 7100, '20240112', '07:30', '08:00', 5, '07:30', 50, 10, 2)",
                P({{"g", guest}}));
    InUnit([&](TDbState* state) {
        TArrangementLineParams p = Line(state, 1);
        // Set to the 08:00 of the stored rows; Line leaves it out.
        p.DepartureTime = QStringLiteral("08:00");
        EXPECT_TRUE(TArrangementLinesDepDeletedFX::Exists(p, 2));
        EXPECT_FALSE(TArrangementLinesDepDeletedFX::Exists(p, 1));
        TArrangementLinesDepDeletedFX::Remove(p, 2);
        EXPECT_FALSE(TArrangementLinesDepDeletedFX::Exists(p, 2));
        // Same parameters, other person: the removal for person 1 must have left this row, which
        // the move below then needs.
        p.GuestNumber = 2;
        EXPECT_TRUE(TArrangementLinesDepDeletedFX::Exists(p, 2));
        TArrangementLinesDepDeletedFX::MoveArrangementlineDepDeletedDate(state, p, QDate(2024, 1, 13));
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDepDeleted WHERE Date = '20240113'")), 1);
    // Brings person 2's moved row back to 12 January, and the insert after it restores person 1's,
    // so the removal for the head starts again from two matching rows.
    db.Exec("UPDATE ArrangementLinesDepDeleted SET Date = '20240112'");
    db.Exec("INSERT INTO ArrangementLinesDepDeleted (ReferenceNumber, GuestNumber, LineNumber, Date, Time,"
            " DepartureTime, PacketItemNumber, PacketItemTime, WareNumber, Price, FK_DepartmentNumber)"
            " VALUES (100, 1, 7100, '20240112', '07:30', '08:00', 5, '07:30', 50, 10, 2)");
    InUnit([&](TDbState* state) {
        // Guest 0 has no row of its own here. Asking for the head makes Remove take the rows of
        // persons 1 and 2 together, hence the count of 0.
        TArrangementLineParams p = Line(state, 0);
        p.DepartureTime = QStringLiteral("08:00");
        TArrangementLinesDepDeletedFX::Remove(p, 2);
    });
    EXPECT_EQ(Count(QStringLiteral("ArrangementLinesDepDeleted")), 0);
    // Runs on a table that is already empty, so this step fails only if an exception comes out of
    // it.
    InUnit([&](TDbState* state) { TArrangementLinesDepDeletedFX::ClearDeletedDeps(state, kReference); });
}

} // namespace

} // namespace vendrix
