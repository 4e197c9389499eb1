// Creating the whole database from the catalogue, as vendrix --create-database
// does: 456 tables with their keys, the lookup indexes, the SQL functions, the
// first hotel and supervisor, and the statistics; connecting included.
//
// SQLite by default, a new file each time. With VENDRIX_BENCH_PG naming a
// PostgreSQL database ("Provider=postgres;HostName=…;Port=…;Database=…;
// User_Name=…") that database's public schema is emptied before each run.

#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

QString ParamOf(const QString& AConnection, const QString& AName)
{
    for (const QString& part : AConnection.split(QLatin1Char(';')))
        if (part.startsWith(AName + QLatin1Char('='), Qt::CaseInsensitive))
            return part.mid(AName.size() + 1);
    return QString();
}

void EmptyPostgresSchema(const QString& AConnection)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
        db.setHostName(ParamOf(AConnection, QStringLiteral("HostName")));
        db.setPort(ParamOf(AConnection, QStringLiteral("Port")).toInt());
        db.setDatabaseName(ParamOf(AConnection, QStringLiteral("Database")));
        db.setUserName(ParamOf(AConnection, QStringLiteral("User_Name")));
        db.setPassword(ParamOf(AConnection, QStringLiteral("Password")));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery q(db);
        for (const char* sql : {"DROP SCHEMA public CASCADE", "CREATE SCHEMA public"})
            if (!q.exec(QString::fromLatin1(sql)))
                throw std::runtime_error(q.lastError().text().toStdString());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
}

void CreateDatabase(benchmark::State& AState)
{
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    QTemporaryDir folder;
    int run = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        RestartNexusForTests();
        QString connection = pg;
        if (pg.isEmpty())
            connection = QStringLiteral("Provider=sqlite;HostName=;Database=")
                         + folder.filePath(QStringLiteral("bench%1.db").arg(++run));
        else
            EmptyPostgresSchema(pg);
        GetStateCollection()->Init(ptNormal, connection);
        AState.ResumeTiming();

        const QStringList migrations = TDatabaseSchema::Update();
        if (migrations.isEmpty())
            AState.SkipWithError("nothing was created");

        AState.PauseTiming();
        RestartNexusForTests(); // closes the connections
        AState.ResumeTiming();
    }
}
BENCHMARK(CreateDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

// A made database as statements: its tables and indexes in the order they were
// made, then its rows, as a dump holds them.
struct TDump {
    QStringList Schema;
    std::vector<std::pair<QString, std::vector<QVariantList>>> Rows; // INSERT with placeholders, its rows
};

void Exec(QSqlQuery& AQuery, const QString& ASql)
{
    if (!AQuery.exec(ASql))
        throw std::runtime_error((ASql + ": " + AQuery.lastError().text()).toStdString());
}

TDump DumpOf(QSqlDatabase ADb)
{
    TDump dump;
    QSqlQuery q(ADb);
    Exec(q, QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' "
                           "ESCAPE '!' ORDER BY rowid"));
    QStringList tables;
    while (q.next()) {
        dump.Schema << q.value(2).toString();
        if (q.value(0).toString() == QLatin1String("table"))
            tables << q.value(1).toString();
    }
    for (const QString& table : tables) {
        Exec(q, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        std::vector<QVariantList> rows;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < columns; ++i)
                row << q.value(i);
            rows.push_back(row);
        }
        if (rows.empty())
            continue;
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        dump.Rows.emplace_back(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marks.join(QLatin1Char(','))),
                               std::move(rows));
    }
    return dump;
}

// The dump of a database made by the schema code, replayed into a new file on a
// connection of the pool (which knows the collation of caseless text), in one
// transaction, with the statistics made at the end as the schema code makes them.
void RawReplayDump(benchmark::State& AState)
{
    QTemporaryDir folder;
    RestartNexusForTests();
    GetStateCollection()->Init(ptNormal, QStringLiteral("Provider=sqlite;HostName=;Database=")
                                             + folder.filePath(QStringLiteral("made.db")));
    TDatabaseSchema::Update();
    const TDump dump = DumpOf(TXState::GetDefaultState()->Database());
    int run = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        RestartNexusForTests();
        AState.ResumeTiming();
        GetStateCollection()->Init(ptNormal, QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                 + folder.filePath(QStringLiteral("replay%1.db").arg(++run)));
        TDbState* writer = TXState::Get(QStringLiteral("Bench.Replay"));
        QSqlQuery q(writer->Database());
        for (const QString& sql : dump.Schema)
            Exec(q, sql);
        for (const auto& [insert, rows] : dump.Rows) {
            QSqlQuery into(writer->Database());
            into.prepare(insert);
            for (const QVariantList& row : rows) {
                for (int i = 0; i < row.size(); ++i)
                    into.bindValue(i, row[i]);
                if (!into.exec())
                    throw std::runtime_error(into.lastError().text().toStdString());
            }
        }
        Exec(q, QStringLiteral("ANALYZE"));
        TXState::Drop(writer, true);
        AState.PauseTiming();
        RestartNexusForTests();
        AState.ResumeTiming();
    }
}

// Only SQLite has a dump to replay here.
const bool rawRegistered = qEnvironmentVariableIsEmpty("VENDRIX_BENCH_PG")
                           && benchmark::RegisterBenchmark("RawReplayDump", RawReplayDump)
                                  ->Unit(benchmark::kMillisecond)
                                  ->Iterations(5);

} // namespace

} // namespace vendrix
