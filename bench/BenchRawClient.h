#pragma once
// The raw rows' statements on the client path the program's own statements take.
// On PostgreSQL a statement is made a statement of the session once (PREPARE) and
// run by its name with its values as literals in a message of the simple
// protocol, and a transaction's BEGIN goes in one message with its first
// statement and its COMMIT with its last, as the program sends a unit of work's
// (data/DbState.h: RunInUnit, SendWithCommit, RunUnflushedAlone): a raw row that
// went through the driver's own transactions took two round trips more than the
// road it stands beside. On SQLite a statement is prepared once through the
// driver, as the program's are, and the transaction's ends are statements of
// their own.

#include "BenchDatabase.h"
#include "data/BytesStatement.h"
#include "data/SqlParams.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <initializer_list>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vendrix {

// One connection's raw statements and the transaction they run in.
class TRawClient {
public:
    explicit TRawClient(const QSqlDatabase& ADb) : FDb(ADb)
    {
        const QVariant handle = FDb.driver()->handle();
        if (handle.isValid()
            && (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0))
            FConn = *static_cast<PGconn* const*>(handle.constData());
    }
    TRawClient(const TRawClient&) = delete;
    TRawClient& operator=(const TRawClient&) = delete;

    bool Server() const { return FConn != nullptr; }
    PGconn* Connection() const { return FConn; }
    QSqlDatabase& Database() { return FDb; }

    // The next statement begins a transaction: on a server its BEGIN goes with it.
    void Begin()
    {
        if (Server())
            FBeginOwed = true;
        else if (!FDb.transaction())
            throw std::runtime_error("the raw transaction did not begin");
    }
    // The next statement ends the transaction: on a server its COMMIT goes with it.
    void CommitWithNext()
    {
        if (Server())
            FCommitOwed = true;
    }
    // Ends the transaction where no statement carried its COMMIT.
    void Commit()
    {
        if (Server()) {
            if (FCommitOwed || FBeginOwed) {
                FCommitOwed = FBeginOwed = false;
                return; // nothing was sent: nothing to commit
            }
            if (FInTransaction)
                Send(QByteArrayLiteral("COMMIT"), nullptr);
            FInTransaction = false;
        } else if (!FDb.commit()) {
            throw std::runtime_error("the raw transaction did not commit");
        }
    }

    using TResult = std::unique_ptr<PGresult, void (*)(PGresult*)>;

    // Sends AStatement (on a server: the owed BEGIN, EXECUTE and the owed COMMIT
    // in one message); its rows are kept in AResult.
    void Send(const QByteArray& AStatement, TResult* AResult) { Send(QList<QByteArray>{AStatement}, {AResult}); }

    // Sends AStatements in one message (with the owed BEGIN before them and the
    // owed COMMIT after them), one round trip for all; the rows of each are kept
    // in the result of the same place in AResults (one may be nullptr).
    void Send(const QList<QByteArray>& AStatements, const std::vector<TResult*>& AResults)
    {
        QByteArray message;
        if (FBeginOwed)
            message += "BEGIN;";
        message += AStatements.join(';');
        const bool commits = FCommitOwed;
        if (commits)
            message += ";COMMIT";
        // A query of the driver's on the connection still reading its rows one
        // by one is done with, as the program's own next statement does with it.
        if (PQtransactionStatus(FConn) == PQTRANS_ACTIVE)
            while (PGresult* rest = PQgetResult(FConn))
                PQclear(rest);
        if (!PQsendQuery(FConn, message.constData()))
            throw std::runtime_error(PQerrorMessage(FConn));
        // The answers: BEGIN's, the statements' in turn, COMMIT's.
        int answer = 0;
        const int firstStatementAnswer = FBeginOwed ? 1 : 0;
        QString failure;
        while (PGresult* result = PQgetResult(FConn)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && failure.isEmpty())
                failure = QString::fromUtf8(PQresultErrorMessage(result));
            const int statement = answer++ - firstStatementAnswer;
            if (statement >= 0 && size_t(statement) < AResults.size() && AResults[size_t(statement)])
                AResults[size_t(statement)]->reset(result);
            else
                PQclear(result);
        }
        if (!failure.isEmpty())
            throw std::runtime_error((QString::fromUtf8(message) + ": " + failure).toStdString());
        FInTransaction = (FInTransaction || FBeginOwed) && !commits;
        FBeginOwed = FCommitOwed = false;
    }

    // A name for the next statement made on the session, unique in the process:
    // raw rows of several pairs may share a connection.
    static QByteArray NextName()
    {
        static std::atomic<int> made{0};
        return "vendrix_raw_" + QByteArray::number(++made);
    }

private:
    QSqlDatabase FDb;
    PGconn* FConn = nullptr;
    bool FBeginOwed = false;
    bool FCommitOwed = false;
    bool FInTransaction = false;
};

// How often a raw statement's text runs: Kept, on every run of a row; Once, a
// text made for one run only (its values written into it), which on a server
// goes as it stands in one message, as making it a statement of the session
// would cost a round trip more and leave the statement behind.
enum class TRawUse { Kept, Once };

// A raw statement prepared once: on a server a statement of the session run by
// name with its values as literals, elsewhere a statement prepared through the
// driver. Its :names are bound as a QSqlQuery's are.
class TRawStatement {
public:
    TRawStatement(TRawClient& AClient, const QString& ASql, TRawUse AUse = TRawUse::Kept)
        : FClient(AClient), FQuery(AClient.Database())
    {
        if (!FClient.Server()) {
            Prepare(FQuery, ASql);
            return;
        }
        if (AUse == TRawUse::Once) {
            FText = ASql.toUtf8();
            return;
        }
        FName = FClient.NextName();
        QStringList names;
        const QString positional = PositionalSQL(ASql, names);
        // By name, not by a walk over the names: a many-row insert binds
        // hundreds of values on each run.
        for (qsizetype at = 0; at < names.size(); ++at)
            FNames.insert(names[at].toLower(), int(at));
        FValues.resize(size_t(names.size()));
        FClient.Send("PREPARE " + FName + " AS " + positional.toUtf8(), nullptr);
    }
    TRawStatement(const TRawStatement&) = delete;
    TRawStatement& operator=(const TRawStatement&) = delete;

    void bindValue(const QString& AName, const QVariant& AValue)
    {
        if (!FClient.Server()) {
            FQuery.bindValue(AName, AValue);
            return;
        }
        const QString name = (AName.startsWith(QLatin1Char(':')) ? AName.mid(1) : AName).toLower();
        // A name the statement does not use is passed over, as the driver does:
        // the statements a query composes are bound from all its values.
        const auto at = FNames.constFind(name);
        if (at != FNames.cend())
            FValues[size_t(*at)] = AValue;
    }

    void exec()
    {
        FRow = -1;
        if (!FClient.Server()) {
            Run(FQuery);
            return;
        }
        FClient.Send(Sent(), &FResult);
    }

    // Runs AStatements with the values bound to each: on a server in one message,
    // one round trip for all, as a client that pipelines its reads sends them;
    // elsewhere one after another. Each keeps its own rows.
    static void ExecTogether(TRawClient& AClient, std::initializer_list<TRawStatement*> AStatements)
    {
        QList<QByteArray> sent;
        std::vector<TRawClient::TResult*> results;
        for (TRawStatement* statement : AStatements) {
            statement->FRow = -1;
            if (!AClient.Server()) {
                Run(statement->FQuery);
                continue;
            }
            sent << statement->Sent();
            results.push_back(&statement->FResult);
        }
        if (!sent.isEmpty())
            AClient.Send(sent, results);
    }

    bool next()
    {
        if (!FClient.Server())
            return FQuery.next();
        return FResult && ++FRow < PQntuples(FResult.get());
    }

    QVariant value(int AColumn) const
    {
        if (!FClient.Server())
            return FQuery.value(AColumn);
        if (!FResult || FRow < 0 || PQgetisnull(FResult.get(), FRow, AColumn))
            return {};
        return QString::fromUtf8(PQgetvalue(FResult.get(), FRow, AColumn));
    }

    // The columns of the rows the last run read, and a column's place by its
    // name (on a server as it folds an unquoted name), for rows read whole.
    int columns() const
    {
        if (!FClient.Server())
            return FQuery.record().count();
        return FResult ? PQnfields(FResult.get()) : 0;
    }
    QString columnName(int AColumn) const
    {
        if (!FClient.Server())
            return FQuery.record().fieldName(AColumn);
        return FResult ? QString::fromUtf8(PQfname(FResult.get(), AColumn)) : QString();
    }
    int indexOf(const QString& AColumn) const
    {
        if (!FClient.Server())
            return FQuery.record().indexOf(AColumn);
        return FResult ? PQfnumber(FResult.get(), AColumn.toUtf8().constData()) : -1;
    }

    // The rows the last run wrote.
    int numRowsAffected() const
    {
        if (!FClient.Server())
            return FQuery.numRowsAffected();
        return FResult ? QByteArray(PQcmdTuples(FResult.get())).toInt() : -1;
    }

    void finish()
    {
        if (!FClient.Server())
            FQuery.finish();
        FResult.reset();
    }

private:
    // What a run sends: the statement's text as it stands, or EXECUTE with the
    // bound values as literals.
    QByteArray Sent() const
    {
        if (FName.isEmpty())
            return FText;
        QByteArray statement = "EXECUTE " + FName;
        for (size_t i = 0; i < FValues.size(); ++i) {
            statement += i == 0 ? "(" : ", ";
            statement += Literal(FValues[i]);
        }
        if (!FValues.empty())
            statement += ")";
        return statement;
    }

    QByteArray Literal(const QVariant& AValue) const
    {
        if (AValue.isNull())
            return QByteArrayLiteral("NULL");
        const QByteArray text = PostgresText(AValue);
        char* quoted = PQescapeLiteral(FClient.Connection(), text.constData(), size_t(text.size()));
        if (!quoted)
            throw std::runtime_error(PQerrorMessage(FClient.Connection()));
        const QByteArray literal(quoted);
        PQfreemem(quoted);
        return literal;
    }

    TRawClient& FClient;
    QSqlQuery FQuery;
    QByteArray FName;
    QByteArray FText;           // of a statement run once
    QHash<QString, int> FNames; // lower case, without the colon

    std::vector<QVariant> FValues;
    TRawClient::TResult FResult{nullptr, PQclear};
    int FRow = -1;
};

inline void Run(TRawStatement& AStatement)
{
    AStatement.exec();
}

// The raw statements T (made from a QSqlDatabase) of the connection ADb, made
// once for each connection and kept for the process: a raw row whose runs each
// take a state from the pool prepares its statements once, as the program keeps
// its own on the connection, not again on every run.
template <class T>
T& RawKeptOn(const QSqlDatabase& ADb)
{
    static std::map<QString, std::unique_ptr<T>> kept;
    std::unique_ptr<T>& made = kept[ADb.connectionName()];
    if (!made)
        made = std::make_unique<T>(ADb);
    return *made;
}

} // namespace vendrix
