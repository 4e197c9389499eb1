// Cost of the vacant rooms of a period, per night and room type, as the
// availability figures read them, for 100 rooms with 10^5 booking lines and 1000
// rooms with 10^6, over 30 and 365 nights:
//
//   VacantRooms/<rooms>/<lines>/<days>: TVacantRoomsFX::OpenVacantBetweenDates
//   opened and every row read (the procedure GetVacantRooms, which reads the
//   database's per-night count of the lines)
//   RawVacantRooms/<rooms>/<lines>/<days>: one grouped statement over the lines
//   and a calendar giving the same vacant rooms, prepared once on the program's
//   client path (BenchRawClient.h)
//   Component/<rooms>/<lines>/<days>: TAvailabilityComponent::CalculateAvailability
//   per day with the percentages of all units, rooms and beds (the vacant rooms
//   read and counted three times in memory)
//
// The lines spread over two years from 1 January 2025: stays of one to seven
// nights, every status, one in fifty a room out of order; the period starts on
// 1 March 2025. SQLite in a temporary folder, or the PostgreSQL database that
// VENDRIX_BENCH_PG names in the pool's form; the schema is made there by the
// schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/RegisterRooms.h"
#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kRoomsPerType = 20;
constexpr int kSpreadDays = 730;
const QDate kFirstLineDay(2025, 1, 1);
const QDate kPeriodStart(2025, 3, 1);

QString Numbers(int ARows)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(ARows);
}

// The hotel with ARooms rooms and ALines booking lines; made again when the size
// changes.
void InitDatabase(int ARooms, int ALines)
{
    static int rooms = 0;
    static int lines = 0;
    if (rooms == ARooms && lines == ALines)
        return;
    rooms = ARooms;
    lines = ALines;
    const int types = ARooms / kRoomsPerType;
    TXStateGuard work(QStringLiteral("Bench.Availability"));
    TDbState* s = work.State();
    // The lines go first and come last: the database's per-night count of the
    // lines then takes each line once, as it is written.
    for (const char* table : {"ReservationRoomline", "ReservationRoomLineXTab", "Reservations", "ReservationMain",
                              "Rooms", "RoomTypes", "AllotmentLines", "BenchNights"})
        s->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    s->Execute(Numbers(types)
               + QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber)"
                                " SELECT i, 'T' || CAST(i AS VARCHAR(10)), 'Type', 1 FROM n"));
    s->Execute(Numbers(ARooms)
               + QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber)"
                                " SELECT i, i, 1, 1 + (i - 1) / %1 FROM n")
                     .arg(kRoomsPerType));
    // The nights of the spread, for the lines' dates.
    QString values;
    for (int day = 0; day < kSpreadDays + 8; ++day)
        values += QStringLiteral("%1(%2, '%3')")
                      .arg(day == 0 ? QString() : QStringLiteral(", "))
                      .arg(day)
                      .arg(kFirstLineDay.addDays(day).toString(QStringLiteral("yyyyMMdd")));
    s->Execute(QStringLiteral("INSERT INTO BenchNights (N, D) VALUES ") + values);
    s->Execute(Numbers(ALines)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT,"
                                " POINTOFSALE) SELECT i, 0, i % 9, 1 + i % 5, 1 FROM n WHERE i % 50 <> 0"));
    s->Execute(Numbers(ALines)
               + QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER)"
                                " SELECT i, 0, 1 FROM n WHERE i % 50 <> 0"));
    s->Execute(Numbers(ALines)
               + QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                                " SELECT i, CASE WHEN i % 50 = 0 THEN 0 ELSE i END, 0 FROM n"));
    s->Execute(
        Numbers(ALines)
        + QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms,"
                         " BookedTypeNumber, Price, ProductNumber, Adults)"
                         " SELECT i, A.D, B.D, 1, 1 + i % %1, 100, 1, 2 FROM n"
                         " INNER JOIN BenchNights A ON A.N = (i * 37) % %2"
                         " INNER JOIN BenchNights B ON B.N = (i * 37) % %2 + 1 + i % 7")
              .arg(types)
              .arg(kSpreadDays));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
    TRoomTypeFX::ReloadShared();
}

void CreateNights()
{
    TXStateGuard work(QStringLiteral("Bench.Nights"));
    work.State()->Execute(QStringLiteral("DROP TABLE IF EXISTS BenchNights"));
    work.State()->Execute(QStringLiteral("CREATE TABLE BenchNights (N INTEGER PRIMARY KEY, D VARCHAR(8))"));
    work.Commit();
}

struct TSize {
    int Rooms;
    int Lines;
    int Days;
};

TSize Size(const benchmark::State& ABench)
{
    return {static_cast<int>(ABench.range(0)), static_cast<int>(ABench.range(1)), static_cast<int>(ABench.range(2))};
}

void VacantRooms(benchmark::State& ABench)
{
    const TSize size = Size(ABench);
    InitDatabase(size.Rooms, size.Lines);
    TRoomBookingStatusParams params;
    params.StartDate = QDateTime(kPeriodStart, QTime(0, 0));
    params.EndDate = QDateTime(kPeriodStart.addDays(size.Days - 1), QTime(0, 0));
    params.HotelNumber = 1;
    TVacantRoomsFX q;
    qint64 total = 0;
    for (auto _ : ABench) {
        q.OpenVacantBetweenDates(params);
        TBasicClient& rows = q.Client();
        int read = 0;
        for (rows.First(); !rows.Eof(); rows.Next(), ++read)
            total += q.Vacant();
        if (read != size.Days * size.Rooms / kRoomsPerType)
            ABench.SkipWithError("not one row per night and room type");
    }
    benchmark::DoNotOptimize(total);
}

// The vacant rooms per night and room type: each line taken off its type from its
// first night in the period to its departure, summed over the calendar.
const char* const kRawSql =
    "WITH RECURSIVE Calendar(N, D) AS (SELECT 0, SUBSTR(:Days, 1, 8) UNION ALL"
    " SELECT N + 1, SUBSTR(:Days, N * 8 + 9, 8) FROM Calendar WHERE N + 1 < :DayCount),"
    " Taken AS (SELECT COALESCE(R.RoomTypeNumber, L.BookedTypeNumber) AS T, L.ArrivalDate AS Arr,"
    " L.DepartureDate AS Dep, CASE WHEN (X.ReferenceNumber > 0 AND S.Status IN (0, 1, 2, 4, 5))"
    " OR X.ReferenceNumber IN (0, -3, -4) THEN COALESCE(L.NumberOfRooms, 1) ELSE 0 END AS Rooms"
    " FROM ReservationRoomline L INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = L.LINENUMBER"
    " AND X.GuestNumber = 0 LEFT JOIN Reservations S ON S.ReferenceNumber = X.ReferenceNumber AND S.GuestNumber = 0"
    " LEFT JOIN Rooms R ON R.RoomNumber = L.RoomNumber"
    " WHERE L.ArrivalDate <= :Last AND L.DepartureDate > :First AND L.ArrivalDate < L.DepartureDate),"
    " Changes AS (SELECT T, CASE WHEN Arr < :First THEN :First ELSE Arr END AS D, Rooms FROM Taken"
    " UNION ALL SELECT T, Dep, -Rooms FROM Taken WHERE Dep <= :Last),"
    " Deltas AS (SELECT T, D, SUM(Rooms) AS Rooms FROM Changes GROUP BY T, D),"
    " Types AS (SELECT RoomTypeNumber, (SELECT COUNT(*) FROM Rooms R WHERE R.RoomTypeNumber = RoomTypes.RoomTypeNumber)"
    " AS Rooms FROM RoomTypes WHERE HotelNumber = 1)"
    " SELECT C.D, Y.RoomTypeNumber, Y.Rooms - SUM(COALESCE(E.Rooms, 0)) OVER (PARTITION BY Y.RoomTypeNumber"
    " ORDER BY C.N ROWS UNBOUNDED PRECEDING) FROM Calendar C CROSS JOIN Types Y"
    " LEFT JOIN Deltas E ON E.D = C.D AND E.T = Y.RoomTypeNumber";

void RawVacantRooms(benchmark::State& ABench)
{
    const TSize size = Size(ABench);
    InitDatabase(size.Rooms, size.Lines);
    QString days;
    for (int day = 0; day < size.Days; ++day)
        days += kPeriodStart.addDays(day).toString(QStringLiteral("yyyyMMdd"));
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QString::fromLatin1(kRawSql));
    qint64 total = 0;
    for (auto _ : ABench) {
        q.bindValue(QStringLiteral(":Days"), days);
        q.bindValue(QStringLiteral(":DayCount"), size.Days);
        q.bindValue(QStringLiteral(":First"), days.left(8));
        q.bindValue(QStringLiteral(":Last"), days.right(8));
        Run(q);
        int read = 0;
        while (q.next()) {
            total += q.value(2).toLongLong();
            ++read;
        }
        q.finish();
        if (read != size.Days * size.Rooms / kRoomsPerType)
            ABench.SkipWithError("not one row per night and room type");
    }
    benchmark::DoNotOptimize(total);
}

void Component(benchmark::State& ABench)
{
    const TSize size = Size(ABench);
    InitDatabase(size.Rooms, size.Lines);
    TCalculateAvailabilityRec calculation;
    calculation.StartDate = QDateTime(kPeriodStart, QTime(0, 0));
    calculation.EndDate = QDateTime(kPeriodStart.addDays(size.Days - 1), QTime(0, 0));
    calculation.HotelNumberCSV = QStringLiteral("1");
    calculation.OccFrequence = ocDay;
    calculation.CalculatePercents = true;
    TAvailabilityComponent component(cfOccupancy);
    for (auto _ : ABench) {
        if (!component.CalculateAvailability(calculation, false))
            ABench.SkipWithError("the calculation failed");
        if (component.OccupancyPercent(sroBoth).RecordCount() != size.Days
            || component.OccupancyTotal(sroRooms).RecordCount() != size.Days)
            ABench.SkipWithError("not one row per day");
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterRooms();
    InitBenchPool();
    TDatabaseSchema::Update();
    CreateNights();
    const std::string engine = BenchEngine().toStdString();
    for (const auto& [rooms, lines] : {std::pair{100, 100000}, std::pair{1000, 1000000}})
        for (int days : {30, 365}) {
            const auto add = [&](const char* AName, void (*AFunction)(benchmark::State&)) {
                benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
                    ->Args({rooms, lines, days})
                    ->Repetitions(3)
                    ->ReportAggregatesOnly(true)
                    ->Unit(benchmark::kMillisecond);
            };
            add("RawVacantRooms", RawVacantRooms);
            add("VacantRooms", VacantRooms);
            add("Component", Component);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
