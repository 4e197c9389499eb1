/*
 * Gives each test object a database and a Qt connection of its own, and removes both in the
 * destructor. On PostgreSQL the databases are created and dropped through short-lived connections
 * to the maintenance database, while the test's statements run on FDb; on SQLite the file lives in
 * a temporary folder. Errors while connecting or creating throw, whereas errors in a test's
 * statements are reported as test failures and the test goes on.
 */
#include "support/TestDatabase.h"

#include "data/EmbeddedDatabase.h"
#include "data/TableDef.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vendrix {

namespace {

std::atomic<int> counter{0};

QHash<QString, QString> PgSettings(const QString& ASpec)
{
    QHash<QString, QString> settings;
    for (const QString& part : ASpec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            settings.insert(part.left(eq), part.mid(eq + 1));
    }
    return settings;
}

QSqlDatabase OpenPg(const QString& ACluster, const QString& AConnectionName, const QString& ADatabase)
{
    const auto settings = PgSettings(ACluster);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), AConnectionName);
    db.setHostName(settings.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")));
    db.setPort(settings.value(QStringLiteral("port"), QStringLiteral("5432")).toInt());
    db.setUserName(settings.value(QStringLiteral("user"), QStringLiteral("postgres")));
    db.setPassword(settings.value(QStringLiteral("password")));
    db.setDatabaseName(ADatabase);
    if (!db.open())
        throw std::runtime_error(("Cannot connect to the test cluster: " + db.lastError().text()).toStdString());
    return db;
}

// Runs one statement on the cluster's maintenance database.
void PgAdmin(const QString& ACluster, const QString& ASql)
{
    // Qt keeps connections by name for the whole process, so a random name keeps this one from
    // replacing another.
    const QString name = QStringLiteral("pgadmin_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    {
        QSqlDatabase admin = OpenPg(ACluster, name, QStringLiteral("postgres"));
        QSqlQuery q(admin);
        if (!q.exec(ASql))
            throw std::runtime_error((ASql + ": " + q.lastError().text()).toStdString());
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

bool TTestDatabase::UsePostgres()
{
    return !qEnvironmentVariableIsEmpty("VENDRIX_TEST_PG");
}

TTestDatabase::TTestDatabase() : TTestDatabase(QString()) {}

// The engine follows VENDRIX_TEST_PG alone; AClusterVariable only chooses the cluster, and is of
// no effect on SQLite.
TTestDatabase::TTestDatabase(const QString& APgCreateOptions, const char* AClusterVariable)
    : FCluster(qEnvironmentVariable(AClusterVariable))
{
    const int n = ++counter;
    FConnectionName = QStringLiteral("test_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
    if (UsePostgres()) {
        // For process 4711 and its first object this gives a name like "vt_4711_1_1a2b3c4d". The
        // random part matters because a cluster outlives the process and process numbers come
        // round again. Small letters, digits and underscores need no quoting in SQL.
        FPgDatabase = QStringLiteral("vt_%1_%2_%3")
                          .arg(QCoreApplication::applicationPid())
                          .arg(n)
                          .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
        // The options go into the statement as they are, since CREATE DATABASE takes no bound
        // parameters.
        Admin(QStringLiteral("CREATE DATABASE ") + FPgDatabase + QLatin1Char(' ') + APgCreateOptions);
        FDb = OpenPg(FCluster, FConnectionName, FPgDatabase);
    } else {
        FDir = std::make_unique<QTemporaryDir>();
        FDb = OpenEmbeddedDatabase(FDir->filePath(QStringLiteral("test.db")), FConnectionName);
    }
}

TTestDatabase::~TTestDatabase()
{
    FDb.close();
    // Qt wants no handle left when a connection is removed, so the member is emptied first.
    // Queries returned by Exec() should be gone by then as well.
    FDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
    if (!FPgDatabase.isEmpty()) {
        try {
            // FORCE ends sessions still open on the database, which would otherwise make the DROP
            // fail.
            Admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FPgDatabase));
        } catch (const std::exception& e) {
            // An exception leaving a destructor would end the whole test run, so it becomes a
            // failure of this test.
            ADD_FAILURE() << e.what();
        }
    }
}

QSqlQuery TTestDatabase::Exec(const QString& ASql, const TSqlParams& AParams)
{
    QSqlQuery q(FDb);
    // Without parameters the statement is run directly, not prepared, so a colon in its text is
    // not taken for a placeholder.
    if (AParams.IsEmpty()) {
        if (!q.exec(ASql))
            ADD_FAILURE() << "exec failed: " << q.lastError().text().toStdString() << "\n" << ASql.toStdString();
        return q;
    }
    // The failure does not stop the method: exec() below is still tried and may report a second
    // one.
    if (!q.prepare(ASql))
        ADD_FAILURE() << "prepare failed: " << q.lastError().text().toStdString() << "\n" << ASql.toStdString();
    for (const auto& [name, value] : AParams)
        q.bindValue(QLatin1Char(':') + name, value);
    if (!q.exec())
        ADD_FAILURE() << "exec failed: " << q.lastError().text().toStdString() << "\n" << ASql.toStdString();
    return q;
}

QString TTestDatabase::ConnectionString() const
{
    if (FPgDatabase.isEmpty())
        return QStringLiteral("Provider=sqlite;HostName=;Database=") + FDb.databaseName();
    const auto settings = PgSettings(FCluster);
    // All values go into one arg() call, so a "%1" inside a password is not replaced in turn. The
    // defaults have to stay the same as in OpenPg, or the string would name another server than
    // FDb uses.
    return QStringLiteral("Provider=postgres;HostName=%1;Port=%2;Database=%3;User_Name=%4;Password=%5")
        .arg(settings.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")),
             settings.value(QStringLiteral("port"), QStringLiteral("5432")), FPgDatabase,
             settings.value(QStringLiteral("user"), QStringLiteral("postgres")),
             settings.value(QStringLiteral("password")));
}

void TTestDatabase::Admin(const QString& ASql) const
{
    PgAdmin(FCluster, ASql);
}

int TTestDatabase::PlannerStatistics(const QString& ATable)
{
    // A test's own table name, never an input.
    const QString sql = UsePostgres()
                            ? QStringLiteral("SELECT COUNT(*) FROM pg_stats WHERE schemaname = current_schema()"
                                             " AND tablename = '%1'")
                                  .arg(ATable.toLower())
                            : QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = '%1' COLLATE NOCASE")
                                  .arg(ATable);
    QSqlQuery q = Exec(sql);
    // COUNT(*) returns one row even when nothing matches, so the 0 here stands for a failed
    // statement, which Exec() has already reported.
    return q.next() ? q.value(0).toInt() : 0;
}

void TTestDatabase::CreateTable(const TTableDef& ADef)
{
    // Runs ahead of CREATE TABLE; a dialect that needs no setup returns an empty text.
    if (!Dialect().TextTypeSetupSQL().isEmpty())
        Exec(Dialect().TextTypeSetupSQL());
    Exec(Dialect().CreateTableSQL(ADef));
}

} // namespace vendrix
