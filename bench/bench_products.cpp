// Cost of pricing a stay from the price grid against a plain statement, on a grid
// of 200 products x 10 room types x 365 days (and on one of 2 x 10 x 365):
//
//   PriceLookup/365: TProductFX::CalculatePrices for product 1, room type 1 and two
//   adults over the 365 nights of 2025 (the procedure ProductPrices)
//   DayPrices/365: the day prices of the same stay from the procedure
//   ProductPricesDayRange
//   RawPriceLookup/365: the same 365 rows through one statement prepared once on
//   the program's client path (BenchRawClient.h), the two adults' price and
//   add-ons summed here
//   PriceLookup/365/small: PriceLookup/365 on the small grid
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "products/RegisterProducts.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// The room types are numbered 1 to 10 for every product, so even the small grid of 2 products has
// 2 x 10 x 365 = 7300 price rows against 730000 in the large one.
constexpr int kRoomTypes = 10;
constexpr int kDays = 365;
const QDate kFirstDay(2025, 1, 1);

// AProducts products priced for every room type and day; made again when the count
// changes.
void InitGrid(int AProducts)
{
    // The library calls a benchmark function several times while it settles the iteration count
    // and for each repetition; remembering the size makes those calls return at once instead of
    // filling the grid again.
    static int products = 0;
    if (products == AProducts)
        return;
    products = AProducts;
    TXStateGuard work(QStringLiteral("Bench.Products"));
    TDbState* s = work.State();
    // BenchDays is keyed by N, so the days of the previous grid must go before the same days are
    // inserted again.
    for (const char* table : {"ProductPrice", "Products", "BenchDays"})
        s->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    s->Execute(QStringLiteral("INSERT INTO BenchDays (N, D) VALUES ") + BenchDayRows(kFirstDay, kDays));
    s->Execute(BenchNumbers(AProducts)
               + QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice,"
                                " MarkAsDeleted, PriceOverWrite, AddonType) SELECT i, 'P' || CAST(i AS VARCHAR(10)),"
                                " 0, 0, 0, 0, 1 FROM n"));
    // One number list serves as both products (p) and room types (t), hence the larger of the two
    // counts: with 2 products it still has to reach room type 10, and the WHERE cuts the products
    // back to 2. In "% 7" and "% 11" the space keeps arg() from reading the modulo as a place
    // marker.
    s->Execute(BenchNumbers(qMax(AProducts, kRoomTypes))
               + QStringLiteral("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, AdultPrice1,"
                                " AdultPrice2, AdultArrivalAddon2, AdultStayAddon2)"
                                " SELECT p.i, t.i, d.D, 100 + d.N % 7, 150 + d.N % 11, 20, 5 + t.i FROM n p"
                                " INNER JOIN n t ON t.i <= %1 CROSS JOIN BenchDays d WHERE p.i <= %2")
                     .arg(kRoomTypes)
                     .arg(AProducts));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    // The shared TProductFX outlives a grid, so it is refreshed only once the new rows are
    // committed.
    TProductFX::RefreshShared();
}

// Must run before the first InitGrid, which deletes from and fills this table. The drop matters on
// a PostgreSQL database that still holds it from an earlier run.
void CreateDays()
{
    TXStateGuard work(QStringLiteral("Bench.Days"));
    work.State()->Execute(QStringLiteral("DROP TABLE IF EXISTS BenchDays"));
    work.State()->Execute(QStringLiteral("CREATE TABLE BenchDays (N INTEGER PRIMARY KEY, D VARCHAR(8))"));
    work.Commit();
}

TProductCalcPriceRecord Stay()
{
    TProductCalcPriceRecord r;
    r.Clear();
    r.ExternalProductNumber = 1;
    r.ArrivalDate = kFirstDay;
    r.NumberOfDays = kDays;
    r.RoomTypeNumber = 1;
    r.NumberOfRooms = 1;
    r.AdultPax = 2;
    return r;
}

// The grid, the shared object and the stay are prepared before the loop, so only CalculatePrices
// and the summing are timed. The counter is the price per iteration, which stays the same however
// many iterations run.
void PriceLookup(benchmark::State& ABench)
{
    InitGrid(static_cast<int>(ABench.range(0)));
    TProductFX& products = TProductFX::Shared();
    const TProductCalcPriceRecord stay = Stay();
    double total = 0;
    for (auto _ : ABench) {
        TCurrency price;
        TCurrency arrival;
        bool force = false;
        products.CalculatePrices(stay, price, arrival, force);
        total += price.ToDouble();
    }
    ABench.counters["total"] = total / double(ABench.iterations());
}

void DayPrices(benchmark::State& ABench)
{
    InitGrid(static_cast<int>(ABench.range(0)));
    TExtStoredProc range(QStringLiteral("ProductPricesDayRange"));
    double total = 0;
    for (auto _ : ABench) {
        range.ParamByName(QStringLiteral("OldProductNumber")).Value = 1;
        range.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(kFirstDay, QTime(0, 0));
        // The last night is passed, not the day after it: 1 January 2025 plus 364 days is 31
        // December.
        range.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(kFirstDay.addDays(kDays - 1), QTime(0, 0));
        range.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = 1;
        range.ParamByName(QStringLiteral("NumberOfRooms")).Value = 1;
        range.ParamByName(QStringLiteral("AdultPax")).Value = 2;
        range.ParamByName(QStringLiteral("Child1Pax")).Value = 0;
        range.ParamByName(QStringLiteral("Child2Pax")).Value = 0;
        range.ExecProc();
        TRowSet& rows = *range.ResultRows();
        for (rows.First(); !rows.Eof(); rows.Next())
            total += TCurrency::VarToCurrencyDef(rows.FieldValue(1), {}).ToDouble()
                     + TCurrency::VarToCurrencyDef(rows.FieldValue(2), {}).ToDouble();
    }
    ABench.counters["total"] = total / double(ABench.iterations());
}

// DateStamp is compared as yyyyMMdd text, which sorts in date order. The end is exclusive, here
// 20260101, and the loop reads the columns by position, so their order counts.
const char* const kRawSql = "SELECT AdultPrice2, AdultArrivalAddon2, AdultStayAddon2, DateStamp FROM ProductPrice"
                            " WHERE ProductNumber = :Product AND RoomtypeNumber = :RoomType AND DateStamp >= :First"
                            " AND DateStamp < :End ORDER BY DateStamp";

void RawPriceLookup(benchmark::State& ABench)
{
    InitGrid(static_cast<int>(ABench.range(0)));
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QString::fromLatin1(kRawSql));
    const QString first = kFirstDay.toString(QStringLiteral("yyyyMMdd"));
    const QString end = kFirstDay.addDays(kDays).toString(QStringLiteral("yyyyMMdd"));
    double total = 0;
    for (auto _ : ABench) {
        q.bindValue(QStringLiteral(":Product"), 1);
        q.bindValue(QStringLiteral(":RoomType"), 1);
        q.bindValue(QStringLiteral(":First"), first);
        q.bindValue(QStringLiteral(":End"), end);
        Run(q);
        // Summed in whole currency units and divided by the scale once at the end, so no rounding
        // builds up over the 365 rows.
        qint64 units = 0;
        // The first night takes the arrival add-on (column 1), each later one the stay add-on
        // (column 2). For room type 1 that is 20 + 364 x 6 = 2204 on top of the night prices.
        while (q.next())
            units += TCurrency::VarToCurrencyDef(q.value(0), {}).Units()
                     + TCurrency::VarToCurrencyDef(q.value(q.value(3).toString() == first ? 1 : 2), {}).Units();
        q.finish();
        total += double(units) / TCurrency::Scale;
    }
    ABench.counters["total"] = total / double(ABench.iterations());
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterProducts();
    InitBenchPool();
    TDatabaseSchema::Update();
    CreateDays();
    const std::string engine = BenchEngine().toStdString();
    // The product count reaches the function as range(0). Each benchmark runs three times and only
    // the aggregates, such as mean and median, are reported.
    const auto add = [&](const std::string& AName, void (*AFunction)(benchmark::State&), int AProducts) {
        benchmark::RegisterBenchmark((AName + "/" + engine).c_str(), AFunction)
            ->Arg(AProducts)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    // The three benchmarks on 200 products stand together, so in this order the large grid is
    // filled once and the small one replaces it only for the last.
    add("RawPriceLookup/365", RawPriceLookup, 200);
    add("PriceLookup/365", PriceLookup, 200);
    add("DayPrices/365", DayPrices, 200);
    add("PriceLookup/365/small", PriceLookup, 2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
