// The instance limit with real processes: slots per module identifier and login
// session, the running copy brought to the front, slots freed by a killed holder;
// and the registry entries a till writes.

#include "session/DmMaxInstance.h"

#include "core/ApplicationEnd.h"

#include "PrivateFolders.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

const QString kTill = QStringLiteral("{5A0CF161-D352-11D5-BF40-0050BA1269C9}");

class MaxInstance : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (auto& peer : FPeers)
            if (peer->state() != QProcess::NotRunning) {
                peer->kill();
                peer->waitForFinished(5000);
            }
        TApplicationEnd::ResetForTests();
    }

    // A till started on the test's terminal; it runs or ends at once.
    QProcess* Start(const QString& ASemName, int ASlots, const QString& ALoginSession = QStringLiteral("1"))
    {
        auto peer = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_ID"), ALoginSession);
        peer->setProcessEnvironment(env);
        peer->start(QStringLiteral(INSTANCE_PEER), {kTerminal, ASemName, QString::number(ASlots)});
        EXPECT_TRUE(peer->waitForStarted(5000));
        Output().erase(peer.get());
        FPeers.push_back(std::move(peer));
        return FPeers.back().get();
    }
    // Whether the till printed ALine within the time.
    static bool Says(QProcess* APeer, const QByteArray& ALine, int ATimeoutMs = 10'000)
    {
        QDeadlineTimer deadline(ATimeoutMs);
        QByteArray& seen = Output()[APeer];
        while (!seen.split('\n').contains(ALine)) {
            if (deadline.hasExpired() || (APeer->state() == QProcess::NotRunning && APeer->bytesAvailable() == 0))
                return false;
            APeer->waitForReadyRead(100);
            seen += APeer->readAllStandardOutput();
        }
        return true;
    }
    static bool EndedBecauseTooMany(QProcess* APeer)
    {
        return APeer->waitForFinished(10'000) && APeer->exitStatus() == QProcess::NormalExit
               && APeer->exitCode() == 3;
    }
    static std::map<QProcess*, QByteArray>& Output()
    {
        static std::map<QProcess*, QByteArray> output;
        return output;
    }

    static inline const QString kTerminal = QStringLiteral("BAR-1");
    TPrivateFolders FFolders;
    std::vector<std::unique_ptr<QProcess>> FPeers;
};

} // namespace

TEST_F(MaxInstance, WithOneSlotASecondStartEndsAfterBringingTheFirstForward)
{
    QProcess* first = Start(kTill, 1);
    ASSERT_TRUE(Says(first, "running"));
    QProcess* second = Start(kTill, 1);
    EXPECT_TRUE(EndedBecauseTooMany(second));
    EXPECT_TRUE(Says(first, "activated"));
}

TEST_F(MaxInstance, WithTwoSlotsTwoRunAndAThirdEnds)
{
    QProcess* first = Start(kTill, 2);
    ASSERT_TRUE(Says(first, "running"));
    QProcess* second = Start(kTill, 2);
    ASSERT_TRUE(Says(second, "running"));
    QProcess* third = Start(kTill, 2);
    EXPECT_TRUE(EndedBecauseTooMany(third));
    EXPECT_TRUE(Says(first, "activated")) << "the first listens on the till's channel";

    // The kernel frees a killed holder's slot.
    second->kill();
    second->waitForFinished(5000);
    EXPECT_TRUE(Says(Start(kTill, 2), "running"));
}

TEST_F(MaxInstance, AnotherDatabaseOrLoginSessionHasSlotsOfItsOwn)
{
    const QString database1 = QStringLiteral("__1__") + kTill;
    const QString database2 = QStringLiteral("__2__") + kTill;
    ASSERT_TRUE(Says(Start(database1, 1), "running"));
    EXPECT_TRUE(Says(Start(database2, 1), "running"));
    EXPECT_TRUE(Says(Start(database1, 1, QStringLiteral("2")), "running"));
    EXPECT_TRUE(EndedBecauseTooMany(Start(database1, 1)));
}

TEST_F(MaxInstance, NoSlotAtAllCannotBeKeptAndEndsTheProgramOnlyWithAutoKill)
{
    for (const bool autoKill : {false, true}) {
        TApplicationEnd::ResetForTests();
        TMaxInstance instance;
        instance.MaxInstances = 0;
        instance.AutoKill = autoKill;
        int failures = 0, tooMany = 0;
        instance.OnSemFailure = [&] { ++failures; };
        instance.OnTooMany = [&] { ++tooMany; };
        EXPECT_EQ(instance.GetSem(), TMaxInstance::WaitFailed);
        EXPECT_EQ(instance.GetErrorCode(), EINVAL);
        EXPECT_FALSE(instance.IsSemHeld());
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(tooMany, 0);
        EXPECT_EQ(TApplicationEnd::Terminating(), autoKill);
    }
}

TEST_F(MaxInstance, ASlotIsHeldUntilFreedAndWaitsAtMostTheTimeOut)
{
    TMaxInstance holder;
    holder.SemName = QStringLiteral("{TEST}");
    ASSERT_EQ(holder.GetSem(), TMaxInstance::WaitObject0);
    EXPECT_TRUE(holder.IsSemHeld());

    TMaxInstance other;
    other.SemName = holder.SemName;
    other.AutoKill = false;
    other.TimeOut = 100;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(other.GetSem(), TMaxInstance::WaitTimeout);
    EXPECT_GE(timer.elapsed(), 100);
    EXPECT_FALSE(TApplicationEnd::Terminating());

    // Freed on another thread while waiting: taken within the time-out.
    other.TimeOut = 5000;
    QThread* freeing = QThread::create([&] {
        QThread::msleep(100);
        holder.FreeSem();
    });
    freeing->start();
    EXPECT_EQ(other.GetSem(), TMaxInstance::WaitObject0);
    freeing->wait();
    delete freeing;
    EXPECT_FALSE(holder.IsSemHeld());
}

TEST_F(MaxInstance, TheTillNotesItsApplicationAndItsMainWindowOnlyWhenChanged)
{
    TDmMaxInstance::TConfig config{kTill, 1, kTerminal};
    TDmMaxInstance till(config);
    ASSERT_FALSE(till.TooMany());
    const TModuleWindow own = TDmMaxInstance::OwnWindow(kTerminal);
    EXPECT_EQ(own.Pid, QCoreApplication::applicationPid());
    EXPECT_FALSE(own.Channel.isEmpty());
    EXPECT_EQ(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix\\Application")), own);
    EXPECT_TRUE(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix")).IsEmpty());

    const TModuleWindow window{own.Pid, QStringLiteral("/run/window")};
    till.WriteHandleToRegistry(QStringLiteral("Vendrix - Hotel 1/Bar"), window);
    EXPECT_EQ(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix")), window);
    EXPECT_EQ(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix - Hotel 1/Bar")), window);

    // The same title and handle again: nothing is written.
    TModuleRegistry::Write(kTerminal, QStringLiteral("Vendrix"), {});
    till.WriteHandleToRegistry(QStringLiteral("Vendrix - Hotel 1/Bar"), window);
    EXPECT_TRUE(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix")).IsEmpty());
    till.WriteHandleToRegistry(QStringLiteral("Vendrix - Hotel 2"), window);
    EXPECT_EQ(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix")), window);
    EXPECT_EQ(TModuleRegistry::Read(kTerminal, QStringLiteral("Vendrix - Hotel 2")), window);

    // Another terminal's registry is another file.
    EXPECT_TRUE(TModuleRegistry::Read(QStringLiteral("BAR-2"), QStringLiteral("Vendrix")).IsEmpty());
}

} // namespace vendrix
