// Cost of opening one folio's content as the store grows.
//
//   OpenFolio/N: TFolioTransactionFX of a folio of 100 postings (a shown debtor
//   line, the net and the VAT line each, as bench_posting writes them), opened
//   with its companions (split, product, menu and info lines) and read, then
//   closed, while Transactions holds about N lines. Of the folio's postings
//   every tenth is a product line, every tenth a menu with a part, every tenth
//   billed, every tenth sent to the kitchen, every 25th a part of a split and
//   every 50th moved in; the other folios, of 34 postings each, are alike and
//   have every other shown line on their bill.
//   RawOpenFolio/N: the five statements of it prepared once on the program's
//   client path (BenchRawClient.h), run and read
//
// The database is made by the schema code, as vendrix --create-database makes
// it: SQLite in a temporary folder, or the PostgreSQL database that
// VENDRIX_BENCH_PG names in the pool's form.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "folio/store/FolioTransactionFX.h"
#include "schema/DatabaseSchema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace vendrix {

namespace {

constexpr int kFolio = 1;
constexpr int kFolioPostings = 100;
constexpr int kOtherFolioPostings = 34;
constexpr int kLinesPerPosting = 3;

int postings = 0; // stored so far

void Exec(TDbState* AState, const QString& ASql)
{
    AState->Execute(QStringLiteral("/*Bench.FolioContent*/") + ASql);
}

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterFolio();
    InitBenchPool();
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.FolioContent"));
    TDbState* s = work.State();
    Exec(s,
         QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber,"
                        " AccountText, Balance) VALUES (1000, 5, 0, 0, 'Debtor', 2), (2000, 3, 2600, 1, 'Revenue', 1),"
                        " (2600, 2, 0, 0, 'VAT', 2)"));
    Exec(s, QStringLiteral(
                "INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Drinks'),"
                " (2, 0, 2, 'Menus')"));
    // Ware 2 is a menu of which ware 3 is a part.
    Exec(s,
         QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                        " SortNumber, Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0), (2, 2, 0, 2000, 'Menu', 2, 0),"
                        " (3, 2, 0, 2000, 'Starter', 3, 0)"));
    Exec(s, QStringLiteral("INSERT INTO MenuWareXtab (MenuNumber, WareNumber) VALUES (2, 3)"));
    work.Commit();
}

// Stores postings until Transactions holds about ALines lines: posting G (its
// GTN) goes to folio 1 for the first 100, then 34 to a folio.
void GrowTo(int ALines)
{
    const int wanted = ALines / kLinesPerPosting;
    if (wanted <= postings)
        return;
    TXStateGuard work(QStringLiteral("Bench.FolioContent.Grow"));
    TDbState* s = work.State();
    const QString folio = QStringLiteral("CASE WHEN G <= %1 THEN %2 ELSE 2 + (G - %1 - 1) / %3 END")
                              .arg(kFolioPostings)
                              .arg(kFolio)
                              .arg(kOtherFolioPostings);
    // Account, debit, amount, shown; the net line of a menu is its part.
    for (const auto& [account, debit, amount, shown] :
         {std::tuple{1000, 1, "250", 1}, std::tuple{2000, 0, "200", 0}, std::tuple{2600, 0, "50", 0}}) {
        const QString ware = account == 2000 ? QStringLiteral("CASE WHEN G % 10 = 5 THEN 3 ELSE 1 END")
                                             : QStringLiteral("CASE WHEN G % 10 = 5 THEN 2 ELSE 1 END");
        Exec(s, QStringLiteral(
                    "WITH RECURSIVE P(G) AS (SELECT %1 UNION ALL SELECT G + 1 FROM P WHERE G < %2)"
                    " INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber, FolioNumber,"
                    " GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit, PriceOverwrite, Pieces,"
                    " Payment, TextOverwrite, ShowOnBillFlag, MovedDeleted, DateStamp, OriginalDate,"
                    " RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue, CurrencyNumber,"
                    " PAXadult, PAXchild1, PAXchild2, ProductWareLinkNumber, AutoReceivedPayment, ChargedWithCard)"
                    " SELECT G, CASE WHEN G % 25 = 7 THEN G - 1 ELSE G END, %3, 0, 1000, %4, %5, %6, %7, 1, 0, 'Beer',"
                    " %8, 0, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 0, 0, 25, 0, 0, 0, 0,"
                    " CASE WHEN G % 10 = 0 THEN 1 + G % 4 ELSE 0 END, 0, 0 FROM P")
                    .arg(postings + 1)
                    .arg(wanted)
                    .arg(folio, ware)
                    .arg(account)
                    .arg(debit)
                    .arg(QLatin1String(amount))
                    .arg(shown));
    }
    const QString newShown =
        QStringLiteral(" FROM Transactions WHERE ShowOnBillFlag = 1 AND GlobalTransactionNumber > %1").arg(postings);
    // One bill per folio, keyed by the folio's number: every tenth shown line of
    // folio 1 and every other of the other folios is on it.
    Exec(s, QStringLiteral("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment,"
                           " FkStaff, ReceiptNumber, ReceiptType) SELECT DISTINCT FolioNumber, FolioNumber,"
                           " CURRENT_TIMESTAMP, 1000, 1, 1, FolioNumber, 1")
                + newShown + QStringLiteral(" AND FolioNumber NOT IN (SELECT PkInvoice FROM Invoice)"));
    Exec(s, QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT FolioNumber,"
                           " TransactionNumber")
                + newShown
                + QStringLiteral(" AND ((FolioNumber = %1 AND GlobalTransactionNumber % 10 = 3)"
                                 " OR (FolioNumber <> %1 AND GlobalTransactionNumber % 2 = 0))")
                      .arg(kFolio));
    Exec(s, QStringLiteral("INSERT INTO TransactionKitchenStatementXTab (TransactionNumber, KitchenStatementNumber,"
                           " Note, Changed) SELECT TransactionNumber, GlobalTransactionNumber, 'No onions', 0")
                + newShown + QStringLiteral(" AND GlobalTransactionNumber % 10 = 4"));
    // A line moved in is linked to the line it came from.
    Exec(s, QStringLiteral("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2,"
                           " RelationType) SELECT A.TransactionNumber, B.TransactionNumber, 1 FROM Transactions B"
                           " INNER JOIN Transactions A ON A.GlobalTransactionNumber = B.GlobalTransactionNumber - 8"
                           " AND A.ShowOnBillFlag = 1 WHERE B.ShowOnBillFlag = 1 AND B.GlobalTransactionNumber > %1"
                           " AND B.GlobalTransactionNumber % 50 = 9")
                .arg(postings));
    postings = wanted;
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    // The reading connection is opened anew, as a till opens it on a grown
    // store: one that lived through the bulk write of the growth measurably
    // keeps costs of it (on SQLite about half as much again per open).
    TXState::GetDefaultState()->Reconnect();
}

int Rows(TDataSet& ARows)
{
    int rows = 0;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        ++rows;
    return rows;
}

void OpenFolio(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    TFolioTransactionFX content(TXState::GetDefaultState());
    content.SelectFolio(false);
    content.SetContentFolio(kFolio);
    for (auto _ : ABench) {
        content.Client().Open();
        const int rows = Rows(content.Client());
        if (rows != kFolioPostings)
            throw std::runtime_error("the folio content gave another number of lines");
        for (TTransactionFX* companion : {&content.Split(), &content.Product(), &content.Menu(), &content.Info()})
            if (Rows(companion->Client()) == 0)
                throw std::runtime_error("a companion of the folio content is empty");
        content.Client().Close();
    }
}

void RawOpenFolio(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    TFolioTransactionFX composer(TXState::GetDefaultState());
    composer.SelectFolio(false);
    TRawClient client(TXState::GetDefaultState()->Database());
    std::vector<std::unique_ptr<TRawStatement>> statements;
    for (TTransactionFX* q : {static_cast<TTransactionFX*>(&composer), &composer.Split(), &composer.Product(),
                              &composer.Menu(), &composer.Info()}) {
        q->CreateSQL();
        statements.push_back(std::make_unique<TRawStatement>(client, q->SQLText()));
    }
    for (auto _ : ABench) {
        int lines = 0;
        for (const auto& q : statements) {
            q->bindValue(QStringLiteral(":FolioNumber"), kFolio);
            if (q == statements.front()) {
                q->bindValue(QStringLiteral(":ShowDeleted"), 0);
                q->bindValue(QStringLiteral(":ShowMoved"), 0);
            }
            Run(*q);
            int rows = 0;
            while (q->next()) {
                benchmark::DoNotOptimize(q->value(0));
                ++rows;
            }
            q->finish();
            if (q == statements.front())
                lines = rows;
        }
        if (lines != kFolioPostings)
            throw std::runtime_error("the raw folio content gave another number of lines");
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    // The fastest repetition: the one least disturbed by other work on the machine.
    const auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    for (const int lines : {10000, 1000000}) {
        RegisterBySize("RawOpenFolio", RawOpenFolio, lines, 10, benchmark::kMicrosecond)
            ->ComputeStatistics("min", fastest);
        RegisterBySize("OpenFolio", OpenFolio, lines, 10, benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
    }
    return RunBenchmarks(argc, argv);
}
