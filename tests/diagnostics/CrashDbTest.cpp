// Crashes of a child program leave report rows: from the crashing process itself, or,
// when it could not reach its database, from its crash file at the next start.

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
        QProcess child;
        child.start(QStringLiteral(CRASH_CHILD), {AMode, db.ConnectionString()});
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

} // namespace vendrix
