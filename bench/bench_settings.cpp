// Cost of reading a setting: a cached SettingBool for one hotel, for two hotels in
// turn and from several threads, a read that misses the cache (the database
// function per hotel), against a raw hash lookup and a raw SQL read of the value
// (prepared once on the program's client path, BenchRawClient.h). The cache misses and the raw read run with 10^3 and 10^6 rows in the settings
// tables (the setting read and other keys beside it, each with a hotel value).
// VENDRIX_BENCH_PG ("Provider=postgres;HostName=…;Database=…") runs it on PostgreSQL.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "settings/SettingList.h"
#include "settings/SettingsTable.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

void Exec(TDbState* AState, const QString& ASql)
{
    AState->Execute(ASql);
}

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSettings();
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Setup"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s, {&c.HotelSetup(), &c.HotelSetupValue(), &c.HotelSetupValueXTab(), &c.IdentityFields()});
    RunBenchMigration(s, QStringLiteral("LOOKUP_INDEXES"));
    if (s->Dialect().Provider() == TDbProvider::PostgreSQL)
        Exec(s, GetHotelSetupKeyValueFunction().PostgreSQLCreate);
    // A realistic list: a row for every setting, hotel values for one setting.
    for (int i = 1; i < SettingCount; ++i) {
        const TSettingRecord& r = TSettingsTable::Record(static_cast<TSetting>(i));
        Exec(s, QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '%2')")
                    .arg(QString(r.SearchKey).replace('\'', "''"), QString(r.Default).replace('\'', "''")));
    }
    Exec(s, "INSERT INTO HotelSetupValue (KeyValue) VALUES ('0')");
    Exec(s, "INSERT INTO HotelSetupValueXTab (HotelSetupNumber, CustomerNumber, FK_ValueNumber)"
            " SELECT HotelSetUpNumber, 20, 1 FROM HotelSetup WHERE SearchKey = 'ArrDisabling'");
    work.Commit();
}

// The settings tables with `rows` settings: ArrDisabling and other keys, each
// with a value for hotel 20 (the list of every setting is only kept for the
// cached reads).
void FillTo(int ARows)
{
    static int filled = 0;
    if (filled == ARows)
        return;
    filled = ARows;
    TXStateGuard work(QStringLiteral("Bench.Fill"));
    TDbState* s = work.State();
    Exec(s, "DELETE FROM HotelSetupValueXTab WHERE HotelSetupNumber IN "
            "(SELECT HotelSetUpNumber FROM HotelSetup WHERE SearchKey <> 'ArrDisabling')");
    Exec(s, "DELETE FROM HotelSetup WHERE SearchKey <> 'ArrDisabling'");
    Exec(s, QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "SELECT 'BenchKey' || i, '1' FROM n")
                .arg(ARows - 1));
    Exec(s, "INSERT INTO HotelSetupValueXTab (HotelSetupNumber, CustomerNumber, FK_ValueNumber)"
            " SELECT HotelSetUpNumber, 20, 1 FROM HotelSetup WHERE SearchKey <> 'ArrDisabling'");
    for (const char* table : {"HotelSetup", "HotelSetupValueXTab"})
        Exec(s, s->Dialect().AnalyzeSQL(QString::fromLatin1(table)));
    work.Commit();
    THotelSetupTX::CacheClear(true);
}

void CachedSettingBool(benchmark::State& AState)
{
    InitDatabase();
    THotelSetupTX::SettingBool(hsArrDisabling, 10);
    for (auto _ : AState)
        benchmark::DoNotOptimize(THotelSetupTX::SettingBool(hsArrDisabling, 10));
}
BENCHMARK(CachedSettingBool)->Repetitions(5)->ReportAggregatesOnly(true);

void CachedSettingBoolTwoHotelsAlternating(benchmark::State& AState)
{
    InitDatabase();
    int i = 0;
    for (auto _ : AState)
        benchmark::DoNotOptimize(THotelSetupTX::SettingBool(hsArrDisabling, ++i % 2 ? 10 : 20));
}
BENCHMARK(CachedSettingBoolTwoHotelsAlternating)->Repetitions(5)->ReportAggregatesOnly(true);

void CachedSettingBoolFourThreads(benchmark::State& AState)
{
    InitDatabase();
    int i = AState.thread_index();
    for (auto _ : AState)
        benchmark::DoNotOptimize(THotelSetupTX::SettingBool(hsArrDisabling, ++i % 2 ? 10 : 20));
}
BENCHMARK(CachedSettingBoolFourThreads)->Threads(4)->Repetitions(5)->ReportAggregatesOnly(true);

// Every read misses: the hotel's value comes from GetHotelSetupKeyValue.
void UncachedSettingBoolHotel(benchmark::State& AState)
{
    InitDatabase();
    FillTo(static_cast<int>(AState.range(0)));
    THotelSetupTX::SettingBool(hsArrDisabling, 0); // the list of global values stays loaded
    for (auto _ : AState) {
        THotelSetupTX::CacheClear(false);
        benchmark::DoNotOptimize(THotelSetupTX::SettingBool(hsArrDisabling, 20));
    }
}
BENCHMARK(UncachedSettingBoolHotel)->Arg(1000)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);

void RawHashLookup(benchmark::State& AState)
{
    QHash<quint64, QString> values;
    for (int i = 0; i < SettingCount; ++i)
        values.insert(quint64(i) << 32 | 10, QStringLiteral("1"));
    const quint64 key = quint64(hsArrDisabling) << 32 | 10;
    for (auto _ : AState)
        benchmark::DoNotOptimize(values.value(key) == QLatin1String("1"));
}
BENCHMARK(RawHashLookup)->Repetitions(5)->ReportAggregatesOnly(true);

void RawSqlRead(benchmark::State& AState)
{
    InitDatabase();
    FillTo(static_cast<int>(AState.range(0)));
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QStringLiteral("SELECT KeyValue FROM HotelSetup WHERE SearchKey = :k"));
    for (auto _ : AState) {
        q.bindValue(QStringLiteral(":k"), QStringLiteral("ArrDisabling"));
        Run(q);
        q.next();
        benchmark::DoNotOptimize(q.value(0).toString() == QLatin1String("1"));
        q.finish();
    }
}
BENCHMARK(RawSqlRead)->Arg(1000)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

} // namespace vendrix
