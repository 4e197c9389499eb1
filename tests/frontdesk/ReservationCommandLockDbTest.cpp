// A reservation command locks its person for the run and lets go at its end: a
// holder in another process or elsewhere in this one is named in the refusal, a
// run with IgnoreLock writes no lock, and a write that meets a double booking or a
// lock held elsewhere is reported, with its pending changes cancelled.

#include "reservations/MainReservationFixture.h"
#include "reservations/ReservationLockPeer.h"
#include "session/LeaseTables.h"

#include "core/Dialog.h"
#include "data/DbError.h"
#include "frontdesk/commands/BaseNativeReservationComponent.h"
#include "schema/DatabaseSchema.h"
#include "session/LeaseService.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

enum TWriteFailure { wfNone, wfDoubleBooking, wfLockTimeOut, wfOther };

// Loads the reservation, changes the head's staff and writes it back.
class TStaffChange : public TBaseNativeReservationComponent {
public:
    TWriteFailure Failure = wfNone;
    std::function<void()> WhileWriting;

    bool Execute() override
    {
        bool result = BeginExecute();
        try {
            if (OpenReservation()) {
                GotoGuest(GuestNumber);
                MainReservation().Edit();
                MainReservation().SetStaffID(9);
                MainReservation().Post();
                result = ApplyReservation();
            }
        } catch (...) {
            EndWork(false);
            UnlockReservation(GuestNumber);
            throw;
        }
        EndWork(result);
        UnlockReservation(GuestNumber);
        return result;
    }

protected:
    void WriteReservation() override
    {
        if (WhileWriting)
            WhileWriting();
        switch (Failure) {
        case wfNone:
            TBaseNativeReservationComponent::WriteReservation();
            break;
        case wfDoubleBooking:
            throw EDoubleBooking(QStringLiteral("Room 12 is taken"));
        case wfLockTimeOut:
            throw EDbError(QStringLiteral("canceling statement due to lock timeout"), "55P03", 1222);
        case wfOther:
            throw EDbError(QStringLiteral("disk full"), "53100", 0);
        }
    }
};

class ReservationCommandLock : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        TLeaseService::SetTimes({});
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("Personel")});
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, UserTypeNumber, FirstName, LastName, PasswordHash)"
                " VALUES (301, 'ANNA', 1, 'Anna', 'Berg', ''), (302, 'BO', 1, 'Bo', 'Lund', '')");
        command = TBaseNativeComponent::Create<TStaffChange>();
        command->ReferenceNumber = 500;
        command->GuestNumber = 0;
        command->LockComponent().UserIDNumber = 301;
        command->OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
    }
    int LockRows() { return Count(QStringLiteral("SELECT COUNT(*) FROM LockedReservations")); }
    int StoredStaff()
    {
        return Count(QStringLiteral("SELECT StaffID FROM ReservationMain WHERE ReferenceNumber = 500"));
    }

    std::unique_ptr<TStaffChange> command;
    QStringList Errors;
};

} // namespace

TEST_F(ReservationCommandLock, AHolderInAnotherProcessIsNamedUntilItIsGone)
{
    struct Case {
        const char* Name;
        int PeerUser;
        QString Message;
    };
    const Case cases[] = {
        {"a known user", 302, QStringLiteral("0: Reservation 000500 is locked by user; BO who is checking out!")},
        {"an unknown user", 377, QStringLiteral("0: Reservation 000500 is locked by another user!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        TLockPeer other(db.ConnectionString(), c.PeerUser);
        ASSERT_EQ(other.Ask(QStringLiteral("lock 500 0 1")), QStringLiteral("0 0 2"));
        EXPECT_FALSE(command->Execute());
        EXPECT_EQ(command->LockStatus(), ecLockedByAnotherUser);
        EXPECT_EQ(command->LockedUserIDNumber(), c.PeerUser);
        EXPECT_EQ(command->LockedByFunction(), lbfCheckOut);
        EXPECT_EQ(Errors, QStringList{c.Message});
        EXPECT_FALSE(command->MainReservation().Active()) << "not loaded";
        EXPECT_EQ(StoredStaff(), 0);
        // The holder's crash frees the person for the next run.
        other.Kill();
        Errors.clear();
        EXPECT_TRUE(command->Execute());
        EXPECT_TRUE(Errors.isEmpty());
        EXPECT_EQ(LockRows(), 0) << "nothing held after the run";
        db.Exec("UPDATE ReservationMain SET StaffID = 0 WHERE ReferenceNumber = 500");
    }
}

TEST_F(ReservationCommandLock, TheSameUserElsewhereIsToldItHoldsTheReservation)
{
    auto elsewhere = TBaseNativeComponent::Create<TLockNative>();
    elsewhere->UserIDNumber = 301;
    bool doClose = false;
    ASSERT_TRUE(elsewhere->LockReservation(500, 0, lbfChangeStatus, doClose, afcNo));
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ(command->LockStatus(), ecLockedByYourself);
    EXPECT_EQ(Errors, QStringList{QStringLiteral(
                          "0: You already have Reservation 000500 open elsewhere and you are changing the status!")});
    elsewhere->ReleaseAll();
    EXPECT_EQ(LockRows(), 0);
}

TEST_F(ReservationCommandLock, ARunLocksWhileItWorksAndIgnoreLockWritesNoLock)
{
    for (const bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "IgnoreLock" : "locked");
        int rowsWhileWriting = -1;
        command->IgnoreLock = ignore;
        command->WhileWriting = [&] { rowsWhileWriting = LockRows(); };
        EXPECT_TRUE(command->Execute());
        EXPECT_EQ(rowsWhileWriting, ignore ? 0 : 1);
        EXPECT_EQ(LockRows(), 0);
        EXPECT_EQ(StoredStaff(), 9) << "committed by the command's own unit of work";
        db.Exec("UPDATE ReservationMain SET StaffID = 0 WHERE ReferenceNumber = 500");
    }
}

TEST_F(ReservationCommandLock, TheOlderLockAsksAndReportsInBoxes)
{
    struct TAnswering : TDialogPrompter {
        QStringList Messages;
        QList<TMsgDlgType> Types;
        int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
        {
            Messages << AMsg;
            Types << AType;
            return AType == mtConfirmation ? mrNo : mrOk;
        }
    } prompter;
    TDialogPrompter* before = TDialog::Prompter();
    TDialog::SetPrompter(&prompter);
    auto holder = TBaseNativeComponent::Create<TLockNative>();
    holder->UserIDNumber = 302;
    bool doClose = false;
    ASSERT_TRUE(holder->LockReservation(500, 2, lbfCheckOut, doClose, afcNo));

    auto lock = TBaseNativeComponent::Create<TLockComponent>();
    lock->UserIDNumber = 301;
    const QString message = QStringLiteral("Reservation 000500/002 is locked by user; BO who is checking out!");
    EXPECT_FALSE(lock->LockReservation(500, 2, lbfChangeRes, doClose, afcYes));
    EXPECT_TRUE(doClose) << "the user chose No";
    EXPECT_FALSE(lock->LockReservation(500, 2, lbfChangeRes, doClose, afcNo));
    EXPECT_FALSE(doClose);
    EXPECT_EQ(prompter.Messages,
              (QStringList{message + QStringLiteral("\r\rDo you wish to continue loading reservation?"), message}));
    EXPECT_EQ(prompter.Types, (QList<TMsgDlgType>{mtConfirmation, mtInformation}));
    EXPECT_THROW(lock->LockReservation(500, 2, lbfChangeRes, doClose, afcRaise), ELockComponent);
    TDialog::SetPrompter(before);
}

TEST_F(ReservationCommandLock, InAUnitItsOwnerEndsThePersonStaysLockedUntilThatUnitEnds)
{
    // The night audit's way: the command begins the unit on the owner's
    // connection (after its lock was taken) and the owner ends it.
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "roll-back");
        TDbState* caller = TXState::Get(QStringLiteral("ReservationCommandLock.Caller"), nullptr, false);
        command->Connection = caller;
        command->NightAuditRunning = true;
        EXPECT_TRUE(command->Execute());
        EXPECT_EQ(LockRows(), 1) << "the changes are not committed yet";
        EXPECT_EQ(StoredStaff(), 0);
        TXState::Drop(caller, commit);
        EXPECT_EQ(LockRows(), 0);
        EXPECT_EQ(StoredStaff(), commit ? 9 : 0);
        command->Connection = nullptr;
        db.Exec("UPDATE ReservationMain SET StaffID = 0 WHERE ReferenceNumber = 500");
    }
}

TEST_F(ReservationCommandLock, AFailedWriteIsReportedOrRaisedAndItsChangesCancelled)
{
    struct Case {
        const char* Name;
        TWriteFailure Failure;
        QStringList Errors;
        bool Raised;
    };
    const Case cases[] = {
        {"a double booking",
         wfDoubleBooking,
         {QStringLiteral("0: A reservation already exists or the room is Out of order")},
         false},
        {"a lock time-out", wfLockTimeOut, {QStringLiteral("0: Reservation 000500 is locked by another user!")}, false},
        {"any other failure reaches the caller", wfOther, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        command->Failure = c.Failure;
        bool raised = false;
        try {
            EXPECT_FALSE(command->Execute());
        } catch (const EDbError&) {
            raised = true;
        }
        EXPECT_EQ(raised, c.Raised);
        EXPECT_EQ(Errors, c.Errors);
        EXPECT_FALSE(command->MainReservation().UpdatesPending()) << "pending changes cancelled";
        EXPECT_EQ(StoredStaff(), 0);
        EXPECT_EQ(LockRows(), 0);
    }
}

TEST_F(ReservationCommandLock, TheHotelOfTheGuestsRoomIsTheRoomsElseTheBookedTypesElseTheReservations)
{
    // The head (hotel 1's reservation) stays on line 2 alone.
    db.Exec("DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 500 AND GuestNumber = 0 AND LineNumber = 1");
    struct Case {
        const char* Name;
        const char* Room;
        int BookedType;
        int Hotel;
    };
    const Case cases[] = {
        {"a room of hotel 2", "201", 12, 2},
        {"only a room type of hotel 2", "NULL", 21, 2},
        {"neither", "NULL", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET RoomNumber = %1, BookedTypeNumber = %2 WHERE"
                               " LineNumber = 2")
                    .arg(QLatin1String(c.Room))
                    .arg(c.BookedType));
        int hotel = -99;
        command->IgnoreLock = true;
        command->WhileWriting = [&] { hotel = command->RoomHotelNumber(); };
        EXPECT_TRUE(command->Execute());
        EXPECT_EQ(hotel, c.Hotel);
    }
}

TEST_F(ReservationCommandLock, AGuestTheReservationLacksIsRaised)
{
    command->GuestNumber = 7;
    try {
        command->Execute();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Guest (7) not found in dataset!"));
    }
    EXPECT_EQ(LockRows(), 0);
}

} // namespace vendrix
