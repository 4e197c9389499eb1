// Cost of the end of day of the cash boxes as the store of receipts grows.
//
//   ZReportDay/N: the X/Z report data of one day (TCashBoxComponent, every
//   filler in the report form's order) with 10,000 receipts that day, each a
//   sale and a cash payment at one cash box, while N receipts of the same shape
//   are stored on the 300 days before
//   RawZReportDay/N: the same day's statements alone, each opened and its rows
//   read, without the datasets the report fills from them
//   ZReportDayOverRaw/N: the two in turns, ten of each; "ratio" is the report's
//   time over its statements' time
//   GrandTotalsDay/N: the rebuild of that day's grand totals (one unit of work)
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the database is made there by the schema update.

#include "BenchDatabase.h"
#include "BenchReceipts.h"
#include "BenchRegister.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/RegisterCashbox.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "cashbox/fiscal/CashBoxComponent.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "folio/store/TransactionFX.h"
#include "schema/DatabaseSchema.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kDayReceipts = 10000;
const QDate kDay(2026, 5, 17);

int stored = 0; // receipts of other days stored so far

// Receipts AFirst to ALast (their keys and folios), on the day or on the days before.
void AddReceipts(TDbState* AState, int AFirst, int ALast, bool AOnTheDay)
{
    const bool pg = AState->Dialect().Provider() == TDbProvider::PostgreSQL;
    const QString when =
        AOnTheDay ? (pg ? QStringLiteral("CAST('2026-05-17 10:00:00' AS TIMESTAMP)")
                        : QStringLiteral("'2026-05-17 10:00:00.000'"))
                  : (pg ? QStringLiteral("CAST('2026-05-16 10:00:00' AS TIMESTAMP) - (R % 300) * INTERVAL '1 day'")
                        : QStringLiteral(
                            "strftime('%Y-%m-%d %H:%M:%f', '2026-05-16 10:00:00', '-' || (R % 300) || ' days')"));
    const QString origin = QStringLiteral("/*Bench.Cashbox.Grow*/");
    const QString receipts = BenchReceiptRange(AFirst, ALast);
    // The sale (ware 1) and its cash payment (ware 2): GTNs 2R - 1 and 2R.
    AddBenchLines(AState, origin, receipts, {"2 * R - 1", 1, 0}, when);
    AddBenchLines(AState, origin, receipts, {"2 * R", 2, 3}, when);
    AddBenchBills(AState, origin, AFirst, ALast, when);
}

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterFolio();
    RegisterCashbox();
    InitBenchPool();
    FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard};
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.Cashbox"));
    TDbState* s = work.State();
    s->Execute(
        "INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText, Balance)"
        " VALUES (1000, 5, 0, 0, 'Debtor', 2)");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Bar'), (2, 1, 2, "
               "'Pay')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 1000, 'Beer', 1, 0), (2, 2, 3, 1000, 'Cash', 2, 0)");
    s->Execute("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex, OpenCount)"
               " VALUES ('Front', 1000, '5591827364000101', 1, 0)");
    AddReceipts(s, 1, kDayReceipts, true);
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
}

// The X/Z report data of the day, filled as the report form fills them.
void FillReport()
{
    TCashBoxComponent data;
    data.HotelNumber = 1;
    data.SetHotelCustomerNumber(-1);
    data.FromDate = kDay;
    data.Fill();
    data.clOther().First();
    if (data.clOther().FieldByName(QStringLiteral("CashReceipt")).toInt() != kDayReceipts)
        throw std::runtime_error("the day's receipts were not counted");
}

// Stores receipts of other days until there are AReceipts of them.
void GrowTo(int AReceipts)
{
    if (AReceipts <= stored)
        return;
    TXStateGuard work(QStringLiteral("Bench.Cashbox.Grow"));
    AddReceipts(work.State(), kDayReceipts + stored + 1, kDayReceipts + AReceipts, false);
    stored = AReceipts;
    work.State()->Execute(work.State()->Dialect().AnalyzeSQL());
    work.Commit();
    // The stored days are at rest, as a store's older days are: SQLite's log of
    // the growth is folded into the database file first.
    if (TXState::GetDefaultState()->Dialect().Provider() == TDbProvider::SQLite)
        TXState::GetDefaultState()->Execute(QStringLiteral("/*Bench.Cashbox.Grow*/PRAGMA wal_checkpoint(TRUNCATE)"));
    // The first report after the growth reads the store cold, whichever row runs
    // first: one report, not counted, warms it for both.
    FillReport();
}

void ZReportDay(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench)
        FillReport();
}

// The statements of the day's report, each opened and its rows read.
void RawOnce()
{
    TCashBoxFX boxes;
    boxes.ExcludeSystem();
    boxes.SelectOnlyActive();
    boxes.OrderById();
    ReadAll(boxes);
    TCashBoxGrandTotalFX totals;
    totals.SelectForCashBoxReport(kDay.addDays(-1), -1);
    ReadAll(totals);
    // In the report's order: sales, package directions and lines, payments
    // (read for the receipts and again for the payments), the box counters.
    for (int select = 0; select < 11; ++select) {
        TAuditLogFX query;
        switch (select) {
        case 0:
            query.SelectForSales(-1, kDay);
            break;
        case 1:
            query.SelectForPackageDirections(kDay);
            break;
        case 2:
        case 9:
            query.SelectForPayment(-1, kDay);
            break;
        case 3:
            query.SelectForCashBoxReportOther(cbotCashBoxOpening, kDay);
            break;
        case 4:
            query.SelectForIncompleteSales(-1, kDay);
            break;
        case 5:
            query.SelectForLineDeletions(-1, kDay);
            break;
        case 6:
            query.SelectForCorrections(kDay);
            break;
        case 7:
            query.SelectForCashBoxReceiptsCopy(kDay, -1);
            break;
        case 8:
            query.SelectForCashBoxReportOther(cbotPettyCash, kDay);
            break;
        default:
            continue;
        }
        ReadAll(query);
        if (select == 1) {
            TTransactionFX packages(TXState::GetDefaultState());
            packages.SelectForBillSpecProduct(false, kDay, -1);
            ReadAll(packages);
        }
    }
}

void RawZReportDay(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench)
        RawOnce();
}

// The report and its statements in turns.
void ZReportDayOverRaw(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    InTurns(ABench, RawOnce, FillReport);
}

void GrandTotalsDay(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench)
        TCashBoxMX::UpdateGrandTotals(kDay);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    for (const int receipts : {1000, 10000, 100000}) {
        RegisterBySize("RawZReportDay", RawZReportDay, receipts, 7, benchmark::kMillisecond);
        RegisterBySize("ZReportDay", ZReportDay, receipts, 7, benchmark::kMillisecond);
        RegisterBySize("ZReportDayOverRaw", ZReportDayOverRaw, receipts, 3, benchmark::kMillisecond)->Iterations(10);
        RegisterBySize("GrandTotalsDay", GrandTotalsDay, receipts, 5, benchmark::kMillisecond);
    }
    return RunBenchmarks(argc, argv);
}
