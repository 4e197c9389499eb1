// Cost of the automatic room search against a plain statement, for 1000 rooms
// (50 room types of 20) with 10^5 and 10^6 booking lines:
//
//   GetAvailableRoom/<lines>: TRoomFX::GetAvailableRoom for a room of type 1 for
//   two nights from 1 March 2026
//   RawGetAvailableRoom/<lines>: the first free room of type 1 by visible number
//   through one NOT EXISTS statement, prepared once on the program's client path
//   (BenchRawClient.h)
//
// The lines end with 2026, two years of them per 10^5 lines (10^6 lines are
// twenty years of history, as busy), evenly over the rooms and over each room's
// days: stays of one to seven nights, every status, one in fifty a room out of
// order. SQLite in a temporary folder, or the PostgreSQL database that
// VENDRIX_BENCH_PG names in the pool's form; the schema is made there by the
// schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/SqlFunctions.h"
#include "data/XState.h"
#include "rooms/RegisterRooms.h"
#include "rooms/RoomFX.h"
#include "rooms/procedures/RoomFunctions.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kRooms = 1000;
constexpr int kRoomsPerType = 20;
// Two years of lines per 10^5: a hotel's history grows into the past while the
// coming weeks stay as busy.
constexpr int kSpreadDaysPer100000 = 730;
const QDate kLastLineDay(2026, 12, 31);
const QDateTime kArrival(QDate(2026, 3, 1), QTime(14, 0));
const QDateTime kDeparture(QDate(2026, 3, 3), QTime(11, 0));

// The hotel's rooms with ALines booking lines; made again when the count changes.
void InitDatabase(int ALines)
{
    static int lines = 0;
    if (lines == ALines)
        return;
    lines = ALines;
    const int spread = int(qint64(kSpreadDaysPer100000) * ALines / 100000);
    TXStateGuard work(QStringLiteral("Bench.RoomFinding"));
    TDbState* s = work.State();
    for (const char* table :
         {"ReservationRoomline", "ReservationRoomLineXTab", "Reservations", "Rooms", "RoomTypes", "BenchNights"})
        s->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    s->Execute(BenchNumbers(kRooms / kRoomsPerType)
               + QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax)"
                                " SELECT i, 'T' || CAST(i AS VARCHAR(10)), 'Type', 1, 2 FROM n"));
    s->Execute(BenchNumbers(kRooms)
               + QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, CleanStatus)"
                                " SELECT i, i, 1, 1 + (i - 1) % %1, 0 FROM n")
                     .arg(kRooms / kRoomsPerType));
    s->Execute(QStringLiteral("INSERT INTO BenchNights (N, D) VALUES ")
               + BenchDayRows(kLastLineDay.addDays(-spread - 8), spread + 8));
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, ArrivalDate, ArrivalTime,"
                                " DepartureDate, DepartureTime, NumberOfRooms, BookedTypeNumber, Adults)"
                                " SELECT i, 1 + (i * 7) % %1, A.D, '14:00', B.D, '11:00', 1, 1, 2 FROM n"
                                " INNER JOIN BenchNights A ON A.N = ((i / %1) * 37 + i * 13) % %2"
                                " INNER JOIN BenchNights B ON B.N = ((i / %1) * 37 + i * 13) % %2 + 1 + i % 7")
                     .arg(kRooms)
                     .arg(spread));
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                                " SELECT i, CASE WHEN i % 50 = 0 THEN 0 ELSE i END, 0 FROM n"));
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT,"
                                " POINTOFSALE) SELECT i, 0, i % 9, 1, 1 FROM n WHERE i % 50 <> 0"));
    s->Execute(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (0, 0, 0)"));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
    TRoomFX::ReloadShared();
}

void CreateNightsAndFunctions()
{
    TXStateGuard work(QStringLiteral("Bench.Nights"));
    work.State()->Execute(QStringLiteral("DROP TABLE IF EXISTS BenchNights"));
    work.State()->Execute(QStringLiteral("CREATE TABLE BenchNights (N INTEGER PRIMARY KEY, D VARCHAR(8))"));
    if (BenchEngine() == QLatin1String("postgres"))
        for (const TSqlFunction& function : RoomSqlFunctions())
            work.State()->Execute(function.PostgreSQLCreate);
    work.Commit();
}

void GetAvailableRoom(benchmark::State& ABench)
{
    InitDatabase(static_cast<int>(ABench.range(0)));
    TGetAvailableRoomRec request;
    request.Arrival = kArrival;
    request.Departure = kDeparture;
    request.RoomTypes = QStringLiteral("1");
    request.HotelNumber = 1;
    request.HotelCustomerNumber = 0;
    qint64 total = 0;
    for (auto _ : ABench) {
        int room = 0;
        TRoomFX::GetAvailableRoom(room, request);
        total += room;
    }
    ABench.counters["room"] = double(total) / double(ABench.iterations());
}

const char* const kRawSql =
    "SELECT Rooms.RoomNumber FROM Rooms WHERE Rooms.RoomTypeNumber = :Type AND NOT EXISTS (SELECT 1"
    " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
    " LEFT JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " WHERE RL.RoomNumber = Rooms.RoomNumber AND RL.DepartureDate >= :ArrivalDay"
    " AND (X.ReferenceNumber <= 0 OR R.Status < 6)"
    " AND RL.ArrivalDate || ' ' || RL.ArrivalTime < :Departure AND RL.DepartureDate || ' ' || RL.DepartureTime"
    " > :Arrival) ORDER BY Rooms.Number LIMIT 1";

void RawGetAvailableRoom(benchmark::State& ABench)
{
    InitDatabase(static_cast<int>(ABench.range(0)));
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QString::fromLatin1(kRawSql));
    qint64 total = 0;
    for (auto _ : ABench) {
        q.bindValue(QStringLiteral(":Type"), 1);
        q.bindValue(QStringLiteral(":Arrival"), kArrival.toString(QStringLiteral("yyyyMMdd HH:mm")));
        q.bindValue(QStringLiteral(":ArrivalDay"), kArrival.toString(QStringLiteral("yyyyMMdd")));
        q.bindValue(QStringLiteral(":Departure"), kDeparture.toString(QStringLiteral("yyyyMMdd HH:mm")));
        Run(q);
        if (q.next())
            total += q.value(0).toLongLong();
        q.finish();
    }
    ABench.counters["room"] = double(total) / double(ABench.iterations());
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
    CreateNightsAndFunctions();
    const std::string engine = BenchEngine().toStdString();
    for (int lines : {100000, 1000000}) {
        const auto add = [&](const char* AName, void (*AFunction)(benchmark::State&)) {
            benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
                ->Arg(lines)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        };
        add("RawGetAvailableRoom", RawGetAvailableRoom);
        add("GetAvailableRoom", GetAvailableRoom);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
