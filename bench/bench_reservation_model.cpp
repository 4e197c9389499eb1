// Cost of the in-memory reservation against plain statements on the same rows.
//
//   LoadReservation/100: a reservation of 100 room booking lines, a person on
//   each with a guest address and a note, opened in a unit of work under the
//   head's row lock with its persons, notes, addresses and lines
//   RawLoadReservation/100: the same SELECTs prepared once on the client path
//   the program's own statements take (BenchRawClient.h), each row's values
//   taken into a list, as any loader keeps them
//   SaveReservation/100: every line of the opened reservation given a new price,
//   written back in one unit of work (with the reading again that the write-back
//   ends with) and committed; the open before is not counted
//   RawSaveReservation/100: the same UPDATEs prepared once and the head and its
//   persons read again (the head under its row lock on PostgreSQL), as the
//   write-back ends, in one transaction
//   SaveReservationVsRaw/100: both saves in turns in one process (the open before
//   ours untimed), whose counter Ratio is the median of ours over the raw median
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "BenchSchema.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "reservations/RegisterReservations.h"
#include "reservations/model/MainReservation.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationNotesDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/SystemDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <benchmark/benchmark.h>
#include <memory>

namespace vendrix {

namespace {

constexpr int kReference = 1;

QString Numbers(int AN)
{
    return QStringLiteral("WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1)").arg(AN);
}

void Fill(int ALines)
{
    static int filled = -1;
    if (filled == ALines)
        return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterSettings();
        RegisterReservations();
        InitBenchPool();
    }
    TXStateGuard work(QStringLiteral("Bench.ReservationModel"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s,
                      {&c.Reservations(), &c.ReservationMain(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(),
                       &c.ReservationNotes(), &c.ReservationAddress(), &c.ReservationAddressXTab(), &c.RoomTypes(),
                       &c.System(), &c.IdentityFields(), &c.HotelSetup(), &c.Customer()});
    s->Execute("INSERT INTO System (Number, SystemDate) VALUES (1, '20260517')");
    s->Execute("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel)"
               " VALUES (1, 1, 1, 11)");
    s->Execute("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate, Status, Adults)"
               " VALUES (1, 0, '20260515', '20260519', 1, 1)");
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
                                " ArrivalTime, DepartureTime, Status, Adults, Price, TotalPrice) SELECT 1, n,"
                                " '20260515', '20260519', '14:00', '11:00', 1, 1, 100, 400 FROM seq"));
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO ReservationRoomline (LINENUMBER, ScreenLine, BookedTypeNumber,"
                                " ArrivalDate, DepartureDate, ArrivalTime, DepartureTime, NumberOfRooms, Adults,"
                                " Children1, Children2, Price, TotalPrice, ProductNumber) SELECT n, n, 11, '20260515',"
                                " '20260519', '14:00', '11:00', 1, 1, 0, 0, 100, 400, 1 FROM seq"));
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                " SELECT 1, n, n FROM seq"));
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME) SELECT n, 1,"
                                " 'Guest' FROM seq"));
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER,"
                                " AddressTypeNumber, ADDRESSNUMBER) SELECT 1, n, 1, n FROM seq"));
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
                                " FK_HotelCustomerNumber, Text) SELECT 1, n, 1, 0, 'Note' FROM seq"));
    s->Execute("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (11, 1, 'DBL', 'Double')");
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    THotelSetupTX::SystemDateReload();
    filled = ALines;
}

// The reservation opened with its lines in the unit of work.
void Open(TMainReservation& AReservation, int ALines)
{
    AReservation.SetSearchReferenceNumber(kReference);
    AReservation.Open();
    if (!AReservation.Active() || AReservation.Guest().Count() != ALines + 1 || !AReservation.Guest().GotoGuest(1)
        || !AReservation.Guest().RoomlinesExists())
        throw std::runtime_error("the reservation did not load");
}

// Every line given a new price, written back with the reading again that follows
// it, and committed.
void Save(TMainReservation& AReservation, TXStateGuard& AWork, int ARun)
{
    TRoomBookingLine& roomLines = AReservation.Guest().RoomLine();
    for (roomLines.First(); !roomLines.IsEOF(); roomLines.Next()) {
        roomLines.Edit();
        roomLines.SetPrice(TCurrency::FromDouble(100 + ARun % 50));
        roomLines.Post();
    }
    AReservation.ApplyUpdates();
    AWork.Commit();
}

void LoadReservation(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    for (auto _ : ABench) {
        TXStateGuard work(QStringLiteral("Bench.ReservationModel.Load"));
        TMainReservation reservation(work.State());
        Open(reservation, lines);
        benchmark::DoNotOptimize(reservation.Guest().RoomLine().LineCount());
        work.Rollback();
    }
}

void SaveReservation(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    int run = 0;
    for (auto _ : ABench) {
        ++run;
        // The load before the change is the load measured above; the save is the
        // change, its write-back with the reading again that follows it, and the commit.
        ABench.PauseTiming();
        auto work = std::make_unique<TXStateGuard>(QStringLiteral("Bench.ReservationModel.Save"));
        auto reservation = std::make_unique<TMainReservation>(work->State());
        Open(*reservation, lines);
        ABench.ResumeTiming();
        Save(*reservation, *work, run);
        ABench.PauseTiming();
        reservation.reset();
        work.reset();
        ABench.ResumeTiming();
    }
}

// A connection of its own to the same database, for the plain statements.
QSqlDatabase RawConnection()
{
    const QString name = QStringLiteral("bench_reservation_model_raw");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::cloneDatabase(TXState::GetDefaultState()->Database(), name);
    if (!db.open())
        throw std::runtime_error("the raw connection did not open");
    return db;
}

// The head under its row lock on PostgreSQL, and its persons, as the open reads
// them and the write-back reads them again.
QString HeadSQL()
{
    return QStringLiteral("SELECT * FROM ReservationMain WHERE REFERENCENUMBER = :r")
           + (BenchEngine() == QStringLiteral("postgres") ? " FOR UPDATE" : "");
}

QString PersonsSQL()
{
    return QStringLiteral("SELECT Reservations.*, COALESCE((SELECT MIN(X.LINENUMBER) FROM ReservationRoomLineXTab X"
                          " WHERE X.ReferenceNumber = Reservations.ReferenceNumber AND X.GuestNumber ="
                          " Reservations.GuestNumber), 0) AS LineNumber, 0 AS MarkedForBW FROM Reservations"
                          " WHERE Reservations.ReferenceNumber = :r");
}

// Every row of a reading, each value taken into a list, as any loader keeps them.
int ReadAll(TRawStatement& AQuery)
{
    AQuery.bindValue(QStringLiteral(":r"), kReference);
    Run(AQuery);
    int rows = 0;
    const int columns = AQuery.columns();
    while (AQuery.next()) {
        QVariantList row(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = AQuery.value(i);
        benchmark::DoNotOptimize(row);
        ++rows;
    }
    return rows;
}

void RawLoadReservation(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    QSqlDatabase db = RawConnection();
    const QStringList statements{
        HeadSQL(),
        PersonsSQL(),
        QStringLiteral("SELECT * FROM ReservationNotes WHERE ReferenceNumber = :r"),
        QStringLiteral("SELECT * FROM ReservationAddressXTab WHERE REFERENCENUMBER = :r"),
        QStringLiteral("SELECT A.* FROM ReservationAddress A INNER JOIN ReservationAddressXTab X ON"
                       " X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = :r"),
        QStringLiteral("SELECT ReservationRoomline.*, X.ReferenceNumber, X.GuestNumber FROM ReservationRoomline"
                       " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = ReservationRoomline.LINENUMBER"
                       " WHERE X.ReferenceNumber = :r"),
        QStringLiteral("SELECT * FROM ReservationRoomLineXTab WHERE ReferenceNumber = :r"),
    };
    TRawClient client(db);
    std::vector<std::unique_ptr<TRawStatement>> queries;
    for (const QString& sql : statements)
        queries.push_back(std::make_unique<TRawStatement>(client, sql));
    for (auto _ : ABench) {
        // The reads end the transaction with the last of them: they change nothing.
        client.Begin();
        int n = 0;
        for (auto& q : queries) {
            if (q == queries.back())
                client.CommitWithNext();
            n += ReadAll(*q);
        }
        client.Commit();
        if (n < 5 * lines)
            throw std::runtime_error("the raw reads found too few rows: " + std::to_string(n));
    }
    for (auto& q : queries)
        q->finish();
}

// The raw save's statements, prepared once: the price UPDATE and the reading
// again of the head (under its row lock on PostgreSQL) and its persons that the
// write-back ends with.
struct TRawSave {
    TRawClient Client;
    TRawStatement Update;
    TRawStatement Head;
    TRawStatement Persons;

    explicit TRawSave(const QSqlDatabase& ADb)
        : Client(ADb),
          Update(Client, QStringLiteral("UPDATE ReservationRoomline SET Price = :p WHERE LINENUMBER = :l")),
          Head(Client, HeadSQL()), Persons(Client, PersonsSQL())
    {
    }
    void Finish()
    {
        Update.finish();
        Head.finish();
        Persons.finish();
    }
};

// The same prices by the UPDATE prepared once, the head and its persons read
// again, in one transaction whose COMMIT goes with the last reading.
void RawSave(TRawSave& ASave, int ALines, int ARun)
{
    ASave.Client.Begin();
    for (int line = 1; line <= ALines; ++line) {
        ASave.Update.bindValue(QStringLiteral(":p"), 100 + ARun % 50);
        ASave.Update.bindValue(QStringLiteral(":l"), line);
        Run(ASave.Update);
    }
    if (ReadAll(ASave.Head) != 1)
        throw std::runtime_error("the raw save read another reservation again");
    ASave.Client.CommitWithNext();
    if (ReadAll(ASave.Persons) != ALines + 1)
        throw std::runtime_error("the raw save read another reservation again");
    ASave.Client.Commit();
}

void RawSaveReservation(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    QSqlDatabase db = RawConnection();
    TRawSave save(db);
    int run = 0;
    for (auto _ : ABench) {
        ++run;
        RawSave(save, lines, run);
    }
    save.Finish();
}

// Ours and the raw save in turns; the open before ours and the freeing after it
// are untimed.
void SaveReservationVsRaw(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    QSqlDatabase db = RawConnection();
    TRawSave save(db);
    int run = 0;
    std::unique_ptr<TXStateGuard> work;
    std::unique_ptr<TMainReservation> reservation;
    const TBenchSide raw{[&] { RawSave(save, lines, run); }, [&] { ++run; }};
    const TBenchSide ours{[&] { Save(*reservation, *work, run); },
                          [&] {
                              ++run;
                              reservation.reset();
                              work.reset();
                              work = std::make_unique<TXStateGuard>(QStringLiteral("Bench.ReservationModel.Save"));
                              reservation = std::make_unique<TMainReservation>(work->State());
                              Open(*reservation, lines);
                          }};
    Alternate(ABench, raw, ours);
    reservation.reset();
    work.reset();
    save.Finish();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    for (const auto& [name, fn] : {std::pair{"RawLoadReservation", &RawLoadReservation},
                                   {"LoadReservation", &LoadReservation},
                                   {"RawSaveReservation", &RawSaveReservation},
                                   {"SaveReservation", &SaveReservation}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Arg(100)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    RegisterAlternating("SaveReservationVsRaw", SaveReservationVsRaw, 100)->Arg(100);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
