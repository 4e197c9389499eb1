// Server sessions on the engine under test: who holds a lock, the sessions of a
// database, and the modules' identifiers.

#include "data/sets/DbProcess.h"
#include "data/DbState.h"
#include "data/sets/SystemMX.h"
#include "data/PoolFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <QThread>
#include <atomic>
#include <thread>

namespace vendrix {

namespace {

// Checks how server sessions are read on both engines, PostgreSQL and the embedded SQLite
// database. A child process keeps rows locked in an open unit of work, and TDbProcess has to name
// it to the user as the holder of the lock. On PostgreSQL a session is a backend of the server, so
// a thread with its own connection is made to wait; on SQLite a session is a program, known from
// an installed list of local sessions. The session tests share that difference, and much of their
// branching comes from it. The last test covers the modules' identifiers.
class DbProcess : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.Exec("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name VARCHAR(40))");
    }

    // Looks up one key in the "Key=Value;Key=Value" connection string. The value is everything
    // after the first equals sign, so "Password=a=b" gives "a=b"; a missing key gives an empty
    // string.
    QString Setting(const QString& AKey) const
    {
        for (const QString& pair : db.ConnectionString().split(u';'))
            if (pair.section(u'=', 0, 0) == AKey)
                return pair.section(u'=', 1);
        return {};
    }
};

// A program holding a unit of work open (rows 1000 to 1099 written, not committed).
class TLockHolder {
public:
    explicit TLockHolder(const QString& AConnection)
    {
        FProcess.start(QStringLiteral(UNIT_OF_WORK_CHILD), {AConnection});
        // True only if the child started, wrote something within 20 seconds and that output begins
        // with "ready". Tests must check Ready before they count on the lock.
        FReady = FProcess.waitForStarted() && FProcess.waitForReadyRead(20'000)
                 && FProcess.readAll().startsWith("ready");
    }
    ~TLockHolder()
    {
        // Also runs after Stop; killing a process that has already ended has no effect.
        FProcess.kill();
        FProcess.waitForFinished();
    }
    bool Ready() const { return FReady; }
    qint64 Pid() const { return FProcess.processId(); }
    // Killing the child ends its unit of work without a commit, which frees the rows it held.
    void Stop()
    {
        FProcess.kill();
        FProcess.waitForFinished();
    }

private:
    QProcess FProcess;
    bool FReady = false;
};

} // namespace

TEST_F(DbProcess, ErrorStatusNamesTheSessionAndTheQueryKeepsItsState)
{
    TXStateGuard work(QStringLiteral("DbProcess.Work"));
    TDbProcess process;
    // Kept to show that GetErrorStatus only borrows the state it is given: the query must be back
    // on this one after a success and after a failure.
    TDbState* own = process.State();
    EXPECT_EQ(process.GetErrorStatus(work.State()), 0);
    EXPECT_EQ(process.SPId(), work.State()->SPID());
    EXPECT_NE(process.SPId(), 0);
    EXPECT_EQ(process.State(), own);
    EXPECT_FALSE(process.Active());

    // A connection that cannot be opened on either engine, so the status and the session number
    // both become -1.
    auto broken = CreateDbState(TTestDatabase::UsePostgres() ? QStringLiteral("postgres") : QStringLiteral("sqlite"));
    broken->SetupConnection(QStringLiteral("Broken"),
                            TTestDatabase::UsePostgres()
                                ? QStringList{QStringLiteral("HostName=127.0.0.1"), QStringLiteral("Port=1"),
                                              QStringLiteral("Database=none")}
                                : QStringList{QStringLiteral("Database=/proc/vendrix-none/x.db")},
                            true);
    EXPECT_EQ(process.GetErrorStatus(broken.get()), -1);
    EXPECT_EQ(process.SPId(), -1);
    EXPECT_EQ(process.State(), own) << "the state comes back also after a failure";
}

TEST_F(DbProcess, TheSessionHoldingTheLockIsNamedToTheUser)
{
    TLockHolder holder(db.ConnectionString());
    ASSERT_TRUE(holder.Ready());

    // Written by the waiting thread and polled by this one, hence atomic. 0 means not connected
    // yet, -1 that the connection failed, and a positive value is the backend's number.
    std::atomic<int> waiterSpid{0};
    std::thread waiter;
    // The session whose blocker is sought. On the embedded database that is this program itself;
    // on PostgreSQL it is replaced by the waiter's backend.
    int blocked = QCoreApplication::applicationPid();
    if (TTestDatabase::UsePostgres()) {
        // A session that waits for the holder's row.
        waiter = std::thread([&] {
            {
                // A Qt database connection may be used only in the thread that created it, so the
                // waiter opens its own. The inner block destroys the query and the connection
                // object before removeDatabase, which must not be called while they are still in
                // use.
                QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("waiter"));
                c.setHostName(Setting(QStringLiteral("HostName")));
                c.setPort(Setting(QStringLiteral("Port")).toInt());
                c.setDatabaseName(Setting(QStringLiteral("Database")));
                c.setUserName(Setting(QStringLiteral("User_Name")));
                c.setPassword(Setting(QStringLiteral("Password")));
                if (c.open()) {
                    QSqlQuery q(c);
                    if (q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next())
                        waiterSpid = q.value(0).toInt();
                    // Id 1000 is among the holder's uncommitted rows, so this insert blocks on the
                    // primary key until the holder ends. The session number has to be stored
                    // before it.
                    q.exec(QStringLiteral("INSERT INTO T (Id, Name) VALUES (1000, 'waiter')"));
                } else {
                    waiterSpid = -1;
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("waiter"));
        });
        // Waits at most 500 times 10 ms, about five seconds, for the waiter to connect or fail.
        for (int i = 0; i < 500 && waiterSpid == 0; ++i)
            QThread::msleep(10);
        ASSERT_GT(waiterSpid.load(), 0);
        blocked = waiterSpid;
    }

    TDbProcess process;
    // Returns the attempts that were left when the holder was found, or 0 when none was. On
    // success the query stays open on the holder's row, which the checks below and LockInfo read.
    const int left = process.TraceProcessInfo(blocked, 2000);
    EXPECT_GT(left, 0) << "found before the attempts ran out";
    ASSERT_TRUE(process.Active());
    ASSERT_FALSE(process.IsEmpty());
    const QString hpid = process.FieldByName(QStringLiteral("hpid")).toString();
    EXPECT_EQ(hpid, QString::number(holder.Pid()));
    EXPECT_EQ(process.FieldByName(QStringLiteral("Program")).toString(), QStringLiteral("unit_of_work_child"));
    EXPECT_FALSE(process.FieldByName(QStringLiteral("Terminal")).toString().isEmpty());
    const QString spid = process.FieldByName(QStringLiteral("spid")).toString();
    if (!TTestDatabase::UsePostgres()) {
        EXPECT_EQ(spid, hpid) << "the embedded database's sessions are processes";
    }
    EXPECT_EQ(process.LockInfo(),
              QStringLiteral("The folio is locked by another user.\rThe folio is read only. Transaction operations are "
                             "not allowed before the lock is removed.\r(spid %1; hpid %2)")
                  .arg(spid, hpid));

    // The holder must go before the join: the waiter's insert returns only once the row is free,
    // so joining first would wait forever.
    holder.Stop();
    if (waiter.joinable())
        waiter.join();
    // LockInfo takes its text from the open row, so closing the query leaves it empty.
    process.Close();
    EXPECT_EQ(process.LockInfo(), QString());
    EXPECT_EQ(process.TraceProcessInfo(blocked, 100), 0) << "nobody holds a lock any more";
}

TEST_F(DbProcess, TracingGivesUpAfterEightAttempts)
{
    TDbProcess process;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(process.TraceProcessInfo(QCoreApplication::applicationPid(), 200), 0);
    // A time-out of 200 gives pauses of 20 ms, 160 ms for eight; the 5 allow for timer rounding,
    // so at least 155 ms must pass.
    EXPECT_GE(timer.elapsed(), 8 * 20 - 5) << "eight pauses of a tenth of the lock time-out";
    EXPECT_FALSE(process.Active());
    EXPECT_TRUE(process.LockInfo().isEmpty());
}

TEST_F(DbProcess, TheSessionsOfADatabaseAndOfTheSuitesModules)
{
    const QString oldName = QCoreApplication::applicationName();
    // The modules' list is chosen by program name, and the test program's own name is not one of
    // them. It is renamed so that its sessions are listed.
    QCoreApplication::setApplicationName(QStringLiteral("Vendrix"));
    // Puts the old name back from its destructor, so this also happens when an ASSERT leaves the
    // test early.
    struct Restore {
        QString name;
        ~Restore() { QCoreApplication::setApplicationName(name); }
    } restore{oldName};

    const QString database = Setting(QStringLiteral("Database"));
    // Used by the embedded database, which has no server to ask. The path is captured by value, so
    // the installed function does not depend on this test's locals.
    TDbProcess::SetLocalSessions([database] {
        TSessionInfo own;
        own.ApplicationName = QStringLiteral("Vendrix");
        own.PID = QCoreApplication::applicationPid();
        own.Database = database;
        return QList<TSessionInfo>{own};
    });
    TXStateGuard work(QStringLiteral("DbProcess.Sessions")); // a second session of this program
    work.State()->SPID();

    TDbProcess process;
    process.SelectOrvantaConnections(database);
    process.Open();
    ASSERT_FALSE(process.IsEmpty());
    EXPECT_TRUE(process.FieldByName(QStringLiteral("program_name")).toString().startsWith(QStringLiteral("Vendrix")));

    process.SelectAllConnections(database);
    process.Open();
    // The session that runs the query must be missing from its own result. On PostgreSQL the
    // guard's session is still listed, having a number of its own; on the embedded database both
    // belong to one process, so nothing remains.
    const int ownSpid = process.State()->SPID();
    for (process.First(); !process.Eof(); process.Next())
        EXPECT_NE(process.FieldByName(QStringLiteral("spid")).toInt(), ownSpid) << "every other session";
    if (TTestDatabase::UsePostgres()) {
        EXPECT_TRUE(process.Locate(QStringLiteral("spid"), {work.State()->SPID()}));
    } else {
        EXPECT_TRUE(process.IsEmpty()) << "this process is the only one on the file";
    }

    process.SelectOrvantaConnections(QStringLiteral("another_database"));
    process.Open();
    EXPECT_TRUE(process.IsEmpty());
}

// The embedded database has no server: its sessions are the programs on this
// machine whose session files name its file, however the path is spelt.
TEST_F(DbProcess, TheEmbeddedDatabasesSessionsAreTheProgramsOnItsFile)
{
    if (TTestDatabase::UsePostgres())
        GTEST_SKIP() << "the server lists its own sessions";
    const QFileInfo file(Setting(QStringLiteral("Database")));
    const qint64 own = QCoreApplication::applicationPid();
    const auto session = [](const QString& AProgram, qint64 APid, const QString& ADatabase) {
        TSessionInfo info;
        info.ApplicationName = AProgram;
        info.PID = APid;
        info.Database = ADatabase;
        return info;
    };
    // Each entry tests one condition: this process, a module whose path contains an extra "/./", a
    // program that is not a module, and a module on another file.
    const QList<TSessionInfo> sessions{
        session(QStringLiteral("Vendrix"), own, file.absoluteFilePath()),
        session(QStringLiteral("Reception"), 4201, file.absolutePath() + QStringLiteral("/./") + file.fileName()),
        session(QStringLiteral("sqlite3"), 4202, file.absoluteFilePath()),
        session(QStringLiteral("Reception"), 4203, file.absolutePath() + QStringLiteral("/other.db")),
    };
    // Collects the session numbers in sorted order, so the checks do not depend on the order in
    // which sessions are listed.
    const auto spids = [](TDbProcess& AProcess) {
        QList<qint64> found;
        for (AProcess.First(); !AProcess.Eof(); AProcess.Next())
            found << AProcess.FieldByName(QStringLiteral("spid")).toLongLong();
        std::sort(found.begin(), found.end());
        return found;
    };

    TDbProcess process;
    process.SelectAllConnections(QString());
    process.Open();
    EXPECT_TRUE(process.IsEmpty()) << "no session list installed: no program is known";

    TDbProcess::SetLocalSessions([sessions] { return sessions; });
    struct TCase {
        const char* Name;
        bool Modules;
        // Empty means the database the process itself is connected to.
        QString Database;
        QList<qint64> Expected;
    };
    // Without the module filter this process is left out, which gives 4201 and 4202. With it this
    // process is included and 4202, the sqlite3 program, drops out. 4203 appears only when its own
    // file is asked for.
    const TCase cases[] = {
        {"everybody else on this file", false, QString(), {4201, 4202}},
        {"the suite's modules on this file", true, QString(), {own, 4201}},
        {"the modules on another file", true, file.absolutePath() + QStringLiteral("/other.db"), {4203}},
    };
    for (const TCase& c : cases) {
        if (c.Modules)
            process.SelectOrvantaConnections(c.Database);
        else
            process.SelectAllConnections(c.Database);
        process.Open();
        QList<qint64> expected = c.Expected;
        // This process's number may be lower or higher than 4201, so the expected list is sorted
        // too.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(spids(process), expected) << c.Name;
    }
}

TEST_F(DbProcess, ModulesHaveFixedIdentifiersOptionallyPerDatabase)
{
    EXPECT_EQ(TSystemMX::GetUniqueModuleID(ppVendrix, false), QStringLiteral("{5A0CF161-D352-11D5-BF40-0050BA1269C9}"));
    EXPECT_EQ(TSystemMX::GetUniqueModuleID(ppReception, false),
              QStringLiteral("{E40A0C6B-181A-4963-8B69-F4B34B0FC004}"));
    EXPECT_EQ(TSystemMX::GetUniqueModuleID(ppNightAudit, false),
              QStringLiteral("{62A1565A-1CE3-4C36-8408-4E1DD0C8E3A5}"));
    // A module without a fixed identifier gives an empty string, not an error.
    EXPECT_EQ(TSystemMX::GetUniqueModuleID(ppImport, false), QString());

    const QString id = TSystemMX::GetDatabaseId();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(TSystemMX::GetDatabaseId(), id) << "the same database, the same id";
    // The per-database form puts the database's id between double underscores in front of the
    // module's identifier. For a module without one, as in the last check, the prefix stands
    // alone.
    EXPECT_EQ(TSystemMX::GetUniqueModuleID(ppVendrix, true),
              QStringLiteral("__%1__{5A0CF161-D352-11D5-BF40-0050BA1269C9}").arg(id));
    EXPECT_EQ(TSystemMX::GetUniqueModuleID(ppImport, true), QStringLiteral("__%1__").arg(id));
}

} // namespace vendrix
