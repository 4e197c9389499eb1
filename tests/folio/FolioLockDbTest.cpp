// The folio lock between processes on one database: the probe of a second till
// names the holder within half a second, a release or a killed holder frees the
// folio at once, an expired lease is taken over and a live one never is, two
// takers at once never both win, and a probe holds nothing and answers "locked"
// when it cannot read, saying that it failed.

#include "folio/LeasePeer.h"
#include "core/platform/SessionFiles.h"
#include "data/PoolFixture.h"
#include "data/StatePool.h"
#include "folio/store/FolioFX.h"
#include "folio/store/FolioLockThread.h"
#include "session/ObjectLockFX.h"
#include "session/LeaseTables.h"
#include "session/PrivateFolders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <memory>

namespace vendrix {

namespace {

using namespace std::chrono_literals;

TLeaseOwner Owner(const char* AUser, const char* ATerminal)
{
    TLeaseOwner owner;
    owner.UserName = QString::fromLatin1(AUser);
    owner.TerminalName = QString::fromLatin1(ATerminal);
    return owner;
}

struct TProbe {
    TYesNo Locked = ynUndefined;
    TLeaseHolder Holder;
    qint64 Ms = -1;
    int Reports = 0;
    bool Failed = false;
};

class FolioLock : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TLeaseService::SetTimes({});
        CreateLeaseTables({QStringLiteral("Folios")});
        // This test's process is a till with a session, as the peers are.
        TSessionInfo info;
        info.ApplicationName = QStringLiteral("folio_db_tests");
        info.UserID = QStringLiteral("BOB");
        info.WindowsUser = QStringLiteral("bob");
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime::currentDateTime();
        ASSERT_TRUE(FSession.Create(info, true));
    }
    void TearDown() override
    {
        FSession.Remove();
        TLeaseService::SetTimes({});
        TPoolTest::TearDown();
    }

    std::unique_ptr<TPeer> Peer(const char* AUser, const char* ATerminal, int ARenewMs = 30000,
                                int AFreeAfterMs = 120000)
    {
        return std::make_unique<TPeer>(db.ConnectionString(), QString::fromLatin1(AUser),
                                       QString::fromLatin1(ATerminal), ARenewMs, AFreeAfterMs);
    }

    // Probes and runs this (GUI) thread's events until the answer arrived, then a
    // little longer to see that no second one comes.
    static TProbe Probe(int AFolioNumber)
    {
        TProbe probe;
        TFolioLockThread thread(AFolioNumber);
        EXPECT_EQ(thread.Locked(), ynUndefined);
        QObject::connect(
            &thread, &TFolioLockThread::Probed, [&](int AFolio, TYesNo ALocked, const TLeaseHolder& AHolder) {
                EXPECT_EQ(AFolio, AFolioNumber);
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << "on the GUI thread";
                EXPECT_EQ(ALocked, thread.Locked());
                ++probe.Reports;
                probe.Locked = ALocked;
                probe.Holder = AHolder;
                probe.Failed = thread.Failed();
            });
        QElapsedTimer clock;
        clock.start();
        thread.start();
        QDeadlineTimer deadline(10000);
        while (probe.Reports == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        probe.Ms = clock.elapsed();
        QCoreApplication::processEvents();
        return probe;
    }

    void Expire(int AFolioNumber)
    {
        TSqlParams params;
        params.Set(QStringLiteral("pWhen"), db.Dialect().DateTimeParam(QDateTime::currentDateTimeUtc().addSecs(-1)));
        params.Set(QStringLiteral("pKey"), QString::number(AFolioNumber));
        db.Exec(QStringLiteral("UPDATE ObjectLocks SET Renewed = :pWhen, Expires = :pWhen WHERE LockKey = :pKey"),
                params);
    }

    TPrivateFolders folders;
    TSessionFile FSession;
};

TEST_F(FolioLock, AnotherTillsProbeNamesTheHolderAndAReleaseFreesTheFolioAtOnce)
{
    auto anna = Peer("ANNA", "TILL-2");
    ASSERT_EQ(anna->Ask("lock 7"), "locked");

    const TProbe probe = Probe(7);
    EXPECT_EQ(probe.Locked, ynYes);
    EXPECT_EQ(probe.Reports, 1);
    EXPECT_LT(probe.Ms, 500);
    EXPECT_EQ(probe.Holder.UserName, "ANNA");
    EXPECT_EQ(probe.Holder.TerminalName, "TILL-2");
    EXPECT_TRUE(probe.Holder.Since.isValid());
    EXPECT_FALSE(probe.Failed);

    TFolioFX folios;
    EXPECT_FALSE(folios.Lock(7, Owner("BOB", "TILL-1")));
    EXPECT_EQ(folios.LockHolder().UserName, "ANNA");
    EXPECT_EQ(folios.LockHolder().TerminalName, "TILL-2");

    ASSERT_EQ(anna->Ask("unlock 7"), "unlocked");
    EXPECT_TRUE(folios.Lock(7, Owner("BOB", "TILL-1")));
    EXPECT_TRUE(folios.Locked(7));
    // And the other way round.
    const QString seen = anna->Ask("probe 7");
    EXPECT_TRUE(seen.startsWith("probe yes BOB|TILL-1 ")) << seen.toStdString();
    EXPECT_EQ(anna->Ask("lock 7"), "refused BOB|TILL-1");
    folios.Unlock(7);
    EXPECT_EQ(anna->Ask("lock 7"), "locked");
}

TEST_F(FolioLock, AHolderKilledOnThisMachineIsTakenOverAtOnce)
{
    auto anna = Peer("ANNA", "TILL-2");
    ASSERT_EQ(anna->Ask("lock 7"), "locked");
    anna->Kill();
    EXPECT_EQ(Probe(7).Locked, ynNo);
    TFolioFX folios;
    EXPECT_TRUE(folios.Lock(7, Owner("BOB", "TILL-1")));
}

TEST_F(FolioLock, AnExpiredLeaseIsTakenOverAndALiveHoldersNeverIs)
{
    // Renewed every 100 ms, free after a second: over two and a half seconds of
    // tries the live holder keeps it (ten renewals a period leave room for a busy
    // machine).
    auto anna = Peer("ANNA", "TILL-2", 100, 1000);
    ASSERT_EQ(anna->Ask("lock 7"), "locked");
    TFolioFX folios;
    QElapsedTimer clock;
    clock.start();
    int tries = 0;
    while (clock.elapsed() < 2500) {
        ASSERT_FALSE(folios.Lock(7, Owner("BOB", "TILL-1"))) << "after " << clock.elapsed() << " ms";
        ++tries;
        QThread::msleep(50);
    }
    EXPECT_GT(tries, 10);

    // A holder that renews only every 30 s: its lease expires by the database's clock.
    auto carl = Peer("CARL", "TILL-3");
    ASSERT_EQ(carl->Ask("lock 8"), "locked");
    EXPECT_FALSE(folios.Lock(8, Owner("BOB", "TILL-1")));
    Expire(8);
    EXPECT_EQ(Probe(8).Locked, ynNo);
    EXPECT_TRUE(folios.Lock(8, Owner("BOB", "TILL-1")));
    EXPECT_EQ(carl->Ask("probe 8").section(' ', 0, 2), "probe yes BOB|TILL-1");
}

TEST_F(FolioLock, TheProbeOfAFreeFolioAnswersNoAndHoldsNothing)
{
    const TProbe probe = Probe(9);
    EXPECT_EQ(probe.Locked, ynNo);
    EXPECT_EQ(probe.Reports, 1);
    EXPECT_FALSE(probe.Holder.Held);
    EXPECT_FALSE(probe.Failed);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ObjectLocks"), 0);
    auto anna = Peer("ANNA", "TILL-2");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(anna->Ask("lock 9"), "locked");
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(FolioLock, FoliosOpenedOneAfterAnotherAreProbedWithoutAConnectionOfTheirOwn)
{
    // Each probe used to open a server connection on a thread of its own; now the
    // probes read on the thread's read-only state, which stays connected.
    TXState::GetDefaultState();
    const int states = GetStateCollection()->Count();
    for (int folio = 9; folio < 15; ++folio) {
        EXPECT_EQ(Probe(folio).Locked, ynNo) << folio;
        EXPECT_EQ(GetStateCollection()->Count(), states) << "after the probe of folio " << folio;
    }
}

TEST_F(FolioLock, AProbeThatCannotReadAnswersLockedAndSaysItFailed)
{
    db.Exec(QStringLiteral("DROP TABLE ObjectLocks"));
    const TProbe probe = Probe(9);
    EXPECT_EQ(probe.Locked, ynYes);
    EXPECT_EQ(probe.Reports, 1);
    EXPECT_FALSE(probe.Holder.Held);
    EXPECT_TRUE(probe.Failed) << "told apart from a folio somebody holds";
}

TEST_F(FolioLock, OfTwoRacingTakersExactlyOneWins)
{
    auto anna = Peer("ANNA", "TILL-2");
    auto carl = Peer("CARL", "TILL-3");
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const int folio = 100 + round;
        // Every other round the folio starts with the expired lease of a gone
        // holder, so the two race for the take-over instead of the insert.
        if (round % 2 == 1) {
            TObjectLockHolder gone;
            gone.Token = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
            gone.UserName = QStringLiteral("GONE");
            gone.HostName = QStringLiteral("elsewhere");
            gone.ProcessId = 1;
            TXStateGuard work(QStringLiteral("FolioLock.Gone"));
            ASSERT_TRUE(TObjectLockFX(work.State()).Insert(TFolioFX::LockKind(), QString::number(folio), gone, -1000));
            work.Commit();
        }
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 150);
        anna->Send(QStringLiteral("lock %1 %2").arg(folio).arg(at));
        carl->Send(QStringLiteral("lock %1 %2").arg(folio).arg(at));
        const QString a = anna->Line();
        const QString c = carl->Line();
        ASSERT_EQ((a == "locked") + (c == "locked"), 1) << a.toStdString() << " / " << c.toStdString();
        EXPECT_EQ(a == "locked" ? c : a, a == "locked" ? "refused ANNA|TILL-2" : "refused CARL|TILL-3");
    }
}

} // namespace

} // namespace vendrix
