#pragma once
// A fresh, empty database for one test on the engine under test: a SQLite file in
// a temporary folder, or, when VENDRIX_TEST_PG names a cluster
// ("host=127.0.0.1 port=5433 user=postgres"), a new PostgreSQL database in it.
// The database is dropped when the object goes.

#include "data/SqlDialect.h"
#include "data/SqlParams.h"
#include "support/QtPrinters.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vendrix {

class TTableDef;

class TTestDatabase {
public:
    TTestDatabase();
    // On PostgreSQL: the database made with these words after CREATE DATABASE
    // ("TEMPLATE template0 LC_COLLATE 'nb_NO.UTF-8'") in the cluster that the
    // environment variable names (another than VENDRIX_TEST_PG, for a cluster of
    // other rules). The engine under test stays that of VENDRIX_TEST_PG.
    explicit TTestDatabase(const QString& APgCreateOptions, const char* AClusterVariable = "VENDRIX_TEST_PG");
    ~TTestDatabase();
    TTestDatabase(const TTestDatabase&) = delete;
    TTestDatabase& operator=(const TTestDatabase&) = delete;

    // Whether the tests run against PostgreSQL (VENDRIX_TEST_PG is set).
    static bool UsePostgres();
    static TDbProvider Provider() { return UsePostgres() ? TDbProvider::PostgreSQL : TDbProvider::SQLite; }

    QSqlDatabase& Db() { return FDb; }
    const TSqlDialect& Dialect() const { return TSqlDialect::For(Provider()); }
    const QString& ConnectionName() const { return FConnectionName; }

    // Runs a statement, failing the test on error; returns the query for reading.
    QSqlQuery Exec(const QString& ASql, const TSqlParams& AParams = {});
    // The connection parameters for the state pool ("Provider=…;HostName=…;…").
    QString ConnectionString() const;
    // Creates a table from a definition through the dialect.
    void CreateTable(const TTableDef& ADef);
    // The planner's statistics rows the engine holds for a table: its columns'
    // in pg_stats, its indexes' in sqlite_stat1. None before the table was analysed.
    int PlannerStatistics(const QString& ATable);

    // The cluster's settings given by an environment variable ("" when unset).
    static bool ClusterGiven(const char* AClusterVariable) { return !qEnvironmentVariableIsEmpty(AClusterVariable); }
    // Runs one statement on the maintenance database of the test's cluster.
    void Admin(const QString& ASql) const;

private:
    QString FCluster;
    QString FConnectionName;
    QString FPgDatabase;
    std::unique_ptr<QTemporaryDir> FDir;
    QSqlDatabase FDb;
};

} // namespace vendrix
