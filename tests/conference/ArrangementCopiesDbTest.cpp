// Single lines copied and changes carried, on both engines: an extra copied to
// another day, a hall line's lines following its new start, a line's change
// carried to its twins on the sub-reservations with a follow-up, the stay's
// first and last day and the key-card add-ons.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineCopyFX.h"
#include "conference/arrangements/ArrangementTL.h"
#include "reservations/ReservationArrangements.h"
#include "schema/DatabaseSchema.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the operations that copy, shift and compare arrangement lines by calling them on the
// fixture's reservation and reading the tables back with plain SQL. Calls that write run inside
// InUnit, which hands them the database state to work on, and the checks follow once it has
// returned. Expected values rest on the fixture's lines and on lines a test adds itself, so
// changing the fixture's days, times or wares changes the results here.
class ArrangementCopies : public TArrangementTest {
protected:
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // Joins start and end as "13:00-13:30". Joining with a NULL gives NULL, so a line without an
    // end is read through its Time column alone.
    QString Times(int ALine)
    {
        return Text(QStringLiteral("SELECT Time || '-' || DepartureTime FROM ArrangementLines"
                                   " WHERE ArrangementLineNumber = %1")
                        .arg(ALine));
    }
};

// Tries the refused copies first, against one line count taken at the start, and then a copy that
// succeeds, whose row and links are checked table by table.
TEST_F(ArrangementCopies, AnExtraIsCopiedToAnotherDayAsAFreeExtraOfItsPerson)
{
    const int before = Count(QStringLiteral("ArrangementLines"));
    struct Case {
        const char* Name;
        int Line;
        QDate Day;
    };
    // Each case must leave the count unchanged: the target equals the line's own day, the line
    // belongs to a packet, or number 0 names no line.
    const Case nothing[] = {
        {"its own day", FreeExtra, QDate(2024, 1, 12)},
        {"a packet line", FreePacket, QDate(2024, 1, 14)},
        {"no line", 0, QDate(2024, 1, 14)},
    };
    for (const Case& c : nothing) {
        InUnit([&](TDbState* AState) { TArrangementLineCopyFX::CopyArrangementLineToDate(AState, c.Line, c.Day); });
        EXPECT_EQ(Count(QStringLiteral("ArrangementLines")), before) << c.Name;
    }
    // The room-bound extra of person 1 (department 1, hall line 8000) to 14 January.
    InUnit([&](TDbState* AState) {
        TArrangementLineCopyFX::CopyArrangementLineToDate(AState, RoomExtra, QDate(2024, 1, 14));
    });
    ASSERT_EQ(Count(QStringLiteral("ArrangementLines")), before + 1);
    // Exactly one line was added, as asserted just above, so the highest number is the copy's.
    const int copy = Scalar(QStringLiteral("SELECT MAX(ArrangementLineNumber) FROM ArrangementLines"));
    // COALESCE keeps the joined text from turning NULL when the copy has no packet item. The cut
    // to 19 characters ends right after the first digit of the price, so 8, 8.0 and 8.00 compare
    // alike; the packet item falls behind the cut and is checked separately below.
    EXPECT_EQ(Text(QStringLiteral("SELECT Date || ' ' || Time || ' ' || WareNumber || ' ' || TotalPrice ||"
                                  " ' ' || COALESCE(PacketItemNumber, -1) FROM ArrangementLines"
                                  " WHERE ArrangementLineNumber = %1")
                       .arg(copy))
                  .left(19),
              QStringLiteral("20240114 23:00 52 8"));
    // The copy keeps its person and its department.
    EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1 AND GuestNumber = 1"
                                   " AND ReferenceNumber = 100")
                        .arg(copy)),
              1);
    EXPECT_EQ(Count(QStringLiteral("ArrangementLineDepartmentXTab WHERE FK_ArrangementLineNumber = %1"
                                   " AND FK_DepartmentNumber = 1")
                        .arg(copy)),
              1);
    // The ties to the room and to the hall line are dropped, as they belong to the original's day.
    // With the empty packet item this makes the copy a free extra.
    EXPECT_EQ(Count(QStringLiteral("ArrangementRoomXtab WHERE ArrangementLineNumber = %1").arg(copy)), 0);
    EXPECT_EQ(
        Count(QStringLiteral("ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = %1").arg(copy)),
        0);
    EXPECT_EQ(
        Count(
            QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1 AND PacketItemNumber IS NULL").arg(copy)),
        1);
}

TEST_F(ArrangementCopies, AHallLinesLinesFollowItsNewStart)
{
    // The last value is the packet item, left NULL here. The end is not among the values, so it is
    // set by the updates that follow, and the third line is left without one.
    const int coffee = AddLine({"20240111", "09:30", 50, 4.0, 1, QVariant()});
    const int lunch = AddLine({"20240111", "12:00", 51, 4.0, 1, QVariant()});
    const int open = AddLine({"20240111", "11:00", 51, 4.0, 1, QVariant()});
    db.Exec("UPDATE ArrangementLines SET DepartureTime = '10:00' WHERE ArrangementLineNumber = :l", P({{"l", coffee}}));
    db.Exec("UPDATE ArrangementLines SET DepartureTime = '13:30' WHERE ArrangementLineNumber = :l", P({{"l", lunch}}));
    for (int line : {coffee, lunch, open})
        HallLink(line, 8100);
    // From 09:00 to 13:00: each line starts at 13:00 and keeps its length.
    InUnit([&](TDbState* AState) {
        // The start is replaced and not shifted by the four hours: coffee from 09:30 to 10:00
        // becomes 13:00 to 13:30, where a shift would give 13:30 to 14:00. The end of 17:00 does
        // not show in the results, because each line ends by its own length.
        TArrangementLineCopyFX::UpdateArrangementTimes(AState, 8100, QDateTime(QDate(2024, 1, 11), QTime(13, 0)),
                                                       QDateTime(QDate(2024, 1, 11), QTime(17, 0)));
    });
    EXPECT_EQ(Times(coffee), QStringLiteral("13:00-13:30"));
    // Lunch lasted 90 minutes, from 12:00 to 13:30, and so ends at 14:30.
    EXPECT_EQ(Times(lunch), QStringLiteral("13:00-14:30"));
    // A line without an end has no length to keep.
    EXPECT_EQ(Text(QStringLiteral("SELECT Time FROM ArrangementLines WHERE ArrangementLineNumber = %1").arg(open)),
              QStringLiteral("11:00"));
    // The hall line 8000 of the room-bound extra was not asked.
    EXPECT_EQ(Text(QStringLiteral("SELECT Time FROM ArrangementLines WHERE ArrangementLineNumber = %1").arg(RoomExtra)),
              QStringLiteral("23:00"));
}

// Compares a twin that differs from the source with one that already matches it, then repeats the
// call with a blank list of reservations.
TEST_F(ArrangementCopies, AChangeIsCarriedToTheTwinsOnTheSubReservations)
{
    {
        TXStateGuard work(QStringLiteral("ArrangementCopies.FollowUps"));
        // The follow-up is written to tables of its own, so they are created and committed before
        // the call that needs them.
        TDatabaseSchema::CreateTables(work.State(),
                                      {QStringLiteral("FollowUp"), QStringLiteral("ReservationFollowUpXTab"),
                                       QStringLiteral("FollowupRoomsXtab"), QStringLiteral("ReservationsExt")});
        work.Commit();
    }
    // Main course 500 with the sub-reservations 100, 101 and 102; the source is
    // 100's breakfast, served at 09:00 in hall A.
    for (int sub : {100, 101, 102})
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (500, :s)",
                P({{"s", sub}}));
    // Builds lines alike in day, ware, price and packet item 7, so that they count as twins; just
    // the actual time and place vary. IsUserModified starts at 0, so a 1 found later comes from
    // the call under test.
    const auto packetLine = [&](int AReference, const char* ATime, const char* APlace) {
        const int line = AddLine({"20240111", ATime, 50, 10.0, 1, 7});
        db.Exec("UPDATE ArrangementLines SET PacketItemWareNumber = 50, PacketItemTime = '08:00', PacketItemPrice = 10,"
                " PlaceText = :p, IsUserModified = 0 WHERE ArrangementLineNumber = :l",
                P({{"p", QLatin1String(APlace)}, {"l", line}}));
        Person(line, 0, AReference);
        return line;
    };
    const int source = packetLine(100, "09:00", "Hall A");
    const int changed = packetLine(101, "08:00", "Bar");
    const int same = packetLine(102, "09:00", "Hall A");
    TArrangementMultiRes params;
    params.SrcArrangementLineNumber = source;
    params.MainCourseRefno = 500;
    // Reservation 100 is left out of the list, since it holds the source line itself.
    params.RefNosToChangeCSV = QStringLiteral("101,102");
    InUnit([&](TDbState* AState) {
        // The state belongs to the running unit of work, so it is set inside each one and not once
        // along with the other parameters.
        params.State = AState;
        TArrangementLineCopyFX::UpdateArrLineMultiReservations(params);
    });
    EXPECT_EQ(Text(QStringLiteral("SELECT Time || ' ' || PlaceText FROM ArrangementLines WHERE ArrangementLineNumber"
                                  " = %1")
                       .arg(changed)),
              QStringLiteral("09:00 Hall A"));
    EXPECT_EQ(
        Count(QStringLiteral("ArrangementLines WHERE IsUserModified = 1 AND ArrangementLineNumber = %1").arg(changed)),
        1);
    // The twin on 102 has the source's time and place already. It is neither marked as changed by
    // a user nor given a follow-up, so a repeated change leaves no noise behind.
    EXPECT_EQ(
        Count(QStringLiteral("ArrangementLines WHERE IsUserModified = 1 AND ArrangementLineNumber = %1").arg(same)), 0);
    // The note lists just the fields that differed, one to a line with its old and new value, and
    // each line ends with a carriage return and a line feed.
    EXPECT_EQ(Text(QStringLiteral("SELECT F.Note FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                                  " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 101")),
              QStringLiteral("Multichanged arrangementline: \r\nFrom Time: 08:00 to Time: 09:00\r\n"
                             "From Place: Bar to Place: Hall A\r\n"));
    EXPECT_EQ(Count(QStringLiteral("ReservationFollowUpXTab WHERE ReferenceNumber = 102")), 0);
    // No sub-reservation to change: nothing is read or written.
    params.RefNosToChangeCSV = QStringLiteral("  ");
    InUnit([&](TDbState* AState) {
        params.State = AState;
        TArrangementLineCopyFX::UpdateArrLineMultiReservations(params);
    });
    // Still the one follow-up of the first call: a list of nothing but spaces counts as empty.
    EXPECT_EQ(Count(QStringLiteral("FollowUp")), 1);
}

// These calls only read, and the first ones get a null state, so they work outside a unit of work.
TEST_F(ArrangementCopies, TheStayAndTheKeyCardAddOns)
{
    EXPECT_EQ(TArrangementLineCopyFX::GetMinArrangementDate(nullptr, kReference, 0).date(), QDate(2024, 1, 10));
    EXPECT_EQ(TArrangementLineCopyFX::GetMaxArrangementDate(nullptr, kReference, 0).date(), QDate(2024, 1, 13));
    // A reservation without lines has no first day, which comes back as an invalid date; callers
    // have to test for it.
    EXPECT_FALSE(TArrangementLineCopyFX::GetMinArrangementDate(nullptr, 999, 0).isValid());
    // Inserted as 7 and then 3, but expected as ";3;7;", so the numbers come back in order. A
    // semicolon stands on both sides of each number, and a person without add-ons gets an empty
    // text with no semicolon.
    db.Exec("INSERT INTO WareIntKeyCardAddonsXtab (FK_WareNumber, FK_IntKeyCardAddons) VALUES (52, 7), (52, 3)");
    struct Case {
        const char* Name;
        int Guest;
        const char* AddOns;
    };
    const Case cases[] = {
        {"a person with the wine", 1, ";3;7;"},
        {"the head's wares carry none", 0, ""},
        {"a person without lines", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TArrangementLineCopyFX::GetArrangementAddOnsForKeyCard(kReference, c.Guest), QLatin1String(c.AddOns))
            << c.Name;
    // The same answer has to come through the service that the reservations use, here for guest 2.
    EXPECT_EQ(TReservationArrangements::Get()->AddOnsForKeyCard(kReference, 2), QStringLiteral(";3;7;"));
    // The day of the start only, whatever the end: a booking into the next day
    // lists its own day's lines.
    EXPECT_EQ(TArrangementLineCopyFX::GetArrangementLineText(kReference, 0, QDateTime(QDate(2024, 1, 10), QTime(18, 0)),
                                                             QDateTime(QDate(2024, 1, 11), QTime(2, 0))),
              QStringLiteral("07:30 Ware"));
    // An empty time with a valid date counts as midnight, so this asks for the whole of 11
    // January.
    EXPECT_EQ(TArrangementLineCopyFX::GetArrangementLineText(kReference, 0, QDateTime(QDate(2024, 1, 11), QTime()),
                                                             QDateTime(QDate(2024, 1, 11), QTime())),
              QStringLiteral("19:00 Ware"));
    // A day with nothing to list gives an empty text.
    EXPECT_EQ(TArrangementLineCopyFX::GetArrangementLineText(kReference, 0, QDateTime(QDate(2024, 1, 12), QTime()),
                                                             QDateTime(QDate(2024, 1, 12), QTime())),
              QString());
    // A line without hall links may always go.
    InUnit([&](TDbState* AState) { EXPECT_TRUE(TArrangementLineCopyFX::CanDeleteArrangementLine(AState, Packet)); });
}

} // namespace

} // namespace vendrix
