// Cost of rebuilding one customer's order book as the folio store grows: the
// customer's billed sale lines must be found through its addresses and folios,
// not by walking the stored lines.
//
//   MadeOrderBook/<lines>: TCustomerOrderBookFX::MadeOrderBook for a customer with
//   50 folios (four sales each, every sale a shown line and its revenue
//   counter-line, all on one bill per folio) among <lines> stored lines, in a unit
//   of work that is committed
//   RawMadeOrderBook/<lines>: the same reads (billed lines with their nets, the
//   reservation guests) and the same delete and inserts by plain statements
//   prepared once on the program's client path (BenchRawClient.h), summed the
//   same way, in one transaction
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the whole schema is made there with every update step.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "customers/orderbook/CustomerOrderBookFX.h"
#include "customers/procedures/OrderBookProcedures.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "folio/FolioStoreService.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <map>
#include <tuple>

namespace vendrix {

namespace {

constexpr int kCustomer = 1001;
constexpr int kCustomerFolios = 50;
constexpr int kLinesPerFolio = 8;
constexpr int kRowsMade = kCustomerFolios * 3; // rooms, restaurant and other per folio

// Makes the tables anew with ALines stored lines, unless they hold that many.
void Fill(int ALines)
{
    static int filled = -1;
    if (filled == ALines)
        return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterSchema();
        RegisterSettings();
        RegisterOrderBookProcedures();
        InstallFolioStoreService();
        InitBenchPool();
        // The whole schema with every update step: the indexes a hotel's
        // database has.
        TDatabaseSchema::Update();
    }
    TXStateGuard work(QStringLiteral("Bench.OrderBook"));
    TDbState* s = work.State();
    // Emptied with their numbering started again: the rows below are numbered
    // from 1 and refer to each other so.
    const QString tables = QStringLiteral("CustomerOrdreBook, InvoiceTransactionXTab, Invoice, Transactions, Folios,"
                                          " Reservations, ReservationAddress, Products, Ware, Waregroups, Accounts");
    if (s->Dialect().Provider() == TDbProvider::PostgreSQL) {
        s->Execute(QStringLiteral("TRUNCATE ") + tables + QStringLiteral(" RESTART IDENTITY"));
    } else {
        for (const QString& table : tables.split(QStringLiteral(", ")))
            s->Execute(QStringLiteral("DELETE FROM ") + table);
        s->Execute(QStringLiteral("DELETE FROM sqlite_sequence"));
    }
    const int folios = ALines / kLinesPerFolio;
    s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, Balance, AccountText) VALUES (1000, 5, 0, 'Debtor'),"
               " (2000, 3, 1, 'Revenue')");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, WareType, SortNumber) VALUES (1, 2, 0, 1),"
               " (2, 0, 2, 2), (3, 0, 1, 3)");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Arrangement, Payment, SortNumber, WareName)"
               " VALUES (1, 1, 0, 0, 1, 'Room'), (2, 2, 0, 0, 2, 'Dinner'), (3, 3, 0, 0, 3, 'Parking')");
    // Address 1 is the customer's; the other folios bill to 997 other customers.
    s->Execute(BenchNumbers(998)
               + QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, LINK, ContactpersonCustomerNumber,"
                                " LASTNAME) SELECT i, CASE WHEN i = 1 THEN %1 ELSE 2000 + i END, 0, 'Guest' FROM n")
                     .arg(kCustomer));
    s->Execute(BenchNumbers(folios)
               + QStringLiteral("INSERT INTO Folios (ReservationAddressNumber, HotelCustomerNumber, ReferenceNumber,"
                                " GuestNumber, OpenFolio) SELECT CASE WHEN i <= %1 THEN 1 ELSE 2 + i % 997 END, 11,"
                                " i, 1, 0 FROM n")
                     .arg(kCustomerFolios));
    s->Execute(BenchNumbers(folios)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT, Adults,"
                                " Children1, Children2, ArrivalDate) SELECT i, 1, 1, 1 + i % 3, 2, 0, 0,"
                                " '20260517' FROM n"));
    // Per folio four sales: two nights, a dinner and parking; each a shown debtor
    // line and its revenue counter-line.
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral("INSERT INTO Transactions (TransactionNumber, AccountNumber, CurrencyNumber, DateStamp,"
                                " OriginalDate, Debit, FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber,"
                                " MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                                " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                                " SELECT i, CASE WHEN i % 2 = 1 THEN 1000 ELSE 2000 END,"
                                " 1, '2026-05-17 10:00:00.000', '2026-05-17 10:00:00.000', i % 2, 1,"
                                " (i - 1) / %1 + 1, (i + 1) / 2, 0, (i + 1) / 2, 0, 1,"
                                " 100 + ((i - 1) % %1) / 2 * 10, '2026-05-17 10:00:00.000', i % 2, 'Sale', 1,"
                                " CASE WHEN (i - 1) % %1 < 4 THEN 1 WHEN (i - 1) % %1 < 6 THEN 2 ELSE 3 END FROM n")
                     .arg(kLinesPerFolio));
    s->Execute(BenchNumbers(folios)
               + QStringLiteral("INSERT INTO Invoice (CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                                " ReceiptNumber, ReceiptType) SELECT '2026-05-17 11:00:00.000', 11, 1, 1, i, 1"
                                " FROM n"));
    s->Execute(BenchNumbers(ALines)
               + QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                                " SELECT (i - 1) / %1 + 1, i FROM n WHERE i % 2 = 1")
                     .arg(kLinesPerFolio));
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    filled = ALines;
}

int RowsMade(TDbState* AState)
{
    QSqlQuery q(AState->Database());
    Prepare(q, QStringLiteral("SELECT COUNT(*) FROM CustomerOrdreBook WHERE CustomerNumber = %1").arg(kCustomer));
    Run(q);
    return q.next() ? q.value(0).toInt() : 0;
}

void MadeOrderBook(benchmark::State& ABench)
{
    Fill(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench) {
        TXStateGuard work(QStringLiteral("Bench.MadeOrderBook"));
        TCustomerOrderBookFX::MadeOrderBook(work.State(), QDate(), kCustomer);
        work.Commit();
    }
    TXStateGuard check(QStringLiteral("Bench.MadeOrderBook.Check"));
    if (RowsMade(check.State()) != kRowsMade)
        throw std::runtime_error("the order book has not one row per folio and kind");
    check.Commit();
}

void RawMadeOrderBook(benchmark::State& ABench)
{
    Fill(static_cast<int>(ABench.range(0)));
    // One connection for the prepared statements, a unit of work per rebuild.
    TXStateGuard work(QStringLiteral("Bench.RawMadeOrderBook"), false, false);
    TRawClient db(work.State()->Database());
    // The customer's addresses, then its lines by their numbers.
    TRawStatement address(
        db, QStringLiteral("SELECT AddressNumber FROM ReservationAddress WHERE LINK = :c AND LINK > 0 UNION"
                           " SELECT AddressNumber FROM ReservationAddress WHERE"
                           " ContactpersonCustomerNumber = :c AND ContactpersonCustomerNumber > 0"));
    address.bindValue(QStringLiteral(":c"), kCustomer);
    Run(address);
    QStringList numbers;
    while (address.next())
        numbers << address.value(0).toString();
    address.finish();
    const QString addresses = numbers.join(QLatin1Char(','));
    TRawStatement lines(
        db, QStringLiteral("SELECT * FROM (SELECT F.HotelCustomerNumber, F.ReferenceNumber, F.GuestNumber,"
                           " T.FolioNumber, (SELECT MIN(I.PkInvoice) FROM InvoiceTransactionXTab X INNER JOIN"
                           " Invoice I ON I.PkInvoice = X.FkInvoice WHERE X.FkTransaction = T.TransactionNumber"
                           " AND I.ReceiptType > 0 AND I.CancelDate IS NULL) AS Bill, WG.Payment, WG.WareType,"
                           " (SELECT SUM(P.PriceOverwrite * (CASE WHEN P.Debit = 1 THEN -1 ELSE 1 END))"
                           " FROM Transactions P INNER JOIN Accounts PA ON PA.AccountNumber = P.AccountNumber"
                           " WHERE P.MovedDeleted = 0 AND PA.Balance = 1 AND PA.AccountType NOT IN (5, 6)"
                           " AND P.GlobalTransactionNumber = T.GlobalTransactionNumber AND P.FolioNumber ="
                           " T.FolioNumber) AS Net, T.TransactionNumber"
                           " FROM ReservationAddress RA INNER JOIN Folios F ON F.ReservationAddressNumber ="
                           " RA.AddressNumber INNER JOIN Transactions T ON T.FolioNumber = F.FolioNumber"
                           " INNER JOIN Ware W ON W.WareNumber = T.WareNumber INNER JOIN Waregroups WG ON"
                           " WG.WareGroupNumber = W.WareGroupNumber"
                           " WHERE RA.AddressNumber IN (%1)"
                           " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment = 0) L"
                           " WHERE L.Bill IS NOT NULL")
                .arg(addresses));
    TRawStatement remove(db, QStringLiteral("DELETE FROM CustomerOrdreBook WHERE (CustomerNumber = :c OR"
                                            " ContactpersonCustomerNumber = :c) AND ReadOnly = 0 AND Correction = 0"));
    TRawStatement guest(db, QStringLiteral("SELECT Status, MARKETSEGMENT, Adults + Children1 + Children2, ArrivalDate"
                                           " FROM Reservations WHERE ReferenceNumber = :r AND GuestNumber = :g"));
    TRawStatement insert(
        db, QStringLiteral("INSERT INTO CustomerOrdreBook (CustomerNumber, ContactpersonCustomerNumber,"
                           " HotelCustomerNumber, ReferenceNumber, GuestNumber, FolioNumber, InvoiceNumber,"
                           " WarePayment, WareType, DateForValue, ReservationStatus, SegmentNumber, Correction,"
                           " ReadOnly, TurnOverRooms, TurnOverRestaurant, TurnOverOther, NumberOfNightRooms,"
                           " NumberOfPaxRooms, NumberOfStaysRooms) VALUES (:c, 0, :h, :r, :g, :f, :b, :wp,"
                           " :wt, '20260517', :s, :seg, 0, 0, :rooms, :rest, :other, :n, :pax, :stay)"));
    using TKey = std::tuple<int, int, int, int, int, int, int>;
    for (auto _ : ABench) {
        db.Begin();
        Run(address);
        while (address.next())
            benchmark::DoNotOptimize(address.value(0).toInt());
        address.finish();
        Run(lines);
        std::map<TKey, double> rows;
        while (lines.next())
            rows[TKey{lines.value(0).toInt(), lines.value(1).toInt(), lines.value(2).toInt(), lines.value(3).toInt(),
                      lines.value(4).toInt(), lines.value(5).toInt(), lines.value(6).toInt()}] += lines.value(7)
                                                                                                      .toDouble();
        remove.bindValue(QStringLiteral(":c"), kCustomer);
        Run(remove);
        for (const auto& [key, net] : rows) {
            const auto [hotel, reference, guestNumber, folio, bill, type, mis] = key;
            guest.bindValue(QStringLiteral(":r"), reference);
            guest.bindValue(QStringLiteral(":g"), guestNumber);
            Run(guest);
            const bool found = guest.next();
            const bool rooms = type == 2;
            insert.bindValue(QStringLiteral(":c"), kCustomer);
            insert.bindValue(QStringLiteral(":h"), hotel);
            insert.bindValue(QStringLiteral(":r"), reference);
            insert.bindValue(QStringLiteral(":g"), guestNumber);
            insert.bindValue(QStringLiteral(":f"), folio);
            insert.bindValue(QStringLiteral(":b"), bill);
            insert.bindValue(QStringLiteral(":wp"), type);
            insert.bindValue(QStringLiteral(":wt"), mis);
            insert.bindValue(QStringLiteral(":s"), found ? guest.value(0).toInt() : -1);
            insert.bindValue(QStringLiteral(":seg"), found ? guest.value(1).toInt() : 0);
            insert.bindValue(QStringLiteral(":rooms"), rooms ? net : 0.0);
            insert.bindValue(QStringLiteral(":rest"), !rooms && mis == 2 ? net : 0.0);
            insert.bindValue(QStringLiteral(":other"), !rooms && mis != 2 ? net : 0.0);
            insert.bindValue(QStringLiteral(":n"), rooms ? 1 : 0);
            insert.bindValue(QStringLiteral(":pax"), rooms && found ? guest.value(2).toInt() : 0);
            insert.bindValue(QStringLiteral(":stay"), rooms && found ? 1 : 0);
            guest.finish();
            // The transaction's COMMIT goes with its last statement.
            if (&key == &rows.rbegin()->first)
                db.CommitWithNext();
            Run(insert);
        }
        db.Commit();
    }
    lines.finish();
    if (RowsMade(work.State()) != kRowsMade)
        throw std::runtime_error("the raw order book has not one row per folio and kind");
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // By size first, so that the lines are stored once for both rows of a size.
    for (const int lines : {10000, 1000000})
        for (const auto& [name, fn] :
             {std::pair{"RawMadeOrderBook", &RawMadeOrderBook}, {"MadeOrderBook", &MadeOrderBook}})
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(lines)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
