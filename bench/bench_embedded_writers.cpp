// Several tills on one embedded database file: chain_till processes on the
// program's composition root, each making sales and their bills on one SQLite
// file of a fresh sample bar. EmbeddedWritersShare/<n> times n tills at once and
// one till alone in the same run, each over the window in which all its tills
// are billing (from every till's fifth bill to the first till done), and reports
// bills a second of each and their ratio ("share": n tills' bills a second over
// one till's; 1 would be no throughput lost to the turns).

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kBillsPerTill = 300;
constexpr int kWarmBills = 5;

struct TTill {
    std::unique_ptr<QProcess> Process;
    QByteArray Pending;
    int Bills = 0;
};

// Bills a second of ATills tills on one fresh file; 0 when a till failed.
double BillsPerSecond(int ATills, QString& AError)
{
    QTemporaryDir folder;
    const QString connection = QStringLiteral("Provider=sqlite;Database=") + QDir(folder.path()).filePath("till.db");
    QProcess setup;
    // Each till bills on a cash box of its own, as the chain's tills do.
    setup.start(QStringLiteral(CHAIN_TILL), {QStringLiteral("setup"), connection, QString::number(ATills)});
    if (!setup.waitForFinished(300000) || setup.exitCode() != 0) {
        AError = QString::fromUtf8(setup.readAllStandardError());
        return 0;
    }
    const QStringList words = QString::fromUtf8(setup.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    std::vector<TTill> tills(static_cast<size_t>(ATills));
    int number = 0;
    for (TTill& till : tills) {
        till.Process = std::make_unique<QProcess>();
        till.Process->start(QStringLiteral(CHAIN_TILL),
                            QStringList{QStringLiteral("till"), connection, QString::number(kBillsPerTill)}
                                + words.mid(0, 6) + QStringList{QString::number(++number)});
    }
    QElapsedTimer clock;
    clock.start();
    qint64 from = -1;
    qint64 to = -1;
    int atFrom = 0;
    int atTo = 0;
    for (;;) {
        bool running = false;
        for (TTill& till : tills) {
            till.Process->waitForReadyRead(5);
            till.Pending += till.Process->readAllStandardOutput();
            for (qsizetype end; (end = till.Pending.indexOf('\n')) >= 0;) {
                if (till.Pending.startsWith("bill "))
                    ++till.Bills;
                till.Pending.remove(0, end + 1);
            }
            running = running || till.Process->state() != QProcess::NotRunning;
        }
        int total = 0;
        int fewest = kBillsPerTill;
        int most = 0;
        for (const TTill& till : tills) {
            total += till.Bills;
            fewest = std::min(fewest, till.Bills);
            most = std::max(most, till.Bills);
        }
        if (from < 0 && fewest >= kWarmBills) {
            from = clock.nsecsElapsed();
            atFrom = total;
        }
        if (from >= 0 && to < 0 && most >= kBillsPerTill) {
            to = clock.nsecsElapsed();
            atTo = total;
        }
        if (!running)
            break;
    }
    for (TTill& till : tills)
        if (till.Process->exitCode() != 0 || till.Bills != kBillsPerTill) {
            AError = QStringLiteral("a till made %1 bills: %2")
                         .arg(till.Bills)
                         .arg(QString::fromUtf8(till.Process->readAllStandardError()));
            return 0;
        }
    if (from < 0 || to <= from)
        return 0;
    return (atTo - atFrom) * 1e9 / double(to - from);
}

void EmbeddedWritersShare(benchmark::State& AState)
{
    const int tills = int(AState.range(0));
    double shareSum = 0, oneSum = 0, manySum = 0;
    int runs = 0;
    for (auto _ : AState) {
        QString error;
        const double one = BillsPerSecond(1, error);
        const double many = BillsPerSecond(tills, error);
        if (one <= 0 || many <= 0) {
            AState.SkipWithError(error.toStdString().c_str());
            return;
        }
        AState.SetIterationTime(kBillsPerTill * tills / many);
        oneSum += one;
        manySum += many;
        shareSum += many / one;
        ++runs;
    }
    AState.counters["one_till_bills_per_s"] = oneSum / runs;
    AState.counters["tills_bills_per_s"] = manySum / runs;
    AState.counters["share"] = shareSum / runs;
}

} // namespace

BENCHMARK(EmbeddedWritersShare)->Arg(4)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
