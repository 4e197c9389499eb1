// Writing 1, 100 or 1,000 changed rows of a client dataset of 10,000 rows back,
// against running the same UPDATE statements directly in one transaction, prepared
// once by the client path the program's own statements take (BenchRawClient.h);
// and both in turns (ApplyChangedRowsVsRaw, whose counter Ratio is ours over raw).

#include "data/sets/BasicClient.h"
#include "data/sets/ExtQuery.h"
#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "BenchSchema.h"
#include "data/StatePool.h"
#include "data/XState.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kRows = 10000;

const TTableDef& WaresDef()
{
    static const TTableDef def = [] {
        TTableDef d(QStringLiteral("BenchWares"));
        d.Add(QStringLiteral("Id"), ftAutoInc, 4, false, false, true, 0, 0);
        d.Add(QStringLiteral("Name"), ftString, 40, false, true, false, 0, 0);
        d.Add(QStringLiteral("Price"), ftCurrency, 0, false, true, false, 0, 0);
        return d;
    }();
    return def;
}

void Init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Seed"));
    CreateBenchTables(work.State(), {&WaresDef()});
    work.State()->Execute(QStringLiteral("INSERT INTO BenchWares (Name, Price) "
                                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "SELECT 'w' || i, i FROM n")
                              .arg(kRows));
    work.Commit();
}

// The changed rows are spread over the dataset, every kRows / changed-th row.
void ApplyChangedRows(benchmark::State& ASt)
{
    Init();
    const int changed = static_cast<int>(ASt.range(0));
    TDbState* state = TXState::Get(QStringLiteral("Bench.Apply"), nullptr, false);
    TExtQuery fx(state, QStringLiteral("TBenchWareFX"), &WaresDef());
    fx.Client().Open();
    int round = 0;
    for (auto _ : ASt) {
        ASt.PauseTiming();
        ++round;
        TBasicClient& c = fx.Client();
        for (int i = 0; i < changed; ++i) {
            c.SetRecNo(i * (kRows / changed));
            c.Edit();
            c.SetFieldByName(QStringLiteral("Price"), round * 10 + i);
            c.Post();
        }
        ASt.ResumeTiming();
        c.ApplyUpdates(0);
    }
    TXState::Drop(state, true);
}
BENCHMARK(ApplyChangedRows)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The raw UPDATE, prepared once by the client path the program's own statements
// take (BenchRawClient.h).
struct TRawUpdates {
    TRawClient Client;
    TRawStatement Update;

    explicit TRawUpdates(const QSqlDatabase& ADb)
        : Client(ADb), Update(Client, QStringLiteral("UPDATE BenchWares SET Price = :Price WHERE Id = :Id"))
    {
    }
    // The changed rows of a round in one transaction, its BEGIN and COMMIT sent
    // with the first and the last UPDATE.
    void Run(int ARound, int AChanged)
    {
        Client.Begin();
        for (int i = 0; i < AChanged; ++i) {
            Update.bindValue(QStringLiteral(":Price"), ARound * 10 + i);
            Update.bindValue(QStringLiteral(":Id"), i * (kRows / AChanged) + 1);
            if (i == AChanged - 1)
                Client.CommitWithNext();
            vendrix::Run(Update);
        }
        Client.Commit();
    }
};

void RawUpdatesInOneTransaction(benchmark::State& ASt)
{
    Init();
    const int changed = static_cast<int>(ASt.range(0));
    TDbState* state = TXState::Get(QStringLiteral("Bench.Raw"), nullptr, false);
    TRawUpdates raw(state->Database());
    int round = 0;
    for (auto _ : ASt)
        raw.Run(++round, changed);
    TXState::Drop(state, true);
}
BENCHMARK(RawUpdatesInOneTransaction)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Both in turns: the dataset's rows are changed untimed before each write-back.
void ApplyChangedRowsVsRaw(benchmark::State& ASt)
{
    Init();
    const int changed = static_cast<int>(ASt.range(0));
    TDbState* state = TXState::Get(QStringLiteral("Bench.Apply"), nullptr, false);
    TExtQuery fx(state, QStringLiteral("TBenchWareFX"), &WaresDef());
    fx.Client().Open();
    TDbState* rawState = TXState::Get(QStringLiteral("Bench.Raw"), nullptr, false);
    TRawUpdates updates(rawState->Database());
    int round = 0;
    const TBenchSide raw{[&] { updates.Run(round, changed); }, [&] { ++round; }};
    const TBenchSide ours{[&] { fx.Client().ApplyUpdates(0); },
                          [&] {
                              ++round;
                              TBasicClient& c = fx.Client();
                              for (int i = 0; i < changed; ++i) {
                                  c.SetRecNo(i * (kRows / changed));
                                  c.Edit();
                                  c.SetFieldByName(QStringLiteral("Price"), round * 10 + i);
                                  c.Post();
                              }
                          }};
    Alternate(ASt, raw, ours);
    TXState::Drop(rawState, true);
    TXState::Drop(state, true);
}

// Registered as RegisterAlternating names it, beside the fixed rows above.
[[maybe_unused]] const bool kApplyPairs = [] {
    for (const int changed : {1, 100})
        RegisterAlternating("ApplyChangedRowsVsRaw", ApplyChangedRowsVsRaw, 200)->Arg(changed);
    return true;
}();

} // namespace

} // namespace vendrix
