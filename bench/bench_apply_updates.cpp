// Writing 1,000 changed rows of a client dataset back, against running the same
// UPDATE statements directly in one transaction.

#include "data/BasicClient.h"
#include "data/ExtQuery.h"
#include "BenchDatabase.h"
#include "data/StatePool.h"
#include "data/XState.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000;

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
    work.State()->Execute(QStringLiteral("DROP TABLE IF EXISTS BenchWares"));
    work.State()->Execute(work.State()->Dialect().CreateTableSQL(WaresDef()));
    for (int i = 0; i < kRows; ++i)
        work.State()->Execute(QStringLiteral("INSERT INTO BenchWares (Name, Price) VALUES ('w%1', %1)").arg(i));
    work.Commit();
}

void ApplyChangedRows(benchmark::State& st)
{
    Init();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Apply"), nullptr, false);
    TExtQuery fx(state, QStringLiteral("TBenchWareFX"), &WaresDef());
    fx.Client().Open();
    int round = 0;
    for (auto _ : st) {
        st.PauseTiming();
        ++round;
        TBasicClient& c = fx.Client();
        for (c.First(); !c.Eof(); c.Next()) {
            c.Edit();
            c.SetFieldByName(QStringLiteral("Price"), round * 10 + c.RecNo());
            c.Post();
        }
        st.ResumeTiming();
        c.ApplyUpdates(0);
    }
    TXState::Drop(state, true);
}
BENCHMARK(ApplyChangedRows)->Unit(benchmark::kMillisecond);

void RawUpdatesInOneTransaction(benchmark::State& st)
{
    Init();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Raw"), nullptr, false);
    int round = 0;
    for (auto _ : st) {
        ++round;
        state->BeginTrans();
        QSqlQuery q(state->Database());
        q.prepare(QStringLiteral("UPDATE BenchWares SET Price = :Price WHERE Id = :Id"));
        for (int i = 1; i <= kRows; ++i) {
            q.bindValue(QStringLiteral(":Price"), round * 10 + i);
            q.bindValue(QStringLiteral(":Id"), i);
            q.exec();
        }
        state->Commit();
    }
    TXState::Drop(state, true);
}
BENCHMARK(RawUpdatesInOneTransaction)->Unit(benchmark::kMillisecond);

} // namespace
