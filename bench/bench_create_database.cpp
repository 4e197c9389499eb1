// Creating the whole database from the catalogue, as vendrix --create-database
// does: 456 tables with their keys, the lookup indexes, the SQL functions, the
// first hotel and supervisor, and the statistics; connecting included.
//
// SQLite by default, a new file each time. With VENDRIX_BENCH_PG naming a
// PostgreSQL database ("Provider=postgres;HostName=…;Port=…;Database=…;
// User_Name=…") that database's public schema is emptied before each run.

#include "data/Nexus.h"
#include "data/StatePool.h"
#include "schema/DatabaseSchema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

QString ParamOf(const QString& connection, const QString& name)
{
    for (const QString& part : connection.split(QLatin1Char(';')))
        if (part.startsWith(name + QLatin1Char('='), Qt::CaseInsensitive))
            return part.mid(name.size() + 1);
    return QString();
}

void EmptyPostgresSchema(const QString& connection)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
        db.setHostName(ParamOf(connection, QStringLiteral("HostName")));
        db.setPort(ParamOf(connection, QStringLiteral("Port")).toInt());
        db.setDatabaseName(ParamOf(connection, QStringLiteral("Database")));
        db.setUserName(ParamOf(connection, QStringLiteral("User_Name")));
        db.setPassword(ParamOf(connection, QStringLiteral("Password")));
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

void CreateDatabase(benchmark::State& state)
{
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    QTemporaryDir folder;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestartNexusForTests();
        QString connection = pg;
        if (pg.isEmpty())
            connection = QStringLiteral("Provider=sqlite;HostName=;Database=")
                         + folder.filePath(QStringLiteral("bench%1.db").arg(++run));
        else
            EmptyPostgresSchema(pg);
        GetStateCollection()->Init(ptNormal, connection);
        state.ResumeTiming();

        const QStringList migrations = TDatabaseSchema::Update();
        if (migrations.isEmpty())
            state.SkipWithError("nothing was created");

        state.PauseTiming();
        RestartNexusForTests(); // closes the connections
        state.ResumeTiming();
    }
}
BENCHMARK(CreateDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
