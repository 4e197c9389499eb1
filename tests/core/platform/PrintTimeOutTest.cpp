// A print server that takes the connection and never answers: a print job, from
// its first question (the printer list) to its last (whether the printer still
// prints), waits the one time-out of its setting, measured from its start, and no
// more; a setting above a minute counts as a minute.

#include "robustness/PrintServers.h"
#include "core/platform/CupsPrintSpooler.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

// Outside the program's namespace, where the fixture's name is not the function's.
using vendrix::SetPrintTimeOut;
using vendrix::TCupsPrintSpooler;
using vendrix::TPrintJobTime;
using vendrix::TSilentServer;

namespace {

class PrintTimeOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.Port(), 0);
        // libcups reads the server per thread from the environment.
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
    }
    void TearDown() override
    {
        qunsetenv("CUPS_SERVER");
        qunsetenv("ORVANTA_PRINT_TIMEOUT");
        SetPrintTimeOut(-1);
    }
    void Setting(const char* ASeconds)
    {
        qputenv("ORVANTA_PRINT_TIMEOUT", ASeconds);
        SetPrintTimeOut(-1);
    }

    TSilentServer server;
};

} // namespace

TEST_F(PrintTimeOut, AJobOfSeveralCallsWaitsItsSettingOnceFromItsStart)
{
    for (const int seconds : {1, 3}) {
        SCOPED_TRACE(seconds);
        Setting(QByteArray::number(seconds).constData());
        ASSERT_EQ(vendrix::PrintTimeOut(), seconds * 1000);
        TCupsPrintSpooler spooler;
        QElapsedTimer timer;
        timer.start();
        {
            // What a bill's print asks: the printers, the trays, the document, whether it prints.
            const TPrintJobTime job;
            EXPECT_TRUE(spooler.Printers().isEmpty());
            EXPECT_TRUE(spooler.MediaSources(QStringLiteral("Receipt")).isEmpty());
            EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Bill 7"), "bill"));
            EXPECT_FALSE(spooler.Printing(QStringLiteral("Receipt")));
        }
        const qint64 waited = timer.elapsed();
        EXPECT_GE(waited, seconds * 1000 - 50);
        EXPECT_LE(waited, seconds * 1000 + 1000);
        EXPECT_TRUE(spooler.LastError().startsWith(
            QStringLiteral("Printer Receipt: the server did not answer in %1 s").arg(seconds)))
            << spooler.LastError().toStdString();

        // A call of its own is a job of its own: it waits the whole time again.
        timer.restart();
        EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Bill 8"), "bill"));
        EXPECT_GE(timer.elapsed(), seconds * 1000 - 50);
        EXPECT_LE(timer.elapsed(), seconds * 1000 + 1000);
    }
}

TEST_F(PrintTimeOut, ASettingAboveAMinuteCountsAsAMinute)
{
    struct TCase {
        const char* Setting;
        int Milliseconds;
    };
    const TCase cases[] = {{"", 5000},  {"0", 5000},   {"-3", 5000},  {"abc", 5000},
                           {"5", 5000}, {"60", 60000}, {"61", 60000}, {"100000", 60000}};
    for (const TCase& c : cases) {
        Setting(c.Setting);
        EXPECT_EQ(vendrix::PrintTimeOut(), c.Milliseconds) << c.Setting;
    }
    // A value set in place of the setting is held to the same minute.
    SetPrintTimeOut(100000 * 1000);
    EXPECT_EQ(vendrix::PrintTimeOut(), 60000);
    {
        const TPrintJobTime job;
        EXPECT_LE(TPrintJobTime::Remaining(), 60000);
        EXPECT_GT(TPrintJobTime::Remaining(), 59000);
    }
}
