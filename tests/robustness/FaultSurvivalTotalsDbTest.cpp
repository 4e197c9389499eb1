// Grand totals that tills rebuild at the same moment, on the engine under test:
// the rebuilds take turns, so each succeeds and the totals are those of the
// day's sales.

#include "CashDayFixture.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"

#include <QThread>
#include <atomic>
#include <mutex>

namespace vendrix {

namespace {

class FaultSurvivalTotals : public TCashDayTest {
protected:
    const QDate day{2026, 5, 17};
};

} // namespace

TEST_F(FaultSurvivalTotals, FourRebuildsAtOnceAllSucceedWithTheDaysTotals)
{
    MakeDay();
    // The day's sales and returns as the fixture made them, per box.
    const QMap<QString, QPair<double, double>> sold = {
        // a beer and a two nights' package less its discount of 5; a book's refund
        {QStringLiteral("Front"), {10 + 25 + 25 - 5, 30}},
        {QStringLiteral("Bar"), {20 + 30, 0}}, // two beers and a book
        {QStringLiteral("Pier"), {40, 0}},     // a beer at the other hotel
    };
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

    QMap<QString, QPair<double, double>> counted;
    QSqlQuery q = db.Exec("SELECT CB.Name, SUM(G.SaleAmount), SUM(G.ReturnAmount), COUNT(*) FROM CashBoxGrandTotal G"
                          " INNER JOIN CashBox CB ON CB.PK_CashBox = G.FK_CashBoxId GROUP BY CB.Name");
    while (q.next()) {
        counted.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble()});
        EXPECT_EQ(q.value(3).toInt(), 1) << q.value(0).toString().toStdString() << ": one row a day";
    }
    EXPECT_EQ(counted, sold);
}

} // namespace vendrix
