// Cost of opening a room folio's reservation as the stored reservations grow: the
// folio's reads must find the reservation through its keys, not by walking rows.
//
//   FolioReservationOpen/<rows>: a folio's reservation objects made anew for a
//   head, its read copy (TReservationFX.SelectForFolio) and its editable copy
//   (Select4Folio) opened together (one message on PostgreSQL), the head's row
//   asked CanCheckout (the group's counts), the editable copy read, among <rows>
//   stored reservation rows (a head and a person in house per reservation, both
//   on one room booking line)
//   RawFolioReservationOpen/<rows>: the same rows by plain statements prepared
//   once on the program's client path (BenchRawClient.h), on the program's read
//   connection; on PostgreSQL the four reads go in one message, one round trip,
//   so that the row is the least the opening could cost
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/RegisterReservations.h"
#include "reservations/ReservationFX.h"
#include "reservations/procedures/ReservationFunctions.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationMeetingXTabDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/SystemDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

QString Numbers(int AN)
{
    return QStringLiteral("WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1)").arg(AN);
}

// Makes the tables anew with ARows reservation rows, unless they hold that many.
void Fill(int ARows)
{
    static int filled = -1;
    if (filled == ARows)
        return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterSettings();
        RegisterReservations();
        InitBenchPool();
    }
    TXStateGuard work(QStringLiteral("Bench.FolioReservation"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s,
                      {&c.Reservations(), &c.ReservationMain(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(),
                       &c.ReservationReservationXtab(), &c.ReservationMeetingXTab(), &c.System()});
    if (s->Dialect().Provider() == TDbProvider::PostgreSQL)
        for (const TSqlFunction& function : ReservationFunctions())
            s->Execute(function.PostgreSQLCreate);
    const int reservations = ARows / 2;
    s->Execute("INSERT INTO System (Number, SystemDate) VALUES (1, '20260517')");
    s->Execute(Numbers(reservations)
               + QStringLiteral(" INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                                " FkCustomerHotel) SELECT n, 1, 1, 11 FROM seq"));
    s->Execute(Numbers(ARows)
               + QStringLiteral(" INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
                                " Status, VOUCHER) SELECT (n + 1) / 2, (n + 1) % 2, '20260515', '20260519', 5, 'V'"
                                " FROM seq"));
    s->Execute(Numbers(reservations)
               + QStringLiteral(" INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber,"
                                " NumberOfRooms) SELECT n, '20260515', '20260519', n % 300 + 1, 1 FROM seq"));
    s->Execute(Numbers(ARows)
               + QStringLiteral(" INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                " SELECT (n + 1) / 2, (n + 1) % 2, (n + 1) / 2 FROM seq"));
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    THotelSetupTX::SystemDateReload();
    filled = ARows;
}

// A reservation in the middle of the stored ones, another on each run.
int ReservationOf(int ARows, int ARun)
{
    const int reservations = ARows / 2;
    return 1 + (reservations / 2 + ARun * 7919) % reservations;
}

void FolioReservationOpen(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    Fill(rows);
    int run = 0;
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    for (auto _ : ABench) {
        const int reference = ReservationOf(rows, run++);
        TReservationFX read;
        read.Properties().SetReferenceNumber(reference);
        read.Properties().SetGuestNumber(0);
        read.SelectForFolio();
        TReservationFX edit;
        edit.Properties().SetReferenceNumber(reference);
        edit.Properties().SetGuestNumber(0);
        edit.Select4Folio();
        TBaseQuery::OpenTogether({&read, &edit});
        if (read.IsEmpty())
            throw std::runtime_error("the folio's reservation has no rows");
        TResultCodeFolio code = rcfNone;
        read.CanCheckout(
            code, 0, 0,
            static_cast<TEarlyCheckOutStatus>(read.FieldByName(QStringLiteral("EarlyCheckoutType")).toInt()), false);
        if (code != rcfSubReservationExist)
            throw std::runtime_error("the head with a person in house may not check out");
        int n = 0;
        for (edit.First(); !edit.Eof(); edit.Next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
    // The statements one opening sends.
    ABench.counters["statements"] = double(TBaseQuery::StatementsRunOnThisThread() - before)
                                    / double(std::max<qint64>(ABench.iterations(), 1));
}

void RawFolioReservationOpen(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    Fill(rows);
    // On the connection the program reads on, outside a unit of work as its reads are.
    TRawClient db(TXState::GetDefaultState()->Database());
    TRawStatement read(
        db,
        QStringLiteral("SELECT R.ReferenceNumber, R.GuestNumber, R.Status, R.CREDITMAX, R.VOUCHER, R.DepartureDate,"
                       " M.HOTELNUMBER, M.FkCustomerHotel, (SELECT COUNT(*) FROM ReservationRoomLineXTab X"
                       " WHERE X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber),"
                       " (SELECT MAX(L.DepartureDate) FROM ReservationRoomline L INNER JOIN ReservationRoomLineXTab X"
                       " ON X.LINENUMBER = L.LINENUMBER WHERE X.ReferenceNumber = R.ReferenceNumber"
                       " AND X.GuestNumber = R.GuestNumber)"
                       " FROM Reservations R INNER JOIN ReservationMain M ON M.REFERENCENUMBER = R.ReferenceNumber"
                       " WHERE R.ReferenceNumber = :r AND R.GuestNumber = 0"));
    TRawStatement group(db, QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = :r"
                                           " AND COALESCE(ArrivalDate, '') <> ''"));
    TRawStatement persons(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM ReservationRoomLineXTab X"
                                             " WHERE X.ReferenceNumber = :r AND X.GuestNumber > 0),"
                                             " (SELECT COUNT(*) FROM Reservations P WHERE P.ReferenceNumber = :r"
                                             " AND P.GuestNumber > 0 AND P.Status < 6)"));
    TRawStatement edit(db, QStringLiteral("SELECT METHODOFPAYMENT, VOUCHER, CREDITMAX, ReferenceNumber, GuestNumber"
                                          " FROM Reservations WHERE ReferenceNumber = :r AND GuestNumber = 0"));
    int run = 0;
    for (auto _ : ABench) {
        const int reference = ReservationOf(rows, run++);
        for (TRawStatement* q : {&read, &group, &persons, &edit})
            q->bindValue(QStringLiteral(":r"), reference);
        TRawStatement::ExecTogether(db, {&read, &group, &persons, &edit});
        int n = 0;
        for (TRawStatement* q : {&read, &group, &persons, &edit})
            while (q->next())
                ++n;
        if (n != 4)
            throw std::runtime_error("the raw reads found no single row each");
    }
    for (TRawStatement* q : {&read, &group, &persons, &edit})
        q->finish();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // By size first, so that the rows are stored once for both rows of a size.
    for (const int rows : {1000, 1000000})
        for (const auto& [name, fn] : {std::pair{"RawFolioReservationOpen", &RawFolioReservationOpen},
                                       {"FolioReservationOpen", &FolioReservationOpen}})
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(rows)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
