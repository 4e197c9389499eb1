// Cost of a sale posting through the procedure `Postering` against the same
// statements run raw.
//
//   PostSale: one sale (ware with 25 % VAT: the debtor line, the net and the VAT
//   line) in a unit of work of its own, the procedure called through
//   TExtStoredProc as the till calls it
//   RawPostSale: the statements the procedure runs for it (folio, ware, account
//   and debtor reads, the three INSERTs with every column bound as the procedure
//   binds them, the balance check of the posting in its folio) prepared once
//   on the program's client path (BenchRawClient.h), in a transaction of its
//   own
//   Post10kOneUnit / RawPost10kOneUnit: 10^4 such sales in one unit of work
//   ChargeSale: the same sale as the till posts it: a request through the charge
//   facade (the transaction manager completes and checks it, draws its global
//   transaction number, runs Postering) in the facade's own unit of work
//   ChargeSaleSeeded10k / ChargeSaleSeeded1M and RawPostSaleSeeded10k /
//   RawPostSaleSeeded1M: ChargeSale and RawPostSale on a store of 10^4 and 10^6
//   transaction lines in the posting model's shape (sales of three lines, ten to a
//   folio), seeded by one INSERT ... SELECT over a recursive row counter each;
//   the seeded rows run last, and each removes its own postings afterwards and
//   tidies the store (vacuum, checkpoint), so that each starts from the same one
//   PostWareButtonSeeded10k: a ware button of a folio window on the 10^4 seed: the
//   folio manager's line through the folio controller's hook, the charge facade's
//   committed posting and the line appended to the open content; one sale goes
//   before the timing, as the raw row prepares its statements before it
//   ...VsRaw: the roads against their raw rows as alternating pairs in one run
//   (BenchRegister.h's Alternate): PostSale, ChargeSale, ChargeSaleSeeded10k and
//   PostWareButtonSeeded10k, each against RawPostSale (on the same seed); the
//   counter Ratio is ours over raw, of the medians
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "customers/RegisterCustomers.h"
#include "folio/RegisterFolio.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/TransactionFX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/RegisterStore.h"
#include "numbers/IdentityFX.h"
#include "numbers/RegisterNumbers.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "session/LoginSMX.h"
#include "session/RegisterSession.h"
#include "wares/RegisterWares.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

constexpr int kFolio = 1;
constexpr int kWare = 1;
constexpr int kManySales = 10000;
// The folio the facade's sales go to; the seed never uses it.
constexpr int kChargeFolio = 2;
// The seed's folios start here and its global transaction numbers at kSeedGTN.
constexpr int kSeedFolio = 100;
constexpr int kSeedGTN = 10000000;

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSchema();
    RegisterSettings();
    RegisterNumbers();
    RegisterSession();
    RegisterWares();
    RegisterCustomers();
    RegisterStore();
    RegisterFolio();
    InitBenchPool();
    // The whole schema, as a till's database has it: the facade's posting reads the
    // hotels, departments, settings and number series.
    TDatabaseSchema::Update();
    THotelSetupTX::CacheClear(true);
    THotelSetupTX::SetSettingInt(hsVATValue1, 25, 0);
    {
        TXStateGuard work(QStringLiteral("Bench.Posting"));
        TDbState* s = work.State();
        s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText)"
                   " VALUES (1000, 5, 0, 0, 'Debtor'), (2000, 3, 2600, 1, 'Revenue'), (2600, 2, 0, 0, 'VAT')");
        s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Drinks')");
        s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                   " Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0)");
        s->Execute("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio) VALUES (1, 1000, 1), (2, 1, 1)");
        s->Execute("DELETE FROM PersonelDepartmentsXtab");
        s->Execute("DELETE FROM Departments");
        s->Execute("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                   " MarkAsDeleted, Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
        s->Execute("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                   " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', '', 'U301', '', 2, 3, 1, 0)");
        s->Execute("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        s->Execute("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        work.Commit();
    }
    THotelSetupTX::CacheClear(true);
    // The facade draws its numbers above every number the other rows and the seed use.
    TIdentityFX::CreateOrUpdateIdentity(idtGlobalTransaction, 50000000, -1, nullptr);
    if (GetLoginSMX()->LoginByUserIdNumber(301, 1) != erNone)
        throw std::runtime_error("the bench user could not sign in");
}

// The next global transaction number: every sale of the run has its own.
int NextGTN()
{
    static int gtn = 0;
    return ++gtn;
}

void PostOne(TDbState* AState)
{
    TExtStoredProc proc(QStringLiteral("Postering"), AState);
    proc.ParamByName(QStringLiteral("FolioNumber")).Value = kFolio;
    proc.ParamByName(QStringLiteral("WareNumber")).Value = kWare;
    proc.ParamByName(QStringLiteral("Pieces")).Value = 2;
    proc.ParamByName(QStringLiteral("GlobalTransactionNumber")).Value = NextGTN();
    proc.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromString(QStringLiteral("12.5")).value());
    proc.ExecProc();
}

// The statements of one sale, prepared once on the connection, on the program's
// client path (BenchRawClient.h).
class TRawSale {
public:
    TRawSale(QSqlDatabase ADb, const TSqlDialect* ADialect)
        : FDb(ADb), FFolio(FDb, QStringLiteral("SELECT FolioNumber, HotelCustomerNumber FROM Folios"
                                               " WHERE FolioNumber = :f")),
          FWare(FDb, QStringLiteral("SELECT W.WareName, W.ResultAccountNumber, G.Payment AS GroupKind,"
                                    " W.CountryNumber FROM Ware W LEFT JOIN Waregroups G"
                                    " ON G.WareGroupNumber = W.WareGroupNumber WHERE W.WareNumber = :w")),
          FAccount(FDb, QStringLiteral("SELECT AccountType, VatAccountNumber, VATValueNumber FROM Accounts"
                                       " WHERE AccountNumber = :a")),
          FDebtor(FDb, QStringLiteral("SELECT MIN(AccountNumber) FROM Accounts WHERE AccountType = :t"
                                      " AND COALESCE(MarkAsDeleted, '') IN ('', '0')")),
          // The procedure's own INSERT: every column bound.
          FInsert(FDb, QStringLiteral(
                           "INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber,"
                           " FolioNumber, GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit,"
                           " PriceOverwrite, Pieces, Payment, TextOverwrite, Note, ShowOnBillFlag, MovedDeleted,"
                           " MovedFolioNr, DateStamp, OriginalDate, RealDateTimeforTransaction, UserIDNumber,"
                           " FK_DepartmentNumber, VATValue, CurrencyNumber, PAXadult, PAXchild1, PAXchild2,"
                           " ProductWareLinkNumber, DepositfollowupNumber, AutoReceivedPayment, ChargedWithCard,"
                           " ProductNumber, PackageNumber, FK_ArrangementLineNumber, ExchangeRateOverwrite)"
                           " VALUES (:pGTN, :pOriginalGTN, :pFolio, :pGuest, :pHotel, :pWare, :pAccount, :pDebit,"
                           " :pAmount, :pPieces, :pPayment, :pText, :pNote, :pShown, :pMovedDeleted, :pMovedFolioNr,"
                           " :pWhen, :pOriginalDate, :pRealTime, :pUser, :pDepartment, :pVAT, :pCurrency, :pPaxAdult,"
                           " :pPaxChild1, :pPaxChild2, :pProductWareLink, :pDepositFollowup, :pAutoReceived,"
                           " :pChargedWithCard, :pProduct, :pPackage, :pArrangementLine, :pExchangeRate)"
                           " RETURNING TransactionNumber")),
          // The procedure's balance check of the posting in its folio.
          FSums(FDb,
                QStringLiteral("SELECT %1, %2, COUNT(*), SUM(CASE WHEN ShowOnBillFlag = 1 AND MovedDeleted = 0"
                               " THEN 1 ELSE 0 END) FROM Transactions WHERE GlobalTransactionNumber = :g"
                               " AND FolioNumber = :f")
                    .arg(ADialect->MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN PriceOverwrite ELSE 0 END")),
                         ADialect->MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN 0 ELSE PriceOverwrite END"))))
    {
    }

    // ASales sales in one transaction, its BEGIN and COMMIT sent with its first
    // and last statements where the engine is a server.
    void PostInTransaction(int ASales = 1)
    {
        FDb.Begin();
        for (int i = 0; i < ASales; ++i)
            Post(i == ASales - 1);
        FDb.Commit();
    }

    void Post(bool ALast)
    {
        const int gtn = NextGTN();
        Read(FFolio, ":f", kFolio);
        Read(FWare, ":w", kWare);
        Read(FAccount, ":a", 2000);
        Read(FDebtor, ":t", 5);
        const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        Insert(gtn, 1000, true, QStringLiteral("25.0000"), QStringLiteral("25"), when);
        Insert(gtn, 2000, false, QStringLiteral("20.0000"), QString(), when);
        Insert(gtn, 2600, false, QStringLiteral("5.0000"), QString(), when);
        FSums.bindValue(QStringLiteral(":g"), gtn);
        FSums.bindValue(QStringLiteral(":f"), kFolio);
        if (ALast)
            FDb.CommitWithNext();
        Run(FSums);
        while (FSums.next())
            benchmark::DoNotOptimize(FSums.value(0));
        FSums.finish();
    }

private:
    static void Read(TRawStatement& AQuery, const char* AName, int AValue)
    {
        AQuery.bindValue(QLatin1String(AName), AValue);
        Run(AQuery);
        while (AQuery.next())
            benchmark::DoNotOptimize(AQuery.value(0));
        AQuery.finish();
    }

    void Insert(int AGTN, int AAccount, bool ADebit, const QString& AAmount, const QString& AVat, const QString& AWhen)
    {
        const QVariant nullInt(QMetaType::fromType<int>());
        const QVariant nullText(QMetaType::fromType<QString>());
        const std::pair<const char*, QVariant> values[] = {{":pGTN", AGTN},
                                                           {":pOriginalGTN", AGTN},
                                                           {":pFolio", kFolio},
                                                           {":pGuest", 0},
                                                           {":pHotel", 1000},
                                                           {":pWare", kWare},
                                                           {":pAccount", AAccount},
                                                           {":pDebit", ADebit ? 1 : 0},
                                                           {":pAmount", AAmount},
                                                           {":pPieces", 2},
                                                           {":pPayment", 0},
                                                           {":pText", QStringLiteral("Beer")},
                                                           {":pNote", nullText},
                                                           {":pShown", ADebit ? 1 : 0},
                                                           {":pMovedDeleted", 0},
                                                           {":pMovedFolioNr", nullInt},
                                                           {":pWhen", AWhen},
                                                           {":pOriginalDate", AWhen},
                                                           {":pRealTime", AWhen},
                                                           {":pUser", 0},
                                                           {":pDepartment", 0},
                                                           {":pVAT", AVat.isEmpty() ? nullText : QVariant(AVat)},
                                                           {":pCurrency", 0},
                                                           {":pPaxAdult", 0},
                                                           {":pPaxChild1", 0},
                                                           {":pPaxChild2", 0},
                                                           {":pProductWareLink", nullInt},
                                                           {":pDepositFollowup", nullInt},
                                                           {":pAutoReceived", 0},
                                                           {":pChargedWithCard", 0},
                                                           {":pProduct", nullInt},
                                                           {":pPackage", nullInt},
                                                           {":pArrangementLine", nullInt},
                                                           {":pExchangeRate", QVariant(QMetaType::fromType<double>())}};
        for (const auto& [name, value] : values)
            FInsert.bindValue(QLatin1String(name), value);
        Run(FInsert);
        if (!FInsert.next())
            throw std::runtime_error("the raw insert gave no transaction number");
        benchmark::DoNotOptimize(FInsert.value(0));
        FInsert.finish();
    }

    TRawClient FDb;
    TRawStatement FFolio, FWare, FAccount, FDebtor, FInsert, FSums;
};

// Units of work of ASales sales each, through the procedure.
void Posts(benchmark::State& ABench, int ASales)
{
    InitDatabase();
    for (auto _ : ABench) {
        TXStateGuard work(QStringLiteral("Bench.Post"));
        for (int i = 0; i < ASales; ++i)
            PostOne(work.State());
        work.Commit();
    }
}

// The same through the raw statements, in transactions of the driver's.
void RawPosts(benchmark::State& ABench, int ASales)
{
    InitDatabase();
    TXStateGuard work(QStringLiteral("Bench.RawPost"));
    QSqlDatabase db = work.State()->Database();
    const TSqlDialect* dialect = &work.State()->Dialect();
    work.Commit();
    TRawSale sale(db, dialect);
    for (auto _ : ABench)
        sale.PostInTransaction(ASales);
}

// One sale request through the charge facade, which commits it.
void ChargeOne()
{
    TWareTransaction sale;
    sale.FolioNumber = kChargeFolio;
    sale.WareNumber = kWare;
    sale.Pieces = 2;
    sale.Price = TCurrency::FromString(QStringLiteral("12.5")).value();
    sale.UserIDNumber = 301;
    if (!TTransactionTX::Charge(1, sale))
        throw std::runtime_error(("the facade refused the sale: " + sale.ErrorMsg).toStdString());
}

// Seeded rows: the store holds ARows seeded transaction lines (sales of a debtor,
// a revenue and a VAT line, ten sales to a folio); the rows that are missing are
// added by one statement.
void Seed(int ARows)
{
    static int seeded = 0;
    if (seeded >= ARows)
        return;
    TXStateGuard work(QStringLiteral("Bench.Seed"));
    TDbState* s = work.State();
    const int folios = std::max(1, ARows / 30);
    s->Execute(QStringLiteral(
                   "INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber, FolioNumber,"
                   " GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit, PriceOverwrite, Pieces,"
                   " Payment, TextOverwrite, ShowOnBillFlag, MovedDeleted, DateStamp, OriginalDate,"
                   " RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue, CurrencyNumber,"
                   " PAXadult, PAXchild1, PAXchild2, AutoReceivedPayment, ChargedWithCard)"
                   " WITH RECURSIVE Seed (N) AS (SELECT %1 UNION ALL SELECT N + 1 FROM Seed WHERE N < %2)"
                   " SELECT %3 + N / 3, %3 + N / 3, %4 + (N / 3) % %5, 0, 1, 1,"
                   " CASE N % 3 WHEN 0 THEN 1000 WHEN 1 THEN 2000 ELSE 2600 END,"
                   " CASE N % 3 WHEN 0 THEN 1 ELSE 0 END,"
                   " CASE N % 3 WHEN 0 THEN 25.0000 WHEN 1 THEN 20.0000 ELSE 5.0000 END, 2, 0, 'Beer',"
                   " CASE N % 3 WHEN 0 THEN 1 ELSE 0 END, 0, %6, %6, %6, 301, 21, 25.0000, 0, 0, 0, 0, 0, 0"
                   " FROM Seed")
                   .arg(seeded)
                   .arg(ARows - 1)
                   .arg(kSeedGTN)
                   .arg(kSeedFolio)
                   .arg(folios)
                   .arg(QStringLiteral("'2026-01-15 12:00:00.000'")));
    work.Commit();
    seeded = ARows;
    TDbState* reader = TXState::Get(QStringLiteral("Bench.Analyze"), nullptr, false);
    reader->Execute(QStringLiteral("ANALYZE Transactions"));
    TXState::Drop(reader, false);
}

// What the rows before posted goes, so that a seeded row finds the seed alone,
// and the store is tidied as its engine would tidy it by itself: on PostgreSQL
// the dead rows are vacuumed (else the server's own vacuum starts in the middle
// of the next row), on SQLite the log is written into the file.
void RemovePostings()
{
    TXStateGuard work(QStringLiteral("Bench.Remove"));
    work.State()->Execute(
        QStringLiteral("DELETE FROM Transactions WHERE FolioNumber IN (%1, %2)").arg(kFolio).arg(kChargeFolio));
    const bool server = work.State()->Dialect().Provider() == TDbProvider::PostgreSQL;
    work.Commit();
    TDbState* tidy = TXState::Get(QStringLiteral("Bench.Tidy"), nullptr, false);
    tidy->Execute(server ? QStringLiteral("VACUUM ANALYZE Transactions")
                         : QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    TXState::Drop(tidy, false);
}

void ChargeSale(benchmark::State& ABench)
{
    InitDatabase();
    for (auto _ : ABench)
        ChargeOne();
}

void ChargeSaleSeeded(benchmark::State& ABench, int ARows)
{
    InitDatabase();
    RemovePostings();
    Seed(ARows);
    for (auto _ : ABench)
        ChargeOne();
    RemovePostings();
}

void RawPostSaleSeeded(benchmark::State& ABench, int ARows)
{
    InitDatabase();
    RemovePostings();
    Seed(ARows);
    RawPosts(ABench, 1);
    RemovePostings();
}

// A ware button of the sales folio's window on the 10^4 seed: the controller
// posts the line through the charge facade, which commits it, and the open
// content shows it. ATimed presses the button ABench's iterations times.
void WithWareButton(benchmark::State& ABench, const std::function<void(const std::function<void()>&)>& ATimed)
{
    InitDatabase();
    RemovePostings();
    Seed(10000);
    {
        TWareFX wares;
        wares.SelectByVendrixDepartment();
        wares.SetAsInteger(QStringLiteral("FkDepartment"), 21);
        wares.Client().Open();
        TFolioItem item;
        item.FolioType = ftSales;
        item.FolioNumber = kChargeFolio;
        const std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(item);
        if (!controller)
            throw std::runtime_error("the folio controller was refused");
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        while (manager.PendingLockProbes() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (manager.FolioLocked())
            throw std::runtime_error("the folio stayed read only");
        manager.DepartmentWareList = &wares;
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 2;
            ACharge->Price = TCurrency::FromString(QStringLiteral("12.5")).value();
        };
        // One sale before the timing, as the raw row prepares its statements before
        // it: the first sale of a till opens the connections its posting uses.
        manager.CreateWare(kWare, true);
        const int before = manager.Transaction().Client().RecordCount();
        ATimed([&manager] { manager.CreateWare(kWare, true); });
        if (manager.Transaction().Client().RecordCount() != before + static_cast<int>(ABench.iterations()))
            throw std::runtime_error("a ware button's line is missing from the content");
        controller->CloseFinally();
    }
    RemovePostings();
}

void PostWareButtonSeeded10k(benchmark::State& ABench)
{
    WithWareButton(ABench, [&ABench](const std::function<void()>& APress) {
        for (auto _ : ABench)
            APress();
    });
}

// The raw row of the pairs: one sale through the raw statements in a
// transaction of the driver's.
TBenchSide RawSaleSide()
{
    TXStateGuard work(QStringLiteral("Bench.RawPost"));
    QSqlDatabase db = work.State()->Database();
    const TSqlDialect* dialect = &work.State()->Dialect();
    work.Commit();
    auto sale = std::make_shared<TRawSale>(db, dialect);
    return {[sale] { sale->PostInTransaction(); }, {}};
}

void PostSaleVsRaw(benchmark::State& ABench)
{
    InitDatabase();
    Alternate(ABench, RawSaleSide(),
              {[] {
                   TXStateGuard work(QStringLiteral("Bench.Post"));
                   PostOne(work.State());
                   work.Commit();
               },
               {}});
}

void ChargeSaleVsRaw(benchmark::State& ABench)
{
    InitDatabase();
    Alternate(ABench, RawSaleSide(), {ChargeOne, {}});
}

void ChargeSaleSeeded10kVsRaw(benchmark::State& ABench)
{
    InitDatabase();
    RemovePostings();
    Seed(10000);
    Alternate(ABench, RawSaleSide(), {ChargeOne, {}});
    RemovePostings();
}

void PostWareButtonSeeded10kVsRaw(benchmark::State& ABench)
{
    WithWareButton(ABench, [&ABench](const std::function<void()>& APress) {
        Alternate(ABench, RawSaleSide(), {APress, {}});
    });
}

void PostSale(benchmark::State& ABench)
{
    Posts(ABench, 1);
}
void RawPostSale(benchmark::State& ABench)
{
    RawPosts(ABench, 1);
}
void Post10kOneUnit(benchmark::State& ABench)
{
    Posts(ABench, kManySales);
}
void RawPost10kOneUnit(benchmark::State& ABench)
{
    RawPosts(ABench, kManySales);
}
void ChargeSaleSeeded10k(benchmark::State& ABench)
{
    ChargeSaleSeeded(ABench, 10000);
}
void ChargeSaleSeeded1M(benchmark::State& ABench)
{
    ChargeSaleSeeded(ABench, 1000000);
}
void RawPostSaleSeeded10k(benchmark::State& ABench)
{
    RawPostSaleSeeded(ABench, 10000);
}
void RawPostSaleSeeded1M(benchmark::State& ABench)
{
    RawPostSaleSeeded(ABench, 1000000);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    const auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
        return benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    };
    add("RawPostSale", RawPostSale);
    add("PostSale", PostSale);
    add("RawPost10kOneUnit", RawPost10kOneUnit)->Iterations(1)->Unit(benchmark::kMillisecond);
    add("Post10kOneUnit", Post10kOneUnit)->Iterations(1)->Unit(benchmark::kMillisecond);
    add("ChargeSale", ChargeSale);
    // The pairs on the store of each row above, before the seed grows it.
    RegisterAlternating("PostSaleVsRaw", PostSaleVsRaw);
    RegisterAlternating("ChargeSaleVsRaw", ChargeSaleVsRaw);
    // A fixed number of sales, so that each repetition adds the same few rows to the seed.
    add("RawPostSaleSeeded10k", RawPostSaleSeeded10k)->Iterations(500);
    add("ChargeSaleSeeded10k", ChargeSaleSeeded10k)->Iterations(500);
    add("PostWareButtonSeeded10k", PostWareButtonSeeded10k)->Iterations(500);
    RegisterAlternating("ChargeSaleSeeded10kVsRaw", ChargeSaleSeeded10kVsRaw, 500);
    RegisterAlternating("PostWareButtonSeeded10kVsRaw", PostWareButtonSeeded10kVsRaw, 500);
    add("RawPostSaleSeeded1M", RawPostSaleSeeded1M)->Iterations(500);
    add("ChargeSaleSeeded1M", ChargeSaleSeeded1M)->Iterations(500);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
