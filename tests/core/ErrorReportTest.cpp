// Error reports: the block's fixed lines, silent reports, repeats, secrets, failures
// of storing, reports from several threads and unhandled exceptions.

#include "core/ErrorReport.h"
#include "core/ErrorReportText.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vendrix {

namespace {

struct StoredReport {
    QString Note;
    QByteArray ScreenDump;
    QByteArray LogFile;
};

// Keeps the reports in memory in the order they arrive. SaveReport takes the lock because reports
// also come from worker threads; the tests read the list without it, after joining those threads.
class TRecordingStore : public IErrorReportStore {
public:
    bool SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& ALogFile) override
    {
        std::lock_guard lock(Lock);
        // The failure is used up before the throw, so just one report is lost and the next is
        // stored again.
        if (FailNext) {
            FailNext = false;
            throw std::runtime_error("database gone");
        }
        Reports.push_back({ANote, AScreenDump, ALogFile});
        return true;
    }
    std::mutex Lock;
    std::vector<StoredReport> Reports;
    bool FailNext = false;
};

class TSignedIn : public IErrorReportContext {
public:
    bool SignedIn() const override { return true; }
    QString HotelName() const override { return QStringLiteral("Hotel Nord"); }
    QString UserIDCode() const override { return QStringLiteral("ANN"); }
    QString FullName() const override { return QStringLiteral("Ann Berg"); }
    QString TerminalName() const override { return QStringLiteral("FRONT1"); }
    QString DatabaseServerVersion() const override { return QStringLiteral("PostgreSQL 15.4"); }
    QString DatabaseVersionNumber() const override { return QStringLiteral("1021"); }
};

// Fails while the text of the block is being built, before the store is reached. It claims a
// signed-in user because the hotel line appears only in such a user's block.
class TBrokenContext : public IErrorReportContext {
public:
    bool SignedIn() const override { return true; }
    QString HotelName() const override { throw Exception(QStringLiteral("settings unreadable")); }
};

class ErrorReport : public ::testing::Test {
protected:
    // The handler is reached through static calls, so its store, context and hook would outlive a
    // test. Clearing before and after keeps the tests independent; a test that needs a user or a
    // hook sets it itself.
    void SetUp() override
    {
        TMadExceptDebugHandler::Clear();
        TMadExceptDebugHandler::SetStore(store);
        // Fixed bytes instead of a real picture show which reports asked for a screenshot.
        TMadExceptDebugHandler::SetScreenShotTaker([](TScreenShotType) { return QByteArray("JPEGDATA"); });
    }
    void TearDown() override { TMadExceptDebugHandler::Clear(); }
    // The at() call throws if the report was not stored, so a missing report fails the test
    // instead of reading past the end.
    QStringList NoteLines(size_t AI) { return TErrorReportText::Lines(store->Reports.at(AI).Note); }
    QString Value(size_t AI, const char* ALabel) { return TErrorReportText::PlainValue(NoteLines(AI), ALabel); }

    std::shared_ptr<TRecordingStore> store = std::make_shared<TRecordingStore>();
};

} // namespace

TEST_F(ErrorReport, BlockHasItsSectionsInOrderAndLinesEndInCrLf)
{
    TMadExceptDebugHandler::SetContext(std::make_shared<TSignedIn>());
    // Message and stack trace contain bare line feeds on purpose: they have to become CR LF inside
    // the block.
    Exception e(QStringLiteral("Disk full\nwhile writing"));
    e.SetStackTrace(QStringLiteral("frame one\nframe two"));
    const QString text = TMadExceptDebugHandler::HandleException(nullptr, TExceptionInfo::Of(e));
    ASSERT_EQ(store->Reports.size(), 1u);
    EXPECT_EQ(store->Reports[0].Note, text);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // A bare LF adds to the second count but not to the first, so a single one left over makes
    // them differ.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(QLatin1Char('\n'))) << "every line ends in CR LF";

    const QStringList lines = NoteLines(0);
    EXPECT_EQ(lines[0], QStringLiteral("Orvanta information:"));
    EXPECT_EQ(lines[1], QString(76, '-'));
    EXPECT_EQ(lines[2], QStringLiteral("  0.0 Hotelname          : Hotel Nord"));
    EXPECT_EQ(Value(0, "0.2 Name"), QStringLiteral("Ann Berg"));
    EXPECT_EQ(Value(0, "0.3 Terminal name"), QStringLiteral("FRONT1"));
    // Two heading lines come first, then 0.0 to 0.4, which puts 0.5 at index 7. This position
    // holds only with a signed-in user.
    EXPECT_EQ(lines[7], QStringLiteral("  0.5 Silently           : False"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  0.9 Database/Db ver    : PostgreSQL 15.4 / 1021")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  0.10 Qt version        : ") + QString::fromLatin1(qVersion())));
    EXPECT_TRUE(lines.contains(QStringLiteral("  2.5 Type          : Exception")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Platform information:")));
    const auto message = lines.indexOf(QStringLiteral("  2.6 Message       : Disk full"));
    ASSERT_GE(message, 0);
    // Further lines of a message follow without label or indent, so a reader of the block has to
    // collect them, as ShortMessage does.
    EXPECT_EQ(lines[message + 1], QStringLiteral("while writing"));
    EXPECT_EQ(TErrorReportText::ShortMessage(text), QStringLiteral("Disk full\nwhile writing"));
    const auto os = lines.indexOf(QStringLiteral("Operating System:"));
    ASSERT_GE(os, 0);
    EXPECT_EQ(lines[os + 1], QString(47, '-'));
    const auto stack = lines.indexOf(QStringLiteral("Call Stack:"));
    ASSERT_GE(stack, 0);
    // The heading and its underline take two lines, so the frames begin at offset 2.
    EXPECT_EQ(lines[stack + 2], QStringLiteral("frame one"));
    EXPECT_EQ(lines[stack + 3], QStringLiteral("frame two"));
    for (const char* heading : {"Application:", "Exception:", "User:", "Computer:"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(heading))) << heading;
    EXPECT_EQ(store->Reports[0].ScreenDump, QByteArray("JPEGDATA"));
    // The log file holds just the message with its original line feed, not the CR LF of the block.
    EXPECT_EQ(store->Reports[0].LogFile, QByteArray("Disk full\nwhile writing"));
}

TEST_F(ErrorReport, WithoutSignedInUserTheSessionLinesAreMissing)
{
    TMadExceptDebugHandler::InvokeSilently(nullptr);
    ASSERT_EQ(store->Reports.size(), 1u);
    const QStringList lines = NoteLines(0);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  0.4 System date        : "))) << lines[2].toStdString();
}

TEST_F(ErrorReport, SilentReportsMarkThemselvesAndNeverRaise)
{
    // A null pointer is still reported, with a fixed message that tells the programmer what was
    // missing.
    TMadExceptDebugHandler::InvokeSilently(nullptr);
    Exception bad(QStringLiteral("Bad row"));
    // The second argument is put in brackets before the message, in the exception object itself
    // and not just in the report.
    TMadExceptDebugHandler::InvokeSilently(&bad, QStringLiteral("Import"));
    TMadExceptDebugHandler::InvokeSilentlyNS(std::runtime_error("no picture"));

    ASSERT_EQ(store->Reports.size(), 3u);
    EXPECT_EQ(Value(0, "2.6 Message"),
              QStringLiteral("Programming error. Always remember to pass Exception object to InvokeSilently"));
    EXPECT_EQ(Value(1, "2.6 Message"), QStringLiteral("[Import] Bad row"));
    EXPECT_EQ(bad.Message(), QStringLiteral("[Import] Bad row")) << "the caller sees the changed message";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Value(i, "0.5 Silently"), QStringLiteral("TRUE"));
    EXPECT_EQ(store->Reports[1].ScreenDump, QByteArray("JPEGDATA"));
    EXPECT_TRUE(store->Reports[2].ScreenDump.isEmpty()) << "InvokeSilentlyNS takes no screenshot";
    // Both marks apply to a single call. Left set, they would make the next ordinary report silent
    // or cost it its picture.
    EXPECT_FALSE(TMadExceptDebugHandler::Silently());
    EXPECT_FALSE(TMadExceptDebugHandler::NoScreenshot());

    // A failing store and a failing block are swallowed by the silent variants only.
    store->FailNext = true;
    // Uses up the store's failure, so the calls below fail for the context alone.
    EXPECT_NO_THROW(TMadExceptDebugHandler::InvokeSilently(nullptr));
    TMadExceptDebugHandler::SetContext(std::make_shared<TBrokenContext>());
    EXPECT_NO_THROW(TMadExceptDebugHandler::InvokeSilentlyNS(nullptr));
    // The error from building the block, not the one being reported, reaches the caller: the
    // reported one is a std::runtime_error, the expected one an Exception.
    EXPECT_THROW(TMadExceptDebugHandler::HandleException(nullptr, TExceptionInfo::Of(std::runtime_error("x"))),
                 Exception);
    // The marks must be reset on the failing paths too, not only after a stored report.
    EXPECT_FALSE(TMadExceptDebugHandler::Silently());
    EXPECT_FALSE(TMadExceptDebugHandler::NoScreenshot());
}

TEST_F(ErrorReport, TheSameErrorTwiceInARowIsStoredOnce)
{
    const auto report = [](const char* message) {
        // The pause changes the time in the block, so a repeat is recognised only if the
        // comparison leaves the clock lines out.
        TMadExceptDebugHandler::InvokeSilently(std::runtime_error(message));
        // The clock lines of the next report differ.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    };
    // Only the report directly before counts: the second A is dropped, but the A after B is
    // stored, which makes three.
    report("A");
    report("A");
    report("B");
    report("A");
    ASSERT_EQ(store->Reports.size(), 3u);
    EXPECT_EQ(Value(0, "2.6 Message"), QStringLiteral("A"));
    EXPECT_EQ(Value(1, "2.6 Message"), QStringLiteral("B"));
    EXPECT_EQ(Value(2, "2.6 Message"), QStringLiteral("A"));

    // A report that could not be stored is not taken for stored.
    store->FailNext = true;
    // The first C is lost in the store and the second is stored, giving four. Remembering a report
    // before it was saved would drop the second as a repeat and leave three.
    report("C");
    report("C");
    EXPECT_EQ(store->Reports.size(), 4u);
}

TEST_F(ErrorReport, SecretsNeverReachTheReport)
{
    TMadExceptDebugHandler::InvokeSilently(
        std::runtime_error("Cannot connect: HostName=db;User_Name=till;Password=Sommer2024;"));
    ASSERT_EQ(store->Reports.size(), 1u);
    // The message goes to the store twice, in the note and in the log file, so the password has to
    // be masked in both.
    EXPECT_FALSE(store->Reports[0].Note.contains(QStringLiteral("Sommer2024")));
    EXPECT_FALSE(store->Reports[0].LogFile.contains("Sommer2024"));
    EXPECT_TRUE(Value(0, "2.6 Message").endsWith(QStringLiteral("Password=xxxx;")));
}

TEST_F(ErrorReport, ReportsFromManyThreadsAreMadeOneAfterTheOther)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Thread and counter make each message different, so none is dropped as a repeat and 4
            // x 10 reports must arrive.
            for (int i = 0; i < 10; ++i)
                TMadExceptDebugHandler::InvokeSilently(
                    std::runtime_error(QStringLiteral("thread %1 error %2").arg(t).arg(i).toStdString()));
        });
    for (auto& t : threads)
        t.join();
    ASSERT_EQ(store->Reports.size(), 40u);
    for (size_t i = 0; i < store->Reports.size(); ++i) {
        // The order between threads is open, so the check stays within one report: its note and
        // its log file must carry the same message.
        EXPECT_EQ(Value(i, "2.6 Message").toUtf8(), store->Reports[i].LogFile) << "a report is never mixed";
        EXPECT_TRUE(store->Reports[i].ScreenDump.isEmpty()) << "only the main thread takes pictures";
    }
}

TEST_F(ErrorReport, UnhandledExceptionGoesToTheHookOnTheMainThreadOnly)
{
    int hookCalls = 0;
    QStringList hookDetails;
    // The hook takes the place of the direct report. The one report stored below exists because
    // the hook itself calls HandleException.
    TMadExceptDebugHandler::SetExceptionHook([&](QObject*, const TExceptionInfo& e, const QByteArray& shot,
                                                 const QStringList& details, const QStringList& lines) {
        ++hookCalls;
        hookDetails = details;
        EXPECT_EQ(e.Message, QStringLiteral("boom"));
        EXPECT_EQ(shot, QByteArray("JPEGDATA"));
        EXPECT_TRUE(lines.isEmpty());
        // A std::runtime_error brings no stack of its own, so the trace has to be filled in before
        // the hook is called.
        EXPECT_FALSE(e.StackTrace.isEmpty()) << "the hook's report carries where it was caught";
        TMadExceptDebugHandler::HandleException(nullptr, e);
    });
    // The second argument tells whether the exception was caught on the main thread.
    TMadExceptDebugHandler::UnhandledException(TExceptionInfo::Of(std::runtime_error("boom")), true);
    EXPECT_EQ(hookCalls, 1);
    ASSERT_EQ(store->Reports.size(), 1u);
    EXPECT_EQ(Value(0, "0.5 Silently"), QStringLiteral("False"));
    EXPECT_GT(hookDetails.size(), 2);

    std::thread worker(
        [] { TMadExceptDebugHandler::UnhandledException(TExceptionInfo::Of(std::runtime_error("in worker")), false); });
    // Joined first, so the counter and the list can be read without a lock.
    worker.join();
    EXPECT_EQ(hookCalls, 1) << "no dialog for a background thread";
    ASSERT_EQ(store->Reports.size(), 2u);
    EXPECT_EQ(Value(1, "2.6 Message"), QStringLiteral("in worker"));
    // Without a dialog nobody sees the error, so a worker's report is stored as a silent one.
    EXPECT_EQ(Value(1, "0.5 Silently"), QStringLiteral("TRUE"));

    // From here on no hook is set, and an unhandled exception on the main thread is reported
    // directly, still not marked silent.
    TMadExceptDebugHandler::SetExceptionHook(nullptr);
    TMadExceptDebugHandler::UnhandledException(TExceptionInfo::Of(std::runtime_error("no hook")), true);
    ASSERT_EQ(store->Reports.size(), 3u);
    EXPECT_EQ(Value(2, "0.5 Silently"), QStringLiteral("False"));
    const QStringList lines = NoteLines(2);
    const auto stack = lines.indexOf(QStringLiteral("Call Stack:"));
    ASSERT_GE(stack, 0);
    // Counted from the heading, more than 5 lines means heading, underline and at least four more.
    EXPECT_GT(lines.size() - stack, 5) << "the stack of the failing thread is in the report";
}

TEST_F(ErrorReport, ExceptionInfoKnowsTheKinds)
{
    // The exception pointer keeps the thrown type, so Of can tell a date change from other errors.
    // The message is put together from class, method and text.
    const TExceptionInfo date = TExceptionInfo::Of(std::make_exception_ptr(
        EDateChangedException(QStringLiteral("TFoo"), QStringLiteral("Bar"), QStringLiteral("date changed"))));
    EXPECT_TRUE(date.DateChanged);
    EXPECT_TRUE(date.GeneralKind);
    EXPECT_EQ(date.Message, QStringLiteral("TFoo.Bar: date changed"));
    const TExceptionInfo plain = TExceptionInfo::Of(std::make_exception_ptr(std::logic_error("plain")));
    EXPECT_FALSE(plain.GeneralKind);
    EXPECT_EQ(plain.ClassName, QStringLiteral("std::logic_error"));
    // Something thrown that is no exception class, here an int, has no message to read, so a fixed
    // text is used.
    EXPECT_EQ(TExceptionInfo::Of(std::make_exception_ptr(42)).Message, QStringLiteral("Unknown exception"));
}

} // namespace vendrix
