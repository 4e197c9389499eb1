// The fault campaign against the real program on the engine under test: kill -9 at
// random instants while a database is created and while numbers are drawn, several
// creators at once, a full disk, an up-to-date start while another program writes,
// and settings files that cannot be trusted. A short run belongs to every test run;
// VENDRIX_ROBUSTNESS_TRIALS=<n> runs n trials of each campaign.

#include "ProgramFixture.h"

namespace vendrix {

// A creation killed at any instant leaves a database that the next start completes:
// nothing half-made is taken for done.
TEST_F(Campaign, ACreationKilledAtAnyInstantIsCompletedByTheNextStart)
{
    // How long one creation takes bounds the instants to kill at.
    const QString timed = NewDatabase(QStringLiteral("timed"));
    WriteSettings(timed);
    QElapsedTimer timer;
    timer.start();
    const TRun whole = Vendrix();
    ASSERT_EQ(whole.ExitCode, 0) << whole.Err.toStdString();
    const int span = int(timer.elapsed());
    const int trials = Trials(3);
    int kills = 0;
    int failures = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const QString database = NewDatabase(QStringLiteral("kill%1").arg(trial));
        WriteSettings(database);
        auto process = Start(QStringLiteral(VENDRIX_EXE), {QStringLiteral("--create-database")});
        QThread::msleep(QRandomGenerator::global()->bounded(span + 1));
        if (process->state() == QProcess::Running) {
            ::kill(pid_t(process->processId()), SIGKILL);
            ++kills;
        }
        process->waitForFinished();
        const TRun next = Vendrix();
        const QString missing = next.ExitCode == 0 ? Incomplete(database) : next.Err;
        if (!missing.isEmpty()) {
            ++failures;
            ADD_FAILURE() << "trial " << trial << ": " << missing.toStdString();
        }
        if (Postgres())
            DropDatabase(database);
        else
            QFile::remove(database);
    }
    std::printf("[ figures ] creation: %d trials, %d kills, %d failures (one creation %d ms)\n", trials, kills,
                failures, span);
    RecordProperty("kills", kills);
}

// Numbers drawn by a program killed at random instants: every number it reported
// (drawn and committed) is unique, and the series continues above all of them.
TEST_F(Campaign, DrawsKilledAtAnyInstantNeverRepeatACommittedNumber)
{
    const QString database = NewDatabase(QStringLiteral("draws"));
    WriteSettings(database);
    ASSERT_EQ(Vendrix().ExitCode, 0);
    const int trials = Trials(4);
    QSet<int> seen;
    int drawn = 0;
    int repeats = 0;
    int kills = 0;
    for (int trial = 0; trial < trials; ++trial) {
        auto child = Start(QStringLiteral(DRAW_CHILD), {ConnectionString(database)});
        // Killed while drawing: after its first number, at a random instant.
        child->waitForReadyRead(60000);
        QThread::msleep(QRandomGenerator::global()->bounded(300));
        if (child->state() == QProcess::Running) {
            ::kill(pid_t(child->processId()), SIGKILL);
            ++kills;
        }
        child->waitForFinished();
        for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            ++drawn;
            if (seen.contains(line.toInt()))
                ++repeats;
            seen.insert(line.toInt());
        }
    }
    EXPECT_EQ(repeats, 0);
    EXPECT_GT(drawn, 0) << "the child drew nothing";
    // The series goes on above every number handed out.
    RegisterNumbers();
    GetStateCollection()->Init(ptNormal, ConnectionString(database));
    TXStateGuard work(QStringLiteral("Campaign.NextDraw"));
    const int next = TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), work.State());
    work.Commit();
    for (int number : seen)
        ASSERT_LT(number, next);
    std::printf("[ figures ] draws: %d trials, %d kills, %d numbers, %d repeats\n", trials, kills, drawn, repeats);
}

// Several creators at once on one new database all finish cleanly: the others wait
// and find the work done.
TEST_F(Campaign, CreatorsRacingForOneNewDatabaseAllFinishCleanly)
{
    const int trials = Trials(2);
    int failures = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const QString database = NewDatabase(QStringLiteral("race%1").arg(trial));
        WriteSettings(database);
        std::vector<std::unique_ptr<QProcess>> creators;
        for (int i = 0; i < 3; ++i)
            creators.push_back(Start(QStringLiteral(VENDRIX_EXE), {QStringLiteral("--create-database")}));
        for (auto& creator : creators) {
            const TRun run = Finish(*creator);
            if (run.ExitCode != 0) {
                ++failures;
                ADD_FAILURE() << "trial " << trial << ": " << run.Err.toStdString();
            }
        }
        const QString missing = Incomplete(database);
        EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    }
    std::printf("[ figures ] racing creators: %d trials of 3, %d failures\n", trials, failures);
}

// A start of an up-to-date database only reads: another program holding the write
// lock (SQLite) or the schema lock (PostgreSQL) does not hold it up.
TEST_F(Campaign, AnUpToDateStartOnlyReadsWhileAnotherProgramWrites)
{
    const QString database = NewDatabase(QStringLiteral("busy"));
    WriteSettings(database);
    ASSERT_EQ(Vendrix().ExitCode, 0);
    QSqlDatabase other = Open(database);
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec(Postgres() ? QStringLiteral("SELECT pg_advisory_lock(hashtext('vendrix.schema'))")
                                     : QStringLiteral("BEGIN IMMEDIATE")))
        << hold.lastError().text().toStdString();
    QElapsedTimer timer;
    timer.start();
    // A plain start (without a display it ends after the database step).
    auto process = Start(QStringLiteral(VENDRIX_EXE), {}, WithoutDisplay());
    const TRun run = Finish(*process, {}, 30000);
    EXPECT_EQ(run.ExitCode, 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("needs a graphical display"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.endsWith(QStringLiteral("The database is up to date.\n"))) << run.Out.toStdString();
    EXPECT_LT(timer.elapsed(), 15000);
    hold.exec(Postgres() ? QStringLiteral("SELECT pg_advisory_unlock_all()") : QStringLiteral("ROLLBACK"));
    hold.finish();
    other.close();
}

TEST_F(Campaign, TheSupervisorPasswordIsSetOnceAndReplacedOnlyOnRequestOnRecord)
{
    WriteSettings(FConnection[QStringLiteral("Database")]);
    const QString database = FConnection[QStringLiteral("Database")];
    const QString hash = QStringLiteral("SELECT PasswordHash FROM Personel WHERE UserIDCode = 'SUPERVISOR'");
    TRun run = Vendrix({QStringLiteral("--supervisor-password"), QStringLiteral("-")}, "First 1\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    run = Vendrix({QStringLiteral("--supervisor-password"), QStringLiteral("-")}, "Second 2\n");
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--reset-supervisor-password"))) << run.Err.toStdString();
    EXPECT_TRUE(TString::CheckPassword(Scalar(database, hash), QStringLiteral("First 1")).Match);
    EXPECT_EQ(Scalar(database, QStringLiteral("SELECT COUNT(*) FROM LogOrvanta")), QStringLiteral("0"));
    run = Vendrix({QStringLiteral("--reset-supervisor-password"), QStringLiteral("-")}, "Third 3\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(TString::CheckPassword(Scalar(database, hash), QStringLiteral("Third 3")).Match);
    const QString record = Scalar(database, QStringLiteral("SELECT Text FROM LogOrvanta"));
    EXPECT_TRUE(record.contains(QStringLiteral("reset from the command line by"))) << record.toStdString();
}

// The first error of a creation on a full disk reaches the user; the roll-back
// that cannot follow it does not replace it.
TEST_F(Campaign, AFullDiskReportsTheErrorThatFilledIt)
{
    if (Postgres())
        GTEST_SKIP() << "the shared test server's disk cannot be filled; the embedded database shows it";
    if (::geteuid() != 0)
        GTEST_SKIP() << "a small disk needs a tmpfs mount, which needs root";
    const QString full = FHome.filePath(QStringLiteral("full"));
    QDir().mkpath(full);
    if (::mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", 0, "size=1200k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    WriteSettings(full + QStringLiteral("/vendrix.db"));
    const TRun run = Vendrix();
    ::umount2(QFile::encodeName(full).constData(), MNT_DETACH);
    EXPECT_EQ(run.ExitCode, 1) << run.Out.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("full"), Qt::CaseInsensitive)) << run.Err.toStdString();
    EXPECT_FALSE(run.Err.contains(QStringLiteral("cannot rollback"))) << run.Err.toStdString();
}

TEST_F(Campaign, WhatTheProgramCreatesIsForItsUserOnly)
{
    if (Postgres())
        GTEST_SKIP() << "the server keeps its own files; the embedded database shows the modes";
    const QString data = FHome.filePath(QStringLiteral("data"));
    const mode_t was = ::umask(022);
    QHash<QString, QString> env = WithoutDisplay();
    env.insert(QStringLiteral("ORVANTA_HOME"), data);
    auto process = Start(QStringLiteral(VENDRIX_EXE), {}, env);
    const TRun run = Finish(*process);
    ::umask(was);
    ASSERT_EQ(run.ExitCode, 1) << run.Err.toStdString();
    ASSERT_TRUE(run.Err.contains(QStringLiteral("needs a graphical display"))) << run.Err.toStdString();
    const QStringList paths = {data, data + QStringLiteral("/vendrix.db"), data + QStringLiteral("/logs"),
                               data + QStringLiteral("/logs/vendrix"), data + QStringLiteral("/logs/crash")};
    for (const QString& path : paths) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        EXPECT_EQ(st.st_mode & 077, 0u) << path.toStdString() << " mode " << std::oct << (st.st_mode & 0777);
    }
    const QStringList logs = QDir(data + QStringLiteral("/logs/vendrix")).entryList(QDir::Files);
    ASSERT_EQ(logs.size(), 1) << "the log file the administrator's guide promises";
    EXPECT_EQ(QFile::permissions(data + QStringLiteral("/logs/vendrix/") + logs[0]) & 0x0077, 0);
}

TEST_F(Campaign, SettingsFilesThatCannotBeTrustedAreRefusedWithTheirReason)
{
    const QString database = FConnection[QStringLiteral("Database")];
    WriteSettings(database);
    const QString settings = Home() + QStringLiteral("/UserID.sys");
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    TRun run = Vendrix();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(
        run.Err.contains(QStringLiteral("cannot read ") + settings + QStringLiteral(": other users may change it")))
        << run.Err.toStdString();
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
    // A key file others can read is never used; the program's log says so at start.
    const QString keys = Home() + QStringLiteral("/keys.ini");
    QFile file(keys);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("CurrentKey=own\n");
    file.close();
    QFile::setPermissions(keys, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    run = Vendrix({}, {}, {{QStringLiteral("ORVANTA_CIPHER_KEYFILE"), keys}});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QString log;
    for (const QString& name : QDir(Home() + QStringLiteral("/logs/vendrix")).entryList(QDir::Files)) {
        QFile f(Home() + QStringLiteral("/logs/vendrix/") + name);
        if (f.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(log.contains(QStringLiteral("can be neither enciphered nor deciphered"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("can be read by other users"))) << log.toStdString();
    // Arguments the program does not know end it with the usage.
    run = Vendrix({QStringLiteral("garbage")});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("Unknown argument: garbage"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--create-database"))) << "the usage follows";
}

TEST_F(Campaign, ADatabaseNameThePostgresServerWouldCutIsRefused)
{
    if (!Postgres())
        GTEST_SKIP() << "SQLite names a file; only PostgreSQL cuts names";
    const QString name = QString(TMSSQLRDBFX::MaxPostgresNameBytes + 1, QLatin1Char('n'));
    WriteSettings(name);
    const TRun run = Vendrix();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("longer than 63 bytes"))) << run.Err.toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("postgres"),
                     QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname LIKE 'nnnnnnnnnn%'")),
              QStringLiteral("0"));
}

} // namespace vendrix
