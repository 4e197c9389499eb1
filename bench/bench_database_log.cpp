// What a database log entry costs the thread that writes it. Four threads add
// 100,000 entries in all; Add only stamps and queues each one, while the log's writer
// thread stores them in batches on its own connection. The counters give the median
// time of one Add and how many rows were stored (all of them, or the run fails). A
// synchronous insert per entry, what a log without a writer would cost its caller,
// is measured alongside for scale.
//
// SQLite in a temporary folder; VENDRIX_BENCH_PG="Provider=postgres;HostName=…"
// measures PostgreSQL instead.

#include "BenchSchema.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "diagnostics/DatabaseLog.h"
#include "diagnostics/OrvantaExecuterLogFX.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <mutex>

namespace vendrix {

namespace {

constexpr int Threads = 4;
constexpr int EntriesPerThread = 25000;

QTemporaryDir* folder = nullptr;

void InitDatabase()
{
    static std::once_flag once;
    std::call_once(once, [] {
        folder = new QTemporaryDir();
        const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
        GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                                + folder->filePath("bench.db")
                                                          : pg);
        TXStateGuard work(QStringLiteral("Bench.Create"));
        CreateBenchTables(work.State(), {&TOrvantaExecuterLogFX::Def()});
        work.Commit();
    });
}

int StoredRows()
{
    TDbState* state = TXState::GetDefaultState();
    QSqlQuery q(state->Database());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM OrvantaExecuterLog"));
    return q.next() ? q.value(0).toInt() : -1;
}

std::unique_ptr<TDatabaseLog> SharedLog;

void DatabaseLogAdd(benchmark::State& AState)
{
    static std::once_flag created;
    std::call_once(created, [] {
        InitDatabase();
        SharedLog = std::make_unique<TDatabaseLog>(nullptr, 17, QStringLiteral("BENCH-SESSION"));
    });
    const QString method = QStringLiteral("TBench%1.Run").arg(AState.thread_index());
    const QString text = QStringLiteral("Posted folio 4711 to room 204");
    std::vector<qint64> nanos;
    nanos.reserve(EntriesPerThread);
    for (auto _ : AState) {
        const auto start = std::chrono::steady_clock::now();
        SharedLog->Add(letInfo, method, text);
        nanos.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                            .count());
    }
    std::nth_element(nanos.begin(), nanos.begin() + long(nanos.size() / 2), nanos.end());
    AState.counters["add_median_ns"] = benchmark::Counter(double(nanos[nanos.size() / 2]), benchmark::Counter::kAvgThreads);
    if (AState.thread_index() == 0) {
        // The others have finished their loops too: every entry is queued.
        SharedLog->Flush();
        const int expected = Threads * EntriesPerThread;
        const int stored = StoredRows();
        AState.counters["stored"] = stored;
        AState.counters["lost"] = double(SharedLog->LostCount());
        SharedLog.reset();
        if (stored != expected)
            AState.SkipWithError("not every entry was stored");
    }
}
BENCHMARK(DatabaseLogAdd)->Threads(Threads)->Iterations(EntriesPerThread)->UseRealTime();

void RawSynchronousInsert(benchmark::State& AState)
{
    InitDatabase();
    TDbState* db = TXState::Get(QStringLiteral("Bench.Raw"), nullptr, false);
    QSqlQuery insert(db->Database());
    insert.prepare(QStringLiteral("INSERT INTO OrvantaExecuterLog (LogType, ClassName, ProcedureName, FK_UserIDNumber, "
                                  "LogText, ModuleName, SessionId, DateStamp) VALUES (1, 'TBench', 'Run', 17, "
                                  "'Posted folio 4711 to room 204', 'bench', 'BENCH-SESSION', CURRENT_TIMESTAMP)"));
    for (auto _ : AState)
        benchmark::DoNotOptimize(insert.exec());
    TXState::Drop(db, true);
}
BENCHMARK(RawSynchronousInsert)->Iterations(500);

} // namespace

} // namespace vendrix
