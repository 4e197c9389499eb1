// Cost of one tick of the main window's to-do counter as the stored follow-ups
// grow: the signed-in user's open to-dos on the chosen day and up to it must be
// found through the user's links, not by walking every follow-up.
//
//   TodoCount/<rows>: the two counts of one tick (TFollowUPFX.ShowActiveFollowUpCount
//   on and up to the day) among <rows> follow-ups, each linked to one of
//   <rows>/10^4 users, the counted user's 10^4 all open, due over 100 days
//   RawTodoCount/<rows>: the same two counts by plain statements prepared once
//   on the program's client path (BenchRawClient.h), on the program's read
//   connection
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchSchema.h"
#include "customers/followup/FollowUpFX.h"
#include "data/XState.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/FollowUpDef.h"
#include "schema/defs/PersonalFollowUpXTabDef.h"
#include "schema/defs/SystemDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kUserRows = 10000;
constexpr int kUser = 1;
const QDate kSystemDate(2026, 6, 10);
const TFollowUpTypeSet kCalendarTypes{futReservation, futInternal, futPersonal, futCallSlip};

// Makes the tables anew with ARows follow-ups, unless they hold that many.
void Fill(int ARows)
{
    static int filled = -1;
    if (filled == ARows)
        return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterSettings();
        InitBenchPool();
    }
    TXStateGuard work(QStringLiteral("Bench.FollowUpCount"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s, {&c.FollowUp(), &c.PersonalFollowUpXTab(), &c.System()});
    RunBenchMigration(s, QStringLiteral("FOLLOWUP_USER_INDEX"));
    s->Execute("INSERT INTO System (Number, SystemDate) VALUES (1, '20260610')");
    const bool pg = s->Dialect().Provider() == TDbProvider::PostgreSQL;
    // Due from 2026-05-01 over 100 days, at an hour of the day.
    const QString due = pg ? QStringLiteral("TIMESTAMP '2026-05-01' + (i % 100) * INTERVAL '1 day'"
                                            " + (i % 24) * INTERVAL '1 hour'")
                           : QStringLiteral("strftime('%Y-%m-%d %H:%M:%S.000', '2026-05-01', '+' || (i % 100)"
                                            " || ' days', '+' || (i % 24) || ' hours')");
    const int users = ARows / kUserRows;
    // The counted user's rows (i % users = 0) are all open; the others of every state.
    s->Execute(BenchNumbers(ARows)
               + QStringLiteral("INSERT INTO FollowUp (FollowUpNumber, Type, State, Priority, Date, HotelNumber, Note)"
                                " SELECT i, 1 + i % 4, CASE WHEN i % %1 = 0 THEN i % 3 ELSE i % 6 END, 5, %2, 1,"
                                " 'Call the guest' FROM n")
                     .arg(users)
                     .arg(due));
    s->Execute(BenchNumbers(ARows)
               + QStringLiteral("INSERT INTO PersonalFollowUpXTab (FollowUpNumber, UserIDNumber)"
                                " SELECT i, 1 + i % %1 FROM n")
                     .arg(users));
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    THotelSetupTX::SystemDateReload();
    filled = ARows;
}

// The day the calendar shows, another on each run, among the due days.
QDate DayOf(int ARun)
{
    return QDate(2026, 5, 1).addDays((ARun * 37) % 100);
}

void TodoCount(benchmark::State& ABench)
{
    Fill(static_cast<int>(ABench.range(0)));
    int run = 0;
    for (auto _ : ABench) {
        const QDate day = DayOf(run++);
        const int upTo = TFollowUPFX::ShowActiveFollowUpCount(kSystemDate, kUser, kCalendarTypes, -1, day, false);
        const int on = TFollowUPFX::ShowActiveFollowUpCount(kSystemDate, kUser, kCalendarTypes, -1, day, true);
        if (on > upTo)
            throw std::runtime_error("more to-dos on the day than up to it");
        benchmark::DoNotOptimize(upTo + on);
    }
}

void RawTodoCount(benchmark::State& ABench)
{
    Fill(static_cast<int>(ABench.range(0)));
    TRawClient db(TXState::GetDefaultState()->Database());
    const TSqlDialect& dialect = TXState::GetDefaultState()->Dialect();
    TRawStatement count(db, QStringLiteral("SELECT COUNT(*) FROM PersonalFollowUpXTab PF WHERE PF.UserIDNumber = :u"
                                           " AND (SELECT 1 FROM FollowUp F WHERE F.FollowUpNumber = PF.FollowUpNumber"
                                           " AND F.State NOT IN (3, 4, 5) AND F.Type IN (1, 3, 4, 13)"
                                           " AND F.Date >= :f AND F.Date < :t) = 1"));
    int run = 0;
    for (auto _ : ABench) {
        const QDate day = DayOf(run++);
        int total = 0;
        for (const QDate& from : {QDate(1900, 1, 1), day}) {
            count.bindValue(QStringLiteral(":u"), kUser);
            count.bindValue(QStringLiteral(":f"), dialect.DateTimeParam(QDateTime(from, QTime(0, 0))));
            count.bindValue(QStringLiteral(":t"), dialect.DateTimeParam(QDateTime(day.addDays(1), QTime(0, 0))));
            Run(count);
            if (count.next())
                total += count.value(0).toInt();
        }
        benchmark::DoNotOptimize(total);
    }
    count.finish();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    // By size first, so that the rows are stored once for both rows of a size.
    for (const int rows : {100000, 1000000})
        for (const auto& [name, fn] : {std::pair{"RawTodoCount", &RawTodoCount}, {"TodoCount", &TodoCount}})
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(rows)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
