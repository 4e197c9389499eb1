// The night-audit watcher against a real Terminals table: its notices on the GUI
// thread after each interval while night audit runs, the reconnects it withdraws
// and the failing checks it logs.

#include "session/NightAuditThread.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/Notification.h"
#include "support/RecordingLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>

namespace vendrix {

namespace {

class TAuditListener : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TAuditListener"); }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool&) override
    {
        EXPECT_EQ(ASender, nullptr);
        EXPECT_EQ(ACustomData, nullptr);
        EXPECT_EQ(ANotifyEvent, ntNightAuditStarted);
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << "on the GUI thread";
        At << Now();
    }
    std::function<qint64()> Now;
    QList<qint64> At;
};

class NightAudit : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        GetNotificationSMX()->Add(&FListener, {ntNightAuditStarted});
    }
    void TearDown() override
    {
        End();
        TNightAuditThread::SetSleeper({});
        GetNotificationSMX()->Remove(&FListener);
        TPoolTest::TearDown();
    }
    // The watcher's waits pass in a millisecond each and are added up instead: the
    // notices are timed by that sum, so a test sees many intervals at once. A
    // notice blocks the watcher until it was given, so the sum it is timed by is
    // exact.
    void CountWaits()
    {
        TNightAuditThread::SetSleeper([this](int AMilliseconds) {
            FWaited += AMilliseconds;
            QThread::msleep(1);
        });
        FListener.Now = [this] { return FWaited.load(); };
    }
    qint64 Waited() const { return FWaited.load(); }
    void CreateTerminals()
    {
        TXStateGuard work(QStringLiteral("NightAudit.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Terminals"});
        work.Commit();
    }
    void SetRunning(bool ARunning)
    {
        db.Exec(QStringLiteral("DELETE FROM Terminals"));
        db.Exec(QStringLiteral("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('AUDIT-PC', %1)")
                    .arg(ARunning ? 1 : 0));
    }
    void Start(int AInterval)
    {
        if (!FListener.Now) {
            auto clock = std::make_shared<QElapsedTimer>();
            clock->start();
            FListener.Now = [clock] { return clock->elapsed(); };
        }
        FWaited = 0;
        FWatcher = new TNightAuditThread(AInterval);
    }
    // Runs the GUI thread's events until ADone or the time is up.
    static bool Until(const std::function<bool()>& ADone, int ATimeoutMs)
    {
        QDeadlineTimer deadline(ATimeoutMs);
        while (!ADone() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        return ADone();
    }
    // Ends the watcher and waits until it freed itself.
    void End()
    {
        if (FWatcher)
            FWatcher->Terminate();
        EXPECT_TRUE(Until([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return FWatcher.isNull();
        }, 5000));
    }

    TAuditListener FListener;
    QPointer<TNightAuditThread> FWatcher;
    std::atomic<qint64> FWaited{0};
};

} // namespace

TEST_F(NightAudit, WhileNightAuditRunsTheWatcherNotifiesAfterEachInterval)
{
    CreateTerminals();
    SetRunning(false);
    CountWaits();
    Start(1);
    ASSERT_TRUE(Until([this] { return Waited() >= 5000; }, 5000)) << "four checks and more";
    EXPECT_TRUE(FListener.At.isEmpty()) << "no night audit, no notice";
    EXPECT_FALSE(TNightAuditThread::FirstSeen().isValid());

    SetRunning(true);
    ASSERT_TRUE(Until([this] { return FListener.At.size() >= 4; }, 5000));
    const QDateTime firstSeen = TNightAuditThread::FirstSeen();
    EXPECT_TRUE(firstSeen.isValid());
    // One check per interval: a second and at most one 300 ms wait more between
    // two notices.
    for (qsizetype i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(FListener.At[i] - FListener.At[i - 1], 1000);
        EXPECT_LT(FListener.At[i] - FListener.At[i - 1], 1300);
    }
    EXPECT_EQ(TNightAuditThread::FirstSeen(), firstSeen) << "the first time seen stays";

    End();
    const qsizetype notices = FListener.At.size();
    Until([] { return false; }, 100);
    EXPECT_EQ(FListener.At.size(), notices) << "an ended watcher is silent";
}

// On the real sleep: the one case that the interval is waited on the wall clock.
TEST_F(NightAudit, TheFirstNoticeComesOneFullIntervalAfterTheStart)
{
    CreateTerminals();
    SetRunning(true);
    Start(1);
    ASSERT_TRUE(Until([this] { return !FListener.At.isEmpty(); }, 5000));
    EXPECT_GE(FListener.At[0], 900);
}

TEST_F(NightAudit, AReconnectDuringNightAuditIsWithdrawnSinceTheFirstSeenTime)
{
    CreateTerminals();
    SetRunning(true);
    CountWaits();
    Start(1);
    ASSERT_TRUE(Until([this] { return !FListener.At.isEmpty(); }, 5000));
    const QDateTime firstSeen = TNightAuditThread::FirstSeen();
    ASSERT_TRUE(firstSeen.isValid());
    QThread::msleep(20);

    TDbState* state = TXState::Get(QStringLiteral("NightAudit.Reconnect"), nullptr, false);
    EXPECT_THROW(state->Reconnect(), EDateChangedException);
    EXPECT_EQ(state->ReconnectWithdrawnSince, firstSeen);
    state->ReconnectWithdrawnSince = QDateTime();
    TXState::Drop(state, false);

    // Once night audit is over, connections come back as before.
    SetRunning(false);
    state = TXState::Get(QStringLiteral("NightAudit.Reconnect"), nullptr, false);
    EXPECT_NO_THROW(state->Reconnect());
    EXPECT_FALSE(state->ReconnectWithdrawnSince.isValid());
    TXState::Drop(state, false);
}

TEST_F(NightAudit, AReconnectBeforeTheFirstCheckIsWithdrawnFromThatMoment)
{
    CreateTerminals();
    SetRunning(true);
    Start(30);
    const QDateTime before = QDateTime::currentDateTime();
    TDbState* state = TXState::Get(QStringLiteral("NightAudit.Reconnect"), nullptr, false);
    EXPECT_THROW(state->Reconnect(), EDateChangedException);
    EXPECT_TRUE(state->ReconnectWithdrawnSince.isValid());
    EXPECT_GE(state->ReconnectWithdrawnSince, before);
    EXPECT_EQ(TNightAuditThread::FirstSeen(), state->ReconnectWithdrawnSince);
    state->ReconnectWithdrawnSince = QDateTime();
    TXState::Drop(state, false);
}

TEST_F(NightAudit, AFailingCheckIsLoggedOnceAndTheWatcherKeepsPolling)
{
    // No Terminals table: every check fails.
    TRecordingLog log;
    SetGlobalLog(&log);
    CountWaits();
    Start(1);
    ASSERT_TRUE(Until([this] { return Waited() >= 5000; }, 5000));
    EXPECT_TRUE(FWatcher && FWatcher->isRunning()) << "still polling";
    End();
    EXPECT_TRUE(FListener.At.isEmpty());
    int failures = 0;
    for (const auto& entry : log.Posted)
        if (entry->EntryType == letError && entry->MethodName == QLatin1String("TNightAuditThread.Execute"))
            ++failures;
    EXPECT_EQ(failures, 1) << "four failing checks, one entry";
}

} // namespace vendrix
