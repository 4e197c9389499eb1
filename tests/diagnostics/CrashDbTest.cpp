// Crashes of a child program leave report rows: from the crashing process itself, or,
// when it could not reach its database, from its crash file at the next start. The
// report of the running program (a child with the program's areas registered as its
// start registers them, ended by a call through a null function pointer a few calls
// deep) names this program's platform (the database engine with its version and the
// schema's, the Qt it runs with) under headings of its own, and carries the stack
// from the failing call back to main, not only the signal's frame.

#include "DiagnosticsFixture.h"

#include "core/platform/CrashHandler.h"
#include "core/ErrorReportText.h"
#include "diagnostics/ErrorLogStore.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class Crash : public TDiagnosticsTest {
protected:
    void SetUp() override
    {
        TDiagnosticsTest::SetUp();
        FOldHome = qgetenv("ORVANTA_HOME");
        qputenv("ORVANTA_HOME", home.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (FOldHome.isNull())
            qunsetenv("ORVANTA_HOME");
        else
            qputenv("ORVANTA_HOME", FOldHome);
        TDiagnosticsTest::TearDown();
    }
    // Runs the child; true when it ended by a signal.
    bool RunChild(const QString& AMode)
    {
        return RunProgram(QStringLiteral(CRASH_CHILD), {AMode, db.ConnectionString()});
    }
    bool RunProgram(const QString& AProgram, const QStringList& AArguments)
    {
        QProcess child;
        child.start(AProgram, AArguments);
        EXPECT_TRUE(child.waitForFinished(60000));
        return child.exitStatus() == QProcess::CrashExit;
    }
    QStringList Messages()
    {
        QStringList messages;
        QSqlQuery q = db.Exec("SELECT Note FROM ErrorLog ORDER BY ErrorLogNumber");
        while (q.next())
            messages << TErrorReportText::PlainValue(TErrorReportText::Lines(q.value(0).toString()),
                                                     QStringLiteral("2.6 Message"));
        return messages;
    }
    QTemporaryDir home;

private:
    QByteArray FOldHome;
};

class CrashReport : public Crash {
protected:
    void SetUp() override
    {
        Crash::SetUp();
        SetSetting(hsDatabaseVersionNumber, QStringLiteral("1021"));
    }
    // The engine and its version as the database itself tells them.
    QString Engine()
    {
        QSqlQuery q = db.Exec(TTestDatabase::UsePostgres()
                                  ? QStringLiteral("SELECT 'PostgreSQL ' || current_setting('server_version')")
                                  : QStringLiteral("SELECT 'SQLite ' || sqlite_version()"));
        return q.next() ? q.value(0).toString() : QString();
    }
};

// The lines of the report's call stack: from under its heading and rule to the
// first empty line.
QStringList StackOf(const QStringList& ALines)
{
    const qsizetype heading = ALines.indexOf(QStringLiteral("Call Stack:"));
    QStringList frames;
    for (qsizetype i = heading + 2; heading >= 0 && i < ALines.size() && !ALines.at(i).isEmpty(); ++i)
        frames << ALines.at(i);
    return frames;
}

} // namespace

TEST_F(Crash, AFatalSignalLeavesAReportRow)
{
    ASSERT_TRUE(RunChild(QStringLiteral("segv")));
    EXPECT_EQ(Messages(), QStringList({"Fatal signal 11 (SIGSEGV: Segmentation fault)"}));
    EXPECT_TRUE(QDir(TCrashHandler::CrashFolder()).entryList(QDir::Files).isEmpty())
        << "a stored report leaves no crash file";
    QSqlQuery q = db.Exec("SELECT Note FROM ErrorLog");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("  0.5 Silently           : TRUE")));
}

TEST_F(Crash, AnExceptionLeavingAThreadLeavesAReportRow)
{
    ASSERT_TRUE(RunChild(QStringLiteral("terminate")));
    EXPECT_EQ(Messages(), QStringList({"Unhandled exception: Night audit worker failed"}))
        << "reported once, not again for the abort that follows";
}

TEST_F(Crash, ACrashThatCouldNotBeStoredIsStoredAtTheNextStart)
{
    ASSERT_TRUE(RunChild(QStringLiteral("segv-nostore")));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(QDir(TCrashHandler::CrashFolder()).entryList(QDir::Files).size(), 1);

    TErrorLogStore::Install();
    EXPECT_EQ(TCrashHandler::StorePendingCrashReports(), 1);
    const QStringList messages = Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Fatal signal 11 (SIGSEGV: Segmentation fault)"));
    EXPECT_TRUE(QDir(TCrashHandler::CrashFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(CrashReport, NamesThisPlatformAndCarriesTheWholeStack)
{
    ASSERT_TRUE(RunProgram(QStringLiteral(CRASH_PROGRAM_CHILD), {db.ConnectionString()}));
    QSqlQuery q = db.Exec("SELECT Note FROM ErrorLog");
    ASSERT_TRUE(q.next()) << "the crash left no report";
    const QString note = q.value(0).toString();
    EXPECT_FALSE(q.next()) << "one crash, one report";
    const QStringList lines = TErrorReportText::Lines(note);
    EXPECT_EQ(TErrorReportText::PlainValue(lines, QStringLiteral("2.6 Message")),
              QStringLiteral("Fatal signal 11 (SIGSEGV: Segmentation fault)"));

    const QString engine = Engine();
    ASSERT_FALSE(engine.isEmpty());
    EXPECT_EQ(TErrorReportText::PlainValue(lines, QStringLiteral("0.9 Database/Db ver")),
              engine + QStringLiteral(" / 1021"));
    EXPECT_EQ(TErrorReportText::PlainValue(lines, QStringLiteral("0.10 Qt version")), QString::fromLatin1(qVersion()));
    EXPECT_TRUE(lines.contains(QStringLiteral("Platform information:")));
    // No heading of another platform.
    for (const char* foreign : {"MSSQL", "SQL Server", "MadExcept"})
        EXPECT_FALSE(note.contains(QLatin1String(foreign), Qt::CaseInsensitive)) << foreign;

    // From the failing call back to main: the child's own frames of its three
    // calls and main, not only the frame the signal left.
    const QStringList stack = StackOf(lines);
    EXPECT_GT(stack.size(), 1) << note.toStdString();
    EXPECT_GE(stack.filter(QStringLiteral("crash_program_child")).size(), 4) << note.toStdString();
}

} // namespace vendrix
