// Leases on objects as committed rows: taking, naming the holder, releasing, the
// kinds kept apart, expiry by the database's clock, renewal, and which holders
// count as gone (on this machine by process, elsewhere by the server's sessions).

#include "LeaseTables.h"
#include "PrivateFolders.h"
#include "data/PoolFixture.h"
#include "session/LeaseService.h"
#include "session/ObjectLockFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace vendrix {

namespace {

using namespace std::chrono_literals;

TLeaseOwner Owner(const char* AUser, const char* ATerminal)
{
    TLeaseOwner owner;
    owner.UserIDNumber = 5;
    owner.UserName = QString::fromLatin1(AUser);
    owner.TerminalName = QString::fromLatin1(ATerminal);
    return owner;
}

class LeaseService : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TLeaseService::SetTimes({});
        CreateLeaseTables();
    }
    void TearDown() override
    {
        TLeaseService::SetTimes({});
        TPoolTest::TearDown();
    }

    static TLeaseHolder Holder(const QString& AKind, const QString& AKey)
    {
        TDbState* state = TXState::Get(QStringLiteral("LeaseService.Holder"), nullptr, false);
        const TLeaseHolder holder = TLeaseService::Holder(AKind, AKey, state);
        TXState::Drop(state, false);
        return holder;
    }
    // A row as another holder wrote it.
    static void Write(const QString& AKey, const QString& AHost, qint64 APid)
    {
        TObjectLockHolder holder;
        holder.Token = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        holder.UserName = QStringLiteral("OTHER");
        holder.TerminalName = QStringLiteral("TILL-9");
        holder.HostName = AHost;
        holder.ProcessId = APid;
        TXStateGuard work(QStringLiteral("LeaseService.Write"));
        ASSERT_TRUE(TObjectLockFX(work.State()).Insert(QStringLiteral("Folio"), AKey, holder, 120000));
        work.Commit();
    }
    // Moves the database's view of the lease into the past: it expired a second ago.
    void Expire(const QString& AKey)
    {
        TSqlParams params;
        params.Set(QStringLiteral("pWhen"), db.Dialect().DateTimeParam(QDateTime::currentDateTimeUtc().addSecs(-1)));
        params.Set(QStringLiteral("pKey"), AKey);
        db.Exec(QStringLiteral("UPDATE ObjectLocks SET Renewed = :pWhen, Expires = :pWhen WHERE LockKey = :pKey"),
                params);
    }
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    TPrivateFolders folders;
};

TEST_F(LeaseService, ATakeNamesItsHolderToOthersUntilItsReleaseFreesItAtOnce)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        TLease anna(QStringLiteral("Folio"), QStringLiteral("7"));
        ASSERT_TRUE(anna.Take(Owner("ANNA", "TILL-1")));
        EXPECT_TRUE(anna.Take(Owner("ANNA", "TILL-1"))) << "held already";

        // Another holder of this very process is refused as well.
        TLease bob(QStringLiteral("Folio"), QStringLiteral("7"));
        EXPECT_FALSE(bob.Take(Owner("BOB", "TILL-2")));
        EXPECT_TRUE(bob.Holder().Held);
        EXPECT_EQ(bob.Holder().UserName, "ANNA");
        EXPECT_EQ(bob.Holder().TerminalName, "TILL-1");
        EXPECT_EQ(bob.Holder().UserIDNumber, 5);
        EXPECT_EQ(bob.Holder().ProcessId, QCoreApplication::applicationPid());
        EXPECT_GE(bob.Holder().Since, before);
        EXPECT_LE(bob.Holder().Since, QDateTime::currentDateTime().addSecs(1));
        EXPECT_EQ(Holder(QStringLiteral("Folio"), QStringLiteral("7")).UserName, "ANNA");

        anna.Release();
        EXPECT_FALSE(Holder(QStringLiteral("Folio"), QStringLiteral("7")).Held);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ObjectLocks"), 0);
        EXPECT_TRUE(bob.Take(Owner("BOB", "TILL-2")));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ObjectLocks"), 0) << "a lease goes with its object";
}

TEST_F(LeaseService, KindsWithTheSameKeyAreLeasedApart)
{
    TLease folio(QStringLiteral("Folio"), QStringLiteral("7"));
    TLease reservation(QStringLiteral("Reservation"), QStringLiteral("7"));
    ASSERT_TRUE(folio.Take(Owner("ANNA", "TILL-1")));
    ASSERT_TRUE(reservation.Take(Owner("BOB", "TILL-2")));
    reservation.Release();
    EXPECT_EQ(Holder(QStringLiteral("Folio"), QStringLiteral("7")).UserName, "ANNA");
    EXPECT_FALSE(Holder(QStringLiteral("Reservation"), QStringLiteral("7")).Held);
    EXPECT_TRUE(folio.Held());
    EXPECT_EQ(Text("SELECT LockKind FROM ObjectLocks"), "Folio");
}

TEST_F(LeaseService, RenewalKeepsALeaseAliveAndAnExpiredOneIsTakenOverFromItsHolder)
{
    TLeaseService::SetTimes({50ms, 1000ms});
    TLease anna(QStringLiteral("Folio"), QStringLiteral("7"));
    ASSERT_TRUE(anna.Take(Owner("ANNA", "TILL-1")));
    const QString firstExpiry = Text("SELECT Expires FROM ObjectLocks");
    // Over twice the free period: the renewals keep it taken.
    QThread::msleep(2500);
    EXPECT_TRUE(anna.Held());
    EXPECT_GT(Text("SELECT Expires FROM ObjectLocks"), firstExpiry);
    TLease bob(QStringLiteral("Folio"), QStringLiteral("7"));
    EXPECT_FALSE(bob.Take(Owner("BOB", "TILL-2")));

    // Bob takes the lease over as soon as the database's clock passed its expiry;
    // Anna's next renewal finds it gone, and her release leaves Bob's row alone.
    // Anna's renewals go on meanwhile: one that comes between the clock moving and
    // Bob's take keeps her lease, as a live holder's renewal should; the clock is
    // then moved again.
    TLeaseService::SetTimes({50ms, 60000ms});
    bool taken = false;
    for (QDeadlineTimer tries(10000); !taken && !tries.hasExpired();) {
        Expire(QStringLiteral("7"));
        taken = bob.Take(Owner("BOB", "TILL-2"));
    }
    ASSERT_TRUE(taken);
    QDeadlineTimer deadline(3000);
    while (anna.Held() && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_FALSE(anna.Held());
    anna.Release();
    EXPECT_EQ(Holder(QStringLiteral("Folio"), QStringLiteral("7")).UserName, "BOB");
    EXPECT_TRUE(bob.Held());
}

TEST_F(LeaseService, AHolderOnThisMachineIsGoneWhenItsProcessIs)
{
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 endedPid = ended.processId();
    ended.kill();
    ASSERT_TRUE(ended.waitForFinished(10000));
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(10000));

    struct Case {
        const char* what;
        qint64 pid;
        bool renewed; // a lease of this process holds the row
        bool taken;
    };
    const Case cases[] = {
        {"a process that ended", endedPid, false, true},
        {"a running process without a session file", running.processId(), false, false},
        {"this process, its lease held", QCoreApplication::applicationPid(), true, false},
        // Its release failed (the server went away as the object was closed): the
        // row is let go at once, not only when it expires.
        {"this process, no lease of it held", QCoreApplication::applicationPid(), false, true},
    };
    int key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folio = QString::number(++key);
        TLease other(QStringLiteral("Folio"), folio);
        if (c.renewed)
            ASSERT_TRUE(other.Take(Owner("OTHER", "TILL-9")));
        else
            Write(folio, TLeaseService::ThisHost(), c.pid);
        TLease lease(QStringLiteral("Folio"), folio);
        EXPECT_EQ(lease.Take(Owner("ANNA", "TILL-1")), c.taken);
        EXPECT_EQ(Holder(QStringLiteral("Folio"), folio).UserName, c.taken ? "ANNA" : "OTHER");
    }
    running.kill();
    running.waitForFinished();
}

TEST_F(LeaseService, AHolderOnAnotherMachineIsGoneWhenTheServerHasNoSessionOfItsOrItExpired)
{
    Write(QStringLiteral("1"), QStringLiteral("elsewhere"), 4242);
    TLease lease(QStringLiteral("Folio"), QStringLiteral("1"));
    if (TTestDatabase::UsePostgres()) {
        // While a connection names it, the holder lives.
        db.Exec(QStringLiteral("SET application_name = 'Till;4242;elsewhere'"));
        EXPECT_FALSE(lease.Take(Owner("ANNA", "TILL-1")));
        EXPECT_EQ(lease.Holder().TerminalName, "TILL-9");
        db.Exec(QStringLiteral("SET application_name = 'Test'"));
        EXPECT_TRUE(lease.Take(Owner("ANNA", "TILL-1")));
        return;
    }
    // The embedded database knows no sessions of other machines: only the clock.
    EXPECT_FALSE(lease.Take(Owner("ANNA", "TILL-1")));
    Expire(QStringLiteral("1"));
    EXPECT_TRUE(lease.Take(Owner("ANNA", "TILL-1")));
}

TEST_F(LeaseService, ATakeInsideTheThreadsOwnWriterIsRefusedWhereItWouldWaitForItself)
{
    TXStateGuard work(QStringLiteral("LeaseService.Writer"));
    TLease lease(QStringLiteral("Folio"), QStringLiteral("1"));
    if (TTestDatabase::UsePostgres())
        EXPECT_TRUE(lease.Take(Owner("ANNA", "TILL-1")));
    else
        EXPECT_THROW(lease.Take(Owner("ANNA", "TILL-1")), EOrvantaException);
}

} // namespace

} // namespace vendrix
