#include "data/SqlDialect.h"

#include "core/Currency.h"
#include "core/DateDigits.h"
#include "data/CaselessText.h"
#include "data/TableDef.h"

#include <QDateTime>
#include <QStringList>

namespace vendrix {

namespace {

bool IsTableColumn(const TAttribute& AA)
{
    return AA.Original && AA.DataType != ftUnknown && AA.ResultField.isEmpty();
}

class TSQLiteDialect final : public TSqlDialect {
public:
    TDbProvider Provider() const override { return TDbProvider::SQLite; }
    QString Name() const override { return QStringLiteral("sqlite"); }
    QString DriverName() const override { return QStringLiteral("QSQLITE"); }
    QString RowLockSQL(TSQLTableHintSet) const override { return QString(); }
    QString KeyLockSQL() const override { return QString(); }
    QString TextTypeSetupSQL() const override { return QString(); }
    bool InProcess() const override { return true; }
    bool FailedStatementAbortsTransaction() const override { return false; }
    QString SpaceSQL(int AN) const override
    {
        return QStringLiteral("printf('%") + QString::number(AN) + QStringLiteral("s', '')");
    }
    QString DayTextSQL(const QString& AMoment) const override
    {
        return QStringLiteral("strftime('%Y%m%d', %1)").arg(AMoment);
    }
    QString TimeTextSQL(const QString& AMoment) const override
    {
        return QStringLiteral("strftime('%H:%M:%f', %1)").arg(AMoment);
    }
    QString PositionSQL(const QString& ASubstring, const QString& AText) const override
    {
        return QStringLiteral("instr(%1, %2)").arg(AText, ASubstring);
    }
    QString MoneySumSQL(const QString& AExpression) const override
    {
        return QStringLiteral("(SUM(CAST(ROUND((%1) * 10000) AS INTEGER)) / 10000.0)").arg(AExpression);
    }
    QString FieldExistSQL() const override
    {
        return QStringLiteral("SELECT name FROM pragma_table_info(:pTableName) "
                              "WHERE lower(name) = lower(:pFieldName)");
    }
    QString ColumnTypeSQL(const TAttribute& AA) const override
    {
        switch (AA.DataType) {
        case ftString:
        case ftWideString:
        case ftMemo:
        case ftWideMemo:
            return QStringLiteral("TEXT COLLATE ") + TCaselessText::CollationName();
        case ftGuid:
            return QStringLiteral("TEXT");
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftByte:
        case ftBoolean:
        case ftLargeint:
        case ftAutoInc:
            return QStringLiteral("INTEGER");
        case ftFloat:
            return QStringLiteral("REAL");
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
            return QStringLiteral("NUMERIC(19,4)");
        case ftDate:
        case ftTime:
        case ftDateTime:
        case ftTimeStamp:
            return QStringLiteral("TIMESTAMP");
        default:
            return QStringLiteral("BLOB");
        }
    }
    QString IdentityColumnSQL(const TAttribute& AA, bool& ACarriesKey) const override
    {
        // Only the INTEGER PRIMARY KEY counts up by itself in SQLite. AUTOINCREMENT
        // never hands out a number again, as the server's identity columns do not.
        ACarriesKey = true;
        return AA.FieldName + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    QString LockTableSQL(const QString&) const override { return QString(); }
    QString TableColumnsSQL() const override
    {
        return QStringLiteral("SELECT m.name AS TableName, c.name AS ColumnName, c.type AS TypeName, "
                              "c.\"notnull\" AS Required, c.pk AS KeyPosition "
                              "FROM sqlite_schema m JOIN pragma_table_info(m.name) c "
                              "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                              "ORDER BY lower(m.name), c.cid");
    }
    QString TableListSQL() const override
    {
        return QStringLiteral("SELECT name AS TableName FROM sqlite_schema "
                              "WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY lower(name)");
    }
    QString IndexListSQL() const override
    {
        return QStringLiteral("SELECT name AS IndexName, tbl_name AS TableName FROM sqlite_schema "
                              "WHERE type = 'index' ORDER BY lower(tbl_name), name");
    }
    QString ServerVersionSQL() const override { return QStringLiteral("SELECT 'SQLite ' || sqlite_version()"); }
    QString ProductVersionSQL() const override { return QStringLiteral("SELECT sqlite_version()"); }
    QVariant CurrencyParam(const TCurrency& AValue) const override { return AValue.ToDouble(); }
};

class TPostgreSQLDialect final : public TSqlDialect {
public:
    TDbProvider Provider() const override { return TDbProvider::PostgreSQL; }
    QString Name() const override { return QStringLiteral("postgres"); }
    QString DriverName() const override { return QStringLiteral("QPSQL"); }
    QString RowLockSQL(TSQLTableHintSet AHints) const override
    {
        if (AHints.Contains(sthRowLock) || AHints.Contains(sthLock))
            return QStringLiteral("FOR UPDATE");
        return QString();
    }
    QString TextTypeSetupSQL() const override
    {
        // A trusted extension: the database's owner may create it. Asked first,
        // so that a database that has it hears no notice.
        return QStringLiteral("DO $$ BEGIN IF to_regtype('citext') IS NULL THEN CREATE EXTENSION citext; "
                              "END IF; END $$");
    }
    QString KeyLockSQL() const override { return QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(:pLockKey))"); }
    bool InProcess() const override { return false; }
    bool FailedStatementAbortsTransaction() const override { return true; }
    QString SpaceSQL(int AN) const override { return QStringLiteral("repeat(' ', %1)").arg(AN); }
    QString DayTextSQL(const QString& AMoment) const override
    {
        return QStringLiteral("to_char(%1, 'YYYYMMDD')").arg(AMoment);
    }
    QString TimeTextSQL(const QString& AMoment) const override
    {
        return QStringLiteral("to_char(%1, 'HH24:MI:SS.MS')").arg(AMoment);
    }
    QString PositionSQL(const QString& ASubstring, const QString& AText) const override
    {
        return QStringLiteral("strpos(%1, %2)").arg(AText, ASubstring);
    }
    QString MoneySumSQL(const QString& AExpression) const override
    {
        return QStringLiteral("SUM(CAST((%1) AS NUMERIC(19,4)))").arg(AExpression);
    }
    QString FieldExistSQL() const override
    {
        // The server's own catalogue by its index: the information schema's view
        // of every column took milliseconds to plan and read on each connection.
        // Tables and columns are made unquoted, so kept in lower case.
        return QStringLiteral(
            "SELECT A.attname FROM pg_catalog.pg_class C"
            " INNER JOIN pg_catalog.pg_attribute A ON A.attrelid = C.oid"
            " WHERE C.relname = lower(:pTableName)"
            " AND C.relnamespace = (SELECT N.oid FROM pg_catalog.pg_namespace N WHERE N.nspname = current_schema())"
            " AND A.attname = lower(:pFieldName) AND A.attnum > 0 AND NOT A.attisdropped");
    }
    QString ColumnTypeSQL(const TAttribute& AA) const override
    {
        switch (AA.DataType) {
        case ftString:
        case ftWideString:
        case ftMemo:
        case ftWideMemo:
            // Without a length, as on SQLite: the catalogue's sizes are for forms.
            return QStringLiteral("CITEXT");
        case ftGuid:
            return QStringLiteral("VARCHAR(38)");
        case ftSmallint:
        case ftByte:
        case ftBoolean:
            return QStringLiteral("SMALLINT");
        case ftInteger:
        case ftWord:
        case ftAutoInc:
            return QStringLiteral("INTEGER");
        case ftLargeint:
            return QStringLiteral("BIGINT");
        case ftFloat:
            return QStringLiteral("DOUBLE PRECISION");
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
            return QStringLiteral("NUMERIC(19,4)");
        case ftTime:
            return QStringLiteral("TIME");
        case ftDate:
        case ftDateTime:
        case ftTimeStamp:
            return QStringLiteral("TIMESTAMP");
        default:
            return QStringLiteral("BYTEA");
        }
    }
    QString IdentityColumnSQL(const TAttribute& AA, bool& ACarriesKey) const override
    {
        ACarriesKey = false;
        return AA.FieldName + QStringLiteral(" INTEGER GENERATED BY DEFAULT AS IDENTITY NOT NULL");
    }
    QString LockTableSQL(const QString& ATable) const override
    {
        return QStringLiteral("LOCK TABLE ") + ATable + QStringLiteral(" IN EXCLUSIVE MODE");
    }
    QString TableColumnsSQL() const override
    {
        // The catalogue's own tables (the information_schema views over them cost
        // ten times as much); the types are named as information_schema names
        // them: a type outside pg_catalog is "USER-DEFINED".
        return QStringLiteral(
            "SELECT c.relname AS TableName, a.attname AS ColumnName, "
            "CASE WHEN tn.nspname = 'pg_catalog' THEN format_type(a.atttypid, NULL) ELSE 'USER-DEFINED' END AS "
            "TypeName, "
            "CASE WHEN a.attnotnull THEN 1 ELSE 0 END AS Required, "
            "COALESCE(array_position(i.indkey::int2[], a.attnum), 0) AS KeyPosition "
            "FROM pg_catalog.pg_class c "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
            "JOIN pg_catalog.pg_namespace tn ON tn.oid = t.typnamespace "
            "LEFT JOIN pg_catalog.pg_index i ON i.indrelid = c.oid AND i.indisprimary "
            "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f') "
            "ORDER BY lower(c.relname), a.attnum");
    }
    QString TableListSQL() const override
    {
        return QStringLiteral("SELECT tablename AS TableName FROM pg_tables "
                              "WHERE schemaname = current_schema() ORDER BY lower(tablename)");
    }
    QString IndexListSQL() const override
    {
        return QStringLiteral("SELECT indexname AS IndexName, tablename AS TableName FROM pg_indexes "
                              "WHERE schemaname = current_schema() ORDER BY lower(tablename), indexname");
    }
    QString ServerVersionSQL() const override { return QStringLiteral("SELECT version()"); }
    QString ProductVersionSQL() const override
    {
        return QStringLiteral("SELECT substring(current_setting('server_version') from '^[0-9.]+')");
    }
    // Bound as text so the NUMERIC column receives the exact decimal.
    QVariant CurrencyParam(const TCurrency& AValue) const override { return AValue.ToString(); }
};

} // namespace

QString TSqlDialect::TableHintSQL(TSQLTableHintSet) const
{
    return QStringLiteral(" ");
}

QString TSqlDialect::CreateTableSQL(const TTableDef& ADef, bool AIfNotExists) const
{
    QStringList columns;
    QStringList keys;
    QString primaryKey; // the identity column when it is the primary key
    for (int i = 0; i < ADef.Count(); ++i) {
        const TAttribute& a = ADef.Items(i);
        if (!IsTableColumn(a))
            continue;
        if (a.DataType == ftAutoInc && primaryKey.isEmpty()) {
            bool carriesKey = false;
            columns << IdentityColumnSQL(a, carriesKey);
            if (carriesKey)
                primaryKey = a.FieldName;
        } else {
            columns << a.FieldName + QLatin1Char(' ') + ColumnTypeSQL(a)
                           + (a.Required || a.KeyField ? QStringLiteral(" NOT NULL") : QString());
        }
        if (a.KeyField)
            keys << a.FieldName;
    }
    if (!keys.isEmpty()) {
        const QString keyList = QLatin1Char('(') + keys.join(QLatin1Char(',')) + QLatin1Char(')');
        if (primaryKey.isEmpty())
            columns << QStringLiteral("PRIMARY KEY ") + keyList;
        else if (keys != QStringList{primaryKey})
            columns << QStringLiteral("UNIQUE ") + keyList;
    }
    return (AIfNotExists ? QStringLiteral("CREATE TABLE IF NOT EXISTS ") : QStringLiteral("CREATE TABLE "))
           + TableName(ADef.TableName) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TSqlDialect::AddColumnSQL(const TTableDef& ADef, const TAttribute& AColumn) const
{
    return QStringLiteral("ALTER TABLE ") + TableName(ADef.TableName) + QStringLiteral(" ADD COLUMN ")
           + AColumn.FieldName + QLatin1Char(' ') + ColumnTypeSQL(AColumn);
}

QString TSqlDialect::CreateIndexSQL(const QString& AIndexName, const QString& ATable, const QString& AColumns,
                                    bool AUnique, const QString& APartial) const
{
    return (AUnique ? QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ")
                    : QStringLiteral("CREATE INDEX IF NOT EXISTS "))
           + AIndexName + QStringLiteral(" ON ") + TableName(ATable) + QStringLiteral(" (")
           + AColumns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(',')) + QLatin1Char(')')
           + (APartial.isEmpty() ? QString() : QStringLiteral(" WHERE ") + APartial);
}

QString TSqlDialect::AnalyzeSQL(const QString& ATable) const
{
    if (!ATable.isEmpty())
        return QStringLiteral("ANALYZE ") + TableName(ATable);
    if (Provider() != TDbProvider::PostgreSQL)
        return QStringLiteral("ANALYZE");
    // A table never written stays unanalysed. The server takes such a table for
    // one that may yet fill (ten pages at the least); analysed while empty, it is
    // taken for as small as it is when a statement is planned, and a connection
    // that keeps that plan scans the table whole once it has filled, until the
    // server's statistics catch up.
    return QStringLiteral(
        "DO $$DECLARE t TEXT; BEGIN FOR t IN SELECT quote_ident(N.nspname) || '.' || quote_ident(C.relname)"
        " FROM pg_class C INNER JOIN pg_namespace N ON N.oid = C.relnamespace"
        " WHERE C.relkind IN ('r', 'm') AND N.nspname = current_schema() AND pg_relation_size(C.oid) > 0"
        " LOOP EXECUTE 'ANALYZE ' || t; END LOOP; END$$");
}

namespace {

// The tables that grew to more than twice the pages they had when last
// analysed, a never-analysed one counted at the ten pages the planner takes it
// for. The pages are the table's own at once; the server's count of changes
// follows a session's writes only a second or more later. Each analysis has
// every connection plan the statements on the table anew, so a table of a few
// pages, read whole in no time, is left as it is, and a table is taken again
// only once it has doubled.
const QString kStatisticsBehind = QStringLiteral(
    " FROM pg_class C INNER JOIN pg_namespace N ON N.oid = C.relnamespace"
    " WHERE C.relkind IN ('r', 'm') AND N.nspname = current_schema() AND C.reltuples < 1000000"
    " AND pg_relation_size(C.oid) > 2 * current_setting('block_size')::BIGINT * GREATEST(C.relpages, 10)");

} // namespace

QString TSqlDialect::CatchUpStatisticsSQL() const
{
    if (Provider() != TDbProvider::PostgreSQL)
        return {};
    // A table another session holds (its analysis, a vacuum) is skipped, not
    // waited for.
    return QStringLiteral("DO $$DECLARE t TEXT; BEGIN FOR t IN SELECT quote_ident(N.nspname) || '.' ||"
                          " quote_ident(C.relname)")
           + kStatisticsBehind + QStringLiteral(" LOOP EXECUTE 'ANALYZE (SKIP_LOCKED) ' || t; END LOOP; END$$");
}

QString TSqlDialect::StatisticsBehindSQL() const
{
    if (Provider() != TDbProvider::PostgreSQL)
        return {};
    return QStringLiteral("/*TSqlDialect.StatisticsBehindSQL*/SELECT COUNT(*)") + kStatisticsBehind;
}

QString TSqlDialect::ReportChangesSQL() const
{
    if (Provider() != TDbProvider::PostgreSQL)
        return {};
    return QStringLiteral("/*TSqlDialect.ReportChangesSQL*/SELECT pg_stat_force_next_flush()");
}

QVariant TSqlDialect::DateTimeParam(const QDateTime& AValue) const
{
    // Text in the form of CURRENT_TIMESTAMP: SQLite compares it in order, and
    // PostgreSQL reads it as a time stamp without any time-zone shift.
    return TimeStampDigits(AValue);
}

QVariant TSqlDialect::TimeParam(const QTime& AValue) const
{
    return AValue.toString(QStringLiteral("HH:mm:ss.zzz"));
}

const TSqlDialect& TSqlDialect::SQLite()
{
    static const TSQLiteDialect dialect;
    return dialect;
}

const TSqlDialect& TSqlDialect::PostgreSQL()
{
    static const TPostgreSQLDialect dialect;
    return dialect;
}

const TSqlDialect& TSqlDialect::For(TDbProvider AProvider)
{
    return AProvider == TDbProvider::PostgreSQL ? PostgreSQL() : SQLite();
}

} // namespace vendrix
