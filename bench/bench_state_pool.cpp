// Cost of taking a pooled connection state and handing it back (no statements),
// against Qt's own lookup of an open connection by name.

#include "data/StatePool.h"
#include "data/XState.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// Compares a pooled state taken and dropped, the default state, and Qt's lookup of a connection by
// name. Each benchmark calls InitPool first: two need the pool it sets up, the third only the
// temporary folder.
QTemporaryDir* folder = nullptr;

void InitPool()
{
    static bool done = false;
    // The library may enter a benchmark function several times while it settles the iteration
    // count; only the first entry sets up the pool.
    if (done)
        return;
    done = true;
    folder = new QTemporaryDir();
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG"); // e.g. "Provider=postgres;HostName=…"
    GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                            + folder->filePath("bench.db")
                                                      : pg);
    // One state is taken and dropped before the timed loops, which keeps first-use costs out of
    // them.
    TXState::Drop(TXState::Get("Bench.Warm", nullptr, false), true);
}

void GetDropPooledState(benchmark::State& AState)
{
    InitPool();
    for (auto _ : AState) {
        TDbState* s = TXState::Get(QStringLiteral("Bench.Work"), nullptr, false);
        benchmark::DoNotOptimize(s);
        TXState::Drop(s, true);
    }
}
BENCHMARK(GetDropPooledState);

void GetDefaultState(benchmark::State& AState)
{
    InitPool();
    for (auto _ : AState)
        benchmark::DoNotOptimize(TXState::GetDefaultState());
}
BENCHMARK(GetDefaultState);

void RawQSqlDatabaseByName(benchmark::State& AState)
{
    InitPool();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    db.setDatabaseName(folder->filePath("raw.db"));
    db.open();
    for (auto _ : AState) {
        // Passing false keeps Qt from opening a closed connection, so the lookup alone is timed.
        QSqlDatabase found = QSqlDatabase::database(QStringLiteral("raw"), false);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(RawQSqlDatabaseByName);

} // namespace

} // namespace vendrix
