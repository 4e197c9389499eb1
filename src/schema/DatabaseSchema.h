#pragma once
// The database's schema, kept to the table catalogue by numbered migrations.
// Each migration runs once: it is recorded, as a script run once, in the same
// unit of work as its changes, so a migration that fails leaves neither its
// changes nor its record behind and runs again next time. All migrations
// pending at one update run in one unit of work (both engines roll DDL back).
//
// A later change of the catalogue adds a migration that runs the catalogue step
// again: it creates the tables and adds the columns that are missing.

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

namespace vendrix {

class TDbState;

// Progress lines for a person watching ("Created 456 tables").
using TSchemaProgress = std::function<void(const QString& line)>;

// A column whose form in the database differs from the catalogue's: another type
// or another NOT NULL rule. Text widths are not part of the stored form on either
// engine, so only numeric and date types and the NOT NULL rule can differ.
struct TSchemaColumnChange {
    QString TableName;
    QString ColumnName;
    QString Found;  // "SMALLINT NULL"
    QString Wanted; // "INTEGER NOT NULL"
    // A widening that keeps every stored value: a wider number type, or a NOT NULL
    // the catalogue no longer asks for. Anything else is only reported.
    bool Safe = false;
    QString Text() const;
};

struct TSchemaMigration {
    int Number = 0;
    QString Name;        // "CATALOGUE"
    QString Description; // what it does, for the progress lines
    std::function<void(TDbState& state, const TSchemaProgress& progress)> Run;
    // On a new database (none of the catalogue's tables before the catalogue step)
    // what runs instead: the upgrade of older databases is left out, and with it
    // the whole migration when this is empty.
    std::function<void(TDbState& state, const TSchemaProgress& progress)> RunOnNewDatabase = Run;
    // The name under which it is recorded: "MIGRATION0001_CATALOGUE".
    QString ScriptName() const;
};

// An index that the queries of the catalogue's lookups and relations need.
struct TSchemaIndex {
    QString Name;
    QString TableName;
    QString Columns; // ";"-separated, in key order
};

class TDatabaseSchema {
public:
    // Every migration, in the order they run.
    static const std::vector<TSchemaMigration>& Migrations();

    // Runs the migrations that the database has not recorded, in order, on
    // AState (a writable state in a transaction; committing is the caller's),
    // then refreshes the statistics. Returns the script names of the migrations
    // run: none when the database was up to date.
    static QStringList Update(TDbState* AState, const TSchemaProgress& AProgress = {});
    // The same in a unit of work of its own, committed when every migration
    // succeeded and rolled back otherwise.
    static QStringList Update(const TSchemaProgress& AProgress = {});
    // The script names of the migrations not yet recorded (all of them when the
    // record's table is missing and AState may not create it).
    static QStringList Pending(TDbState* AState);
    // Whether every migration is recorded, read on the read-only default state.
    static bool UpToDate();

    // The catalogue step: creates the catalogue's tables that are missing, with
    // their keys, and adds the columns missing from existing tables. Returns the
    // number of tables created.
    static int CreateCatalogueTables(TDbState* AState);
    // Creates the named tables of the catalogue that are missing, with their
    // indexes; for databases that need only a few tables (test fixtures).
    static void CreateTables(TDbState* AState, const QStringList& ATableNames);
    // Creates the SQL functions on engines that keep them in the database.
    static void CreateSqlFunctions(TDbState* AState);

    // The indexes on the columns that lookups and relations join on, except
    // where the table's primary key already leads with them; each once.
    static const std::vector<TSchemaIndex>& CatalogueIndexes();

    // The columns of the catalogue's tables whose stored form differs from the
    // catalogue (by table, then column).
    static QList<TSchemaColumnChange> ColumnChanges(TDbState* AState);
    // Applies the safe changes on AState (a writable state in a transaction) and
    // gives the changes left, each reported through progress by table and column.
    static QList<TSchemaColumnChange> ApplyColumnWidenings(TDbState* AState, const TSchemaProgress& AProgress = {});
    // The same in a unit of work of its own (the database maintenance run).
    static QList<TSchemaColumnChange> ApplyColumnWidenings(const TSchemaProgress& AProgress = {});
    // The column check of a start (ApplyColumnWidenings), made only when the
    // catalogue's columns changed since the last check that left nothing to
    // change by hand, which is recorded with the migrations (a new database's
    // record says its columns were made as the catalogue has them): an
    // up-to-date database reads no column of its tables.
    static QList<TSchemaColumnChange> CheckColumnsAtStart(const TSchemaProgress& AProgress = {});
    // How often this process read the columns of the database's tables.
    static quint64 ColumnInspections();
    // The record of a column check against the catalogue as it is now.
    static QString ColumnCheckScriptName();

    // The keys of the installation (TCipherKeys). With SetWritesKeyFile(true) (the
    // program, not the test fixtures) the creation of a database writes a key file
    // of random keys, unless one is there, and records in the same unit of work
    // that the database depends on it. InstallationKeys, at every start, makes a
    // missing key file an error for such a database (SetKeyFileRequired), raised
    // now, instead of a fall-back to the built-in keys; a database made before key
    // files keeps the built-in keys.
    static void SetWritesKeyFile(bool AWrites);
    static void InstallationKeys();

    // The first hotel and its supervisor.
    static constexpr int FirstHotelNumber = 1;
    static constexpr int FirstHotelCustomerNumber = 1;
    static constexpr int SupervisorUserIDNumber = 1;
    static QString SupervisorLoginCode() { return QStringLiteral("SUPERVISOR"); }

    // The stored settings whose built-in default was wrong are rewritten by a
    // migration through this step, which the settings store installs (it owns
    // the tables); without it the migration finds nothing to rewrite.
    using TStoredSettingsStep = std::function<void(TDbState& state, const TSchemaProgress& progress)>;
    static void SetStoredSettingsCorrection(TStoredSettingsStep AStep);
    // A migration that changes rows of a higher area's tables runs the step that
    // area installs under the migration's name ("INET_CUSTOMER_PASSWORDS"); without
    // one it finds nothing to change.
    using TMigrationStep = std::function<void(TDbState& state, const TSchemaProgress& progress)>;
    static void SetMigrationStep(const QString& AName, TMigrationStep AStep);
};

} // namespace vendrix
