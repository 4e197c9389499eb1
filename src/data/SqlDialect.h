#pragma once
// Everything in which the SQL of our two engines differs: column types and table
// creation, lock clauses, a few functions and schema questions, and how values of
// some types are bound. All other SQL is written once in the portable subset.
// Table hints and isolation texts of the original statements have no equivalent
// here and are dropped.

#include "data/SqlTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace vendrix {

class TAttribute;
class TCurrency;
class TTableDef;

enum class TDbProvider { SQLite, PostgreSQL };

class TSqlDialect {
public:
    virtual ~TSqlDialect() = default;

    static const TSqlDialect& For(TDbProvider AProvider);
    static const TSqlDialect& SQLite();
    static const TSqlDialect& PostgreSQL();

    virtual TDbProvider Provider() const = 0;
    virtual QString Name() const = 0;       // "sqlite", "postgres"
    virtual QString DriverName() const = 0; // the Qt SQL driver

    // The clause that follows a table name in FROM. The engines take no read hints;
    // a single blank keeps the surrounding words apart.
    QString TableHintSQL(TSQLTableHintSet AHints) const;
    // The clause that ends a SELECT which asked for row locks ("" when the engine
    // locks otherwise: SQLite takes the database's write lock at BEGIN IMMEDIATE).
    virtual QString RowLockSQL(TSQLTableHintSet AHints) const = 0;
    // Whether statements run inside this process (SQLite) rather than on a server
    // a round trip away: then two simple statements can cost less than one that
    // must read the table it changes.
    virtual bool InProcess() const = 0;
    // Whether a failed statement aborts the whole open transaction (PostgreSQL),
    // so that a statement whose failure the caller may recover from must run
    // under a savepoint.
    virtual bool FailedStatementAbortsTransaction() const = 0;
    // A statement that holds a lock on the text :pLockKey until the transaction
    // ends, so that writers of one key take turns where no row exists yet to lock
    // (creating a missing row). Empty where every writer holds the database's
    // only write lock anyway (SQLite, BEGIN IMMEDIATE).
    virtual QString KeyLockSQL() const = 0;
    // Whether the planner takes a hint to estimate rows the old way (which report
    // statements would then add); neither engine has one.
    virtual bool HasLegacyPlanHint() const { return false; }
    // The name under which a table of the catalogue is addressed in statements.
    QString TableName(const QString& ATable) const { return ATable; }
    // What ends a SELECT (after its ORDER BY) that returns at most ACount rows;
    // ACount is a number or a bound parameter.
    QString RowLimitSQL(const QString& ACount) const { return QStringLiteral(" LIMIT ") + ACount; }
    // An expression giving a text of n blanks.
    virtual QString SpaceSQL(int AN) const = 0;
    // The calendar day of a time stamp expression as text 'yyyymmdd', the form
    // the rows keep their days in.
    virtual QString DayTextSQL(const QString& AMoment) const = 0;
    // The time of day of a time stamp expression as text 'hh:mm:ss.zzz', which
    // orders as the times do.
    virtual QString TimeTextSQL(const QString& AMoment) const = 0;
    // An expression giving the position (from 1) of substring in text, 0 when
    // it does not occur.
    virtual QString PositionSQL(const QString& ASubstring, const QString& AText) const = 0;
    // The exact sum of a money column or expression, read as money: PostgreSQL
    // adds NUMERIC values; SQLite, which may hold money as REAL, adds whole
    // ten-thousandths, so no float error enters a total.
    virtual QString MoneySumSQL(const QString& AExpression) const = 0;
    // One row when column :pFieldName exists in table :pTableName (both compared
    // case-insensitively).
    virtual QString FieldExistSQL() const = 0;

    // Text columns compare without regard to case (=, <>, LIKE, ORDER BY), with
    // their indexes serving = and ORDER BY: CITEXT on PostgreSQL, the collation
    // CASELESS on SQLite (see CaselessText.h). The statement that makes the text
    // type available in a database before tables use it; "" when none is needed.
    virtual QString TextTypeSetupSQL() const = 0;
    // Column type in CREATE TABLE.
    virtual QString ColumnTypeSQL(const TAttribute& AColumn) const = 0;
    // CREATE TABLE for the table's own columns, with its primary key. A column
    // that numbers itself always counts up on insert; where the engine can number
    // only its primary key, that column becomes the primary key and the declared
    // key a unique constraint (an identity is unique, so nothing is lost).
    QString CreateTableSQL(const TTableDef& ADef, bool AIfNotExists = false) const;
    // ALTER TABLE that adds one column of the definition. The column may be
    // NULL: the rows already there have no value for it.
    QString AddColumnSQL(const TTableDef& ADef, const TAttribute& AColumn) const;
    // CREATE [UNIQUE] INDEX of the columns (";"-separated), unless it exists; a
    // partial index ends with WHERE and the condition (the same on both engines).
    QString CreateIndexSQL(const QString& AIndexName, const QString& ATable, const QString& AColumns,
                           bool AUnique = false, const QString& APartial = QString()) const;
    // Refreshes the planner's statistics of one table, or of all when table is "".
    QString AnalyzeSQL(const QString& ATable = QString()) const;
    // Refreshes the statistics of the tables that grew to more than twice the
    // pages they had when last analysed (never analysed: ten pages), below a
    // million rows; skips a table another session is analysing. "" in process,
    // where a table without statistics is already guessed large, so planned by
    // its indexes.
    QString CatchUpStatisticsSQL() const;
    // How many tables that catch-up would take now (one it skipped included).
    QString StatisticsBehindSQL() const;
    // Has the session report its committed changes to the server's statistics
    // when this statement ends, not a second or more later: an ANALYZE after it
    // counts from there ("" in process).
    QString ReportChangesSQL() const;
    // Holds other writers of the table off until the transaction ends ("" where
    // the transaction's begin already holds the database's write lock).
    virtual QString LockTableSQL(const QString& ATable) const = 0;

    // Schema inspection. Each statement gives its rows in the order of table name
    // (compared without regard to case, as the engine may fold it) and position:
    // TableColumnsSQL: TableName, ColumnName, TypeName, Required (0/1: NOT NULL) and
    //   KeyPosition (its position in the primary key from 1; 0 when not a key);
    // TableListSQL: TableName; IndexListSQL: IndexName, TableName.
    virtual QString TableColumnsSQL() const = 0;
    virtual QString TableListSQL() const = 0;
    virtual QString IndexListSQL() const = 0;
    // One row, one column: the server's version text ("PostgreSQL 15.5 on …");
    // ProductVersionSQL: its number alone ("15.5", "3.40.1").
    virtual QString ServerVersionSQL() const = 0;
    virtual QString ProductVersionSQL() const = 0;

    // Bound values of types the engines store differently.
    virtual QVariant CurrencyParam(const TCurrency& AValue) const = 0;
    QVariant DateTimeParam(const QDateTime& AValue) const;
    QVariant DateParam(const QDate& AValue) const { return DateTimeParam(AValue.startOfDay()); }
    QVariant TimeParam(const QTime& AValue) const;
    QVariant BooleanParam(bool AValue) const { return AValue ? 1 : 0; }

protected:
    // The definition of a column that numbers itself; carriesKey tells whether it
    // also is the table's primary key.
    virtual QString IdentityColumnSQL(const TAttribute& AColumn, bool& ACarriesKey) const = 0;
};

} // namespace vendrix
