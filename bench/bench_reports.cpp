// Cost of the settlement report's selection.
//
//   OriginalTransOnly/N: the transaction report's lines of a day of N printed
//   lines, every posting split over two of them, keeping the first line of each
//   posting (one statement), opened and read.
//   RawSelectReport/N: the same selection without that condition: every line.
//   TurnoverPerHour/N: the turnover per hour's grid of a day of N lines of 50
//   wares spread over the 24 hours, selected and filled into its dataset.
//   RawTurnoverGroups/N: one plain statement grouping the same lines by hour and
//   ware, prepared through the driver and read.
//   SelectDebtor/N: the debtor query's sales branch over N open folios of two
//   lines each (a sale and a payment), leaving out zero balances, opened and read.
//   RawDebtorBalance/N: one plain statement summing the same lines per sales
//   folio (no reservation, guest, address or table link), signed by account
//   type and Debit, leaving out zero balances, read.
//   SelectDebtorVsRaw/N: the two in turns in one run; "Ratio" is the median of
//   the debtor query's runs over the median of the plain statement's.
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
#include "reports/DebtorReportFX.h"
#include "reports/RegisterReports.h"
#include "reports/TransactionReportFX.h"
#include "reports/TurnoverReportXX.h"
#include "data/sets/BaseQuery.h"
#include "data/SqlDialect.h"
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

const QDate kGridDay(2026, 5, 18);

// The grid's day: ALines lines of wares 101 to 150 (a ware group of its own),
// spread evenly over the hours.
void InitTurnover(int ALines)
{
    InitDatabase(ALines);
    static int made = 0;
    if (made == ALines)
        return;
    made = ALines;
    TXStateGuard work(QStringLiteral("Bench.Turnover"));
    TDbState* s = work.State();
    s->Execute("DELETE FROM Transactions WHERE WareNumber > 100");
    s->Execute("DELETE FROM Ware WHERE WareNumber > 100");
    s->Execute("DELETE FROM Waregroups WHERE WareGroupNumber = 2");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (2, 0, 2, 'Kitchen')");
    s->Execute(BenchNumbers(50)
               + QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                                " SortNumber, Arrangement) SELECT 100 + i, 2, 0, 2000, 'Dish', i, 0 FROM n"));
    for (int hour = 0; hour < 24; ++hour)
        s->Execute(
            BenchNumbers(ALines / 24)
            + QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                             " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                             " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                             " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                             " WareNumber, HotelCustomerNumber) SELECT 2000, 0, '%1', 1, 1, 1, -1, 0, 0, 0, 1,"
                             " 10, '%1', 1, 'Dish', 1, 101 + i % 50, 1000 FROM n")
                  .arg(QDateTime(kGridDay, QTime(hour, 30)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
    // The planner knows the day's rows, as it would after the server's own analysis.
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
}

void TurnoverPerHour(benchmark::State& ABench)
{
    InitTurnover(static_cast<int>(ABench.range(0)));
    TTurnoverPerHourXX report(QStringLiteral("TurnoverPerHourReportForm"), srtTurnoverPerHour);
    report.SetFromDate(kGridDay);
    report.SetToDate(kGridDay);
    for (auto _ : ABench) {
        report.BuildReportData();
        if (report.Turnover()->RecordCount() != 50)
            throw std::runtime_error("the grid has another number of lines");
    }
}

void RawTurnoverGroups(benchmark::State& ABench)
{
    InitTurnover(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench) {
        TBaseQuery query;
        const TSqlDialect& dialect = query.StateDialect();
        query.SetCommand(QStringLiteral("SELECT CAST(substr(%1, 1, 2) AS INTEGER) AS HourNo, WareNumber, SUM(Pieces),"
                                        " SUM(PriceOverwrite) FROM Transactions WHERE DateStamp >= '%2' AND DateStamp"
                                        " < '%3' AND ShowOnBillFlag = 1 GROUP BY 1, WareNumber")
                             .arg(dialect.TimeTextSQL(QStringLiteral("DateStamp")),
                                  dialect.DateTimeParam(kGridDay.startOfDay()).toString(),
                                  dialect.DateTimeParam(kGridDay.addDays(1).startOfDay()).toString()));
        query.Open();
        int read = 0;
        for (query.First(); !query.Eof(); query.Next()) {
            benchmark::DoNotOptimize(query.FieldValue(3));
            ++read;
        }
        if (read != 24 * 50)
            throw std::runtime_error("the statement gave another number of groups");
    }
}

// AFolios folios from 100001, each with a sale of 100 and a payment of 40.
void InitDebtor(int AFolios)
{
    InitDatabase(AFolios);
    static int made = 0;
    if (made == AFolios)
        return;
    made = AFolios;
    TXStateGuard work(QStringLiteral("Bench.Debtor"));
    TDbState* s = work.State();
    s->Execute("DELETE FROM Transactions WHERE FolioNumber > 100000");
    s->Execute("DELETE FROM Folios WHERE FolioNumber > 100000");
    s->Execute("DELETE FROM Accounts WHERE AccountNumber IN (2000, 3000)");
    s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
               " Balance) VALUES (2000, 3, 0, 0, 'Sales', 1), (3000, 4, 0, 0, 'Cash', 2)");
    s->Execute(BenchNumbers(AFolios)
               + QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio) SELECT 100000 + i,"
                                " 1000, 1 FROM n"));
    for (const auto& [account, payment] : {std::pair{2000, 0}, std::pair{3000, 3}})
        s->Execute(BenchNumbers(AFolios)
                   + QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                                    " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                                    " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                                    " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                                    " WareNumber, HotelCustomerNumber) SELECT %1, 0, '2026-05-16 10:00:00.000', 1, 1,"
                                    " 100000 + i, -1, 0, 0, %2, 1, %3, '2026-05-16 10:00:00.000', 1, 'Line', 1, 1,"
                                    " 1000 FROM n")
                         .arg(account)
                         .arg(payment)
                         .arg(payment == 0 ? 100 : 40));
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
}

// One run of the debtor query over the folios, read.
void RunSelectDebtor(int AFolios)
{
    TDebtorReport report;
    report.FolioTypeSet = {ftSales};
    report.NoZero = true;
    report.Date = kDay;
    report.SelectDebtor();
    report.Open();
    int read = 0;
    for (report.First(); !report.Eof(); report.Next())
        if (report.FieldByName(QStringLiteral("FolioNumber")).toInt() > 100000)
            ++read;
    if (read != AFolios)
        throw std::runtime_error("the debtor query gave another number of folios");
}

// One run of the plain statement over the same lines, read.
void RunRawDebtorBalance(int AFolios)
{
    TBaseQuery query;
    // What the sales branch must answer: the folios without reservation, guest,
    // address or table link, each line signed by its account and by Debit, and
    // the folios whose balance shows as zero left out. The empty numbers are
    // written out, so that PostgreSQL estimates the folios from its statistics.
    const QString amount = QStringLiteral("CASE WHEN (A.AccountType IN (4, 9)) = (T.Debit = 0) THEN T.PriceOverwrite"
                                          " ELSE -T.PriceOverwrite END");
    query.SetCommand(
        QStringLiteral("SELECT F.FolioNumber, SUM(%1) FROM Folios F INNER JOIN Transactions T ON T.FolioNumber ="
                       " F.FolioNumber INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber WHERE F.FolioNumber >"
                       " 100000 AND (F.ReferenceNumber IS NULL OR F.ReferenceNumber = 0) AND (F.GuestNumber IS NULL OR"
                       " F.GuestNumber = 0) AND (F.ReservationAddressNumber IS NULL OR F.ReservationAddressNumber = 0)"
                       " AND NOT EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab FT WHERE FT.FolioNumber ="
                       " F.FolioNumber) AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 GROUP BY F.FolioNumber HAVING"
                       " ABS(SUM(%1)) >= 0.005")
            .arg(amount));
    query.Open();
    int read = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        benchmark::DoNotOptimize(query.FieldValue(1));
        ++read;
    }
    if (read != AFolios)
        throw std::runtime_error("the statement gave another number of folios");
}

void SelectDebtor(benchmark::State& ABench)
{
    const int folios = static_cast<int>(ABench.range(0));
    InitDebtor(folios);
    for (auto _ : ABench)
        RunSelectDebtor(folios);
}

void RawDebtorBalance(benchmark::State& ABench)
{
    const int folios = static_cast<int>(ABench.range(0));
    InitDebtor(folios);
    for (auto _ : ABench)
        RunRawDebtorBalance(folios);
}

void SelectDebtorVsRaw(benchmark::State& ABench)
{
    const int folios = static_cast<int>(ABench.range(0));
    InitDebtor(folios);
    Alternate(ABench, {[folios] { RunRawDebtorBalance(folios); }, {}}, {[folios] { RunSelectDebtor(folios); }, {}});
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    for (const auto& [name, fn] :
         {std::pair<const char*, void (*)(benchmark::State&)>{"RawSelectReport", RawSelectReport},
          std::pair<const char*, void (*)(benchmark::State&)>{"OriginalTransOnly", OriginalTransOnly},
          std::pair<const char*, void (*)(benchmark::State&)>{"RawTurnoverGroups", RawTurnoverGroups},
          std::pair<const char*, void (*)(benchmark::State&)>{"TurnoverPerHour", TurnoverPerHour},
          std::pair<const char*, void (*)(benchmark::State&)>{"RawDebtorBalance", RawDebtorBalance},
          std::pair<const char*, void (*)(benchmark::State&)>{"SelectDebtor", SelectDebtor}})
        benchmark::RegisterBenchmark(name, fn)->Arg(20000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(
            benchmark::kMillisecond);
    RegisterAlternating("SelectDebtorVsRaw", &SelectDebtorVsRaw, 40)->Arg(20000);
    return RunBenchmarks(argc, argv);
}
