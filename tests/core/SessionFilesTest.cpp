/*
 * Checks the registry of running programs, which keeps one file per process in a shared folder and
 * tells a live session from a dead one by the lock on its file, not by the file being there.
 * Listing the sessions also cleans up: files left by ended processes are deleted on the way. One
 * test plants an unlocked file, and the other starts a real second process and kills it.
 */
#include "core/SessionFiles.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Points ORVANTA_HOME at a temporary folder for each test, so sessions of programs really running
// on the machine are neither listed nor touched.
class SessionFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test falls back on the real
        // folder.
        ASSERT_TRUE(FDir.isValid());
        FOldHome = qgetenv("ORVANTA_HOME");
        qputenv("ORVANTA_HOME", FDir.path().toUtf8());
    }
    void TearDown() override
    {
        // Comes before the variable is put back, while the temporary folder is still in force. It
        // must also do no harm when nothing is registered, as after both tests.
        TSessionFiles::Unregister();
        if (FOldHome.isEmpty())
            qunsetenv("ORVANTA_HOME");
        else
            qputenv("ORVANTA_HOME", FOldHome);
    }
    QTemporaryDir FDir;
    QByteArray FOldHome;
};

} // namespace

TEST_F(SessionFilesTest, ALiveSessionIsListedAndAnEndedOneIsRemoved)
{
    TSessionInfo info;
    info.Program = QStringLiteral("Vendrix");
    info.Terminal = QStringLiteral("Bar 1");
    info.UserName = QStringLiteral("anna");
    info.Database = QStringLiteral("/data/vendrix.db");
    ASSERT_TRUE(TSessionFiles::Register(info));

    // A session whose process ended left its file behind, unlocked.
    QDir().mkpath(TSessionFiles::Folder());
    QFile stale(TSessionFiles::Folder() + QStringLiteral("/999999.session"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("Pid=999999\nProgram=Reception\n");
    stale.close();

    const QList<TSessionInfo> live = TSessionFiles::LiveSessions();
    ASSERT_EQ(live.size(), 1);
    // The caller set neither the process number nor the start time; Register filled them in.
    EXPECT_EQ(live[0].Pid, QCoreApplication::applicationPid());
    EXPECT_EQ(live[0].Program, QStringLiteral("Vendrix"));
    EXPECT_EQ(live[0].Terminal, QStringLiteral("Bar 1"));
    EXPECT_EQ(live[0].Database, QStringLiteral("/data/vendrix.db"));
    EXPECT_TRUE(live[0].Started.isValid());
    // LiveSessions deleted the file while listing, so this check has to come after that call.
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    EXPECT_FALSE(TSessionFiles::Find(999999));

    TSessionFiles::Unregister();
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
}

TEST_F(SessionFilesTest, ASessionOfAnotherProcessStaysWhileItRunsAndGoesWhenItDies)
{
    QProcess module;
    module.start(QStringLiteral(MODULE_PEER), {QStringLiteral("session"), QStringLiteral("Reception")});
    // The helper prints its line once it has registered. Waiting for it avoids looking before the
    // file exists.
    ASSERT_TRUE(module.waitForReadyRead(10'000));
    ASSERT_EQ(module.readAllStandardOutput().trimmed(), QByteArray("registered"));
    const qint64 pid = module.processId();
    ASSERT_TRUE(TSessionFiles::Find(pid));
    EXPECT_EQ(TSessionFiles::Find(pid)->Program, QStringLiteral("Reception"));
    // This process has not registered itself here, so the helper is the only one.
    EXPECT_EQ(TSessionFiles::LiveSessions().size(), 1);

    module.kill(); // no chance to clean up: the lock alone tells
    // The system releases the lock when the process ends; without the wait, the lookup could still
    // find it held.
    module.waitForFinished(5000);
    EXPECT_FALSE(TSessionFiles::Find(pid));
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
    EXPECT_FALSE(QFile::exists(TSessionFiles::Folder() + QStringLiteral("/%1.session").arg(pid)));
}
