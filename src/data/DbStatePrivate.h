// What the parts of the connection state share behind DbState.h: the state's
// private data, the statement kept for the commit, and the two engines' makers.
#pragma once

#include "data/DbState.h"
#include "data/PreparedStatement.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vendrix {

struct TDbState::TPrivate {
    QSqlDatabase Db;
    std::unordered_map<QString, std::unique_ptr<TPreparedStatement>> Prepared;
    // Statements dropped while a caller up the stack may still run them: freed
    // at the next round.
    std::vector<std::unique_ptr<TPreparedStatement>> Retired;
    // The server's clock as last read on this connection, and this machine's
    // steady clock since that reading.
    QDateTime ServerClock;
    qint64 ServerClockMs = 0; // the same as milliseconds since the epoch
    QElapsedTimer ServerClockSince;
    // BEGIN, COMMIT and ROLLBACK of an in-process engine, prepared once: each unit
    // of work would otherwise compile them again.
    std::vector<std::pair<QString, std::unique_ptr<QSqlQuery>>> TransactionStatements;
    // Kept statements found lately, by the text they were asked for with: a
    // statement is nearly always run by one text made once, which is then not
    // hashed and compared again. A slot keeps its text alive, so no other text
    // comes to its address; every statement dropped from Prepared moves the
    // generation on, which empties the slots. They also start again once three
    // quarters are taken.
    struct TRecentPrepared {
        QString Sql;
        TPreparedStatement* Kept = nullptr;
    };
    static constexpr size_t kRecentSlots = 64;
    std::array<TRecentPrepared, kRecentSlots> Recent;
    size_t RecentUsed = 0;
    quint64 RecentGeneration = 0;
    // The same statements by their length: a business object made anew composes
    // its statement anew, into another text of the same length and letters.
    // Comparing it with the one kept costs a small part of hashing it.
    std::array<TRecentPrepared, kRecentSlots> SameLength;
    size_t SameLengthUsed = 0;

    static size_t SlotOf(quint64 AKey) { return static_cast<size_t>((AKey * 0x9E3779B97F4A7C15ull) >> 58); }

    TPreparedStatement* FindKept(const QString& ASql, quint64 AGeneration)
    {
        if (RecentGeneration != AGeneration || RecentUsed >= kRecentSlots * 3 / 4
            || SameLengthUsed >= kRecentSlots * 3 / 4) {
            Recent.fill({});
            RecentUsed = 0;
            SameLength.fill({});
            SameLengthUsed = 0;
            RecentGeneration = AGeneration;
        }
        size_t at = SlotOf(quint64(reinterpret_cast<quintptr>(ASql.constData())));
        for (; Recent[at].Kept; at = (at + 1) % kRecentSlots)
            if (Recent[at].Sql.constData() == ASql.constData() && Recent[at].Sql.size() == ASql.size())
                return Recent[at].Kept;
        size_t byLength = SlotOf(quint64(ASql.size()));
        for (; SameLength[byLength].Kept; byLength = (byLength + 1) % kRecentSlots)
            if (SameLength[byLength].Sql == ASql)
                return SameLength[byLength].Kept;
        const auto found = Prepared.find(ASql);
        if (found == Prepared.end())
            return nullptr;
        Recent[at] = {ASql, found->second.get()};
        ++RecentUsed;
        SameLength[byLength] = Recent[at];
        ++SameLengthUsed;
        return Recent[at].Kept;
    }

    // Each drop of kept statements, in any connection of this process.
    static inline std::atomic<quint64> PreparedGenerations{0};
    // Schema changes run through any connection of this process.
    static inline std::atomic<quint64> SchemaChanges{0};
};

struct TDbState::TWithCommit {
    QString What;
    QString Sql;
    QList<std::pair<QString, QVariant>> Params;
    std::function<void(const QVariantList&)> FirstRow;
};

std::unique_ptr<TDbState> CreateSQLiteConnection();
std::unique_ptr<TDbState> CreatePostgresConnection();

} // namespace vendrix
