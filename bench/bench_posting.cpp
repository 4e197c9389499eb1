// Cost of a sale posting through the procedure `Postering` against the same
// statements run raw.
//
//   PostSale: one sale (ware with 25 % VAT: the debtor line, the net and the VAT
//   line) in a unit of work of its own, the procedure called through
//   TExtStoredProc as the till calls it
//   RawPostSale: the statements the procedure runs for it (folio, ware, account
//   and debtor reads, the three INSERTs with every column bound as the procedure
//   binds them, the balance check of the posting in its folio) prepared once
//   through the driver, in a transaction of its own
//   Post10kOneUnit / RawPost10kOneUnit: 10^4 such sales in one unit of work
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchSchema.h"
#include "data/SqlDialect.h"
#include "data/StoredProc.h"
#include "data/XState.h"
#include "folio/RegisterFolio.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "settings/SettingsTable.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kFolio = 1;
constexpr int kWare = 1;
constexpr int kManySales = 10000;

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSettings();
    RegisterFolio();
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Posting"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s, {&c.Transactions(), &c.Folios(), &c.Ware(), &c.Waregroups(), &c.Accounts(), &c.HotelSetup(),
                          &c.HotelSetupValue(), &c.HotelSetupValueXTab(), &c.IdentityFields()});
    RunBenchMigration(s, QStringLiteral("POSTING_MONEY_AND_INDEXES"));
    RunBenchMigration(s, QStringLiteral("LOOKUP_INDEXES"));
    if (s->Dialect().Provider() == TDbProvider::PostgreSQL)
        s->Execute(GetHotelSetupKeyValueFunction().PostgreSQLCreate);
    for (int i = 1; i < SettingCount; ++i) {
        const TSettingRecord& r = TSettingsTable::Record(static_cast<TSetting>(i));
        const QString value = i == hsVATValue1 ? QStringLiteral("25") : QString(r.Default);
        s->Execute(QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '%2')")
                       .arg(QString(r.SearchKey).replace('\'', "''"), QString(value).replace('\'', "''")));
    }
    s->Execute("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText)"
               " VALUES (1000, 5, 0, 0, 'Debtor'), (2000, 3, 2600, 1, 'Revenue'), (2600, 2, 0, 0, 'VAT')");
    s->Execute("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Drinks')");
    s->Execute("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
               " Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0)");
    s->Execute("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
    work.Commit();
    THotelSetupTX::CacheClear(true);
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

// The statements of one sale, prepared once on the connection.
class TRawSale {
public:
    TRawSale(QSqlDatabase ADb, const TSqlDialect* ADialect)
        : FFolio(ADb), FWare(ADb), FAccount(ADb), FDebtor(ADb), FInsert(ADb), FSums(ADb)
    {
        Prepare(FFolio, "SELECT FolioNumber, HotelCustomerNumber FROM Folios WHERE FolioNumber = :f");
        Prepare(FWare, "SELECT W.WareName, W.ResultAccountNumber, G.Payment AS GroupKind, W.CountryNumber FROM Ware W"
                       " LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE W.WareNumber = :w");
        Prepare(FAccount, "SELECT AccountType, VatAccountNumber, VATValueNumber FROM Accounts WHERE AccountNumber = :a");
        Prepare(FDebtor, "SELECT MIN(AccountNumber) FROM Accounts WHERE AccountType = :t"
                         " AND COALESCE(MarkAsDeleted, '') IN ('', '0')");
        // The procedure's own INSERT: every column bound.
        Prepare(FInsert, "INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber,"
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
                         " RETURNING TransactionNumber");
        const TSqlDialect& dialect = *ADialect;
        // The procedure's balance check of the posting in its folio.
        ::Prepare(FSums, QStringLiteral("SELECT %1, %2, COUNT(*), SUM(CASE WHEN ShowOnBillFlag = 1 AND MovedDeleted = 0"
                                        " THEN 1 ELSE 0 END) FROM Transactions WHERE GlobalTransactionNumber = :g"
                                        " AND FolioNumber = :f")
                             .arg(dialect.MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN PriceOverwrite ELSE 0 END")),
                                  dialect.MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN 0 ELSE PriceOverwrite END"))));
    }

    void Post()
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
        Run(FSums);
        while (FSums.next())
            benchmark::DoNotOptimize(FSums.value(0));
        FSums.finish();
    }

private:
    static void Read(QSqlQuery& AQuery, const char* AName, int AValue)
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
        const std::pair<const char*, QVariant> values[] = {
            {":pGTN", AGTN}, {":pOriginalGTN", AGTN}, {":pFolio", kFolio}, {":pGuest", 0}, {":pHotel", 1000},
            {":pWare", kWare}, {":pAccount", AAccount}, {":pDebit", ADebit ? 1 : 0}, {":pAmount", AAmount},
            {":pPieces", 2}, {":pPayment", 0}, {":pText", QStringLiteral("Beer")}, {":pNote", nullText},
            {":pShown", ADebit ? 1 : 0}, {":pMovedDeleted", 0}, {":pMovedFolioNr", nullInt}, {":pWhen", AWhen},
            {":pOriginalDate", AWhen}, {":pRealTime", AWhen}, {":pUser", 0}, {":pDepartment", 0},
            {":pVAT", AVat.isEmpty() ? nullText : QVariant(AVat)}, {":pCurrency", 0}, {":pPaxAdult", 0},
            {":pPaxChild1", 0}, {":pPaxChild2", 0}, {":pProductWareLink", nullInt}, {":pDepositFollowup", nullInt},
            {":pAutoReceived", 0}, {":pChargedWithCard", 0}, {":pProduct", nullInt}, {":pPackage", nullInt},
            {":pArrangementLine", nullInt}, {":pExchangeRate", QVariant(QMetaType::fromType<double>())}};
        for (const auto& [name, value] : values)
            FInsert.bindValue(QLatin1String(name), value);
        Run(FInsert);
        if (!FInsert.next())
            throw std::runtime_error("the raw insert gave no transaction number");
        benchmark::DoNotOptimize(FInsert.value(0));
        FInsert.finish();
    }

    static void Prepare(QSqlQuery& AQuery, const char* ASql) { ::Prepare(AQuery, QString::fromLatin1(ASql)); }

    QSqlQuery FFolio, FWare, FAccount, FDebtor, FInsert, FSums;
};

// Units of work of ASales sales each, through the procedure.
void Posts(benchmark::State& bench, int ASales)
{
    InitDatabase();
    for (auto _ : bench) {
        TXStateGuard work(QStringLiteral("Bench.Post"));
        for (int i = 0; i < ASales; ++i)
            PostOne(work.State());
        work.Commit();
    }
}

// The same through the raw statements, in transactions of the driver's.
void RawPosts(benchmark::State& bench, int ASales)
{
    InitDatabase();
    TXStateGuard work(QStringLiteral("Bench.RawPost"));
    QSqlDatabase db = work.State()->Database();
    const TSqlDialect* dialect = &work.State()->Dialect();
    work.Commit();
    TRawSale sale(db, dialect);
    for (auto _ : bench) {
        if (!db.transaction())
            throw std::runtime_error("the raw transaction did not begin");
        for (int i = 0; i < ASales; ++i)
            sale.Post();
        if (!db.commit())
            throw std::runtime_error("the raw transaction did not commit");
    }
}

void PostSale(benchmark::State& bench) { Posts(bench, 1); }
void RawPostSale(benchmark::State& bench) { RawPosts(bench, 1); }
void Post10kOneUnit(benchmark::State& bench) { Posts(bench, kManySales); }
void RawPost10kOneUnit(benchmark::State& bench) { RawPosts(bench, kManySales); }

} // namespace

int main(int argc, char** argv)
{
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
