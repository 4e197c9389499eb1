// Cost of a reservation search by reference number as the stored reservations
// grow: the number's range must be walked through the key, not by reading rows.
//
//   SearchByReference/<rows>: TReservationFX.SelectSearchResult for a reference
//   number (the 51 reservations around it, a head and a person each, with the
//   guest's name columns shown) on the search list's query, opened and read,
//   among <rows> stored reservation rows
//   RawSearchByReference/<rows>: the same key range and result columns (lines,
//   guest addresses, product, locks) by a plain statement prepared once on the
//   program's client path (BenchRawClient.h), every value read
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchRawClient.h"
#include "BenchReservationSearch.h"
#include "reservations/ReservationFX.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// The reservations either side of the number that the search finds too.
constexpr int kRange = 25;

// Makes the tables anew with ARows reservation rows, unless they hold that many.
void Fill(int ARows)
{
    FillSearchReservationsOnce(ARows, QStringLiteral("'Guest' || n"));
}

// A reservation in the middle of the stored ones, another on each run.
int ReservationOf(int ARows, int ARun)
{
    const int reservations = ARows / 2 - 2 * kRange;
    return kRange + 1 + (reservations / 2 + ARun * 7919) % reservations;
}

constexpr int kRowsFound = 2 * (2 * kRange + 1);
// The columns of the search's result with the guest's names shown.
constexpr int kColumns = 28;

void SearchByReference(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    Fill(rows);
    int run = 0;
    // The search list keeps its query and selects anew for every search.
    TReservationFX q;
    for (auto _ : ABench) {
        TSearchReservationCriteria criteria;
        criteria.ReferenceNo = QString::number(ReservationOf(rows, run++));
        q.Close();
        q.SelectSearchResult(criteria, QStringLiteral(";LASTNAME;FIRSTNAME;Arrival;Departure;"));
        q.Open();
        int n = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            for (int i = 0; i < kColumns; ++i)
                benchmark::DoNotOptimize(q.FieldValue(i));
            ++n;
        }
        if (n != kRowsFound)
            throw std::runtime_error("the search found another number of rows");
    }
}

void RawSearchByReference(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    Fill(rows);
    TXStateGuard work(QStringLiteral("Bench.RawReservationSearch"));
    TRawClient db(work.State()->Database());
    TRawStatement q(
        db, QStringLiteral(
                "SELECT R.ReferenceNumber, R.GuestNumber, R.AltResNo, R.Status, R.MARKETSEGMENT, R.POINTOFSALE,"
                " R.GUESTTYPE, R.PURPOSECODE, RL.RoomNumber, RL.NumberOfRooms, RL.LINENUMBER,"
                " CASE WHEN R.GuestNumber = 0 AND RL.LINENUMBER IS NOT NULL THEN RL.Adults ELSE R.Adults END,"
                " CASE WHEN R.GuestNumber = 0 AND RL.LINENUMBER IS NOT NULL THEN RL.Children1 ELSE R.Children1 END,"
                " CASE WHEN R.GuestNumber = 0 AND RL.LINENUMBER IS NOT NULL THEN RL.Children2 ELSE R.Children2 END,"
                " CASE WHEN R.GuestNumber = 0 AND RL.LINENUMBER IS NOT NULL THEN RL.ArrivalDate || ' ' ||"
                " RL.ArrivalTime ELSE R.ArrivalDate || ' ' || R.ArrivalTime END,"
                " CASE WHEN R.GuestNumber = 0 AND RL.LINENUMBER IS NOT NULL THEN RL.DepartureDate || ' ' ||"
                " RL.DepartureTime ELSE R.DepartureDate || ' ' || R.DepartureTime END,"
                " COALESCE(P1.ProductName, ''), RM.AllotmentNumber, RM.CancellationNumber, RA.LASTNAME,"
                " RA.FIRSTNAME, RA.PHONE, RA.DoAnonymize, RA.AddressAnonymized, RA.AddressNumber, RA.LINK,"
                " R.ReservationCreateDate, (SELECT COUNT(*) FROM LockedReservations LR WHERE LR.ReferenceNumber ="
                " R.ReferenceNumber AND LR.GuestNumber = R.GuestNumber)"
                " FROM Reservations R INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = R.ReferenceNumber"
                " AND RM.REFERENCENUMBER BETWEEN :c AND :d"
                " LEFT OUTER JOIN ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = R.ReferenceNumber"
                " AND RLX.GuestNumber = R.GuestNumber"
                " LEFT OUTER JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER"
                " LEFT OUTER JOIN Products P1 ON P1.ProductNumber = R.ProductNumber"
                " LEFT OUTER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                " LEFT OUTER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                " WHERE R.ReferenceNumber BETWEEN :a AND :b ORDER BY R.ReferenceNumber DESC, R.GuestNumber"));
    int run = 0;
    for (auto _ : ABench) {
        const int reference = ReservationOf(rows, run++);
        q.bindValue(QStringLiteral(":a"), reference - kRange);
        q.bindValue(QStringLiteral(":b"), reference + kRange);
        q.bindValue(QStringLiteral(":c"), reference - kRange);
        q.bindValue(QStringLiteral(":d"), reference + kRange);
        Run(q);
        int n = 0;
        while (q.next()) {
            for (int i = 0; i < kColumns; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++n;
        }
        if (n != kRowsFound)
            throw std::runtime_error("the raw read found another number of rows");
    }
    q.finish();
    work.Commit();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // By size first, so that the rows are stored once for both rows of a size.
    for (const int rows : {1000, 10000, 100000, 1000000})
        for (const auto& [name, fn] :
             {std::pair{"RawSearchByReference", &RawSearchByReference}, {"SearchByReference", &SearchByReference}})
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
