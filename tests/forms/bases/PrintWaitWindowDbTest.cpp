// The print wait window is a modal window like any other: while the till holds a
// unit of work open it does not open, and the print job's time-out is held
// without it; outside the unit it is shown and can cancel the wait.

#include "FormsDbFixture.h"

#include "core/platform/CupsPrintSpooler.h"
#include "data/XState.h"
#include "forms/PrintWaitWindow.h"
#include "robustness/PrintServers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>

namespace vendrix {

namespace {

class PrintTimeOutInsideUnit : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        ASSERT_NE(server.Port(), 0);
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
        SetPrintTimeOut(1500);
        InstallPrintWaitWindow();
    }
    void TearDown() override
    {
        qunsetenv("CUPS_SERVER");
        SetPrintTimeOut(-1);
        TFormsDbTest::TearDown();
    }

    TSilentServer server;
};

} // namespace

TEST_F(PrintTimeOutInsideUnit, InsideAUnitOfWorkTheWaitIsHeldWithoutAWindowAndOutsideItIsShown)
{
    int shown = 0;
    // Any wait window that shows up is counted and cancelled.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QProgressDialog*>(widget); window && window->isVisible()) {
                ++shown;
                window->cancel();
            }
    });
    watcher.start(20);
    TCupsPrintSpooler spooler;
    QElapsedTimer timer;
    {
        TXStateGuard unit(QStringLiteral("PrintTimeOut.Probe"));
        timer.start();
        EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Bill 9"), "bill"));
        EXPECT_GE(timer.elapsed(), 1450) << "the time-out is held";
        EXPECT_LE(timer.elapsed(), 2500);
        unit.Rollback();
    }
    EXPECT_EQ(shown, 0) << "no window inside the unit of work";
    EXPECT_TRUE(spooler.LastError().contains(QStringLiteral("did not answer in 2 s")))
        << spooler.LastError().toStdString();

    timer.restart();
    EXPECT_FALSE(spooler.PrintRaw(QStringLiteral("Receipt"), QStringLiteral("Bill 10"), "bill"));
    watcher.stop();
    EXPECT_EQ(shown, 1) << "outside the unit the wait is shown";
    EXPECT_LT(timer.elapsed(), 1450) << "and cancelled";
    EXPECT_TRUE(spooler.LastError().contains(QStringLiteral("cancelled"))) << spooler.LastError().toStdString();
}

} // namespace vendrix
