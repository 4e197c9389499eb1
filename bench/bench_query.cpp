// Reading one row by its key through the business-object query, against the same
// statement prepared once outside the loop on the program's client path
// (BenchRawClient.h), on tables of 10^3 and 10^6 rows. VENDRIX_BENCH_PG
// ("Provider=postgres;HostName=…;Database=…") runs it on PostgreSQL.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/sets/ExtQuery.h"
#include "data/XState.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace vendrix {

namespace {

// The table of n rows, created and filled once per process.
const TTableDef& RowsDef(int AN)
{
    static std::map<int, std::unique_ptr<TTableDef>> defs;
    auto& def = defs[AN];
    if (def)
        return *def;
    def = std::make_unique<TTableDef>(QStringLiteral("BenchQueryRows%1").arg(AN));
    def->Add(QStringLiteral("Id"), ftAutoInc, 4, false, false, true, 0, 0);
    def->Add(QStringLiteral("Name"), ftString, 40, false, true, false, 0, 0);
    def->Add(QStringLiteral("Price"), ftCurrency, 0, false, true, false, 0, 0);
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Seed"));
    TDbState* s = work.State();
    s->Execute(QStringLiteral("DROP TABLE IF EXISTS ") + def->TableName);
    if (!s->Dialect().TextTypeSetupSQL().isEmpty())
        s->Execute(s->Dialect().TextTypeSetupSQL());
    s->Execute(s->Dialect().CreateTableSQL(*def));
    s->Execute(QStringLiteral("INSERT INTO %1 (Id, Name, Price) "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                              "SELECT i, 'Ware ' || i, i * 0.25 FROM n")
                   .arg(def->TableName)
                   .arg(AN));
    s->Execute(s->Dialect().AnalyzeSQL(def->TableName));
    work.Commit();
    return *def;
}

// The key read in turn: spread over the table, so no two reads follow each other.
int KeyOf(qint64 AI, int AN)
{
    return static_cast<int>((AI * 7919) % AN) + 1;
}

void ExtQueryOpenByKey(benchmark::State& AState)
{
    const int n = static_cast<int>(AState.range(0));
    const TTableDef& def = RowsDef(n);
    TExtQuery q(nullptr, QStringLiteral("TBenchQuery"), &def);
    qint64 i = 0;
    for (auto _ : AState) {
        q.Close();
        q.SetAsInteger(QStringLiteral("Id"), KeyOf(++i, n));
        q.Open();
        benchmark::DoNotOptimize(q.GetAsString(QStringLiteral("Name")));
    }
}
BENCHMARK(ExtQueryOpenByKey)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void RawPreparedOnceByKey(benchmark::State& AState)
{
    const int n = static_cast<int>(AState.range(0));
    const TTableDef& def = RowsDef(n);
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QStringLiteral("SELECT * FROM %1 WHERE Id = :pId").arg(def.TableName));
    qint64 i = 0;
    for (auto _ : AState) {
        q.bindValue(QStringLiteral(":pId"), KeyOf(++i, n));
        Run(q);
        q.next();
        benchmark::DoNotOptimize(q.value(1).toString());
        q.finish();
    }
}
BENCHMARK(RawPreparedOnceByKey)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace vendrix
