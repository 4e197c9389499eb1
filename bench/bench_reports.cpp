// Cost of the settlement report's selection.
//
//   OriginalTransOnly/N: the transaction report's lines of a day of N printed
//   lines, every posting split over two of them, keeping the first line of each
//   posting (one statement), opened and read.
//   RawSelectReport/N: the same selection without that condition: every line.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the database is made by the schema code.

#include "BenchDatabase.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "folio/store/RegisterStore.h"
#include "receipts/RegisterReceipts.h"
#include "reports/RegisterReports.h"
#include "reports/TransactionReportFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);

void InitDatabase(int ALines)
{
    static int made = 0;
    if (made == ALines)
        return;
    if (made == 0) {
        RegisterSchema();
        RegisterSettings();
        RegisterStore();
        RegisterFolio();
        RegisterReceipts();
        RegisterReports();
        InitBenchPool();
        TDatabaseSchema::Update();
    }
    made = ALines;
    TXStateGuard work(QStringLiteral("Bench.Reports"));
    TDbState* s = work.State();
    s->Execute("DELETE FROM Transactions");
    s->Execute("DELETE FROM Ware");
    s->Execute("DELETE FROM Waregroups");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Drinks')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0)");
    // Two printed lines per posting, through the day.
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral(
                   "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                   " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                   " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                   " WareNumber, HotelCustomerNumber) SELECT 2000, 0, '2026-05-17 10:00:00.000', 1, 1, 1 + i / 20,"
                   " (i + 1) / 2, 0, (i + 1) / 2, 0, 1, 10, '2026-05-17 10:00:00.000', 1, 'Beer', 1, 1, 1000"
                   " FROM n"));
    work.Commit();
    THotelSetupTX::CacheClear(true);
}

void Select(benchmark::State& ABench, bool AFirstLinesOnly)
{
    const int lines = static_cast<int>(ABench.range(0));
    InitDatabase(lines);
    TTransactionReportArgs args;
    args.Kind = ccftTurnover;
    args.NoPayment = true;
    args.BeginDate = kDay;
    args.EndDate = kDay;
    args.FirstLinesOnly = AFirstLinesOnly;
    const int expected = AFirstLinesOnly ? (lines + 1) / 2 : lines;
    for (auto _ : ABench) {
        TTransactionReportFX report;
        report.SelectReport(args);
        report.Open();
        int read = 0;
        for (report.First(); !report.Eof(); report.Next()) {
            benchmark::DoNotOptimize(report.FieldByName(QStringLiteral("PriceOverwrite")));
            ++read;
        }
        if (read != expected)
            throw std::runtime_error("the selection gave another number of lines");
    }
}

void OriginalTransOnly(benchmark::State& ABench)
{
    Select(ABench, true);
}

void RawSelectReport(benchmark::State& ABench)
{
    Select(ABench, false);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    for (const auto& [name, fn] :
         {std::pair<const char*, void (*)(benchmark::State&)>{"RawSelectReport", RawSelectReport},
          std::pair<const char*, void (*)(benchmark::State&)>{"OriginalTransOnly", OriginalTransOnly}})
        benchmark::RegisterBenchmark(name, fn)->Arg(20000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(
            benchmark::kMillisecond);
    return RunBenchmarks(argc, argv);
}
