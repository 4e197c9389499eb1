#include "data/sets/BaseQuery.h"
#include "data/sets/StatementRecording.h"
#include "data/sets/LiteStatement.h"
#include "data/sets/PostgresRows.h"

#include "data/Catalogue.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/PreparedStatement.h"
#include "data/TableDef.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace vendrix {

namespace {

TFieldType FieldTypeOf(const QMetaType& AType)
{
    switch (AType.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    default:
        return ftString;
    }
}

// The column cache of FieldExistsSQL: "COLUMN;TABLE" -> exists.
std::mutex fieldCacheLock;
QHash<QString, bool>& FieldCache()
{
    static QHash<QString, bool> cache;
    return cache;
}

QString SpellingInStatement(const QString& ASql, const QString& AName)
{
    // The name as an alias ("... AS Email") is the one SQLite answers with; else
    // its first use as a whole word.
    QString first;
    int from = 0;
    while ((from = ASql.indexOf(AName, from, Qt::CaseInsensitive)) >= 0) {
        const int end = from + static_cast<int>(AName.size());
        const bool startsWord = from == 0 || !(ASql[from - 1].isLetterOrNumber() || ASql[from - 1] == QLatin1Char('_'));
        const bool endsWord = end >= ASql.size() || !(ASql[end].isLetterOrNumber() || ASql[end] == QLatin1Char('_'));
        if (startsWord && endsWord) {
            int before = from - 1;
            while (before >= 0 && ASql[before].isSpace())
                --before;
            const bool alias = before >= 1 && before < from - 1
                               && ASql.mid(before - 1, 2).compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0
                               && (before < 2 || !(ASql[before - 2].isLetterOrNumber() || ASql[before - 2] == u'_'));
            if (alias)
                return ASql.mid(from, AName.size());
            if (first.isEmpty())
                first = ASql.mid(from, AName.size());
        }
        from = end;
    }
    return first.isEmpty() ? AName : first;
}

// The spelling of a column in the catalogue's definition of a table that the
// statement reads (FROM or JOIN), "" when none defines it.
QString SpellingInCatalogue(const QString& ASql, const QString& AName)
{
    const TDatabaseDef* catalogue = Catalogue();
    if (!catalogue)
        return QString();
    static const QRegularExpression table(QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (auto it = table.globalMatch(ASql); it.hasNext();) {
        const TTableDef* def = catalogue->GetTableByName(it.next().captured(1));
        const int at = def ? def->Exist(AName) : -1;
        if (at >= 0)
            return def->Items(at).FieldName;
    }
    return QString();
}

// How many times SQLite prepared the statement again by itself (after a schema
// change); -1 for a statement that is not SQLite's.
int SQLiteReprepareCount(sqlite3_stmt* AStatement)
{
    return AStatement ? sqlite3_stmt_status(AStatement, SQLITE_STMTSTATUS_REPREPARE, 0) : -1;
}

// Whether every result column of a SQLite statement has a declared type: the
// driver then types the fields alike on every run (a computed column is typed by
// the row met first).
bool SQLiteColumnsDeclared(sqlite3_stmt* AStatement)
{
    if (!AStatement)
        return false;
    for (int i = 0, n = sqlite3_column_count(AStatement); i < n; ++i) {
        const char* declared = sqlite3_column_decltype(AStatement, i);
        if (!declared || !*declared)
            return false;
    }
    return true;
}

QString CacheKey(const QString& AField, const QString& ATable)
{
    return QStringLiteral("%1;%2").arg(AField, ATable).toUpper();
}

} // namespace

TBaseQuery::TBaseQuery(TDbState* AState) : FState(AState ? AState : TXState::GetDefaultState()) {}

TBaseQuery::~TBaseQuery()
{
    // A command still running on the worker thread must end before the query goes.
    FAborted = true;
    if (FWorker.joinable())
        FWorker.join();
}

const TSqlDialect& TBaseQuery::StateDialect() const
{
    return FState->Dialect();
}

bool TBaseQuery::TextInCodePointOrder() const
{
    return FState->TextInCodePointOrder();
}

void TBaseQuery::SetState(TDbState* AValue)
{
    FState = AValue;
}

int TBaseQuery::GetSQLErrorCode(TDbState* AState, const QString& ASqlMsg)
{
    if (ASqlMsg.contains(QLatin1String("Lock request time out")))
        return secLockTimeOut;
    if (ASqlMsg.contains(QLatin1String("is already open and can only have one user at a time")))
        return secSingleUser;
    if (ASqlMsg.contains(QLatin1String("deadlock was detected")))
        return secDeadlock;
    if (ASqlMsg.contains(QLatin1String("General network error"))
        || ASqlMsg.contains(QLatin1String("SQL Server does not exist or access denied"))
        || ASqlMsg.contains(QLatin1String("Connection failure")))
        return secNetwork;
    if (ASqlMsg.contains(QLatin1String("Login failed for user")))
        return secLogin;
    return AState && !AState->IsAlive() ? secDeadConnection : secNone;
}

int TBaseQuery::ClassifyNativeCode(TDbProvider AProvider, const QString& ACode)
{
    if (ACode.isEmpty())
        return secNone;
    if (AProvider == TDbProvider::PostgreSQL) {
        if (ACode == QLatin1String("55P03"))
            return secLockTimeOut;
        if (ACode == QLatin1String("40P01"))
            return secDeadlock;
        if (ACode.startsWith(QLatin1String("08")) || ACode.startsWith(QLatin1String("57P"))
            || ACode == QLatin1String("53300"))
            return secNetwork;
        if (ACode.startsWith(QLatin1String("28")))
            return secLogin;
        return secNone;
    }
    const int primary = ACode.toInt() & 0xFF; // extended result codes keep the primary in the low byte
    if (primary == 5 || primary == 6)         // SQLITE_BUSY, SQLITE_LOCKED
        return secLockTimeOut;
    if (primary == 14) // SQLITE_CANTOPEN
        return secNetwork;
    return secNone;
}

int TBaseQuery::GetSQLErrorCode(TDbState* AState, const EDbError& AError)
{
    if (AError.SQLErrorCode() != 0)
        return AError.SQLErrorCode();
    if (AState) {
        const int code = ClassifyNativeCode(AState->Dialect().Provider(), AError.NativeCode());
        if (code != secNone)
            return code;
    }
    return GetSQLErrorCode(AState, AError.Message());
}

namespace {
std::atomic<quint64> statementsRun{0};
thread_local quint64 statementsRunHere = 0;
thread_local QStringList* statementsRecorded = nullptr;
thread_local QList<std::pair<quint64, QString>>* unitsRecorded = nullptr;

// The values of the query's current row as a loaded row. The list is sized once
// and each value made in its place: an empty (invalid) value has nothing to
// release, so its place is reused without destroying it, and the driver's value
// is neither appended nor moved.
QVariantList ReadRow(const QSqlQuery& AQuery, int AColumns)
{
    QVariantList row(AColumns);
    QVariant* values = row.data();
    for (int i = 0; i < AColumns; ++i)
        std::construct_at(values + i, AQuery.value(i));
    return row;
}

// The values of a SQLite statement's current row, made as the driver makes them
// (a whole number as a long long, a real as the query's precision policy asks, a
// NULL as a null text value, text as UTF-16) but without its row cache: the
// driver stores each value, and the row is then copied out of its store.
QVariantList ReadSQLiteRow(sqlite3_stmt* AStatement, int AColumns, QSql::NumericalPrecisionPolicy APolicy,
                           const QVariant& ANull)
{
    QVariantList row(AColumns);
    QVariant* values = row.data();
    for (int i = 0; i < AColumns; ++i) {
        QVariant* value = values + i;
        switch (sqlite3_column_type(AStatement, i)) {
        case SQLITE_INTEGER:
            std::construct_at(value, static_cast<qlonglong>(sqlite3_column_int64(AStatement, i)));
            break;
        case SQLITE_FLOAT:
            if (APolicy == QSql::LowPrecisionInt32)
                std::construct_at(value, sqlite3_column_int(AStatement, i));
            else if (APolicy == QSql::LowPrecisionInt64)
                std::construct_at(value, static_cast<qlonglong>(sqlite3_column_int64(AStatement, i)));
            else
                std::construct_at(value, sqlite3_column_double(AStatement, i));
            break;
        case SQLITE_NULL:
            std::construct_at(value, ANull);
            break;
        case SQLITE_BLOB:
            std::construct_at(value, QByteArray(static_cast<const char*>(sqlite3_column_blob(AStatement, i)),
                                                sqlite3_column_bytes(AStatement, i)));
            break;
        default: {
            // The stored UTF-8 as it is: SQLite's own turn into UTF-16 copies
            // each text into a buffer of its own first.
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(AStatement, i));
            std::construct_at(value, QString::fromUtf8(text, sqlite3_column_bytes(AStatement, i)));
            break;
        }
        }
    }
    return row;
}
} // namespace

quint64 TBaseQuery::StatementsRun()
{
    return statementsRun.load();
}

quint64 TBaseQuery::StatementsRunOnThisThread()
{
    return statementsRunHere;
}

void RecordStatementsOnThisThread(QStringList* AInto)
{
    statementsRecorded = AInto;
}

void RecordUnitsOnThisThread(QList<std::pair<quint64, QString>>* AInto)
{
    unitsRecorded = AInto;
}

namespace {

// "EXEC <procedure> :Param1, :Param2, ..." (after an optional origin comment): a
// call of a registered procedure whose arguments are all bound parameters.
struct TProcedureCall {
    QString Name;
    QStringList Arguments; // parameter names, in the order of the procedure's inputs
};

std::optional<TProcedureCall> ProcedureCall(const QString& AClassName, const QString& ASql)
{
    static const QRegularExpression call(
        QStringLiteral("^\\s*(?:/\\*[^*]*\\*/\\s*)?EXEC\\s+([A-Za-z_][A-Za-z0-9_]*)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = call.match(ASql);
    if (!match.hasMatch())
        return std::nullopt;
    static const QRegularExpression argument(QStringLiteral("^:([A-Za-z_][A-Za-z0-9_]*)$"));
    TProcedureCall result{match.captured(1), {}};
    const QString arguments = match.captured(2).trimmed();
    if (arguments.isEmpty())
        return result;
    for (const QString& piece : arguments.split(QLatin1Char(','))) {
        const QRegularExpressionMatch name = argument.match(piece.trimmed());
        if (!name.hasMatch())
            throw EOrvantaException(AClassName, QStringLiteral("Run"),
                                    QStringLiteral("A procedure is called with bound parameters only: %1").arg(ASql));
        result.Arguments << name.captured(1);
    }
    return result;
}

} // namespace

int TBaseQuery::RunProcedure(const QString& AProcedureName, const QStringList& AArguments, const TSqlParams& AParams,
                             bool ALoad)
{
    TExtStoredProc proc(AProcedureName, FState);
    int position = 0;
    for (int i = 0; i < proc.Params().Count() && position < AArguments.size(); ++i) {
        TProcParam& param = proc.Params().Items(i);
        if (param.ParamType != ptInput && param.ParamType != ptInputOutput)
            continue;
        const QString& name = AArguments.at(position++);
        if (AParams.Contains(name)) {
            CheckBindableValue(name, AParams.Value(name));
            param.Value = AParams.Value(name);
        }
    }
    if (position < AArguments.size())
        throw EOrvantaException(ClassName(), QStringLiteral("Run"),
                                QStringLiteral("The procedure %1 takes %2 arguments, not %3")
                                    .arg(AProcedureName)
                                    .arg(position)
                                    .arg(AArguments.size()));
    proc.ExecProc();
    FState->LastRowCount = 0;
    if (ALoad) {
        const std::shared_ptr<TRowSet>& rows = proc.ResultRows();
        QList<TFieldDef> fields;
        if (rows)
            for (int i = 0; i < rows->FieldCount(); ++i)
                fields << rows->FieldDefs(i);
        FResult.SetFields(fields);
        if (rows)
            for (const TRowSetRow& row : rows->AllRows())
                FResult.LoadRow(row.Current);
        FResult.ReadOnly = true;
        FResult.First();
        FState->LastRowCount = FResult.RecordCount();
    }
    return FState->LastRowCount;
}

TDbState::TPreparedStatement* TBaseQuery::KeptStatement(const QString& ASql)
{
    if (FKept && FKeptState == FState) {
        FState->Database(); // the checks of every run; may drop the kept statements
        if (FKeptGeneration == FState->PreparedGeneration() && FKeptSql == ASql) {
            ++FKept->Uses;
            return FKept;
        }
    }
    TDbState::TPreparedStatement* kept = FState->FindPrepared(ASql);
    FKept = kept;
    if (kept) {
        FKeptState = FState;
        FKeptGeneration = FState->PreparedGeneration();
        FKeptSql = ASql;
    }
    return kept;
}

TParamUse* TBaseQuery::KeptParamUse(const QString& ASql)
{
    if (!FState)
        return nullptr;
    TDbState::TPreparedStatement* kept = KeptStatement(ASql);
    return kept ? &kept->ParamUse : nullptr;
}

TDbPreparedStatement* TBaseQuery::KeptWithKnownResult(const QString& ASql, bool& AAllTyped)
{
    TDbState::TPreparedStatement* kept = KeptStatement(ASql);
    if (!kept || !(kept->ResultFieldsKnown || kept->ResultNamesKnown))
        return nullptr;
    AAllTyped = kept->ResultFieldsKnown;
    // SQLite prepares a statement again by itself after a schema change: its
    // fields then hold only if they were read since.
    if (FState->Dialect().Provider() != TDbProvider::PostgreSQL) {
        sqlite3_stmt* lite = SQLiteStatementOf(*kept->Query);
        if (!lite || SQLiteReprepareCount(lite) != kept->ResultFieldsStamp)
            return nullptr;
    }
    return kept;
}

bool TBaseQuery::OpenKnownEmpty(const QString& ASql, const TSqlParams& AParams)
{
    if (!FState || AParams.IsEmpty())
        return false;
    bool typed = false;
    TDbState::TPreparedStatement* kept = KeptWithKnownResult(ASql, typed);
    if (!kept || !typed)
        return false;
    FResult.SetFields(kept->ResultFields);
    FResult.ReadOnly = true;
    FResult.First();
    FState->LastRowCount = 0;
    return true;
}

bool TBaseQuery::OpenKnownRow(const QString& ASql, const TSqlParams& AParams,
                              const QList<std::pair<QString, QVariant>>& ARow)
{
    if (!FState || AParams.IsEmpty() || ARow.isEmpty())
        return false;
    bool typed = false;
    TDbState::TPreparedStatement* kept = KeptWithKnownResult(ASql, typed);
    if (!kept)
        return false;
    QList<TFieldDef> fields = kept->ResultFields;
    QVariantList row;
    row.reserve(fields.size());
    for (TFieldDef& field : fields) {
        const auto named = std::find_if(ARow.cbegin(), ARow.cend(), [&field](const auto& AValue) {
            return AValue.first.compare(field.Name, Qt::CaseInsensitive) == 0;
        });
        if (named == ARow.cend())
            return false; // a column the row does not know: the statement runs
        row << named->second;
        // Typed as the driver types them, by the row's values.
        if (!typed)
            field.DataType = FieldTypeOf(named->second.metaType());
    }
    FResult.SetFields(fields);
    FResult.LoadRow(row);
    FResult.ReadOnly = true;
    FResult.First();
    FState->LastRowCount = 1;
    return true;
}

void TBaseQuery::NoteStatementRun(const QString& ASql)
{
    ++statementsRun;
    ++statementsRunHere;
    if (statementsRecorded)
        *statementsRecorded << ASql;
}

int TBaseQuery::Run(const QString& ASql, const TSqlParams& AParams, bool ALoad)
{
    if (std::exchange(FKnownEmpty, false) && ALoad && OpenKnownEmpty(ASql, AParams))
        return 0;
    if (const QList<std::pair<QString, QVariant>> known = std::exchange(FKnownRow, {});
        ALoad && OpenKnownRow(ASql, AParams, known))
        return 1;
    NoteStatementRun(ASql);
    if (!FState)
        throw EOrvantaException(ClassName(), QStringLiteral("Run"),
                                QStringLiteral("The query has no connection state"));
    if (unitsRecorded)
        *unitsRecorded << std::pair{FState->InTransaction() ? FState->TransactionSerial() : quint64(0), ASql};
    // A statement with parameters is prepared once per connection and kept: a
    // read by key then costs one round trip, not a prepare each time. A kept
    // statement passed the checks below when it was first run.
    TDbState::TPreparedStatement* kept = AParams.IsEmpty() ? nullptr : KeptStatement(ASql);
    if (!kept) {
        if (const std::optional<TProcedureCall> call = ProcedureCall(ClassName(), ASql))
            return RunProcedure(call->Name, call->Arguments, AParams, ALoad);
        CheckSingleStatement(QStringLiteral("Run"), ASql,
                             FState->Dialect().Provider() == TDbProvider::PostgreSQL ? TStatementSyntax::PostgreSQL
                                                                                     : TStatementSyntax::SQLite);
    }
    TRecoverableStatement recoverable(Recoverable ? FState : nullptr);
    std::optional<QSqlQuery> direct;
    if (AParams.IsEmpty())
        direct.emplace(FState->Database());
    if (!AParams.IsEmpty() && !kept) {
        try {
            kept = &FState->PreparedStatement(ASql);
            FKeptState = FState;
            FKeptGeneration = FState->PreparedGeneration();
            FKeptSql = ASql;
            FKept = kept;
        } catch (const EDbError& e) {
            const int code = GetSQLErrorCode(FState, e);
            throw EDbError(QStringLiteral("%1: %2").arg(ClassName(), e.Message()), e.NativeCode(), code);
        }
    }
    QSqlQuery& q = kept ? *kept->Query : *direct;
    const bool pg = FState->Dialect().Provider() == TDbProvider::PostgreSQL;
    // A load on PostgreSQL takes the server's rows in one result and reads them
    // from it (LoadPostgresRows); the driver's forward-only run takes them one by
    // one.
    q.setForwardOnly(!(pg && ALoad));
    if (pg)
        q.setNumericalPrecisionPolicy(QSql::HighPrecision); // money arrives as exact text
    // The kept statement is reset when this run ends, also on failure, so that it
    // holds no cursor (SQLite: no read snapshot) between runs.
    struct Finish {
        QSqlQuery& q;
        ~Finish() { q.finish(); }
    } finish{q};
    // A kept SQLite statement that changes rows, or reads rows whose fields are
    // named (and typed, or typed by the first row) from an earlier run, runs
    // without the driver's run (TLiteRun); the driver's query is bound all the
    // same, so that either way of running it binds what the other bound.
    sqlite3_stmt* const liteKept = kept && !pg ? SQLiteStatementOf(q) : nullptr;
    std::optional<TLiteRun> liteRun;
    if (liteKept
        && (!ALoad || ((kept->ResultFieldsKnown || kept->ResultNamesKnown) && sqlite3_stmt_readonly(liteKept))))
        liteRun.emplace(liteKept, &kept->LitePlaceholders);
    bool ok = false;
    if (!kept) {
        ok = q.exec(ASql);
    } else {
        for (const auto& [name, value] : AParams) {
            if (const QString* placeholder = kept->ParamUse.Placeholder(ASql, name)) {
                CheckBindableValue(name, value);
                q.bindValue(*placeholder, value);
                if (liteRun && !liteRun->Bind(*placeholder, value))
                    liteRun.reset();
            }
        }
        if (!liteRun)
            ok = q.exec();
    }
    // A statement that fails, when run or part way through its rows, raises the
    // engine's error: a result cut short is never taken for the whole.
    const auto fail = [&](const QString& AText, const QString& ANativeCode, bool AConnectionError) {
        if (kept)
            FState->ForgetPrepared(ASql); // prepared again next time, against the schema as it is then
        if (ALoad)
            FResult.Close(); // no rows of a result that did not come whole
        EDbError raw(AText, ANativeCode);
        int code = GetSQLErrorCode(FState, raw);
        if (code == secNone && AConnectionError)
            code = secNetwork;
        const QString text = code == secLockTimeOut
                                 ? QStringLiteral("%1: Lock request time out: %2\r%3").arg(ClassName(), AText, ASql)
                                 : QStringLiteral("%1: %2\r%3").arg(ClassName(), AText, ASql);
        throw EDbError(text, ANativeCode, code);
    };
    const auto failWithDriverError = [&] {
        const QSqlError error = q.lastError();
        fail(error.text(), error.nativeErrorCode(), error.type() == QSqlError::ConnectionError);
    };
    if (liteRun) {
        bool row = liteRun->Step();
        if (liteRun->Failed())
            fail(liteRun->ErrorText(), liteRun->ErrorCode(), true); // as the driver classes it
        if (!ALoad
            || (SQLiteReprepareCount(liteKept) == kept->ResultFieldsStamp
                && sqlite3_column_count(liteKept) == kept->ResultFields.size())) {
            FState->LastRowCount = liteRun->Changes();
            if (ALoad) {
                const int columns = static_cast<int>(kept->ResultFields.size());
                const QVariant null{QMetaType::fromType<QString>()};
                const QSql::NumericalPrecisionPolicy policy = q.numericalPrecisionPolicy();
                if (kept->ResultFieldsKnown || !row) {
                    FResult.SetFields(kept->ResultFields);
                } else {
                    // Typed by the first row's values, as the driver types them.
                    QVariantList first = ReadSQLiteRow(liteKept, columns, policy, null);
                    QList<TFieldDef> fields = kept->ResultFields;
                    for (int i = 0; i < columns; ++i)
                        fields[i].DataType = FieldTypeOf(first.at(i).metaType());
                    FResult.SetFields(fields);
                    FResult.LoadRow(first);
                    row = liteRun->Step();
                }
                for (; row; row = liteRun->Step())
                    FResult.LoadRow(ReadSQLiteRow(liteKept, columns, policy, null));
                if (liteRun->Failed())
                    fail(liteRun->ErrorText(), liteRun->ErrorCode(), false);
                FResult.ReadOnly = true;
                FResult.First();
            }
            liteRun.reset();
            recoverable.Done();
            return FState->LastRowCount;
        }
        // The engine prepared the statement again since its fields were read
        // (the schema changed): the driver describes them anew.
        liteRun.reset();
        ok = q.exec();
    }
    if (!ok)
        failWithDriverError();
    if (!kept)
        FState->SchemaChangedBy(ASql);
    FState->LastRowCount = q.numRowsAffected();
    if (ALoad) {
        // PostgreSQL describes a prepared statement's result once: its fields are
        // named and typed on the first run and kept with the statement (a change
        // of the table makes the engine refuse the kept statement, which is then
        // prepared again). SQLite types a computed column by the row it meets
        // first: its fields are kept only when every column has a declared type,
        // and read again once the engine prepared the statement anew after a
        // schema change. It keeps the names as written.
        sqlite3_stmt* lite = pg ? nullptr : SQLiteStatementOf(q);
        const int stamp = kept && lite ? SQLiteReprepareCount(lite) : 0;
        std::optional<bool> first; // whether the driver served a first row, once asked
        if (kept && kept->ResultFieldsKnown && kept->ResultFieldsStamp == stamp && (pg || lite)) {
            FResult.SetFields(kept->ResultFields);
        } else if (kept && lite && kept->ResultNamesKnown && kept->ResultFieldsStamp == stamp) {
            // Typed as the driver types them, by the first row's values: reading
            // them costs less than describing the whole result again.
            QList<TFieldDef> fields = kept->ResultFields;
            first = q.isValid() || q.next();
            for (int i = 0; i < fields.size(); ++i)
                if (*first)
                    fields[i].DataType = FieldTypeOf(q.value(i).metaType());
            FResult.SetFields(fields);
            if (*first)
                FResult.LoadRow(ReadRow(q, static_cast<int>(fields.size())));
        } else {
            const QSqlRecord record = q.record();
            QList<TFieldDef> fields;
            fields.reserve(record.count());
            for (int i = 0; i < record.count(); ++i) {
                const QSqlField field = record.field(i);
                TFieldDef def;
                def.Name = field.name();
                // PostgreSQL answers unquoted names in lower case: the statement's own
                // spelling is the one grids and messages show.
                if (pg) {
                    const QString spelled = SpellingInStatement(ASql, def.Name);
                    if (spelled != def.Name) {
                        def.Name = spelled;
                    } else {
                        // SELECT *: the table definition's spelling.
                        QString defined = FieldSpelling(def.Name);
                        if (defined.isEmpty())
                            defined = SpellingInCatalogue(ASql, def.Name);
                        if (!defined.isEmpty())
                            def.Name = defined;
                    }
                }
                def.DataType = FieldTypeOf(field.metaType());
                fields << def;
            }
            if (kept && (pg || SQLiteColumnsDeclared(lite))) {
                kept->ResultFields = fields;
                kept->ResultFieldsKnown = true;
                kept->ResultFieldsStamp = stamp;
            } else if (kept) {
                kept->ResultFields = fields;
                kept->ResultFieldsKnown = false;
                kept->ResultNamesKnown = lite != nullptr;
                kept->ResultFieldsStamp = stamp;
            }
            FResult.SetFields(fields);
        }
        const int columns = FResult.FieldCount();
        const bool whole = !first && pg && LoadPostgresRows(q, columns, FResult);
        if (!first && !whole) {
            first = q.next();
            if (*first)
                FResult.LoadRow(ReadRow(q, columns));
        }
        if (whole) {
            // Every row was in the result the statement's run received.
        } else if (!*first) {
            if (q.lastError().isValid())
                failWithDriverError();
        } else if (lite && sqlite3_column_count(lite) == columns) {
            // The driver fetched the first row when the statement ran and has
            // served it; the statement stands on it, and the further rows are read
            // from it directly. Ending the run resets the statement as before.
            const QVariant null{QMetaType::fromType<QString>()};
            const QSql::NumericalPrecisionPolicy policy = q.numericalPrecisionPolicy();
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(lite)) == SQLITE_ROW)
                FResult.LoadRow(ReadSQLiteRow(lite, columns, policy, null));
            if (step != SQLITE_DONE) {
                sqlite3* connection = sqlite3_db_handle(lite);
                fail(QStringLiteral("%1 Unable to fetch row").arg(QString::fromUtf8(sqlite3_errmsg(connection))),
                     QString::number(sqlite3_extended_errcode(connection)), false);
            }
        } else {
            while (q.next())
                FResult.LoadRow(ReadRow(q, columns));
            if (q.lastError().isValid())
                failWithDriverError();
        }
        FResult.ReadOnly = true;
        FResult.First();
    }
    recoverable.Done();
    return FState->LastRowCount;
}

void TBaseQuery::SetActive(bool AValue)
{
    if (FAborted && FAsync != amNone)
        return;
    if (!AValue) {
        FResult.Close();
        return;
    }
    if (Active())
        return;
    PrepareStatement();
    if (FAsync != amNone && !FInProgress) {
        RunAsynchron(false);
        return;
    }
    Run(FCommand, FCommandParams, true);
}

int TBaseQuery::ExecSQL(bool AExecDirect)
{
    Q_UNUSED(AExecDirect)
    if (FAborted && FAsync != amNone)
        return 0;
    PrepareStatement();
    if (FAsync != amNone && !FInProgress) {
        RunAsynchron(true);
        return 0;
    }
    return Run(FCommand, FCommandParams, false);
}

void TBaseQuery::SetAsynchron(TAsynchronMode AValue)
{
    if (FInProgress)
        throw EOrvantaException(ClassName(), QStringLiteral("SetAsync"),
                                QStringLiteral("Invalid attempt to change value while asynchron command in progress"));
    FAsync = AValue;
}

void TBaseQuery::RunAsynchron(bool AExecute)
{
    // A connection belongs to its thread, so the worker reads on its own read-only
    // state; work inside a unit of work cannot move to another thread.
    if (FState && FState->Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("SetActive"),
                                QStringLiteral("Asynchronous commands run only on the read-only state"));
    if (FWorker.joinable())
        FWorker.join();
    FInProgress = true;
    FAborted = false;
    const QString sql = FCommand;
    const TSqlParams params = FCommandParams;
    FWorker = std::thread([this, sql, params, AExecute] {
        TDbState* own = TXState::GetDefaultState();
        TBaseQuery worker(own);
        try {
            worker.Run(sql, params, !AExecute);
        } catch (const std::exception& e) {
            // Errors of the command end the worker; they are not the caller's.
            DataLogError(ClassName() + QStringLiteral(".Asynchron"), QString::fromUtf8(e.what()));
        }
        if (!AExecute && worker.Active()) {
            QList<TFieldDef> fields;
            for (int i = 0; i < worker.FieldCount(); ++i)
                fields << worker.FieldDefs(i);
            FResult.SetFields(fields);
            for (worker.First(); !worker.Eof(); worker.Next()) {
                QVariantList row;
                for (int i = 0; i < worker.FieldCount(); ++i)
                    row << worker.FieldValue(i);
                FResult.LoadRow(row);
            }
            FResult.ReadOnly = true;
        }
        if (FInProgress) {
            FInProgress = false;
            FAborted = false;
            if (OnTerminate)
                OnTerminate(this);
        } else {
            FAborted = true;
            if (OnTerminate)
                OnTerminate(this);
            FAborted = false;
        }
    });
    if (FAsync == amWait) {
        if (OnBeforeWait)
            OnBeforeWait(this);
        while (FInProgress && !FAborted) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        if (FWorker.joinable() && !FInProgress)
            FWorker.join();
        FResult.First();
    }
}

bool TBaseQuery::GetIdentity(qint64& AIdentityValue) const
{
    AIdentityValue = FState ? FState->LastIdentity : 0;
    return AIdentityValue > 0;
}

bool TBaseQuery::GetRowCount(int& ARowCount) const
{
    ARowCount = FState ? FState->LastRowCount : 0;
    return true;
}

void TBaseQuery::SelectSQLObjectExist(const QString& AObjectName, TSQLObjectType AObjectType)
{
    FCommandParams.Clear();
    FCommandParams.Set(QStringLiteral("pName"), AObjectName);
    const bool pg = FState && FState->Dialect().Provider() == TDbProvider::PostgreSQL;
    switch (AObjectType) {
    case sotStoredProcedure:
    case sotExtendedStoredProcedure:
        // Our procedures are registered functions of the program, not database objects.
        FCommand = QStringLiteral("SELECT %1").arg(TStoredProcRegistry::Find(AObjectName) ? 1 : 0);
        FCommandParams.Clear();
        return;
    case sotUserTable:
    case sotSystemTable:
        FCommand = pg ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE lower(table_name) = "
                                       "lower(:pName) AND table_schema = current_schema()")
                      : QStringLiteral(
                          "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(:pName)");
        return;
    case sotView:
        FCommand = pg ? QStringLiteral("SELECT COUNT(*) FROM information_schema.views WHERE lower(table_name) = "
                                       "lower(:pName) AND table_schema = current_schema()")
                      : QStringLiteral(
                          "SELECT COUNT(*) FROM sqlite_master WHERE type = 'view' AND lower(name) = lower(:pName)");
        return;
    case sotTrigger:
        FCommand = pg ? QStringLiteral("SELECT COUNT(*) FROM pg_trigger WHERE lower(tgname) = lower(:pName)")
                      : QStringLiteral(
                          "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND lower(name) = lower(:pName)");
        return;
    default:
        FCommand = pg ? QStringLiteral("SELECT COUNT(*) FROM pg_constraint WHERE lower(conname) = lower(:pName)")
                      : QStringLiteral(
                          "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND lower(name) = lower(:pName)");
        return;
    }
}

TFieldExistsSQLState TBaseQuery::FieldExistsCacheCheck(const QString& AFieldName, const QString& ATableName)
{
    std::lock_guard lock(fieldCacheLock);
    const auto it = FieldCache().constFind(CacheKey(AFieldName, ATableName));
    if (it == FieldCache().constEnd())
        return fessNotInCache;
    return it.value() ? fessAlive : fessDead;
}

bool TBaseQuery::FieldExistsSQL(const QString& AFieldName, const QString& ATableName)
{
    const TFieldExistsSQLState cached = FieldExistsCacheCheck(AFieldName, ATableName);
    if (cached != fessNotInCache)
        return cached == fessAlive;
    TBaseQuery q;
    q.SetCommand(q.State()->Dialect().FieldExistSQL());
    q.CommandParams().Set(QStringLiteral("pTableName"), ATableName);
    q.CommandParams().Set(QStringLiteral("pFieldName"), AFieldName);
    q.Open();
    const bool exists = !q.IsEmpty() && !q.IsNull(q.FieldDefs(0).Name);
    std::lock_guard lock(fieldCacheLock);
    FieldCache().insert(CacheKey(AFieldName, ATableName), exists);
    return exists;
}

// ------------------------------------------------------------- TValidateDataSet

void TValidateDataSet::ErrorAdd(const QString& ADataSetName, int ARecordNo, int AErrorCode, const QString& AFields)
{
    if (ErrorExist(ADataSetName, ARecordNo, AErrorCode))
        return;
    FErrors.push_back(Error{ADataSetName.left(64), ARecordNo, AErrorCode, AFields.left(255)});
    FCurrent = static_cast<int>(FErrors.size()) - 1;
}

bool TValidateDataSet::ErrorExist(const QString& ADataSetName, int ARecordNo, int AErrorCode)
{
    for (size_t i = 0; i < FErrors.size(); ++i) {
        const Error& e = FErrors[i];
        if (e.DataSetName == ADataSetName && e.RecordNo == ARecordNo && e.ErrorCode == AErrorCode) {
            FCurrent = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool TValidateDataSet::ErrorsExist(const QString& ADataSetName, int ARecordNo)
{
    for (size_t i = 0; i < FErrors.size(); ++i) {
        if (FErrors[i].DataSetName == ADataSetName && FErrors[i].RecordNo == ARecordNo) {
            FCurrent = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

int TValidateDataSet::ErrorDeleteAll(const QString& ADataSetName, int ARecordNo)
{
    const auto before = FErrors.size();
    FErrors.erase(
        std::remove_if(FErrors.begin(), FErrors.end(),
                       [&](const Error& e) { return e.DataSetName == ADataSetName && e.RecordNo == ARecordNo; }),
        FErrors.end());
    FCurrent = -1;
    return static_cast<int>(before - FErrors.size());
}

} // namespace vendrix
