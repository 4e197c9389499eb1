// Session files of running programs: this program's own, those of other processes
// (child processes here), orphans of killed programs, and the lookups by process
// and by user.

#include "session/SessionOrvanta.h"

#include "core/Win32CL.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

// Runs the session registry against a temporary home folder, with real child processes as the
// other programs of the suite. A session is a file in a common folder: while its program holds the
// lock it counts as live, and once unlocked it is an orphan that a scan removes. The scans take
// the caller's own session as their first argument, which spares its file, while a null pointer
// makes that file count like any other. Peer starts a program and waits until it has registered,
// and Kill ends it without cleanup, leaving its file behind.
class SessionOrvanta : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FHome.isValid());
        FOldHome = qgetenv("ORVANTA_HOME");
        qputenv("ORVANTA_HOME", FHome.path().toUtf8());
    }
    void TearDown() override
    {
        // Peers that still run are ended before the home variable is put back, so none outlives
        // its test.
        for (auto& peer : FPeers)
            if (peer->state() != QProcess::NotRunning) {
                peer->kill();
                peer->waitForFinished(5000);
            }
        if (FOldHome.isEmpty())
            qunsetenv("ORVANTA_HOME");
        else
            qputenv("ORVANTA_HOME", FOldHome);
    }

    // Another program of the suite, with its session file, until killed.
    QProcess* Peer(int AProgramPart, const QString& AUser)
    {
        // The child inherits this process's environment, and with it the ORVANTA_HOME set in
        // SetUp, so both sides use the same sessions folder.
        auto peer = std::make_unique<QProcess>();
        peer->start(QStringLiteral(MODULE_PEER), {QStringLiteral("session"), QStringLiteral("Reception"),
                                                  QString::number(AProgramPart), AUser});
        // Waiting for "registered" means the session file is there when Peer returns, so callers
        // can count files at once. The returned pointer stays owned by FPeers and remains valid as
        // that list grows, since only the smart pointers move.
        EXPECT_TRUE(peer->waitForReadyRead(10'000));
        EXPECT_EQ(peer->readAllStandardOutput().trimmed(), QByteArray("registered"));
        FPeers.push_back(std::move(peer));
        return FPeers.back().get();
    }
    static void Kill(QProcess* APeer)
    {
        APeer->kill(); // no chance to clean up
        // The wait makes sure the process has ended, and its lock with it, before a test scans for
        // orphans.
        APeer->waitForFinished(5000);
    }
    static QStringList Files()
    {
        return QDir(TSessionFiles::Folder()).entryList({QStringLiteral("*.session")}, QDir::Files, QDir::Name);
    }
    static QList<qint64> Pids(const TSessionItem& AItem)
    {
        QList<qint64> pids;
        for (int i = 0; i < AItem.RecordCount(); ++i) {
            // SetRecNo moves the item's cursor, which is why the const is cast away; the cursor is
            // left on the last record. The item passed must not itself be a const object.
            const_cast<TSessionItem&>(AItem).SetRecNo(i);
            pids << AItem.Access().PID();
        }
        // Sorted so that a comparison does not depend on the order in which the scan met the
        // files.
        std::sort(pids.begin(), pids.end());
        return pids;
    }

    // Members are destroyed in reverse order, so the process objects go before the temporary
    // folder they work in is removed.
    QTemporaryDir FHome;
    QByteArray FOldHome;
    std::vector<std::unique_ptr<QProcess>> FPeers;
};

} // namespace

TEST_F(SessionOrvanta, TheSessionNamesItsModuleUserProcessAndGuidAndGoesWithItsObject)
{
    // Kept outside the block, because the file is looked for again after the session object is
    // gone.
    QString path;
    {
        TSessionOrvanta session(nullptr, ppVendrix, QStringLiteral("BAR-1"), QStringLiteral("ts-1"),
                                QStringLiteral("ANNA"), true);
        path = session.FileName();
        const QString pid = QString::number(QCoreApplication::applicationPid());
        // The name carries the program part, the Windows user, the process id and the GUID, in the
        // form 2-user+pid#guid.session. The lookups by module rely on that leading number.
        EXPECT_EQ(QFileInfo(path).fileName(),
                  QStringLiteral("2-%1+%2#%3.session").arg(TWin32CL::GetUser(), pid, session.Guid()));
        EXPECT_EQ(session.Guid().size(), 16);
        ASSERT_EQ(session.Data().RecordCount(), 1);
        const TSessionAccess& own = session.Data().Access();
        EXPECT_EQ(own.ProgramPart(), ppVendrix);
        EXPECT_EQ(own.TerminalName(), QStringLiteral("BAR-1"));
        EXPECT_EQ(own.UserID(), QStringLiteral("ANNA"));
        EXPECT_EQ(own.TerminalServerName(), QStringLiteral("ts-1"));
        EXPECT_EQ(own.ApplicationName(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        EXPECT_EQ(own.FileName(), path);
        EXPECT_TRUE(own.Started().isValid());
        EXPECT_TRUE(session.Locked());

        // Read back from disk, so this checks what other processes will see and not just the
        // object's own copy.
        const TSessionInfo written = TSessionFiles::ReadFile(path);
        EXPECT_EQ(written.GUID, session.Guid());
        EXPECT_EQ(written.UserID, QStringLiteral("ANNA"));
        EXPECT_EQ(written.PID, QCoreApplication::applicationPid());

        // A second till of the same user: another GUID, another file.
        TSessionOrvanta second(nullptr, ppVendrix, QStringLiteral("BAR-1"), QString(), QStringLiteral("ANNA"), true);
        EXPECT_NE(second.Guid(), session.Guid());
        EXPECT_EQ(Files().size(), 2);
    }
    // Both sessions have been destroyed here, and each has taken its own file along.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(SessionOrvanta, AKilledProgramsFileGoesAtTheNextScanAndTheScannersOwnNever)
{
    // Unlocked, the scanner's own file looks like an orphan; it is still spared.
    TSessionOrvanta own(nullptr, ppVendrix, QStringLiteral("BAR-1"), QString(), QStringLiteral("ANNA"), false);
    QProcess* reception = Peer(ppReception, QStringLiteral("frontdesk1"));
    QProcess* till = Peer(ppVendrix, QStringLiteral("frontdesk1"));
    // The scanner's own file and those of the two peers.
    ASSERT_EQ(Files().size(), 3);
    EXPECT_NE(reception->processId(), till->processId());

    TSessionItem all;
    // The scanner's own process is not among the results, so only the two peers are expected,
    // lower process id first as Pids sorts them.
    EXPECT_TRUE(TSessionOrvanta::SessionActive(&own, &all, true));
    EXPECT_EQ(Pids(all), QList<qint64>({std::min(reception->processId(), till->processId()),
                                         std::max(reception->processId(), till->processId())}));
    TSessionItem first;
    EXPECT_TRUE(TSessionOrvanta::SessionActive(&own, &first, false));
    // Which of the two peers comes first is left open, so only the count is checked.
    EXPECT_EQ(first.RecordCount(), 1) << "without all sessions the scan stops after one";
    // A scan for no session spares nobody's unlocked file: this one is locked now.
    ASSERT_TRUE(own.Lock());
    TSessionItem none;
    EXPECT_FALSE(TSessionOrvanta::SessionActive(nullptr, &none, true)) << "without a session nothing is read";
    // Unlocked again, so that the orphan scan below meets the own file in the state in which only
    // the first argument spares it.
    own.Release();
    EXPECT_TRUE(TSessionOrvanta::SessionsActive(&own));

    Kill(reception);
    Kill(till);
    EXPECT_EQ(Files().size(), 3) << "nobody looked yet";
    EXPECT_TRUE(TSessionOrvanta::DeleteOrphantSessionFiles(&own));
    // Both killed programs' files are gone, while the own one stays although it is just as
    // unlocked.
    EXPECT_EQ(Files(), QStringList({QFileInfo(own.FileName()).fileName()}));
    EXPECT_FALSE(TSessionOrvanta::SessionsActive(&own));
    EXPECT_TRUE(QFile::exists(own.FileName()));
}

TEST_F(SessionOrvanta, SessionsAreFoundByProcessAndByUserOfEveryModuleOrOne)
{
    TSessionOrvanta own(nullptr, ppVendrix, QStringLiteral("BAR-1"), QString(), QStringLiteral("ANNA"), true);
    QProcess* till = Peer(ppVendrix, QStringLiteral("frontdesk1"));
    Peer(ppReception, QStringLiteral("frontdesk1"));
    Peer(ppVendrix, QStringLiteral("frontdesk10"));
    Peer(ppVendrix, QStringLiteral("front-desk1"));
    QProcess* killed = Peer(ppVendrix, QStringLiteral("frontdesk1"));
    // Read before the kill, because QProcess gives 0 as the process id once the program has ended.
    const qint64 killedPid = killed->processId();
    Kill(killed);

    struct Case {
        QString User;
        TProgramPart Part;
        int Found;
    };
    const Case cases[] = {
        {QStringLiteral("frontdesk1"), ppAll, 2},     // the till and the reception, not the killed one
        {QStringLiteral("frontdesk1"), ppVendrix, 1}, // only names that start with "2-"
        {QStringLiteral("frontdesk1"), ppReception, 1},
        {QStringLiteral("desk1"), ppAll, 0},          // whole names only: not "front-desk1"
        {QStringLiteral("FRONTDESK1"), ppAll, 0},
        {QStringLiteral("nobody"), ppAll, 0},
    };
    for (const Case& c : cases) {
        TSessionItem found;
        // The result must be true exactly when at least one session was collected, so both are
        // checked for each case.
        EXPECT_EQ(TSessionOrvanta::SessionFromWindowsUser(&own, c.User, &found, c.Part), c.Found > 0) << qPrintable(c.User);
        EXPECT_EQ(found.RecordCount(), c.Found) << qPrintable(c.User) << " " << c.Part;
    }
    // Six files were written: the own one and five peers'. The five left belong to this program,
    // the till, the reception, frontdesk10 and front-desk1.
    EXPECT_EQ(Files().size(), 5) << "the killed program's file went on the way";

    TSessionItem byPid;
    EXPECT_TRUE(TSessionOrvanta::SessionFromPID(&own, till->processId(), &byPid));
    ASSERT_EQ(byPid.RecordCount(), 1);
    EXPECT_EQ(byPid.Access().WindowsUser(), QStringLiteral("frontdesk1"));
    EXPECT_EQ(byPid.Access().ProgramPart(), ppVendrix);
    // The item may be null when only the answer matters.
    EXPECT_FALSE(TSessionOrvanta::SessionFromPID(&own, killedPid, nullptr));

    TSessionItem ownPid;
    EXPECT_TRUE(TSessionOrvanta::SessionFromPID(&own, QCoreApplication::applicationPid(), &ownPid));
    EXPECT_EQ(ownPid.RecordCount(), 0) << "the own session is found, not read";
    // With no session named as the caller's own, this process is read like any other, and its lock
    // keeps the file from being taken for an orphan.
    EXPECT_TRUE(TSessionOrvanta::SessionFromPID(nullptr, QCoreApplication::applicationPid(), &ownPid));
    EXPECT_EQ(ownPid.RecordCount(), 1);
}

TEST_F(SessionOrvanta, ADeletedSessionsFolderIsWrittenAgainAtLock)
{
    TSessionOrvanta own(nullptr, ppVendrix, QStringLiteral("BAR-1"), QString(), QStringLiteral("ANNA"), true);
    // Takes the session's file away while its object lives on.
    ASSERT_TRUE(QDir(TSessionFiles::Folder()).removeRecursively());
    EXPECT_FALSE(TSessionOrvanta::SessionFromPID(nullptr, QCoreApplication::applicationPid(), nullptr));
    // Lock has to create the folder and write the file again, even for a session that was locked
    // from the start.
    ASSERT_TRUE(own.Lock());
    EXPECT_TRUE(QFile::exists(own.FileName()));
    TSessionItem found;
    EXPECT_TRUE(TSessionOrvanta::SessionFromPID(nullptr, QCoreApplication::applicationPid(), &found));
    // The same GUID shows that the old session was written again and not replaced by a new one.
    EXPECT_EQ(found.Access().GUID(), own.Guid());

    // Released, the file is left to the next scan; locked again, it is live again.
    own.Release();
    // The process still runs, but it is the lock that makes a session live, so an unlocked file is
    // not found.
    EXPECT_FALSE(TSessionOrvanta::SessionFromPID(nullptr, QCoreApplication::applicationPid(), nullptr));
    ASSERT_TRUE(own.Lock());
    EXPECT_TRUE(TSessionOrvanta::SessionFromPID(nullptr, QCoreApplication::applicationPid(), nullptr));
}

} // namespace vendrix
