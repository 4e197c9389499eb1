// Cost of opening a customer's card against plain statements on the same rows, at
// 10^5 customers.
//
//   CardOpen/100000: the card opened on a customer and closed again: its lease taken
//   (with the lock row that names the holder) and let go, its row read and its
//   terms of hotel 0 read, as the agreements page does first
//   RawCardOpen/100000: the same seven statements (the lease's insert, the lock
//   row replaced, the two reads, the lease's and the lock row's deletes) prepared
//   once through the driver, the writes in two transactions as the lease's
//   CardSave/100000: an open card's save of a changed name, two values of its
//   hotel 0 terms and one new link: checks, the row and its terms read and written
//   back, the log entry, the link (looked for, then inserted) and its two log
//   entries, in one unit of work (the card's opening and closing are not timed)
//   RawCardSave/100000: the same reads and writes (row read, its update, the terms
//   read, their update, the log insert, the link's look-up and insert, its two log
//   inserts) prepared once, in one transaction
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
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

void CardSave(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    int round = 0;
    quint64 statements = 0;
    for (auto _ : ABench) {
        ABench.PauseTiming();
        TCustomerCardXX card;
        card.CustomerNumber = NextCustomer(rows);
        card.AccessLevel = alReadWrite;
        card.User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
        card.Settings = TCardSettings{};
        if (!card.Open() || !card.Locked())
            ABench.SkipWithError("the card did not open editable");
        card.SetInitialized();
        TCardInput in = card.InputAsLoaded();
        in.LastName = QStringLiteral("Saved %1").arg(++round);
        in.CountryText = QStringLiteral("DK");
        in.Salesman = 301;
        card.SetSelectedItem(0);
        TCardHotelValues terms = card.SwitchHotelValues(TCustomerCardXX::hvkAgreements, {});
        terms.Amounts[chaDiscountAll] = TCurrency::FromInt(round % 50);
        terms.Amounts[chaDiscountRooms] = TCurrency::FromInt(round % 30);
        card.SetSelectedItem(1);
        card.SwitchHotelValues(TCustomerCardXX::hvkAgreements, terms);
        // A link to the local hotel (no address to copy, no reception link).
        TCardLinks links(card);
        links.LinkCustomer(1, QStringLiteral("Local hotel"), clCustomerLink, ctSalesChannel);
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        ABench.ResumeTiming();
        if (!card.Save(in, cscOkSave))
            ABench.SkipWithError("the card did not save");
        ABench.PauseTiming();
        statements += TBaseQuery::StatementsRunOnThisThread() - before;
        card.Cancel();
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
    QSqlDatabase db = RawConnection();
    QSqlQuery lease(db);
    Prepare(lease, QStringLiteral("INSERT INTO ObjectLocks (LockKind, LockKey, Token, UserIDNumber, UserName,"
                                  " TerminalName, HostName, ProcessId, Taken, Renewed, Expires) VALUES ('customer', :k,"
                                  " :t, 301, 'Clerk', '', 'host', 1, :now, :now, :expires)"
                                  " ON CONFLICT DO NOTHING"));
    QSqlQuery lockRow(db);
    Prepare(lockRow, QStringLiteral("INSERT INTO LockedCustomers (CustomerNumber, FK_UserIdNumber, LockingTime,"
                                    " UserName) VALUES (:c, 301, :now, 'Clerk')"));
    QSqlQuery customer(db);
    Prepare(customer, QStringLiteral("SELECT * FROM Customer WHERE CustomerNumber = :c"));
    QSqlQuery terms(db);
    Prepare(terms,
            QStringLiteral("SELECT * FROM CustomerFieldsPerHotel WHERE CustomerNumber = :c AND HotelNumber = 0"));
    QSqlQuery unlease(db);
    Prepare(unlease,
            QStringLiteral("DELETE FROM ObjectLocks WHERE LockKind = 'customer' AND LockKey = :k AND Token = :t"));
    QSqlQuery unlockRow(db);
    Prepare(unlockRow, QStringLiteral("DELETE FROM LockedCustomers WHERE CustomerNumber = :c"));
    const TSqlDialect& dialect = TXState::GetDefaultState()->Dialect();
    for (auto _ : ABench) {
        const int number = NextCustomer(rows);
        const QString token = QUuid::createUuid().toString(QUuid::Id128);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        db.transaction();
        lease.bindValue(QStringLiteral(":k"), QString::number(number));
        lease.bindValue(QStringLiteral(":t"), token);
        lease.bindValue(QStringLiteral(":now"), dialect.DateTimeParam(now));
        lease.bindValue(QStringLiteral(":expires"), dialect.DateTimeParam(now.addSecs(30)));
        Run(lease);
        unlockRow.bindValue(QStringLiteral(":c"), number);
        Run(unlockRow);
        lockRow.bindValue(QStringLiteral(":c"), number);
        lockRow.bindValue(QStringLiteral(":now"), dialect.DateTimeParam(now));
        Run(lockRow);
        db.commit();
        for (QSqlQuery* read : {&customer, &terms}) {
            read->bindValue(QStringLiteral(":c"), number);
            Run(*read);
            if (!read->next())
                ABench.SkipWithError("a row is missing");
            benchmark::DoNotOptimize(read->value(0));
            read->finish();
        }
        db.transaction();
        unlease.bindValue(QStringLiteral(":k"), QString::number(number));
        unlease.bindValue(QStringLiteral(":t"), token);
        Run(unlease);
        unlockRow.bindValue(QStringLiteral(":c"), number);
        Run(unlockRow);
        db.commit();
    }
}

void RawCardSave(benchmark::State& ABench)
{
    const int rows = static_cast<int>(ABench.range(0));
    InitDatabase(rows);
    QSqlDatabase db = RawConnection();
    QSqlQuery customer(db);
    Prepare(customer, QStringLiteral("SELECT * FROM Customer WHERE CustomerNumber = :c"));
    QSqlQuery update(db);
    Prepare(update, QStringLiteral("UPDATE Customer SET LastName = :n, ArchiveDate = :d WHERE CustomerNumber = :c"));
    QSqlQuery terms(db);
    Prepare(terms,
            QStringLiteral("SELECT * FROM CustomerFieldsPerHotel WHERE CustomerNumber = :c AND HotelNumber = 0"));
    QSqlQuery termsUpdate(db);
    Prepare(termsUpdate, QStringLiteral("UPDATE CustomerFieldsPerHotel SET DiscountAll = :a, DiscountRooms = :r"
                                        " WHERE CustomerNumber = :c AND HotelNumber = 0"));
    QSqlQuery log(db);
    Prepare(log, QStringLiteral("INSERT INTO UniversalLog (DateStamp, Time, UserId, Description, AText, SubType, Link)"
                                " VALUES (:d, '12:00', 'Clerk', 'Customer altered', 'Customer altered by Vendrix', 2,"
                                " :c)"));
    QSqlQuery linkFind(db);
    Prepare(linkFind,
            QStringLiteral("SELECT * FROM CustomerLinks WHERE CustomerNumber = :c AND CustomerLinkNumber = 1"));
    QSqlQuery linkInsert(db);
    Prepare(linkInsert, QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
                                       " VALUES (:c, 1, 0)"));
    QSqlQuery linkLog(db);
    Prepare(linkLog, QStringLiteral("INSERT INTO UniversalLog (DateStamp, Time, UserId, Description, AText, SubType,"
                                    " Link) VALUES (:d, '12:00', 'Clerk', 'Customer linked', :t, 5, :c)"));
    int round = 0;
    for (auto _ : ABench) {
        const int number = NextCustomer(rows);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        ++round;
        db.transaction();
        for (QSqlQuery* read : {&customer, &terms}) {
            read->bindValue(QStringLiteral(":c"), number);
            Run(*read);
            if (!read->next())
                ABench.SkipWithError("a row is missing");
            benchmark::DoNotOptimize(read->value(0));
            read->finish();
        }
        update.bindValue(QStringLiteral(":n"), QStringLiteral("Saved %1").arg(round));
        update.bindValue(QStringLiteral(":d"), today);
        update.bindValue(QStringLiteral(":c"), number);
        Run(update);
        termsUpdate.bindValue(QStringLiteral(":a"), round % 50);
        termsUpdate.bindValue(QStringLiteral(":r"), round % 30);
        termsUpdate.bindValue(QStringLiteral(":c"), number);
        Run(termsUpdate);
        log.bindValue(QStringLiteral(":d"), today);
        log.bindValue(QStringLiteral(":c"), number);
        Run(log);
        linkFind.bindValue(QStringLiteral(":c"), number);
        Run(linkFind);
        const bool linked = linkFind.next();
        linkFind.finish();
        if (!linked) {
            linkInsert.bindValue(QStringLiteral(":c"), number);
            Run(linkInsert);
            for (const auto& [customer, text] : {std::pair{number, QStringLiteral("to customer 1 Local hotel")},
                                                 std::pair{1, QStringLiteral("to customer %1 Name").arg(number)}}) {
                linkLog.bindValue(QStringLiteral(":d"), today);
                linkLog.bindValue(QStringLiteral(":t"), text);
                linkLog.bindValue(QStringLiteral(":c"), customer);
                Run(linkLog);
            }
        }
        db.commit();
    }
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
