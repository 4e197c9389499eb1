// Cost of loading the restaurant tables overview for one day, 300 tables of which
// 200 are booked, each booking with its open table folio and three postings:
//
//   LoadTablesDay/300: TTable::LoadData (the tables with their bookings and the
//   bookings without a table, through their procedures) and TTable::UpdateSaldo
//   (the folios' balances in one grouped read)
//   RawLoadTablesDay/300: the same three statements on the program's client path
//   (BenchRawClient.h), the two of the day prepared once, their rows read into
//   plain vectors and the balances put on the rows
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "conference/RegisterConference.h"
#include "core/CodeTexts.h"
#include "core/Currency.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/store/RegisterStore.h"
#include "restaurant/RestaurantDay.h"
#include "restaurant/Table.h"
#include "restaurant/procedures/TablesProcedures.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// Fills a restaurant day with tables, bookings, folios and postings, then times loading it through
// TTable and through plain statements. Both benchmarks call InitDatabase first and share its rows,
// the day and the status set, so their times cover the same data. Each leaves a row count and a
// balance total as counters, by which the two results can be compared. The schema has to be up to
// date before either runs, which main sees to.
constexpr int kBookings = 200;
const QDate kDay(2028, 3, 1);
const TReservationStatusSet kStatuses{rsConfirmed, rsProvisional, rsGuaranteed, rsInhouse};

// Refills the tables only when the number of tables differs from the last fill, so repetitions and
// the second benchmark reuse the stored rows. All inserts share one unit of work. The same number
// i is used for a booking's reservation, address, conference line, table and folio, which is what
// joins them; with 300 tables and 200 bookings, 100 tables stay free.
void InitDatabase(int ATables)
{
    static int tables = 0;
    if (tables == ATables)
        return;
    tables = ATables;
    TXStateGuard work(QStringLiteral("Bench.TablesOverview"));
    TDbState* s = work.State();
    // The inserts below use fixed numbers, so rows kept in a database from an earlier run have to
    // go first. Linking rows are deleted before the rows they refer to, such as Transactions
    // before Folios and ConferenceRooms before ConferenceRoomTypes.
    for (const char* table : {"Transactions", "FolioRestResTableChairsXTab", "Folios", "ReservationAddressXTab",
                              "ReservationAddress", "ReservationConferenceLine", "Reservations", "ReservationMain",
                              "ConferenceRooms", "ConferenceRoomTypes", "Accounts"})
        s->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    s->Execute(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType) VALUES (1000, 5)"));
    s->Execute(
        QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber, SortNumber)"
                       " VALUES (3, 'T', 'Tables', 1, 1)"));
    s->Execute(BenchNumbers(ATables)
               + QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, ChairNumber, Name,"
                                " HotelNumber, ConferenceRoomTypeNumber, Istable, TableDate, MarkAsDeleted)"
                                " SELECT i, i, 0, 'Table', 1, 3, 1, '%1', 0 FROM n")
                     .arg(kDay.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))));
    // The booking lines hold their dates as 20280301, the form Bind gives :Day, while TableDate
    // above is written with dashes, as in :TableDay.
    const QString day = kDay.toString(QStringLiteral("yyyyMMdd"));
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER,"
                                " ReservationType) SELECT i, 1, 1, 0 FROM n"));
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT,"
                                " POINTOFSALE) SELECT i, 0, 5, 1, 1 FROM n"));
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, PHONE)"
                                " SELECT i, 1, 'Guest', '555' FROM n"));
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                " REFERENCENUMBER) SELECT i, 1, 0, i FROM n"));
    // Every booked table at 19:00, every third one after midnight too (the
    // evening's), each line with its open table folio.
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber,"
                                " GuestNo, ConferenceRoomNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                                " DepartureTime, TableBooking, TableStatus, Adults, Children1, Children2,"
                                " NumberOfRooms) SELECT i, i, 0, i, '%1', '19:00', '%1', '21:00', 1, 5, 2, 1, 0, 1"
                                " FROM n")
                     .arg(day));
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                " GuestNumber) SELECT i, 1, 1, i, 0 FROM n"));
    s->Execute(BenchNumbers(kBookings)
               + QStringLiteral("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber,"
                                " TableNumber, ChairNumber) SELECT i, i, i, 0 FROM n"));
    // The remainder spreads 600 postings evenly, three to a folio: i = 200, 400 and 600 all go to
    // folio 1, with prices 14, 11 and 15. Over i from 1 to 600 the prices, 10 to 16, add up to
    // 7800.
    s->Execute(BenchNumbers(3 * kBookings)
               + QStringLiteral(
                     "INSERT INTO Transactions (TransactionNumber, FolioNumber, AccountNumber,"
                     " CurrencyNumber, DateStamp, Debit, GlobalTransactionNumber,"
                     " OriginalGlobalTransactionNumber, MovedDeleted, Payment, Pieces, PriceOverwrite,"
                     " ShowOnBillFlag, UserIDNumber, WareNumber, HotelCustomerNumber, FK_DepartmentNumber,"
                     " RealDateTimeforTransaction, TextOverwrite)"
                     " SELECT i, 1 + i % %1, 1000, 0, '%2', 1, i, i, 0, 0, 1, 10 + i % 7, 1, 1, 1, 1, 1, '%2', 'Line'"
                     " FROM n")
                     .arg(kBookings)
                     .arg(kDay.toString(QStringLiteral("yyyy-MM-dd 12:00:00"))));
    work.Commit();
    // The statistics are gathered in a unit of work of their own, after the rows are committed, so
    // that the query planner knows the new table sizes before anything is timed.
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
}

// One TTable serves every pass, so its construction is not timed. Summing the balances is inside
// the loop, as it is in the raw run.
void LoadTablesDay(benchmark::State& ABench)
{
    InitDatabase(static_cast<int>(ABench.range(0)));
    TTable table;
    double balance = 0;
    for (auto _ : ABench) {
        // The "-1", the statuses and the day match what the raw run passes to its statements; a
        // change here has to be made there too.
        table.LoadData(QStringLiteral("-1"), kStatuses, kDay, false, false, QString(), QString());
        table.UpdateSaldo();
        // Starts again on each pass, so the counter shows one load's total and does not grow with
        // the iteration count.
        balance = 0;
        for (table.List().First(); !table.List().Eof(); table.List().Next())
            balance += table.List().FieldByName(QStringLiteral("Balance")).value<TCurrency>().ToDouble();
    }
    ABench.counters["rows"] = table.List().RecordCount() + table.ListNotAllocated().RecordCount();
    ABench.counters["balance"] = balance;
}

// Reads every row of the statement into plain rows.
std::vector<QVariantList> ReadAll(TRawStatement& AQ)
{
    Run(AQ);
    std::vector<QVariantList> rows;
    // Values are read by position, so the statement has to return its columns in the order of
    // TablesDatasetColumns.
    const int columns = static_cast<int>(TablesDatasetColumns().size());
    while (AQ.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << AQ.value(i);
        rows.push_back(std::move(row));
    }
    // Releases the result, so that the prepared statement can be bound and run again on the next
    // pass.
    AQ.finish();
    return rows;
}

// Binds the day's values for either statement; :TableDay is bound only for the one that lists the
// tables. For 1 March 2028, :Day is 20280301, :NextDay 20280302 and :TableDay 2028-03-01.
void Bind(TRawStatement& AQ, bool AOfTable)
{
    AQ.bindValue(QStringLiteral(":Day"), kDay.toString(QStringLiteral("yyyyMMdd")));
    AQ.bindValue(QStringLiteral(":NextDay"), kDay.addDays(1).toString(QStringLiteral("yyyyMMdd")));
    AQ.bindValue(QStringLiteral(":DayStart"), RestaurantDayStart());
    if (AOfTable)
        AQ.bindValue(QStringLiteral(":TableDay"), kDay.toString(QStringLiteral("yyyy-MM-dd")));
}

// Prepares the two day statements before the loop, then on each pass reads both, collects the
// folio numbers, fetches their balances in one statement and writes them into the rows.
void RawLoadTablesDay(benchmark::State& ABench)
{
    InitDatabase(static_cast<int>(ABench.range(0)));
    const QString statuses = ReservationStatusToCSV(kStatuses);
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement unallocated(client, TablesDatasetStatement(false, statuses, QString(), QStringLiteral("-1")));
    TRawStatement tables(client, TablesDatasetStatement(true, statuses, QString(), QStringLiteral("-1")));
    // The rows are plain lists without column names, so both positions are looked up once here and
    // not for every row.
    const int folioColumn = static_cast<int>(TablesDatasetColumns().indexOf(QStringLiteral("FolioNumber")));
    const int balanceColumn = static_cast<int>(TablesDatasetColumns().indexOf(QStringLiteral("Balance")));
    double balance = 0;
    size_t count = 0;
    for (auto _ : ABench) {
        Bind(unallocated, false);
        const std::vector<QVariantList> free = ReadAll(unallocated);
        Bind(tables, true);
        std::vector<QVariantList> rows = ReadAll(tables);
        QStringList folios;
        for (const QVariantList& row : rows)
            if (row.at(folioColumn).toInt() > 0)
                folios << row.at(folioColumn).toString();
        // The folio numbers are part of the text, so this statement is made on each pass and
        // marked for a single use, unlike the two prepared above.
        TRawStatement balances(client,
                               QStringLiteral("SELECT Folios.FolioNumber, GetFolioBalance(Folios.FolioNumber) FROM"
                                              " Folios WHERE Folios.FolioNumber IN (%1)")
                                   .arg(folios.join(QLatin1Char(','))),
                               TRawUse::Once);
        Run(balances);
        QHash<int, double> byFolio;
        while (balances.next())
            byFolio.insert(balances.value(0).toInt(), balances.value(1).toDouble());
        balance = 0;
        for (QVariantList& row : rows)
            if (row.at(folioColumn).toInt() > 0) {
                // A folio that the balance query did not return gets 0, the default of
                // QHash::value.
                row[balanceColumn] = byFolio.value(row.at(folioColumn).toInt());
                balance += row.at(balanceColumn).toDouble();
            }
        count = rows.size() + free.size();
    }
    ABench.counters["rows"] = double(count);
    ABench.counters["balance"] = balance;
}

} // namespace

} // namespace vendrix

// Runs the registrations before the schema update, and the update before the benchmarks, because
// InitDatabase deletes from and inserts into tables that must already exist.
int main(int argc, char** argv)
{
    using namespace vendrix;
    // Qt needs the application object before it can load the SQL driver plugins, so it comes ahead
    // of the pool.
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterStore();
    // The arrangement text of a booking is the conference area's function.
    RegisterConference();
    RegisterTablesProcedures();
    InitBenchPool();
    TDatabaseSchema::Update();
    const std::string engine = BenchEngine().toStdString();
    const auto add = [&](const char* AName, void (*AFunction)(benchmark::State&)) {
        // The engine becomes part of the name, which keeps SQLite and PostgreSQL results apart
        // when they are compared.
        benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
            ->Arg(300)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    // Registered first, the raw run normally does the filling; LoadTablesDay then finds the same
    // table count and skips it. The filling happens outside the timed loops either way.
    add("RawLoadTablesDay", RawLoadTablesDay);
    add("LoadTablesDay", LoadTablesDay);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
