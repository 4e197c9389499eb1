// Cost of a reservation search along the whole road, as the stored reservations
// grow: the criteria filled, the search controller reloaded, its manager running
// the search statement and positioning the result, and every row read.
//
//   ManagerSearchByLastName/<rows>: a guest's whole last name (one person found)
//   ManagerSearchByReference/<rows>: a reference number (the 51 reservations
//   around it, a head and a person each)
//   Raw…/<rows>: the statement and values the manager ran, prepared once on the
//   program's client path (BenchRawClient.h), every value of every row read
//
// Reservations with a head and a person each, one room line and a guest address
// per row, among <rows> stored reservation rows. SQLite in a temporary folder, or
// the PostgreSQL database that VENDRIX_BENCH_PG names in the pool's form; the
// tables and the search's indexes are made through the schema code.

#include "BenchRawClient.h"
#include "BenchReservationSearch.h"
#include "search/SearchReservationXX.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kRange = 25;
// The searches asked, one after another and again: the manager and the raw read
// run the same values, so that both find their rows equally often in the
// server's cache.
constexpr int kAsked = 64;
const QString kGrid = QStringLiteral("TformSearchResultReservation");

void Fill(int ARows)
{
    FillSearchReservationsOnce(ARows, QStringLiteral("'G' || n || '.'"), true);
}

enum TKind { kdLastName, kdReference };

// What the run searches for, another on each run, in the middle of the stored rows.
void Ask(TSearchReservationCriteria& ACriteria, TKind AKind, int ARows, int ARun)
{
    ACriteria.SetLastName(QString());
    ACriteria.SetReferenceNo(QString());
    if (AKind == kdLastName) {
        ACriteria.SetLastName(QStringLiteral("G%1.").arg(1 + (ARows / 2 + qint64(ARun) * 7919) % ARows));
    } else {
        const int reservations = ARows / 2 - 2 * kRange;
        ACriteria.SetReferenceNo(QString::number(kRange + 1 + (reservations / 2 + qint64(ARun) * 7919) % reservations));
    }
}

constexpr int Found(TKind AKind)
{
    return AKind == kdLastName ? 1 : 2 * (2 * kRange + 1);
}

// Reads every value of every row of the manager's result.
int ReadAll(TReservationFX& AQ)
{
    int n = 0;
    const int columns = AQ.FieldCount();
    for (AQ.First(); !AQ.Eof(); AQ.Next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(AQ.FieldValue(i));
        ++n;
    }
    return n;
}

void ManagerSearch(benchmark::State& ABench, TKind AKind)
{
    const int rows = static_cast<int>(ABench.range(0));
    Fill(rows);
    int run = 0;
    // The search window keeps its controller and searches again.
    TSearchReservationXX xx(false, kGrid, RecentReservationFind);
    for (auto _ : ABench) {
        Ask(*xx.MX()->Criteria(), AKind, rows, run++ % kAsked);
        if (!xx.ReloadData() || ReadAll(*xx.MX()->ReservationDataSet()) != Found(AKind))
            throw std::runtime_error("the search found another number of rows");
    }
}

void RawSearch(benchmark::State& ABench, TKind AKind)
{
    const int rows = static_cast<int>(ABench.range(0));
    Fill(rows);
    // The statement and values of the manager's searches, taken before the runs.
    TSearchReservationXX xx(false, kGrid, RecentReservationFind);
    QString statement;
    std::vector<TSqlParams> values;
    for (int run = 0; run < kAsked; ++run) {
        Ask(*xx.MX()->Criteria(), AKind, rows, run);
        xx.ReloadData();
        TReservationFX& q = *xx.MX()->ReservationDataSet();
        if (!statement.isEmpty() && statement != q.Command())
            throw std::runtime_error("the searches ran different statements");
        statement = q.Command();
        values.push_back(q.CommandParams());
    }
    const int columns = xx.MX()->ReservationDataSet()->FieldCount();
    TXStateGuard work(QStringLiteral("Bench.RawSearchManager"));
    TRawClient client(work.State()->Database());
    TRawStatement q(client, statement);
    int run = 0;
    for (auto _ : ABench) {
        for (const auto& [name, value] : values[static_cast<size_t>(run++ % kAsked)])
            q.bindValue(QLatin1Char(':') + name, value);
        Run(q);
        int n = 0;
        while (q.next()) {
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++n;
        }
        if (n != Found(AKind))
            throw std::runtime_error("the raw read found another number of rows");
    }
    q.finish();
    work.Commit();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // By size first, so that the rows are stored once for every row of a size.
    for (const int rows : {1000, 100000, 1000000})
        for (const auto& [name, kind, raw] : {std::tuple{"RawSearchByLastName", kdLastName, true},
                                              {"ManagerSearchByLastName", kdLastName, false},
                                              {"RawSearchByReference", kdReference, true},
                                              {"ManagerSearchByReference", kdReference, false}})
            benchmark::RegisterBenchmark(
                (std::string(name) + "/" + engine).c_str(),
                [kind, raw](benchmark::State& ABench) { raw ? RawSearch(ABench, kind) : ManagerSearch(ABench, kind); })
                ->Arg(rows)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
