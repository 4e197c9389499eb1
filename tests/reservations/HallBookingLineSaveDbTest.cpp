// A person's hall lines and their product notes saved with the reservation, on
// both engines: written by TMainReservation::ApplyUpdates in the caller's unit of
// work, kept only when it commits.

#include "MainReservationFixture.h"
#include "reservations/model/MainReservation.h"
#include "schema/defs/NotesDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"

namespace vendrix {

namespace {

// Seeds one hall line with a note, then runs the same edit twice: first in a unit of work that is
// dropped, then in one that is committed. ChangeAndSave holds the whole edit, a line added and an
// old note changed, so both runs differ in nothing but the final Commit. Its opening check expects
// exactly one hall line, so the dropped run has to come first; after a committed one the check
// would fail.
class HallBookingLineSave : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        db.CreateTable(OrvantaDef().ReservationConferenceLine());
        db.CreateTable(OrvantaDef().Notes());
        // Numbers for new notes start at 800, clear of the seeded 71.
        TIdentityFX::CreateIdentity(idtNotes, -1, 800, nullptr);
        // The head's hall line 1 with note 71.
        db.Exec("INSERT INTO Notes (NoteNumber, PlainContents, RTFContents) VALUES (71, 'Coffee', '{Coffee}')");
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, ScreenLine, ProductNoteNumber)"
                " VALUES (1, 500, 0, '20240502', '09:00', '20240502', '12:00', 1, 71)");
    }

    // Reservation 500 in a unit of work: a new hall line with a note, line 1's
    // note changed, saved by the reservation; committed or not.
    void ChangeAndSave(bool ACommit)
    {
        TXStateGuard work(QStringLiteral("HallBookingLineSave"));
        {
            // This scope destroys the reservation before the unit of work is committed or dropped.
            TMainReservation reservation(work.State());
            reservation.SetSearchReferenceNumber(500);
            reservation.Open();
            ASSERT_TRUE(reservation.Active());
            TConfRoomBookingLine& halls = reservation.Guest().ConfRoomLines();
            ASSERT_EQ(halls.Count(), 1);
            halls.Insert();
            halls.SetArrivalDate(QDate(2024, 5, 3));
            halls.SetArrivalTime(QTime(8, 30));
            halls.SetDepartureDate(QDate(2024, 5, 3));
            halls.SetDepartureTime(QTime(16, 0));
            halls.SetScreenLine(2);
            halls.SetProductNote({QStringLiteral("{Projector}"), QStringLiteral("Projector")});
            halls.Post();
            ASSERT_TRUE(halls.find(1));
            halls.SetProductNote({QStringLiteral("{Tea}"), QStringLiteral("Tea")});
            // There is no Post after this second change, so ApplyUpdates has to take it up as it
            // stands.
            ASSERT_TRUE(halls.UpdatesPending() || halls.Modified());
            reservation.ApplyUpdates();
        }
        // Without Commit the guard ends with the work still open, and the test expects nothing of
        // it to remain.
        if (ACommit)
            work.Commit();
    }
};

} // namespace

TEST_F(HallBookingLineSave, LinesAndNotesAreWrittenInTheReservationsUnitOfWork)
{
    ChangeAndSave(false);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationConferenceLine"), 1) << "rolled back: no new line";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Notes"), 1) << "rolled back: no new note";
    {
        QSqlQuery kept = db.Exec("SELECT PlainContents FROM Notes WHERE NoteNumber = 71");
        ASSERT_TRUE(kept.next());
        EXPECT_EQ(kept.value(0).toString(), QStringLiteral("Coffee")) << "rolled back: the old text";
    }

    ChangeAndSave(true);
    // The inner join drops a line that has no note, so two rows prove that both lines have theirs.
    // Ordering by ScreenLine puts the seeded line (1) before the new one (2).
    QSqlQuery q = db.Exec("SELECT L.ReservationConfLineNumber, L.ArrivalTime, N.PlainContents, N.RTFContents"
                          " FROM ReservationConferenceLine L INNER JOIN Notes N ON N.NoteNumber = L.ProductNoteNumber"
                          " ORDER BY L.ScreenLine");
    struct Row {
        QString ArrivalTime;
        QString Plain;
        QString Rtf;
    };
    QList<Row> rows;
    QList<int> numbers;
    while (q.next()) {
        numbers << q.value(0).toInt();
        rows << Row{q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    }
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(numbers.at(0), 1);
    EXPECT_EQ(rows.at(0).Plain, QStringLiteral("Tea"));
    // A lower bound, because the dropped run may already have used up a number of the series.
    EXPECT_GE(numbers.at(1), 5000) << "the new line's number comes from the room line series";
    EXPECT_EQ(rows.at(1).ArrivalTime, QStringLiteral("08:30"));
    EXPECT_EQ(rows.at(1).Plain, QStringLiteral("Projector"));
    EXPECT_EQ(rows.at(1).Rtf, QStringLiteral("{Projector}"));
}

} // namespace vendrix
