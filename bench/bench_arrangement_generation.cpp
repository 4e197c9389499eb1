// Cost of a year's packet lines of one booking: a room line of 2 adults for 365
// nights whose product has one packet of 3 items (each with a department) for the
// arrival, the stay and the departure:
//
//   GeneratePacketYear: TArrangementGenerator::Generate in one unit of work (the
//   product's packets and items read once, 366 days x 3 items, each line with
//   its person, room and department links), rolled back
//   RawGeneratePacketYear: the same rows by four INSERTs prepared once on the
//   client path the program's own statements take (BenchRawClient.h), in one
//   transaction, rolled back
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "conference/RegisterConference.h"
#include "conference/procedures/ArrangementGenerationProcedures.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QDate kArrival(2025, 1, 1);
constexpr int kNights = 365;
constexpr int kItems = 3;

void InitDatabase()
{
    TXStateGuard work(QStringLiteral("bench_arrangement_generation.Init"));
    TDbState* s = work.State();
    for (const char* sql :
         {"DELETE FROM ProductPricePacket", "DELETE FROM PacketItem_NewDepartmentXTab", "DELETE FROM PacketItem_New",
          "DELETE FROM Packet", "INSERT INTO Packet (PacketNumber, Text, Description) VALUES (1, 'Full board', '')",
          "INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
          " VALUES (1, 30, 0, '2020-01-01 00:00:00', '2030-12-31 00:00:00'),"
          " (1, 30, 1, '2020-01-01 00:00:00', '2030-12-31 00:00:00'),"
          " (1, 30, 2, '2020-01-01 00:00:00', '2030-12-31 00:00:00')"})
        s->Execute(QString::fromLatin1(sql));
    for (int item = 1; item <= kItems; ++item) {
        s->Execute(QStringLiteral("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, Time,"
                                  " PriceOverwrite, SortNumber) VALUES (%1, 1, %2, '%3:00', 10, %1)")
                       .arg(item)
                       .arg(49 + item)
                       .arg(6 + 5 * item, 2, 10, QLatin1Char('0')));
        s->Execute(QStringLiteral("INSERT INTO PacketItem_NewDepartmentXTab (PacketItemNumber, FK_Department, Type)"
                                  " VALUES (%1, 5, 0)")
                       .arg(item));
    }
    work.Commit();
}

TArrangementBooking Booking()
{
    TArrangementBooking b;
    b.ReferenceNumber = 100;
    b.LineNumber = 7000;
    b.HotelNumber = 1;
    b.ProductNumber = 30;
    b.Persons = 2;
    b.Rooms = 1;
    b.First = kArrival;
    b.Last = kArrival.addDays(kNights);
    return b;
}

void GeneratePacketYear(benchmark::State& ABench)
{
    for (auto _ : ABench) {
        TDbState* state = TXState::Get(QStringLiteral("bench_arrangement_generation"), nullptr, true);
        const int lines = TArrangementGenerator::Generate(*state, Booking());
        TXState::Drop(state, false);
        if (lines != (kNights + 1) * kItems)
            ABench.SkipWithError("not one line per day and item");
    }
}

// The raw row's four INSERTs, prepared once on each connection by the client
// path the program's own statements take (BenchRawClient.h).
struct TRawPacketLines {
    TRawClient Client;
    TRawStatement Line, Person, Room, Department;

    explicit TRawPacketLines(const QSqlDatabase& ADb)
        : Client(ADb),
          Line(Client,
               QStringLiteral(
                   "INSERT INTO ArrangementLines (Date, Time, WareNumber, Pieces, WareText, Price, TotalPrice,"
                   " PacketItemNumber, PacketItemWareNumber, PacketItemTime, PacketItemPrice, PacketItemWareText,"
                   " IsUserModified, IsPiecesUserModified, PiecesModifiedDiff) VALUES (:d, :t, :w, 2, 'Ware',"
                   " 10, 20, :i, :w2, :t2, 10, 'Ware', 0, 0, 0) RETURNING ArrangementLineNumber")),
          Person(Client,
                 QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber,"
                                " ReferenceNumber, GuestNumber, PlusProductLineNumber) VALUES (:l, 100, 0, 1)")),
          Room(Client, QStringLiteral("INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber,"
                                      " PacketItemNumber, PlusProductLineNumber) VALUES (:l, 7000, :i, 0)")),
          Department(Client, QStringLiteral("INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber,"
                                            " FK_DepartmentNumber) VALUES (:l, 5)"))
    {
    }
};

void RawGeneratePacketYear(benchmark::State& ABench)
{
    for (auto _ : ABench) {
        TDbState* state = TXState::Get(QStringLiteral("bench_arrangement_generation.Raw"), nullptr, true);
        TRawPacketLines& raw = RawKeptOn<TRawPacketLines>(state->Database());
        TRawStatement& line = raw.Line;
        TRawStatement& person = raw.Person;
        TRawStatement& room = raw.Room;
        TRawStatement& department = raw.Department;
        int lines = 0;
        for (int day = 0; day <= kNights; ++day)
            for (int item = 1; item <= kItems; ++item) {
                const QString time = QStringLiteral("%1:00").arg(6 + 5 * item, 2, 10, QLatin1Char('0'));
                line.bindValue(QStringLiteral(":d"), kArrival.addDays(day).toString(QStringLiteral("yyyyMMdd")));
                line.bindValue(QStringLiteral(":t"), time);
                line.bindValue(QStringLiteral(":w"), 49 + item);
                line.bindValue(QStringLiteral(":i"), item);
                line.bindValue(QStringLiteral(":w2"), 49 + item);
                line.bindValue(QStringLiteral(":t2"), time);
                Run(line);
                const int number = line.next() ? line.value(0).toInt() : 0;
                line.finish();
                person.bindValue(QStringLiteral(":l"), number);
                Run(person);
                room.bindValue(QStringLiteral(":l"), number);
                room.bindValue(QStringLiteral(":i"), item);
                Run(room);
                department.bindValue(QStringLiteral(":l"), number);
                Run(department);
                ++lines;
            }
        line.finish();
        TXState::Drop(state, false);
        if (lines != (kNights + 1) * kItems)
            ABench.SkipWithError("not one line per day and item");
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
    RegisterConference();
    InitBenchPool();
    TDatabaseSchema::Update();
    InitDatabase();
    const std::string engine = BenchEngine().toStdString();
    for (const auto& [name, function] :
         {std::pair{"RawGeneratePacketYear", &RawGeneratePacketYear}, {"GeneratePacketYear", &GeneratePacketYear}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), function)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
