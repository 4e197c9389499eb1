// A year of a hotel's day rows, one row per day also for days without a stored
// row, against a plain read of the rows that are stored.
//
//   DayColoursYearOverRaw/365: TRoomBookingStatusYieldFX.OpenBetweenDatesWithYieldColor
//   for 365 days of a hotel (a row stored every second day, each with its yield
//   filter), all rows read
//   RawDayColoursYear/365: the stored rows of the same 365 days with their
//   filters' colour by a plain statement prepared once on the program's client
//   path (BenchRawClient.h), on the program's read connection; the same argument
//   as ours, so that the ratio table pairs the two
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "channel/restrictions/RoomBookingStatusYieldFX.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"
#include "schema/defs/YieldDef.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QDate kFirst(2026, 1, 1);
constexpr int kHotels = 20;
constexpr int kDays = 730;

void Fill()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    RegisterSettings();
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.DayColours"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s, {&c.RoomBookingStatusYield(), &c.Yield()});
    const bool pg = s->Dialect().Provider() == TDbProvider::PostgreSQL;
    const QString day = pg ? QStringLiteral("TIMESTAMP '2026-01-01' + ((i / %1) * 2) * INTERVAL '1 day'")
                           : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', '2026-01-01', '+' || ((i / %1) * 2)"
                                            " || ' days')");
    s->Execute(BenchNumbers(10)
               + QStringLiteral("INSERT INTO Yield (YieldNumber, FilterName, FilterType, FilterColorID)"
                                " SELECT i, 'Filter', 1, 1000 + i FROM n"));
    // Every second day of two years for each hotel.
    s->Execute(BenchNumbers(kHotels * kDays / 2)
               + QStringLiteral("INSERT INTO RoomBookingStatusYield (HotelNumber, DateStamp, DayColor, YieldFilter,"
                                " SalesNote) SELECT 1 + i % %1, %2, i % 7, 1 + i % 10, 'Note' FROM n")
                     .arg(kHotels)
                     .arg(day.arg(kHotels)));
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
}

void DayColoursYearOverRaw(benchmark::State& ABench)
{
    Fill();
    const int days = static_cast<int>(ABench.range(0));
    TBaseQuery q(TXState::GetDefaultState());
    for (auto _ : ABench) {
        TRoomBookingStatusYieldFX::OpenBetweenDatesWithYieldColor(q, kFirst, kFirst.addDays(days - 1), 2);
        int rows = 0;
        for (; !q.Eof(); q.Next())
            rows += q.FieldValue(TRoomBookingStatusYieldFX::ycDayColor).isNull() ? 0 : 1;
        if (q.RecordCount() != days)
            throw std::runtime_error("not one row per day");
        benchmark::DoNotOptimize(rows);
    }
}

void RawDayColoursYear(benchmark::State& ABench)
{
    Fill();
    const int days = static_cast<int>(ABench.range(0));
    TRawClient db(TXState::GetDefaultState()->Database());
    const TSqlDialect& dialect = TXState::GetDefaultState()->Dialect();
    TRawStatement q(
        db, QStringLiteral("SELECT SY.DateStamp, SY.ActivityNote, SY.DayColor, SY.HotelNumber, SY.IsClosed,"
                           " SY.OnlineYieldFilter, SY.OnlineYieldFilterHall, SY.SalesNote, SY.TableBookingNote,"
                           " SY.YieldFilter, Y.FilterColorID FROM RoomBookingStatusYield SY LEFT OUTER JOIN Yield Y"
                           " ON Y.YieldNumber = SY.YieldFilter WHERE SY.HotelNumber = :h AND SY.DateStamp >= :f"
                           " AND SY.DateStamp < :t ORDER BY SY.DateStamp"));
    for (auto _ : ABench) {
        q.bindValue(QStringLiteral(":h"), 2);
        q.bindValue(QStringLiteral(":f"), dialect.DateParam(kFirst));
        q.bindValue(QStringLiteral(":t"), dialect.DateParam(kFirst.addDays(days)));
        Run(q);
        int rows = 0;
        while (q.next())
            rows += q.value(2).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(rows);
    }
    q.finish();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    benchmark::RegisterBenchmark(("RawDayColoursYear/" + engine).c_str(), &RawDayColoursYear)
        ->Arg(365)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("DayColoursYearOverRaw/" + engine).c_str(), &DayColoursYearOverRaw)
        ->Arg(365)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
