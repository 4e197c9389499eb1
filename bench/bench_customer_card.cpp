// Cost of opening a customer's card against plain statements on the same rows, at
// 10^5 customers.
//
//   CardOpen/100000: the card opened on a customer and closed again: its lease taken
//   (with the lock row that names the holder) and let go, its row read and its
//   terms of hotel 0 read, as the agreements page does first
//   RawCardOpen/100000: the same seven statements (the lease's insert, the lock
//   row replaced, the two reads, the lease's and the lock row's deletes) prepared
//   once on the program's client path (BenchRawClient.h), the writes in two
//   transactions as the lease's
//   CardSave/100000: an open card's save of a changed name, two values of its
//   hotel 0 terms and one new link: checks, the row and its terms read and written
//   back, the log entry, the link (looked for, then inserted) and its two log
//   entries, in one unit of work (the card's opening and closing are not timed)
//   RawCardSave/100000: the same reads and writes (row read, its update, the terms
//   read, their update, the log insert, the link's look-up and insert, its two log
//   inserts, and the user's recent customers: the customer looked for there and
//   its entry inserted or brought forward, as a card's "Ok/&Save" ends) prepared
//   once on the program's client path, in one transaction
//   CardSaveVsRaw/100000: the two in turns in one run; the counter Ratio is the
//   median save over the median raw transaction (RatioLow/RatioHigh at the
//   quartiles)
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/sets/BaseQuery.h"
#include "customers/CustomerComponent.h"
#include "customers/RegisterCustomers.h"
#include "customers/card/CardLinks.h"
#include "customers/card/CustomerCardXX.h"
#include "data/CaselessText.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "session/SystemConstants.h"
#include "session/RegisterSession.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

void InitDatabase(int ARows)
{
    static int size = 0;
    if (size == ARows)
        return;
    if (size == 0) {
        RegisterSchema();
        RegisterSettings();
        RegisterSession();
        RegisterCustomers();
        InitBenchPool();
        TDatabaseSchema::Update();
    }
    size = ARows;
    TXStateGuard work(QStringLiteral("Bench.CustomerCard"));
    TDbState* s = work.State();
    s->Execute(QStringLiteral("DELETE FROM CustomerFieldsPerHotel"));
    s->Execute(QStringLiteral("DELETE FROM CustomerLinks"));
    s->Execute(QStringLiteral("DELETE FROM Customer WHERE CustomerNumber > 1"));
    s->Execute(BenchNumbers(ARows)
               + QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                " Address1, PhoneNumber, MarkAsDeleted) SELECT i + 1, 1 + i % 3,"
                                " 'Name' || CAST(i AS VARCHAR(10)), 'First', 'Street 1', '1234', 0 FROM n"));
    s->Execute(BenchNumbers(ARows)
               + QStringLiteral("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, DiscountAll)"
                                " SELECT i + 1, 0, 5 FROM n"));
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
    THotelSetupTX::CacheClear(true);
}

// A different customer each time, spread over the whole table.
int NextCustomer(int ARows)
{
    static quint32 step = 0;
    step = step * 1664525u + 1013904223u;
    return 2 + static_cast<int>(step % static_cast<quint32>(ARows));
}

void CardOpen(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    for (auto _ : ABench) {
        TCustomerCardXX card;
        card.CustomerNumber = NextCustomer(rows);
        card.AccessLevel = alReadWrite;
        card.User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
        if (!card.Open() || !card.Locked())
            ABench.SkipWithError("the card did not open editable");
        benchmark::DoNotOptimize(card.Customer()->HotelAmount(chaDiscountAll));
        card.Cancel();
    }
}

// An open card of a different customer each time, with a changed name, two
// changed values of its hotel 0 terms and one new link, ready to save.
struct TCardSaveRound {
    std::unique_ptr<TCustomerCardXX> Card;
    std::unique_ptr<TCardLinks> Links; // its writer is the card's until the save
    TCardInput Input;

    void Prepare(int ARows, int ARound)
    {
        End();
        Card = std::make_unique<TCustomerCardXX>();
        TCustomerCardXX& card = *Card;
        card.CustomerNumber = NextCustomer(ARows);
        card.AccessLevel = alReadWrite;
        card.User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
        card.Settings = TCardSettings{};
        if (!card.Open() || !card.Locked())
            throw std::runtime_error("the card did not open editable");
        card.SetInitialized();
        Input = card.InputAsLoaded();
        Input.LastName = QStringLiteral("Saved %1").arg(ARound);
        Input.CountryText = QStringLiteral("DK");
        Input.Salesman = 301;
        card.SetSelectedItem(0);
        TCardHotelValues terms = card.SwitchHotelValues(TCustomerCardXX::hvkAgreements, {});
        terms.Amounts[chaDiscountAll] = TCurrency::FromInt(ARound % 50);
        terms.Amounts[chaDiscountRooms] = TCurrency::FromInt(ARound % 30);
        card.SetSelectedItem(1);
        card.SwitchHotelValues(TCustomerCardXX::hvkAgreements, terms);
        // A link to the local hotel (no address to copy, no reception link).
        Links = std::make_unique<TCardLinks>(card);
        Links->LinkCustomer(1, QStringLiteral("Local hotel"), clCustomerLink, ctSalesChannel);
    }
    void Save()
    {
        if (!Card->Save(Input, cscOkSave))
            throw std::runtime_error("the card did not save");
    }
    void End()
    {
        if (Card)
            Card->Cancel();
        Links.reset();
        Card.reset();
    }
};

void CardSave(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    int round = 0;
    quint64 statements = 0;
    TCardSaveRound save;
    for (auto _ : ABench) {
        ABench.PauseTiming();
        save.Prepare(rows, ++round);
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        ABench.ResumeTiming();
        save.Save();
        ABench.PauseTiming();
        statements += TBaseQuery::StatementsRunOnThisThread() - before;
        save.End();
        ABench.ResumeTiming();
    }
    // The statements one save sends.
    ABench.counters["statements"] = double(statements) / double(std::max<qint64>(ABench.iterations(), 1));
}

// A connection of its own to the same database, for the plain statements; on
// SQLite with the collation of the text columns.
QSqlDatabase RawConnection()
{
    const QString name = QStringLiteral("bench_customer_card_raw");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::cloneDatabase(TXState::GetDefaultState()->Database(), name);
    if (!db.open())
        throw std::runtime_error("the raw connection did not open");
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        TCaselessText::InstallOnSQLite(*static_cast<sqlite3* const*>(handle.data()));
    return db;
}

void RawCardOpen(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TRawClient db(RawConnection());
    TRawStatement lease(db, QStringLiteral("INSERT INTO ObjectLocks (LockKind, LockKey, Token, UserIDNumber, UserName,"
                                           " TerminalName, HostName, ProcessId, Taken, Renewed, Expires) VALUES"
                                           " ('customer', :k, :t, 301, 'Clerk', '', 'host', 1, :now, :now, :expires)"
                                           " ON CONFLICT DO NOTHING"));
    TRawStatement lockRow(db, QStringLiteral("INSERT INTO LockedCustomers (CustomerNumber, FK_UserIdNumber,"
                                             " LockingTime, UserName) VALUES (:c, 301, :now, 'Clerk')"));
    TRawStatement customer(db, QStringLiteral("SELECT * FROM Customer WHERE CustomerNumber = :c"));
    TRawStatement terms(
        db, QStringLiteral("SELECT * FROM CustomerFieldsPerHotel WHERE CustomerNumber = :c AND HotelNumber = 0"));
    TRawStatement unlease(
        db, QStringLiteral("DELETE FROM ObjectLocks WHERE LockKind = 'customer' AND LockKey = :k AND Token = :t"));
    TRawStatement unlockRow(db, QStringLiteral("DELETE FROM LockedCustomers WHERE CustomerNumber = :c"));
    const TSqlDialect& dialect = TXState::GetDefaultState()->Dialect();
    for (auto _ : ABench) {
        const int number = NextCustomer(rows);
        const QString token = QUuid::createUuid().toString(QUuid::Id128);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        db.Begin();
        lease.bindValue(QStringLiteral(":k"), QString::number(number));
        lease.bindValue(QStringLiteral(":t"), token);
        lease.bindValue(QStringLiteral(":now"), dialect.DateTimeParam(now));
        lease.bindValue(QStringLiteral(":expires"), dialect.DateTimeParam(now.addSecs(30)));
        Run(lease);
        unlockRow.bindValue(QStringLiteral(":c"), number);
        Run(unlockRow);
        lockRow.bindValue(QStringLiteral(":c"), number);
        lockRow.bindValue(QStringLiteral(":now"), dialect.DateTimeParam(now));
        db.CommitWithNext();
        Run(lockRow);
        db.Commit();
        for (TRawStatement* read : {&customer, &terms}) {
            read->bindValue(QStringLiteral(":c"), number);
            Run(*read);
            if (!read->next())
                ABench.SkipWithError("a row is missing");
            benchmark::DoNotOptimize(read->value(0));
            read->finish();
        }
        db.Begin();
        unlease.bindValue(QStringLiteral(":k"), QString::number(number));
        unlease.bindValue(QStringLiteral(":t"), token);
        Run(unlease);
        unlockRow.bindValue(QStringLiteral(":c"), number);
        db.CommitWithNext();
        Run(unlockRow);
        db.Commit();
    }
}

// The raw statements of a save, prepared once.
class TRawCardSave {
public:
    explicit TRawCardSave(const QSqlDatabase& ADb)
        : FDb(ADb), FCustomer(FDb, QStringLiteral("SELECT * FROM Customer WHERE CustomerNumber = :c")),
          FUpdate(FDb, QStringLiteral("UPDATE Customer SET LastName = :n, ArchiveDate = :d WHERE CustomerNumber = :c")),
          FTerms(FDb,
                 QStringLiteral("SELECT * FROM CustomerFieldsPerHotel WHERE CustomerNumber = :c AND HotelNumber = 0")),
          FTermsUpdate(FDb, QStringLiteral("UPDATE CustomerFieldsPerHotel SET DiscountAll = :a, DiscountRooms = :r"
                                           " WHERE CustomerNumber = :c AND HotelNumber = 0")),
          FLog(FDb, QStringLiteral("INSERT INTO UniversalLog (DateStamp, Time, UserId, Description, AText, SubType,"
                                   " Link) VALUES (:d, '12:00', 'Clerk', 'Customer altered',"
                                   " 'Customer altered by Vendrix', 2, :c)")),
          FLinkFind(FDb,
                    QStringLiteral("SELECT * FROM CustomerLinks WHERE CustomerNumber = :c AND CustomerLinkNumber = 1")),
          FLinkInsert(FDb, QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber,"
                                          " LinkTypeNumber) VALUES (:c, 1, 0)")),
          FLinkLog(FDb, QStringLiteral("INSERT INTO UniversalLog (DateStamp, Time, UserId, Description, AText,"
                                       " SubType, Link) VALUES (:d, '12:00', 'Clerk', 'Customer linked', :t, 5,"
                                       " :c)")),
          FRecentFind(FDb, QStringLiteral("SELECT RecentlyUsedObjectNumber FROM RecentlyUsedObjects"
                                          " WHERE ObjectTypeNumber = :k AND ObjectNumber = :c AND UserIDNumber = 301"
                                          " AND DateTimeStamp >= :day ORDER BY RecentlyUsedObjectNumber DESC LIMIT 1")),
          FRecentNew(FDb, QStringLiteral("INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, ObjectNumber,"
                                         " ObjectNumber2, DateTimeStamp, UserIDNumber, Status, ObjectString)"
                                         " VALUES (:k, :c, 0, :now, 301, 0, :t)")),
          FRecentUsed(FDb, QStringLiteral("UPDATE RecentlyUsedObjects SET DateTimeStamp = :now, Status = 0,"
                                          " ObjectString = :t WHERE RecentlyUsedObjectNumber = :n"))
    {
    }

    void Save(int ANumber, int ARound)
    {
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        FDb.Begin();
        for (TRawStatement* read : {&FCustomer, &FTerms}) {
            read->bindValue(QStringLiteral(":c"), ANumber);
            Run(*read);
            if (!read->next())
                throw std::runtime_error("a row is missing");
            benchmark::DoNotOptimize(read->value(0));
            read->finish();
        }
        FUpdate.bindValue(QStringLiteral(":n"), QStringLiteral("Saved %1").arg(ARound));
        FUpdate.bindValue(QStringLiteral(":d"), today);
        FUpdate.bindValue(QStringLiteral(":c"), ANumber);
        Run(FUpdate);
        FTermsUpdate.bindValue(QStringLiteral(":a"), ARound % 50);
        FTermsUpdate.bindValue(QStringLiteral(":r"), ARound % 30);
        FTermsUpdate.bindValue(QStringLiteral(":c"), ANumber);
        Run(FTermsUpdate);
        FLog.bindValue(QStringLiteral(":d"), today);
        FLog.bindValue(QStringLiteral(":c"), ANumber);
        Run(FLog);
        FLinkFind.bindValue(QStringLiteral(":c"), ANumber);
        Run(FLinkFind);
        const bool linked = FLinkFind.next();
        FLinkFind.finish();
        if (!linked) {
            FLinkInsert.bindValue(QStringLiteral(":c"), ANumber);
            Run(FLinkInsert);
            for (const auto& [customer, text] : {std::pair{ANumber, QStringLiteral("to customer 1 Local hotel")},
                                                 std::pair{1, QStringLiteral("to customer %1 Name").arg(ANumber)}}) {
                FLinkLog.bindValue(QStringLiteral(":d"), today);
                FLinkLog.bindValue(QStringLiteral(":t"), text);
                FLinkLog.bindValue(QStringLiteral(":c"), customer);
                Run(FLinkLog);
            }
        }
        const TSqlDialect& dialect = TXState::GetDefaultState()->Dialect();
        const QDateTime now = QDateTime::currentDateTime();
        const QString name = QStringLiteral("First Saved %1").arg(ARound);
        FRecentFind.bindValue(QStringLiteral(":k"), int(recentCustomers));
        FRecentFind.bindValue(QStringLiteral(":c"), ANumber);
        FRecentFind.bindValue(QStringLiteral(":day"), dialect.DateTimeParam(now.date().startOfDay()));
        Run(FRecentFind);
        const QVariant used = FRecentFind.next() ? FRecentFind.value(0) : QVariant();
        FRecentFind.finish();
        TRawStatement& recent = used.isValid() ? FRecentUsed : FRecentNew;
        if (used.isValid()) {
            recent.bindValue(QStringLiteral(":n"), used);
        } else {
            recent.bindValue(QStringLiteral(":k"), int(recentCustomers));
            recent.bindValue(QStringLiteral(":c"), ANumber);
        }
        recent.bindValue(QStringLiteral(":now"), dialect.DateTimeParam(now));
        recent.bindValue(QStringLiteral(":t"), name);
        FDb.CommitWithNext();
        Run(recent);
        FDb.Commit();
    }

private:
    TRawClient FDb;
    TRawStatement FCustomer, FUpdate, FTerms, FTermsUpdate, FLog, FLinkFind, FLinkInsert, FLinkLog, FRecentFind,
        FRecentNew, FRecentUsed;
};

void RawCardSave(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    TRawCardSave raw(RawConnection());
    int round = 0;
    for (auto _ : ABench)
        raw.Save(NextCustomer(rows), ++round);
}

// The two in turns, each save's card opened untimed before it.
void CardSaveVsRaw(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    auto raw = std::make_shared<TRawCardSave>(RawConnection());
    auto save = std::make_shared<TCardSaveRound>();
    auto round = std::make_shared<int>(0);
    Alternate(ABench, {[raw, rows, round] { raw->Save(NextCustomer(rows), ++*round); }, {}},
              {[save] { save->Save(); }, [save, rows, round] { save->Prepare(rows, ++*round); }});
    save->End();
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    for (const auto& [name, fn] : {std::pair{"RawCardOpen", &RawCardOpen},
                                   {"CardOpen", &CardOpen},
                                   {"RawCardSave", &RawCardSave},
                                   {"CardSave", &CardSave}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Arg(100000)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    RegisterAlternating("CardSaveVsRaw", &CardSaveVsRaw)->Arg(100000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
