// Cost of the product itemisation of one folio as the store grows.
//
//   ProductSpec/N: TTransactionFX::SelectForBillSpecProduct of a folio of 20
//   product postings (a shown debtor line, the net and the VAT line each), with
//   ":PkInvoice" 0, opened and read, while Transactions holds about N lines
//   (postings of the same shape in folios of 20 postings, as bench_posting
//   writes them; every other shown line of them is on its folio's bill)
//   RawProductSpec/N: the same statement prepared once on the program's client
//   path (BenchRawClient.h)
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the whole schema is made there with every update step.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "folio/store/TransactionFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kFolio = 1;
constexpr int kFolioPostings = 20;
constexpr int kLinesPerPosting = 3;

int postings = 0; // stored so far

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSchema();
    RegisterFolio();
    InitBenchPool();
    // The whole schema with every update step, so the postings write the
    // indexes a till's database has.
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.BillSpec"));
    TDbState* s = work.State();
    s->Execute(
        "INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText, Balance)"
        " VALUES (1000, 5, 0, 0, 'Debtor', 2), (2000, 3, 2600, 1, 'Revenue', 1), (2600, 2, 0, 0, 'VAT', 2)");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 7, 1, 'Rooms')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 2000, 'Room', 1, 0)");
    work.Commit();
}

// Stores postings until Transactions holds about ALines lines: posting G (its
// GTN) goes to folio 1 for the first 20, then 20 to a folio; each on its own
// day of three and product link of four.
void GrowTo(int ALines)
{
    const int wanted = ALines / kLinesPerPosting;
    if (wanted <= postings)
        return;
    TXStateGuard work(QStringLiteral("Bench.BillSpec.Grow"));
    TDbState* s = work.State();
    const bool pg = s->Dialect().Provider() == TDbProvider::PostgreSQL;
    const QString when = pg ? QStringLiteral("CAST('2026-05-17 10:00:00' AS TIMESTAMP) + (G % 3) * INTERVAL '1 day'")
                            : QStringLiteral("datetime('2026-05-17 10:00:00', '+' || (G % 3) || ' days')");
    // Account, debit, amount, shown.
    for (const auto& [account, debit, amount, shown] :
         {std::tuple{1000, 1, "250", 1}, std::tuple{2000, 0, "200", 0}, std::tuple{2600, 0, "50", 0}}) {
        s->Execute(
            QStringLiteral(
                "/*Bench.BillSpec.Grow*/WITH RECURSIVE P(G) AS (SELECT %1 UNION ALL SELECT G + 1 FROM P WHERE G < %2)"
                " INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber, FolioNumber,"
                " GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit, PriceOverwrite, Pieces,"
                " Payment, TextOverwrite, ShowOnBillFlag, MovedDeleted, DateStamp, OriginalDate,"
                " RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue, CurrencyNumber,"
                " PAXadult, PAXchild1, PAXchild2, ProductWareLinkNumber, AutoReceivedPayment, ChargedWithCard)"
                " SELECT G, G, CASE WHEN G <= %3 THEN %4 ELSE 1 + (G + %3 - 1) / %3 END, 0, 1000, 1, %5, %6, %7,"
                " 1, 0, 'Room', %8, 0, %9, %9, %9, 0, 0, 25, 0, 0, 0, 0, 1 + G % 4, 0, 0 FROM P")
                .arg(postings + 1)
                .arg(wanted)
                .arg(kFolioPostings)
                .arg(kFolio)
                .arg(account)
                .arg(debit)
                .arg(QLatin1String(amount))
                .arg(shown)
                .arg(when));
    }
    // Every other shown line of the other folios is on the folio's bill, whose
    // key is the folio's number.
    s->Execute(QStringLiteral("/*Bench.BillSpec.Grow*/INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate,"
                              " FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber, ReceiptType)"
                              " SELECT DISTINCT FolioNumber, FolioNumber, CURRENT_TIMESTAMP, 1000, 1, 1, FolioNumber, 1"
                              " FROM Transactions WHERE FolioNumber <> %1 AND GlobalTransactionNumber > %2"
                              " AND FolioNumber NOT IN (SELECT PkInvoice FROM Invoice)")
                   .arg(kFolio)
                   .arg(postings));
    s->Execute(
        QStringLiteral("/*Bench.BillSpec.Grow*/INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                       " SELECT FolioNumber, TransactionNumber FROM Transactions WHERE ShowOnBillFlag = 1"
                       " AND FolioNumber <> %1 AND GlobalTransactionNumber > %2 AND GlobalTransactionNumber % 2 = 0")
            .arg(kFolio)
            .arg(postings));
    postings = wanted;
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
}

void ProductSpec(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    TTransactionFX query(TXState::GetDefaultState());
    query.SelectForBillSpecProduct(false);
    query.Params().Set(QStringLiteral("FolioNumber"), kFolio);
    query.Params().Set(QStringLiteral("PkInvoice"), 0);
    for (auto _ : ABench) {
        query.Open();
        int rows = 0;
        for (query.First(); !query.Eof(); query.Next())
            ++rows;
        query.Close();
        if (rows != kFolioPostings)
            throw std::runtime_error("the product itemisation gave another number of rows");
    }
}

void RawProductSpec(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    TTransactionFX composer(TXState::GetDefaultState());
    composer.SelectForBillSpecProduct(false);
    composer.CreateSQL();
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, composer.SQLText());
    for (auto _ : ABench) {
        q.bindValue(QStringLiteral(":FolioNumber"), kFolio);
        q.bindValue(QStringLiteral(":PkInvoice"), 0);
        Run(q);
        int rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            ++rows;
        }
        q.finish();
        if (rows != kFolioPostings)
            throw std::runtime_error("the raw product itemisation gave another number of rows");
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    for (const int lines : {10000, 1000000}) {
        RegisterBySize("RawProductSpec", RawProductSpec, lines, 5, benchmark::kMicrosecond);
        RegisterBySize("ProductSpec", ProductSpec, lines, 5, benchmark::kMicrosecond);
    }
    return RunBenchmarks(argc, argv);
}
