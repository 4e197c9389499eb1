// The writers of one embedded database file take turns: a writer that met the
// write lock announces itself and goes in before the holder's next unit, a statement
// that meets the lock waits up to its lock time-out and then goes in, and a writer
// that waited past the writer wait limit is told so. Each writer is a thread with
// connections of its own, as another till's process would have.

#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "PoolFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace vendrix {

namespace {

class WriterTurns : public TPoolTest {
protected:
    void SetUp() override
    {
        if (TTestDatabase::UsePostgres())
            GTEST_SKIP() << "the turns are the embedded engine's";
        TPoolTest::SetUp();
        db.Exec("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name VARCHAR(40))");
        FDatabase = TXState::GetDefaultState()->Database().databaseName();
    }
    void TearDown() override
    {
        SetWriterWaitLimit(30000);
        if (!TTestDatabase::UsePostgres())
            TPoolTest::TearDown();
    }

    // Appends a row after the last, so the rows' order is the order the writers went in.
    static void Append(TDbState* AState, const char* AName)
    {
        AState->Execute(QStringLiteral("INSERT INTO T (Id, Name) SELECT COALESCE(MAX(Id), 0) + 1, '%1' FROM T")
                            .arg(QLatin1String(AName)));
    }
    QStringList Names()
    {
        QStringList names;
        QSqlQuery q = db.Exec("SELECT Name FROM T ORDER BY Id");
        while (q.next())
            names << q.value(0).toString();
        return names;
    }
    // Whether a writer has announced itself (holds the turns file's lock).
    bool Announced() const
    {
        const int fd = ::open(QFile::encodeName(FDatabase + QStringLiteral("-turns")).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
        if (!held)
            ::flock(fd, LOCK_UN);
        ::close(fd);
        return held;
    }
    // Waits (bounded) for AWhat to hold.
    template <class T>
    static bool Eventually(T AWhat)
    {
        QElapsedTimer waited;
        waited.start();
        while (!AWhat()) {
            if (waited.elapsed() > 60000)
                return false;
            QThread::msleep(1);
        }
        return true;
    }

    QString FDatabase;
};

} // namespace

TEST_F(WriterTurns, AWriterThatMetTheLockGoesInBeforeTheHoldersNextUnit)
{
    TDbState* holder = TXState::Get(QStringLiteral("Holder"));
    Append(holder, "holder 1");
    std::atomic<bool> waiting{false};
    std::thread waiter([&] {
        waiting = true;
        TDbState* state = TXState::Get(QStringLiteral("Waiter"));
        Append(state, "waiter");
        TXState::Drop(state, true);
    });
    ASSERT_TRUE(Eventually([&] { return waiting && Announced(); })) << "the waiter never announced itself";
    TXState::Drop(holder, true);
    // The holder begins again at once: it lets the waiter in first.
    holder = TXState::Get(QStringLiteral("Holder"));
    Append(holder, "holder 2");
    TXState::Drop(holder, true);
    waiter.join();
    EXPECT_EQ(Names(), (QStringList{"holder 1", "waiter", "holder 2"}));
}

TEST_F(WriterTurns, AStatementThatMeetsTheLockWaitsItsLockTimeOutAndGoesInWhenTheHolderEnds)
{
    TDbState* holder = TXState::Get(QStringLiteral("Holder"));
    Append(holder, "holder");
    // A statement alone, outside a unit, waits for the holder's commit.
    std::atomic<bool> done{false};
    std::thread alone([&] {
        TDbState* state = TXState::Get(QStringLiteral("Alone"), nullptr, false);
        Append(state, "alone");
        TXState::Drop(state, true);
        done = true;
    });
    TXState::Drop(holder, true);
    alone.join();
    EXPECT_EQ(Names(), (QStringList{"holder", "alone"}));

    // With a lock time-out of its own shorter than the hold, it is refused as busy.
    holder = TXState::Get(QStringLiteral("Holder"));
    Append(holder, "held");
    QString refusal;
    std::thread impatient([&] {
        TDbState* state = TXState::Get(QStringLiteral("Impatient"), nullptr, false);
        state->SetLockTimeOut(200);
        try {
            Append(state, "impatient");
        } catch (const EDbError& e) {
            refusal = e.Message();
        }
        TXState::Drop(state, false);
    });
    impatient.join();
    TXState::Drop(holder, true);
    EXPECT_TRUE(refusal.contains(QLatin1String("locked"), Qt::CaseInsensitive)) << refusal.toStdString();
    EXPECT_EQ(Names(), (QStringList{"holder", "alone", "held"}));
}

TEST_F(WriterTurns, AWriterThatWaitedPastTheLimitIsToldNothingWasWritten)
{
    SetWriterWaitLimit(1000);
    TDbState* holder = TXState::Get(QStringLiteral("Holder"));
    Append(holder, "holder");
    QString refusal;
    std::thread waiter([&] {
        try {
            TDbState* state = TXState::Get(QStringLiteral("Waiter"));
            Append(state, "waiter");
            TXState::Drop(state, true);
        } catch (const EDbError& e) {
            refusal = e.Message();
        }
    });
    waiter.join();
    TXState::Drop(holder, true);
    EXPECT_EQ(refusal, QStringLiteral("TSQLiteConnection.BeginTrans: Another workstation held the database for 1 s, "
                                      "so nothing was written. Please try again."));
    EXPECT_EQ(Names(), QStringList{"holder"});
}

} // namespace vendrix
