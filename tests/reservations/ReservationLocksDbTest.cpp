// Reservation locks between tills: a till in another process and this one take,
// see and let go of the same person; a crashed holder's lock is taken over; of
// many takers at once one holds the person; a person is locked with its room-line
// mates or not at all; a whole reservation is locked; and the LockedReservations
// rows name the holder exactly while it holds the person.

#include "LeaseTables.h"
#include "data/PoolFixture.h"
#include "reservations/LockedReservationFX.h"
#include "session/LeaseService.h"
#include "ReservationLockPeer.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace vendrix {

namespace {

// Takes reservation locks from this process, from threads and from a TLockPeer process, and
// compares the answers with the rows in LockedReservations. TTake gathers the status of an attempt
// with the holder and function reported for it. A lock taken here belongs to a TReservationLocks
// scope and lasts until it is deleted, the scope releases it or the scope ends. The peer answers a
// lock command with status, holder and function: 0 0 2 means it got the lock, 2 301 8 that user
// 301 holds it with function 8.
struct TTake {
    // Starts as an error, so an attempt that throws before it gets a status is not counted as a
    // holder.
    TLockStatus Status = ecErrorInserting;
    int Holder = 0;
    TLockedByFunction Function = lbfChangeRes;
};

class ReservationLocks : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        // The times are set through a static call, so they are set anew here and do not depend on
        // what ran before.
        TLeaseService::SetTimes({});
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("Reservations"),
                           QStringLiteral("ReservationRoomLineXTab")});
    }

    // The user number is a parameter, which lets one process act as several users. Without ALocks
    // the lock goes into the fixture's own scope.
    TTake Lock(int AReference, int AGuest, TLockedByFunction AFunction, int AUser, TReservationLocks* ALocks = nullptr)
    {
        TTake take;
        take.Status = TLockedReservationFX::ReservationInsert(AReference, AGuest, AFunction, ALocks ? ALocks : &Locks,
                                                              take.Holder, take.Function, AUser, true);
        return take;
    }
    // The lock rows as "reference/guest:user:function", by reference and guest.
    QStringList Rows()
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT ReferenceNumber, GuestNumber, UserIDNumber, LockedByFunction"
                                             " FROM LockedReservations ORDER BY ReferenceNumber, GuestNumber"));
        // For example, 5/1:301:8 is guest 1 of reservation 5, locked by user 301 with
        // lbfChangeFolio.
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1/%2:%3:%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt());
        return rows;
    }

    // GoogleTest builds a new fixture for each test, so a lock left in this scope does not reach
    // the next test.
    TReservationLocks Locks;
};

TEST_F(ReservationLocks, ATillInAnotherProcessIsToldWhoHoldsThePersonUntilItIsLetGo)
{
    TLockPeer other(db.ConnectionString(), 302);
    ASSERT_EQ(Lock(5, 1, lbfChangeFolio, 301).Status, ecUnlocked);
    EXPECT_EQ(Rows(), QStringList{"5/1:301:8"});

    // Whatever its function, the other till learns this till's user and function.
    EXPECT_EQ(other.Ask("lock 5 1 1"), "2 301 8");
    EXPECT_EQ(other.Ask("lock 5 0 1"), "0 0 2") << "another person of the reservation is free";
    // The same user asks again with another function. The answer names the function of the first
    // lock, and the row keeps its 8.
    const TTake again = Lock(5, 1, lbfCheckOut, 301);
    EXPECT_EQ(again.Status, ecLockedByYourself);
    EXPECT_EQ(again.Holder, 301);
    EXPECT_EQ(again.Function, lbfChangeFolio);
    EXPECT_EQ(Rows(), (QStringList{"5/0:302:1", "5/1:301:8"})) << "no second row";
    EXPECT_EQ(Lock(5, 0, lbfChangeRes, 301).Holder, 302);

    // The lock is in this scope, but user 303 did not take it, so the delete is refused and the
    // row stays for the next call.
    EXPECT_FALSE(TLockedReservationFX::ReservationDelete(5, 1, lbfChangeFolio, &Locks, 303)) << "not that user's";
    EXPECT_TRUE(TLockedReservationFX::ReservationDelete(5, 1, lbfChangeFolio, &Locks, 301));
    EXPECT_EQ(Rows(), QStringList{"5/0:302:1"});
    EXPECT_EQ(other.Ask("lock 5 1 1"), "0 0 2");
    EXPECT_EQ(Rows(), (QStringList{"5/0:302:1", "5/1:302:1"}));
    // User 302 matches the row this time, yet the lock was taken in the other process and is not
    // in Locks. The right user number alone is not enough.
    EXPECT_FALSE(TLockedReservationFX::ReservationDelete(5, 1, lbfCheckOut, &Locks, 302)) << "held by the other till";
    EXPECT_EQ(other.Ask("unlock 5 1 1"), "1");
    EXPECT_EQ(other.Ask("unlock 5 0 1"), "1");
    EXPECT_TRUE(Rows().isEmpty());
    // Letting go must also clear ObjectLocks, not just the LockedReservations rows that name the
    // holder.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ObjectLocks"), 0);
}

TEST_F(ReservationLocks, ACrashedHoldersLockIsTakenOverAndItsRowReplaced)
{
    {
        TLockPeer crashing(db.ConnectionString(), 302);
        ASSERT_EQ(crashing.Ask("lock 5 1 0"), "0 0 2");
        // While the holder lives, the very take that succeeds after the crash is refused.
        EXPECT_EQ(Lock(5, 1, lbfChangeFolio, 301).Status, ecLockedByAnotherUser);
        crashing.Kill();
    }
    EXPECT_EQ(Rows(), QStringList{"5/1:302:0"}) << "the killed till could not let go";
    // The leftover row does not stand in the way: it turns from 5/1:302:0 into 5/1:301:8. A row by
    // itself therefore does not make a person locked.
    EXPECT_EQ(Lock(5, 1, lbfChangeFolio, 301).Status, ecUnlocked);
    EXPECT_EQ(Rows(), QStringList{"5/1:301:8"});
}

TEST_F(ReservationLocks, OfTwentyTakersAtOnceExactlyOneHoldsThePerson)
{
    constexpr int takers = 20;
    // One scope per thread, owned out here so that the winner's lock outlasts its thread and is
    // still held when the rows are checked.
    std::vector<std::unique_ptr<TReservationLocks>> scopes;
    for (int i = 0; i < takers; ++i)
        scopes.push_back(std::make_unique<TReservationLocks>());
    std::atomic<int> ready{0};
    std::vector<TTake> takes(takers);
    std::vector<std::thread> threads;
    for (int i = 0; i < takers; ++i)
        threads.emplace_back([&, i] {
            // A starting gate: no thread goes on until all 20 have arrived, so that the attempts
            // really overlap.
            ++ready;
            while (ready.load() < takers)
                std::this_thread::yield();
            // An exception that left the thread function would end the whole test program, so it
            // is turned into a test failure here.
            try {
                // Every thread has its own user number, so a loser is told ecLockedByAnotherUser
                // and not ecLockedByYourself. Each one writes just its own element of takes, which
                // needs no mutex.
                takes[i] = Lock(5, 1, lbfChangeRes, 400 + i, scopes[i].get());
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    int holders = 0;
    int winner = 0;
    for (int i = 0; i < takers; ++i)
        if (takes[i].Status == ecUnlocked) {
            ++holders;
            winner = 400 + i;
        }
    // The checks below compare with winner, which means something only when there is exactly one
    // holder, so the test stops here otherwise.
    ASSERT_EQ(holders, 1);
    for (const TTake& take : takes)
        if (take.Status != ecUnlocked) {
            EXPECT_EQ(take.Status, ecLockedByAnotherUser);
            EXPECT_EQ(take.Holder, winner);
        }
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("5/1:%1:2").arg(winner)});
    scopes.clear();
    EXPECT_TRUE(Rows().isEmpty()) << "the scopes let go as they end";
}

TEST_F(ReservationLocks, APersonIsLockedWithItsRoomLineMatesOrNotAtAll)
{
    // Line 50 holds the head and guests 2 and 3; guest 4 has a line of its own.
    db.Exec("INSERT INTO ReservationRoomLineXTab (LineNumber, ReferenceNumber, GuestNumber) VALUES"
            " (50, 5, 0), (50, 5, 2), (50, 5, 3), (51, 5, 4)");
    TLockPeer other(db.ConnectionString(), 302);
    ASSERT_EQ(other.Ask("lock 5 3 2"), "0 0 2");

    TTake take;
    take.Status = TLockedReservationMX::ReservationInsertLinked(5, 2, lbfCheckIn, &Locks, take.Holder, take.Function,
                                                                301);
    EXPECT_EQ(take.Status, ecLockedByAnotherUser);
    EXPECT_EQ(take.Holder, 302);
    EXPECT_EQ(Rows(), QStringList{"5/3:302:2"}) << "the head and guest 2 were let go again";
    // The scope must be empty too, or it would still count locks whose rows are gone.
    EXPECT_EQ(Locks.Count(), 0);

    EXPECT_EQ(other.Ask("unlock 5 3 2"), "1");
    take.Status = TLockedReservationMX::ReservationInsertLinked(5, 2, lbfCheckIn, &Locks, take.Holder, take.Function,
                                                                301);
    EXPECT_EQ(take.Status, ecUnlocked);
    EXPECT_EQ(Rows(), (QStringList{"5/0:301:0", "5/2:301:0", "5/3:301:0"}));
    // Lets go of the head before it is asked for again, otherwise user 301 would meet its own
    // lock.
    Locks.ReleaseAll();
    take.Status = TLockedReservationMX::ReservationInsertLinked(5, 0, lbfCheckIn, &Locks, take.Holder, take.Function,
                                                                301);
    EXPECT_EQ(take.Status, ecUnlocked);
    EXPECT_EQ(Rows(), QStringList{"5/0:301:0"}) << "the head alone";
    EXPECT_EQ(other.Ask("linked 5 4 2"), "0 0 2") << "a line of its own";
}

TEST_F(ReservationLocks, AGroupLockTakesEveryRowUntilOneIsHeld)
{
    // The marker %1 appears twice and arg fills both, so each pass adds the same guest to
    // reservations 6 and 7.
    for (int guest = 0; guest <= 2; ++guest)
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber) VALUES (6, %1), (7, %1)")
                    .arg(guest));
    TLockPeer other(db.ConnectionString(), 302);
    ASSERT_EQ(other.Ask("lock 7 0 3"), "0 0 2");
    TTake take;
    take.Status = TLockedReservationFX::ReservationGroupLock(6, lbfCancel, &Locks, take.Holder, take.Function, 301);
    EXPECT_EQ(take.Status, ecUnlocked);
    // The head of 7 is held, so the call reports a refusal, yet 7/1 and 7/2 end up locked. Unlike
    // the linked lock, a refused group lock gives nothing back; the caller has to release the
    // scope.
    take.Status = TLockedReservationFX::ReservationGroupLock(7, lbfCancel, &Locks, take.Holder, take.Function, 301);
    EXPECT_EQ(take.Status, ecLockedByAnotherUser);
    EXPECT_EQ(take.Holder, 302);
    EXPECT_EQ(take.Function, lbfChangeStatus);
    EXPECT_EQ(Rows(), (QStringList{"6/0:301:10", "6/1:301:10", "6/2:301:10", "7/0:302:3", "7/1:301:10", "7/2:301:10"}))
        << "the rows taken before stay with the scope";
    EXPECT_EQ(other.Ask("lock 6 1 3"), "2 301 10");
    Locks.ReleaseAll();
    EXPECT_EQ(Rows(), QStringList{"7/0:302:3"});
}

TEST_F(ReservationLocks, TheSmallAnswersAndTheCleanUpOfRowsWithoutAHolder)
{
    // A row left behind by a holder whose lease is gone, and one of a live holder.
    ASSERT_EQ(Lock(9, 0, lbfChangeRes, 301).Status, ecUnlocked);
    // Written straight into the table, so there is a row but no lock behind it.
    db.Exec("INSERT INTO LockedReservations (ReferenceNumber, GuestNumber, LockedByFunction, UserIDNumber)"
            " VALUES (8, 0, 2, 999)");
    // The calls run while the table is being built, in the order written; the loop just compares.
    // Without a scope, deleting returns true where there is no lock and false where there is one,
    // and 9/0 stays for the checks below.
    const struct {
        const char* Why;
        bool Answer;
        bool Expected;
    } cases[] = {
        {"Exists of reference 0", TLockedReservationFX::Exists(0, 0), false},
        {"Exists of a row", TLockedReservationFX::Exists(9, 0), true},
        {"Exists of a row by its function", TLockedReservationFX::Exists(9, 0, lbfChangeRes), true},
        {"Exists by another function", TLockedReservationFX::Exists(9, 0, lbfCheckIn), false},
        {"Delete of no lock, without a scope", TLockedReservationFX::ReservationDelete(4, 0, lbfCheckIn, nullptr, 1),
         true},
        {"Delete of a lock, without a scope", TLockedReservationFX::ReservationDelete(9, 0, lbfChangeRes, nullptr, 301),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Answer, c.Expected) << c.Why;
    int holder = 0;
    TLockedByFunction function = lbfChangeRes;
    // A null scope is a caller's mistake and must throw. The row list below also shows that no row
    // for 5/0 was written before the exception.
    try {
        TLockedReservationFX::ReservationInsert(5, 0, lbfCheckIn, nullptr, holder, function, 301, false);
        ADD_FAILURE() << "a lock without a scope";
    } catch (const std::exception& e) {
        EXPECT_STREQ(
            e.what(),
            "I: TLockedReservationFX.ReservationInsert: A lock scope was not specified. This is a requirement!");
    }
    EXPECT_EQ(Rows(), (QStringList{"8/0:999:2", "9/0:301:2"}));
    TLockedReservationFX::CleanUp();
    EXPECT_EQ(Rows(), QStringList{"9/0:301:2"}) << "the live holder's row stays";
    // The same delete failed without a scope; with the scope that took the lock it succeeds.
    EXPECT_TRUE(TLockedReservationFX::ReservationDelete(9, 0, lbfChangeRes, &Locks, 301));
    EXPECT_TRUE(Rows().isEmpty());
}

} // namespace

} // namespace vendrix
