// The wait for a print server that never answers, as a till shows it: a window
// naming the printer, which closes by itself at the time-out, and whose Cancel
// gives the print job up at once.

#include "core/platform/CupsPrintSpooler.h"
#include "forms/PrintWaitWindow.h"
#include "robustness/PrintServers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Outside the program's namespace, where the fixture's name is not the function's.
using vendrix::SetPrintTimeOut;
using vendrix::TCupsPrintSpooler;
using vendrix::TSilentServer;

namespace {

class PrintTimeOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(server.Port(), 0);
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
        SetPrintTimeOut(3000);
        vendrix::InstallPrintWaitWindow();
    }
    void TearDown() override
    {
        qunsetenv("CUPS_SERVER");
        SetPrintTimeOut(-1);
    }

    // The wait window shown now, if any.
    static QProgressDialog* Shown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QProgressDialog*>(widget); window && window->isVisible())
                return window;
        return nullptr;
    }

    TSilentServer server;
};

} // namespace

TEST_F(PrintTimeOut, TheWaitIsShownNamingThePrinterAndCancelGivesTheJobUp)
{
    QString seen;
    bool cancelled = false;
    // Acts once the window is there, whenever that is.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (QProgressDialog* window = Shown(); window && !cancelled) {
            seen = window->labelText();
            cancelled = true;
            window->cancel();
        }
    });
    watcher.start(20);
    TCupsPrintSpooler spooler;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Bill 7"), "bill"));
    watcher.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(seen.contains(QStringLiteral("Receipt"))) << seen.toStdString();
    EXPECT_LT(timer.elapsed(), 2900) << "given up before the time-out";
    EXPECT_TRUE(spooler.LastError().contains(QStringLiteral("cancelled"))) << spooler.LastError().toStdString();
    EXPECT_EQ(Shown(), nullptr);

    // Not cancelled, the window closes by itself at the time-out.
    timer.restart();
    EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Bill 8"), "bill"));
    EXPECT_GE(timer.elapsed(), 2950);
    EXPECT_LE(timer.elapsed(), 4000);
    EXPECT_TRUE(spooler.LastError().contains(QStringLiteral("did not answer in 3 s")))
        << spooler.LastError().toStdString();
    EXPECT_EQ(Shown(), nullptr);
}
