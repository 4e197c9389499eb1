#pragma once
// The one place that speaks the database's own catalogue and maintenance
// language: server version, the lists of tables, columns and indexes, the DDL
// that creates and changes tables and indexes, statistics, and the record of
// scripts that have run once. What differs between the engines comes from the
// state's dialect; the class keeps the name under which the rest of the suite
// calls it.
//
// The DDL operations run on the state they are given, inside its unit of work:
// a failure raises and leaves the roll-back of everything to the unit of work
// (both engines roll DDL back). Object names reach the statements only from the
// catalogue or from our own code, and must be plain identifiers.

#include "core/VersionNumber.h"
#include "data/sets/ExtQuery.h"

#include <QStringList>

namespace vendrix {

class TSqlDialect;

// A server's product version, split.
class TMSSQLRDBFX : public TExtQuery {
public:
    explicit TMSSQLRDBFX(TDbState* AState = nullptr);

    // Statements; the caller opens the query.
    void SelectVersion();
    void SelectVersionNew();
    // One row per table: TableName.
    void SelectTableList();
    // One row per column of every table: TableName, ColumnName, TypeName,
    // Required, KeyPosition.
    void SelectTableColumnList();
    // One row per index: IndexName, TableName.
    void SelectIndexList();

    // The server's version text, or the seven characters after "SQL Server " when
    // it holds them; "" when the query gives no row. Failures reach the caller.
    static QString GetMSSQLVersion(TDbState* AState);
    static TVersionNumber GetMSSQLVersionNew(TDbState* AState);

    // Creates the database that a parameter set names when the server lacks it
    // (PostgreSQL; an SQLite file comes into being when it is opened). Connects
    // to the server's maintenance database for that. Gives whether it created.
    static bool CreateDatabaseIfMissing(const QStringList& AParams);
    // Makes concurrent changes of the schema (and of what creation stores) take
    // turns until AState's transaction ends: the second waits, then finds the work
    // done (waiting up to two minutes). Nothing on SQLite, where a writer holds the
    // only write lock anyway.
    static void LockSchema(TDbState* AState);
    // The longest name PostgreSQL keeps (bytes); a longer one would be cut.
    static constexpr int MaxPostgresNameBytes = 63;

    static void CreateTable(TDbState* AState, const TTableDef& ADef, bool AIfNotExists = false);
    static void DeleteTable(TDbState* AState, const QString& AName);
    // Its statement on the engine of the dialect.
    static QString DeleteTableSQL(const TSqlDialect& ADialect, const QString& AName);
    // Adds a column of the definition to its existing table.
    static void AddColumn(TDbState* AState, const TTableDef& ADef, const QString& AColumnName);
    // An index over the ";"-separated columns, unless one of that name exists; a
    // column may be followed by " DESC" to be kept newest first. AUnique: no two
    // rows with the same values (as the columns compare); APartial, a condition
    // of the program's own text (never outside input), limits it to those rows.
    static void CreateIndex(TDbState* AState, const QString& AName, const QString& ATableName, const QString& AColumns,
                            bool AUnique = false, const QString& APartial = QString());
    // Drops the index of that name, if there is one (index names are unique in
    // the database on both engines).
    static void DropIndex(TDbState* AState, const QString& AName);
    // Has the server renew its statistics of one table, so that its plans are
    // made again from fresh numbers; from a read-only state in a unit of work of
    // its own.
    static void RecompileObject(TDbState* AState, const QString& AValue);
    // The same for every table.
    static void UpdateStatistics(TDbState* AState);
    // The same once the open unit, which wrote much, has committed; in process at
    // once, inside it. A server adds a unit's writes to the changes since a table
    // was last analysed only when the unit commits: analysed inside the unit,
    // every table it wrote would look changed as much as it holds, and the next
    // analysis (a series' catch-up, the server's daemon) would take them again,
    // and with them every connection's plans.
    static void UpdateStatisticsAfterCommit(TDbState* AState);

    // Scripts run once, recorded in table ScriptsOnce, which each of these
    // creates when it is missing and the state may write. MakeScriptList fills
    // the list with the upper-cased names recorded so far (none when a read-only
    // state finds no table).
    static void MakeScriptList(TDbState* AState, QStringList& AStringList);
    // Records one script, its name upper-cased, with today's date.
    static void SaveScriptDoneOnce(TDbState* AState, const QString& AFileName);
    // Records every line of the list that starts with ":", without the ":".
    static void SaveScriptList(TDbState* AState, const QStringList& AStringList);
    // The definition of ScriptsOnce (not part of the catalogue).
    static const TTableDef& ScriptsOnceDef();

    // Whether the database holds a table of that name (compared without regard
    // to case).
    static bool TableExists(TDbState* AState, const QString& ATableName);
};

} // namespace vendrix
