// Crash files of earlier runs: stored once as silent error reports, kept while
// they cannot be, and the file of a running process left alone.

#include "core/platform/CrashHandler.h"
#include "core/ErrorReport.h"
#include "core/ErrorReportText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vendrix {

namespace {

// What one SaveReport call passed on, copied so that the test can look at it after the call has
// returned. The log file is not kept.
struct StoredReport {
    QString Note;
    QByteArray ScreenDump;
};

// Stands in for the database. The fixture and the handler share it through one pointer, so the
// test sees what the handler saved.
class TRecordingStore : public IErrorReportStore {
public:
    bool SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& /*ALogFile*/) override
    {
        // The flag is cleared before the throw, so one setting fails one call. The failed report
        // is not added to Reports, and the next call saves again.
        if (FailNext) {
            FailNext = false;
            throw std::runtime_error("database gone");
        }
        Reports.push_back({ANote, AScreenDump});
        return true;
    }
    std::vector<StoredReport> Reports;
    bool FailNext = false;
};

class CrashHandler : public ::testing::Test {
protected:
    // The handler is set up through static calls, so what it holds would outlast a test. It is
    // cleared before this test's store goes in and again in TearDown.
    void SetUp() override
    {
        TMadExceptDebugHandler::Clear();
        TMadExceptDebugHandler::SetStore(store);
    }
    void TearDown() override { TMadExceptDebugHandler::Clear(); }
    // Takes the saved note apart again and gives the value behind a label. An index without a
    // report throws in at().
    QString Value(size_t AI, const char* ALabel)
    {
        return TErrorReportText::PlainValue(TErrorReportText::Lines(store->Reports.at(AI).Note), ALabel);
    }

    std::shared_ptr<TRecordingStore> store = std::make_shared<TRecordingStore>();
};

} // namespace

TEST_F(CrashHandler, CrashFilesOfEarlierRunsAreStoredOnceAndRemoved)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("ORVANTA_HOME");
    qputenv("ORVANTA_HOME", home.path().toLocal8Bit());
    QDir().mkpath(TCrashHandler::CrashFolder());
    const auto write = [](const QString& name, const QByteArray& content) {
        QFile f(TCrashHandler::CrashFolder() + name);
        // A failed ASSERT leaves only this lambda, which has to return void for that. The file is
        // closed, and so written out, when the lambda ends.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    // The test relies on no process with the number 999999 running.
    write(QStringLiteral("crash-999999.txt"),
          "Fatal signal 11 (SIGSEGV: Segmentation fault)\nProcess: 999999\nTime: 1700000000\nCall Stack:\n"
          "prog(main+0x1) [0x1]\nprog(start+0x2) [0x2]\n");
    write(QStringLiteral("crash-%1.txt").arg(QCoreApplication::applicationPid()), "Still running\n");

    // The first pass meets the throwing store: it counts 0 and the file stays. The second finds
    // the same file and stores it.
    store->FailNext = true;
    EXPECT_EQ(TCrashHandler::StorePendingCrashReports(), 0);
    EXPECT_TRUE(QFile::exists(TCrashHandler::CrashFolder() + "crash-999999.txt")) << "kept while it cannot be stored";

    EXPECT_EQ(TCrashHandler::StorePendingCrashReports(), 1);
    ASSERT_EQ(store->Reports.size(), 1u);
    EXPECT_EQ(Value(0, "2.6 Message"), QStringLiteral("Fatal signal 11 (SIGSEGV: Segmentation fault)"));
    EXPECT_EQ(Value(0, "0.5 Silently"), QStringLiteral("TRUE"));
    EXPECT_TRUE(store->Reports[0].Note.contains(QStringLiteral("prog(start+0x2) [0x2]")));
    EXPECT_TRUE(store->Reports[0].Note.contains(QStringLiteral("Process: 999999")));
    EXPECT_TRUE(store->Reports[0].ScreenDump.isEmpty());
    EXPECT_FALSE(QFile::exists(TCrashHandler::CrashFolder() + "crash-999999.txt"));
    EXPECT_TRUE(QFile::exists(TCrashHandler::CrashFolder()
                              + QStringLiteral("crash-%1.txt").arg(QCoreApplication::applicationPid())))
        << "the file of a running process is left alone";
    // The stored file is gone and the running process's file does not count, so a third pass finds
    // nothing.
    EXPECT_EQ(TCrashHandler::StorePendingCrashReports(), 0);

    if (oldHome.isNull())
        qunsetenv("ORVANTA_HOME");
    else
        qputenv("ORVANTA_HOME", oldHome);
}

} // namespace vendrix
