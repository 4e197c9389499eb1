// The connection state pool and units of work on the engine under test.

#include "data/DbState.h"
#include "data/Observer.h"
#include "data/RangeError.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "PoolFixture.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <latch>
#include <thread>

namespace vendrix {

namespace {

class StatePool : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.Exec("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name VARCHAR(40))");
    }

    int Rows(const QString& AWhere = QString()) { return Scalar("SELECT COUNT(*) FROM T " + AWhere); }

    // Ends the server process of session ASpid and waits until it is gone.
    void Terminate(int ASpid)
    {
        db.Exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(ASpid));
        for (int i = 0; i < 100; ++i) {
            QSqlQuery q = db.Exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(ASpid));
            if (q.next() && q.value(0).toInt() == 0)
                break;
            QThread::msleep(20);
        }
    }

    static void Insert(TDbState* AState, int AId, const QString& AName = QStringLiteral("x"))
    {
        AState->Execute(QStringLiteral("INSERT INTO T (Id, Name) VALUES (%1, '%2')").arg(AId).arg(AName));
    }
};

} // namespace

TEST_F(StatePool, DropCommitsOrRollsBackTheUnitOfWork)
{
    TDbState* state = TXState::Get("StatePool.Commit");
    EXPECT_TRUE(state->InTransaction());
    EXPECT_TRUE(state->Writeable());
    Insert(state, 1);
    TXState::Drop(state, true);
    EXPECT_FALSE(state->InTransaction());

    state = TXState::Get("StatePool.Rollback");
    Insert(state, 2);
    TXState::Drop(state, false);
    EXPECT_EQ(Rows(), 1);
    {
        TXStateGuard work("StatePool.Guard");
        Insert(work.State(), 3);
    } // left without Commit
    {
        TXStateGuard work("StatePool.Guard");
        Insert(work.State(), 4);
        work.Commit();
    }
    EXPECT_EQ(Rows("WHERE Id IN (1, 4)"), 2);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(StatePool, SavepointsNestAndRollBackTheInnermost)
{
    TDbState* state = TXState::Get("StatePool.Nested");
    for (int level = 0; level < 3; ++level) {
        state->NestedTran().BeginTran();
        Insert(state, 10 + level);
    }
    EXPECT_EQ(state->NestedTran().Names(), (QStringList{"Level0", "Level1", "Level2"}));
    state->NestedTran().Rollback();
    EXPECT_EQ(state->NestedTran().Names(), (QStringList{"Level0", "Level1"}));
    state->NestedTran().Commit();
    state->NestedTran().Commit();
    TXState::Drop(state, true);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Rows("WHERE Id = 12"), 0);
}

TEST_F(StatePool, ACommittedSavepointIsReleasedAndItsWorkJoinsTheEnclosingLevel)
{
    TDbState* state = TXState::Get("StatePool.Released");
    state->NestedTran().BeginTran();
    Insert(state, 20);
    state->NestedTran().BeginTran();
    Insert(state, 21);
    state->NestedTran().Commit();
    state->NestedTran().Rollback();
    Insert(state, 22);
    TXState::Drop(state, true);
    EXPECT_EQ(Rows("WHERE Id IN (20, 21)"), 0);
    EXPECT_EQ(Rows("WHERE Id = 22"), 1);

    state = TXState::Get("StatePool.Released");
    state->NestedTran().BeginTran();
    state->NestedTran().Commit();
    EXPECT_TRUE(state->NestedTran().Names().isEmpty());
    // The server no longer knows it: nothing of it is kept to the transaction's end.
    EXPECT_THROW(state->Execute("ROLLBACK TO SAVEPOINT Level0"), EDbError);
    TXState::Drop(state, false);
}

// A server is told of a savepoint's release only with the transaction's next
// statement: whatever follows a committed level, a new level, a roll-back of an
// enclosing one, a failed statement or the commit, keeps and undoes as the levels say.
TEST_F(StatePool, CommittedSavepointsKeepAndUndoAsTheirLevelsSayWhateverFollows)
{
    TDbState* state = TXState::Get("StatePool.Levels");
    TNestedTransaction& nested = state->NestedTran();
    nested.BeginTran();
    Insert(state, 1);
    nested.BeginTran();
    Insert(state, 2);
    nested.Commit(); // a new level of the same name follows at once
    nested.BeginTran();
    Insert(state, 3);
    nested.Rollback();
    nested.BeginTran();
    Insert(state, 4);
    nested.Commit();
    nested.Commit(); // both levels end before a statement follows
    Insert(state, 5);

    nested.BeginTran();
    Insert(state, 6);
    nested.BeginTran();
    Insert(state, 7);
    nested.Commit();
    nested.Rollback(); // undoes the committed inner level with its own work
    EXPECT_TRUE(nested.Names().isEmpty());

    // Units one after another, as the postings of one unit of work run.
    for (int unit = 0; unit < 50; ++unit) {
        nested.BeginTran();
        Insert(state, 100 + unit);
        nested.Commit();
    }
    // A committed level and then a statement that fails under a savepoint of its own:
    // the unit of work goes on.
    nested.BeginTran();
    nested.Commit();
    {
        TRecoverableStatement duplicate(state);
        EXPECT_THROW(Insert(state, 1), EDbError);
    }
    Insert(state, 8);
    nested.BeginTran();
    Insert(state, 9);
    nested.Commit(); // the commit follows at once
    TXState::Drop(state, true);
    EXPECT_EQ(Rows("WHERE Id < 100"), 6);
    EXPECT_EQ(Rows("WHERE Id IN (1, 2, 4, 5, 8, 9)"), 6);
    EXPECT_EQ(Rows("WHERE Id >= 100"), 50);

    // Nothing of a level committed last is owed to the next transaction.
    state = TXState::Get("StatePool.Levels");
    state->NestedTran().BeginTran();
    state->NestedTran().Commit();
    TXState::Drop(state, true);
    state = TXState::Get("StatePool.Levels");
    state->NestedTran().BeginTran();
    Insert(state, 10);
    state->NestedTran().Rollback();
    Insert(state, 11);
    TXState::Drop(state, true);
    EXPECT_EQ(Rows("WHERE Id IN (10, 11)"), 1);
}

TEST_F(StatePool, SavepointOutsideATransactionIsRefused)
{
    TDbState* state = TXState::Get("StatePool.NoTransaction", nullptr, false);
    try {
        state->NestedTran().BeginTran();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TNestedTransaction.BeginTran: Begin Nested Transaction require "
                                              "State.InTransaction = true."));
    }
    TXState::Drop(state, false);
}

TEST_F(StatePool, FreeStatesAreReusedUnderTheNewNameAndBusyOnesAreNot)
{
    TDbState* a = TXState::Get("A", nullptr, false);
    TXState::Drop(a, true);
    TDbState* b = TXState::Get("B", nullptr, false);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->Title(), QStringLiteral("B"));
    TDbState* b2 = TXState::Get("B", nullptr, false);
    EXPECT_NE(b2, b);
    EXPECT_EQ(pool->Count(), 2);
    TXState::Drop(b, true);
    TXState::Drop(b2, true);
}

TEST_F(StatePool, AWindowsIdleStateServesTheShortUnitsOfItsThreadAndOnlyOneIdleConnectionStays)
{
    const bool server = !db.Dialect().InProcess();
    TDbState* window = TXState::Get("Window", nullptr, false);
    pool->LendWhileIdle(window);
    const int states = pool->Count();
    TDbState* nested = nullptr;
    {
        TXStateGuard unit("Short");
        EXPECT_EQ(unit.State(), window) << "lent while idle";
        Insert(unit.State(), 1);
        // A state taken inside the lent unit has a connection of its own.
        nested = TXState::Get("Inner", nullptr, false);
        EXPECT_NE(nested, window);
        TXState::Drop(nested, false);
        EXPECT_EQ(nested->Connected(), !server) << "a second idle server connection is closed";
        unit.Commit();
    }
    EXPECT_FALSE(window->InTransaction());
    EXPECT_TRUE(window->Connected());
    EXPECT_TRUE(window->PoolStateItem->PoolMeta().InUse()) << "still the window's";
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(pool->Count(), states + 1);

    // In a unit of its own, or with a lock time-out of its own, it is not lent.
    window->StartTransaction("Window.Save");
    TDbState* busy = TXState::Get("Short", nullptr, false);
    EXPECT_NE(busy, window);
    TXState::Drop(busy, false);
    window->RollBack();
    window->SetLockTimeOut(5000);
    busy = TXState::Get("Short", nullptr, false);
    EXPECT_NE(busy, window);
    TXState::Drop(busy, false);

    // Once its holder gave it back it is a free state like any other.
    TXState::Drop(window, false);
    TDbState* next = TXState::Get("Next", nullptr, false);
    TDbState* other = TXState::Get("Other", nullptr, false);
    EXPECT_NE(next, other);
    TXState::Drop(other, false);
    TXState::Drop(next, false);
}

// A writer held by its holder for itself (not lent) serves no short unit: the
// thread's units beside it keep one connection between them instead of
// connecting anew for each.
TEST_F(StatePool, BesideAWriterItsHolderKeepsTheShortUnitsKeepOneConnection)
{
    TDbState* held = TXState::Get("Held", nullptr, false);
    TDbState* first = nullptr;
    int session = 0;
    for (int i = 1; i <= 3; ++i) {
        TXStateGuard unit(QStringLiteral("Short%1").arg(i));
        EXPECT_NE(unit.State(), held);
        if (!first) {
            first = unit.State();
            session = first->SPID();
        }
        EXPECT_EQ(unit.State(), first);
        EXPECT_EQ(unit.State()->SPID(), session) << "unit " << i << " found the connection of the one before";
        Insert(unit.State(), i);
        unit.Commit();
    }
    EXPECT_TRUE(first->Connected());
    EXPECT_EQ(Rows(), 3);
    TXState::Drop(held, false);
}

// Two writers of one thread that overlapped, the first given back first: the
// second closes its connection as it goes back, and the thread's later units take
// the first, which kept its own, instead of connecting anew each time.
TEST_F(StatePool, AfterTwoOverlappingWritersTheThreadsUnitsKeepTheConnectionThatStayed)
{
    TDbState* first = TXState::Get("First", nullptr, false);
    TDbState* second = TXState::Get("Second", nullptr, false);
    ASSERT_NE(first, second);
    TXState::Drop(first, false);
    TXState::Drop(second, false);
    ASSERT_TRUE(first->Connected());
    // The embedded database keeps both connections open: either serves.
    TDbState* kept = db.Dialect().InProcess() ? nullptr : first;
    int session = kept ? kept->SPID() : 0;
    for (int i = 1; i <= 3; ++i) {
        TXStateGuard unit(QStringLiteral("Short%1").arg(i));
        if (!kept) {
            kept = unit.State();
            session = kept->SPID();
        }
        EXPECT_EQ(unit.State(), kept) << "unit " << i;
        EXPECT_EQ(unit.State()->SPID(), session) << "unit " << i << " found the connection that stayed";
        Insert(unit.State(), i);
        unit.Commit();
    }
    EXPECT_EQ(Rows(), 3);
}

TEST_F(StatePool, TheThirtyFirstConnectionIsRefusedNamingEveryState)
{
    std::vector<TDbState*> states;
    for (int i = 0; i < TStateCollection::Capacity; ++i)
        states.push_back(TXState::Get(QStringLiteral("S%1").arg(i), nullptr, false));
    try {
        TXState::Get("S30", nullptr, false);
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_TRUE(e.Message().startsWith(
            "TPoolableCollection.Get: TStateCollection.Get: Capacity range overflow: Capacity = 30. by PoolMetaClass "
            "= 'TPoolMetaRange' and item 'S30'.\rItems in pool collection: S0, S1, "))
            << e.what();
    }
    for (TDbState* s : states)
        TXState::Drop(s, true);
    TDbState* again = TXState::Get("S30", nullptr, false);
    EXPECT_NE(again, nullptr) << "returned states serve again";
    TXState::Drop(again, true);
}

TEST_F(StatePool, AReservedNameServesOneUnitOfWorkAtATime)
{
    TDbState* first = TXState::Get("Numbers", nullptr, true, true);
    try {
        TXState::Get("Numbers", nullptr, true, true);
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_TRUE(e.Message().contains("Reserved item is in use")) << e.what();
    }
    TXState::Drop(first, true);
    TDbState* again = TXState::Get("Numbers", nullptr, true, true);
    EXPECT_EQ(again, first);
    TXState::Drop(again, true);
}

TEST_F(StatePool, AStateInATransactionCannotGoBack)
{
    TDbState* state = TXState::Get("StatePool.Open");
    try {
        pool->Return(state);
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TStateCollection.Return: You cannot drop a state (StatePool.Open) which "
                                              "is in a transaction!"));
    }
    TXState::Drop(state, false);
}

TEST_F(StatePool, TheDefaultStateIsReadOnlyAndStaysConnected)
{
    TDbState* state = TXState::GetDefaultState();
    EXPECT_EQ(TXState::GetDefaultState(), state);
    EXPECT_FALSE(state->Writeable());
    EXPECT_THROW(state->Execute("INSERT INTO T (Id, Name) VALUES (99, 'no')"), EDbError);
    try {
        state->Commit();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), state->ClassName() + ".Commit: You are not allowed to write to a ReadOnly connection!");
    }
    TXState::Drop(state, true);
    EXPECT_TRUE(state->Connected());
    EXPECT_EQ(TXState::GetDefaultState(), state);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(StatePool, AGivenStateFoundInATransactionIsRolledBackBeforeTheNewOne)
{
    TDbState* state = TXState::Get("StatePool.First");
    Insert(state, 1);
    EXPECT_EQ(TXState::Get("StatePool.Second", state, true), state);
    EXPECT_TRUE(state->InTransaction());
    Insert(state, 2);
    TXState::Drop(state, true);
    EXPECT_EQ(Rows("WHERE Id = 1"), 0);
    EXPECT_EQ(Rows("WHERE Id = 2"), 1);

    state = TXState::Get("StatePool.Keep");
    Insert(state, 3);
    TXState::Drop(state, true, true);
    EXPECT_TRUE(state->PoolStateItem->PoolMeta().InUse()) << "kept out of the pool";
    EXPECT_EQ(Rows("WHERE Id = 3"), 1);
    TXState::Drop(state, true);
}

TEST_F(StatePool, ASessionGetsTheDefaultLockTimeOutAndIsBroughtBackToIt)
{
    TDbState* state = TXState::Get("A", nullptr, false);
    EXPECT_EQ(state->LockTimeOut(), 2000);
    state->RecordStatements = true;
    state->SetLockTimeOut(5000);
    TXState::Drop(state, true);
    state->SentStatements.clear();
    ASSERT_EQ(TXState::Get("B", nullptr, false), state);
    ASSERT_EQ(state->SentStatements.size(), 1);
    EXPECT_TRUE(state->SentStatements[0].contains("SetExplicitDefaults*/"));
    EXPECT_TRUE(state->SentStatements[0].endsWith(" 2000"));
    TXState::Drop(state, true);
    state->SentStatements.clear();
    ASSERT_EQ(TXState::Get("C", nullptr, false), state);
    EXPECT_TRUE(state->SentStatements.isEmpty()) << "a state handed out as it was sends nothing";
    TXState::Drop(state, true);

    auto fresh = CreateDbState(TTestDatabase::UsePostgres() ? "postgres" : "sqlite");
    fresh->SetupConnection("fresh", db.ConnectionString().split(';'), false);
    fresh->RecordStatements = true;
    fresh->SetConnected(true);
    EXPECT_TRUE(fresh->SentStatements.last().startsWith("/*" + fresh->ClassName() + ".SetLockTimeOut*/"));
    EXPECT_TRUE(fresh->SentStatements.last().endsWith(" 2000"));
}

TEST_F(StatePool, AReservedStateKeepsTheSessionItsUserSet)
{
    TDbState* state = TXState::Get("Numbers", nullptr, false, true);
    state->SetLockTimeOut(5000);
    TXState::Drop(state, false);
    state->RecordStatements = true;
    state->SentStatements.clear();
    ASSERT_EQ(TXState::Get("Numbers", nullptr, false, true), state);
    EXPECT_EQ(state->LockTimeOut(), 5000);
    EXPECT_TRUE(state->SentStatements.isEmpty()) << "only its own user takes it";
    TXState::Drop(state, false);
}

TEST_F(StatePool, ACommitAfterAFailedStatementNeverReportsSuccessForLostWork)
{
    TDbState* state = TXState::Get("StatePool.Failed");
    Insert(state, 1);
    EXPECT_THROW(state->Execute("INSERT INTO Missing VALUES (1)"), EDbError);
    if (TTestDatabase::UsePostgres()) {
        // The error aborted the whole transaction: its commit would roll back.
        try {
            TXState::Drop(state, true);
            FAIL() << "no error";
        } catch (const EDbError& e) {
            EXPECT_TRUE(e.Message().endsWith(".Commit: the transaction was aborted by an earlier error and has been "
                                             "rolled back"))
                << e.what();
        }
        EXPECT_EQ(Rows(), 0);
    } else {
        TXState::Drop(state, true);
        EXPECT_EQ(Rows(), 1) << "SQLite undid the failed statement only";
    }
    TXStateGuard next("StatePool.Next");
    Insert(next.State(), 2);
    next.Commit();
    EXPECT_EQ(Rows("WHERE Id = 2"), 1) << "the state serves the next unit of work";
}

TEST_F(StatePool, APreparedStatementIsKeptUntilTheConnectionCloses)
{
    TDbState* state = TXState::Get("StatePool.Prepared", nullptr, false);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM T WHERE Id > :pId");
    QSqlQuery* first = &state->PreparedQuery(sql);
    EXPECT_EQ(&state->PreparedQuery(sql), first);
    EXPECT_THROW(state->PreparedQuery("SELECT FROM WHERE"), EDbError);
    state->Reconnect();
    QSqlQuery& again = state->PreparedQuery(sql);
    again.bindValue(":pId", 0);
    ASSERT_TRUE(again.exec() && again.next()) << again.lastError().text().toStdString();
    EXPECT_EQ(again.value(0).toInt(), 0);
    again.finish();
    TXState::Drop(state, true);
}

// A kept statement is found again by any text equal to the one it was made with,
// among more statements than the connection keeps; a forgotten one, and every
// one after a reconnect, is prepared anew; the transaction's own statements
// serve the new session too.
TEST_F(StatePool, AKeptStatementIsFoundByItsTextAmongManyAndPreparedAnewOnceForgotten)
{
    TDbState* state = TXState::Get("StatePool.Kept", nullptr, false);
    const auto text = [](int AI) { return QStringLiteral("SELECT COUNT(*) + %1 FROM T WHERE Id > :pId").arg(AI); };
    const auto run = [](QSqlQuery& AQuery) {
        AQuery.bindValue(":pId", 0);
        const bool ok = AQuery.exec() && AQuery.next();
        const int value = ok ? AQuery.value(0).toInt() : -1;
        AQuery.finish();
        return value;
    };
    // More than the connection finds by their texts at once, fewer than it keeps.
    const int count = 100;
    std::vector<QString> made;
    std::vector<QSqlQuery*> kept;
    for (int i = 0; i < count; ++i) {
        made.push_back(text(i));
        kept.push_back(&state->PreparedQuery(made.back()));
    }
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<size_t>(i);
            ASSERT_EQ(&state->PreparedQuery(made[at]), kept[at]) << i;
            QSqlQuery& again = state->PreparedQuery(text(i));
            ASSERT_EQ(&again, kept[at]) << "a text made anew: " << i;
            ASSERT_EQ(run(again), i) << i;
        }
    // More than it keeps: those it dropped are prepared again, each with its own text.
    for (int i = count; i < static_cast<int>(TDbState::MaxPrepared) + 50; ++i)
        made.push_back(text(i));
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < made.size(); ++i)
            ASSERT_EQ(run(state->PreparedQuery(made[i])), static_cast<int>(i)) << i;
    const QString last = made.back();
    state->ForgetPrepared(last);
    EXPECT_EQ(state->FindPrepared(last), nullptr) << "a forgotten statement is not found by its old text";
    EXPECT_EQ(run(state->PreparedQuery(last)), static_cast<int>(made.size()) - 1);
    TXState::Drop(state, true);

    TDbState* writer = TXState::Get("StatePool.KeptWriter", nullptr, false);
    for (int session = 0; session < 2; ++session) {
        writer->BeginTrans();
        Insert(writer, 10 + session);
        writer->RollBack();
        writer->BeginTrans();
        Insert(writer, 20 + session);
        writer->Commit();
        writer->Reconnect();
    }
    TXState::Drop(writer, true);
    EXPECT_EQ(Rows("WHERE Id IN (10, 11)"), 0);
    EXPECT_EQ(Rows("WHERE Id IN (20, 21)"), 2);
}

TEST_F(StatePool, TheServerClockIsReadOncePerConnectionAndMovesOnWithTheLocalOne)
{
    TDbState* state = TXState::Get("StatePool.Clock", nullptr, false);
    state->RecordStatements = true;
    const auto reads = [state] {
        return std::count_if(state->SentStatements.cbegin(), state->SentStatements.cend(),
                             [](const QString& sql) { return sql.contains(".GetServerDateTime*/"); });
    };
    const QDateTime first = state->GetServerDateTime();
    ASSERT_TRUE(first.isValid());
    // The test's server runs on this machine: its clock is the local one.
    EXPECT_LE(qAbs(first.msecsTo(QDateTime::currentDateTime())), 5000);
    QThread::msleep(30);
    const QDateTime second = state->GetServerDateTime();
    EXPECT_EQ(reads(), 1) << "the second time comes without a round trip";
    EXPECT_GE(first.msecsTo(second), 30) << "and has moved on by the time passed";
    EXPECT_LE(first.msecsTo(second), 5000);
    state->Reconnect();
    const QDateTime third = state->GetServerDateTime();
    EXPECT_EQ(reads(), 2) << "a new connection reads the clock again";
    EXPECT_GE(third, second.addMSecs(-1000));
    TXState::Drop(state, true);
}

TEST_F(StatePool, ReconnectIsRefusedOnceTheBusinessDateChanged)
{
    TDbState* state = TXState::Get("StatePool.Date", nullptr, false);
    int reconnects = 0;
    auto observer = GetBroadcaster()->CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int msg, void* data) {
        if (msg == bmStateReconnecting) {
            ++reconnects;
            static_cast<TDbState*>(data)->ReconnectWithdrawnSince = QDateTime::currentDateTime();
        }
    }));
    try {
        state->Reconnect();
        FAIL() << "no error";
    } catch (const EDateChangedException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("System Date changed by NightAudit. Restart of module needed."));
    }
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(state->Connected());
    TXState::Drop(state, false);
    EXPECT_THROW(TXState::Get("StatePool.Date", nullptr, false), EDateChangedException)
        << "the closed state cannot be handed out again";
}

TEST_F(StatePool, ANewNamedStateIsAnnounced)
{
    QList<void*> announced;
    auto observer = GetBroadcaster()->CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int msg, void* data) {
        if (msg == bmStateTaken)
            announced << data;
    }));
    TDbState* a = TXState::Get("A", nullptr, false);
    TXState::Drop(a, true);
    TXState::Drop(TXState::Get("B", nullptr, false), true);
    EXPECT_EQ(announced, QList<void*>{a}) << "a reused state is not new";
}

TEST_F(StatePool, ThreadsNeverShareAConnection)
{
    TDbState* mine = TXState::Get("Worker", nullptr, false);
    TDbState* mineDefault = TXState::GetDefaultState();
    TXState::Drop(mine, true);
    TDbState* theirs = nullptr;
    TDbState* theirDefault = nullptr;
    bool refused = false;
    std::thread worker([&] {
        theirs = TXState::Get("Worker", nullptr, true);
        Insert(theirs, 7, "worker");
        TXState::Drop(theirs, true);
        theirDefault = TXState::GetDefaultState();
        try {
            mine->Execute("SELECT 1");
        } catch (const EOrvantaException&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_NE(theirs, mine);
    EXPECT_NE(theirDefault, mineDefault);
    EXPECT_TRUE(refused);
    EXPECT_EQ(Rows("WHERE Name = 'worker'"), 1);
    EXPECT_EQ(pool->Count(), 2) << "the ended thread's connections are gone";
}

// A worker's wait() returns before its thread_local objects go, and a program that
// ends then tore its connection list down under the worker still closing its own.
// The worker's last thread_local object holds its end up until the check is made.
std::latch* workerChecked = nullptr;

struct TWorkerEndHold {
    ~TWorkerEndHold() { workerChecked->wait(); }
};

TEST_F(StatePool, AWorkersConnectionsAreClosedBeforeItsWaitReturns)
{
    TXState::Drop(TXState::Get("Main", nullptr, false), true);
    const int before = pool->Count();
    std::latch checked(1);
    workerChecked = &checked;
    int during = 0;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        TXState::GetDefaultState();
        TDbState* s = TXState::Get("Worker", nullptr, true);
        Insert(s, 8, "qthread");
        TXState::Drop(s, true);
        during = pool->Count();
        thread_local TWorkerEndHold hold;
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    const int after = pool->Count();
    checked.count_down();
    EXPECT_GT(during, before);
    EXPECT_EQ(after, before) << "the worker's connections outlived its wait";
    EXPECT_EQ(Rows("WHERE Name = 'qthread'"), 1);
    // The worker's thread ends on its own now; wait for it before the pool goes.
    while (pool->Count() != before)
        QThread::yieldCurrentThread();
}

// A unit of work begun on its first statement sends its BEGIN to a server with
// that statement; work run ahead of it is committed at once, and a unit that
// sends nothing ends without a round trip. SQLite begins at once, as ever.
TEST_F(StatePool, AUnitBegunOnItsFirstStatementSendsItsBeginWithItAndWorkAheadOfItCommitsAtOnce)
{
    const bool server = TTestDatabase::UsePostgres();
    TDbState* state = TXState::GetBeginningOnFirstStatement(QStringLiteral("StatePool.Owed"));
    EXPECT_TRUE(state->InTransaction());
    EXPECT_EQ(state->BeginOwed(), server);
    state->RecordStatements = true;
    state->SentStatements.clear();
    if (server) {
        {
            TAheadOfUnit ahead(*state);
            EXPECT_FALSE(state->InTransaction());
            Insert(state, 1);
        }
        EXPECT_TRUE(state->BeginOwed());
        EXPECT_EQ(Rows(), 1) << "the work ahead of the unit is committed";
        EXPECT_EQ(state->SentStatements, QStringList());
    } else {
        EXPECT_THROW(TAheadOfUnit ahead(*state), EOrvantaException);
    }
    Insert(state, 2);
    EXPECT_FALSE(state->BeginOwed());
    if (server) {
        ASSERT_EQ(state->SentStatements.size(), 1);
        EXPECT_TRUE(state->SentStatements[0].endsWith("BeginTrans*/BEGIN")) << state->SentStatements[0].toStdString();
    }
    EXPECT_THROW(TAheadOfUnit ahead(*state), EOrvantaException) << "the unit has begun";
    EXPECT_EQ(Rows("WHERE Id = 2"), 0) << "the unit's own work waits for its commit";
    TXState::Drop(state, false);
    EXPECT_EQ(Rows(), server ? 1 : 0);

    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "roll-back");
        TDbState* idle = TXState::GetBeginningOnFirstStatement(QStringLiteral("StatePool.Nothing"));
        idle->RecordStatements = true;
        idle->SentStatements.clear();
        TXState::Drop(idle, commit);
        EXPECT_FALSE(idle->InTransaction());
        // SQLite's BEGIN went with the hand-out, before the recording.
        EXPECT_EQ(idle->SentStatements.size(), server ? 0 : 1) << idle->SentStatements.join(' ').toStdString();
        idle->RecordStatements = false;
    }
    state->RecordStatements = false;
}

// A statement that is a unit of its own: committed at once outside a unit (on a
// server in one message with its begin and commit), one of the unit's statements
// inside one; a failure commits nothing and leaves the session usable; its values
// are literals that never become statement text.
TEST_F(StatePool, AStatementAloneIsAUnitOfItsOwnOutsideAUnitAndPartOfTheUnitInsideOne)
{
    const QString insert = QStringLiteral("INSERT INTO T (Id, Name) VALUES (:pId, :pName) RETURNING Id, Name");
    TDbState* state = TXState::Get(QStringLiteral("StatePool.Alone"), nullptr, false);
    state->RecordStatements = true;
    state->SentStatements.clear();

    const QString name = QStringLiteral("O'Brien\\'); DELETE FROM T; --");
    QVariantList first;
    EXPECT_EQ(state->RunUnflushedAlone(insert, {{":pId", 1}, {":pName", name}}, &first), 1);
    EXPECT_EQ(first, (QVariantList{QStringLiteral("1"), name})) << "the RETURNING row, as text or as stored";
    EXPECT_FALSE(state->InTransaction());
    EXPECT_EQ(Rows("WHERE Id = 1"), 1) << "committed: another connection sees it";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM T WHERE Name = '" + QString(name).replace("'", "''") + "'"), 1)
        << "the text stored as it is";
    if (TTestDatabase::UsePostgres()) {
        EXPECT_EQ(state->SentStatements, QStringList{insert}) << "the audit context sent nothing more";
    }

    // The same key again fails; nothing is committed and the session goes on.
    try {
        state->RunUnflushedAlone(insert, {{":pId", 1}, {":pName", QStringLiteral("again")}});
        ADD_FAILURE() << "a duplicate key was accepted";
    } catch (const EDbError& e) {
        EXPECT_FALSE(e.NativeCode().isEmpty()) << "the engine's code: " << e.Message().toStdString();
        if (TTestDatabase::UsePostgres()) {
            EXPECT_EQ(e.NativeCode(), "23505");
        }
    }
    EXPECT_FALSE(state->InTransaction());
    EXPECT_EQ(state->RunUnflushedAlone(insert, {{":pId", 2}, {":pName", QStringLiteral("after")}}), 1);
    EXPECT_EQ(Rows(), 2);

    // Inside a unit the statement is the unit's: gone with its roll-back.
    state->BeginTrans();
    EXPECT_EQ(state->RunUnflushedAlone(insert, {{":pId", 3}, {":pName", QStringLiteral("in")}}), 1);
    EXPECT_EQ(Rows("WHERE Id = 3"), 0) << "waits for the unit's commit";
    state->RollBack();
    EXPECT_EQ(Rows("WHERE Id = 3"), 0);
    state->RecordStatements = false;
    TXState::Drop(state, false);
}

// On a server a statement sent with its begin or its unit's commit is planned once
// a session: made the session's statement on its first send and run by its name
// after. One the server cannot plan without its values' literals (a value whose
// type nothing around it tells) goes as its text, inside a unit too, without
// costing the unit its work; a new session makes the statements again.
TEST_F(StatePool, AStatementSentWithItsBeginOrCommitIsPlannedOncePerSessionOrGoesAsItsText)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "the embedded database runs every statement prepared";
    const QString insert = QStringLiteral("/*StatePool.Made*/INSERT INTO T (Id, Name) VALUES (:pId, :pName)");
    const QString untyped = QStringLiteral(
        "/*StatePool.Untyped*/INSERT INTO T (Id, Name) SELECT :pId, 'untyped' WHERE :pAny IS NULL");
    TDbState* state = TXState::Get(QStringLiteral("StatePool.Made"), nullptr, false);
    const auto made = [&] {
        QSqlQuery& q = state->PreparedQuery(
            QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'vendrix_alone_%'"));
        const bool ok = q.exec() && q.next();
        const int count = ok ? q.value(0).toInt() : -1;
        q.finish();
        return count;
    };
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(state->RunUnflushedAlone(insert, {{":pId", id}, {":pName", QStringLiteral("it's %1").arg(id)}}), 1);
    EXPECT_EQ(made(), 1) << "one statement for the three sends";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM T WHERE Name LIKE 'it''s _'"), 3) << "each with its own values";
    for (int id = 4; id <= 5; ++id)
        EXPECT_EQ(state->RunUnflushedAlone(untyped, {{":pId", id}, {":pAny", QVariant()}}), 1);
    EXPECT_EQ(made(), 1) << "the untyped statement went as its text";

    // Inside a unit, with its commit: the unit's own work stays when the server
    // cannot make the statement.
    for (const QString& sql : {untyped, insert}) {
        SCOPED_TRACE(sql.toStdString());
        const int id = sql == untyped ? 10 : 20;
        TDbState* unit = TXState::Get(QStringLiteral("StatePool.MadeInUnit"));
        unit->Execute(QStringLiteral("INSERT INTO T (Id, Name) VALUES (%1, 'unit')").arg(id));
        ASSERT_TRUE(unit->CanSendWithCommit());
        unit->SendWithCommit(QStringLiteral("the test's statement"), sql,
                             {{":pId", id + 1}, {":pName", QStringLiteral("with commit")}, {":pAny", QVariant()}},
                             nullptr);
        TXState::Drop(unit, true);
        EXPECT_EQ(Rows(QStringLiteral("WHERE Id IN (%1, %2)").arg(id).arg(id + 1)), 2);
    }

    // A new session knows none of them: the statement is made again.
    const int spid = state->SPID();
    TXState::Drop(state, false);
    Terminate(spid);
    state = TXState::Get(QStringLiteral("StatePool.Made"), nullptr, false);
    ASSERT_NE(state->SPID(), spid);
    EXPECT_EQ(state->RunUnflushedAlone(insert, {{":pId", 30}, {":pName", QStringLiteral("again")}}), 1);
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(Rows("WHERE Id = 30"), 1);
    TXState::Drop(state, false);
}

// A unit's statement run in it: the first of a unit begun on its first statement
// goes with the unit's BEGIN on a server, one send; the unit keeps it until its end.
TEST_F(StatePool, AUnitsFirstStatementRunInItGoesWithItsBegin)
{
    const bool server = TTestDatabase::UsePostgres();
    const QString insert = QStringLiteral("INSERT INTO T (Id, Name) VALUES (:pId, :pName)");
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        const int first = commit ? 1 : 3;
        TDbState* state = TXState::GetBeginningOnFirstStatement(QStringLiteral("StatePool.InUnit"));
        state->RecordStatements = true;
        state->SentStatements.clear();
        EXPECT_EQ(state->RunInUnit(insert, {{":pId", first}, {":pName", QStringLiteral("it's")}}), 1);
        EXPECT_FALSE(state->BeginOwed());
        EXPECT_TRUE(state->InTransaction());
        if (server) {
            ASSERT_EQ(state->SentStatements.size(), 2) << state->SentStatements.join('\n').toStdString();
            EXPECT_EQ(state->SentStatements[0], "BEGIN");
        }
        EXPECT_EQ(Rows(QStringLiteral("WHERE Id = %1").arg(first)), 0) << "inside the unit";
        EXPECT_EQ(state->RunInUnit(insert, {{":pId", first + 1}, {":pName", QStringLiteral("x")}}), 1);
        state->RecordStatements = false;
        TXState::Drop(state, commit);
        EXPECT_EQ(Rows(QStringLiteral("WHERE Id IN (%1, %2)").arg(first).arg(first + 1)), commit ? 2 : 0);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM T WHERE Name = 'it''s'"), 1) << "the text stored as it is";
}

// Nothing of a unit that has sent nothing is on the server: a session the server
// ended before the unit's first statement is made again, and the unit begins on
// the new one.
TEST_F(StatePool, AUnitWhoseSessionEndedBeforeItsFirstStatementBeginsOnANewSession)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an embedded database has no server process";
    TDbState* state = TXState::Get(QStringLiteral("StatePool.Lost"), nullptr, false);
    const int spid = state->SPID();
    state->BeginTransOnFirstStatement();
    Terminate(spid);
    Insert(state, 7);
    EXPECT_TRUE(state->InTransaction());
    EXPECT_EQ(Rows(), 0) << "inside the unit";
    TXState::Drop(state, true);
    EXPECT_EQ(Rows("WHERE Id = 7"), 1);
}

TEST_F(StatePool, ABeginThatCannotGetTheDatabaseFailsInsteadOfWritingWithoutTransaction)
{
    if (TTestDatabase::UsePostgres())
        GTEST_SKIP() << "PostgreSQL begins without waiting for writers";
    TDbState* writer = TXState::Get("Writer");
    Insert(writer, 1);
    TDbState* other = TXState::Get("Other", nullptr, false);
    other->SetLockTimeOut(100);
    EXPECT_THROW(other->BeginTrans(), EDbError);
    EXPECT_FALSE(other->InTransaction());
    TXState::Drop(other, false);
    TXState::Drop(writer, true);
}

TEST_F(StatePool, ATerminatedBackendIsReconnectedAtTheNextHandOut)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an embedded database has no server process";
    TDbState* state = TXState::Get("A", nullptr, false);
    const int spid = state->SPID();
    TXState::Drop(state, true);
    Terminate(spid);
    TDbState* again = TXState::Get("B");
    EXPECT_EQ(again, state);
    EXPECT_NE(again->SPID(), spid);
    Insert(again, 5);
    TXState::Drop(again, true);
    EXPECT_EQ(Rows(), 1);
}

// A session the server ended in the middle of a unit of work is opened anew at the
// next hand-out: every statement kept for the old session, also one that did not
// run while it was lost, is prepared again on the new one, which does not know
// their names.
TEST_F(StatePool, StatementsKeptForASessionTheServerEndedArePreparedAgainOnTheNextOne)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an embedded database has no server process";
    const auto count = [](TDbState* AState, const QString& ASql) {
        QSqlQuery& q = AState->PreparedQuery(ASql);
        q.bindValue(QStringLiteral(":pId"), 0);
        const bool ok = q.exec() && q.next();
        const QString result = ok ? q.value(0).toString() : q.lastError().text();
        q.finish();
        if (!ok)
            AState->ForgetPrepared(ASql);
        return result.toStdString();
    };
    const QString first = QStringLiteral("/*StatePool.KeptFirst*/SELECT COUNT(*) FROM T WHERE Id > :pId");
    const QString second = QStringLiteral("/*StatePool.KeptSecond*/SELECT COUNT(*) FROM T WHERE Id >= :pId");
    db.Exec("INSERT INTO T (Id, Name) VALUES (1, 'x')");
    TDbState* state = TXState::Get("A");
    ASSERT_EQ(count(state, first), "1");
    ASSERT_EQ(count(state, second), "1");
    const int spid = state->SPID();
    Terminate(spid);
    // The unit's statement meets the ended session; the unit is lost.
    EXPECT_NE(count(state, first), "1");
    TXState::DropAfterFailure(state, QStringLiteral("StatePool.Kept"));
    TDbState* again = TXState::Get("B");
    EXPECT_NE(again->SPID(), spid);
    EXPECT_EQ(count(again, second), "1");
    EXPECT_EQ(count(again, first), "1");
    TXState::Drop(again, true);
}

TEST_F(StatePool, AProcessKilledInTheMiddleOfAUnitOfWorkLeavesNothing)
{
    QProcess child;
    child.start(QStringLiteral(UNIT_OF_WORK_CHILD), {db.ConnectionString()});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    ASSERT_TRUE(child.readAll().startsWith("ready"));
    child.kill(); // SIGKILL
    child.waitForFinished();
    EXPECT_EQ(Rows(), 0);
    TXStateGuard work("StatePool.After");
    Insert(work.State(), 1000);
    work.Commit();
    EXPECT_EQ(Rows(), 1);
}

// A unit of work's savepoints keep the pages they may undo in memory up to a bound
// and beyond it in a temporary file (SQLite): a unit that changes far more than the
// bound under its savepoints still keeps the one and undoes the other.
TEST_F(StatePool, SavepointsThatChangeMoreThanMemoryKeepsStillKeepAndUndo)
{
    db.Exec("INSERT INTO T (Id, Name) WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 50000)"
            " SELECT I, 'a seeded row of thirty characters' FROM N");
    QProcess child;
    child.start(QStringLiteral(UNIT_OF_WORK_CHILD), {db.ConnectionString(), QStringLiteral("savepoints")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(Rows(), 50000);
    EXPECT_EQ(Rows("WHERE Name = 'kept'"), 50000);
}

} // namespace vendrix
