#pragma once
// The statements of database creation and migration (TDatabaseSchema) that are not
// the catalogue's own table definitions, which the dialect writes: the first
// hotel's look-ups, SQLite's stored table texts and PostgreSQL's column changes.
// Each runs on the caller's state, inside the migration's unit of work.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

namespace vendrix {

class TDbState;

class TDatabaseSchemaFX {
public:
    // How many rows of the table have the number in the column.
    static int CountOfNumber(TDbState& AState, const QString& ATable, const QString& AColumn, int ANumber);
    // The highest number in the column; 0 without rows.
    static int HighestNumber(TDbState& AState, const QString& ATable, const QString& AColumn);
    // The lowest customer number of a hotel (the condition tells a hotel row); 0
    // without one.
    static int FirstHotelCustomer(TDbState& AState, const QString& AHotelCondition);
    static int SystemRowCount(TDbState& AState);
    static int UserCountOfGroup(TDbState& AState, int AUserGroup);

    // SQLite: the stored text of every table (name, text), or of the one table
    // (letter case aside; an empty pair when it does not exist).
    static QList<std::pair<QString, QString>> SqliteTableTexts(TDbState& AState);
    static std::pair<QString, QString> SqliteTableText(TDbState& AState, const QString& ATable);
    // SQLite: writes the tables' new texts (name, text) into the schema and builds
    // the indexes again; the rows keep their values.
    static void StoreSqliteTableTexts(TDbState& AState, const QHash<QString, QString>& ATexts);
    // SQLite: sorts the indexes of the collation again.
    static void Reindex(TDbState& AState, const QString& ACollation);

    // PostgreSQL: the text columns of the schema, lower-case, by lower-case table.
    static QHash<QString, QSet<QString>> PostgresTextColumns(TDbState& AState);
    // PostgreSQL: the column's data type as information_schema names it; empty
    // when there is no such column.
    static QString PostgresColumnType(TDbState& AState, const QString& ATable, const QString& AColumn);
    // PostgreSQL: the column changes of one table in one statement, made of the
    // pieces below.
    static void AlterColumns(TDbState& AState, const QString& ATable, const QStringList& AChanges);
    static QString ColumnCaseless(const QString& AColumn);
    static QString ColumnType(const QString& AColumn, const QString& AType);
    static QString ColumnNullable(const QString& AColumn);
    // PostgreSQL: the column becomes an exact amount of money, its values rounded
    // to four decimals.
    static void MakeColumnMoney(TDbState& AState, const QString& ATable, const QString& AColumn);

    // The queries of the functions above as they send them, so that each one can
    // be checked on its engines without the data to run it on.
    static QString CountOfNumberSQL(const QString& ATable, const QString& AColumn, int ANumber);
    static QString HighestNumberSQL(const QString& ATable, const QString& AColumn);
    static QString FirstHotelCustomerSQL(const QString& AHotelCondition);
    static QString UserCountOfGroupSQL(int AUserGroup);
    static QString PostgresTextColumnsSQL();
    static QString PostgresColumnTypeSQL();
};

} // namespace vendrix
