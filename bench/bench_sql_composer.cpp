// Cost of composing a business object's statement from its definition and criteria.

#include "data/sets/SqlComposer.h"

#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// Times how long a statement takes to compose from a 41-column definition and two criteria; the
// definition is built once before the loop and no statement is run.
TTableDef Folios()
{
    TTableDef def(QStringLiteral("Folios"));
    def.Add(QStringLiteral("FolioNumber"), ftAutoInc, 4, true, true, true, 1, 0);
    // Odd numbers become integer columns and even ones strings, so Column1 can take 5 and Column2
    // the text x below.
    for (int i = 0; i < 40; ++i)
        def.Add(QStringLiteral("Column%1").arg(i), i % 2 ? ftInteger : ftString, 40, false, true, false, 0, 0);
    return def;
}

void ComposeSelect(benchmark::State& AState)
{
    const TTableDef def = Folios();
    for (auto _ : AState) {
        TSqlComposer c(TSqlDialect::PostgreSQL(), QStringLiteral("TFolioFX"));
        c.SetTableDef(&def);
        c.TableDef()->SetValues(QStringLiteral("Column1"), 5);
        c.TableDef()->SetValues(QStringLiteral("Column2"), QStringLiteral("x"));
        c.CreateSQL();
        benchmark::DoNotOptimize(c.SQL());
    }
}
BENCHMARK(ComposeSelect);

} // namespace

} // namespace vendrix

BENCHMARK_MAIN();
