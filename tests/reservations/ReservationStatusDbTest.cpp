// Status reads and writes of reservation rows, the toggles of the front-desk list,
// the hall persons following their head, and the procedures that put a row's stay
// in step with its room lines, take a room off a line and mark related rooms
// occupied.

#include "ReservationUpdatesFixture.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "reservations/ReservationFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomMX.h"

namespace vendrix {

namespace {

// The tests write through a unit of work and check the outcome with separate reads afterwards, so
// the work has to be committed before a check can see it.
class ReservationStatus : public TReservationUpdatesTest {
protected:
    // Runs AWork in a unit of work that is committed.
    template <typename F>
    void InWork(F AWork)
    {
        // A failed EXPECT inside AWork does not stop the commit, but an exception does, because
        // Commit is then never reached.
        TXStateGuard work(QStringLiteral("ReservationStatus.Work"));
        AWork(work.State());
        work.Commit();
    }
    // The column name is pasted into the SQL text, as a name cannot be bound like a value, so pass
    // only literal column names.
    int Column(const char* AColumn, int AReference, int AGuest)
    {
        return Int(QStringLiteral("SELECT %1 FROM Reservations WHERE ReferenceNumber = %2 AND GuestNumber = %3")
                       .arg(QLatin1String(AColumn))
                       .arg(AReference)
                       .arg(AGuest));
    }
};

TEST_F(ReservationStatus, AMissingRowReadsAsConfirmedOrWithoutStatus)
{
    // Only person 5/0 exists; the reads of 5/1 below ask for a row that was never written.
    AddRow({5, 0, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    db.Exec("UPDATE Reservations SET StatusBeforeCheckin = 2");
    EXPECT_EQ(TReservationFX::GetStatus(5, 0), rsInhouse);
    // A caller cannot tell a missing row from a confirmed one by GetStatus, whereas the status
    // before check-in has rsNone for that case.
    EXPECT_EQ(TReservationFX::GetStatus(5, 1), rsConfirmed);
    EXPECT_EQ(TReservationFX::GetStatusBeforeCheckIn(5, 0), rsGuaranteed);
    EXPECT_EQ(TReservationFX::GetStatusBeforeCheckIn(5, 1), rsNone);
    EXPECT_FALSE(TReservationFX::GetStatusSetAll().Contains(rsNone));
    EXPECT_TRUE(TReservationFX::GetStatusSetAll().Contains(rsNoShow));

    InWork([](TDbState* state) {
        EXPECT_TRUE(TReservationFX::ChangeStatus(state, 5, 0, rsOutOfHouse)) << "one row changed";
        EXPECT_FALSE(TReservationFX::ChangeStatus(state, 5, 1, rsOutOfHouse)) << "no row";
    });
    EXPECT_EQ(TReservationFX::GetStatus(5, 0), rsOutOfHouse);
}

TEST_F(ReservationStatus, TheTogglesFlipTheirValue)
{
    for (int guest = 0; guest <= 2; ++guest)
        AddRow({5, guest, "20260610"});
    // One statement gives guests 0, 1 and 2 the room keys 0, 1 and 2, one starting value for each
    // case below.
    db.Exec("UPDATE Reservations SET RoomKey = GuestNumber, BedAndBreakfast = 1");
    const struct {
        int Guest;
        // 2 goes to 1 rather than to 0, so the toggle is not a plain switch between zero and
        // non-zero.
        int Expected;
    } keys[] = {{2, 1}, {1, 0}, {0, 1}};
    for (const auto& k : keys)
        InWork([&](TDbState* state) {
            // Starts as an error, so that trkNoErrors afterwards must have been written by the
            // call.
            TToggleRoomKeyStatus error = trkUnknownErrror;
            EXPECT_TRUE(TReservationFX::ToggleRoomKey(state, 5, k.Guest, error));
            EXPECT_EQ(error, trkNoErrors);
        });
    for (const auto& k : keys)
        EXPECT_EQ(Column("RoomKey", 5, k.Guest), k.Expected) << "RoomKey of guest " << k.Guest;

    // The meals are bits in one number. Starting from 1, toggling dinner gives 5 and toggling it
    // again gives 1, so the bit that was already set survives both. The second pass relies on the
    // first being committed.
    for (const int expected : {5, 1}) {
        InWork([&](TDbState* state) {
            TToggleRoomKeyStatus error = trkUnknownErrror;
            EXPECT_TRUE(TReservationFX::ToggleBedAndBreakfast(state, 5, 0, bbDinner, error));
        });
        EXPECT_EQ(Column("BedAndBreakfast", 5, 0), expected);
    }
}

TEST_F(ReservationStatus, AToggleThatFailsLeavesTheUnitOfWorkUsable)
{
    // Without its table the toggle's SQL is bound to fail, which brings out the error path.
    db.Exec("DROP TABLE Reservations");
    TXStateGuard work(QStringLiteral("ReservationStatus.Fails"));
    // Starts as success, the reverse of the test above, so the error code must come from the call.
    TToggleRoomKeyStatus error = trkNoErrors;
    EXPECT_FALSE(TReservationFX::ToggleRoomKey(work.State(), 5, 0, error));
    EXPECT_EQ(error, trkUnknownErrror);
    // PostgreSQL refuses every further statement in a transaction after a failed one until it is
    // rolled back, at least to a savepoint. A query that still opens here shows that the toggle
    // cleaned up after itself. It reads another table because Reservations is gone.
    TBaseQuery after(work.State());
    after.SetCommand(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline"));
    EXPECT_NO_THROW(after.Open()) << "the failed write was undone alone";
}

TEST_F(ReservationStatus, AToggleThatMeetsAnotherWritersLockSaysSo)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "on SQLite a unit of work holds the database's writer from its start: its statements never "
                        "wait for another writer";
    AddRow({5, 0, "20260610"});
    // Runs before BEGIN and is therefore committed, so the other connection can read the 2 that is
    // checked at the end.
    db.Exec("UPDATE Reservations SET BedAndBreakfast = 2");
    // The test's own connection holds the row in its open transaction.
    db.Exec("BEGIN");
    // The uncommitted update keeps the row locked until the ROLLBACK at the end of the test.
    db.Exec("UPDATE Reservations SET RoomKey = 3");
    {
        TXStateGuard work(QStringLiteral("ReservationStatus.Blocked"));
        // The lock is released by this same thread further down, so without a limit on the wait
        // the toggle would block the test forever.
        work.State()->SetLockTimeOut(300);
        TToggleRoomKeyStatus error = trkNoErrors;
        EXPECT_FALSE(TReservationFX::ToggleRoomKey(work.State(), 5, 0, error));
        EXPECT_EQ(error, trkLock);
        EXPECT_FALSE(TReservationFX::ToggleBedAndBreakfast(work.State(), 5, 0, bbLunch, error));
        EXPECT_EQ(error, trkLock) << "the read before the write does not wait";
        TBaseQuery after(work.State());
        // A plain SELECT does not wait for a row lock in PostgreSQL and returns the last committed
        // value.
        after.SetCommand(QStringLiteral("SELECT BedAndBreakfast FROM Reservations"));
        after.Open();
        EXPECT_EQ(after.FieldValue(0).toInt(), 2) << "the unit of work goes on after the savepoint's roll-back";
    }
    // Releases the row and drops the RoomKey of 3, after the block above has ended the unit of
    // work.
    db.Exec("ROLLBACK");
}

TEST_F(ReservationStatus, HallPersonsFollowTheHeadAndOutOfHouseOnlyThoseInHouse)
{
    // Guests 1 and 2 are hall persons (confirmed, in house); guest 3 is not.
    AddRow({5, 0, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    AddRow({5, 1, "20260610", {}, {}, {}, 0, 0, 0, rsConfirmed});
    AddRow({5, 2, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    AddRow({5, 3, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    // A row in this table is what makes a guest a hall person. Guest 3 has none and so keeps its
    // status in every case, although it is in house like guest 2.
    db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber)"
            " VALUES (5, 1, 70), (5, 2, 70)");
    const struct {
        const char* Why;
        int Guest;
        TReservationStatus Status;
        QList<int> Expected; // statuses of guests 1 to 3
    } cases[] = {
        {"a person changes nothing", 1, rsOutOfHouse, {rsConfirmed, rsInhouse, rsInhouse}},
        {"out of house only those in house", 0, rsOutOfHouse, {rsConfirmed, rsOutOfHouse, rsInhouse}},
        {"any other status every hall person", 0, rsCancelled, {rsCancelled, rsCancelled, rsInhouse}},
    };
    // The cases build on each other, so their order matters: the last one starts with guest 2 out
    // of house, as the second left it, and still cancels that guest. The first leaves even guest
    // 1's own row as it was.
    for (const auto& c : cases) {
        InWork([&](TDbState* state) { TReservationFX::SetGuestStatus(state, 5, c.Guest, c.Status); });
        // The head's own status is left out of the comparison by the filter on the guest number.
        EXPECT_EQ(Ints("SELECT Status FROM Reservations WHERE GuestNumber > 0 ORDER BY GuestNumber"), c.Expected)
            << c.Why;
    }
}

TEST_F(ReservationStatus, TheSingleColumnWritesAndTheAutoConfirmationOfEveryPerson)
{
    // Guests 0 and 1 are in house and guest 2 is out of house, which is the difference that the
    // meal reset at the end depends on.
    for (int guest = 0; guest <= 2; ++guest)
        AddRow({5, guest, "20260610", {}, {}, {}, 0, 0, 0, guest == 2 ? rsOutOfHouse : rsInhouse});
    db.Exec("UPDATE Reservations SET BedAndBreakfast = 3");
    InWork([](TDbState* state) {
        // Only the time of day is checked, and it is stored as text with leading zeros: 9:05
        // becomes "09:05".
        TReservationFX::ModifyArrivalTime(state, 5, 1, QDateTime(QDate(2026, 6, 10), QTime(9, 5)));
        TReservationFX::ModifyRoomKey(state, 5, 1, 4);
        // The amount has one decimal more than is kept, and 1250.12345 reads back as 1250.1235.
        EXPECT_TRUE(TReservationFX::UpdateCreditMax(state, 5, 1, 1250.12345));
        TReservationFX::UpdatePayingAdults(state, 5, 1, 2);
        // The status passed goes to the head alone; the last argument extends the call to the
        // other persons, who become confirmed instead of taking over the head's value.
        TReservationFX::SetAutoConfirmed(state, 5, 0, acNotConfirmed, true);
        // No reservation is passed. What decides here is the status of the row: the two in house
        // go from 3 to 0, and the one out of house stays at 3.
        TReservationFX::SetAllBedAndBreakfastToZero(state);
    });
    EXPECT_EQ(Text("SELECT ArrivalTime FROM Reservations WHERE GuestNumber = 1"), "09:05");
    EXPECT_EQ(Column("RoomKey", 5, 1), 4);
    EXPECT_EQ(Column("PaysAdults", 5, 1), 2);
    EXPECT_DOUBLE_EQ(Text("SELECT CREDITMAX FROM Reservations WHERE GuestNumber = 1").toDouble(), 1250.1235);
    EXPECT_EQ(Ints("SELECT AutoConfirmed FROM Reservations ORDER BY GuestNumber"),
              (QList<int>{acNotConfirmed, acConfirmed, acConfirmed}))
        << "every person confirmed, whatever the head got";
    EXPECT_EQ(Ints("SELECT BedAndBreakfast FROM Reservations ORDER BY GuestNumber"), (QList<int>{0, 0, 3}))
        << "a row out of house keeps its meals";
}

TEST_F(ReservationStatus, AStayFollowsItsRoomLinesAndMovedRoomsGetTheirMarkers)
{
    // Reservation 5: the head and guests 1 and 2; guest 1 on line 50 in bed 11,
    // guest 2 on line 51 in room 20. Room 10 is the parent of beds 11 and 12.
    for (int guest = 0; guest <= 2; ++guest)
        AddRow({5, guest, "20260101", "10:00", "20260102", "10:00"});
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, ParentRoomNumber) VALUES (10, 10, 0), (11, 11, 10),"
            " (12, 12, 10), (20, 20, 0)");
    AddLine(50, 11, "20260610", "20260614", {{5, 1}}, "15:00", "10:00");
    AddLine(51, 20, "20260612", "20260616", {{5, 2}});
    // The last two arguments are room numbers; both are zero when no room has changed.
    InWork([](TDbState* state) { TReservationFX::UpdateArrivalAndDepartureDate(state, 5, 1, 0, 0); });
    // Joins date and time without a space, so 10 June at 15:00 reads "2026061015:00". A NULL in
    // any of the four columns would make the whole text NULL.
    auto stay = [this](int AGuest) {
        return Text(QStringLiteral("SELECT ArrivalDate || ArrivalTime || '-' || DepartureDate || DepartureTime"
                                   " FROM Reservations WHERE GuestNumber = %1")
                        .arg(AGuest));
    };
    EXPECT_EQ(stay(1), "2026061015:00-2026061410:00");
    // The arrival is the earliest of 10 June 15:00 and 12 June 14:00, and the departure the latest
    // of 14 June 10:00 and 16 June 11:00. Each time stays with its date: 15:00 is kept although
    // 14:00 is the earlier hour.
    EXPECT_EQ(stay(0), "2026061015:00-2026061611:00") << "the head spans every line";
    EXPECT_EQ(stay(2), "2026010110:00-2026010210:00") << "another person keeps its stay";
    // Markers are ordinary room lines whose link carries the reference -3 instead of a
    // reservation.
    const QString markers = QStringLiteral("SELECT RL.RoomNumber FROM ReservationRoomline RL INNER JOIN"
                                           " ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
                                           " WHERE X.ReferenceNumber = -3 ORDER BY RL.RoomNumber");
    EXPECT_TRUE(Ints(markers).isEmpty()) << "no room moved, no markers";

    InWork([](TDbState* state) { TReservationFX::UpdateArrivalAndDepartureGroup(state, 5); });
    EXPECT_EQ(stay(2), "2026061214:00-2026061611:00");

    // Bed 11 has room 10 as its parent, so the parent gets a marker; bed 12 gets none yet.
    InWork([](TDbState* state) { TReservationFX::UpdateArrivalAndDepartureDate(state, 5, 1, 20, 11); });
    EXPECT_EQ(Ints(markers), QList<int>{10}) << "the bed's guest occupies its parent room";
    // This line lies in the parent room itself, so the markers now go downwards to beds 11 and 12.
    // AddRow is not called for reservation 6: the line and its link are enough for the markers.
    AddLine(52, 10, "20260620", "20260622", {{6, 0}});
    InWork([](TDbState* state) { TReservationFX::UpdateArrivalAndDepartureDate(state, 6, 0, 0, 12); });
    EXPECT_EQ(Ints(markers), (QList<int>{10, 11, 12})) << "renewed, not doubled; the parent's guest occupies its beds";
    EXPECT_EQ(Text("SELECT RL.ArrivalDate || RL.DepartureDate FROM ReservationRoomline RL INNER JOIN"
                   " ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER WHERE X.ReferenceNumber = -3"
                   " AND RL.RoomNumber = 12"),
              "2026062020260622");
}

TEST_F(ReservationStatus, TheRowsOwnChangesAreSavedBeforeTheirStayIsTakenFromTheRoomLines)
{
    for (int guest = 0; guest <= 2; ++guest)
        AddRow({5, guest, "20260101", "10:00", "20260102", "10:00"});
    // Both lines have room 0 because this test is about the stays and the pending edits, not about
    // markers.
    AddLine(50, 0, "20260610", "20260614", {{5, 1}}, "15:00", "10:00");
    AddLine(51, 0, "20260612", "20260616", {{5, 2}});
    const auto stay = [this](int AGuest) {
        return Text(QStringLiteral("SELECT ArrivalDate || ArrivalTime || '-' || DepartureDate || DepartureTime"
                                   " FROM Reservations WHERE ReferenceNumber = 5 AND GuestNumber = %1")
                        .arg(AGuest));
    };
    // An ASSERT in a lambda leaves only the lambda, so the test itself runs on after a failed
    // Locate. Post ends the edit in the client's rows; the calls further down are what has to
    // bring it to the database.
    const auto editAdults = [](TBasicClient& ARows, int AGuest, int AAdults) {
        ASSERT_TRUE(ARows.Locate(QStringLiteral("GuestNumber"), {AGuest}));
        ARows.Edit();
        ARows.SetFieldByName(QStringLiteral("Adults"), AAdults);
        ARows.Post();
    };
    {
        TXStateGuard work(QStringLiteral("ReservationStatus.OwnRows"));
        TReservationFX rows(work.State());
        rows.Properties().SetReferenceNumber(5);
        rows.Client().Open();
        editAdults(rows.Client(), 2, 3);
        // The current row names the person: guest 1.
        ASSERT_TRUE(rows.Client().Locate(QStringLiteral("GuestNumber"), {1}));
        // This form gets neither a state nor a person: it works in the unit of work that rows was
        // built with and on its current row.
        rows.UpdateArrivalAndDepartureDate(0, 0);
        work.Commit();
    }
    EXPECT_EQ(Column("Adults", 5, 2), 3) << "the pending change was written first";
    EXPECT_EQ(stay(1), "2026061015:00-2026061410:00");
    EXPECT_EQ(stay(2), "2026010110:00-2026010210:00") << "only the current person's stay";
    {
        TXStateGuard work(QStringLiteral("ReservationStatus.OwnGroup"));
        TReservationFX rows(work.State());
        rows.Properties().SetReferenceNumber(5);
        rows.Client().Open();
        editAdults(rows.Client(), 0, 4);
        // With -1 the reservation is taken from the current row, which is the head of 5 after the
        // edit.
        rows.UpdateArrivalAndDepartureGroup(-1);
        work.Commit();
    }
    EXPECT_EQ(Column("Adults", 5, 0), 4);
    EXPECT_EQ(stay(2), "2026061214:00-2026061611:00") << "every person of the current row's reservation";
}

TEST_F(ReservationStatus, ADeallocationTellsWhyItCouldNotTakeTheRoomOff)
{
    AddRow({5, 0, "20260610", {}, {}, {}, 0, 0, 0, rsConfirmed});
    AddRow({6, 0, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    AddRow({7, 0, "20260610", {}, {}, {}, 0, 0, 0, rsConfirmed});
    AddRow({8, 0, "20260610", {}, {}, {}, 0, 0, 0, rsCancelled});
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, ParentRoomNumber) VALUES (11, 11, 0)");
    AddLine(50, 11, "20260610", "20260612", {{5, 0}});
    AddLine(51, 0, "20260610", "20260612", {{5, 0}});
    AddLine(60, 11, "20260610", "20260612", {{6, 0}});
    AddLine(70, 11, "20260610", "20260612", {{7, 0}});
    AddLine(80, 11, "20260610", "20260612", {{8, 0}});
    // The lock belongs to user 302, while every deallocation below runs as user 301. A lock counts
    // against other users.
    db.Exec("INSERT INTO LockedReservations (ReferenceNumber, GuestNumber, LockedByFunction, UserIDNumber)"
            " VALUES (7, 0, 2, 302)");
    const struct {
        const char* Why;
        int Reference;
        int Line;
        TDeallocateStatus Expected;
    } cases[] = {
        {"a line without a room", 5, 51, deWasNotAllocated},
        {"a guest in house", 6, 60, deRoomIsIO},
        {"a person locked by another user", 7, 70, deReservationLocked},
        {"no such line of the reservation", 5, 60, deUnknownError},
        {"every person cancelled", 8, 80, deCannotDeallocate},
        {"a line it can free", 5, 50, deNoErrors},
    };
    for (const auto& c : cases)
        InWork([&](TDbState* state) {
            // A refusal comes back as a value and not as an exception, so the unit of work is
            // committed in every case.
            EXPECT_EQ(TReservationFX::Deallocate(state, c.Reference, c.Line, 301), c.Expected) << c.Why;
        });
    EXPECT_EQ(Ints("SELECT RoomNumber FROM ReservationRoomline ORDER BY LINENUMBER"), (QList<int>{0, 0, 11, 11, 11}));
}

TEST_F(ReservationStatus, TheLogIsStampedAndARoomGoesOutOfOrderForGood)
{
    AddRow({5, 0, "20260610"});
    db.Exec("INSERT INTO Rooms (RoomNumber, Number) VALUES (11, 11)");
    // The stamp is cut to 19 characters below, which drops fractions of a second. The two seconds
    // of slack keep the comparison from failing on that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    InWork([](TDbState* state) {
        EXPECT_TRUE(TReservationFX::UpdateDetailedReservationLog(state, 5, 0, 0));
        TReservationFX::UpdateFromRegistrationCard(state, 5, 0);
        TRoomFX::SetOutOfOrderRoomAllFuture(state, 11);
        // The same call again on purpose: it adds a second line with a number of its own instead
        // of reusing the first.
        TRoomFX::SetOutOfOrderRoomAllFuture(state, 11);
    });
    // Passes no unit of work, and is called only after the one above has been committed. The row
    // count below shows that all three log calls share one row.
    TReservationFX::UpdateFromRegistrationCard(nullptr, 5, 0);
    EXPECT_GE(QDateTime::fromString(Text("SELECT LastUpdDateStamp FROM ReservationsExt").left(19), Qt::ISODate),
              before);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM ReservationsExt"), 1);
    QSqlQuery q = db.Exec("SELECT RL.LINENUMBER, RL.ArrivalDate, RL.DepartureDate, X.ReferenceNumber"
                          " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"
                          " ON X.LINENUMBER = RL.LINENUMBER WHERE RL.RoomNumber = 11 ORDER BY RL.LINENUMBER");
    QStringList lines;
    while (q.next())
        lines << q.value(1).toString() + QLatin1Char('-') + q.value(2).toString() + QLatin1Char('/')
                     + q.value(3).toString();
    // The end date 99991231 stands for no end, and the link's reference 0 marks the line as out of
    // order rather than as part of a reservation.
    EXPECT_EQ(lines, (QStringList{"20260610-99991231/0", "20260610-99991231/0"}));
    EXPECT_EQ(Int("SELECT COUNT(DISTINCT LINENUMBER) FROM ReservationRoomline"), 2) << "each its own number";
}

using RoomManagerMarkers = ReservationStatus;

// The alias gives this test a suite name of its own while it keeps the fixture with InWork and its
// tables.
TEST_F(RoomManagerMarkers, ARoomsOutOfOrderAndOutForServiceLinesGoWithTheirLinks)
{
    AddRow({5, 0, "20260610"});
    AddLine(1, 11, "20260601", "20260605", {{0, 0}});
    AddLine(2, 11, "20260606", "20260607", {{-2, 0}});
    AddLine(3, 11, "20260610", "20260612", {{5, 0}});
    AddLine(4, 12, "20260601", "20260605", {{0, 0}});
    // Starts at -1, a count the call cannot return for deleted lines, so the 2 must come from the
    // call.
    int deleted = -1;
    InWork([&](TDbState* state) { deleted = TRoomMX::DeleteOutOfOrderAndOutForService(state, 11); });
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Ints("SELECT LINENUMBER FROM ReservationRoomline ORDER BY LINENUMBER"), (QList<int>{3, 4}));
    // The links are checked as well, because a link left behind would point to a line that no
    // longer exists.
    EXPECT_EQ(Ints("SELECT LINENUMBER FROM ReservationRoomLineXTab ORDER BY LINENUMBER"), (QList<int>{3, 4}));
    // With nothing left to delete, a repeated call reports 0 and does not fail.
    InWork([&](TDbState* state) { deleted = TRoomMX::DeleteOutOfOrderAndOutForService(state, 11); });
    EXPECT_EQ(deleted, 0);
}

} // namespace

} // namespace vendrix
