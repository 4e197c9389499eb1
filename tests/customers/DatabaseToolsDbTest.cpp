// The engines' own tools on a database Vendrix created and filled, step by step
// as the administrator's guide's "Operating the database" tells them: on SQLite the sqlite3
// shell with the built extension checks, compacts and backs up the file, and the
// backup opens in Vendrix with the same rows; on PostgreSQL pg_dump and
// pg_restore carry the rows into a new database that Vendrix opens.

#include "CustomerDbFixture.h"
#include "data/sets/BaseQuery.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace vendrix {

namespace {

// Runs the database tools as separate processes and compares what Vendrix reads before and after
// them. RunTool starts a program and returns its outcome as a TRun. Rows and Found read through
// the pool and not through db, so after Repoint the same calls look into the backup or the
// restored database. Both tests follow one path: note the rows, run the tools, repoint, compare,
// restart. Each test belongs to one engine and skips itself on the other.
struct TRun {
    // Stays -1 when the tool could not be started, ran out of time or crashed, so a check for 0
    // fails in all these cases.
    int Status = -1;
    QString Out;
    QString Err;
};

// The settings in AEnvironment have the form NAME=value and are laid over the environment of the
// test itself, so the tool still finds its PATH.
TRun RunTool(const QString& AProgram, const QStringList& AArguments, const QStringList& AEnvironment = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The name ends at the first equals sign and the rest is the value, so a password may contain
    // one: "PGPASSWORD=a=b" gives the value "a=b".
    for (const QString& setting : AEnvironment)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start(AProgram, AArguments);
    TRun run;
    // Waits two minutes at most. The result is also false when the program is not installed, and
    // both texts are then empty. A tool still running is killed when process is destroyed.
    if (!process.waitForFinished(120000))
        return run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Trimming drops the line end that the tools print, so a test can compare with plain "ok" or
    // "2".
    run.Out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.Err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

class DatabaseTools : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        int n = 100;
        // The first two names differ in case alone, which is why a search for "østergård" must
        // find 2. They get the numbers 101 and 102.
        for (const char* name : {"Østergård", "ØSTERGÅRD", "Müller", "İzmir", "Σοφος", "O'Brien"}) {
            TSqlParams params;
            params.Set("n", ++n);
            params.Set("name", QString::fromUtf8(name));
            db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted) "
                    "VALUES (:n, 1, :name, 0)",
                    params);
        }
    }
    // The customers as Vendrix reads them from the database the pool is on, in
    // the order of the text columns' rule.
    static QStringList Rows()
    {
        TBaseQuery q;
        // Names that differ in case alone are equal to the sort, so the number settles their
        // order. Without it two readings of the same rows could differ.
        q.SetCommand("SELECT CustomerNumber, LASTNAME FROM Customer ORDER BY LASTNAME, CustomerNumber");
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << q.FieldValue(0).toString() + QLatin1Char(' ') + q.FieldValue(1).toString();
        return rows;
    }
    static int Found(const QString& ALastName)
    {
        TBaseQuery q;
        q.SetCommand("SELECT COUNT(*) FROM Customer WHERE LASTNAME = :pName");
        q.CommandParams().Set("pName", ALastName);
        q.Open();
        return q.FieldValue(0).toInt();
    }
};

TEST_F(DatabaseTools, TheSqliteShellWithTheExtensionChecksCompactsAndBacksUpAndTheBackupOpensInVendrix)
{
    if (TTestDatabase::UsePostgres())
        GTEST_SKIP() << "the sqlite3 shell works on the embedded database";
    const QString file = db.Db().databaseName();
    const QString load = QStringLiteral(".load ") + QStringLiteral(VENDRIX_SQLITE_EXTENSION);
    const QStringList before = Rows();
    // The starting point for the comparison with the backup. If it fails here, nothing that
    // follows would say anything about the tools.
    ASSERT_EQ(Found(QStringLiteral("østergård")), 2);

    // Without the extension the shell knows no CASELESS; a dump still reads.
    const TRun bare = RunTool("sqlite3", {file, "PRAGMA integrity_check;"});
    EXPECT_TRUE(bare.Err.contains(QStringLiteral("no such collation sequence: CASELESS"))) << bare.Err.toStdString();
    const TRun dump = RunTool("sqlite3", {file, ".dump Customer"});
    EXPECT_EQ(dump.Status, 0) << dump.Err.toStdString();
    EXPECT_TRUE(dump.Out.contains(QStringLiteral("Østergård"))) << dump.Out.left(500).toStdString();

    // With it, while Vendrix keeps its connections open.
    const TRun check = RunTool("sqlite3", {file, "-cmd", load, "PRAGMA integrity_check;"});
    // The shell carries out -cmd before the statement given as argument, so the extension is
    // loaded by the time the check needs its collation.
    EXPECT_EQ(check.Status, 0) << check.Err.toStdString();
    EXPECT_EQ(check.Out, QStringLiteral("ok")) << check.Err.toStdString();
    const TRun search = RunTool(
        "sqlite3",
        {file, "-cmd", load, "SELECT COUNT(*) FROM Customer WHERE LASTNAME = 'østergård' AND LASTNAME LIKE 'ØST%';"});
    EXPECT_EQ(search.Out, QStringLiteral("2")) << "the shell compares as Vendrix does: " << search.Err.toStdString();
    const TRun vacuum = RunTool("sqlite3", {file, "-cmd", load, "VACUUM;"});
    EXPECT_EQ(vacuum.Status, 0) << vacuum.Err.toStdString();
    EXPECT_TRUE(vacuum.Err.isEmpty()) << vacuum.Err.toStdString();
    // The folder and the backup in it are removed when the test ends, so the pool may use that
    // file no longer than that.
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("vendrix-backup.db"));
    // The shell's .backup copies a database that other connections have open, so Vendrix need not
    // be stopped first.
    const TRun copy = RunTool("sqlite3", {file, "-cmd", load, QStringLiteral(".backup '%1'").arg(backup)});
    EXPECT_EQ(copy.Status, 0) << copy.Err.toStdString();
    const TRun checkCopy = RunTool("sqlite3", {backup, "-cmd", load, "PRAGMA integrity_check;"});
    EXPECT_EQ(checkCopy.Out, QStringLiteral("ok")) << checkCopy.Err.toStdString();

    // Restoring is opening the copy: Vendrix finds the same rows by the same rule.
    Repoint(QStringLiteral("Provider=sqlite;HostName=;Database=") + backup);
    // Comparing the lists checks the order as well as the content, so a backup that sorted by
    // another rule would fail.
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Found(QStringLiteral("østergård")), 2);
    EXPECT_TRUE(TDatabaseSchema::UpToDate());
    RestartNexusForTests();
}

TEST_F(DatabaseTools, PgDumpAndPgRestoreCarryTheRowsIntoANewDatabaseThatVendrixOpens)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "pg_dump and pg_restore work on PostgreSQL databases";
    // VENDRIX_TEST_PG holds key=value pairs separated by spaces. "port=5433 user=test" gives these
    // two, and the host then falls back to the default below.
    QHash<QString, QString> cluster;
    for (const QString& part : qEnvironmentVariable("VENDRIX_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        cluster.insert(part.section(QLatin1Char('='), 0, 0), part.section(QLatin1Char('='), 1));
    const QStringList connect = {"-h", cluster.value("host", "127.0.0.1"), "-p", cluster.value("port", "5432"),
                                 "-U", cluster.value("user", "postgres")};
    // The password goes through the environment because the tools take none on the command line
    // and would otherwise ask for it.
    const QStringList password = {QStringLiteral("PGPASSWORD=") + cluster.value("password")};
    const QStringList before = Rows();
    QTemporaryDir folder;
    const QString dump = folder.filePath(QStringLiteral("vendrix.dump"));

    // The custom format (-Fc) is one that pg_restore reads; it cannot restore a plain SQL dump.
    const TRun saved = RunTool("pg_dump", connect + QStringList{"-Fc", "-f", dump, db.Db().databaseName()}, password);
    ASSERT_EQ(saved.Status, 0) << saved.Err.toStdString();
    // The random part keeps runs on the same cluster from meeting. It consists of hex digits, so
    // the name needs no quotes in the DROP below.
    const QString restored = QStringLiteral("vt_restored_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // PostgreSQL accepts a locale and encoding other than the template's when the template is
    // template0.
    const TRun made = RunTool("createdb",
                              connect
                                  + QStringList{"-T", "template0", "-E", "UTF8", "--locale-provider=libc",
                                                "--lc-collate=C", "--lc-ctype=C.UTF-8", restored},
                              password);
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    // With --no-owner the restored objects belong to the connecting user, so the role that owned
    // them before need not exist.
    const TRun back = RunTool("pg_restore", connect + QStringList{"--no-owner", "-d", restored, dump}, password);
    EXPECT_EQ(back.Status, 0) << back.Err.toStdString();

    QString settings = db.ConnectionString();
    // Exchanges the database name alone; server, user and the other settings stay as the fixture
    // has them.
    settings.replace(QStringLiteral("Database=") + db.Db().databaseName(), QStringLiteral("Database=") + restored);
    Repoint(settings);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Found(QStringLiteral("østergård")), 2);
    EXPECT_TRUE(TDatabaseSchema::UpToDate());
    RestartNexusForTests();
    // FORCE ends sessions still connected to the restored database, which would otherwise make the
    // DROP fail.
    db.Admin(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(restored));
}

} // namespace

} // namespace vendrix
