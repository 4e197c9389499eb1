// The program under failure and load on the engine under test: writers that meet
// on SQLite, a day log that would block, database files that are empty or
// damaged, a text that hides a second statement behind an escaped quote, and the
// first customer saved on a new database.

#include "CustomerSave.h"
#include "OwnCluster.h"
#include "ProgramFixture.h"
#include "data/Observer.h"
#include "data/sets/BaseQuery.h"
#include "session/LoginSMX.h"
#include "session/NightAuditThread.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QPointer>
#include <functional>
#include <sys/stat.h>

namespace vendrix {

namespace {

class TNightAuditNotices : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TNightAuditNotices"); }
    void NotifyHandler(void*, TNotificationType, void*, bool&) override { ++Count; }
    int Count = 0;
};

// Runs the GUI thread's events until ADone or the time is up.
bool Until(const std::function<bool()>& ADone, int ATimeoutMs)
{
    QDeadlineTimer deadline(ATimeoutMs);
    while (!ADone() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return ADone();
}

class Robustness : public Campaign {
protected:
    // A new database made by the program.
    QString CreatedDatabase(const QString& ASuffix)
    {
        const QString database = NewDatabase(ASuffix);
        WriteSettings(database);
        const TRun run = Vendrix();
        EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        return database;
    }
    static QByteArray Digest(const QString& APath)
    {
        QFile file(APath);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<unreadable>");
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    static void Overwrite(const QString& APath, qint64 AAt, const QByteArray& ABytes)
    {
        QFile file(APath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(AAt));
        file.write(ABytes);
    }
};

} // namespace

// Two programs writing all the time take turns: neither is ever refused.
TEST_F(Robustness, TwoWritersForThirtySecondsAreNeverRefused)
{
    if (Postgres())
        GTEST_SKIP() << "PostgreSQL writers wait for the rows they lock only; SQLite has one writer at a time";
    const QString database = CreatedDatabase(QStringLiteral("writers"));
    const int seconds = Trials(1) > 1 ? 60 : 30;
    auto draws = Start(QStringLiteral(WRITER_CHILD),
                       {ConnectionString(database), QStringLiteral("draws"), QString::number(seconds)});
    auto customers = Start(QStringLiteral(WRITER_CHILD),
                           {ConnectionString(database), QStringLiteral("customers"), QString::number(seconds)});
    const TRun drawRun = Finish(*draws, {}, (seconds + 60) * 1000);
    const TRun customerRun = Finish(*customers, {}, (seconds + 60) * 1000);
    for (const TRun* run : {&drawRun, &customerRun}) {
        EXPECT_EQ(run->ExitCode, 0) << run->Err.toStdString();
        EXPECT_TRUE(run->Out.contains(QStringLiteral(" refusals 0")))
            << run->Out.toStdString() << run->Err.left(2000).toStdString();
        EXPECT_FALSE(run->Out.startsWith(QStringLiteral("units 0 "))) << "a writer that never got in";
    }
    std::printf("[ figures ] writers for %d s: draws %s, customers %s\n", seconds, qPrintable(drawRun.Out.trimmed()),
                qPrintable(customerRun.Out.trimmed()));
}

// A FIFO in place of the day log would hold the writer in open(): the program
// still ends at once, and names the fallback file only when it made it.
TEST_F(Robustness, ADayLogThatWouldBlockDoesNotHoldUpTheEnd)
{
    // The database is made first, so that the time below is the start's own and not
    // a creation's, which takes seconds on a busy PostgreSQL server.
    CreatedDatabase(QStringLiteral("fifo"));
    const QString folder = Home() + QStringLiteral("/logs/vendrix");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString day = folder + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                        + QStringLiteral(".vendrix.log");
    QFile::remove(day);
    ASSERT_EQ(::mkfifo(QFile::encodeName(day).constData(), 0600), 0) << std::strerror(errno);
    QElapsedTimer timer;
    timer.start();
    const TRun run = Vendrix();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("The log file %1 cannot be written").arg(day)))
        << run.Err.toStdString();
    const QString fallback = Home() + QStringLiteral("/vendrix.fallback.log");
    EXPECT_EQ(run.Err.contains(fallback), QFileInfo::exists(fallback)) << run.Err.toStdString();
}

// An empty file that a creation of ours left when it was stopped (its mark lies
// beside it) is completed by the next start, and the mark goes; the same file
// without the mark is refused (next case).
TEST_F(Robustness, AnEmptyFileLeftByAStoppedCreationIsCompletedByTheNextStart)
{
    if (Postgres())
        GTEST_SKIP() << "the server keeps its own files; the embedded database file is checked at start";
    const QString database = NewDatabase(QStringLiteral("stopped"));
    WriteSettings(database);
    for (const QString& path : {database, database + QStringLiteral("-creating")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    const TRun run = Vendrix();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(16), QByteArray("SQLite format 3", 16));
    EXPECT_FALSE(QFile::exists(database + QStringLiteral("-creating")));
    EXPECT_TRUE(Incomplete(database).isEmpty()) << Incomplete(database).toStdString();
}

// An empty file, a damaged header and damaged pages: the start refuses the file,
// says how to restore it and leaves it exactly as it was.
TEST_F(Robustness, AnEmptyOrDamagedDatabaseFileIsRefusedAndLeftAsItWas)
{
    if (Postgres())
        GTEST_SKIP() << "the server keeps its own files; the embedded database file is checked at start";
    const QString sound = CreatedDatabase(QStringLiteral("sound"));
    struct TCase {
        const char* Name;
        std::function<void(const QString&)> Damage;
        QStringList Arguments;
        const char* Why;
    };
    const qint64 page = 4096;
    const TCase cases[] = {
        {"empty", [](const QString& path) { QFile(path).resize(0); }, {}, "it is empty"},
        {"header",
         [](const QString& path) { Overwrite(path, 0, "SQLite format 2"); },
         {},
         "it does not begin as a SQLite database does"},
        {"pages",
         [page](const QString& path) {
             for (qint64 at : {qint64(3), qint64(9), qint64(20)})
                 Overwrite(path, at * page + 8, QByteArray(512, '\x5a'));
         },
         {QStringLiteral("--check-database")},
         ""},
    };
    for (const TCase& c : cases) {
        const QString path = Home() + QStringLiteral("/damaged-") + QLatin1String(c.Name) + QStringLiteral(".db");
        ASSERT_TRUE(QFile::copy(sound, path));
        c.Damage(path);
        const QByteArray before = Digest(path);
        WriteSettings(path);
        const TRun run = Vendrix(c.Arguments);
        EXPECT_EQ(run.ExitCode, 1) << c.Name << ": " << run.Out.toStdString();
        EXPECT_TRUE(
            run.Err.contains(QStringLiteral("The database file %1 is damaged (%2").arg(path, QLatin1String(c.Why))))
            << c.Name << ": " << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QStringLiteral("Restore it from the last backup"))) << run.Err.toStdString();
        EXPECT_FALSE(run.Err.contains(QStringLiteral("could not be created"))) << run.Err.toStdString();
        EXPECT_EQ(Digest(path), before) << c.Name << ": the file was changed";
    }
    // The sound file passes the check it asked for.
    WriteSettings(sound);
    const TRun checked = Vendrix({QStringLiteral("--check-database")});
    EXPECT_EQ(checked.ExitCode, 0) << checked.Err.toStdString();
    EXPECT_TRUE(checked.Out.contains(QStringLiteral("The database file is sound"))) << checked.Out.toStdString();
    // The data check follows: no split folio of a sound new database is closed owing.
    EXPECT_TRUE(checked.Out.contains(QStringLiteral("No split folio is closed owing money.")))
        << checked.Out.toStdString();
}

// A program killed while writing leaves its write-ahead log: the next start checks
// the file by itself.
TEST_F(Robustness, AStartAfterAnUncleanEndChecksTheFile)
{
    if (Postgres())
        GTEST_SKIP() << "the server recovers its own files";
    const QString database = CreatedDatabase(QStringLiteral("unclean"));
    auto child = Start(QStringLiteral(DRAW_CHILD), {ConnectionString(database)});
    ASSERT_TRUE(child->waitForReadyRead(60000));
    ::kill(pid_t(child->processId()), SIGKILL);
    child->waitForFinished();
    ASSERT_TRUE(QFileInfo(database + QStringLiteral("-wal")).size() > 0) << "the killed writer left its log";
    const TRun run = Vendrix();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("did not end cleanly"))) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("The database file is sound"))) << run.Out.toStdString();
    // A clean end leaves nothing to check.
    const TRun next = Vendrix();
    EXPECT_FALSE(next.Out.contains(QStringLiteral("Checking"))) << next.Out.toStdString();
    EXPECT_FALSE(next.Out.contains(QStringLiteral("did not end cleanly"))) << next.Out.toStdString();
}

// A damaged page shows only to a read: the first start of a day reads the whole
// file by itself, and finds the damage without being asked; a start later that
// day leaves a checked file alone.
TEST_F(Robustness, TheFirstStartOfADayChecksTheFile)
{
    if (Postgres())
        GTEST_SKIP() << "the server keeps its own files";
    const QString database = CreatedDatabase(QStringLiteral("daily"));
    const QString mark = database + QStringLiteral("-checked");
    const auto markDay = [&mark](const QDate& ADay) {
        QFile file(mark);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ADay.toString(Qt::ISODate).toLatin1());
    };
    EXPECT_FALSE(Vendrix().Out.contains(QStringLiteral("Checking"))) << "a file made today is sound";
    markDay(QDate::currentDate().addDays(-1));
    const TRun daily = Vendrix();
    EXPECT_EQ(daily.ExitCode, 0) << daily.Err.toStdString();
    EXPECT_TRUE(daily.Out.contains(QStringLiteral("The database file is sound"))) << daily.Out.toStdString();
    EXPECT_FALSE(Vendrix().Out.contains(QStringLiteral("Checking"))) << "checked once that day";

    const qint64 page = 4096;
    for (qint64 at : {qint64(3), qint64(9), qint64(20)})
        Overwrite(database, at * page + 8, QByteArray(512, '\x5a'));
    markDay(QDate::currentDate().addDays(-1));
    const TRun damaged = Vendrix();
    EXPECT_EQ(damaged.ExitCode, 1) << damaged.Out.toStdString();
    EXPECT_TRUE(damaged.Err.contains(QStringLiteral("The database file %1 is damaged").arg(database)))
        << damaged.Err.toStdString();
}

// Texts that end the statement inside what one engine reads as a string or a
// comment never reach the engine that would run the rest.
TEST_F(Robustness, AnEscapedQuoteOrNestedCommentCannotHideASecondStatement)
{
    GetStateCollection()->Init(ptNormal, db.ConnectionString());
    const char* hidden[] = {
        "SELECT E'\\''; CREATE TABLE Hidden (A INTEGER); --'",
        "SELECT e'\\\\\\''; CREATE TABLE Hidden (A INTEGER); --'",
        "SELECT 1 /* /* */ ' */; CREATE TABLE Hidden (A INTEGER); -- '",
    };
    for (const char* text : hidden) {
        TBaseQuery query(TXState::GetDefaultState());
        query.SetCommand(QString::fromLatin1(text));
        try {
            query.Open();
            EXPECT_FALSE(Postgres()) << text << ": ran";
        } catch (const std::exception& e) {
            if (Postgres()) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("A second statement is not allowed")))
                    << text << ": " << e.what();
            }
        }
        EXPECT_EQ(Scalar(FConnection[QStringLiteral("Database")],
                         Postgres() ? QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE tablename = 'hidden'")
                                    : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Hidden'")),
                  QStringLiteral("0"))
            << text;
    }
    // Such strings stay usable in a single statement.
    TBaseQuery plain(TXState::GetDefaultState());
    plain.SetCommand(Postgres() ? QStringLiteral("SELECT E'a\\';b' /* c /* ; */ */")
                                : QStringLiteral("SELECT 'a'';b'"));
    EXPECT_NO_THROW(plain.Open());
}

// The hotel's own customer row takes number 1 on a new database: the first
// customer saved gets the next free number.
TEST_F(Robustness, TheFirstCustomerSavedOnANewDatabaseGetsAFreeNumber)
{
    const QString database = CreatedDatabase(QStringLiteral("customers"));
    GetStateCollection()->Init(ptNormal, ConnectionString(database));
    int first = 0;
    ASSERT_NO_THROW(first = SaveNewCustomer(QStringLiteral("First Guest"), QStringLiteral("Secret-1")));
    EXPECT_GT(first, 1);
    EXPECT_EQ(SaveNewCustomer(QStringLiteral("Second Guest"), QString()), first + 1);
    EXPECT_EQ(Scalar(database, QStringLiteral("SELECT COUNT(*) FROM Customer")), QStringLiteral("3"));
}

// The server restarts while the program runs: the next login works, and the
// night-audit watcher, whose connection the restart ended too, still sees night
// audit start.
TEST_F(Robustness, AServerRestartIsSurvivedByTheNextLoginAndTheNightAuditWatcher)
{
    if (!Postgres())
        GTEST_SKIP() << "the embedded database has no server to restart";
    TOwnCluster cluster;
    QString why;
    ASSERT_TRUE(cluster.Start(why)) << why.toStdString();
    const QString connection = cluster.ConnectionString(QStringLiteral("vendrix_restart"));
    ASSERT_NO_THROW(TMSSQLRDBFX::CreateDatabaseIfMissing(connection.split(QLatin1Char(';'))));
    GetStateCollection()->Init(ptNormal, connection);
    TDatabaseSchema::Update();
    {
        TXStateGuard work(QStringLiteral("Robustness.Password"));
        TBaseQuery password(work.State());
        password.SetCommand(
            QStringLiteral("UPDATE Personel SET PasswordHash = :pHash WHERE UserIDCode = 'SUPERVISOR'"));
        password.CommandParams().Set(QStringLiteral("pHash"), TString::MakePasswordHash(QStringLiteral("Before-1")));
        password.ExecSQL();
        work.Commit();
    }
    THotelSetupTX::CacheClear(true);
    THotelSetupTX::SystemDateReload();
    TBaseQuery departments(TXState::GetDefaultState());
    departments.SetCommand(QStringLiteral("SELECT MIN(PK_Department) FROM Departments"));
    departments.Open();
    const int department = departments.FieldValue(0).toInt();
    {
        TLoginSMX login;
        ASSERT_EQ(login.Login(afExecVendrix, QStringLiteral("SUPERVISOR"), QStringLiteral("Before-1"), department, 1),
                  erNone);
    }
    TNightAuditNotices notices;
    GetNotificationSMX()->Add(&notices, {ntNightAuditStarted});
    QPointer<TNightAuditThread> watcher = new TNightAuditThread(1);
    Until([] { return false; }, 1500); // the watcher has checked once

    ASSERT_TRUE(cluster.Restart());
    QElapsedTimer afterRestart;
    afterRestart.start();
    {
        TLoginSMX login;
        EXPECT_EQ(login.Login(afExecVendrix, QStringLiteral("SUPERVISOR"), QStringLiteral("Before-1"), department, 1),
                  erNone);
    }
    TXStateGuard work(QStringLiteral("Robustness.NightAudit"));
    TBaseQuery running(work.State());
    running.SetCommand(QStringLiteral("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('AUDIT-PC', 1)"));
    running.ExecSQL();
    work.Commit();
    EXPECT_TRUE(Until([&] { return notices.Count > 0; }, 5000))
        << "the watcher never saw night audit after the restart";
    std::printf("[ figures ] server restart: login and night-audit notice %lld ms after the restart\n",
                static_cast<long long>(afterRestart.elapsed()));
    if (watcher)
        watcher->Terminate();
    Until(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return watcher.isNull();
        },
        5000);
    GetNotificationSMX()->Remove(&notices);
    RestartNexusForTests();
}

// A state that meets no server at its first reopen tells its observers once the
// server is back, on the new connection: an observer that reads on it (as the
// business-date check does) reads there, and is not told again by its own read.
TEST_F(Robustness, AStateWhoseFirstReopenMetNoServerTellsItsObserversWhenItIsBack)
{
    if (!Postgres())
        GTEST_SKIP() << "the embedded database has no server to stop";
    TOwnCluster cluster;
    QString why;
    ASSERT_TRUE(cluster.Start(why)) << why.toStdString();
    const QString connection = cluster.ConnectionString(QStringLiteral("vendrix_away"));
    ASSERT_NO_THROW(TMSSQLRDBFX::CreateDatabaseIfMissing(connection.split(QLatin1Char(';'))));
    GetStateCollection()->Init(ptNormal, connection);
    TDbState* state = TXState::GetDefaultState();
    const auto one = [state] {
        TBaseQuery q(state);
        q.SetCommand(QStringLiteral("SELECT 1"));
        q.Open();
        return q.FieldValue(0).toInt();
    };
    ASSERT_EQ(one(), 1);
    int told = 0;
    QString readThere;
    auto observer = GetBroadcaster()->CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int msg, void* data) {
        if (msg != bmStateReconnecting || data != state)
            return;
        ++told;
        readThere = QString::number(one());
    }));

    ASSERT_TRUE(cluster.Stop());
    EXPECT_THROW(one(), EDbError) << "a server away is an error";
    EXPECT_EQ(told, 0) << "nobody is told of a reopen that failed";
    ASSERT_TRUE(cluster.Resume());
    EXPECT_EQ(one(), 1);
    EXPECT_EQ(told, 1) << "the reopen after the server's return is told once";
    EXPECT_EQ(readThere, QStringLiteral("1")) << "and the observer read on the new connection";
    EXPECT_EQ(one(), 1);
    EXPECT_EQ(told, 1);
    observer.reset();
    RestartNexusForTests();
}

} // namespace vendrix
