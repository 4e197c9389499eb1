#include "data/BytesStatement.h"

#include "data/DbState.h"
#include "data/SqlParams.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QScopeGuard>
#include <QSqlQuery>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <memory>
#include <vector>

namespace vendrix {

namespace {

struct TResultFree {
    void operator()(PGresult* AResult) const { PQclear(AResult); }
};

// While a large value is stored on SQLite the connection's page cache is held
// small: the new pages of the value would otherwise stay in the cache (which the
// connection lets grow to 64 MB for big reads) as a second copy of the document
// for as long as its unit of work is open, where a small cache writes them on to
// the write-ahead log. The cache's own size comes back afterwards.
class TSmallPageCache {
public:
    static constexpr qsizetype kLarge = 1 << 20;

    TSmallPageCache(sqlite3* ADb, const TSqlParams& AParams)
    {
        if (!ADb)
            return;
        for (const auto& [name, value] : AParams)
            if (value.typeId() == QMetaType::QByteArray && value.toByteArray().size() >= kLarge) {
                sqlite3_stmt* ask = nullptr;
                if (sqlite3_prepare_v2(ADb, "PRAGMA cache_size", -1, &ask, nullptr) == SQLITE_OK
                    && sqlite3_step(ask) == SQLITE_ROW) {
                    FDb = ADb;
                    FKept = sqlite3_column_int(ask, 0);
                }
                sqlite3_finalize(ask);
                if (FDb)
                    sqlite3_exec(FDb, "PRAGMA cache_size=-1024", nullptr, nullptr, nullptr);
                return;
            }
    }
    ~TSmallPageCache()
    {
        if (FDb)
            sqlite3_exec(FDb, QByteArray("PRAGMA cache_size=" + QByteArray::number(FKept)).constData(), nullptr,
                         nullptr, nullptr);
    }
    TSmallPageCache(const TSmallPageCache&) = delete;
    TSmallPageCache& operator=(const TSmallPageCache&) = delete;

private:
    sqlite3* FDb = nullptr;
    int FKept = 0;
};

[[noreturn]] void RaiseDriverError(TDbState* AState, const QSqlError& AError, const QString& ASql)
{
    throw EDbError(QStringLiteral("%1.ExecWithBytes: %2\r%3").arg(AState->ClassName(), AError.text(), ASql),
                   AError.nativeErrorCode());
}

} // namespace

QByteArray PostgresText(const QVariant& AValue)
{
    switch (AValue.typeId()) {
    case QMetaType::Bool:
        return AValue.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(AValue.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return AValue.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    case QMetaType::QDate:
        return AValue.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QTime:
        return AValue.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8();
    default:
        return AValue.toString().toUtf8();
    }
}

int ExecWithBytes(TDbState* AState, const QString& ASql, const TSqlParams& AParams, QVariant* AFirst)
{
    if (AFirst)
        *AFirst = QVariant();
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
    // Both engines refuse a statement short of a value alike.
    QStringList names;
    const QString positional = PositionalSQL(ASql, names);
    for (const QString& name : names)
        if (!AParams.Contains(name))
            throw EDbError(QStringLiteral("%1.ExecWithBytes: no value for the parameter %2\r%3")
                               .arg(AState->ClassName(), name, ASql),
                           QString());
    QSqlDatabase& db = AState->Database(); // refused from another thread
    const QVariant handle = db.driver()->handle();
    const bool libpq = AState->Dialect().Provider() == TDbProvider::PostgreSQL
                       && (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0);
    PGconn* conn = libpq ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
    // A result of the driver's still being read keeps libpq busy: the driver then
    // sends this statement itself.
    if (!conn || PQtransactionStatus(conn) == PQTRANS_ACTIVE) {
        const TSmallPageCache smallCache(
            qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr,
            AParams);
        // Kept prepared on the connection, as the query layer keeps its statements.
        QSqlQuery& q = AState->PreparedQuery(ASql);
        const auto done = qScopeGuard([&q] { q.finish(); });
        // The driver binds a name as the statement spells it: each spelling of
        // a name gets its value.
        ReplacePlaceholders(ASql, [&](const QString& AName) {
            q.bindValue(QLatin1Char(':') + AName, AParams.Value(AName));
            return QString();
        });
        if (!q.exec()) {
            const QSqlError error = q.lastError();
            AState->ForgetPrepared(ASql);
            RaiseDriverError(AState, error, ASql);
        }
        if (!q.isSelect()) {
            AState->LastRowCount = q.numRowsAffected();
            return AState->LastRowCount;
        }
        // A statement with RETURNING touched the rows it returns; it ends with
        // its last row.
        int rows = 0;
        for (; q.next(); ++rows)
            if (rows == 0 && AFirst)
                *AFirst = q.value(0);
        AState->LastRowCount = rows;
        return rows;
    }
    const QByteArray sql = positional.toUtf8();
    std::vector<QVariant> values;
    values.reserve(size_t(names.size()));
    std::vector<QByteArray> texts(names.size());
    std::vector<const char*> data(names.size(), nullptr);
    std::vector<int> lengths(names.size(), 0);
    std::vector<int> formats(names.size(), 0);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QVariant value = AParams.Value(names[i]);
        if (!value.isValid() || value.isNull())
            continue;
        if (value.typeId() == QMetaType::QByteArray) {
            // Sent from the caller's own bytes: AParams holds them while libpq sends.
            values.push_back(value);
            const QByteArray& bytes = *static_cast<const QByteArray*>(values.back().constData());
            data[size_t(i)] = bytes.constData();
            lengths[size_t(i)] = int(bytes.size());
            formats[size_t(i)] = 1;
        } else {
            texts[size_t(i)] = PostgresText(value);
            data[size_t(i)] = texts[size_t(i)].constData();
        }
    }
    const std::unique_ptr<PGresult, TResultFree> result(PQexecParams(conn, sql.constData(), int(names.size()), nullptr,
                                                                     data.data(), lengths.data(), formats.data(), 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* code = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        throw EDbError(QStringLiteral("%1.ExecWithBytes: %2\r%3")
                           .arg(AState->ClassName(), QString::fromUtf8(PQerrorMessage(conn)).trimmed(), ASql),
                       code ? QString::fromLatin1(code) : QString(), PQstatus(conn) == CONNECTION_OK ? 0 : 1200);
    }
    if (AFirst && status == PGRES_TUPLES_OK && PQntuples(result.get()) > 0 && PQnfields(result.get()) > 0
        && !PQgetisnull(result.get(), 0, 0))
        *AFirst = QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
    AState->LastRowCount = QByteArray(PQcmdTuples(result.get())).toInt();
    return AState->LastRowCount;
}

} // namespace vendrix
