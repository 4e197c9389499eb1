// The folio lock of a folio manager against a till in another process: while the
// other till holds the folio, the manager keeps it read only (its caption says
// so and posting is refused); once the other till lets go, the manager's next
// refresh takes the folio, and closing the manager frees it again.

#include "FolioManagerFixture.h"
#include "core/platform/SessionFiles.h"
#include "folio/LeasePeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

class FolioManagerLock : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        TLeaseService::SetTimes({});
        // This test's process is a till with a session, as the peer is.
        TSessionInfo info;
        info.ApplicationName = QStringLiteral("folio_manager_db_tests");
        info.UserID = QStringLiteral("U301");
        info.WindowsUser = QStringLiteral("u301");
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime::currentDateTime();
        ASSERT_TRUE(FSession.Create(info, true));
    }
    void TearDown() override
    {
        FSession.Remove();
        TFolioManagerTest::TearDown();
    }

    // Runs this (GUI) thread's events until the manager's probes answered.
    static void AwaitProbes(TFolioMX& AManager)
    {
        QDeadlineTimer deadline(10000);
        while (AManager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(AManager.PendingLockProbes(), 0) << "the probe answered";
    }

    TSessionFile FSession;
};

TEST_F(FolioManagerLock, ASecondTillKeepsTheFolioReadOnlyUntilTheFirstLetsGo)
{
    TPeer first(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    ASSERT_EQ(first.Ask(QStringLiteral("lock 1")), QStringLiteral("locked"));

    const auto second = Open(Item(ftSales, 0, -1, 1));
    int locks = 0;
    second->OnLock = [&locks](TFolioMX*) { ++locks; };
    second->LockFolioStart(1);
    EXPECT_TRUE(second->FolioLocked()) << "read only until the probe answers";
    AwaitProbes(*second);
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(second->LockEntrySet.Contains(leFolio));
    EXPECT_TRUE(second->GetFormCaption().endsWith(QLatin1String(" (Read only)")));
    EXPECT_FALSE(second->CanPost(1, false));
    EXPECT_EQ(second->StatusCode(), rcfFolioLocked);
    EXPECT_FALSE(second->CanMakeReceipt(TCurrency(), true, false));
    EXPECT_EQ(second->StatusCode(), rcfFolioLocked);

    // The first till lets go; the second takes the folio at its next refresh.
    ASSERT_EQ(first.Ask(QStringLiteral("unlock 1")), QStringLiteral("unlocked"));
    EXPECT_FALSE(second->RefreshData()) << "still read only while the probe runs";
    AwaitProbes(*second);
    EXPECT_FALSE(second->FolioLocked());
    EXPECT_EQ(second->GetFormCaption(), QStringLiteral("Sales (Folio : 1)"));
    EXPECT_TRUE(second->CanPost(1, false));
    EXPECT_TRUE(first.Ask(QStringLiteral("probe 1")).startsWith(QLatin1String("probe yes U301|")))
        << "the first till sees who holds it";
    EXPECT_EQ(first.Ask(QStringLiteral("lock 1")).left(7), QStringLiteral("refused"));
    // A refresh while held keeps the folio without probing again.
    EXPECT_TRUE(second->RefreshData());
    EXPECT_EQ(second->PendingLockProbes(), 0);

    second->CloseMX();
    EXPECT_EQ(first.Ask(QStringLiteral("lock 1")), QStringLiteral("locked")) << "closing frees the folio";
}

TEST_F(FolioManagerLock, AManagerGoneBeforeItsProbeAnsweredHoldsNothing)
{
    {
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        manager->LockFolioStart(1);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    EXPECT_EQ(other.Ask(QStringLiteral("lock 1")), QStringLiteral("locked"));
}

} // namespace

} // namespace vendrix
