// Cost of recording a use in the recently used objects on a table of 100,000
// rows, against the same two statements (the user's newest row of the object
// from that day, then the insert; on PostgreSQL one statement, as the program's
// own is there) prepared once and sent by the client path the program's own
// statements take (BenchRawClient.h); and the cost of opening a user's customer
// list.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form ("Provider=postgres;HostName=…;Port=…;Database=…;
// User_Name=…;Password=…"); the tables are created afresh there through the
// schema code, with the migration that indexes them.
//
//   Add / RawAdd: a use of an object not yet in the user's list,
//   inside units of work of a hundred uses each (the commits not timed)
//   OpenCustomers: the user's 20 newest customers, joined to Customer

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "schema/DatabaseSchema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

constexpr int kRows = 100000;
constexpr int kUsers = 50;
constexpr int kCustomers = 2000;
const QDateTime kStamp(QDate(2024, 3, 5), QTime(10, 0));
// The user whose uses are recorded, and another whose customer list is read.
constexpr int kWriter = 8;
constexpr int kReader = 7;

QString Engine()
{
    return qEnvironmentVariableIsEmpty("VENDRIX_BENCH_PG") ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

// The tables through the schema code, then 100,000 uses spread over 50 users and
// every kind, and the customers they name.
void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Schema"));
    TDbState* state = work.State();
    state->Execute(QStringLiteral("DROP TABLE IF EXISTS RecentlyUsedObjects"));
    state->Execute(QStringLiteral("DROP TABLE IF EXISTS Customer"));
    TDatabaseSchema::CreateTables(state, {"RecentlyUsedObjects", "Customer"});
    for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
        if (migration.Name == QLatin1String("RECENT_OBJECTS_INDEXES"))
            migration.Run(*state, {});

    QSqlQuery customer(state->Database());
    Prepare(customer, QStringLiteral("INSERT INTO Customer (CustomerNumber, LASTNAME) VALUES (:n, :t)"));
    for (int n = 1; n <= kCustomers; ++n) {
        customer.bindValue(QStringLiteral(":n"), n);
        customer.bindValue(QStringLiteral(":t"), QStringLiteral("Customer %1").arg(n));
        Run(customer);
    }
    QSqlQuery use(state->Database());
    Prepare(use, QStringLiteral("INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, UserIDNumber, ObjectNumber,"
                                " ObjectNumber2, ObjectString, ObjectString2, Status, DateTimeStamp)"
                                " VALUES (:k, :u, :o, 0, :t, '', 0, :d)"));
    for (int i = 0; i < kRows; ++i) {
        const int object = 1 + (i / kUsers) % kCustomers;
        use.bindValue(QStringLiteral(":k"), i % (recentFolio + 1));
        use.bindValue(QStringLiteral(":u"), 1 + i % kUsers);
        use.bindValue(QStringLiteral(":o"), object);
        use.bindValue(QStringLiteral(":t"), QStringLiteral("Object %1").arg(object));
        use.bindValue(QStringLiteral(":d"), state->Dialect().DateTimeParam(kStamp.addSecs(-60 * (kRows - i))));
        Run(use);
    }
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
}

// Every hundredth use commits its unit of work and begins the next, off the
// clock: the commit costs the same for both rows.
void NextUnitOfWork(benchmark::State& ABench, TDbState* AState, int& ADone)
{
    if (++ADone % 100 == 0) {
        ABench.PauseTiming();
        AState->Commit();
        AState->BeginTrans();
        ABench.ResumeTiming();
    }
}

// New objects of the writing user, numbered beyond every stored one.
int NextObject()
{
    static int object = 1000000;
    return ++object;
}

void Add(benchmark::State& ABench)
{
    InitDatabase();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Add"));
    int done = 0;
    for (auto _ : ABench) {
        NextUnitOfWork(ABench, state, done);
        const int object = NextObject();
        TRecentlyUsedObjectFX::Add(state, recentCustomers, kStamp, kWriter, 0, object, 0,
                                   QStringLiteral("Object %1").arg(object), QStringLiteral("1"));
    }
    TXState::Drop(state, true);
}

// The raw use of a new object: its newest row of the day looked for, then the
// row inserted; on a server in one statement, as the program sends a use there.
void RawAdd(benchmark::State& ABench)
{
    InitDatabase();
    TDbState* state = TXState::Get(QStringLiteral("Bench.Raw"));
    TRawClient client(state->Database());
    const QString locate = QStringLiteral(
        "SELECT RUO.RecentlyUsedObjectNumber FROM RecentlyUsedObjects RUO"
        " WHERE ObjectTypeNumber = :k AND ObjectNumber = :o AND UserIDNumber = :u AND DateTimeStamp >= :day"
        " ORDER BY RecentlyUsedObjectNumber DESC LIMIT 1");
    const QString columns = QStringLiteral("INSERT INTO RecentlyUsedObjects (UserIDNumber, Status, ObjectTypeNumber,"
                                           " ObjectString2, ObjectString, ObjectNumber2, ObjectNumber, DateTimeStamp)");
    std::unique_ptr<TRawStatement> find;
    std::unique_ptr<TRawStatement> insert;
    if (client.Server())
        insert = std::make_unique<TRawStatement>(
            client, QStringLiteral("WITH F AS (") + locate + QStringLiteral(") ") + columns
                        + QStringLiteral(" SELECT :u, 0, :k, CAST(:t2 AS VARCHAR), CAST(:t AS VARCHAR), 0, :o,"
                                         " CAST(:d AS TIMESTAMP) WHERE NOT EXISTS (SELECT 1 FROM F)"));
    else {
        find = std::make_unique<TRawStatement>(client, locate);
        insert = std::make_unique<TRawStatement>(client,
                                                 columns + QStringLiteral(" VALUES (:u, 0, :k, :t2, :t, 0, :o, :d)"));
    }
    const QVariant day = state->Dialect().DateTimeParam(kStamp.date().startOfDay());
    const QVariant stamp = state->Dialect().DateTimeParam(kStamp);
    int done = 0;
    for (auto _ : ABench) {
        NextUnitOfWork(ABench, state, done);
        const int object = NextObject();
        for (TRawStatement* q : {find.get(), insert.get()}) {
            if (!q)
                continue;
            q->bindValue(QStringLiteral(":k"), int(recentCustomers));
            q->bindValue(QStringLiteral(":o"), object);
            q->bindValue(QStringLiteral(":u"), kWriter);
            q->bindValue(QStringLiteral(":day"), day);
        }
        if (find) {
            Run(*find);
            if (find->next())
                ABench.SkipWithError("the new object was found");
            find->finish();
        }
        insert->bindValue(QStringLiteral(":t2"), QStringLiteral("1"));
        insert->bindValue(QStringLiteral(":t"), QStringLiteral("Object %1").arg(object));
        insert->bindValue(QStringLiteral(":d"), stamp);
        Run(*insert);
        if (insert->numRowsAffected() != 1)
            ABench.SkipWithError("the new object was not added");
        insert->finish();
    }
    TXState::Drop(state, true);
}

void OpenCustomers(benchmark::State& ABench)
{
    InitDatabase();
    TRecentlyUsedObjectFX list;
    for (auto _ : ABench) {
        list.OpenCustomers(kReader, false, 9);
        list.Open();
        benchmark::DoNotOptimize(list.RecordCount());
        list.Close();
    }
}

template <typename... Args>
void Register(const std::string& AName, Args&&... AArgs)
{
    benchmark::RegisterBenchmark(AName.c_str(), std::forward<Args>(AArgs)...)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = Engine().toStdString();
    Register("RawAdd/" + engine, RawAdd);
    Register("Add/" + engine, Add);
    Register("OpenCustomers/" + engine, OpenCustomers);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
