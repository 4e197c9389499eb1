// Cost of saving a recurrence pattern with its occurrences, rolled back after each
// save:
//
//   SaveDaily5Years: a daily pattern without an end (1,826 occurrences) through
//   TRecurringPatternMX::SaveRecurringPattern
//   Save15Minutes30Days: every 15 minutes of every day for 30 days (2,880)
//   Raw...: the same occurrence rows inserted by one statement per row, prepared
//   once on each connection by the client path the program's own statements
//   take (BenchRawClient.h), inside the same kind of unit of work
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "conference/recurrence/RecurrenceExpansion.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

TRecurringPatternRecord Daily5Years()
{
    TRecurringPatternRecord r;
    r.Name = QStringLiteral("Daily");
    r.StartTime = QStringLiteral("09:00");
    r.EndTime = QStringLiteral("10:00");
    r.RecurringPeriod = rpDaily;
    r.Each = 1;
    r.StartRecurringDateTime = QDate(2030, 1, 1).startOfDay();
    r.RecurringRuleStr = QStringLiteral("25");
    return r;
}

TRecurringPatternRecord Minutes30Days()
{
    TRecurringPatternRecord r = Daily5Years();
    r.Name = QStringLiteral("Quarters");
    r.StartTime = QStringLiteral("00:00");
    r.EndTime = QStringLiteral("23:45");
    r.RecurringPeriod = rpMinutes;
    r.Each = 15;
    r.Daypattern = 127;
    r.EndRecurringDateTime = QDate(2030, 1, 30).startOfDay();
    return r;
}

void Save(benchmark::State& ABench, const TRecurringPatternRecord& APattern)
{
    qint64 rows = 0;
    for (auto _ : ABench) {
        TDbState* state = TXState::Get(QStringLiteral("Bench.RecurrenceSave"));
        int id = 0;
        TRecurringPatternMX::SaveRecurringPattern(state, -1, APattern,
                                                  {{rtReportAutomationSchedule, QStringLiteral("1"), 0}}, id);
        QSqlQuery count(state->Database());
        count.exec(QStringLiteral("SELECT COUNT(*) FROM RecurringPatternSpecified"));
        rows += count.next() ? count.value(0).toLongLong() : 0;
        count.finish();
        TXState::Drop(state, false);
    }
    ABench.counters["rows"] = double(rows) / double(ABench.iterations());
}

// The raw row's two INSERTs, prepared once on each connection by the client path
// the program's own statements take (BenchRawClient.h).
struct TRawOccurrences {
    TRawClient Client;
    TRawStatement Pattern, Occurrence;

    explicit TRawOccurrences(const QSqlDatabase& ADb)
        : Client(ADb),
          Pattern(Client, QStringLiteral("INSERT INTO RecurringPattern (Name, StartTime, EndTime, RecurringPeriod)"
                                         " VALUES ('Raw', '09:00', '10:00', 1) RETURNING Id")),
          Occurrence(Client, QStringLiteral("INSERT INTO RecurringPatternSpecified (FK_RecurringPatternId,"
                                            " StartDateTime, EndDateTime, Deleted) VALUES (:P, :S, :E, 0)"))
    {
    }
};

void Raw(benchmark::State& ABench, const TRecurringPatternRecord& APattern)
{
    QList<QPair<QDateTime, QDateTime>> occurrences;
    ExpandRecurringPattern(APattern, QString(), [&](const QDateTime& AStart, const QDateTime& AEnd) {
        occurrences << qMakePair(AStart, AEnd);
    });
    qint64 rows = 0;
    for (auto _ : ABench) {
        TDbState* state = TXState::Get(QStringLiteral("Bench.RecurrenceSave"));
        TRawOccurrences& raw = RawKeptOn<TRawOccurrences>(state->Database());
        Run(raw.Pattern);
        const int id = raw.Pattern.next() ? raw.Pattern.value(0).toInt() : 0;
        raw.Pattern.finish();
        TRawStatement& q = raw.Occurrence;
        const TSqlDialect& dialect = state->Dialect();
        for (const auto& [start, end] : occurrences) {
            q.bindValue(QStringLiteral(":P"), id);
            q.bindValue(QStringLiteral(":S"), dialect.DateTimeParam(start));
            q.bindValue(QStringLiteral(":E"), dialect.DateTimeParam(end));
            Run(q);
            ++rows;
        }
        TXState::Drop(state, false);
    }
    ABench.counters["rows"] = double(rows) / double(ABench.iterations());
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    InitBenchPool();
    TDatabaseSchema::Update();
    const std::string engine = BenchEngine().toStdString();
    const auto add = [&](const char* AName, std::function<void(benchmark::State&)> AFunction) {
        benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    add("RawSaveDaily5Years", [](benchmark::State& s) { Raw(s, Daily5Years()); });
    add("SaveDaily5Years", [](benchmark::State& s) { Save(s, Daily5Years()); });
    add("RawSave15Minutes30Days", [](benchmark::State& s) { Raw(s, Minutes30Days()); });
    add("Save15Minutes30Days", [](benchmark::State& s) { Save(s, Minutes30Days()); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
