// The day's grand totals stored as a Z report stores them, by a till killed with
// SIGKILL at random instants of the store: after the kill the day's totals are
// either those of the day's sales, whole, or not there at all, never some boxes or
// some figures; the next start's store gives the day's totals.

#include "CashDayTotals.h"
#include "ProgramFixture.h"

namespace vendrix {

namespace {

class ZCampaign : public TCashDayTotalsTest {};

} // namespace

TEST_F(ZCampaign, TheDaysTotalsKilledAtAnyInstantAreStoredWholeOrNotAtAll)
{
    MakeDay();
    const QMap<QString, QPair<double, double>> sold = Sold();
    const int trials = Trials(12);
    // How long a till takes to its first store, and one store (microseconds),
    // measured by the first trial.
    qint64 starting = 0, storing = 0;
    int kills = 0, none = 0, whole = 0;
    for (int trial = 0; trial <= trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Every other trial starts from a day without totals, so kills fall into a first store too.
        if (trial % 2 == 1)
            db.Exec("DELETE FROM CashBoxGrandTotal");
        QProcess till;
        QElapsedTimer clock;
        clock.start();
        till.start(QStringLiteral(TOTALS_CHILD), {db.ConnectionString(), day.toString(Qt::ISODate)});
        ASSERT_TRUE(till.waitForStarted(10000));
        if (trial == 0) {
            while (!till.canReadLine() && till.state() == QProcess::Running && clock.elapsed() < 60000)
                till.waitForReadyRead(20);
            starting = clock.nsecsElapsed() / 1000;
            till.readAll();
            clock.restart();
            qint64 stores = 0;
            while (clock.elapsed() < 300 && till.state() == QProcess::Running) {
                till.waitForReadyRead(10);
                stores += till.readAll().count('\n');
            }
            storing = clock.nsecsElapsed() / 1000 / qMax<qint64>(stores, 1);
            ASSERT_EQ(till.state(), QProcess::Running) << till.readAllStandardError().toStdString();
        } else {
            // Every other kill anywhere from the start through the first stores,
            // the others within a store of a till that has stored before.
            const bool stored = trial % 2 == 0;
            if (stored)
                till.waitForReadyRead(30000);
            const qint64 window = (stored ? 0 : starting) + 2 * storing;
            QThread::usleep(ulong(QRandomGenerator::global()->bounded(qMax<qint64>(window, 100) + 1)));
        }
        if (till.state() == QProcess::Running) {
            ::kill(pid_t(till.processId()), SIGKILL);
            ++kills;
        }
        ASSERT_TRUE(till.waitForFinished(60000));

        int rows = 0;
        const QMap<QString, QPair<double, double>> left = Stored(rows);
        if (left.isEmpty()) {
            ++none;
        } else {
            ++whole;
            EXPECT_EQ(left, sold) << "the day's totals whole";
            EXPECT_EQ(rows, int(sold.size())) << "one row a box and day";
        }

        // The next start's store.
        TCashBoxMX::UpdateGrandTotals(day);
        EXPECT_EQ(Stored(rows), sold);
        EXPECT_EQ(rows, int(sold.size()));
    }
    std::printf("[ figures ] Z totals killed: %d trials, %d kills, a till's first store after %lld us, a store %lld"
                " us; left none %d, whole %d\n",
                trials, kills, static_cast<long long>(starting), static_cast<long long>(storing), none, whole);
}

} // namespace vendrix
