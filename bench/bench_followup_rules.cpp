// Cost of the automatic to-dos of new reservations: each new guest's group,
// tentative, name-list and rule checks must stay a few prepared statements per
// rule, not a statement built or a setting read anew each time.
//
//   RuleFollowups/<n>: CheckAndMakeFollowup for <n> new reservation guests with
//   ten to-do rules active (each one count and one insert with its guest link, no
//   department to link users of),
//   one unit of work per 100 guests
//   RawRuleFollowups/<n>: the same counts and inserts by plain statements
//   prepared once on each connection by the client path the program's own
//   statements take (BenchRawClient.h), in the same units
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FollowUpDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/ReservationFollowUpXTabDef.h"
#include "schema/defs/SystemDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "settings/SettingsTable.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kPerUnit = 100;
const QDate kSystemDate(2026, 6, 10);
const QDate kArrival(2026, 9, 1);
int NextReference = 1;

void Setup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSettings();
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.FollowUpRules"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s,
                      {&c.FollowUp(), &c.ReservationFollowUpXTab(), &c.System(), &c.HotelSetup(), &c.HotelSetupValue(),
                       &c.HotelSetupValueXTab(), &c.Customer(), &c.Personel(), &c.PersonelDepartmentsXtab()});
    if (s->Dialect().Provider() == TDbProvider::PostgreSQL)
        s->Execute(GetHotelSetupKeyValueFunction().PostgreSQLCreate);
    s->Execute("INSERT INTO System (Number, SystemDate) VALUES (1, '20260610')");
    // Ten active to-do rules for confirmed guests, due 7 days before arrival.
    const auto setting = [&](TSetting ASetting, const QString& AValue) {
        s->Execute(QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '%2')")
                       .arg(TSettingsTable::Record(ASetting).SearchKey, AValue));
    };
    // No department: the to-dos are linked to no user, as the raw inserts. No
    // name-list to-do, which the built-in settings make for every reservation:
    // the rules' to-dos alone are measured.
    setting(hsFollowUpDefaultDepartmentsProvisional, QString());
    setting(hsEnableNamelistTODO, QStringLiteral("0"));
    for (int n = 0; n < 10; ++n) {
        const auto of = [n](TSetting AOfRuleOne) { return static_cast<TSetting>(int(AOfRuleOne) + n * 15); };
        setting(of(hsDeposit1Active), QStringLiteral("1"));
        setting(of(hsDeposit1Status), QStringLiteral("0"));
        setting(of(hsDeposit1Text), QStringLiteral("Rule %1 to do").arg(n + 1));
        setting(of(hsDeposit1Day), QStringLiteral("7"));
        setting(of(hsDeposit1ComparedTo), QStringLiteral("1"));
    }
    work.Commit();
    THotelSetupTX::CacheClear(true);
}

template <typename F>
void InUnits(int AGuests, F AOne)
{
    for (int first = 0; first < AGuests; first += kPerUnit) {
        TXStateGuard work(QStringLiteral("Bench.FollowUpRules.Unit"));
        for (int i = first; i < std::min(AGuests, first + kPerUnit); ++i)
            AOne(work.State(), NextReference++);
        work.Commit();
    }
}

void RuleFollowups(benchmark::State& ABench)
{
    Setup();
    const int guests = static_cast<int>(ABench.range(0));
    for (auto _ : ABench)
        InUnits(guests, [](TDbState* AState, int AReference) {
            TFollowUpMX::CheckAndMakeFollowup(AState, AReference, 1, 1, kArrival, kArrival.addDays(3), kSystemDate,
                                              rsConfirmed, atGuest, 1);
        });
}

// The raw row's count and inserts, prepared once on each connection by the client
// path the program's own statements take (BenchRawClient.h).
struct TRawRuleStatements {
    TRawClient Client;
    TRawStatement Count, Insert, Link;

    explicit TRawRuleStatements(const QSqlDatabase& ADb)
        : Client(ADb),
          Count(Client, QStringLiteral("SELECT COUNT(*) FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                                       " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = :r"
                                       " AND X.GuestNumber = :g AND F.Note LIKE :n")),
          Insert(Client, QStringLiteral("INSERT INTO FollowUp (Date, Type, Priority, State, Note, CreatedBy,"
                                        " UserCreated, OverWritten, HotelNumber, Shownname, RuleNumber,"
                                        " DepositAmount) VALUES (:d, 1, 17, 1, :n, 0, 0, 0, 1, 1, :rule, 0)"
                                        " RETURNING FollowUpNumber")),
          Link(Client, QStringLiteral("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber,"
                                      " GuestNumber) VALUES (:f, :r, :g)"))
    {
    }
};

void RawRuleFollowups(benchmark::State& ABench)
{
    Setup();
    const int guests = static_cast<int>(ABench.range(0));
    for (auto _ : ABench) {
        InUnits(guests, [](TDbState* AState, int AReference) {
            const TSqlDialect& dialect = AState->Dialect();
            TRawRuleStatements& raw = RawKeptOn<TRawRuleStatements>(AState->Database());
            TRawStatement& count = raw.Count;
            TRawStatement& insert = raw.Insert;
            TRawStatement& link = raw.Link;
            for (int n = 1; n <= 10; ++n) {
                const QString note = QStringLiteral("Rule %1 to do").arg(n);
                count.bindValue(QStringLiteral(":r"), AReference);
                count.bindValue(QStringLiteral(":g"), 1);
                count.bindValue(QStringLiteral(":n"), note);
                Run(count);
                const bool made = count.next() && count.value(0).toInt() > 0;
                count.finish();
                if (made)
                    continue;
                insert.bindValue(QStringLiteral(":d"), dialect.DateTimeParam(QDateTime(kArrival.addDays(-7), QTime())));
                insert.bindValue(QStringLiteral(":n"), note);
                insert.bindValue(QStringLiteral(":rule"), n);
                Run(insert);
                insert.next();
                const int number = insert.value(0).toInt();
                insert.finish();
                link.bindValue(QStringLiteral(":f"), number);
                link.bindValue(QStringLiteral(":r"), AReference);
                link.bindValue(QStringLiteral(":g"), 1);
                Run(link);
            }
        });
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    for (const auto& [name, fn] : {std::pair{"RawRuleFollowups", &RawRuleFollowups}, {"RuleFollowups", &RuleFollowups}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Arg(10000)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
