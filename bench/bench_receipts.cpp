// Cost of making one bill.
//
//   MakeReceipt20: TReceiptMX::MakeReceipt of a folio of 20 postings (19 sales and
//   a cash payment, each a shown line and its counter-lines) in a unit of work of
//   its own, committed: the payment types and the receipt content read, the bill
//   number drawn, the Invoice row and the links written. A bill is stored
//   cancelled until it is finalised, so the folio's lines stay free and every
//   iteration bills the same folio again (the bill is removed, untimed, after
//   each iteration).
//   RawReceipt20: the same statements prepared once on the program's client path
//   (BenchRawClient.h), in one transaction per iteration.
//
// The argument is the number of bills stored beside the folio (each a sale on a
// folio of its own, billed): making a bill must not grow with the bills a hotel
// has written over the years. MakeReceipt20VsRaw runs both in turns on each
// store (BenchRegister.h's Alternate): its counter Ratio is ours over raw.
//
//   MakeReceiptWithTax20VsRaw: the same pair, each side also reading the new
//   bill's VAT summary in the bill's unit of work, as the printed bill does: ours
//   through the folio store's tax query (TTransactionFX::SelectTax), raw the
//   summary's statement prepared once. At 10^4 and 10^5 stored bills: the
//   summary reads the bill's own lines, whatever the store holds.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the database is made by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "folio/store/FolioFX.h"
#include "folio/store/RegisterStore.h"
#include "folio/store/TransactionFX.h"
#include "numbers/RegisterNumbers.h"
#include "receipts/ReceiptMX.h"
#include "receipts/RegisterReceipts.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kFolio = 1;
constexpr int kPostings = 20;
// The stored bills' numbers and global transaction numbers start above this, and
// their staff number marks them.
constexpr int kStoredBills = 10000000;
constexpr int kSeedStaff = 99;
// The last stored bill's key: the bills above it are the benchmark's own.
int gLastStoredBill = 0;

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSchema();
    RegisterSettings();
    RegisterNumbers();
    RegisterStore();
    RegisterFolio();
    RegisterReceipts();
    InitBenchPool();
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.Receipts"));
    TDbState* s = work.State();
    s->Execute(
        "INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText, Balance)"
        " VALUES (1000, 5, 0, 0, 'Debtor', 2), (2000, 3, 2600, 1, 'Revenue', 1), (2600, 2, 0, 0, 'VAT', 2),"
        " (3000, 4, 0, 0, 'Cash', 2)");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Drinks'),"
               " (2, 1, 2, 'Payments')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0), (2, 2, 3, 3000, 'Cash', 2, 0)");
    s->Execute("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
    s->Execute("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
               " VALUES ('BILLIDENTITY', -1, -1, 1)");
    for (int posting = 1; posting <= kPostings; ++posting) {
        TExtStoredProc proc(QStringLiteral("Postering"), s);
        const bool payment = posting == kPostings;
        proc.ParamByName(QStringLiteral("FolioNumber")).Value = kFolio;
        proc.ParamByName(QStringLiteral("WareNumber")).Value = payment ? 2 : 1;
        proc.ParamByName(QStringLiteral("Payment")).Value = payment ? 3 : 0;
        proc.ParamByName(QStringLiteral("Pieces")).Value = 1;
        proc.ParamByName(QStringLiteral("GlobalTransactionNumber")).Value = posting;
        proc.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromInt(payment ? 190 : 10));
        proc.ExecProc();
    }
    work.Commit();
    THotelSetupTX::CacheClear(true);
}

// Stores bills up to AStored beside the folio: a folio each with one sale of its
// own, its bill and the bill's link, written in batches by set statements.
void SeedStoredBills(int AStored)
{
    static int stored = 0;
    if (AStored <= stored)
        return;
    TXStateGuard work(QStringLiteral("Bench.Receipts.Seed"));
    TDbState* s = work.State();
    QStringList columns;
    QSqlQuery first(s->Database());
    Prepare(first, QStringLiteral("SELECT * FROM Transactions WHERE TransactionNumber = 1"));
    Run(first);
    for (int i = 0; i < first.record().count(); ++i)
        columns << first.record().fieldName(i);
    first.finish();
    columns.removeIf([](const QString& c) {
        return c.compare(QLatin1String("TransactionNumber"), Qt::CaseInsensitive) == 0
               || c.compare(QLatin1String("FolioNumber"), Qt::CaseInsensitive) == 0
               || c.compare(QLatin1String("GlobalTransactionNumber"), Qt::CaseInsensitive) == 0;
    });
    constexpr int kBatch = 50000;
    for (int from = stored; from < AStored; from += kBatch) {
        const int rows = std::min(kBatch, AStored - from);
        const int folio = 1000 + from;        // folios 1001..
        const int base = kStoredBills + from; // their global numbers and bill numbers
        s->Execute(BenchNumbers(rows)
                   + QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio)"
                                    " SELECT %1 + i, 1000, 0 FROM n")
                         .arg(folio));
        s->Execute(
            BenchNumbers(rows)
            + QStringLiteral("INSERT INTO Transactions (FolioNumber, GlobalTransactionNumber, %1)"
                             " SELECT %2 + n.i, %3 + n.i, %4 FROM n, Transactions T WHERE T.TransactionNumber = 1")
                  .arg(columns.join(QLatin1String(", ")))
                  .arg(folio)
                  .arg(base)
                  .arg(QStringList(columns)
                           .replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("T."))
                           .join(QLatin1String(", "))));
        s->Execute(BenchNumbers(rows)
                   + QStringLiteral("INSERT INTO Invoice (CreatedDate, FkStaff, Note, FkCustomerHotel, FkBillLayout,"
                                    " FkCountry, FkTemplate, FkDepartment, BillNumber, ReceiptNumber, ReceiptType)"
                                    " SELECT CURRENT_TIMESTAMP, %2, '', 1000, 0, 0, 0, 0, %1 + i, %1 + i, 1 FROM n")
                         .arg(base)
                         .arg(kSeedStaff));
        s->Execute(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                                  " SELECT I.PkInvoice, T.TransactionNumber FROM Invoice I"
                                  " INNER JOIN Transactions T ON T.GlobalTransactionNumber = I.BillNumber"
                                  " WHERE I.BillNumber > %1 AND I.BillNumber <= %2")
                       .arg(base)
                       .arg(base + rows));
    }
    stored = AStored;
    QSqlQuery last(s->Database());
    Prepare(last, QStringLiteral("SELECT MAX(PkInvoice) FROM Invoice"));
    Run(last);
    last.next();
    gLastStoredBill = last.value(0).toInt();
    last.finish();
    s->Execute(QStringLiteral("ANALYZE"));
    work.Commit();
}

// Removes the bill just made, untimed, so that every iteration finds the same
// tables (a line's cancelled bills would pile up beside it otherwise).
// The bills the benchmark made go, so that the folio is billed again.
void ForgetBills()
{
    TXStateGuard work(QStringLiteral("Bench.Receipts.Forget"));
    work.State()->Execute(
        QStringLiteral("/*Bench.Receipts.Forget*/DELETE FROM InvoiceTransactionXTab WHERE FkInvoice > %1")
            .arg(gLastStoredBill));
    work.State()->Execute(
        QStringLiteral("/*Bench.Receipts.Forget*/DELETE FROM Invoice WHERE PkInvoice > %1").arg(gLastStoredBill));
    work.Commit();
}

void Forget(benchmark::State& ABench)
{
    ABench.PauseTiming();
    ForgetBills();
    ABench.ResumeTiming();
}

// The folio's bill as the till makes it: its manager, as the folio's controller
// keeps it, on a unit of work of its own per bill.
class TOurReceipt {
public:
    TOurReceipt()
    {
        FFolio.Properties().SetFolioNumber(kFolio);
        FFolio.Open();
        FManager.Folio = &FFolio;
    }
    void Run(bool AWithTax = false)
    {
        TXStateGuard work(QStringLiteral("Bench.MakeReceipt"));
        FManager.SetState(work.State());
        if (!FManager.MakeReceipt(1, 0))
            throw std::runtime_error("no bill was made");
        if (AWithTax) {
            TTransactionFX tax(work.State());
            tax.SelectTax(kFolio, 0, FManager.Receipt().CurrentPkInvoice());
            tax.Open();
            int rows = 0;
            for (TDataSet& summary = tax.ActiveDataset(); !summary.Eof(); summary.Next())
                ++rows;
            if (rows == 0)
                throw std::runtime_error("the bill has no VAT summary");
        }
        work.Commit();
    }

private:
    TFolioFX FFolio;
    TReceiptMX FManager;
};

// The folio store's statement as the till's read sends it.
QString StoreSQL(void (*ASelect)(TTransactionFX&))
{
    TTransactionFX query(TXState::GetDefaultState());
    ASelect(query);
    query.CreateSQL();
    return query.SQLText();
}

// The same bill's statements prepared once on the program's client path
// (BenchRawClient.h), in one transaction per bill.
class TRawReceipt {
public:
    TRawReceipt()
        : FRead(TXState::GetDefaultState()->Database()),
          FPaymentTypes(FRead, StoreSQL([](TTransactionFX& AQuery) { AQuery.SelectPaymentTypes(); })),
          FLines(FRead, StoreSQL([](TTransactionFX& AQuery) { AQuery.SelectForReceiptContent(false); })),
          FWrite(TXState::Get(QStringLiteral("Bench.RawReceipt"), nullptr, false)), FDb(FWrite->Database()),
          FDraw(FDb, QStringLiteral("UPDATE IdentityInvoice SET IdentityField = IdentityField + 1 WHERE DBTableName ="
                                    " 'BILLIDENTITY' AND HotelCustomerNumber = -1 AND FkDepartment = -1"
                                    " RETURNING IdentityField")),
          FInvoice(FDb, QStringLiteral("INSERT INTO Invoice (CreatedDate, FkStaff, Note, FkCustomerHotel, FkBillLayout,"
                                       " FkCountry, FkTemplate, FkDepartment, BillNumber, ReceiptNumber, ReceiptType,"
                                       " CancelDate) VALUES (:Created, 1, '', 1000, 0, 0, 0, 0, :Bill, :Bill, 1,"
                                       " :Created) RETURNING PkInvoice")),
          FLink(FDb,
                QStringLiteral(
                    "INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                    " SELECT CAST(:PkInvoice AS INTEGER), T.TransactionNumber FROM Transactions T"
                    " WHERE T.FolioNumber = :PkFolio AND T.MovedDeleted = 0"
                    " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab ITX"
                    " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice"
                    " WHERE ITX.FkTransaction = T.TransactionNumber AND I.CancelDate IS NULL AND I.ReceiptType <> 0)"
                    " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab OWN"
                    " WHERE OWN.FkTransaction = T.TransactionNumber AND OWN.FkInvoice = :PkInvoice)")),
          FTax(FDb, TTransactionFX::TaxSpecReceiptSQL(FWrite->Dialect(), QStringLiteral(":FolioNumber"),
                                                      QStringLiteral(":PkInvoice"), true)
                        + QStringLiteral(" ORDER BY Tax, TaxPercent"))
    {
    }
    ~TRawReceipt() { TXState::Drop(FWrite, false); }
    TRawReceipt(const TRawReceipt&) = delete;
    TRawReceipt& operator=(const TRawReceipt&) = delete;

    void Run(bool AWithTax = false)
    {
        FPaymentTypes.bindValue(QStringLiteral(":FolioNumber"), kFolio);
        FPaymentTypes.bindValue(QStringLiteral(":PkInvoice"), 0);
        vendrix::Run(FPaymentTypes);
        while (FPaymentTypes.next())
            benchmark::DoNotOptimize(FPaymentTypes.value(0));
        FPaymentTypes.finish();
        FLines.bindValue(QStringLiteral(":FolioNumber"), kFolio);
        FLines.bindValue(QStringLiteral(":PkInvoice"), 0);
        FLines.bindValue(QStringLiteral(":BillTypeNumber"), 0);
        FLines.bindValue(QStringLiteral(":LocaleId"), 0);
        vendrix::Run(FLines);
        int shown = 0;
        while (FLines.next())
            ++shown;
        FLines.finish();
        if (shown != kPostings)
            throw std::runtime_error("the raw receipt content gave another number of lines");

        FDb.Begin();
        vendrix::Run(FDraw);
        FDraw.next();
        const int bill = FDraw.value(0).toInt();
        FDraw.finish();
        const QDateTime now = QDateTime::currentDateTime();
        FInvoice.bindValue(QStringLiteral(":Created"), now);
        FInvoice.bindValue(QStringLiteral(":Bill"), bill);
        vendrix::Run(FInvoice);
        FInvoice.next();
        const int key = FInvoice.value(0).toInt();
        FInvoice.finish();
        FLink.bindValue(QStringLiteral(":PkInvoice"), key);
        FLink.bindValue(QStringLiteral(":PkFolio"), kFolio);
        // The transaction's COMMIT goes with its last statement.
        if (!AWithTax)
            FDb.CommitWithNext();
        vendrix::Run(FLink);
        if (FLink.numRowsAffected() < kPostings)
            throw std::runtime_error("the raw receipt linked too few lines");
        if (AWithTax) {
            FTax.bindValue(QStringLiteral(":PkInvoice"), key);
            FDb.CommitWithNext();
            vendrix::Run(FTax);
            int rows = 0;
            while (FTax.next())
                ++rows;
            FTax.finish();
            if (rows == 0)
                throw std::runtime_error("the raw bill has no VAT summary");
        }
        FDb.Commit();
    }

private:
    TRawClient FRead;
    TRawStatement FPaymentTypes;
    TRawStatement FLines;
    TDbState* FWrite;
    TRawClient FDb;
    TRawStatement FDraw;
    TRawStatement FInvoice;
    TRawStatement FLink;
    TRawStatement FTax;
};

void MakeReceipt20(benchmark::State& ABench)
{
    InitDatabase();
    SeedStoredBills(static_cast<int>(ABench.range(0)));
    TOurReceipt ours;
    for (auto _ : ABench) {
        ours.Run();
        Forget(ABench);
    }
}

void RawReceipt20(benchmark::State& ABench)
{
    InitDatabase();
    SeedStoredBills(static_cast<int>(ABench.range(0)));
    TRawReceipt raw;
    for (auto _ : ABench) {
        raw.Run();
        Forget(ABench);
    }
}

// Both in turns on the same store, each bill forgotten before the next.
void MakeReceipt20VsRaw(benchmark::State& ABench)
{
    InitDatabase();
    SeedStoredBills(static_cast<int>(ABench.range(0)));
    TOurReceipt ours;
    TRawReceipt raw;
    Alternate(ABench, {[&raw] { raw.Run(); }, ForgetBills}, {[&ours] { ours.Run(); }, ForgetBills});
    ForgetBills();
}

// The pair with the new bill's VAT summary read on each side.
void MakeReceiptWithTax20VsRaw(benchmark::State& ABench)
{
    InitDatabase();
    SeedStoredBills(static_cast<int>(ABench.range(0)));
    TOurReceipt ours;
    TRawReceipt raw;
    Alternate(ABench, {[&raw] { raw.Run(true); }, ForgetBills}, {[&ours] { ours.Run(true); }, ForgetBills});
    ForgetBills();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // Our row and its raw row at each number of stored bills, the smaller first,
    // then both as an alternating pair on that store.
    for (const int stored : {1000, 10000, 100000, 1000000}) {
        for (const auto& [name, fn] :
             {std::pair{"RawReceipt20", &RawReceipt20}, std::pair{"MakeReceipt20", &MakeReceipt20}})
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(stored)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        RegisterAlternating("MakeReceipt20VsRaw", MakeReceipt20VsRaw, 100)->Arg(stored);
        if (stored == 10000 || stored == 100000)
            RegisterAlternating("MakeReceiptWithTax20VsRaw", MakeReceiptWithTax20VsRaw, 100)->Arg(stored);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
