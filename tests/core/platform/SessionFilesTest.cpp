// Session files: their name and content, and that the lock alone tells a live
// session from the file of a program that ended.

#include "core/platform/SessionFiles.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Points the home folder at a fresh temporary one, so the session folder starts empty and the
// tests can count live sessions exactly, whatever else runs on the machine.
class SessionFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FOldHome = qgetenv("ORVANTA_HOME");
        qputenv("ORVANTA_HOME", FDir.path().toUtf8());
    }
    void TearDown() override
    {
        // A home that was unset, or set to nothing, is unset again.
        if (FOldHome.isEmpty())
            qunsetenv("ORVANTA_HOME");
        else
            qputenv("ORVANTA_HOME", FOldHome);
    }
    // A session of this very process. Each call draws a new GUID, so two results never share a
    // file name. The start time is fixed and in whole seconds, so comparing it after reading needs
    // no finer precision.
    static TSessionInfo Own()
    {
        TSessionInfo info;
        info.ProgramPart = 2;
        info.TerminalName = QStringLiteral("Bar 1");
        info.ApplicationName = QStringLiteral("vendrix");
        info.UserID = QStringLiteral("ANNA");
        info.WindowsUser = QStringLiteral("frontdesk1");
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime(QDate(2024, 3, 1), QTime(7, 30, 5));
        info.TerminalServerName = QStringLiteral("ts-1");
        info.Database = QStringLiteral("/data/vendrix.db");
        return info;
    }
    QTemporaryDir FDir;
    QByteArray FOldHome;
};

} // namespace

TEST_F(SessionFilesTest, TheFileIsNamedByModuleUserProcessAndGuidAndHoldsTheSessionKeys)
{
    TSessionInfo info = Own();
    info.PID = 4711;
    info.GUID = QStringLiteral("1A2B3C4D5E6F7081");
    // Module 2, then "-", the user, "+", the process, "#" and the GUID.
    EXPECT_EQ(TSessionFiles::FileNameOf(info), QStringLiteral("2-frontdesk1+4711#1A2B3C4D5E6F7081.session"));
    const TSessionFileName name = TSessionFiles::ParseFileName(TSessionFiles::FileNameOf(info));
    EXPECT_TRUE(name.Valid);
    EXPECT_EQ(name.ProgramPart, 2);
    EXPECT_EQ(name.WindowsUser, QStringLiteral("frontdesk1"));
    EXPECT_EQ(name.PID, 4711);
    EXPECT_EQ(name.GUID, QStringLiteral("1A2B3C4D5E6F7081"));
    // A user name with the separators in it still parses; one with "/" cannot
    // leave the folder.
    info.WindowsUser = QStringLiteral("front-desk+2/x#y");
    // "/" and "#" each become "_", while "-" and "+" stay. Parsing therefore has to end the module
    // at the first "-" and start the process number at the last "+", or "desk+2_x_y" would be cut
    // apart.
    EXPECT_EQ(TSessionFiles::FileNameOf(info), QStringLiteral("2-front-desk+2_x_y+4711#1A2B3C4D5E6F7081.session"));
    // The replacement is not undone: what comes back is the name as written in the file name.
    EXPECT_EQ(TSessionFiles::ParseFileName(TSessionFiles::FileNameOf(info)).WindowsUser,
              QStringLiteral("front-desk+2_x_y"));
    EXPECT_FALSE(TSessionFiles::ParseFileName(QStringLiteral("4711.session")).Valid);

    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{16}$"));
    EXPECT_TRUE(guid.match(TSessionFiles::NewGuid()).hasMatch());
    EXPECT_NE(TSessionFiles::NewGuid(), TSessionFiles::NewGuid());

    EXPECT_EQ(TSessionFiles::Render(Own()).split('\n').value(0), QByteArray("[session]"));
    QStringList keys;
    // Skips the section line, and the empty piece a closing line break leaves. The comparison
    // below covers the order of the keys as well as their names.
    for (const QByteArray& line : TSessionFiles::Render(Own()).split('\n').mid(1))
        if (!line.isEmpty())
            keys << QString::fromUtf8(line.left(line.indexOf('=')));
    EXPECT_EQ(keys, QStringList({"ProgramPart", "TerminalName", "ApplicationName", "UserID", "WindowsUser", "GUID",
                                 "PID", "Started", "TerminalServerName", "Database"}));
}

TEST_F(SessionFilesTest, ReadingGivesWhatWasWrittenAndDefaultsForWhatIsMissing)
{
    const TSessionInfo own = Own();
    TSessionFile file;
    // With true the file stays locked by this object, as for a running session. With false, used
    // further down, it is written and left unlocked.
    ASSERT_TRUE(file.Create(own, true));
    const TSessionInfo read = TSessionFiles::ReadFile(file.Path());
    EXPECT_EQ(read.ProgramPart, 2);
    EXPECT_EQ(read.TerminalName, own.TerminalName);
    EXPECT_EQ(read.ApplicationName, own.ApplicationName);
    EXPECT_EQ(read.UserID, own.UserID);
    EXPECT_EQ(read.WindowsUser, own.WindowsUser);
    EXPECT_EQ(read.GUID, own.GUID);
    EXPECT_EQ(read.PID, own.PID);
    EXPECT_EQ(read.Started, own.Started);
    EXPECT_EQ(read.TerminalServerName, own.TerminalServerName);
    EXPECT_EQ(read.Database, own.Database);
    // Not one of the keys in the file: it is filled from the path that was read.
    EXPECT_EQ(read.FileName, file.Path());

    QFile broken(FDir.filePath(QStringLiteral("broken.session")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The 12 stands in a foreign section and must not be taken. The x in the right section is no
    // number, so the process falls back to 0.
    broken.write("[other]\nPID=12\n[SESSION]\nuserid=BO\nPID=x\n");
    broken.close();
    const TSessionInfo defaults = TSessionFiles::ReadFile(broken.fileName());
    EXPECT_EQ(defaults.ProgramPart, 6) << "ppAll";
    EXPECT_EQ(defaults.PID, 0);
    EXPECT_EQ(defaults.UserID, QStringLiteral("BO")) << "section and keys ignore case";
    EXPECT_EQ(defaults.TerminalName, QStringLiteral("N/A"));
    EXPECT_FALSE(defaults.Started.isValid());
    // A file that does not exist is no error either, and gives the same defaults.
    EXPECT_EQ(TSessionFiles::ReadFile(FDir.filePath(QStringLiteral("none.session"))).GUID, QStringLiteral("N/A"));
}

TEST_F(SessionFilesTest, ALiveSessionIsListedAndAnEndedOneIsRemoved)
{
    TSessionFile own;
    ASSERT_TRUE(own.Create(Own(), true));

    // A session whose process ended left its file behind, unlocked.
    TSessionInfo ended = Own();
    // A process number and GUID of its own give this session a second file beside the live one.
    ended.PID = 999999;
    ended.GUID = TSessionFiles::NewGuid();
    ended.ApplicationName = QStringLiteral("Reception");
    TSessionFile stale;
    ASSERT_TRUE(stale.Create(ended, false));
    ASSERT_TRUE(QFile::exists(stale.Path()));

    // Listing also cleans up: a file that nobody has locked is deleted on the way. The checks on
    // the stale file only hold after this call.
    const QList<TSessionInfo> live = TSessionFiles::LiveSessions();
    ASSERT_EQ(live.size(), 1);
    EXPECT_EQ(live[0].PID, QCoreApplication::applicationPid());
    EXPECT_EQ(live[0].ApplicationName, QStringLiteral("vendrix"));
    EXPECT_EQ(live[0].Database, QStringLiteral("/data/vendrix.db"));
    EXPECT_FALSE(QFile::exists(stale.Path()));
    EXPECT_FALSE(TSessionFiles::Find(999999));
    ASSERT_TRUE(TSessionFiles::Find(QCoreApplication::applicationPid()));

    own.Remove();
    EXPECT_FALSE(QFile::exists(own.Path()));
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
}

TEST_F(SessionFilesTest, ASessionOfAnotherProcessStaysWhileItRunsAndGoesWhenItDies)
{
    QProcess module;
    // The peer inherits the home folder set in SetUp and so registers in this test's folder.
    module.start(QStringLiteral(MODULE_PEER), {QStringLiteral("session"), QStringLiteral("Reception")});
    // Its line comes after registering, so the file can be looked for from here on.
    ASSERT_TRUE(module.waitForReadyRead(10'000));
    ASSERT_EQ(module.readAllStandardOutput().trimmed(), QByteArray("registered"));
    const qint64 pid = module.processId();
    ASSERT_TRUE(TSessionFiles::Find(pid));
    EXPECT_EQ(TSessionFiles::Find(pid)->ApplicationName, QStringLiteral("Reception"));
    EXPECT_EQ(TSessionFiles::LiveSessions().size(), 1);

    module.kill(); // no chance to clean up: the lock alone tells
    // The system drops the lock when the process ends. Asking sooner could still find the session
    // alive.
    module.waitForFinished(5000);
    EXPECT_FALSE(TSessionFiles::Find(pid));
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
    // The two calls above have removed the dead session's file as well, not just left it out of
    // the list.
    EXPECT_TRUE(QDir(TSessionFiles::Folder()).entryList({QStringLiteral("*.session")}, QDir::Files).isEmpty());
}

TEST_F(SessionFilesTest, ALockedFileThatWasDeletedOrReplacedIsWrittenAgainAtLock)
{
    TSessionFile own;
    ASSERT_TRUE(own.Create(Own(), true));
    ASSERT_TRUE(QDir(TSessionFiles::Folder()).removeRecursively()) << "Linux deletes what is open and locked";
    // The lock is still held, but on a file that no longer has a name, so a listing of the folder
    // cannot find it.
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
    // Holding a lock is not enough for Lock to be done: it has to see that the file is gone from
    // its path, then write and lock a new one, folder included.
    ASSERT_TRUE(own.Lock());
    EXPECT_TRUE(QFile::exists(own.Path()));
    EXPECT_EQ(TSessionFiles::LiveSessions().size(), 1);

    // Released, the file is an ended session's; locked again it is live again.
    own.Release();
    // Nothing listed the sessions between the release and this lock, so the file is still there to
    // be locked again.
    ASSERT_TRUE(own.Lock());
    EXPECT_EQ(TSessionFiles::LiveSessions().size(), 1);
    own.Release();
    // This time the listing comes while the file is unlocked, and it deletes the file. The next
    // Lock has to write the name and the content again from what the object remembers.
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
    EXPECT_FALSE(QFile::exists(own.Path()));
    const QString path = own.Path();
    ASSERT_TRUE(own.Lock());
    EXPECT_EQ(own.Path(), path) << "written again under the same name";
    EXPECT_EQ(TSessionFiles::ReadFile(path).UserID, QStringLiteral("ANNA"));
    EXPECT_EQ(TSessionFiles::LiveSessions().size(), 1);
}

} // namespace vendrix
