#include "data/DbState.h"

#include "data/DbStatePrivate.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <vector>

// The statements a connection keeps prepared, and their retirement when the
// schema changes under them.

namespace vendrix {

namespace {
// Whether a statement (after its origin comments) creates, alters or drops.
bool ChangesSchema(const QString& ASql)
{
    qsizetype at = 0;
    for (;;) {
        while (at < ASql.size() && ASql.at(at).isSpace())
            ++at;
        if (!QStringView(ASql).sliced(at).startsWith(QLatin1String("/*")))
            break;
        const qsizetype end = ASql.indexOf(QLatin1String("*/"), at + 2);
        if (end < 0)
            return false;
        at = end + 2;
    }
    const QStringView rest = QStringView(ASql).sliced(at);
    for (const char* verb : {"CREATE", "ALTER", "DROP"})
        if (rest.startsWith(QLatin1String(verb), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

void TDbState::SchemaChangedBy(const QString& ASql)
{
    if (FDialect.Provider() != TDbProvider::SQLite || !ChangesSchema(ASql))
        return;
    // This connection knows the change already; its kept statements were
    // prepared before it.
    const quint64 before = TPrivate::SchemaChanges.fetch_add(1);
    if (FSchemaSeen == before)
        FSchemaSeen = before + 1;
    RetireKeptStatements();
}

void TDbState::CatchUpWithSchema()
{
    FSchemaSeen = TPrivate::SchemaChanges.load();
    // Reading the catalogue makes the engine load the schema as it is now; the
    // statements kept so far are prepared again when next asked for.
    QSqlQuery q(d->Db);
    q.exec(QStringLiteral("/*TDbState.CatchUpWithSchema*/SELECT COUNT(*) FROM sqlite_master"));
    q.finish();
    RetireKeptStatements();
}

void TDbState::RetireKeptStatements()
{
    NextPreparedGeneration();
    for (auto& [text, kept] : d->Prepared)
        d->Retired.push_back(std::move(kept));
    d->Prepared.clear();
}

void TDbState::NextPreparedGeneration()
{
    FPreparedGeneration = ++TPrivate::PreparedGenerations;
}

QSqlQuery& TDbState::PreparedQuery(const QString& ASql)
{
    return *PreparedStatement(ASql).Query;
}

TDbState::TPreparedStatement* TDbState::FindPrepared(const QString& ASql)
{
    Database();
    TPreparedStatement* kept = d->FindKept(ASql, FPreparedGeneration);
    if (kept)
        ++kept->Uses;
    return kept;
}

TDbState::TPreparedStatement& TDbState::PreparedStatement(const QString& ASql)
{
    QSqlError error;
    TPreparedStatement* kept = PreparedStatement(ASql, error);
    if (!kept)
        RaiseDbError(QStringLiteral("PreparedQuery"), error, ASql);
    return *kept;
}

TDbState::TPreparedStatement* TDbState::PreparedStatement(const QString& ASql, QSqlError& AError)
{
    QSqlDatabase& db = Database();
    if (TPreparedStatement* found = d->FindKept(ASql, FPreparedGeneration)) {
        ++found->Uses;
        return found;
    }
    if (d->Prepared.size() >= MaxPrepared) {
        // Statements composed with literal values come and go: keep the busy half.
        std::vector<quint64> uses;
        for (const auto& [text, kept] : d->Prepared)
            uses.push_back(kept->Uses);
        std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
        const quint64 median = uses[uses.size() / 2];
        // A caller up the stack may still hold one that goes: it stays alive until
        // the next round.
        NextPreparedGeneration();
        d->Retired.clear();
        for (auto it = d->Prepared.begin(); it != d->Prepared.end();) {
            if (it->second->Uses <= median) {
                d->Retired.push_back(std::move(it->second));
                it = d->Prepared.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& [text, kept] : d->Prepared)
            kept->Uses = 0;
    }
    auto kept = std::make_unique<TPreparedStatement>();
    kept->Query = std::make_unique<QSqlQuery>(db);
    kept->Query->setForwardOnly(true);
    if (!kept->Query->prepare(ASql)) {
        AError = kept->Query->lastError();
        return nullptr;
    }
    kept->Uses = 1;
    return d->Prepared.emplace(ASql, std::move(kept)).first->second.get();
}

void TDbState::ForgetPrepared(const QString& ASql)
{
    // Run may still be using it: retired, not freed.
    const auto found = d->Prepared.find(ASql);
    if (found == d->Prepared.end())
        return;
    NextPreparedGeneration();
    d->Retired.push_back(std::move(found->second));
    d->Prepared.erase(found);
}

void TDbState::ExecTransactionStatement(const QString& ASql)
{
    if (!FDialect.InProcess()) {
        ExecSession(ASql);
        return;
    }
    if (RecordStatements)
        SentStatements << ASql;
    auto& kept = d->TransactionStatements;
    auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& AKept) { return AKept.first == ASql; });
    if (found == kept.end()) {
        auto q = std::make_unique<QSqlQuery>(d->Db);
        if (!q->prepare(ASql))
            RaiseDbError(QStringLiteral("Execute"), q->lastError(), ASql);
        kept.emplace_back(ASql, std::move(q));
        found = kept.end() - 1;
    }
    QSqlQuery& q = *found->second;
    const bool ok = q.exec();
    const QSqlError error = q.lastError();
    q.finish();
    if (!ok)
        RaiseDbError(QStringLiteral("Execute"), error, ASql);
}

void TDbState::ExecuteKept(const QString& ASQL)
{
    if (!FDialect.InProcess()) {
        Execute(ASQL);
        return;
    }
    CheckThread("ExecuteKept");
    QSqlQuery& q = PreparedQuery(ASQL);
    const bool ok = q.exec();
    const QSqlError error = q.lastError();
    q.finish();
    if (!ok) {
        ForgetPrepared(ASQL);
        RaiseDbError(QStringLiteral("Execute"), error, ASQL);
    }
}

int TDbState::RunKept(const QString& AMethod, const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams,
                      QVariantList* AFirstRow)
{
    QSqlQuery& q = PreparedQuery(ASql);
    for (const auto& [name, value] : AParams)
        q.bindValue(name, value);
    const bool ok = q.exec();
    if (ok && AFirstRow) {
        AFirstRow->clear();
        if (q.next())
            for (int column = 0; column < q.record().count(); ++column)
                *AFirstRow << q.value(column);
    }
    // The engines count the rows touched once the statement has run to its end,
    // after the last row it gives.
    while (ok && q.isSelect() && q.next()) {
    }
    const int rows = ok ? q.numRowsAffected() : 0;
    const QSqlError error = q.lastError();
    q.finish();
    if (!ok) {
        ForgetPrepared(ASql);
        RaiseDbError(AMethod, error, ASql);
    }
    LastRowCount = rows;
    return rows;
}

} // namespace vendrix
