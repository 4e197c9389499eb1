// What a start spends on the database before the login dialog shows, on a
// database that is up to date: connecting, the migration record, the column check
// of a start, the settings' defaults and the login dialog's list of users. The
// counter ColumnInspections is how often a start read the columns of the
// database's tables (none on an up-to-date database).
//
//   StartToLoginData: the start as the program makes it
//   StartReadingColumns: the same with the column check made every time, as every
//   start made it before the check was recorded with the migrations
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the database is made once by the schema code.

#include "BenchDatabase.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "session/PersonnelFX.h"
#include "session/RegisterSession.h"
#include "settings/HotelSetupFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>

namespace vendrix {

namespace {

QString Connection()
{
    static QTemporaryDir folder;
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    return pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=") + folder.filePath(QStringLiteral("bench.db"))
                        : pg;
}

void Start(bool AReadColumns)
{
    GetStateCollection()->Init(ptNormal, Connection());
    TDatabaseSchema::Update();
    if (AReadColumns)
        TDatabaseSchema::ApplyColumnWidenings();
    else
        TDatabaseSchema::CheckColumnsAtStart();
    THotelSetup_DefaultValuesFX::StoreDefaultValues();
    benchmark::DoNotOptimize(TPersonnelFX::SelectPersonelForLogin(TDatabaseSchema::FirstHotelNumber, false, {}));
}

void MakeDatabase()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    Start(false);
    RestartNexusForTests();
}

void Starts(benchmark::State& ABench, bool AReadColumns)
{
    MakeDatabase();
    const quint64 before = TDatabaseSchema::ColumnInspections();
    for (auto _ : ABench) {
        Start(AReadColumns);
        ABench.PauseTiming();
        THotelSetupTX::CacheClear(true);
        RestartNexusForTests(); // closes the connections: each start connects anew
        ABench.ResumeTiming();
    }
    ABench.counters["ColumnInspections"] =
        benchmark::Counter(static_cast<double>(TDatabaseSchema::ColumnInspections() - before), benchmark::Counter::kAvgIterations);
}

void StartToLoginData(benchmark::State& ABench) { Starts(ABench, false); }
void StartReadingColumns(benchmark::State& ABench) { Starts(ABench, true); }

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterSession();
    const std::string engine = BenchEngine().toStdString();
    using TRow = std::pair<const char*, void (*)(benchmark::State&)>;
    for (const auto& [name, fn] : {TRow{"StartReadingColumns", StartReadingColumns}, TRow{"StartToLoginData", StartToLoginData}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
