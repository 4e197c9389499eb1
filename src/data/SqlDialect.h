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

class TAttribute;
class TCurrency;
class TTableDef;

enum class TDbProvider { SQLite, PostgreSQL };

class TSqlDialect {
public:
    virtual ~TSqlDialect() = default;

    static const TSqlDialect& For(TDbProvider provider);
    static const TSqlDialect& SQLite();
    static const TSqlDialect& PostgreSQL();

    virtual TDbProvider Provider() const = 0;
    virtual QString Name() const = 0;       // "sqlite", "postgres"
    virtual QString DriverName() const = 0; // the Qt SQL driver

    // The clause that follows a table name in FROM. The engines take no read hints;
    // a single blank keeps the surrounding words apart.
    QString TableHintSQL(TSQLTableHintSet hints) const;
    // The clause that ends a SELECT which asked for row locks ("" when the engine
    // locks otherwise: SQLite takes the database's write lock at BEGIN IMMEDIATE).
    virtual QString RowLockSQL(TSQLTableHintSet hints) const = 0;
    // Whether statements run inside this process (SQLite) rather than on a server
    // a round trip away: then two simple statements can cost less than one that
    // must read the table it changes.
    virtual bool InProcess() const = 0;
    // A statement that holds a lock on the text :pLockKey until the transaction
    // ends, so that writers of one key take turns where no row exists yet to lock
    // (creating a missing row). Empty where every writer holds the database's
    // only write lock anyway (SQLite, BEGIN IMMEDIATE).
    virtual QString KeyLockSQL() const = 0;
    // The name under which a table of the catalogue is addressed in statements.
    QString TableName(const QString& table) const { return table; }
    // An expression giving a text of n blanks.
    virtual QString SpaceSQL(int n) const = 0;
    // One row when column :pFieldName exists in table :pTableName (both compared
    // case-insensitively).
    virtual QString FieldExistSQL() const = 0;

    // Column type in CREATE TABLE.
    virtual QString ColumnTypeSQL(const TAttribute& column) const = 0;
    // CREATE TABLE for the table's own columns, with its primary key.
    QString CreateTableSQL(const TTableDef& def) const;

    // Bound values of types the engines store differently.
    virtual QVariant CurrencyParam(const TCurrency& value) const = 0;
    QVariant DateTimeParam(const QDateTime& value) const;
    QVariant DateParam(const QDate& value) const { return DateTimeParam(value.startOfDay()); }
    QVariant TimeParam(const QTime& value) const;
    QVariant BooleanParam(bool value) const { return value ? 1 : 0; }

protected:
    // The definition of a column that numbers itself; carriesKey tells whether it
    // also declares the primary key (soleKey: it is the table's only key column).
    virtual QString IdentityColumnSQL(const TAttribute& column, bool soleKey, bool& carriesKey) const = 0;
};
