// Cost of the account report of one day, one row per line (detail mode).
//
//   AccountReportDay: TAccountFX::SelectForAccountReport of the day over every
//   kind of account, opened and read to its end (a new query each iteration, as
//   a report form makes it).
//   RawAccountReportDay: the same statement, prepared once on the program's
//   client path (BenchRawClient.h), run and read with the same parameters.
//
// The argument is the number of lines stored: the day always has 1000 of them,
// the others lie on the 400 days before it. The day's report must not grow with
// the lines a hotel has posted over the years.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the database is made by the schema code, the lines
// are written by set statements in one unit of work.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "folio/store/AccountFX.h"
#include "folio/store/RegisterStore.h"
#include "numbers/RegisterNumbers.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);
constexpr int kDayLines = 1000;

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSchema();
    RegisterSettings();
    RegisterNumbers();
    RegisterStore();
    RegisterFolio();
    InitBenchPool();
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.AccountReport"));
    TDbState* s = work.State();
    s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, AccountText, Balance, AccountGroupNumber,"
               " TurnOverGroupNumber) VALUES (1000, 5, 'Debtor', 2, 1, 1), (2000, 3, 'Revenue', 1, 2, 2),"
               " (2600, 2, 'VAT', 2, 2, 1)");
    s->Execute("INSERT INTO AccountGroups (GroupName, GroupNumber) VALUES ('Debtors', 10), ('Revenue', 20)");
    s->Execute("INSERT INTO TurnOverGroups (NUMBER, Name) VALUES (1, 'Money'), (2, 'Restaurant')");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Drinks')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0)");
    s->Execute("INSERT INTO Departments (Name, SortNumber, DepartmentNumber, HotelNumber) VALUES ('Bar', 1, 'B', 1)");
    s->Execute(
        BenchNumbers(100)
        + QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio) SELECT i, 1, 1 FROM n"));
    work.Commit();
}

// Stores lines up to AStored: the first kDayLines on the day, the others on the
// days before it; each a third of a sale (debtor, revenue, VAT).
void SeedLines(int AStored)
{
    static int stored = 0;
    if (AStored <= stored)
        return;
    TXStateGuard work(QStringLiteral("Bench.AccountReport.Seed"));
    TDbState* s = work.State();
    const bool pg = BenchEngine() == QLatin1String("postgres");
    const QString day = kDay.toString(QStringLiteral("yyyy-MM-dd"));
    // m.i numbers every line stored, from 1.
    const QString stamp = pg ? QStringLiteral(
                                   "CASE WHEN m.i <= %1 THEN TIMESTAMP '%2 10:00:00' ELSE TIMESTAMP '%2 10:00:00'"
                                   " - (1 + m.i % 400) * INTERVAL '1 day' END")
                                   .arg(kDayLines)
                                   .arg(day)
                             : QStringLiteral(
                                   "CASE WHEN m.i <= %1 THEN '%2 10:00:00.000' ELSE strftime('%Y-%m-%d 10:00:00.000',"
                                   " '%2', '-' || (1 + m.i % 400) || ' days') END")
                                   .arg(kDayLines)
                                   .arg(day);
    constexpr int kBatch = 100000;
    for (int from = stored; from < AStored; from += kBatch) {
        const int rows = std::min(kBatch, AStored - from);
        s->Execute(BenchNumbers(rows)
                   + QStringLiteral(
                         "INSERT INTO Transactions (GlobalTransactionNumber, FolioNumber, AccountNumber, Debit,"
                         " PriceOverwrite, VATValue, DateStamp, RealDateTimeforTransaction, Payment,"
                         " FK_DepartmentNumber, HotelCustomerNumber, ProductNumber, MovedDeleted, MovedFolioNr,"
                         " TextOverwrite, Pieces, UserIDNumber, WareNumber, ShowOnBillFlag, CurrencyNumber,"
                         " OriginalGlobalTransactionNumber)"
                         " SELECT m.i / 3, 1 + m.i % 100, CASE m.i % 3 WHEN 0 THEN 1000 WHEN 1 THEN 2000 ELSE 2600 END,"
                         " CASE m.i % 3 WHEN 0 THEN 1 ELSE 0 END, 10 + m.i % 50, 25, %2, %2, 0, 1, 1, 0, 0, 0, 'Beer',"
                         " 1, 1, 1, CASE m.i % 3 WHEN 0 THEN 1 ELSE 0 END, 0, m.i / 3"
                         " FROM (SELECT %1 + i AS i FROM n) m")
                         .arg(from)
                         .arg(stamp));
    }
    stored = AStored;
    s->Execute(QStringLiteral("ANALYZE"));
    work.Commit();
}

TAccountReportArgs DayArgs()
{
    TAccountReportArgs a;
    a.IncludeResult = a.IncludeBalance = a.IncludeVAT = a.IncludeStock = true;
    a.DateBegin = a.DateEnd = kDay;
    return a;
}

void AccountReportDay(benchmark::State& ABench)
{
    InitDatabase();
    SeedLines(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench) {
        TAccountFX report(TXState::GetDefaultState());
        report.SelectForAccountReport(DayArgs());
        report.Open();
        int rows = 0;
        for (report.First(); !report.Eof(); report.Next())
            ++rows;
        if (rows != kDayLines)
            throw std::runtime_error("the report gave another number of lines");
    }
}

void RawAccountReportDay(benchmark::State& ABench)
{
    InitDatabase();
    SeedLines(static_cast<int>(ABench.range(0)));
    TAccountFX report(TXState::GetDefaultState());
    report.SelectForAccountReport(DayArgs());
    report.CreateSQL();
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, report.SQLText());
    const TSqlParams params = report.BoundParams();
    for (auto _ : ABench) {
        for (const auto& [name, value] : params)
            q.bindValue(QLatin1Char(':') + name, value);
        Run(q);
        int rows = 0;
        const int columns = q.columns();
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        q.finish();
        if (rows != kDayLines)
            throw std::runtime_error("the raw report gave another number of lines");
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // Our row and its raw row at each number of stored lines, the smaller first.
    for (const int stored : {10000, 1000000})
        for (const auto& [name, fn] :
             {std::pair{"RawAccountReportDay", &RawAccountReportDay}, std::pair{"AccountReportDay", &AccountReportDay}})
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(stored)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
