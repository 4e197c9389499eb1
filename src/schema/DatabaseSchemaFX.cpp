#include "schema/DatabaseSchemaFX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"

namespace vendrix {

namespace {

int ScalarInt(TDbState& AState, const QString& ASql)
{
    TBaseQuery query(&AState);
    query.SetCommand(ASql);
    query.Open();
    return query.IsEmpty() ? 0 : query.FieldValue(0).toInt();
}

} // namespace

QString TDatabaseSchemaFX::CountOfNumberSQL(const QString& ATable, const QString& AColumn, int ANumber)
{
    return QStringLiteral("/*TDatabaseSchemaFX.CountOfNumber*/SELECT COUNT(*) FROM %1 WHERE %2 = %3")
        .arg(ATable, AColumn)
        .arg(ANumber);
}

int TDatabaseSchemaFX::CountOfNumber(TDbState& AState, const QString& ATable, const QString& AColumn, int ANumber)
{
    return ScalarInt(AState, CountOfNumberSQL(ATable, AColumn, ANumber));
}

QString TDatabaseSchemaFX::HighestNumberSQL(const QString& ATable, const QString& AColumn)
{
    return QStringLiteral("/*TDatabaseSchemaFX.HighestNumber*/SELECT MAX(%2) FROM %1").arg(ATable, AColumn);
}

int TDatabaseSchemaFX::HighestNumber(TDbState& AState, const QString& ATable, const QString& AColumn)
{
    return ScalarInt(AState, HighestNumberSQL(ATable, AColumn));
}

QString TDatabaseSchemaFX::FirstHotelCustomerSQL(const QString& AHotelCondition)
{
    return QStringLiteral("/*TDatabaseSchemaFX.FirstHotelCustomer*/SELECT MIN(CustomerNumber) "
                          "FROM Customer WHERE %1")
        .arg(AHotelCondition);
}

int TDatabaseSchemaFX::FirstHotelCustomer(TDbState& AState, const QString& AHotelCondition)
{
    return ScalarInt(AState, FirstHotelCustomerSQL(AHotelCondition));
}

int TDatabaseSchemaFX::SystemRowCount(TDbState& AState)
{
    return ScalarInt(AState, QStringLiteral("/*TDatabaseSchemaFX.SystemRowCount*/SELECT COUNT(*) FROM System"));
}

QString TDatabaseSchemaFX::UserCountOfGroupSQL(int AUserGroup)
{
    return QStringLiteral("/*TDatabaseSchemaFX.UserCountOfGroup*/SELECT COUNT(*) FROM Personel "
                          "WHERE UserGroup = %1")
        .arg(AUserGroup);
}

int TDatabaseSchemaFX::UserCountOfGroup(TDbState& AState, int AUserGroup)
{
    return ScalarInt(AState, UserCountOfGroupSQL(AUserGroup));
}

QList<std::pair<QString, QString>> TDatabaseSchemaFX::SqliteTableTexts(TDbState& AState)
{
    TBaseQuery tables(&AState);
    tables.SetCommand(QStringLiteral("/*TDatabaseSchemaFX.SqliteTableTexts*/SELECT name, sql FROM sqlite_schema "
                                     "WHERE type = 'table' AND sql IS NOT NULL"));
    tables.Open();
    QList<std::pair<QString, QString>> texts;
    for (tables.First(); !tables.Eof(); tables.Next())
        texts.append({tables.FieldValue(0).toString(), tables.FieldValue(1).toString()});
    return texts;
}

std::pair<QString, QString> TDatabaseSchemaFX::SqliteTableText(TDbState& AState, const QString& ATable)
{
    TBaseQuery tables(&AState);
    tables.SetCommand(QStringLiteral("/*TDatabaseSchemaFX.SqliteTableText*/SELECT name, sql FROM sqlite_schema "
                                     "WHERE type = 'table' AND lower(name) = lower(:pTable)"));
    tables.CommandParams().Set(QStringLiteral("pTable"), ATable);
    tables.Open();
    if (tables.IsEmpty())
        return {};
    return {tables.FieldValue(0).toString(), tables.FieldValue(1).toString()};
}

void TDatabaseSchemaFX::StoreSqliteTableTexts(TDbState& AState, const QHash<QString, QString>& ATexts)
{
    if (ATexts.isEmpty())
        return;
    // A changed schema text takes effect for other connections only with a new
    // schema version; the indexes are then built again in the new text's order.
    // SQLite's own statements: the origin is joined on, as for every statement of
    // one engine only.
    const int version = ScalarInt(AState, QStringLiteral("/*TDatabaseSchemaFX.StoreSqliteTableTexts*/")
                                              + QStringLiteral("PRAGMA schema_version"));
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.StoreSqliteTableTexts*/")
                   + QStringLiteral("PRAGMA writable_schema = ON"));
    for (auto it = ATexts.constBegin(); it != ATexts.constEnd(); ++it) {
        TBaseQuery update(&AState);
        update.SetCommand(
            QStringLiteral("/*TDatabaseSchemaFX.StoreSqliteTableTexts*/UPDATE sqlite_schema SET sql = :pSql "
                           "WHERE type = 'table' AND name = :pName"));
        update.CommandParams().Set(QStringLiteral("pSql"), it.value());
        update.CommandParams().Set(QStringLiteral("pName"), it.key());
        update.ExecSQL();
    }
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.StoreSqliteTableTexts*/")
                   + QStringLiteral("PRAGMA writable_schema = OFF"));
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.StoreSqliteTableTexts*/")
                   + QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.StoreSqliteTableTexts*/") + QStringLiteral("REINDEX"));
}

void TDatabaseSchemaFX::Reindex(TDbState& AState, const QString& ACollation)
{
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.Reindex*/REINDEX ") + ACollation);
}

QString TDatabaseSchemaFX::PostgresTextColumnsSQL()
{
    // PostgreSQL's own catalogue: the origin is joined on, as for every statement of
    // one engine only.
    return QStringLiteral("/*TDatabaseSchemaFX.PostgresTextColumns*/")
           + QStringLiteral("SELECT lower(table_name), "
                            "lower(column_name) FROM information_schema.columns WHERE table_schema = "
                            "current_schema() AND data_type IN ('character varying', 'text')");
}

QHash<QString, QSet<QString>> TDatabaseSchemaFX::PostgresTextColumns(TDbState& AState)
{
    TBaseQuery columns(&AState);
    columns.SetCommand(PostgresTextColumnsSQL());
    columns.Open();
    QHash<QString, QSet<QString>> plain;
    for (columns.First(); !columns.Eof(); columns.Next())
        plain[columns.FieldValue(0).toString()].insert(columns.FieldValue(1).toString());
    return plain;
}

QString TDatabaseSchemaFX::PostgresColumnTypeSQL()
{
    return QStringLiteral("/*TDatabaseSchemaFX.PostgresColumnType*/")
           + QStringLiteral("SELECT data_type FROM "
                            "information_schema.columns WHERE table_schema = current_schema() AND "
                            "lower(table_name) = lower(:pTable) AND lower(column_name) = lower(:pColumn)");
}

QString TDatabaseSchemaFX::PostgresColumnType(TDbState& AState, const QString& ATable, const QString& AColumn)
{
    TBaseQuery type(&AState);
    type.SetCommand(PostgresColumnTypeSQL());
    type.CommandParams().Set(QStringLiteral("pTable"), ATable);
    type.CommandParams().Set(QStringLiteral("pColumn"), AColumn);
    type.Open();
    return type.IsEmpty() ? QString() : type.FieldValue(0).toString();
}

void TDatabaseSchemaFX::AlterColumns(TDbState& AState, const QString& ATable, const QStringList& AChanges)
{
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.AlterColumns*/ALTER TABLE %1 %2")
                       .arg(ATable, AChanges.join(QStringLiteral(", "))));
}

QString TDatabaseSchemaFX::ColumnCaseless(const QString& AColumn)
{
    return QStringLiteral(" ALTER COLUMN %1 TYPE CITEXT").arg(AColumn);
}

QString TDatabaseSchemaFX::ColumnType(const QString& AColumn, const QString& AType)
{
    return QStringLiteral(" ALTER COLUMN %1 TYPE %2 USING %1::%2").arg(AColumn, AType);
}

QString TDatabaseSchemaFX::ColumnNullable(const QString& AColumn)
{
    return QStringLiteral(" ALTER COLUMN %1 DROP NOT NULL").arg(AColumn);
}

void TDatabaseSchemaFX::MakeColumnMoney(TDbState& AState, const QString& ATable, const QString& AColumn)
{
    AState.Execute(QStringLiteral("/*TDatabaseSchemaFX.MakeColumnMoney*/ALTER TABLE %1 ALTER COLUMN %2 TYPE "
                                  "NUMERIC(19,4) USING ROUND(%2::numeric, 4)")
                       .arg(ATable, AColumn));
}

} // namespace vendrix
