#include "data/sets/BaseQuery.h"

#include "data/BytesStatement.h"
#include "data/DbState.h"
#include "data/PreparedStatement.h"
#include "data/sets/PostgresRows.h"

#include <QSqlDriver>
#include <atomic>
#include <libpq-fe.h>
#include <memory>
#include <vector>

// Reads sent several in one message on PostgreSQL: libpq's pipeline sends each
// statement by a name of the session's with its values, and their results come
// back in turn after one wait for the server.

namespace vendrix {

namespace {

struct TResultFree {
    void operator()(PGresult* AResult) const { PQclear(AResult); }
};
using TResult = std::unique_ptr<PGresult, TResultFree>;

// The names of the statements made the session's here, unique in the process
// (a name is never used again, so a statement forgotten by the program and left
// with the session cannot be taken for another).
std::atomic<quint64> sessionNames{0};

PGconn* ConnectionOf(TDbState& AState)
{
    const QVariant handle = AState.Database().driver()->handle();
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

// One read of the message: its query, its kept statement and the values sent.
struct TSent {
    TBaseQuery* Query = nullptr;
    TDbPreparedStatement* Kept = nullptr;
    QByteArray Name;
    QStringList Params;
    bool Making = false; // the statement is made the session's by this message
    QByteArray Text;     // as the session is given it, when made so
    std::vector<QByteArray> Values;
    std::vector<bool> Null;
    TResult Made{nullptr};
    TResult Answer{nullptr};
};

} // namespace

TDbPreparedStatement* TBaseQuery::TogetherStatement()
{
    if (!FState || Active() || FAsync != amNone || Recoverable || FKnownEmpty || !FKnownRow.isEmpty()
        || FState->Dialect().Provider() != TDbProvider::PostgreSQL || FCommandParams.IsEmpty())
        return nullptr;
    // Only a statement whose result this connection described on an earlier
    // run: its fields are named as that run named them.
    TDbPreparedStatement* kept = KeptStatement(FCommand);
    if (!kept || !kept->ResultFieldsKnown)
        return nullptr;
    if (kept->SessionName.isEmpty()) {
        QStringList names;
        PositionalSQL(FCommand, names);
        for (const QString& name : names)
            if (!FCommandParams.Contains(name))
                return nullptr; // the run alone reports what is missing
    } else {
        for (const QString& name : kept->SessionParams)
            if (!FCommandParams.Contains(name))
                return nullptr;
    }
    return kept;
}

void TBaseQuery::OpenTogether(std::initializer_list<TBaseQuery*> AQueries)
{
    // A read that fails leaves none of those this call opens open.
    std::vector<TBaseQuery*> opening;
    // A query that must see a lost connection keeps it lost until its read went,
    // as its opening alone does.
    std::vector<std::unique_ptr<TDbState::TKeepLostConnection>> keepLost;
    for (TBaseQuery* query : AQueries)
        if (!query->Active()) {
            opening.push_back(query);
            if (query->FState && query->SeesLostConnection())
                keepLost.push_back(std::make_unique<TDbState::TKeepLostConnection>(query->FState));
        }
    try {
        OpenTogetherOnce(opening);
    } catch (...) {
        for (TBaseQuery* query : opening)
            query->FResult.Close();
        throw;
    }
}

void TBaseQuery::OpenTogetherOnce(const std::vector<TBaseQuery*>& AQueries)
{
    std::vector<TSent> sent;
    // The reads that open alone, after those sent together: an opening alone may
    // make the connection again, which ends the kept statements of the others.
    std::vector<TBaseQuery*> alone;
    TDbState* state = nullptr;
    for (TBaseQuery* query : AQueries) {
        if (query->FAsync != amNone) {
            alone.push_back(query);
            continue;
        }
        query->PrepareStatement();
        TDbPreparedStatement* kept = state && query->FState != state ? nullptr : query->TogetherStatement();
        if (!kept) {
            alone.push_back(query);
            continue;
        }
        state = query->FState;
        TSent one;
        one.Query = query;
        one.Kept = kept;
        sent.push_back(std::move(one));
    }
    const auto sendTogether = [&] {
        if (sent.size() < 2) {
            for (TSent& one : sent)
                one.Query->SetActive(true);
            return;
        }
        PGconn* conn = ConnectionOf(*state);
        if (!conn || PQstatus(conn) != CONNECTION_OK || PQpipelineStatus(conn) != PQ_PIPELINE_OFF) {
            for (TSent& one : sent)
                one.Query->SetActive(true);
            return;
        }
        // A query of the driver's still reading its rows one by one is done with, as
        // the driver's own next statement does with it.
        if (PQtransactionStatus(conn) == PQTRANS_ACTIVE)
            while (PGresult* rest = PQgetResult(conn))
                PQclear(rest);
        for (TSent& one : sent) {
            const QString& sql = one.Query->FCommand;
            one.Making = one.Kept->SessionName.isEmpty();
            if (one.Making) {
                one.Name = "vendrix_together_" + QByteArray::number(++sessionNames);
                one.Text = PositionalSQL(sql, one.Params).toUtf8();
            } else {
                one.Name = one.Kept->SessionName;
                one.Params = one.Kept->SessionParams;
            }
            for (const QString& name : one.Params) {
                const QVariant value = one.Query->FCommandParams.Value(name);
                CheckBindableValue(name, value);
                one.Null.push_back(value.isNull());
                one.Values.push_back(value.isNull() ? QByteArray() : PostgresText(value));
            }
        }
        if (PQenterPipelineMode(conn) != 1) {
            for (TSent& one : sent)
                one.Query->SetActive(true);
            return;
        }
        // The commands queued, in turn: each read's making (true) and run (false).
        std::vector<std::pair<TSent*, bool>> queued;
        bool sending = true;
        for (TSent& one : sent) {
            if (one.Making) {
                sending = PQsendPrepare(conn, one.Name.constData(), one.Text.constData(), 0, nullptr) == 1;
                if (!sending)
                    break;
                queued.emplace_back(&one, true);
            }
            std::vector<const char*> values;
            for (size_t i = 0; i < one.Values.size(); ++i)
                values.push_back(one.Null[i] ? nullptr : one.Values[i].constData());
            sending = PQsendQueryPrepared(conn, one.Name.constData(), int(values.size()), values.data(), nullptr,
                                          nullptr, 0)
                      == 1;
            if (!sending)
                break;
            queued.emplace_back(&one, false);
            NoteStatementRun(one.Query->FCommand);
        }
        QString failure;
        QString failureCode;
        TBaseQuery* failed = nullptr;
        const auto fail = [&](TBaseQuery* AQuery, const PGresult* AResult) {
            if (failed)
                return;
            failed = AQuery;
            failure = QString::fromUtf8(AResult ? PQresultErrorMessage(AResult) : PQerrorMessage(conn)).trimmed();
            failureCode = AResult ? QString::fromLatin1(PQresultErrorField(AResult, PG_DIAG_SQLSTATE)) : QString();
        };
        if (!sending)
            fail(queued.empty() ? sent.front().Query : queued.back().first->Query, nullptr);
        // What was queued is answered in turn, each command's answer followed by an
        // empty one, and the sync's answer ends the message: all of it is read, so
        // that the connection is left as a statement alone leaves it.
        if (PQpipelineSync(conn) == 1) {
            for (auto& [one, making] : queued) {
                TResult result(PQgetResult(conn));
                if (result)
                    while (PGresult* rest = PQgetResult(conn))
                        PQclear(rest);
                const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
                if (status != (making ? PGRES_COMMAND_OK : PGRES_TUPLES_OK))
                    fail(one->Query, result.get());
                (making ? one->Made : one->Answer) = std::move(result);
                if (PQstatus(conn) != CONNECTION_OK)
                    break;
            }
            while (PQstatus(conn) == CONNECTION_OK) {
                const TResult rest(PQgetResult(conn));
                if (!rest || PQresultStatus(rest.get()) == PGRES_PIPELINE_SYNC)
                    break;
            }
        } else {
            fail(sent.front().Query, nullptr);
        }
        // A session the server ends after the answers (its reason comes after
        // the sync) leaves libpq busy: what came is read until the connection
        // is out of the pipeline or known lost, never left in it for the
        // driver's next statement.
        bool left = PQexitPipelineMode(conn) == 1;
        while (!left && PQstatus(conn) == CONNECTION_OK) {
            PGresult* rest = PQgetResult(conn);
            if (!rest) {
                left = PQexitPipelineMode(conn) == 1;
                if (!left && !PQisBusy(conn))
                    break;
                continue;
            }
            const bool error = PQresultStatus(rest) == PGRES_FATAL_ERROR;
            if (error)
                fail(sent.back().Query, rest);
            PQclear(rest);
        }
        if (!left)
            fail(sent.back().Query, nullptr);
        for (TSent& one : sent)
            if (one.Made && PQresultStatus(one.Made.get()) == PGRES_COMMAND_OK) {
                one.Kept->SessionName = one.Name;
                one.Kept->SessionParams = one.Params;
            }
        if (failed) {
            const QString sql = failed->FCommand;
            state->ForgetPrepared(sql); // prepared again next time, against the schema as it is then
            EDbError raw(failure, failureCode);
            int code = GetSQLErrorCode(state, raw);
            if (code == secNone && PQstatus(conn) != CONNECTION_OK)
                code = secNetwork;
            const QString text = code == secLockTimeOut
                                     ? QStringLiteral("%1: Lock request time out: %2\r%3")
                                           .arg(failed->ClassName(), failure, sql)
                                     : QStringLiteral("%1: %2\r%3").arg(failed->ClassName(), failure, sql);
            EDbError error(text, failureCode, code);
            if (!failed->TogetherFailureHandled(error))
                throw error;
            // Dealt with as the failed read's own opening deals with it: the others
            // are sent anew alone, each handled as its own opening handles it.
            for (TSent& one : sent)
                if (one.Query != failed) {
                    one.Query->FResult.Close();
                    one.Query->SetActive(true);
                }
            return;
        }
        for (TSent& one : sent) {
            TBaseQuery& query = *one.Query;
            query.FResult.SetFields(one.Kept->ResultFields);
            if (!LoadPostgresResult(one.Answer.get(), query.FResult.FieldCount(), query.FResult)) {
                // A value only the driver reads: the read is sent again alone,
                // after the others are loaded.
                query.FResult.Close();
                alone.push_back(&query);
                continue;
            }
            state->LastRowCount = PQntuples(one.Answer.get());
            query.FResult.ReadOnly = true;
            query.FResult.First();
        }
    };
    sendTogether();
    for (TBaseQuery* query : alone)
        query->SetActive(true);
}

} // namespace vendrix
