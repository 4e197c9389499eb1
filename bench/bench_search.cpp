// Cost of the searches a user types into, at 10^3, 10^5 and 10^6 rows: a search
// by a beginning must walk a key range of an index, so its cost hardly grows with
// the table; each against the same statement prepared once on the program's
// client path (Raw…, BenchRawClient.h), re-bound for every search.
//
//   CustomerByName: the customer search's result query by the beginning of a last
//   name that one customer has
//   CustomerByPhone: by a phone number typed with blanks, one customer's
//   CustomerByNumber: by a customer number
//   WareByName: the till's ware search by the beginning of a ware name
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "customers/CustomerFXComponents.h"
#include "customers/search/CustomerSearchFX.h"
#include "customers/RegisterCustomers.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "wares/RegisterWares.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <vector>

namespace vendrix {

namespace {

constexpr int kGroups = 50;
// The raw rows' searches, made before their clock runs.
constexpr int kSearches = 4096;

// Row n's texts: every one of a size has the same length, so the whole text is a
// beginning that one row has.
QString LastName(int AN)
{
    return QStringLiteral("Name%1").arg(1000000 + AN);
}
QString Phone(int AN)
{
    return QStringLiteral("+45 %1 %2")
        .arg((20000000 + AN) / 10000)
        .arg((20000000 + AN) % 10000, 4, 10, QLatin1Char('0'));
}
QString WareName(int AN)
{
    return QStringLiteral("Ware%1").arg(1000000 + AN);
}

// The numbers 1 … ARows as a statement's rows.
QString Numbers(int ARows)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(ARows);
}

// The schema with ARows customers and wares; made again when the size changes.
void InitDatabase(int ARows)
{
    static int size = 0;
    if (size == ARows)
        return;
    static bool schema = false;
    if (!schema) {
        schema = true;
        InitBenchPool();
        TDatabaseSchema::Update();
    }
    size = ARows;
    TXStateGuard work(QStringLiteral("Bench.Search"));
    TDbState* s = work.State();
    s->Execute(QStringLiteral("DELETE FROM Customer"));
    s->Execute(QStringLiteral("DELETE FROM Ware"));
    s->Execute(QStringLiteral("DELETE FROM Waregroups"));
    // The texts as the functions above make them, written by the engine.
    s->Execute(Numbers(ARows)
               + QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                " PhoneNumber, PhoneNumberCompact, MarkAsDeleted)"
                                " SELECT i, 1, 'Name' || CAST(1000000 + i AS VARCHAR(10)), 'First',"
                                " '+45 ' || CAST((20000000 + i) / 10000 AS VARCHAR(10)) || ' '"
                                " || SUBSTR(CAST(20000000 + i AS VARCHAR(10)), 5, 4),"
                                " '+45' || CAST(20000000 + i AS VARCHAR(10)), 0 FROM n"));
    s->Execute(Numbers(kGroups)
               + QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                                " SELECT i, 0, i, 'Group' FROM n"));
    s->Execute(
        Numbers(ARows)
        + QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, SortNumber, WareName, Payment, Type,"
                         " Arrangement, Price) SELECT i, 1 + i % %1, i, 'Ware' || CAST(1000000 + i AS VARCHAR(10)),"
                         " 0, 0, 1, 12.5 FROM n")
              .arg(kGroups));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
}

// A different row each time, spread over the whole table.
int NextRow(int ARows)
{
    static quint32 step = 0;
    step = step * 1664525u + 1013904223u;
    return 1 + static_cast<int>(step % static_cast<quint32>(ARows));
}

// Runs a prepared search with the values of AParams; one row must come back.
void RunPrepared(benchmark::State& ABench, TRawStatement& AQuery, const TSqlParams& AParams)
{
    for (const auto& [name, value] : AParams)
        AQuery.bindValue(QLatin1Char(':') + name, value);
    Run(AQuery);
    int found = 0;
    while (AQuery.next())
        ++found;
    if (found != 1)
        ABench.SkipWithError("the search did not find one row");
    AQuery.finish();
}

enum TCustomerCriterion { ccName, ccPhone, ccNumber };

void SetCriterion(CustomerFXComponents::TCustomerFX& AQuery, TCustomerCriterion ACriterion, int ARow)
{
    AQuery.SetLastName(ACriterion == ccName ? LastName(ARow) : QString());
    AQuery.SetPhoneNumber(ACriterion == ccPhone ? Phone(ARow) : QString());
    AQuery.SetCustomerNumber(ACriterion == ccNumber ? ARow : 0);
}

void Customer(benchmark::State& ABench, TCustomerCriterion ACriterion)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    CustomerFXComponents::TCustomerFX q; // the search form keeps its query
    for (auto _ : ABench) {
        q.Close();
        SetCriterion(q, ACriterion, NextRow(rows));
        q.Open();
        if (q.RecordCount() != 1)
            ABench.SkipWithError("the search did not find one customer");
    }
}

// The search's statement for row 1, prepared once; each search binds its values.
void RawCustomer(benchmark::State& ABench, TCustomerCriterion ACriterion)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TCustomerSearchQueryCriteria criteria;
    criteria.LastName = ACriterion == ccName ? LastName(1) : QString();
    criteria.PhoneNumber = ACriterion == ccPhone ? Phone(1) : QString();
    criteria.CustomerNumber = ACriterion == ccNumber ? 1 : 0;
    const TCustomerSearchSQL sql = TCustomerSearch::QueryStatement(criteria, {});
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, sql.Text());
    // The values of searches spread over the table, made before the clock runs.
    std::vector<TSqlParams> searches;
    for (int i = 0; i < kSearches; ++i) {
        TCustomerSearchQueryCriteria next = criteria;
        const int row = NextRow(rows);
        next.LastName = ACriterion == ccName ? LastName(row) : QString();
        next.PhoneNumber = ACriterion == ccPhone ? Phone(row) : QString();
        next.CustomerNumber = ACriterion == ccNumber ? row : 0;
        searches.push_back(TCustomerSearch::QueryStatement(next, {}).Params);
    }
    int next = 0;
    for (auto _ : ABench)
        RunPrepared(ABench, q, searches[next++ % kSearches]);
}

void CustomerByName(benchmark::State& ABench)
{
    Customer(ABench, ccName);
}
void CustomerByPhone(benchmark::State& ABench)
{
    Customer(ABench, ccPhone);
}
void CustomerByNumber(benchmark::State& ABench)
{
    Customer(ABench, ccNumber);
}
void RawCustomerByName(benchmark::State& ABench)
{
    RawCustomer(ABench, ccName);
}
void RawCustomerByPhone(benchmark::State& ABench)
{
    RawCustomer(ABench, ccPhone);
}
void RawCustomerByNumber(benchmark::State& ABench)
{
    RawCustomer(ABench, ccNumber);
}

void WareByName(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TWareFX q; // the search form keeps its query and searches again with each text
    for (auto _ : ABench) {
        q.Close();
        q.OpenWaresByWareNameSearchStr(WareName(NextRow(rows)));
        q.Open();
        if (q.RecordCount() != 1)
            ABench.SkipWithError("the search did not find one ware");
    }
}

// The till's statement, prepared once; each search binds its values.
void RawWareByName(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TWareFX statement;
    statement.OpenWaresByWareNameSearchStr(WareName(1));
    statement.CreateSQL();
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, statement.SQLText());
    std::vector<TSqlParams> searches;
    for (int i = 0; i < kSearches; ++i) {
        TWareFX next;
        next.OpenWaresByWareNameSearchStr(WareName(NextRow(rows)));
        searches.push_back(next.Params());
    }
    int next = 0;
    for (auto _ : ABench)
        RunPrepared(ABench, q, searches[next++ % kSearches]);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterWares();
    RegisterCustomers();
    const std::string engine = BenchEngine().toStdString();
    for (int rows : {1000, 100000, 1000000}) {
        const auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(rows)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        };
        add("RawCustomerByName", RawCustomerByName);
        add("CustomerByName", CustomerByName);
        add("RawCustomerByPhone", RawCustomerByPhone);
        add("CustomerByPhone", CustomerByPhone);
        add("RawCustomerByNumber", RawCustomerByNumber);
        add("CustomerByNumber", CustomerByNumber);
        add("RawWareByName", RawWareByName);
        add("WareByName", WareByName);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
