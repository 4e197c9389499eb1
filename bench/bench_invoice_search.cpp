// Cost of the invoice search by bill number as the stored lines grow: the search
// must find the bill through its index, not by walking the lines.
//
//   SearchByBill/<lines>: the folio query's search (TFolioFX.SelectInvoiceResult)
//   for one bill number, with the bill, invoice and balance columns, opened and
//   read, among <lines> stored lines (four per folio, one bill per folio)
//   RawSearchByBill/<lines>: the bill's folio found by a plain statement prepared
//   once on the program's client path (BenchRawClient.h: bill, its lines, their
//   folio), run alone as the search is
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "folio/store/RegisterStore.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kLinesPerFolio = 4;
constexpr int kBillOffset = 100000;

// The numbers 1..ALines as a row source both engines take.
QString Numbers(int ALines)
{
    return QStringLiteral("WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1)")
        .arg(ALines);
}

// Makes the tables anew with ALines stored lines, unless they hold that many.
void Fill(int ALines)
{
    static int filled = -1;
    if (filled == ALines)
        return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterSettings();
        RegisterStore();
        InitBenchPool();
    }
    TXStateGuard work(QStringLiteral("Bench.InvoiceSearch"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s, {&c.Transactions(), &c.Folios(), &c.Accounts(), &c.Invoice(), &c.InvoiceTransactionXTab(),
                          &c.Customer(), &c.FolioRestResTableChairsXTab(), &c.ReservationConferenceLine(),
                          &c.Reservations(), &c.HotelSetup(), &c.HotelSetupValue(), &c.HotelSetupValueXTab()});
    // The functions refer to tables a benchmark does not make.
    if (s->Dialect().Provider() == TDbProvider::PostgreSQL)
        s->Execute(QStringLiteral("SET check_function_bodies = off"));
    RunBenchMigration(s, QStringLiteral("POSTING_MONEY_AND_INDEXES"));
    RunBenchMigration(s, QStringLiteral("FOLIO_BALANCE_AND_BILL_NUMBERS"));
    RunBenchMigration(s, QStringLiteral("INVOICE_SEARCH_INDEXES"));
    RunBenchMigration(s, QStringLiteral("FOLIO_LINE_INDEX"));
    const int folios = ALines / kLinesPerFolio;
    s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (1000, 5, 'Debtor'),"
               " (2000, 3, 'Revenue')");
    s->Execute("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME) VALUES (11, 1, 'Hotel')");
    s->Execute(Numbers(folios)
               + QStringLiteral(" INSERT INTO Folios (HotelCustomerNumber, OpenFolio) SELECT 11, 0 FROM seq"));
    // Two sales per folio: the debtor line and its revenue counter-line each.
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                                " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                                " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                                " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                                " SELECT CASE WHEN n % 2 = 1 THEN 1000 ELSE 2000 END, 1, '2026-05-17 10:00:00.000',"
                                " n % 2, 1, (n - 1) / %1 + 1, (n + 1) / 2, 0, (n + 1) / 2, 0, 1, 12.5,"
                                " '2026-05-17 10:00:00.000', n % 2, 'Beer', 1, 1 FROM seq")
                     .arg(kLinesPerFolio));
    s->Execute(Numbers(folios)
               + QStringLiteral(" INSERT INTO Invoice (BillNumber, InvoiceNumber, CreatedDate, FkCustomerHotel,"
                                " FkDepartment, FkStaff, ReceiptNumber, ReceiptType)"
                                " SELECT n + %1, n + %1, '2026-05-17 11:00:00.000', 11, 1, 1, n, 1 FROM seq")
                     .arg(kBillOffset));
    s->Execute(Numbers(ALines)
               + QStringLiteral(" INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                                " SELECT (n - 1) / %1 + 1, n FROM seq")
                     .arg(kLinesPerFolio));
    s->Execute(s->Dialect().AnalyzeSQL());
    const bool server = s->Dialect().Provider() == TDbProvider::PostgreSQL;
    work.Commit();
    // The store settled as its engine settles it by itself: on PostgreSQL the
    // vacuum marks the loaded pages all visible (else every index-only read
    // visits the table too), on SQLite the log is written into the file.
    TDbState* tidy = TXState::Get(QStringLiteral("Bench.InvoiceSearch.Tidy"), nullptr, false);
    tidy->Execute(server ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    TXState::Drop(tidy, false);
    THotelSetupTX::CacheClear(true);
    filled = ALines;
}

// A bill in the middle of the folios, another on each run.
int BillOf(int ALines, int ARun)
{
    const int folios = ALines / kLinesPerFolio;
    // In 64 bits: a long run counts past what 7919 times it holds in an int.
    return kBillOffset + 1 + static_cast<int>((folios / 2 + static_cast<qint64>(ARun) * 7919) % folios);
}

void SearchByBill(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    TFolioFX query;
    query.InitInvoiceResult();
    int run = 0;
    for (auto _ : ABench) {
        query.TableDef()->SetValues(QStringLiteral("BillNumber"), BillOf(lines, run++));
        query.SelectInvoiceResult(0, 0, {}, {}, QStringLiteral("BillNumber;InvoiceNumber;Balance"));
        query.Open();
        int rows = 0;
        for (query.First(); !query.Eof(); query.Next())
            ++rows;
        query.Close();
        if (rows != 1)
            throw std::runtime_error("the search by bill found no single folio");
    }
}

void RawSearchByBill(benchmark::State& ABench)
{
    const int lines = static_cast<int>(ABench.range(0));
    Fill(lines);
    // On the connection the search reads on and, as the search's, each run a
    // read of its own: inside a unit held open for all runs, SQLite would take
    // its read lock once for them all.
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QStringLiteral("SELECT DISTINCT T.FolioNumber, V.BillNumber, V.InvoiceNumber FROM Invoice V"
                                           " INNER JOIN InvoiceTransactionXTab X ON X.FkInvoice = V.PkInvoice"
                                           " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
                                           " WHERE V.BillNumber = :b"));
    int run = 0;
    for (auto _ : ABench) {
        q.bindValue(QStringLiteral(":b"), BillOf(lines, run++));
        Run(q);
        int rows = 0;
        while (q.next())
            ++rows;
        if (rows != 1)
            throw std::runtime_error("the raw search by bill found no single folio");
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
    // By size first, so that the lines are stored once for both rows of a size.
    for (const int lines : {10000, 1000000})
        for (const auto& [name, fn] : {std::pair{"RawSearchByBill", &RawSearchByBill}, {"SearchByBill", &SearchByBill}})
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
