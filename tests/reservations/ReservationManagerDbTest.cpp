// The reservation manager's loading, locking, validation and writing back on
// reservation 500: which lock a load takes and how long it lives, a refused
// lock, the hall lines, the write order of lines and links, and the checks that
// keep a reservation from being written.

#include "ReservationLockPeer.h"
#include "ReservationManagerFixture.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"

#include <algorithm>

namespace vendrix {

// Drives TReservationMX through loading, changing, validating and applying reservation 500 and
// checks the stored rows and lock rows afterwards. A load runs inside a unit of work and, when it
// locks, a TReservationLocks scope. The setters change only the loaded data sets, ApplyData
// validates and writes them, and the test's commit makes the result permanent. Several tests
// commit even after ApplyData has failed, so that whatever was written becomes visible.
class ReservationManager : public TReservationManagerTest {};

TEST_F(ReservationManager, GuestMinusOneLocksTheWholeReservationAndAGuestOnlyItself)
{
    // Guest -1 takes a lock row for each of the four guests, 0 to 3. A single guest number takes
    // one row and leaves the others free.
    const struct {
        int Guest;
        QStringList Rows;
    } cases[] = {{-1, {"500/0", "500/1", "500/2", "500/3"}}, {0, {"500/0"}}, {2, {"500/2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guest);
        {
            // Locals die in reverse order: the manager first, then the unit of work, then the lock
            // scope, which therefore outlives both of its users.
            TReservationLocks scope;
            TXStateGuard work(QStringLiteral("ReservationManager.Lock"), false, false);
            TReservationMX manager;
            ASSERT_TRUE(manager.LoadData(work.State(), 500, c.Guest, scope));
            EXPECT_EQ(LockRows(), c.Rows);
            work.Commit();
        }
        EXPECT_EQ(LockRows(), QStringList{}) << "the lock ends with its unit";
    }
}

TEST_F(ReservationManager, TheLockIsGoneAfterCommitRollBackAndException)
{
    for (const char* ending : {"commit", "roll back", "exception"}) {
        SCOPED_TRACE(ending);
        // The locals live inside the try block, so in the exception case the guard is destroyed by
        // unwinding, with neither Commit nor Rollback called.
        try {
            TReservationLocks scope;
            TXStateGuard work(QStringLiteral("ReservationManager.Ending"), false, false);
            TReservationMX manager;
            ASSERT_TRUE(manager.LoadData(work.State(), 500, 1, scope));
            // Proves that the lock was there at all; without this the checks after the ending
            // would pass even if none had been taken.
            ASSERT_TRUE(TLockedReservationFX::Exists(500, 1));
            // QByteArray compares the text, whereas == on two char pointers would compare
            // addresses.
            if (QByteArray(ending) == "commit")
                work.Commit();
            else if (QByteArray(ending) == "roll back")
                work.Rollback();
            else
                throw Exception(QStringLiteral("the caller's work failed"));
        } catch (const Exception&) {
        }
        EXPECT_FALSE(TLockedReservationFX::Exists(500, 1));
        EXPECT_EQ(LockRows(), QStringList{});
    }
}

TEST_F(ReservationManager, AnotherUsersLockRefusesTheLoadAndKeepsTheEarlierRows)
{
    TLockPeer other(db.ConnectionString(), 302);
    // The other user holds guest 1's row before this test asks for it.
    ASSERT_EQ(other.Ask("lock 500 1 3"), "0 0 2");
    TReservationLocks scope;
    TReservationMX manager;
    {
        TXStateGuard work(QStringLiteral("ReservationManager.Earlier"), false, false);
        // Reservation 600 is loaded first so that the refused loads have earlier data they could
        // wrongly replace.
        ASSERT_TRUE(manager.LoadData(work.State(), 600, 0, scope));
        work.Commit();
    }
    TReservationMainFX* head = manager.ReservationMainDataSet();
    // Guest 1 is the held row itself, and -1 asks for the group that contains it.
    for (int guest : {1, -1}) {
        SCOPED_TRACE(guest);
        TXStateGuard work(QStringLiteral("ReservationManager.Refused"), false, false);
        EXPECT_FALSE(manager.LoadData(work.State(), 500, guest, scope)) << "one held row refuses the group too";
        work.Rollback();
    }
    // Compares the object and not just its content. It is an ASSERT because head is used next and
    // would dangle if the query had been replaced.
    ASSERT_EQ(manager.ReservationMainDataSet(), head) << "the earlier queries stay";
    EXPECT_EQ(head->Client().FieldByName(QStringLiteral("REFERENCENUMBER")).toInt(), 600);
    EXPECT_EQ(manager.ReservationRoomLineDataSet()->Client().RecordCount(), 1) << "line 10 of reservation 600";
}

TEST_F(ReservationManager, HallLinesComeForTheWholeReservationAndAFailedGroupAnswersFalse)
{
    // Loading one guest narrows the person rows but not the hall lines, which belong to the
    // reservation as a whole.
    TReservationMX& manager = Load(1);
    EXPECT_EQ(manager.ReservationDataSet()->Client().RecordCount(), 1) << "only guest 1's row";
    EXPECT_EQ(manager.HallLineDataset()->Client().RecordCount(), 2) << "every hall line of the reservation";
    unit->Rollback();

    // Without a note table the room-line group fails: false, with sthNoLock too.
    db.Exec("DROP TABLE ReservationNotes");
    for (TSQLTableHint hint : {sthRowLock, sthNoLock}) {
        SCOPED_TRACE(int(hint));
        TXStateGuard work(QStringLiteral("ReservationManager.Failed"));
        // A fresh manager for each hint, so no rows from an earlier load can hide the failure.
        TReservationMX failed;
        EXPECT_FALSE(failed.LoadDataNoLock(work.State(), 500, -1, hint));
        EXPECT_FALSE(failed.ApplyData(true)) << "a failed load is never written";
        work.Rollback();
    }
}

TEST_F(ReservationManager, APersonRowOfAChannelUserWasCreatedByTheChannel)
{
    CreateLeaseTables({QStringLiteral("Personel")});
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, UserTypeNumber, FirstName, LastName, PasswordHash)"
            " VALUES (40, 'BOOKING', 8, 'Channel', 'Booking', '')");
    // Changed before Load, because the manager reads the user from the loaded row.
    db.Exec("UPDATE Reservations SET USERID = 'Booking' WHERE GuestNumber = 3");
    TReservationMX& manager = Load();
    // A manager without data answers false and does not raise.
    EXPECT_FALSE(TReservationMX().IsCreatedByChannel()) << "nothing loaded";
    for (auto [guest, channel] : {std::pair{3, true}, {2, false}}) {
        // Called for its effect on the current row; the result is not used. IsCreatedByChannel
        // answers for the row the data set stands on.
        PersonRecNo(guest);
        EXPECT_EQ(manager.IsCreatedByChannel(), channel) << guest;
    }
}

TEST_F(ReservationManager, InsertWritesLinesBeforeLinksDeleteLinksFirst)
{
    for (TApplyMode mode : {amInsert, amDelete}) {
        SCOPED_TRACE(int(mode));
        db.Exec("DELETE FROM ReservationRoomLineXTab WHERE GuestNumber = 5");
        db.Exec("UPDATE ReservationRoomline SET Adults = 2 WHERE LINENUMBER = 2");
        TReservationMX& manager = Load();
        manager.SetApplyMode(mode);
        // The new number depends on the mode, 3 for amInsert, so it differs from the stored 2 and
        // shows whether the line was written.
        ASSERT_TRUE(manager.SetAdults(LineRecNo(2), 0, 3 + int(mode)));
        // A link another writer stored first makes the links' write fail.
        TBasicClient& links = manager.ReservationRoomLineXTabDataSet()->Client();
        links.Append();
        links.SetFieldByName(QStringLiteral("ReferenceNumber"), 500);
        links.SetFieldByName(QStringLiteral("GuestNumber"), 5);
        links.SetFieldByName(QStringLiteral("LINENUMBER"), 2);
        links.Post();
        // Runs in the manager's own unit and before ApplyData, so the appended link meets a stored
        // one with the same key.
        unit->State()->Execute(
            QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES"
                           " (500, 5, 2)"));
        EXPECT_FALSE(manager.ApplyData(true));
        Commit();
        // With amInsert the line is already written when the links fail, and the commit keeps its
        // 3. With amDelete the links fail first and the line stays at 2. ApplyData's false
        // therefore does not undo earlier writes; that is left to the caller's unit.
        EXPECT_EQ(Stored(2, QStringLiteral("Adults")).toInt(), mode == amInsert ? 3 : 2)
            << "lines are written before links only when inserting";
    }
}

TEST_F(ReservationManager, ValidationCodesAndWhatTheyLeaveUnwritten)
{
    auto pricing = Pricing();
    // The conditions are keyed by product number, so a product reports the same errors wherever it
    // is used.
    pricing->Conditions[1] = {ceMinimumDaysNotMet};
    pricing->Conditions[11] = {ceMinimumDaysNotMet, ceDayColorDoesNotMatch};
    pricing->Conditions[12] = {ceProductWrongHotel};
    db.Exec("UPDATE ReservationRoomline SET BookedTypeNumber = 99 WHERE LINENUMBER = 4");
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 999 WHERE LINENUMBER = 3");
    // Guest 2 has a second period (product 12 from day 2).
    db.Exec("UPDATE Reservations SET Day2 = 2 WHERE ReferenceNumber = 500 AND GuestNumber = 2");
    TRoomTypeFX::ReloadShared();
    TRoomFX::ReloadShared();
    // Turns each validation error into "data set, code, field". Sorting makes the order of the
    // checks irrelevant, while repeated errors stay in the list and are counted.
    const auto codes = [](TReservationMX& AManager) {
        QStringList rows;
        for (int i = 0; i < AManager.ValidateDataSet().Count(); ++i) {
            const auto& e = AManager.ValidateDataSet().Items(i);
            rows << QStringLiteral("%1 %2 %3").arg(e.DataSetName).arg(e.ErrorCode).arg(e.Fields);
        }
        rows.sort();
        return rows;
    };
    const struct {
        const char* Name;
        int Allotment;
        bool Ignore;
        QStringList Codes;
    } cases[] = {
        {"every check",
         6,
         false,
         {"ReservationMain 1102 AllotmentNumber", "ReservationRoomline 4102 BookedTypeNumber",
          "ReservationRoomline 4202 RoomNumber", "ReservationRoomline 4202 RoomNumber",
          "ReservationRoomline 4304 ProductNumber", "ReservationRoomline 4304 ProductNumber",
          "Reservations 2102 ProductNumber2", "Reservations 2104 ProductNumber", "Reservations 2104 ProductNumber",
          "Reservations 2104 ProductNumber", "Reservations 2106 ProductNumber", "Reservations 2106 ProductNumber",
          "Reservations 2106 ProductNumber"}},
        {"ignoring the products",
         6,
         true,
         {"ReservationMain 1102 AllotmentNumber", "ReservationRoomline 4102 BookedTypeNumber",
          "ReservationRoomline 4202 RoomNumber", "ReservationRoomline 4202 RoomNumber"}},
        {"an allotment of the head's hotel",
         5,
         true,
         {"ReservationRoomline 4102 BookedTypeNumber", "ReservationRoomline 4202 RoomNumber",
          "ReservationRoomline 4202 RoomNumber"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TReservationMX& manager = Load();
        // The setter accepts allotment 6 as well; only validation refuses it.
        ASSERT_TRUE(manager.SetAllotmentNumber(0, c.Allotment));
        EXPECT_FALSE(manager.ApplyData(c.Ignore));
        EXPECT_EQ(codes(manager), c.Codes);
        // Committed despite the refusal, so that an allotment written by mistake would be found by
        // the count below.
        Commit();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationMain WHERE AllotmentNumber IS NOT NULL"), 0)
            << "nothing is written";
    }
    // Guest 0's row gets no product check, nor do the lines of name-list persons
    // (lines 3 and 4): product 1 of the head's lines 1 and 2, product 11 of
    // guests 1 to 3 and guest 2's second period.
    pricing->Validated.clear();
    TReservationMX& manager = Load();
    manager.SetAllotmentNumber(0, 5);
    // Called directly, without ApplyData, because only the products that were asked about matter
    // here and nothing is to be written.
    manager.ValidateData(false);
    QList<int> validated = pricing->Validated;
    std::sort(validated.begin(), validated.end());
    EXPECT_EQ(validated, (QList<int>{1, 1, 11, 11, 11, 12}));
}

TEST_F(ReservationManager, AValidReservationIsWrittenAndItsStaysFollowTheLines)
{
    TReservationMX& manager = Load();
    ASSERT_TRUE(manager.SetAllotmentNumber(0, 5));
    ASSERT_TRUE(manager.SetMethodOfPayment(PersonRecNo(1), 44));
    EXPECT_TRUE(manager.Modified());
    // The products are ignored, so this test needs no pricing answers.
    EXPECT_TRUE(manager.ApplyData(true));
    Commit();
    EXPECT_EQ(Count("SELECT AllotmentNumber FROM ReservationMain WHERE ReferenceNumber = 500"), 5);
    EXPECT_EQ(StoredRow(1, QStringLiteral("METHODOFPAYMENT")).toInt(), 44);
    // The test does not set this date. ApplyData brings the person's stay into line with the room
    // line, so a change to a line's dates reaches its guests when it is written.
    EXPECT_EQ(StoredRow(1, QStringLiteral("DepartureDate")).toString(), QStringLiteral("20240504"))
        << "guest 1's stay is its line's";
}

} // namespace vendrix
