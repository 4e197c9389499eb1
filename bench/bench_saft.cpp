// Cost of the SAF-T cash register file of one day as its receipts grow.
//
//   SafTFileDay/N: the file of a day of N receipts at one register (each a sale
//   with its net and VAT counter-lines, a cash payment and its signed fiscal
//   row), from the day's electronic journal as the journal report selects it;
//   the file is offered to a save that keeps nothing
//   RawSafTFileDay/N: the same journal opened and read, and the day's receipts,
//   their sale lines with the counter-lines and their payments read by plain
//   statements of the period, without the file
//   SafTFileDayOverRaw/N: the two in turns; "ratio" is the file's time over the
//   plain reads' time
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the database is made there by the schema update.

#include "BenchDatabase.h"
#include "BenchReceipts.h"
#include "BenchRegister.h"
#include "cashbox/CashBoxFX.h"
#include "cashbox/RegisterCashbox.h"
#include "cashbox/fiscal/EFiscalAudit_NO.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "folio/RegisterFolio.h"
#include "folio/store/TransactionFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);
constexpr int kHotel = 1000;

int stored = 0; // receipts of the day stored so far

// Receipts AFirst to ALast of the day: folio, invoice and fiscal row R, the
// sale (GTN 2R - 1, 100 with 20 VAT at 25 %) and its cash payment (GTN 2R).
void AddReceipts(TDbState* AState, int AFirst, int ALast)
{
    const bool pg = AState->Dialect().Provider() == TDbProvider::PostgreSQL;
    const QString when = pg ? QStringLiteral("CAST('2026-05-17 08:00:00' AS TIMESTAMP) + (R % 36000) * INTERVAL '1 "
                                             "second'")
                            : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', '2026-05-17 08:00:00', '+' || (R % 36000)"
                                             " || ' seconds')");
    const QString origin = QStringLiteral("/*Bench.SafT.Grow*/");
    const QString receipts = BenchReceiptRange(AFirst, ALast);
    AState->Execute(origin + receipts
                    + QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                     " GuestNumber) SELECT R, %1, 0, 0, 0 FROM P")
                          .arg(kHotel));
    // The shown sale and payment lines, then the sale's hidden net and VAT counter-lines.
    AddBenchLines(AState, origin, receipts, {"2 * R - 1", 1, 0, 1000, 1, "100", 1}, when);
    AddBenchLines(AState, origin, receipts, {"2 * R", 2, int(ptCash), 1000, 0, "100", 1}, when);
    AddBenchLines(AState, origin, receipts, {"2 * R - 1", 1, 0, 3000, 0, "80", 0}, when);
    AddBenchLines(AState, origin, receipts, {"2 * R - 1", 1, 0, 2700, 0, "20", 0}, when);
    AddBenchBills(AState, origin, AFirst, ALast, when);
    AState->Execute(origin + receipts
                    + QStringLiteral("INSERT INTO ReceiptFiscal (FkInvoice, CashId, CashRegisterMarking, Signature,"
                                     " KeyVersion) SELECT R, R, '5591827364000101', 'c2lnbmVk', '1' FROM P"));
}

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterFolio();
    RegisterCashbox();
    InitBenchPool();
    FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard};
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.SafT"));
    TDbState* s = work.State();
    s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
               " Balance) VALUES (1000, 5, 0, 0, 'Debtor', 0), (3000, 0, 0, 0, 'Sales', 1), (2700, 0, 0, 0, 'VAT', 2)");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Bar'), (2, 1, 2, "
               "'Pay')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 3000, 'Beer', 1, 0), (2, 2, 3, 1000, 'Cash', 2, 0)");
    s->Execute("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName, COMPANYNUMBER) VALUES (1000, 1,"
               " 'Fjordhotel', 'NO 987 654 321 MVA')");
    s->Execute("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, EmploymentDate, PasswordHash)"
               " VALUES (7, 'KN', 'Kari', 'Nordmann', '20200301', '')");
    s->Execute("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex, OpenCount)"
               " VALUES ('Front', 1000, '5591827364000101', 1, 0)");
    work.Commit();
    THotelSetupTX::SetSetting(hsExportFileLocation, QStringLiteral("/srv/saft"), 0);
}

// Stores receipts of the day until there are AReceipts.
void GrowTo(int AReceipts)
{
    if (AReceipts <= stored)
        return;
    TXStateGuard work(QStringLiteral("Bench.SafT.Grow"));
    AddReceipts(work.State(), stored + 1, AReceipts);
    stored = AReceipts;
    work.State()->Execute(work.State()->Dialect().AnalyzeSQL());
    work.Commit();
}

// The day's journal as the journal report selects it for the file.
std::unique_ptr<TCashBoxFX> Journal()
{
    auto journal = std::make_unique<TCashBoxFX>();
    journal->SelectForJournalReport(kDay, kDay, QString(), QString(), QString(), QString(), QString(), rgtCashBox,
                                    true);
    journal->Open();
    return journal;
}

// The file of the day; the receipt, payment and ware datasets of the report
// form are left closed (the writer reads each receipt from the store).
void MakeFile(int AReceipts)
{
    std::unique_ptr<TCashBoxFX> journal = Journal();
    TBaseQuery receipts, payments, wares;
    TEFiscalAudit_NO writer;
    writer.UserIdNumber = 7;
    writer.SignedInHotelCustomerNumber = kHotel;
    qsizetype bytes = 0;
    writer.SaveFile = [&bytes](const QString&, const QString&, const QByteArray& AText) {
        bytes = AText.size();
        return false;
    };
    if (!writer.GenerateFile(*journal, receipts, payments, wares) || bytes == 0)
        throw std::runtime_error("no file was made");
    static int counted = -1;
    if (counted != AReceipts) {
        counted = AReceipts;
        QByteArray text = writer.FileText(kHotel, *journal, receipts, payments, wares);
        if (text.count("<cashtransaction>") != AReceipts)
            throw std::runtime_error("the file does not hold every receipt");
    }
    benchmark::DoNotOptimize(bytes);
}

// The journal and the same receipts' rows by plain statements of the period.
void RawOnce()
{
    std::unique_ptr<TCashBoxFX> journal = Journal();
    for (journal->First(); !journal->Eof(); journal->Next())
        benchmark::DoNotOptimize(journal->FieldByName(QStringLiteral("PkInvoice")));
    const QString period = QStringLiteral(" WHERE I.CreatedDate >= :DateStart AND I.CreatedDate < :DateEnd");
    const QStringList statements{
        QStringLiteral("/*Bench.SafT.Raw*/SELECT I.PkInvoice, I.BillNumber, I.InvoiceNumber, I.ReceiptType,"
                       " I.CreatedDate, I.FkStaff, I.CopyPrinted, RF.PkReceiptFiscal, RF.CashRegisterMarking,"
                       " RF.Signature, RF.KeyVersion FROM Invoice I LEFT JOIN ReceiptFiscal RF"
                       " ON RF.FkInvoice = I.PkInvoice")
            + period,
        QStringLiteral("/*Bench.SafT.Raw*/SELECT ITX.FkInvoice, S.TransactionNumber, S.GlobalTransactionNumber,"
                       " S.WareNumber, W.WareGroupNumber, WG.Text, S.Pieces, S.DateStamp, S.UserIDNumber,"
                       " S.PriceOverwrite, C.VATValue, CA.Balance, C.PriceOverwrite FROM Invoice I"
                       " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                       " INNER JOIN Transactions S ON S.TransactionNumber = ITX.FkTransaction"
                       " INNER JOIN Ware W ON W.WareNumber = S.WareNumber"
                       " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                       " LEFT JOIN Transactions C ON C.GlobalTransactionNumber = S.GlobalTransactionNumber"
                       " AND C.FolioNumber = S.FolioNumber AND C.MovedDeleted = 0"
                       " AND C.TransactionNumber <> S.TransactionNumber"
                       " LEFT JOIN Accounts CA ON CA.AccountNumber = C.AccountNumber AND CA.Balance IN (1, 2)")
            + period + QStringLiteral(" AND S.ShowOnBillFlag = 1 AND S.MovedDeleted = 0 AND S.Payment = 0"),
        QStringLiteral("/*Bench.SafT.Raw*/SELECT ITX.FkInvoice, T.TransactionNumber, T.Payment, T.PriceOverwrite,"
                       " BCI.CardTypeText FROM Invoice I"
                       " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                       " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                       " LEFT JOIN BillCardInfo BCI ON BCI.TransactionNumber = T.TransactionNumber")
            + period + QStringLiteral(" AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment > 0"),
    };
    for (const QString& sql : statements) {
        TBaseQuery query;
        query.SetCommand(sql);
        const TSqlDialect& dialect = TXState::GetDefaultState()->Dialect();
        query.CommandParams().Set(QStringLiteral("DateStart"), dialect.DateTimeParam(kDay.startOfDay()));
        query.CommandParams().Set(QStringLiteral("DateEnd"), dialect.DateTimeParam(kDay.addDays(1).startOfDay()));
        ReadAll(query);
    }
}

void SafTFileDay(benchmark::State& ABench)
{
    InitDatabase();
    const int receipts = static_cast<int>(ABench.range(0));
    GrowTo(receipts);
    for (auto _ : ABench)
        MakeFile(receipts);
}

void RawSafTFileDay(benchmark::State& ABench)
{
    InitDatabase();
    GrowTo(static_cast<int>(ABench.range(0)));
    for (auto _ : ABench)
        RawOnce();
}

// The file and its plain reads in turns.
void SafTFileDayOverRaw(benchmark::State& ABench)
{
    InitDatabase();
    const int receipts = static_cast<int>(ABench.range(0));
    GrowTo(receipts);
    InTurns(ABench, RawOnce, [receipts] { MakeFile(receipts); });
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    for (const int receipts : {500, 2000}) {
        RegisterBySize("RawSafTFileDay", RawSafTFileDay, receipts, 5, benchmark::kMillisecond);
        RegisterBySize("SafTFileDay", SafTFileDay, receipts, 5, benchmark::kMillisecond);
        RegisterBySize("SafTFileDayOverRaw", SafTFileDayOverRaw, receipts, 3, benchmark::kMillisecond)->Iterations(3);
    }
    return RunBenchmarks(argc, argv);
}
