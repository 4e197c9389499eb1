// Two connections on one reservation: the one that holds the head under its row
// lock keeps it; the other's locked open ends closed, never open unlocked.

#include "MainReservationFixture.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/model/MainReservation.h"

namespace vendrix {

class MainReservationLock : public TMainReservationTest {};

TEST_F(MainReservationLock, ASecondLockedOpenEndsClosedWhileTheFirstHoldsTheHead)
{
    TXStateGuard first(QStringLiteral("MainReservationLock.First"));
    TMainReservation holder(first.State());
    holder.SetSearchReferenceNumber(500);
    holder.Open();
    ASSERT_TRUE(holder.Active());

    // On SQLite the holder's unit of work holds the writer, so the second unit of
    // work is refused before it reads anything; on PostgreSQL its locked read of
    // the head waits in vain. Either way it never gets the head.
    bool headOpen = false;
    int told = 0;
    try {
        TXStateGuard second(QStringLiteral("MainReservationLock.Second"));
        second.State()->SetLockTimeOut(300);
        TMainReservation waiter(second.State());
        waiter.OnRecordLock = [&](TMainReservation* ASender) {
            EXPECT_EQ(ASender, &waiter);
            ++told;
        };
        waiter.SetSearchReferenceNumber(500);
        waiter.Open();
        headOpen = waiter.Active();
        EXPECT_FALSE(waiter.Guest().Active()) << "no persons without the head";
        second.Rollback();
    } catch (const EDbError& e) {
        EXPECT_EQ(TBaseQuery::ClassifyNativeCode(TTestDatabase::Provider(), e.NativeCode()), int(secLockTimeOut))
            << e.Message().toStdString();
        EXPECT_FALSE(TTestDatabase::UsePostgres()) << "only SQLite refuses the whole unit of work";
    }
    EXPECT_FALSE(headOpen) << "a writer must never get the head without its lock";
    EXPECT_EQ(told, TTestDatabase::UsePostgres() ? 1 : 0);

    // The holder's work goes on and is written.
    holder.Edit();
    holder.SetStaffID(9);
    holder.Post();
    holder.ApplyUpdates();
    EXPECT_TRUE(holder.Active()) << "read again under its lock";
    first.Commit();
    QSqlQuery q = db.Exec("SELECT StaffID FROM ReservationMain WHERE ReferenceNumber = 500");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 9);
}

TEST_F(MainReservationLock, AnUnlockedReadIsNotHeldUp)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "on SQLite every unit of work that reads for writing holds the writer";
    TXStateGuard first(QStringLiteral("MainReservationLock.First"));
    TMainReservation holder(first.State());
    holder.SetSearchReferenceNumber(500);
    holder.Open();
    ASSERT_TRUE(holder.Active());
    TXStateGuard second(QStringLiteral("MainReservationLock.Second"));
    second.State()->SetLockTimeOut(300);
    TMainReservation reader(second.State());
    reader.SetRowLocked(false);
    reader.SetSearchReferenceNumber(500);
    reader.Open();
    EXPECT_TRUE(reader.Active());
    EXPECT_EQ(reader.Guest().Count(), 4);
    first.Rollback();
}

} // namespace vendrix
