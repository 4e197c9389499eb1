// Cost of the hall availability check, for 100 halls (ten of them combined halls
// of two others) with 10^4 and 10^5 booking lines over three years:
//
//   HallMonth/<lines>: THallLineFX::IsConferenceRoomAvailable for every hall and
//   every day of March 2028 from 10:00 to 12:00 (3,000 checks)
//   RawHallMonth/<lines>: the same statement, prepared once on the program's
//   client path (BenchRawClient.h),
//   for the same 3,000 spans, with the same answer per check
//
// The lines spread evenly over the halls and over the three years that end with
// March 2028, the hotel's history up to the month checked: one to seven hours
// from 08:00 or 09:00, every status, one in fifty a hall out of order, one in
// forty out for service, one in thirty a pattern line. A check reads the lines
// departing on its day or later, so the history costs it nothing. SQLite in a temporary
// folder, or the PostgreSQL database that VENDRIX_BENCH_PG names in the pool's
// form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallOverlap.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kHalls = 100;
constexpr int kCombined = 10; // halls 91 to 100, each of two of the halls 1 to 20
constexpr int kSpreadDays = 1095;
const QDate kMonth(2028, 3, 1);
constexpr int kMonthDays = 31;
const QDate kFirstLineDay = kMonth.addDays(kMonthDays - kSpreadDays);

// The halls with ALines booking lines; made again when the count changes.
void InitDatabase(int ALines)
{
    static int lines = 0;
    if (lines == ALines)
        return;
    lines = ALines;
    TXStateGuard work(QStringLiteral("Bench.HallAvailability"));
    TDbState* s = work.State();
    for (const char* table :
         {"ReservationConferenceLine", "ConferenceroomsXTab", "ConferenceRooms", "Reservations", "BenchDays"})
        s->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    s->Execute(QStringLiteral("INSERT INTO BenchDays (N, D) VALUES ") + BenchDayRows(kFirstLineDay, kSpreadDays));
    s->Execute(BenchNumbers(kHalls)
               + QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, HotelNumber,"
                                " ConferenceRoomTypeNumber, AllowedBookTimes) SELECT i, i, 'Hall', 1, 1,"
                                " CASE WHEN i % 10 = 0 THEN 2 ELSE 1 END FROM n"));
    s->Execute(BenchNumbers(kHalls)
               + QStringLiteral("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber)"
                                " SELECT i, i FROM n"));
    // Combined hall 90 + k is made of the halls 2k - 1 and 2k, blocking both ways.
    s->Execute(BenchNumbers(kCombined)
               + QStringLiteral("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber)"
                                " SELECT %1 + i, 2 * i - 1 FROM n UNION ALL SELECT %1 + i, 2 * i FROM n"
                                " UNION ALL SELECT 2 * i - 1, %1 + i FROM n UNION ALL SELECT 2 * i, %1 + i FROM n")
                     .arg(kHalls - kCombined));
    s->Execute(
        BenchNumbers(ALines)
        + QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ConferenceRoomNumber,"
                         " ReferenceNumber, GuestNo, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
                         " TableStatus, SchemePattern, Adults)"
                         " SELECT i, 1 + i % %1, CASE WHEN i % 50 = 0 THEN 0 WHEN i % 40 = 0 THEN -2 ELSE i END,"
                         " 0, D.D, '0' || CAST(8 + i % 2 AS VARCHAR(2)) || ':00', D.D,"
                         " CAST(10 + i % 6 AS VARCHAR(2)) || ':00', CASE WHEN i % 7 = 0 THEN i % 9 END,"
                         " CASE WHEN i % 30 = 0 THEN 1 END, 2 FROM n"
                         " INNER JOIN BenchDays D ON D.N = (i / %1 * 37) % %2")
              .arg(kHalls)
              .arg(kSpreadDays));
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT,"
                                " POINTOFSALE) SELECT i, 0, i % 9, 1, 1 FROM n WHERE i % 50 <> 0 AND i % 40 <> 0"));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
}

void CreateDays()
{
    TXStateGuard work(QStringLiteral("Bench.Days"));
    work.State()->Execute(QStringLiteral("DROP TABLE IF EXISTS BenchDays"));
    work.State()->Execute(QStringLiteral("CREATE TABLE BenchDays (N INTEGER PRIMARY KEY, D VARCHAR(8))"));
    work.Commit();
}

QDateTime At(int ADay, int AHour)
{
    return QDateTime(kMonth.addDays(ADay), QTime(AHour, 0));
}

void HallMonth(benchmark::State& ABench)
{
    InitDatabase(static_cast<int>(ABench.range(0)));
    qint64 free = 0;
    QList<int> numbers;
    for (auto _ : ABench)
        for (int hall = 1; hall <= kHalls; ++hall)
            for (int day = 0; day < kMonthDays; ++day)
                free += THallLineFX::IsConferenceRoomAvailable(hall, 0, At(day, 10), At(day, 12), numbers) ? 1 : 0;
    ABench.counters["free"] = double(free) / double(ABench.iterations());
}

// The check's statement as the hall lines write it, answered as they answer it.
const QString kRawSql = QStringLiteral(
                            "SELECT L.ReservationConfLineNumber, H.AllowedBookTimes FROM ReservationConferenceLine L"
                            " INNER JOIN ConferenceroomsXTab X ON X.ConferenceRoomNumber = L.ConferenceRoomNumber"
                            " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = L.ConferenceRoomNumber"
                            " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                            " WHERE X.CollectsConferenceRoomNumber = :Hall AND L.ReservationConfLineNumber <> :Line"
                            " AND (COALESCE(L.LinkLineNumber, 0) <> :Line OR :Line <= 0)"
                            " AND L.ReferenceNumber <> -2 AND COALESCE(L.SchemePattern, 0) = 0"
                            " AND (L.ReferenceNumber = 0 OR R.Status NOT IN (7, 8))"
                            " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (6, 7, 8)) AND ")
                        + HallOverlapCondition(QStringLiteral("L."))
                        + QStringLiteral(" ORDER BY L.ReservationConfLineNumber");

void RawHallMonth(benchmark::State& ABench)
{
    InitDatabase(static_cast<int>(ABench.range(0)));
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, kRawSql);
    qint64 free = 0;
    for (auto _ : ABench)
        for (int hall = 1; hall <= kHalls; ++hall)
            for (int day = 0; day < kMonthDays; ++day) {
                const THallSpan span = THallSpan::Of(At(day, 10), At(day, 12));
                q.bindValue(QStringLiteral(":Hall"), hall);
                q.bindValue(QStringLiteral(":Line"), 0);
                q.bindValue(QStringLiteral(":SpanStartDay"), span.StartDay);
                q.bindValue(QStringLiteral(":SpanStartTime"), span.StartTime);
                q.bindValue(QStringLiteral(":SpanEndDay"), span.EndDay);
                q.bindValue(QStringLiteral(":SpanEndTime"), span.EndTime);
                Run(q);
                int rows = 0;
                int allowed = 0;
                for (; q.next(); ++rows)
                    if (rows == 0)
                        allowed = q.value(1).toInt();
                q.finish();
                free += rows == 0 || (allowed >= 2 && rows < allowed) ? 1 : 0;
            }
    ABench.counters["free"] = double(free) / double(ABench.iterations());
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    InitBenchPool();
    TDatabaseSchema::Update();
    CreateDays();
    const std::string engine = BenchEngine().toStdString();
    for (int lines : {10000, 100000}) {
        const auto add = [&](const char* AName, void (*AFunction)(benchmark::State&)) {
            benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
                ->Arg(lines)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        };
        add("RawHallMonth", RawHallMonth);
        add("HallMonth", HallMonth);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
