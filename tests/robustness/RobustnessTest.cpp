// A print server that takes the connection but never answers: every call to it
// ends within the print time-out and says which printer and why.

#include "PrintServers.h"
#include "core/platform/CupsPrintSpooler.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(Robustness, APrintServerThatNeverAnswersIsGivenUpAfterTheTimeOut)
{
    TSilentServer server;
    ASSERT_NE(server.Port(), 0);
    // libcups reads the server per thread from the environment.
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
    // Short: the server never answers, so each call waits the whole time-out.
    SetPrintTimeOut(300);
    TCupsPrintSpooler spooler;
    const QString words = QStringLiteral("the server did not answer in 1 s");
    struct TCall {
        const char* Name;
        std::function<bool()> Run;
    };
    const TCall calls[] = {
        {"Printers", [&] { return !spooler.Printers().isEmpty(); }},
        {"PrintRaw",
         [&] { return spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Drawer"), "\x1bp0\x19\xfa"); }},
    };
    for (const TCall& call : calls) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(call.Run()) << call.Name;
        EXPECT_LT(timer.elapsed(), 1500) << call.Name;
        EXPECT_TRUE(spooler.LastError().contains(words)) << call.Name << ": " << spooler.LastError().toStdString();
    }
    EXPECT_TRUE(spooler.LastError().startsWith(QStringLiteral("Printer Receipt: ")))
        << spooler.LastError().toStdString();
    EXPECT_TRUE(spooler.Printers().isEmpty());
    EXPECT_TRUE(spooler.LastError().startsWith(QStringLiteral("The printer list: ")))
        << spooler.LastError().toStdString();
    qunsetenv("CUPS_SERVER");
    SetPrintTimeOut(5000);
}

// However long the workstation's setting asks for, a till waits a minute at most.
TEST(Robustness, ThePrintTimeOutHasAnUpperBound)
{
    struct Case {
        const char* Setting;
        int Milliseconds;
    };
    const Case cases[] = {{"", 5000}, {"0", 5000}, {"12", 12000}, {"60", 60000}, {"61", 60000}, {"100000", 60000}};
    for (const Case& c : cases) {
        qputenv("ORVANTA_PRINT_TIMEOUT", c.Setting);
        SetPrintTimeOut(-1);
        EXPECT_EQ(PrintTimeOut(), c.Milliseconds) << c.Setting;
    }
    qunsetenv("ORVANTA_PRINT_TIMEOUT");
    SetPrintTimeOut(-1);
}

TEST(Robustness, NoPrintServerIsSaidInWords)
{
    // A port nobody listens on: the one a closed silent server had.
    int port = 0;
    {
        TSilentServer closed;
        port = closed.Port();
    }
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port));
    TCupsPrintSpooler spooler;
    EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Kitchen"), QStringLiteral("Order"), "order"));
    EXPECT_TRUE(spooler.LastError().startsWith(QStringLiteral("Printer Kitchen: no print server answers at 127.0.0.1")))
        << spooler.LastError().toStdString();
    EXPECT_FALSE(spooler.LastError().contains(QStringLiteral("Bad file descriptor")));
    qunsetenv("CUPS_SERVER");
}

} // namespace

} // namespace vendrix
