// Cost of one customer search as the search dialog runs it, at 10^3 and 10^5
// customers: the result grid's search by a last name that 50 customers begin
// with, its rows copied into the grid's list and sorted, against the same
// statement prepared once on the program's client path (Raw…, BenchRawClient.h),
// re-bound for every search
// and its rows read.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "customers/search/CustomerSearchFX.h"
#include "customers/RegisterCustomers.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// Customers share a last name by 50: "Name<group>" followed by their own number.
constexpr int kShared = 50;

QString Group(int AGroup)
{
    return QStringLiteral("Name%1-").arg(100000 + AGroup);
}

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
    TXStateGuard work(QStringLiteral("Bench.CustomerLookup"));
    TDbState* s = work.State();
    s->Execute(QStringLiteral("DELETE FROM Customer"));
    s->Execute(BenchNumbers(ARows)
               + QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                " Address1, MarkAsDeleted)"
                                " SELECT i, 1, 'Name' || CAST(100000 + i / %1 AS VARCHAR(10)) || '-'"
                                " || CAST(i AS VARCHAR(10)), 'First', 'Street 1', 0 FROM n")
                     .arg(kShared));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
}

int NextGroup(int ARows)
{
    static quint32 step = 0;
    step = step * 1664525u + 1013904223u;
    return 1 + static_cast<int>(step % static_cast<quint32>(ARows / kShared - 1));
}

void CustomerLookupGrid(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TCustomerSearchResultXX grid;
    grid.SearchTypeCustomer = stNameAndType;
    grid.SearchType = ctGuest;
    for (auto _ : ABench) {
        grid.SetSearchString(Group(NextGroup(rows)));
        grid.UpdateSearch();
        if (grid.Rows().size() != static_cast<size_t>(kShared))
            ABench.SkipWithError("the search did not list the group");
    }
}

void RawCustomerLookupGrid(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TCustomerSearchQueryCriteria criteria;
    criteria.CustomerTypeNumber = ctGuest;
    criteria.ExcludeSalesChannels = true;
    criteria.LastName = Group(1);
    TCustomerSearchColumns columns;
    columns.IncludeNotes = false;
    columns.IncludeSalesman = false;
    const TCustomerSearchSQL sql = TCustomerSearch::QueryStatement(criteria, columns);
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, sql.Text());
    std::vector<TSqlParams> searches;
    for (int i = 0; i < 1024; ++i) {
        TCustomerSearchQueryCriteria next = criteria;
        next.LastName = Group(NextGroup(rows));
        searches.push_back(TCustomerSearch::QueryStatement(next, columns).Params);
    }
    int next = 0;
    for (auto _ : ABench) {
        for (const auto& [name, value] : searches[next++ % searches.size()])
            q.bindValue(QLatin1Char(':') + name, value);
        Run(q);
        // The column found once a search, as a grid's field is.
        const int lastName = q.indexOf(QStringLiteral("LastName"));
        int found = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(lastName).toString());
            ++found;
        }
        if (found != kShared)
            ABench.SkipWithError("the search did not list the group");
        q.finish();
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterCustomers();
    const std::string engine = BenchEngine().toStdString();
    for (int rows : {1000, 100000}) {
        const auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(rows)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        };
        add("RawCustomerLookupGrid", RawCustomerLookupGrid);
        add("CustomerLookupGrid", CustomerLookupGrid);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
