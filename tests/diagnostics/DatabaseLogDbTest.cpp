// The database log on the engine under test: what a row holds, the time it was made,
// entries of many threads, a database locked by another writer or by a unit of work
// of the same program, a failing batch (to the file log, with one error report), the
// global log made by GetFilelog, and the daily clean-up.

#include "data/DbState.h"
#include "DiagnosticsFixture.h"

#include "core/FileCL.h"
#include "diagnostics/DatabaseLog.h"
#include "diagnostics/ErrorLogStore.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSqlRecord>
#include <thread>

namespace vendrix {

namespace {

// Drives a TDatabaseLog through Add, LogBinder or the global Log(), then reads the table back with
// Rows() and compares it field by field. Entries are queued and written apart from the caller, so
// a test calls Flush() or destroys the log before it reads. StoredCount() and LostCount() tell
// what became of the entries, and LockedTries() shows how often a batch met a lock. Failures are
// staged from outside the log: a renamed table makes a write fail at once, while a held write lock
// makes it wait. Tests that shorten the process-wide DefaultLockTimeOut put it back once their log
// is gone.
struct Row {
    int LogType;
    QString ClassName;
    QString ProcedureName;
    int User;
    QString Text;
    QString Module;
    QString Session;
    QDateTime Stamp;
};

class DatabaseLog : public TDiagnosticsTest {
protected:
    // Fills Row by position, so the SELECT list, the value() indexes and the fields of Row must
    // keep the same order. ORDER BY ID returns the rows as they were inserted, which lets the
    // tests address an entry by its index.
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        QSqlQuery q = db.Exec("SELECT LogType, ClassName, ProcedureName, FK_UserIDNumber, LogText, ModuleName, "
                              "SessionId, DateStamp FROM OrvantaExecuterLog ORDER BY ID");
        while (q.next())
            rows.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                            q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                            q.value(7).toDateTime()});
        return rows;
    }
};

// Gives the same local time on each call. The 250 milliseconds make the comparison of stamps fail
// if the column or the writer drops the fraction of a second.
qint64 FixedClock()
{
    return QDateTime(QDate(2024, 5, 17), QTime(23, 59, 58, 250)).toMSecsSinceEpoch();
}

} // namespace

// Seven entries are made and six rows expected. A name is split at its dots: the first part is the
// class and the second the procedure.
TEST_F(DatabaseLog, EachEntryBecomesOneRowNamedByItsMethod)
{
    TDatabaseLog log(nullptr, 42, QStringLiteral("SESSION-1"));
    log.Add(letError, QStringLiteral("TFolioMX.Post"), QStringLiteral("abc"));
    // Without a dot the whole name is the procedure and the class stays empty.
    log.Add(letInfo, QStringLiteral("Startup"), QStringLiteral("begin"));
    // Entering and leaving a method writes no row of its own. The warning added in between still
    // has both names empty, so a plain Add does not take its name from the method entered.
    log.MethodEnter(QStringLiteral("TFoo.Bar"));
    log.Add(letWarning, QStringLiteral("no method given"));
    log.MethodExit();
    log.AddSeparator(QLatin1Char('-'), 80);
    log.Add(letDebug, QStringLiteral("TLogin.Check"), QStringLiteral("Login"), QStringLiteral("User;Password"),
            {QStringLiteral("ann"), QStringLiteral("Sommer2024")}, ppsBasic2);
    // Two names, A and B, but a single value: the entry is dropped as a whole, which is why this
    // call has no line in the expected table.
    log.Add(letInfo, QStringLiteral("TX.Y"), QStringLiteral("counts differ"), QStringLiteral("A;B"), {1}, ppsBasic);
    // Three parts: TA becomes the class, B the procedure, and C is not stored. The line break in
    // the text must survive.
    log.Add(letInfo, QStringLiteral("TA.B.C"), QStringLiteral("line 1\nline 2"));
    log.Flush();

    const std::vector<Row> rows = Rows();
    // A null Text means that the loop skips the text and that it is checked by itself further
    // down, as for the separator (row 3) and the entry with parameters (row 4).
    struct Expected {
        int LogType;
        const char* ClassName;
        const char* ProcedureName;
        const char* Text;
    } expected[] = {
        {4, "TFolioMX", "Post", "abc"},
        {1, "", "Startup", "begin"},
        {3, "", "", "no method given"},
        {0, "", "", nullptr},
        {2, "TLogin", "Check", nullptr},
        {1, "TA", "B", "line 1\nline 2"},
    };
    // Has to stop the test on a mismatch, because the loop below runs over the rows and uses the
    // same index in the expected table.
    ASSERT_EQ(rows.size(), std::size(expected)) << "a value list whose counts differ writes nothing";
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].LogType, expected[i].LogType) << i;
        EXPECT_EQ(rows[i].ClassName, QString::fromLatin1(expected[i].ClassName)) << i;
        EXPECT_EQ(rows[i].ProcedureName, QString::fromLatin1(expected[i].ProcedureName)) << i;
        if (expected[i].Text) {
            EXPECT_EQ(rows[i].Text, QString::fromLatin1(expected[i].Text)) << i;
        }
        EXPECT_EQ(rows[i].User, 42);
        EXPECT_EQ(rows[i].Session, QStringLiteral("SESSION-1"));
        // The module is stored without folder and last suffix: completeBaseName turns "a.b.exe"
        // into "a.b".
        EXPECT_EQ(rows[i].Module, QFileInfo(TFileCL::ModuleFileName()).completeBaseName());
    }
    EXPECT_EQ(rows[3].Text, QString(80, '-'));
    EXPECT_TRUE(rows[4].Text.startsWith(QStringLiteral("Login\n"))) << rows[4].Text.toStdString();
    // The value of User is shown in quotes after its name, while that of Password, passed in the
    // same list, must not appear.
    EXPECT_TRUE(rows[4].Text.contains(QStringLiteral("User=\"ann\"")));
    EXPECT_FALSE(rows[4].Text.contains(QStringLiteral("Sommer2024"))) << "secret values are masked";
    EXPECT_EQ(log.StoredCount(), 6);
    EXPECT_EQ(log.LostCount(), 0);
}

// Time and user belong to the moment of Add, not to the moment the row is written. There is no
// Flush here: the end of the inner block destroys the log, and that alone must write the queue.
TEST_F(DatabaseLog, RowsCarryTheTimeTheEntryWasMadeAndTheUserOfThatMoment)
{
    SetLogClock(&FixedClock);
    {
        TDatabaseLog log(nullptr, 1, QString());
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("before login"));
        // The first entry may still be queued at this point. It must keep user 1, and the new
        // number applies from the next entry on.
        log.SetUserNumber(17);
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("after login"));
    }
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "destroying the log writes what is queued";
    EXPECT_EQ(rows[0].Stamp, QDateTime::fromMSecsSinceEpoch(FixedClock()));
    EXPECT_EQ(rows[0].User, 1);
    EXPECT_EQ(rows[1].User, 17);
    EXPECT_EQ(rows[0].Session, QString()) << "no session gives an empty SessionId";
}

// Four threads with 2500 entries make 10000 rows. That total, together with 2500 different texts
// under each of the four class names, means that no entry was lost, doubled or filed under another
// thread's name.
TEST_F(DatabaseLog, EntriesOfManyThreadsAreAllStored)
{
    constexpr int Threads = 4;
    constexpr int PerThread = 2500;
    // Held by pointer so that the test can choose when the log is destroyed, before the rows are
    // counted.
    auto log = std::make_unique<TDatabaseLog>(nullptr, 5, QStringLiteral("S"));
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&log, t] {
            const QString method = QStringLiteral("TThread%1.Run").arg(t);
            for (int i = 0; i < PerThread; ++i)
                log->Add(letInfo, method, QStringLiteral("entry %1").arg(i));
        });
    // The threads use the log through a reference, so they must have ended before reset() destroys
    // it.
    for (auto& t : threads)
        t.join();
    log.reset();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), Threads * PerThread);
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT LogText) FROM OrvantaExecuterLog WHERE ClassName = "
                                         "'TThread%1'")
                             .arg(t)),
                  PerThread);
}

// The name is split before it is cut. Cutting the 151 characters first would leave 50 times C and
// no procedure at all, yet 50 times P is expected. The session has a longer limit: 150 characters
// become 100.
TEST_F(DatabaseLog, NamesLongerThanTheirColumnsAreCut)
{
    TDatabaseLog log(nullptr, 1, QString(150, 'G'));
    log.Add(letInfo, QString(80, 'C') + QStringLiteral(".") + QString(70, 'P'), QStringLiteral("long"));
    log.Flush();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << log.LastError().toStdString();
    EXPECT_EQ(rows[0].ClassName, QString(50, 'C'));
    EXPECT_EQ(rows[0].ProcedureName, QString(50, 'P'));
    EXPECT_EQ(rows[0].Session, QString(100, 'G'));
}

TEST_F(DatabaseLog, ABatchWaitsWhileAnotherWriterHoldsTheDatabase)
{
    if (TTestDatabase::UsePostgres())
        GTEST_SKIP() << "PostgreSQL writers do not lock each other out of a table";
    // A short lock time-out: the other writer holds the database over many of the
    // log's time-outs in milliseconds.
    const int lockTimeOut = DefaultLockTimeOut;
    // Set before the log is made and put back after it is destroyed, so that its writer works with
    // the short time-out throughout and later tests get the old one.
    DefaultLockTimeOut = 20;
    {
        TDatabaseLog log(nullptr, 1, QString());
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("first"));
        // Empties the queue first, so that the log's own write is over when the test asks for the
        // lock.
        log.Flush();
        // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would take it at the first
        // write, and the log could still get in.
        db.Exec("BEGIN IMMEDIATE");
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("while locked"));
        // Bounds the loop below: a log that stopped trying makes the test fail after ten seconds
        // instead of hanging.
        QDeadlineTimer deadline(10000);
        // Waits until the batch has met the lock more than LockedRetries times, which shows that
        // this number of tries is not where a locked batch is given up.
        while (log.LockedTries() <= TDatabaseLog::LockedRetries && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GT(log.LockedTries(), TDatabaseLog::LockedRetries) << "the batch met the lock time after time";
        // The lock must go before Flush, so that the waiting batch can be written. Both entries
        // are then in the table and none is counted as lost.
        db.Exec("COMMIT");
        log.Flush();
        EXPECT_EQ(log.LostCount(), 0) << log.LastError().toStdString();
    }
    DefaultLockTimeOut = lockTimeOut;
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), 2);
}

// A missing table is not a lock: the batch is given up, its entries are counted as lost, and the
// log goes on working for the entries that follow.
TEST_F(DatabaseLog, AFailedBatchIsCountedAndTheNextIsWritten)
{
    TDatabaseLog log(nullptr, 1, QString());
    log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("stored"));
    log.Flush();
    // Renaming keeps the row already stored, so the count at the end is 2: the first entry and the
    // one added after the table is back.
    db.Exec("ALTER TABLE OrvantaExecuterLog RENAME TO OrvantaExecuterLogAway");
    log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("lost 1"));
    log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("lost 2"));
    // Must come before the table gets its name back, or the two entries could still be stored.
    log.Flush();
    EXPECT_EQ(log.LostCount(), 2);
    EXPECT_FALSE(log.LastError().isEmpty());
    db.Exec("ALTER TABLE OrvantaExecuterLogAway RENAME TO OrvantaExecuterLog");
    log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("stored again"));
    log.Flush();
    EXPECT_EQ(log.StoredCount(), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), 2);
}

TEST_F(DatabaseLog, ABatchTheDatabaseRefusesGoesToTheFileLogWithOneErrorReport)
{
    // Sends error reports to the ErrorLog table, where the test counts them at the end.
    TErrorLogStore::Install();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TGetFilelogCommonParams fileLog;
    // The folder, the server name and the database name together make the path of the file log:
    // <folder>/server/hotel/.
    fileLog.ALogFilePath = folder.path();
    fileLog.AServerName = QStringLiteral("server");
    fileLog.ADatabaseName = QStringLiteral("hotel");
    QString fileName;
    {
        TDatabaseLog log(nullptr, 1, QStringLiteral("S-7"), fileLog);
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("stored"));
        log.Flush();
        db.Exec("ALTER TABLE OrvantaExecuterLog RENAME TO OrvantaExecuterLogAway");
        log.Add(letError, QStringLiteral("TFolioMX.Post"), QStringLiteral("refused 1"));
        // Flushing between the two entries makes them two refused batches. One batch could not
        // show that a run of refusals gives a single report.
        log.Flush();
        log.Add(letWarning, QStringLiteral("TFolioMX.Post"), QStringLiteral("refused 2"));
        log.Flush();
        EXPECT_EQ(log.LostCount(), 2);
        // The name has to be fetched here, since the log is destroyed at the end of the block,
        // before the file is read.
        fileName = log.FileLogName();
        db.Exec("ALTER TABLE OrvantaExecuterLogAway RENAME TO OrvantaExecuterLog");
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("stored again"));
        log.Flush();
        EXPECT_EQ(log.StoredCount(), 2);
    }
    ASSERT_TRUE(fileName.startsWith(folder.path() + QStringLiteral("/server/hotel/"))) << fileName.toStdString();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("TFolioMX.Post: refused 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TFolioMX.Post: refused 2"))) << text.toStdString();
    // The file takes refused entries and not copies of the rest. The one search covers both
    // "stored" and "stored again".
    EXPECT_FALSE(text.contains(QStringLiteral("stored")));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 1) << "one report for the run of refused batches";
    QSqlQuery note = db.Exec("SELECT Note FROM ErrorLog");
    ASSERT_TRUE(note.next());
    EXPECT_TRUE(note.value(0).toString().contains(QStringLiteral("could not be stored in the database")));
}

TEST_F(DatabaseLog, AnEntryBehindAUnitOfWorkIsKeptAndStoredWhenItEnds)
{
    // A short lock time-out makes the writer try many times while the unit of work
    // runs; it used to give the batch up after LockedRetries tries.
    const int lockTimeOut = DefaultLockTimeOut;
    DefaultLockTimeOut = 20;
    {
        // Made without file log parameters, unlike the log in the test before.
        TDatabaseLog log(nullptr, 1, QString());
        log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("before"));
        log.Flush();
        {
            // The log is used on the thread that runs the unit of work. On SQLite the unit holds
            // the only writer, so the entry cannot be stored until it ends.
            TXStateGuard work(QStringLiteral("DatabaseLog.Work"));
            log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("during the unit of work"));
            log.Flush(); // never waits for the unit of work it runs in
            // Lets the writer meet the lock more than LockedRetries times. The second condition
            // ends the loop if the entry is stored after all, as otherwise the count of tries
            // might stand still and the loop run on.
            if (!TTestDatabase::UsePostgres())
                while (log.LockedTries() <= TDatabaseLog::LockedRetries && log.StoredCount() < 2)
                    std::this_thread::yield();
            // Rolling back must not take the log entry along: it is written outside the unit of
            // work.
            work.Rollback();
        }
        // Now that the unit of work is over, Flush can wait for the entry, and the checks below
        // see the final counts.
        log.Flush();
        EXPECT_EQ(log.LostCount(), 0) << log.LastError().toStdString();
        // An empty name shows that no entry was sent to the file log.
        EXPECT_EQ(log.FileLogName(), QString());
    }
    DefaultLockTimeOut = lockTimeOut;
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Text, QStringLiteral("during the unit of work"));
}

TEST_F(DatabaseLog, GetFilelogMakesTheDatabaseLogWhenAskedTo)
{
    // Has to come before GetFilelog, which can make a database log once the class is registered.
    TDatabaseLog::Register();
    TGetFilelogCommonParams params;
    params.ALogToDataBase = true;
    params.AGuid = QStringLiteral("G-1");
    params.AUserIdNumber = 7;
    GetFilelog(params);
    // The cast gives null for another kind of log as well as for none, so the assertion below
    // checks both.
    auto* log = dynamic_cast<TDatabaseLog*>(GetGlobalLog());
    ASSERT_NE(log, nullptr);
    Log().Add(letInfo, QStringLiteral("TFormMain.AfterLanguageChangeUpdate"), QStringLiteral("App Start"));
    // The pointer belongs to the global log and dangles after FreeGlobalLog, so this is its last
    // use.
    log->Flush();
    FreeGlobalLog();
    EXPECT_EQ(GetGlobalLog(), nullptr);
    const std::vector<Row> rows = Rows();
    // One Add gives two rows, because GetFilelog itself starts the log with a separator of 80
    // dashes.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, QString(80, '-'));
    EXPECT_EQ(rows[1].ProcedureName, QStringLiteral("AfterLanguageChangeUpdate"));
    EXPECT_EQ(rows[1].User, 7);
    EXPECT_EQ(rows[1].Session, QStringLiteral("G-1"));
}

TEST_F(DatabaseLog, RowsOlderThanTheSettingKeepsAreRemovedOnceADay)
{
    // The object is shared with the diagnostics settings set in SetUp, so the change takes effect
    // without setting them again. With 30 days, the rows of 200 and 31 days ago go and the one of
    // 10 days ago stays.
    config->ExecuterLogKeepDays = 30;
    {
        // Seeds the old rows straight through the table class, since the log would stamp them with
        // the present time.
        TXStateGuard work(QStringLiteral("DatabaseLog.Seed"));
        for (int daysAgo : {200, 31, 10}) {
            TOrvantaExecuterLogFieldsRec rec;
            rec.LogText = QStringLiteral("%1 days ago").arg(daysAgo);
            rec.DateStamp = QDateTime::currentDateTime().addDays(-daysAgo);
            TOrvantaExecuterLogFX::WriteToLog(work.State(), rec);
        }
        // The rows must be committed before the log starts, so that its clean-up can see them and
        // finds no open writer in its way.
        work.Commit();
    }
    TDatabaseLog log(nullptr, 1, QString());
    log.Add(letInfo, QStringLiteral("TA.B"), QStringLiteral("today"));
    log.Flush();
    QStringList texts;
    for (const Row& r : Rows())
        texts << r.Text;
    // No clean-up is called by the test: writing an entry sets it off, and it is over when Flush
    // returns.
    EXPECT_EQ(texts, QStringList({"10 days ago", "today"}));
}

TEST_F(DatabaseLog, AReadyMadeEntryTakesItsMethodFromTheStackWhenItNamesNone)
{
    TDatabaseLog log(nullptr, 9, QStringLiteral("LOG-SESSION"));
    auto lines = std::make_unique<TStringListLog>();
    lines->StringList = QStringList({"first", "second"});
    // The stack is a list of quoted names with semicolons between them. The first one names the
    // entry, so the row gets TShift.Close and not TShift.Count. The log takes over the entry
    // through the moved pointer.
    log.LogBinder(letWarning, lmkStringListLog, std::move(lines), QStringLiteral("\"TShift.Close\";\"TShift.Count\""));
    auto values = std::make_unique<TParameterList>();
    // This entry names its own method, which goes before the TShift.Close of the stack passed with
    // it.
    values->MethodName = QStringLiteral("TDrawer.Open");
    values->UserNumber = 3;
    values->GUID = QStringLiteral("OTHER");
    values->Text = QStringLiteral("Opened");
    // In this style the values follow the text in brackets without their names: "Opened" with the
    // value 2 becomes "Opened(2);".
    values->Style = ppsBasic;
    values->ParamNameArray = QStringList({"Drawer"});
    values->ConstArray = {2};
    log.LogBinder(letInfo, lmkParameterList, std::move(values), QStringLiteral("\"TShift.Close\""));
    log.Flush();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ClassName, QStringLiteral("TShift"));
    EXPECT_EQ(rows[0].ProcedureName, QStringLiteral("Close"));
    EXPECT_EQ(rows[0].Text, QStringLiteral("first\nsecond"));
    // The list of lines carries no user or session of its own, so the row gets those the log was
    // made with.
    EXPECT_EQ(rows[0].User, 9);
    EXPECT_EQ(rows[0].Session, QStringLiteral("LOG-SESSION"));
    EXPECT_EQ(rows[1].ClassName, QStringLiteral("TDrawer"));
    EXPECT_EQ(rows[1].Text, QStringLiteral("Opened(2);"));
    EXPECT_EQ(rows[1].User, 3) << "the entry's own user and session win";
    EXPECT_EQ(rows[1].Session, QStringLiteral("OTHER"));
}

} // namespace vendrix
