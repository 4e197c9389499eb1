// A year of one restriction on a channel's rate level with 50 room types,
// written and put in the channel outbox, against the same inserts as plain
// prepared statements.
//
//   ChannelPushYearOverRaw/50: TRateLevelRoomTypeRestrictionXTabMX.SetRestrictionForChannel
//   for the 365 days of a year on a channel whose one rate level has 50 room-type
//   links, in one unit of work: a row per link and day, and the inventory and
//   availability-status messages of the channel's account in the outbox
//   RawChannelPushYear: the same restriction rows (by the same inserts of up to
//   100 rows) and outbox rows (header, delta, detail and send state of both
//   messages) by plain statements prepared once on the program's client path
//   (BenchRawClient.h), in one transaction
//
// The rows are removed between runs, outside the timing. SQLite in a temporary
// folder, or the PostgreSQL database that VENDRIX_BENCH_PG names in the pool's
// form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/RateLevelChannelFX.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "numbers/RegisterNumbers.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QDate kFirst(2026, 1, 1);
constexpr int kDays = 365;
constexpr int kChannel = 9;
int gClosed = 0;

void Fill(int ARoomTypes)
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    RegisterSchema();
    RegisterSettings();
    RegisterNumbers();
    InitBenchPool();
    TDatabaseSchema::Update();
    {
        TXStateGuard work(QStringLiteral("Bench.ChannelPush"));
        TDbState* s = work.State();
        s->Execute("DELETE FROM Countries WHERE CountryNumber = 45");
        s->Execute("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CurrencyCode,"
                   " CurrencyProduct, MarkAsDeleted) VALUES (45, 1, 'Denmark', 'DKK', 100, 0)");
        s->Execute("UPDATE Customer SET CurrencyNumber = 45 WHERE CustomerNumber = 1");
        s->Execute("INSERT INTO OTARequestor (RequestorID, ID, CompanyName) VALUES (2, 'EVO', 'Evolution')");
        s->Execute("INSERT INTO RateLevelChannel (RateLevelChannelId, Name, FK_OTARequestorId) VALUES (9, 'Web', 2)");
        s->Execute("INSERT INTO RateLevelChannelRateLevelXTab (FKRateLevelChannelId, FKRateLevelId, SortNumber,"
                   " StartDate, EndDate) VALUES (9, 1, 1, '2024-01-01 00:00:00', '2030-01-01 00:00:00')");
        s->Execute("INSERT INTO RateLevelRestriction (Name, RestrictionType) VALUES ('Closed', 1)");
        for (int type = 1; type <= ARoomTypes; ++type)
            TRateLevelRoomTypeXTabFX::Add(s, 1, type);
        TCustomerOTAKeys k;
        k.HotelCustomerNumber = 1;
        k.CustomerID = 1;
        k.RequestorID = 2;
        k.HotelCode = QStringLiteral("DK-ODE");
        k.AvailabilityType = oatAllotment;
        k.OrvantaDirectServiceURL = QStringLiteral("https://channel.example.test/direct");
        k.DaysToSend = 365;
        TCustomerOTAFX::Save(s, k);
        for (TOtaActionType group : {OtaATInventory, OtaATAvailability})
            TCustomerOTAActionFX::Add(s, 1, 2, 1, group, OtaLAOneRateLevel);
        work.Commit();
    }
    TXStateGuard work(QStringLiteral("Bench.ChannelPush.Offer"));
    TDbState* s = work.State();
    s->Execute("UPDATE CustomerOTA SET InventoryAllocated = 1, HotelInvCountNotifSend = 1, HotelAvailNotifSend = 1");
    TBaseQuery q(s);
    q.SetCommand(QStringLiteral("SELECT MAX(Id) FROM RateLevelRestriction"));
    q.Open();
    gClosed = q.FieldValue(0).toInt();
    q.Close();
    TRateLevelRestrictionRateChannelXTabFX::Add(s, gClosed, kChannel, 1, true);
    work.Commit();
    TCustomerOTAFX::InvalidateSharedKeys();
}

void Clear(benchmark::State& ABench)
{
    ABench.PauseTiming();
    TXStateGuard work(QStringLiteral("Bench.ChannelPush.Clear"));
    for (const char* table : {"RateLevelRoomTypeRestrictionXtab", "OTAPostDelta", "OTAPostHotelInvCountNotif",
                              "OTAPostHotelAvailNotif", "OTAPostSendState", "OTAPostMain"})
        work.State()->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    work.Commit();
    ABench.ResumeTiming();
}

void ChannelPushYearOverRaw(benchmark::State& ABench)
{
    const int types = static_cast<int>(ABench.range(0));
    Fill(types);
    QList<QDate> days;
    for (int d = 0; d < kDays; ++d)
        days << kFirst.addDays(d);
    for (auto _ : ABench) {
        Clear(ABench);
        TXStateGuard work(QStringLiteral("Bench.ChannelPush.Set"));
        if (!TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(work.State(), days, kChannel, rlrClose, 0,
                                                                           false))
            throw std::runtime_error("refused");
        work.Commit();
    }
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("SELECT (SELECT COUNT(*) FROM RateLevelRoomTypeRestrictionXtab),"
                                " (SELECT COUNT(*) FROM OTAPostMain)"));
    q.Open();
    if (q.FieldValue(0).toInt() != types * kDays || q.FieldValue(1).toInt() != 2)
        throw std::runtime_error("not a row per link and day and two messages");
}

void RawChannelPushYear(benchmark::State& ABench)
{
    const int types = static_cast<int>(ABench.range(0));
    Fill(types);
    TDbState* raw = TXState::Get(QStringLiteral("Bench.ChannelPush.Raw"), nullptr, false);
    QSqlDatabase db = raw->Database();
    const TSqlDialect& dialect = raw->Dialect();
    TRawClient client(db);
    QList<int> links;
    {
        TRawStatement q(client,
                        QStringLiteral("SELECT Id FROM RateLevelRoomTypeXtab WHERE FKRateLevelId = 1 ORDER BY Id"));
        Run(q);
        while (q.next())
            links << q.value(0).toInt();
    }
    // The same multi-row inserts: full ones, then the rest.
    const int perInsert = TRateLevelRoomTypeRestrictionXTabFX::kRowsPerInsert;
    const int total = static_cast<int>(links.size()) * kDays;
    TRawStatement row(client, TRateLevelRoomTypeRestrictionXTabFX::InsertRowsSQL(perInsert));
    std::unique_ptr<TRawStatement> rest;
    if (total % perInsert != 0)
        rest = std::make_unique<TRawStatement>(client,
                                               TRateLevelRoomTypeRestrictionXTabFX::InsertRowsSQL(total % perInsert));
    TRawStatement main(client, QStringLiteral("INSERT INTO OTAPostMain (DateStamp, EchoToken, HotelCode, RootType)"
                                              " VALUES (:d, :e, 'DK-ODE', :t)"));
    TRawStatement last(client, QStringLiteral("SELECT MAX(Id) FROM OTAPostMain"));
    TRawStatement delta(client, QStringLiteral("INSERT INTO OTAPostDelta (FK_OTAPostMainId, FromDate, ToDate)"
                                               " VALUES (:m, :f, :t)"));
    TRawStatement inv(client, QStringLiteral("INSERT INTO OTAPostHotelInvCountNotif (FK_OTAPostMainId, Specified,"
                                             " IsGroup, GroupAction, Batch) VALUES (:m, 1, 0, 0, 0)"));
    TRawStatement avail(client, QStringLiteral("INSERT INTO OTAPostHotelAvailNotif (FK_OTAPostMainId, Specified, Batch)"
                                               " VALUES (:m, 1, 0)"));
    TRawStatement state(client,
                        QStringLiteral("INSERT INTO OTAPostSendState (FK_OTAPostMainId, State, Tries, NextTryAt)"
                                       " VALUES (:m, 0, 0, :n)"));
    QList<QVariant> days;
    for (int d = 0; d < kDays; ++d)
        days << dialect.DateParam(kFirst.addDays(d));
    for (auto _ : ABench) {
        Clear(ABench);
        client.Begin();
        int i = 0;
        for (int link : links)
            for (const QVariant& day : days) {
                TRawStatement& q = total - (i - i % perInsert) >= perInsert ? row : *rest;
                const QString n = QString::number(i % perInsert);
                q.bindValue(QStringLiteral(":L") + n, link);
                q.bindValue(QStringLiteral(":R") + n, gClosed);
                q.bindValue(QStringLiteral(":D") + n, day);
                q.bindValue(QStringLiteral(":N") + n, 0);
                q.bindValue(QStringLiteral(":A") + n, QVariant(QMetaType(QMetaType::Int)));
                q.bindValue(QStringLiteral(":X") + n, 0);
                if (++i % perInsert == 0 || i == total)
                    Run(q);
            }
        for (TRawStatement* detail : {&inv, &avail}) {
            main.bindValue(QStringLiteral(":d"), dialect.DateParam(QDate::currentDate()));
            main.bindValue(QStringLiteral(":e"), QStringLiteral("raw"));
            main.bindValue(QStringLiteral(":t"), detail == &inv ? 27 : 3);
            Run(main);
            Run(last);
            last.next();
            const int id = last.value(0).toInt();
            last.finish();
            delta.bindValue(QStringLiteral(":m"), id);
            delta.bindValue(QStringLiteral(":f"), days.first());
            delta.bindValue(QStringLiteral(":t"), days.last());
            Run(delta);
            detail->bindValue(QStringLiteral(":m"), id);
            Run(*detail);
            state.bindValue(QStringLiteral(":m"), id);
            state.bindValue(QStringLiteral(":n"), dialect.DateParam(QDate::currentDate()));
            // The transaction's COMMIT goes with its last statement.
            if (detail == &avail)
                client.CommitWithNext();
            Run(state);
        }
        client.Commit();
    }
    for (TRawStatement* q : {&row, rest.get(), &main, &delta, &inv, &avail, &state, &last})
        if (q)
            q->finish();
    TXState::Drop(raw, false);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    // The outbox is only written here; its sender stays idle and is joined at the end.
    TOTAOutboxSender::Hold(true);
    const std::string engine = BenchEngine().toStdString();
    benchmark::RegisterBenchmark(("RawChannelPushYear/" + engine).c_str(), &RawChannelPushYear)
        ->Arg(50)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ChannelPushYearOverRaw/" + engine).c_str(), &ChannelPushYearOverRaw)
        ->Arg(50)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TOTAOutboxSender::Shutdown();
    return 0;
}
