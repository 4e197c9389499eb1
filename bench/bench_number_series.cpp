// Cost of drawing a number from a series against the plain statement that
// advances one counter row: an UPDATE ... RETURNING prepared once and run on the
// same connection by the program's own client path (RawGetNext*). A draw should
// cost at most twice as much, and no more with a million rows in the series
// tables than with a thousand.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form ("Provider=postgres;HostName=…;Port=…;Database=…;
// User_Name=…;Password=…"); the series tables are created afresh there, with the
// indexes the schema code gives them.
//
//   *Autocommit: each number committed at once (the reserved state's way)
//   *InTransaction: numbers drawn inside units of work of a hundred numbers each
//   (the commits not timed)
//   GetNext*: a chain-wide series, whose one row the draw names outright
//   GetNextFallback*: a bill of hotel 1001 and department 5, served by the
//   hotel's own row after looking for a department row
//   /rows: the rows of each series table: other series in IdentityFields, other
//   hotels' and departments' bill rows in IdentityInvoice
#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "numbers/RegisterNumbers.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/IdentityInvoiceDef.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdexcept>

namespace vendrix {

namespace {

const QString series = QStringLiteral("GLOBALTRANSACTIONIDENTITY");
// A draw is given the day it is made on, which the series row then carries.
const QDateTime changeDate(QDate(2024, 3, 1), QTime(0, 0));

QString Engine()
{
    return qEnvironmentVariableIsEmpty("VENDRIX_BENCH_PG") ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

void Exec(TDbState* AState, const QString& ASql)
{
    QSqlQuery q(AState->Database());
    if (!q.exec(ASql))
        throw std::runtime_error((ASql + ": " + q.lastError().text()).toStdString());
}

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static QTemporaryDir folder;
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                            + folder.filePath("bench.db")
                                                      : pg);
    TDbState* state = TXState::Get(QStringLiteral("Bench.Schema"), nullptr, false);
    CreateBenchTables(state,
                      {&OrvantaDef().IdentityFields(), &OrvantaDef().IdentityInvoice(), &OrvantaDef().HotelSetup()});
    RunBenchMigration(state, QStringLiteral("LOOKUP_INDEXES"));
    Exec(state, QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, "
                               "IdentityField) VALUES ('BILLIDENTITY', -1, 1001, 1000001)"));
    Exec(state,
         QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, "
                        "HotelCustomerNumber, IdentityField) VALUES ('2024-01-01 00:00:00.000', '%1', -1, -1, 1)")
             .arg(series));
    TXState::Drop(state, true);
}

// Gives each series table `rows` rows: the drawn rows and fillers beside them
// (IdentityFields: a hundred other series of hotels from 2000 up; IdentityInvoice:
// bill rows of hotels from 2000 up, a thousand departments each).
void FillTo(int ARows)
{
    static int filled = 1;
    if (filled == ARows)
        return;
    filled = ARows;
    TDbState* state = TXState::Get(QStringLiteral("Bench.Fill"));
    Exec(state, QStringLiteral("DELETE FROM IdentityFields WHERE HotelCustomerNumber >= 2000"));
    Exec(state, QStringLiteral("DELETE FROM IdentityInvoice WHERE HotelCustomerNumber >= 2000"));
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(ARows - 2);
    Exec(state,
         QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber, "
                        "IdentityField) ")
             + numbers
             + QStringLiteral("SELECT '2024-01-01 00:00:00.000', 'SERIES' || (i % 100), -1, 2000 + i / 100, 1 "
                              "FROM n"));
    Exec(state, QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, "
                               "IdentityField) ")
                    + numbers + QStringLiteral("SELECT 'BILLIDENTITY', i % 1000, 2000 + i / 1000, 1 FROM n"));
    Exec(state, state->Dialect().AnalyzeSQL(QStringLiteral("IdentityFields")));
    Exec(state, state->Dialect().AnalyzeSQL(QStringLiteral("IdentityInvoice")));
    TXState::Drop(state, true);
}

// Every benchmark starts from a settled database: the write-ahead log emptied
// (SQLite) or the counter row's old versions removed (PostgreSQL).
void Settle()
{
    TDbState* state = TXState::Get(QStringLiteral("Bench.Settle"), nullptr, false);
    if (state->Dialect().Provider() == TDbProvider::SQLite) {
        Exec(state, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } else {
        Exec(state, QStringLiteral("VACUUM IdentityFields"));
        Exec(state, QStringLiteral("VACUUM IdentityInvoice"));
    }
    TXState::Drop(state, true);
}

// Inside a unit of work, every hundredth number commits it and begins the next,
// off the clock: the commit costs the same for both rows, and its wait for the
// disk would drown what is measured.
void NextUnitOfWork(benchmark::State& ABench, TDbState* AState, int& ADrawn)
{
    if (AState->InTransaction() && ++ADrawn % 100 == 0) {
        ABench.PauseTiming();
        AState->Commit();
        AState->BeginTrans();
        ABench.ResumeTiming();
    }
}

// The plain statement, prepared once on the state's connection by the client
// path the program's own statements take (BenchRawClient.h).
void RawUpdateReturning(benchmark::State& ABench, TDbState* AState)
{
    TRawClient client(AState->Database());
    TRawStatement q(client, QStringLiteral("UPDATE IdentityFields SET IdentityField = IdentityField + :pIncrease "
                                           "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel "
                                           "AND FkDepartment = :pDepartment RETURNING IdentityField"));
    int drawn = 0;
    for (auto _ : ABench) {
        NextUnitOfWork(ABench, AState, drawn);
        q.bindValue(QStringLiteral(":pIncrease"), 1);
        q.bindValue(QStringLiteral(":pTableName"), series);
        q.bindValue(QStringLiteral(":pHotel"), -1);
        q.bindValue(QStringLiteral(":pDepartment"), -1);
        Run(q);
        if (!q.next())
            ABench.SkipWithError("no number was drawn");
        benchmark::DoNotOptimize(q.value(0).toInt());
        while (q.next()) {
        }
        q.finish();
    }
}

void RawGetNextAutocommit(benchmark::State& ABench)
{
    InitDatabase();
    FillTo(static_cast<int>(ABench.range(0)));
    Settle();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Raw"), nullptr, false);
    RawUpdateReturning(ABench, state);
    TXState::Drop(state, true);
}

void RawGetNextInTransaction(benchmark::State& ABench)
{
    InitDatabase();
    FillTo(static_cast<int>(ABench.range(0)));
    Settle();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Raw"));
    RawUpdateReturning(ABench, state);
    TXState::Drop(state, true);
}

// Draws of a series for a hotel and department, each committed at once.
void DrawAutocommit(benchmark::State& ABench, TIdentityType AType, int AHotel, int ADepartment)
{
    InitDatabase();
    FillTo(static_cast<int>(ABench.range(0)));
    Settle();
    for (auto _ : ABench)
        benchmark::DoNotOptimize(TIdentityFX::GetNext(AType, 1, AHotel, ADepartment, changeDate, nullptr));
}

void DrawInTransaction(benchmark::State& ABench, TIdentityType AType, int AHotel, int ADepartment)
{
    InitDatabase();
    FillTo(static_cast<int>(ABench.range(0)));
    Settle();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Draw"));
    int drawn = 0;
    for (auto _ : ABench) {
        NextUnitOfWork(ABench, state, drawn);
        benchmark::DoNotOptimize(TIdentityFX::GetNext(AType, 1, AHotel, ADepartment, changeDate, state));
    }
    TXState::Drop(state, true);
}

} // namespace

// Each row runs five times and reports its mean, median and spread: a commit
// that waits for the disk varies too much for one run to tell.
template <typename... Args>
void Register(const std::string& AName, Args&&... AArgs)
{
    benchmark::RegisterBenchmark(AName.c_str(), std::forward<Args>(AArgs)...)
        ->Arg(1000)
        ->Arg(1000000)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    // SQLite opens a temporary table for every UPDATE ... RETURNING and frees it
    // again; glibc hands the freed heap top back to the system each time or not,
    // depending on what else lies on the heap, which swamps the difference this
    // measures. Keeping freed memory makes the two rows comparable.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    QCoreApplication app(argc, argv);
    RegisterNumbers();
    const std::string engine = Engine().toStdString();
    Register("RawGetNextAutocommit/" + engine, RawGetNextAutocommit);
    Register("GetNextAutocommit/" + engine, DrawAutocommit, idtGlobalTransaction, -1, -1);
    Register("RawGetNextInTransaction/" + engine, RawGetNextInTransaction);
    Register("GetNextInTransaction/" + engine, DrawInTransaction, idtGlobalTransaction, -1, -1);
    Register("GetNextFallbackAutocommit/" + engine, DrawAutocommit, idtBill, 1001, 5);
    Register("GetNextFallbackInTransaction/" + engine, DrawInTransaction, idtBill, 1001, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
