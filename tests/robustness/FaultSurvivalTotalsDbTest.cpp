// Grand totals that tills rebuild at the same moment, on the engine under test:
// the rebuilds take turns, so each succeeds and the totals are those of the
// day's sales.

#include "CashDayTotals.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"

#include <QThread>
#include <atomic>
#include <mutex>

namespace vendrix {

namespace {

class FaultSurvivalTotals : public TCashDayTotalsTest {};

} // namespace

TEST_F(FaultSurvivalTotals, FourRebuildsAtOnceAllSucceedWithTheDaysTotals)
{
    MakeDay();
    constexpr int kTills = 4;
    std::atomic<int> ready{0};
    QStringList failures;
    std::mutex failuresLock;
    std::vector<std::unique_ptr<QThread>> tills;
    for (int i = 0; i < kTills; ++i) {
        tills.emplace_back(QThread::create([&] {
            ++ready;
            while (ready.load() < kTills)
                QThread::yieldCurrentThread();
            try {
                TCashBoxMX::UpdateGrandTotals(day);
            } catch (const std::exception& e) {
                std::lock_guard lock(failuresLock);
                failures << QString::fromUtf8(e.what());
            }
        }));
        tills.back()->start();
    }
    for (auto& till : tills)
        ASSERT_TRUE(till->wait(60000));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    int rows = 0;
    EXPECT_EQ(Stored(rows), Sold());
    EXPECT_EQ(rows, Sold().size()) << "one row a day per box";
}

} // namespace vendrix
