// One session folder for every user of a workstation: programs of two operating
// system users see each other's sessions, each file stays its owner's only, and a
// file left half-written by a killed program is cleaned up. Needs root, which runs
// the peers as two other users.

#include "core/platform/ModuleRegistry.h"
#include "core/platform/SessionFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace vendrix {

namespace {

// Used as user and group id alike. The two must differ from each other and from root, or the file
// permissions would not separate the peers.
constexpr int kFirstUser = 65534; // nobody
constexpr int kSecondUser = 65533;

// Starts real processes under other user ids, because one process cannot show what file
// permissions hide from another user. The peers share only the folder in FFolder, handed to them
// through ORVANTA_SESSIONS.
class LoginSecuritySessions : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "running programs as two users needs root";
        // QTemporaryDir makes its folder for the owner alone, here root. Mode 0755 lets the peers
        // pass through to the Sessions folder without being able to write beside it.
        ASSERT_TRUE(FBase.isValid());
        ::chmod(QFile::encodeName(FBase.path()).constData(), 0755);
        FFolder = FBase.filePath(QStringLiteral("Sessions"));
        FOld = qgetenv("ORVANTA_SESSIONS");
        qputenv("ORVANTA_SESSIONS", FFolder.toUtf8());
        // As the first program of the workstation makes it (its parent here is
        // the test's, which the peers may not write in).
        ASSERT_TRUE(TSessionFiles::MakeFolder());
    }
    void TearDown() override
    {
        // QProcess should not be destroyed while its program runs, so every peer is stopped and
        // waited for first. Killing one that a test has already ended does nothing.
        for (auto& peer : FPeers) {
            peer->kill();
            peer->waitForFinished(5000);
        }
        if (FOld.isNull())
            qunsetenv("ORVANTA_SESSIONS");
        else
            qputenv("ORVANTA_SESSIONS", FOld);
    }
    // Only starts the process; the caller has to wait for it. setpriv sets both ids, drops root's
    // supplementary groups and then replaces itself with the peer program, so kill() on the
    // returned process reaches the peer itself.
    std::unique_ptr<QProcess> AsUser(int AUid, const QStringList& AArguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANTA_SESSIONS"), FFolder);
        env.insert(QStringLiteral("HOME"), FBase.path());
        // Taken out so that a value from the test's own environment does not reach the peer.
        env.remove(QStringLiteral("ORVANTA_HOME"));
        process->setProcessEnvironment(env);
        process->start(QStringLiteral("setpriv"),
                       QStringList{QStringLiteral("--reuid=%1").arg(AUid), QStringLiteral("--regid=%1").arg(AUid),
                                   QStringLiteral("--clear-groups"), QStringLiteral(MODULE_PEER)}
                           + AArguments);
        return process;
    }
    // A program of that user with its session, until killed.
    QProcess* Peer(int AUid, const QString& AUser)
    {
        auto peer = AsUser(AUid, {QStringLiteral("session"), QStringLiteral("Vendrix"), QStringLiteral("2"), AUser});
        // The peer reports once its session is registered. Going on earlier would let a listing
        // run before the file exists.
        EXPECT_TRUE(peer->waitForReadyRead(10'000)) << peer->readAllStandardError().toStdString();
        EXPECT_EQ(peer->readAllStandardOutput().trimmed(), QByteArray("registered"));
        // The fixture keeps the process until TearDown. The returned pointer stays valid when the
        // vector grows, since only the unique_ptr moves.
        FPeers.push_back(std::move(peer));
        return FPeers.back().get();
    }
    // The sessions a program of that user sees.
    QString SeenBy(int AUid)
    {
        auto lister = AsUser(AUid, {QStringLiteral("sessions")});
        EXPECT_TRUE(lister->waitForFinished(10'000));
        return QString::fromUtf8(lister->readAllStandardOutput());
    }

    QTemporaryDir FBase;
    QString FFolder;
    QByteArray FOld;
    std::vector<std::unique_ptr<QProcess>> FPeers;
};

TEST_F(LoginSecuritySessions, TwoUsersOfOneWorkstationSeeEachOthersSessionsInFilesOfTheirOwn)
{
    QProcess* anna = Peer(kFirstUser, QStringLiteral("anna"));
    Peer(kSecondUser, QStringLiteral("bo"));
    // The files are 0600, so neither lister can open the other's. What it prints about the other
    // session has to come from what the folder shows, such as the file name.
    const QString seenByBo = SeenBy(kSecondUser);
    const QString seenByAnna = SeenBy(kFirstUser);
    EXPECT_TRUE(seenByBo.contains(QStringLiteral("2 anna "))) << seenByBo.toStdString();
    EXPECT_TRUE(seenByAnna.contains(QStringLiteral("2 bo "))) << seenByAnna.toStdString();

    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(FFolder).constData(), &folder), 0);
    // The mask 07777 keeps the sticky bit, which the 0777 used for the files below would drop.
    EXPECT_EQ(folder.st_mode & 07777, 01777u) << "everybody writes, only the owner removes";
    for (const QString& path : TSessionFiles::Paths()) {
        struct stat file {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &file), 0);
        EXPECT_EQ(file.st_mode & 0777, 0600u) << path.toStdString();
        EXPECT_TRUE(file.st_uid == uid_t(kFirstUser) || file.st_uid == uid_t(kSecondUser));
    }

    // A program that ended is no session any more, also for the other user, who
    // cannot remove its file.
    anna->kill();
    // Kill gives the peer no chance to remove its file. The wait also collects the ended process;
    // until then its id would still exist and it could pass for running.
    anna->waitForFinished(5000);
    EXPECT_FALSE(SeenBy(kSecondUser).contains(QStringLiteral("2 anna ")));
    EXPECT_TRUE(SeenBy(kSecondUser).contains(QStringLiteral("2 bo ")));
}

TEST_F(LoginSecuritySessions, AFileLeftHalfWrittenByAKilledProgramIsRemovedByTheNextScan)
{
    // Both names have the ending of a file still being written and differ only in one number, so
    // age alone decides which one goes.
    const QString stale = FFolder + QStringLiteral("/2-anna+4711#0123456789ABCDEF.session.new");
    const QString fresh = FFolder + QStringLiteral("/2-anna+4712#0123456789ABCDEF.session.new");
    for (const QString& path : {stale, fresh}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const qint64 hourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
    // Access and modification time are both set back 3600 seconds; the other file keeps the
    // present time.
    const utimbuf old{static_cast<time_t>(hourAgo), static_cast<time_t>(hourAgo)};
    ::utime(QFile::encodeName(stale).constData(), &old);
    // The call does the cleaning as part of its scan, so it must come before the two checks.
    // Neither file counts as a session, the recent one included.
    EXPECT_TRUE(TSessionFiles::LiveSessions().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(fresh)) << "one being written now stays";
}

} // namespace

namespace {

TEST(LoginSecurityInstanceFiles, TheWindowRegistryIsItsUsersOwnWhateverTheUmask)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("ORVANTA_HOME");
    qputenv("ORVANTA_HOME", home.path().toUtf8());
    // Under umask 022 a plainly created file would end up as 0644 and a folder as 0755. The 0600
    // below therefore shows that Write sets the mode itself. The umask belongs to the whole
    // process and is put back right after the writes.
    const mode_t was = ::umask(022);
    TModuleRegistry::Write(QStringLiteral("TILL-1"), QStringLiteral("Vendrix"),
                           TModuleWindow{4711, QStringLiteral("channel")});
    // A second program at the same terminal writes to the same registry. The last check reads the
    // first entry again, pid 4711, to show that this write kept it.
    TModuleRegistry::Write(QStringLiteral("TILL-1"), QStringLiteral("Reception"),
                           TModuleWindow{4712, QStringLiteral("other")});
    ::umask(was);
    const QString file = TModuleRegistry::FileName(QStringLiteral("TILL-1"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &st), 0);
    // Only the bits of group and others are tested: none may be set, whatever the owner has.
    EXPECT_EQ(st.st_mode & 0077, 0u);
    EXPECT_EQ(TModuleRegistry::Read(QStringLiteral("TILL-1"), QStringLiteral("Vendrix")).Pid, 4711);
    if (oldHome.isNull())
        qunsetenv("ORVANTA_HOME");
    else
        qputenv("ORVANTA_HOME", oldHome);
}

} // namespace

} // namespace vendrix
