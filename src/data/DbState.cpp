#include "data/DbState.h"

#include "core/Folders.h"
#include "core/Log.h"

#include "data/AuditContext.h"
#include "data/BytesStatement.h"
#include "data/CaselessText.h"
#include "data/DataLog.h"
#include "data/DbUser.h"
#include "data/EmbeddedDatabase.h"
#include "data/Observer.h"
#include "data/PreparedStatement.h"
#include "data/ServerReach.h"
#include "data/SqlFunctions.h"
#include "data/SqlParams.h"
#include "data/StatePool.h"

#include <QCoreApplication>
#include <atomic>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QUuid>
#include <QSysInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <linux/futex.h>
#include <climits>
#include <unistd.h>
#include <libpq-fe.h>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>
#include <unordered_set>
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
};

namespace {

// Whether the last connection this process tried to its database server failed.
std::atomic<bool> serverAway{false};

// Tells the broadcaster when the server goes out of reach and when it is reached
// again (a status bar says so meanwhile); an observer's error is only logged.
void ServerReach(bool AReached, TDbState* AState)
{
    if (serverAway.exchange(!AReached) == !AReached)
        return;
    TOrvantaBroadcaster* b = BroadcasterAvailable() ? GetBroadcaster() : nullptr;
    if (!b)
        return;
    try {
        b->Notify(AReached ? bmServerReachable : bmServerUnreachable, AState);
    } catch (const std::exception& e) {
        Log().Add(letWarning, QStringLiteral("TDbState.Open"), QString::fromUtf8(e.what()));
    } catch (...) {
        Log().Add(letWarning, QStringLiteral("TDbState.Open"), QStringLiteral("an observer failed"));
    }
}

std::atomic<quint64> transactionSerials{0};
// How long a reading of the server's clock serves: long enough that a posting
// costs no round trip for it, short enough that a change of the server's local
// time (summer time, a corrected clock) shows soon.
constexpr qint64 kServerClockServes = 10 * 60 * 1000;
} // namespace

// ----------------------------------------------------------- nested transactions

void TNestedTransaction::BeginTran()
{
    if (!State.InTransaction())
        throw EOrvantaException(QStringLiteral("TNestedTransaction"), QStringLiteral("BeginTran"),
                                QStringLiteral("Begin Nested Transaction require State.InTransaction = true."));
    const QString name = QStringLiteral("Level%1").arg(FNames.size());
    // A release still owed goes in the same round trip.
    const QString pending = std::exchange(FReleasePending, QString());
    State.ExecuteKept(pending.isEmpty() ? BeginTranSQL(name)
                                        : CommitSQL(pending).first() + QStringLiteral("; ") + BeginTranSQL(name));
    FNames << name;
}

// A savepoint kept to the end of the transaction costs the server memory and a
// lock slot each (PostgreSQL runs out after some thousands) and SQLite a journal
// frame: each one is released as its nested unit ends, its work joining the
// enclosing level (a roll-back to a savepoint keeps it, so it is released then too).
QString TNestedTransaction::BeginTranSQL(const QString& AName)
{
    return QStringLiteral("/*TNestedTransaction.BeginTran*/SAVEPOINT ") + AName;
}

QStringList TNestedTransaction::CommitSQL(const QString& AName)
{
    return {QStringLiteral("/*TNestedTransaction.Commit*/RELEASE SAVEPOINT ") + AName};
}

QStringList TNestedTransaction::RollbackSQL(const QString& AName)
{
    return {QStringLiteral("/*TNestedTransaction.Rollback*/ROLLBACK TO SAVEPOINT ") + AName,
            QStringLiteral("/*TNestedTransaction.Rollback*/RELEASE SAVEPOINT ") + AName};
}

void TNestedTransaction::Commit()
{
    // On a server the release waits for the next statement of the transaction
    // (the next savepoint statement takes it along in its own round trip), or for
    // the transaction's end, which makes it needless: a posting's procedure and
    // attempt release theirs just before the commit. Until then nothing runs under
    // the savepoint, and an enclosing roll-back or release would end it as well.
    if (!FNames.isEmpty() && !State.Dialect().InProcess()) {
        FReleasePending = FNames.last();
        FNames.removeLast();
        return;
    }
    EndInnermost(CommitSQL);
}

void TNestedTransaction::Rollback()
{
    // Rolling back to the innermost savepoint ends every one opened after it,
    // among them those whose release is owed.
    FReleasePending.clear();
    EndInnermost(RollbackSQL);
}

void TNestedTransaction::EndInnermost(QStringList (*AStatementsOf)(const QString&))
{
    if (FNames.isEmpty())
        return;
    const QString name = FNames.last();
    struct Forget {
        QStringList& names;
        ~Forget() { names.removeLast(); }
    } forget{FNames};
    for (const QString& statement : AStatementsOf(name))
        State.ExecuteKept(statement);
}

TRecoverableStatement::TRecoverableStatement(TDbState* AState)
{
    if (AState && AState->InTransaction() && AState->Dialect().FailedStatementAbortsTransaction()) {
        AState->NestedTran().BeginTran();
        FState = AState;
    }
}

TRecoverableStatement::~TRecoverableStatement()
{
    if (!FState)
        return;
    try {
        FState->NestedTran().Rollback();
    } catch (const std::exception& e) {
        // The statement's own error is the one the caller sees.
        DataLogError(QStringLiteral("TRecoverableStatement.Rollback"), QString::fromUtf8(e.what()));
    }
}

void TRecoverableStatement::Done()
{
    if (FState)
        FState->NestedTran().Commit();
    FState = nullptr;
}

// ---------------------------------------------------------------------- TDbState

namespace {
std::atomic<int> connectionCounter{0};
} // namespace

namespace {
std::atomic<quint64> preparedGenerations{0};
// Schema changes run through any connection of this process.
std::atomic<quint64> schemaChanges{0};

// What a begun unit is followed by; a unit whose begin failed so is not left open
// behind its caller.
void ApplyAuditContextOrRollBack(TDbState& AState)
{
    try {
        TAuditContext::Apply(AState);
    } catch (...) {
        try {
            AState.RollBack();
        } catch (const Exception&) {
        }
        throw;
    }
}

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
    const quint64 before = schemaChanges.fetch_add(1);
    if (FSchemaSeen == before)
        FSchemaSeen = before + 1;
    RetireKeptStatements();
}

void TDbState::CatchUpWithSchema()
{
    FSchemaSeen = schemaChanges.load();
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

TDbState::TDbState(const TSqlDialect& ADialect)
    : FDialect(ADialect), d(std::make_unique<TPrivate>()), FPreparedGeneration(++preparedGenerations)
{
}

const QSqlDatabase& TDbState::Connection() const
{
    return d->Db;
}

void TDbState::NextPreparedGeneration()
{
    FPreparedGeneration = ++preparedGenerations;
}

TDbState::~TDbState()
{
    d->TransactionStatements.clear();
    d->Prepared.clear();
    d->Retired.clear();
    if (d->Db.isValid()) {
        d->Db.close();
        d->Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(FConnectionName);
    }
}

void TDbState::CheckThread(const char* AMethod) const
{
    if (FOwnerThread != std::thread::id() && FOwnerThread != std::this_thread::get_id())
        throw EOrvantaException(ClassName(), QString::fromLatin1(AMethod),
                                QStringLiteral("The connection %1 belongs to another thread").arg(Title()));
}

void TDbState::RaiseDbError(const QString& AMethod, const QSqlError& AError, const QString& ASql) const
{
    throw EDbError(QStringLiteral("%1.%2: %3\r%4").arg(ClassName(), AMethod, AError.text(), ASql),
                   AError.nativeErrorCode());
}

void TDbState::SetupConnection(const QString& AConnectionName, const QStringList& AParams, bool AReadOnly)
{
    SetWriteable(!AReadOnly);
    FParams = AParams;
    FConnectionName = QStringLiteral("vendrix_state_%1_%2").arg(AConnectionName).arg(++connectionCounter);
}

QString TDbState::Title() const
{
    if (PoolStateItem)
        return PoolStateItem->PoolMeta().InstanceName();
    return QString();
}

bool TDbState::Connected() const
{
    return d->Db.isValid() && d->Db.isOpen();
}

bool TDbState::TextInCodePointOrder() const
{
    return FDialect.Provider() == TDbProvider::SQLite || (Connected() && FTextInCodePointOrder);
}

void TDbState::SetConnected(bool AValue)
{
    if (AValue == Connected())
        return;
    if (AValue)
        Open();
    else
        Close();
}

void TDbState::Open()
{
    CheckThread("Open");
    // A session that ended without Close (its server went away and the pool opens
    // the state again) takes its kept statements with it: the new session does
    // not know their names. Its connection is let go before the new one is made.
    if (FOpened)
        Close();
    if (FConnectionName.isEmpty())
        FConnectionName = QStringLiteral("vendrix_state_%1").arg(++connectionCounter);
    if (!d->Db.isValid()) {
        d->Db = QSqlDatabase::addDatabase(FDialect.DriverName(), FConnectionName);
        FOwnerThread = std::this_thread::get_id();
    }
    const QString database = ParamValue(FParams, QStringLiteral("Database")).remove('[').remove(']');
    d->Db.setDatabaseName(database);
    d->Db.setHostName(ParamValue(FParams, QStringLiteral("HostName")).remove('[').remove(']'));
    const QString port = ParamValue(FParams, QStringLiteral("Port"));
    if (!port.isEmpty())
        d->Db.setPort(port.toInt());
    d->Db.setUserName(ParamValue(FParams, QStringLiteral("User_Name")));
    d->Db.setPassword(ParamValue(FParams, QStringLiteral("Password")));
    // An embedded database holds the hotel's data: its folder and file are its
    // owner's only.
    if (FDialect.Provider() == TDbProvider::SQLite && !database.isEmpty() && !database.startsWith(QLatin1Char(':'))
        && !database.startsWith(QLatin1String("file:")) && !QFileInfo::exists(database))
        MakePrivateFile(database);
    d->TransactionStatements.clear(); // of the session before, if any
    if (!d->Db.open()) {
        if (FDialect.Provider() != TDbProvider::SQLite)
            ServerReach(false, this);
        throw EDbError(QStringLiteral("%1.Connect: cannot open the database %2: %3")
                           .arg(ClassName(), database, d->Db.lastError().text()),
                       d->Db.lastError().nativeErrorCode());
    }
    if (FDialect.Provider() != TDbProvider::SQLite)
        ServerReach(true, this);
    FOpened = true;
    FSchemaSeen = schemaChanges.load(); // a new connection reads the schema as it is
    FSPID = 0;
    FInTransaction = false;
    if (FNested)
        FNested->Reset();
    ApplySessionSettings();
    // Every new session starts with the default lock time-out.
    FLockTimeOut = DefaultLockTimeOut;
    FLockTimeOutChosen = false;
    ExecSession(QStringLiteral("/*%1.SetLockTimeOut*/").arg(ClassName()) + LockTimeOutSQL(FLockTimeOut));
    LockTimeOutApplied();
}

void TDbState::Close()
{
    // Prepared statements belong to the session that is closing.
    NextPreparedGeneration();
    d->TransactionStatements.clear();
    d->Prepared.clear();
    d->Retired.clear();
    d->ServerClockSince.invalidate();
    if (d->Db.isValid())
        d->Db.close();
    FOpened = false;
    FSPID = 0;
    const bool ended = FInTransaction;
    FInTransaction = false;
    if (FNested)
        FNested->Reset();
    if (ended)
        UnitEnded(false);
}

void TDbState::AnnounceReconnect()
{
    // An observer reads on this state (the business date): what it sends must not
    // tell the observers again.
    if (FAnnouncing)
        return;
    FAnnounceOwed = false;
    FAnnouncing = true;
    try {
        if (TOrvantaBroadcaster* b = BroadcasterAvailable() ? GetBroadcaster() : nullptr)
            b->Notify(bmStateReconnecting, this);
    } catch (...) {
        FAnnouncing = false;
        throw;
    }
    FAnnouncing = false;
    RefuseWithdrawnReconnect();
}

void TDbState::RefuseWithdrawnReconnect()
{
    if (ReconnectWithdrawnSince.isValid()) {
        Close();
        throw EDateChangedException(QString(), QString(),
                                    QStringLiteral("System Date changed by NightAudit. Restart of module needed."));
    }
}

void TDbState::ReopenLostConnection()
{
    const QString port = ParamValue(FParams, QStringLiteral("Port"));
    const QString server = ParamValue(FParams, QStringLiteral("HostName"))
                           + (port.isEmpty() ? QString() : QLatin1Char(':') + port);
    const auto lost = [&](const QString& AWhy) {
        return EDbError(QStringLiteral("%1: The connection to the database server %2 was lost and cannot be made "
                                       "again: %3")
                            .arg(ClassName(), server, AWhy),
                        QString(), 1200);
    };
    // A statement of an observer that finds the new connection lost again.
    if (FReopening)
        throw lost(QStringLiteral("it was lost again while it was being made"));
    RefuseWithdrawnReconnect();
    const int lockTimeOut = FLockTimeOut;
    const bool chosen = FLockTimeOutChosen;
    struct TReopening {
        bool& Flag;
        explicit TReopening(bool& AFlag) : Flag(AFlag) { Flag = true; }
        ~TReopening() { Flag = false; }
    } reopening(FReopening);
    Close();
    try {
        Open();
    } catch (const Exception& e) {
        FAnnounceOwed = true;
        throw lost(e.Message());
    }
    // The session keeps what its user set.
    if (chosen)
        SetLockTimeOut(lockTimeOut);
    AnnounceReconnect();
}

QSqlDatabase& TDbState::Database()
{
    CheckThread("Database");
    // Outside a unit of work nothing is lost with the session: a state whose
    // server ended the session is connected again before its next statement. So
    // is one whose unit has sent nothing yet.
    const bool owed = BeginOwed();
    if ((!FInTransaction || owed) && FOpened && FKeepLost == 0 && (!d->Db.isOpen() || ConnectionIsBroken()))
        ReopenLostConnection();
    if (!Connected()) {
        // A connection the driver lost is not opened again behind the caller's
        // back: its transaction and session settings are gone, and reconnecting
        // is the pool's or the query's decision (with the business-date check).
        if (FOpened)
            throw EDbError(
                QStringLiteral("%1: Connection failure: the connection %2 was lost").arg(ClassName(), Title()),
                QString(), 1200);
        Open();
        if (FAnnounceOwed)
            AnnounceReconnect();
    }
    if (owed)
        SendOwedBegin();
    if (!FBeginToCarry.isEmpty())
        ExecSession(std::exchange(FBeginToCarry, QString()));
    // Work ahead of a unit whose first statement carried the end sends more: it
    // goes on in a transaction with the ahead work's settings, which the work's
    // end then ends.
    if (FAheadEndCarried) {
        FAheadEndCarried = false;
        ExecSession(FAheadRestart);
    }
    if (FSchemaSeen != schemaChanges.load(std::memory_order_relaxed) && FDialect.Provider() == TDbProvider::SQLite)
        CatchUpWithSchema();
    // Every statement but the transaction's own reaches the connection here.
    if (FNested && FNested->OwesRelease() && FInTransaction && !TransactionAborted())
        ExecSession(TNestedTransaction::CommitSQL(FNested->TakeOwedRelease()).first());
    return d->Db;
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

void TDbState::ExecSession(const QString& ASql)
{
    if (RecordStatements)
        SentStatements << ASql;
    QSqlQuery q(d->Db);
    if (!q.exec(ASql))
        RaiseDbError(QStringLiteral("Execute"), q.lastError(), ASql);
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

int TDbState::Execute(const QString& ASQL)
{
    CheckThread("Execute");
    QSqlQuery q(Database());
    if (!q.exec(ASQL))
        RaiseDbError(QStringLiteral("Execute"), q.lastError(), ASQL);
    SchemaChangedBy(ASQL);
    return q.numRowsAffected();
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

void TDbState::SetLockTimeOut(int AMilliseconds)
{
    CheckThread("SetLockTimeOut");
    FLockTimeOut = AMilliseconds;
    FLockTimeOutChosen = true;
    ExecSession(QStringLiteral("/*%1.SetLockTimeOut*/").arg(ClassName()) + LockTimeOutSQL(AMilliseconds));
    LockTimeOutApplied();
}

void TDbState::SetExplicitDefaults(bool ASetDirtyRead)
{
    Q_UNUSED(ASetDirtyRead) // both engines read committed data only; there is no dirty read to ask for
    AnnounceReconnect();
    FLockTimeOutChosen = false;
    if (Connected() && FLockTimeOut != DefaultLockTimeOut) {
        FLockTimeOut = DefaultLockTimeOut;
        ExecSession(QStringLiteral("/*%1.SetExplicitDefaults*/").arg(ClassName()) + LockTimeOutSQL(FLockTimeOut));
        LockTimeOutApplied();
    }
}

void TDbState::Reconnect()
{
    CheckThread("Reconnect");
    RefuseWithdrawnReconnect();
    Close();
    try {
        Open();
    } catch (const Exception&) {
        // A server that is still away shows at the next statement, whose open
        // tells the observers.
        FAnnounceOwed = true;
        return;
    }
    AnnounceReconnect();
}

void TDbState::SendBegin()
{
    ExecTransactionStatement(QLatin1String("/*") + ClassName() + QLatin1String(".BeginTrans*/") + BeginSQL());
}

void TDbState::BeginTrans()
{
    CheckThread("BeginTrans");
    if (FInTransaction)
        return;
    SendBeginOnceMore();
    FInTransaction = true;
    FBeginOwed = false;
    FApplyFailureEndsUnit = FUnitSpoiled = false;
    FTransactionSerial = ++transactionSerials;
    ApplyAuditContextOrRollBack(*this);
}

void TDbState::BeginTransOnFirstStatement()
{
    CheckThread("BeginTransOnFirstStatement");
    if (FInTransaction)
        return;
    if (FDialect.InProcess()) {
        BeginTrans();
        return;
    }
    FInTransaction = true;
    FBeginOwed = true;
    FApplyFailureEndsUnit = FUnitSpoiled = false;
    FTransactionSerial = ++transactionSerials;
}

void TDbState::SendBeginOnceMore()
{
    try {
        SendBegin();
    } catch (const Exception&) {
        // A dead connection is opened once more and the begin repeated; on a live
        // connection the failure reaches the caller, who must not write without
        // its transaction.
        if (IsAlive())
            throw;
        Reconnect();
        SendBegin();
    }
}

void TDbState::SendOwedBegin()
{
    FBeginOwed = false;
    try {
        SendBeginOnceMore();
    } catch (...) {
        // The statement that asked for the unit fails with it; nothing was begun.
        FInTransaction = false;
        throw;
    }
    FInTransaction = true;
    ApplyAuditContextOrRollBack(*this);
}

bool TDbState::EndUnitThatSentNothing()
{
    if (!BeginOwed())
        return false;
    // Nothing of the unit reached the server: there is nothing to end there.
    FInTransaction = false;
    FBeginOwed = false;
    if (FNested)
        FNested->Reset();
    return true;
}

TAheadOfUnit::TAheadOfUnit(TDbState& AState) : FState(AState)
{
    if (!AState.BeginOwed())
        throw EOrvantaException(AState.ClassName(), QStringLiteral("AheadOfUnit"),
                                QStringLiteral("The unit of work has sent statements already"));
    FState.FInTransaction = false;
}

TAheadOfUnit::~TAheadOfUnit()
{
    // The unit's BEGIN is still owed, unless the work's commit sent it.
    FState.FInTransaction = true;
    FState.FBeginOwed = !FUnitBegun;
}

void TAheadOfUnit::RunWithUnflushedCommit(const std::function<void()>& AWork, TEnd AEnd, int ALockTimeOut)
{
    QString setting = FState.UnflushedCommitSQL();
    const bool ownWait = ALockTimeOut > 0 && ALockTimeOut != FState.LockTimeOut();
    const QString wait = ownWait ? FState.TransactionLockTimeOutSQL(ALockTimeOut) : QString();
    if (setting.isEmpty() || (ownWait && wait.isEmpty())) {
        if (ownWait)
            FState.SetLockTimeOut(ALockTimeOut);
        AWork();
        return;
    }
    if (!wait.isEmpty())
        setting += QStringLiteral("; ") + wait;
    const QString name = FState.ClassName();
    // A lost connection is opened again before the transaction begins.
    FState.Database();
    // Until it ends, the work's own statements run in this transaction (they
    // begin none of their own) and the unit's BEGIN stays owed.
    FState.FInTransaction = true;
    FState.FBeginOwed = false;
    const bool spoiled = FState.FUnitSpoiled;
    const auto back = qScopeGuard([&] {
        FState.FInTransaction = FUnitBegun;
        FState.FUnitSpoiled = spoiled;
    });
    try {
        // The begin and the setting go in one send, one round trip: the server
        // runs them in turn and stops at the first that fails, and a begun
        // transaction is rolled back below. The work's first statement may carry
        // them (CarriesBegin), and the end too: the server runs the end only when
        // the statement went through. Work that sends more after a carried end
        // goes on in the transaction the end began, or in one begun anew.
        const QString begin = QStringLiteral("/*%1.BeginAhead*/").arg(name) + FState.BeginSQL() + QStringLiteral("; ")
                              + setting;
        const QString end = AEnd == TEnd::BeginUnit
                                ? QStringLiteral("/*%1.CommitAheadBeginUnit*/COMMIT; ").arg(name) + FState.BeginSQL()
                                : QStringLiteral("/*%1.CommitAhead*/COMMIT").arg(name);
        FState.FBeginToCarry = begin;
        FState.FAheadEnd = end;
        FState.FAheadRestart = AEnd == TEnd::BeginUnit ? setting : begin;
        FState.FAheadEndCarried = false;
        const auto carried = qScopeGuard([&] {
            FState.FBeginToCarry.clear();
            FState.FAheadEnd.clear();
            FState.FAheadEndCarried = false;
        });
        AWork();
        if (!FState.FBeginToCarry.isEmpty())
            FState.ExecSession(std::exchange(FState.FBeginToCarry, QString()));
        if (!FState.FAheadEndCarried) {
            // The server would answer the COMMIT of an aborted transaction with a
            // roll-back and no error.
            if (FState.TransactionAborted())
                throw EDbError(
                    QStringLiteral("%1.CommitAhead: the work ahead of the unit failed and was rolled back").arg(name),
                    QStringLiteral("25P02"));
            // With BeginUnit the server runs the BEGIN only when the COMMIT went
            // through; a failure of either is rolled back below and leaves the
            // BEGIN owed.
            FState.ExecSession(end);
        }
        if (AEnd == TEnd::BeginUnit) {
            FUnitBegun = true;
            // What a unit's own BEGIN is followed by (SendOwedBegin).
            TAuditContext::Apply(FState);
        }
    } catch (...) {
        FUnitBegun = false;
        try {
            if (FState.IsAlive())
                FState.ExecSession(QStringLiteral("/*%1.RollBackAhead*/ROLLBACK").arg(name));
        } catch (const Exception&) {
            // The work's own failure is the one to report; a broken connection is
            // opened again before the unit's first statement.
        }
        throw;
    }
}

struct TDbState::TWithCommit {
    QString What;
    QString Sql;
    QList<std::pair<QString, QVariant>> Params;
    std::function<void(const QVariantList&)> FirstRow;
};

bool TDbState::CanSendWithCommit() const
{
    return FInTransaction && !FDialect.InProcess() && !FWithCommit && (!FNested || FNested->Count() == 0);
}

void TDbState::SendWithCommit(const QString& AWhat, const QString& ASql, QList<std::pair<QString, QVariant>> AParams,
                              std::function<void(const QVariantList&)> AFirstRow)
{
    if (!CanSendWithCommit())
        throw EOrvantaException(ClassName(), QStringLiteral("SendWithCommit"),
                                QStringLiteral("Only a server's unit of work outside a savepoint carries one statement "
                                               "with its commit"));
    FWithCommit = std::make_unique<TWithCommit>(TWithCommit{AWhat, ASql, std::move(AParams), std::move(AFirstRow)});
}

QVariantList TDbState::ExecWithCommit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    Q_UNUSED(AParams)
    throw EOrvantaException(ClassName(), QStringLiteral("ExecWithCommit"),
                            QStringLiteral("This engine sends no statement with its commit: ") + ASql);
}

TDbState::TAnswer TDbState::ExecAfterBegin(const QString& ABegin, const QString& ASql,
                                           const QList<std::pair<QString, QVariant>>& AParams, const QString& AEnd)
{
    Q_UNUSED(ABegin)
    Q_UNUSED(AParams)
    Q_UNUSED(AEnd)
    throw EOrvantaException(ClassName(), QStringLiteral("ExecAfterBegin"),
                            QStringLiteral("This engine sends no statement with its begin: ") + ASql);
}

QVariantList TDbState::ExecCarryingBegin(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    CheckThread("ExecCarryingBegin");
    if (FBeginToCarry.isEmpty())
        throw EOrvantaException(ClassName(), QStringLiteral("ExecCarryingBegin"),
                                QStringLiteral("No begin is left to carry"));
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
    const QString begin = std::exchange(FBeginToCarry, QString());
    const QString end = std::exchange(FAheadEnd, QString());
    if (RecordStatements)
        SentStatements << begin << ASql << end;
    QVariantList row = ExecAfterBegin(begin, ASql, AParams, end).FirstRow;
    FAheadEndCarried = !end.isEmpty();
    return row;
}

int TDbState::RunInUnit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    CheckThread("RunInUnit");
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
    if (!BeginOwed() || FDialect.InProcess() || !TAuditContext::SessionHoldsCurrent(*this))
        return RunKept(QStringLiteral("RunInUnit"), ASql, AParams, nullptr);
    // A lost connection is opened again first, as before any statement of a unit
    // that has sent nothing; the BEGIN then goes with the statement.
    FBeginOwed = false;
    FInTransaction = false;
    try {
        Database();
    } catch (...) {
        FInTransaction = true;
        FBeginOwed = true;
        throw;
    }
    FInTransaction = true;
    if (RecordStatements)
        SentStatements << BeginSQL() << ASql;
    const int rows = ExecAfterBegin(QStringLiteral("/*%1.BeginTrans*/").arg(ClassName()) + BeginSQL(), ASql, AParams,
                                    QString())
                         .Rows;
    LastRowCount = rows;
    return rows;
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

int TDbState::RunUnflushedAlone(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams,
                                QVariantList* AFirstRow)
{
    CheckThread("RunUnflushedAlone");
    if (!Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("RunUnflushedAlone"),
                                QStringLiteral("You are not allowed to write to a ReadOnly connection!"));
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
    const QString setting = UnflushedCommitSQL();
    if (FInTransaction || setting.isEmpty())
        return RunKept(QStringLiteral("RunUnflushedAlone"), ASql, AParams, AFirstRow);
    // A lost connection is opened again first, and the session is told whose
    // work it does, as a unit's BEGIN is followed by.
    Database();
    TAuditContext::Apply(*this);
    if (RecordStatements)
        SentStatements << ASql;
    TAnswer answer;
    try {
        answer = ExecAfterBegin(QStringLiteral("/*%1.BeginAlone*/").arg(ClassName()) + BeginSQL() + QStringLiteral("; ")
                                    + setting,
                                ASql, AParams, QStringLiteral("/*%1.CommitAlone*/COMMIT").arg(ClassName()));
    } catch (const Exception&) {
        // The failed statement left its transaction aborted.
        if (!TransactionEndedByEngine()) {
            try {
                ExecSession(QStringLiteral("/*%1.RollBackAlone*/ROLLBACK").arg(ClassName()));
            } catch (const Exception&) {
                // The statement's own failure is the one to report.
            }
        }
        throw;
    }
    if (AFirstRow)
        *AFirstRow = std::move(answer.FirstRow);
    LastRowCount = answer.Rows;
    return answer.Rows;
}

void TDbState::CommitCarrying()
{
    const std::unique_ptr<TWithCommit> with = std::move(FWithCommit);
    if (RecordStatements)
        SentStatements << with->Sql;
    QVariantList row;
    try {
        row = ExecWithCommit(with->Sql, with->Params);
    } catch (const Exception& e) {
        const QString text = QStringLiteral("%1.Commit: %2 failed, nothing was committed: %3")
                                 .arg(ClassName(), with->What, e.Message());
        const auto* db = dynamic_cast<const EDbError*>(&e);
        if (IsAlive()) {
            // The statement's failure leaves the transaction aborted; a failed
            // commit has ended it.
            RollBack();
            if (db)
                throw EDbError(text, db->NativeCode(), db->SQLErrorCode());
            throw Exception(text);
        }
        TransactionEnded(false);
        Reconnect();
        throw EBrokenConnectionException(ClassName(), QStringLiteral("StateTransactionEnd"),
                                         QStringLiteral("Broken connection (Commit failed)") + text);
    }
    try {
        if (with->FirstRow)
            with->FirstRow(row);
    } catch (const std::exception& e) {
        DataLogError(ClassName() + QStringLiteral(".Commit"), QString::fromUtf8(e.what()));
    }
    TransactionEnded(true);
}

void TDbState::Commit()
{
    CheckThread("Commit");
    if (!Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("Commit"),
                                QStringLiteral("You are not allowed to write to a ReadOnly connection!"));
    if (!FInTransaction)
        return;
    if (EndUnitThatSentNothing()) {
        UnitEnded(true);
        return;
    }
    if (FUnitSpoiled) {
        RollBack();
        throw EOrvantaException(ClassName(), QStringLiteral("Commit"),
                                QStringLiteral("A write of the unit failed; the unit has been rolled back"));
    }
    // PostgreSQL answers the COMMIT of an aborted transaction with a roll-back
    // and no error; the caller must learn that nothing was committed.
    if (TransactionAborted()) {
        RollBack();
        throw EDbError(QStringLiteral("%1.Commit: the transaction was aborted by an earlier error and has been "
                                      "rolled back")
                           .arg(ClassName()),
                       QStringLiteral("25P02"));
    }
    if (FWithCommit) {
        CommitCarrying();
        return;
    }
    try {
        ExecTransactionStatement(QLatin1String("/*") + ClassName() + QLatin1String(".Commit*/COMMIT"));
    } catch (const Exception& e) {
        if (FailedCommitEndsTransaction()) {
            TransactionEnded(false);
        }
        if (IsAlive())
            throw;
        Reconnect();
        throw EBrokenConnectionException(ClassName(), QStringLiteral("StateTransactionEnd"),
                                         QStringLiteral("Broken connection (Commit failed)") + e.Message());
    }
    TransactionEnded(true);
}

void TDbState::RollBack()
{
    CheckThread("RollBack");
    if (!FInTransaction)
        return;
    if (EndUnitThatSentNothing()) {
        UnitEnded(false);
        return;
    }
    struct Ended {
        TDbState* self;
        ~Ended() { self->TransactionEnded(false); }
    } ended{this};
    // Rolling back what the engine ended already would only raise "no transaction
    // is active" and hide the error that ended it.
    if (TransactionEndedByEngine())
        return;
    try {
        ExecTransactionStatement(QStringLiteral("/*%1.RollBack*/ROLLBACK").arg(ClassName()));
    } catch (const Exception& e) {
        if (!IsAlive())
            throw EBrokenConnectionException(EOrvantaException::CreateFmt(
                ClassName(), QStringLiteral("RollBack"),
                QStringLiteral("Broken connection (RollbackFreeAndNil failed)\r%s"), {e.Message()}));
        throw;
    }
}

void TDbState::AfterCommit(std::function<void()> AWork)
{
    if (!AWork)
        return;
    if (!FInTransaction) {
        FAfterCommit.push_back(std::move(AWork));
        UnitEnded(true);
        return;
    }
    FAfterCommit.push_back(std::move(AWork));
}

void TDbState::CatchUpStatistics() noexcept
{
    const QString sql = FDialect.CatchUpStatisticsSQL();
    if (sql.isEmpty() || FInTransaction)
        return;
    try {
        ExecSession(QStringLiteral("/*%1.CatchUpStatistics*/").arg(ClassName()) + sql);
    } catch (const std::exception& e) {
        DataLogError(ClassName() + QStringLiteral(".CatchUpStatistics"), QString::fromUtf8(e.what()));
    }
}

void TDbState::AtUnitEnd(std::function<void()> AWork)
{
    if (!AWork)
        return;
    FAtUnitEnd.push_back(std::move(AWork));
    if (!FInTransaction)
        UnitEnded(false);
}

void TDbState::TransactionEnded(bool ACommitted) noexcept
{
    FInTransaction = false;
    EngineTransactionEnded();
    if (FNested)
        FNested->Reset();
    UnitEnded(ACommitted);
}

void TDbState::UnitEnded(bool ACommitted) noexcept
{
    FApplyFailureEndsUnit = false;
    FUnitSpoiled = false;
    FWithCommit.reset();
    // Work queued while this runs belongs to the next unit.
    std::vector<std::function<void()>> afterCommit = std::exchange(FAfterCommit, {});
    std::vector<std::function<void()>> atEnd = std::exchange(FAtUnitEnd, {});
    if (!ACommitted)
        afterCommit.clear();
    for (auto* queue : {&afterCommit, &atEnd})
        for (const std::function<void()>& work : *queue) {
            try {
                work();
            } catch (const std::exception& e) {
                DataLogError(ClassName() + QStringLiteral(".UnitEnded"), QString::fromUtf8(e.what()));
            } catch (...) {
                DataLogError(ClassName() + QStringLiteral(".UnitEnded"), QStringLiteral("unknown failure"));
            }
        }
}

int TDbState::TransactionCount()
{
    if (!Connected())
        return -1;
    if (ConnectionIsBroken())
        return -1;
    return FInTransaction ? 1 : 0;
}

int TDbState::SPID()
{
    if (FSPID == 0 && Connected())
        FSPID = QuerySPID();
    return FSPID;
}

TNestedTransaction& TDbState::NestedTran()
{
    if (!FNested)
        FNested = std::make_unique<TNestedTransaction>(*this);
    return *FNested;
}

QDateTime TDbState::GetServerDateTime()
{
    // Asked at every posting (the business time of the line): the server's clock
    // is read once per connection, and its time is that reading moved on by the
    // time passed here since, read again after a while.
    CheckThread("GetServerDateTime");
    if (d->ServerClockSince.isValid() && d->ServerClockSince.elapsed() < kServerClockServes && Connected()) {
        // Moved on from its milliseconds: a local time is then converted once,
        // not back and forth.
        const qint64 passed = d->ServerClockSince.elapsed();
        const Qt::TimeSpec spec = d->ServerClock.timeSpec();
        if (spec == Qt::TimeZone)
            return d->ServerClock.addMSecs(passed);
        return QDateTime::fromMSecsSinceEpoch(d->ServerClockMs + passed, spec, d->ServerClock.offsetFromUtc());
    }
    const QString sql = QStringLiteral("/*%1.GetServerDateTime*/ ").arg(ClassName()) + ServerDateTimeSQL();
    if (RecordStatements)
        SentStatements << sql;
    QSqlQuery& q = PreparedQuery(sql);
    QElapsedTimer since;
    since.start();
    if (!q.exec() || !q.next()) {
        const QSqlError error = q.lastError();
        q.finish();
        ForgetPrepared(sql);
        RaiseDbError(QStringLiteral("GetServerDateTime"), error, sql);
    }
    const QVariant v = q.value(0);
    q.finish();
    const QDateTime server = v.typeId() == QMetaType::QDateTime
                                 ? v.toDateTime()
                                 : QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (server.isValid()) {
        d->ServerClock = server;
        d->ServerClockMs = server.toMSecsSinceEpoch();
        d->ServerClockSince = since;
    }
    return server;
}

void TDbState::Cancel()
{
    throw EOrvantaException(ClassName(), QStringLiteral("Cancel"),
                            QStringLiteral("Unsupported method. DBX does not support asynchronuos communication."));
}

QString TDbState::GetDatabaseName() const
{
    return DbUser ? DbUser->DatabaseName() : QString();
}
QString TDbState::GetServerName() const
{
    return DbUser ? DbUser->ServerName() : QString();
}

QString TDbState::GetServiceParam(const QString& ASectionName, const QString& AKeyName,
                                  const QString& ADefaultValue) const
{
    if (!DbUser || !DbUser->Sections())
        return QString();
    return DbUser->Sections()->Value(ASectionName + QLatin1Char('/') + AKeyName, ADefaultValue);
}

void TDbState::StartTransaction(const QString& AStateName)
{
    if (PoolStateItem && !PoolStateItem->PoolMeta().InUse())
        DataLogError(ClassName() + QStringLiteral(".StartTransaction"),
                     QStringLiteral("%1 illegal on DROPPED State (Old = %2; New = %3)!")
                         .arg(AStateName, PoolStateItem->PoolMeta().InstanceNameOld(),
                              PoolStateItem->PoolMeta().InstanceName()));
    BeginTrans();
}

// ------------------------------------------------------------- the two engines

namespace {
std::atomic<int> writerWaitLimit{-1};
} // namespace

int WriterWaitLimit()
{
    int limit = writerWaitLimit.load();
    if (limit < 0) {
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("ORVANTA_WRITER_WAIT", &ok);
        limit = ok && seconds >= 0 ? seconds * 1000 : 30000;
        writerWaitLimit.store(limit);
    }
    return limit;
}

void SetWriterWaitLimit(int AMilliseconds)
{
    writerWaitLimit.store(AMilliseconds);
}

namespace {

// Turns between the writers of one SQLite file. SQLite's own busy wait lets a
// writer that commits and begins again at once take the lock before a waiting
// one ever sees it free; so a writer that met a busy database announces itself
// (an exclusive lock on "<database>-turns"), and every writer looks for such an
// announcement before it begins (a shared lock, taken and let go), waiting until
// the waiting writer is in. The kernel frees the lock of a writer that died.
//
// A waiting writer does not sleep while the lock is free: the file's first word,
// mapped into every writer, counts the turn events (a writer's transaction ended,
// an announcement withdrawn), and a waiter sleeps on that word (a futex shared
// between processes) until it changes, so it tries again as soon as the holder
// commits. A writer of another program tells nothing, so no wait is longer than
// a short slice.
class TWriterTurns {
public:
    explicit TWriterTurns(const QString& ADatabase)
    {
        if (ADatabase.isEmpty() || ADatabase.startsWith(QLatin1Char(':'))
            || ADatabase.startsWith(QLatin1String("file:")))
            return;
        FFd = ::open(QFile::encodeName(ADatabase + QStringLiteral("-turns")).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                     0600);
        if (FFd < 0)
            return;
        struct stat info {};
        if (::fstat(FFd, &info) == 0 && (info.st_size >= kEventsBytes || ::ftruncate(FFd, kEventsBytes) == 0)) {
            void* mapped = ::mmap(nullptr, kEventsBytes, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, 0);
            if (mapped != MAP_FAILED)
                FEvents = static_cast<std::atomic<std::uint32_t>*>(mapped);
        }
    }
    ~TWriterTurns()
    {
        if (FEvents)
            ::munmap(FEvents, kEventsBytes);
        if (FFd >= 0)
            ::close(FFd);
    }
    TWriterTurns(const TWriterTurns&) = delete;
    TWriterTurns& operator=(const TWriterTurns&) = delete;

    // The longest sleep without a turn event: a writer of another program
    // signals nothing.
    static constexpr int Slice = 20;

    // Lets a writer that announced itself go first (at most ALimit ms).
    void GiveWaitingWriterItsTurn(int ALimit) const { Take(LOCK_SH, ALimit, true); }
    // Announces a waiting writer; false when another waits already after ALimit ms.
    bool Announce(int ALimit) const { return Take(LOCK_EX, ALimit, false); }
    void Withdraw() const
    {
        if (FFd >= 0)
            ::flock(FFd, LOCK_UN);
        Signal();
    }

    // The count of turn events, to wait on; a writer's transaction ended, or an
    // announcement was withdrawn, tells the waiters.
    std::uint32_t Events() const { return FEvents ? FEvents->load(std::memory_order_acquire) : 0; }
    void Signal() const
    {
        if (!FEvents)
            return;
        FEvents->fetch_add(1, std::memory_order_acq_rel);
        ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(FEvents), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
    }
    // Sleeps until the count is no longer AEvents, at most AMs.
    void WaitFor(std::uint32_t AEvents, int AMs) const
    {
        if (AMs <= 0)
            return;
        if (!FEvents) {
            QThread::msleep(1);
            return;
        }
        const timespec slice{AMs / 1000, long(AMs % 1000) * 1000000L};
        ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(FEvents), FUTEX_WAIT, AEvents, &slice, nullptr, 0);
    }

private:
    static constexpr off_t kEventsBytes = 4096;

    bool Take(int AKind, int ALimit, bool ALetGo) const
    {
        if (FFd < 0)
            return true;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const std::uint32_t events = Events();
            if (::flock(FFd, AKind | LOCK_NB) == 0)
                break;
            if (waited.elapsed() >= ALimit)
                return false;
            WaitFor(events, int(std::min<qint64>(Slice, ALimit - waited.elapsed())));
        }
        if (ALetGo)
            ::flock(FFd, LOCK_UN);
        return true;
    }
    int FFd = -1;
    std::atomic<std::uint32_t>* FEvents = nullptr;
};

class TSQLiteConnection final : public TDbState {
public:
    TSQLiteConnection() : TDbState(TSqlDialect::SQLite()) { ConfigureEmbeddedEngine(); }
    QString ClassName() const override { return QStringLiteral("TSQLiteConnection"); }

protected:
    void ApplySessionSettings() override
    {
        // Waits for other connections from the first statement on: switching a new
        // database to WAL needs it alone, and several programs may open it at once.
        ExecSession(LockTimeOutSQL(DefaultLockTimeOut.load()));
        // WAL lets readers go on while one writer works; FULL sync keeps a
        // committed sale through a power cut.
        // Two connections switching a new database at once may be refused at
        // once (SQLite does not wait where waiting could deadlock): try again.
        for (QElapsedTimer waited;;) {
            if (!waited.isValid())
                waited.start();
            try {
                ExecSession(QStringLiteral("PRAGMA journal_mode=WAL"));
                break;
            } catch (const Exception&) {
                if (waited.elapsed() > DefaultLockTimeOut.load())
                    throw;
                QThread::msleep(20);
            }
        }
        ExecSession(QStringLiteral("PRAGMA synchronous=FULL"));
        // A page cache of up to 64 MB, filled only as pages are read. SQLite's
        // 2 MB holds too few pages for a walk that touches pages all over a big
        // table (a user's to-dos among a million follow-ups), which would then
        // read them from the file again on every call.
        ExecSession(QStringLiteral("PRAGMA cache_size=-65536"));
        if (!Writeable())
            ExecSession(QStringLiteral("PRAGMA query_only=1"));
        // SQLite keeps application functions per connection.
        TSqlFunctionRegistry::InstallOnSQLite(Database());
    }
    QString LockTimeOutSQL(int AMs) const override { return QStringLiteral("PRAGMA busy_timeout = %1").arg(AMs); }
    // A statement that meets the database's write lock waits on the writers' turn
    // events up to the lock time-out, instead of SQLite's own steps of sleep (up
    // to 100 ms each), which slept on while the lock was free again.
    void LockTimeOutApplied() override
    {
        if (!FTurns)
            FTurns = std::make_unique<TWriterTurns>(Database().databaseName());
        if (sqlite3* handle = Handle()) {
            sqlite3_busy_handler(handle, &TSQLiteConnection::WaitOnBusy, this);
            sqlite3_wal_hook(handle, &TSQLiteConnection::Committed, this);
        }
    }
    // Every commit of this connection, a statement's alone included, once the
    // write lock is free again: the waiting writers are told. The hook stands in
    // for SQLite's own, which checkpoints the log at 1000 pages, so it does that.
    static int Committed(void* AConnection, sqlite3* AHandle, const char* ADatabase, int APages)
    {
        if (APages >= 1000)
            sqlite3_wal_checkpoint_v2(AHandle, ADatabase, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        static_cast<TSQLiteConnection*>(AConnection)->FTurns->Signal();
        return SQLITE_OK;
    }
    static int WaitOnBusy(void* AConnection, int ACount)
    {
        return static_cast<TSQLiteConnection*>(AConnection)->WaitForTurn(ACount);
    }
    int WaitForTurn(int ACount)
    {
        if (FNoBusyWait)
            return 0;
        if (ACount == 0) {
            // The first meeting tries again at once, marking the events it knows.
            FBusySince.start();
            FBusyEvents = FTurns->Events();
            return 1;
        }
        const qint64 left = LockTimeOut() - FBusySince.elapsed();
        if (left <= 0)
            return 0;
        // Sleeps only when nothing happened since the last try.
        const std::uint32_t events = FTurns->Events();
        if (events == FBusyEvents)
            FTurns->WaitFor(events, int(std::min<qint64>(TWriterTurns::Slice, left)));
        FBusyEvents = FTurns->Events();
        return 1;
    }
    // A writer takes the database's write lock at once, so two units of work never
    // deadlock upgrading their read locks.
    QString BeginSQL() const override
    {
        return Writeable() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
    }
    // A writer that meets another keeps trying, up to the writer wait limit, and
    // has its turn before the other's next unit of work.
    void SendBegin() override
    {
        // A state whose user chose its own lock time-out waits that long.
        const int limit = LockTimeOutChosen() ? LockTimeOut() : WriterWaitLimit();
        // A writer of this thread holding the lock would only be waited for: that
        // is refused at once, as before.
        TStateCollection* pool = Writeable() ? GetStateCollection() : nullptr;
        if (!pool || pool->ThreadWriterInTransaction()) {
            TDbState::SendBegin();
            return;
        }
        if (!FTurns)
            FTurns = std::make_unique<TWriterTurns>(Database().databaseName());
        FTurns->GiveWaitingWriterItsTurn(limit);
        QElapsedTimer waited;
        waited.start();
        // No try waits inside SQLite: a writer that meets another announces itself
        // at once, so the other lets it in at its next begin, and then waits on
        // the turn events below.
        FNoBusyWait = true;
        const auto restore = qScopeGuard([this] { FNoBusyWait = false; });
        // Whether the begin went through; false when the database was busy.
        const auto begun = [this] {
            try {
                TDbState::SendBegin();
                return true;
            } catch (const EDbError& e) {
                if ((e.NativeCode().toInt() & 0xFF) != SQLITE_BUSY)
                    throw;
                return false;
            }
        };
        if (begun())
            return;
        struct TAnnounced {
            const TWriterTurns& Turns;
            bool Held;
            ~TAnnounced()
            {
                if (Held)
                    Turns.Withdraw();
            }
        } announced{*FTurns, FTurns->Announce(limit)};
        // The count of turn events is read before each try: a holder that ends its
        // transaction between the try and the sleep has changed it, and the sleep
        // returns at once.
        for (;;) {
            const std::uint32_t events = FTurns->Events();
            if (begun())
                return;
            if (!announced.Held)
                announced.Held = FTurns->Announce(0);
            if (waited.elapsed() >= limit)
                throw EDbError(
                    QStringLiteral("%1.BeginTrans: Another workstation held the database for %2 s, so nothing "
                                   "was written. Please try again.")
                        .arg(ClassName())
                        .arg((waited.elapsed() + 500) / 1000),
                    QString::number(SQLITE_BUSY), 1222);
            FTurns->WaitFor(events, int(std::min<qint64>(TWriterTurns::Slice, limit - waited.elapsed())));
        }
    }
    void EngineTransactionEnded() noexcept override
    {
        if (FTurns)
            FTurns->Signal();
    }
    std::unique_ptr<TWriterTurns> FTurns;
    bool FNoBusyWait = false;
    QElapsedTimer FBusySince;
    std::uint32_t FBusyEvents = 0;
    bool ConnectionIsBroken() override { return false; }
    bool FailedCommitEndsTransaction() const override { return false; }
    bool TransactionEndedByEngine() override
    {
        sqlite3* db = Handle();
        return db && sqlite3_get_autocommit(db) != 0;
    }
    sqlite3* Handle()
    {
        const QVariant handle = Database().driver()->handle();
        if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return nullptr;
        return *static_cast<sqlite3* const*>(handle.constData());
    }
    QString ServerDateTimeSQL() const override
    {
        return QStringLiteral("SELECT strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime')");
    }
    int QuerySPID() override { return static_cast<int>(QCoreApplication::applicationPid()); }
};

class TPostgresConnection final : public TDbState {
public:
    TPostgresConnection() : TDbState(TSqlDialect::PostgreSQL()) {}
    QString ClassName() const override { return QStringLiteral("TPostgresConnection"); }

protected:
    void ApplySessionSettings() override
    {
        // A new session holds none of the statements made its own before.
        FAlone = {};
        // Names program, process and machine, so that a session waiting for a lock
        // can tell the user who holds it.
        ExecSession(QStringLiteral("SET application_name = '%1'").arg(PostgresApplicationName()));
        // Statements are prepared once and run with bound values again and again. By
        // default the server plans each run anew while it estimates a plan for the
        // values cheaper than one for any value: for a search joining a dozen look-up
        // tables that planning costs 15-20 ms a run against 1-2 ms of work, at every
        // table size. Searches by a beginning are key ranges written out, which a
        // plan for any value uses as well.
        ExecSession(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
        // A plan for any value is costed on guessed row counts: the receipt's
        // summary comes out above the server's jit_above_cost and every bill would
        // compile it again (over a second of server time) for a few milliseconds
        // of work. The till's statements are short; none gains from compiling.
        ExecSession(QStringLiteral("SET jit = off"));
        if (!Writeable())
            ExecSession(QStringLiteral("SET default_transaction_read_only = on"));
        CheckTextRules();
    }
    // Text columns (CITEXT) compare through lower() under the database's
    // character type and sort by its collation. A type that lowers otherwise than
    // the embedded engine (a cluster made with --locale=C lowers only A-Z; a
    // Turkish one lowers I to ı) would let one search find other rows on each
    // engine, and its case-blind indexes hold keys folded its way: such a database
    // is refused, never searched wrongly. Sorting may be national; prefix
    // searches are then no key ranges (TextInCodePointOrder).
    void CheckTextRules()
    {
        QSqlQuery q(Database());
        q.prepare(QStringLiteral(
            "/*TPostgresConnection.CheckTextRules*/SELECT datctype, datcollate, datlocprovider, daticulocale, "
            "(SELECT string_agg(lower(c), E'\\n' ORDER BY n) FROM unnest(string_to_array(CAST(? AS TEXT), NULL)) "
            "WITH ORDINALITY AS u(c, n)) FROM pg_database WHERE datname = current_database()"));
        const QString probe = TCaselessText::FoldProbe();
        q.addBindValue(probe);
        if (!q.exec() || !q.next())
            throw EDbError(QStringLiteral("%1.CheckTextRules: cannot read the text rules of the database %2: %3")
                               .arg(ClassName(), Database().databaseName(), q.lastError().text()),
                           q.lastError().nativeErrorCode());
        const QString ctype = q.value(0).toString();
        const QString collate = q.value(1).toString();
        const bool icu = q.value(2).toString() == QLatin1String("i");
        static const QStringList codePointCollations = {QStringLiteral("C"), QStringLiteral("POSIX"),
                                                        QStringLiteral("C.UTF-8"), QStringLiteral("C.utf8")};
        FTextInCodePointOrder = !icu && codePointCollations.contains(collate);
        if (!FCheckTextRules)
            return;
        const QStringList lowered = q.value(4).toString().split(QLatin1Char('\n'));
        const QList<uint> letters = probe.toUcs4();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QString letter = QString::fromUcs4(reinterpret_cast<const char32_t*>(&letters[i]), 1);
            const QString server = i < lowered.size() ? lowered[i] : QString();
            if (server == TCaselessText::Fold(letter))
                continue;
            const QString setting = icu ? QStringLiteral("ICU_LOCALE '%1'").arg(q.value(3).toString())
                                        : QStringLiteral("LC_CTYPE '%1'").arg(ctype);
            throw EDbError(QCoreApplication::translate(
                               "TDbState",
                               "The database %1 lowers letters by its setting %2, otherwise than Vendrix compares "
                               "text (it lowers \"%3\" to \"%4\"), so searches would miss rows. Create the database "
                               "with LC_CTYPE 'C.UTF-8' (vendrix --create-database does) and move the data into it "
                               "with pg_dump and pg_restore.")
                               .arg(Database().databaseName(), setting, letter, server),
                           QString());
        }
    }
    QString LockTimeOutSQL(int AMs) const override { return QStringLiteral("SET lock_timeout = %1").arg(AMs); }
    QString BeginSQL() const override { return QStringLiteral("BEGIN"); }
    QString UnflushedCommitSQL() const override { return QStringLiteral("SET LOCAL synchronous_commit = off"); }
    QString TransactionLockTimeOutSQL(int AMs) const override
    {
        return QStringLiteral("SET LOCAL lock_timeout = %1").arg(AMs);
    }
    // Reads what the server sent without waiting: a terminated backend has closed
    // the socket, which marks the connection bad.
    bool ConnectionIsBroken() override
    {
        bool known = false;
        PGconn* conn = Handle(known);
        if (!known)
            return false;
        if (!conn)
            return true;
        if (PQstatus(conn) != CONNECTION_OK)
            return true;
        // A server that ends the session (a restart) sends its reason, then closes:
        // a peek costs one system call while nothing came, and what came is read
        // until the close shows.
        const int fd = PQsocket(conn);
        if (fd < 0)
            return true;
        for (int round = 0; round < 3; ++round) {
            char byte = 0;
            const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            if (n == 0)
                return true;
            if (n < 0)
                return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            PQconsumeInput(conn);
            if (PQstatus(conn) != CONNECTION_OK)
                return true;
        }
        return false;
    }
    bool FailedCommitEndsTransaction() const override { return true; }
    bool TransactionAborted() override
    {
        bool known = false;
        PGconn* conn = Handle(known);
        if (!conn)
            return false;
        // The driver may not have read the end of a failed statement yet; the
        // next statement would discard it anyway.
        if (PQtransactionStatus(conn) == PQTRANS_ACTIVE)
            while (PGresult* rest = PQgetResult(conn))
                PQclear(rest);
        return PQtransactionStatus(conn) == PQTRANS_INERROR;
    }
    bool TransactionEndedByEngine() override
    {
        bool known = false;
        PGconn* conn = Handle(known);
        return conn && PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE;
    }
    // What the server answered to the statements of one message, in turn.
    struct TAnswers {
        struct TOne {
            int Rows = 0;
            QVariantList FirstRow;
        };
        std::vector<TOne> Each;
        QString Failure;
        QString Code;
        bool Gone = false;
    };
    // Sends AMessage in the simple protocol, which runs its statements one after
    // the other and skips the rest after a failure (the transaction then stays
    // aborted), and reads every answer.
    static TAnswers SendMessage(PGconn* AConn, const QByteArray& AMessage)
    {
        TAnswers answers;
        // A query of the driver's still reading its rows one by one is done with:
        // the driver's own next statement would drop what is left of it too.
        if (PQtransactionStatus(AConn) == PQTRANS_ACTIVE)
            while (PGresult* rest = PQgetResult(AConn))
                PQclear(rest);
        const bool broken = !PQsendQuery(AConn, AMessage.constData());
        if (broken)
            answers.Failure = QString::fromUtf8(PQerrorMessage(AConn));
        while (PGresult* result = broken ? nullptr : PQgetResult(AConn)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
                TAnswers::TOne answer;
                answer.Rows = QByteArray(PQcmdTuples(result)).toInt();
                if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
                    for (int column = 0; column < PQnfields(result); ++column)
                        answer.FirstRow << (PQgetisnull(result, 0, column)
                                                ? QVariant()
                                                : QVariant(QString::fromUtf8(PQgetvalue(result, 0, column))));
                answers.Each.push_back(std::move(answer));
            } else if (answers.Failure.isEmpty()) {
                answers.Failure = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
                answers.Code = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
            }
            PQclear(result);
        }
        answers.Gone = broken || PQstatus(AConn) != CONNECTION_OK;
        return answers;
    }
    PGconn* LiveHandle(const QString& AMethod, const QString& ASql)
    {
        bool known = false;
        PGconn* conn = Handle(known);
        if (!conn || PQstatus(conn) != CONNECTION_OK)
            RaiseDbError(
                AMethod,
                QSqlError(QStringLiteral("No connection to the server"), QString(), QSqlError::ConnectionError), ASql);
        return conn;
    }
    // A message of several statements goes in the simple protocol, whose
    // statements the server plans on every send: a statement sent that way is
    // made a statement of the session once (PREPARE, which no rollback undoes) and
    // run by its name, its values as literals, planned once a session.
    struct TAloneStatement {
        QString Name;
        QStringList Params; // by position ($1, $2, ...)
    };
    // Of the session open now: every open clears them (ApplySessionSettings).
    struct TAloneStatements {
        std::unordered_map<QString, TAloneStatement> Made;
        // Those the server could not make on their own (a value whose type only
        // its literal tells): they go as their text.
        std::unordered_set<QString> AsText;
        int Named = 0;
    };
    TAloneStatements FAlone;
    // Statements of a text made anew each time would fill the session: past this
    // many, a statement goes as its text.
    static constexpr size_t kMostAloneStatements = 64;

    struct TMessage {
        QByteArray Text;
        // The statement made the session's by this message: kept once the
        // PREPARE answered (the answer of that number).
        QString Making;
        TAloneStatement Made;
        // The PREPARE goes behind a savepoint (inside a unit): SAVEPOINT,
        // PREPARE, RELEASE answer ahead of ABefore's statements; alone it is the
        // one answer ahead of them.
        bool BehindSavepoint = false;
        size_t MadeBy() const { return BehindSavepoint ? 2 : 1; }
        size_t Leading() const { return Making.isEmpty() ? 0 : BehindSavepoint ? 3 : 1; }
    };
    enum class TMaking { Not, Alone, InUnit };
    static constexpr QLatin1String kMakingSavepoint{"vendrix_make_alone"};
    // ABefore, ASql run with its :names' values as literals, and AAfter, as one
    // message. The statement's PREPARE goes first: before the BEGIN of a message
    // that begins a transaction of its own (Alone), or inside a unit behind a
    // savepoint (InUnit), so that the server's failing to make it never leaves a
    // transaction of the caller's aborted.
    TMessage Message(PGconn* AConn, const QString& ABefore, const QString& ASql,
                     const QList<std::pair<QString, QVariant>>& AParams, const QString& AAfter, TMaking AMaking)
    {
        TMessage message;
        QString make;
        const auto found = FAlone.Made.find(ASql);
        const TAloneStatement* statement = found != FAlone.Made.end() ? &found->second : nullptr;
        if (!statement && AMaking != TMaking::Not && FAlone.Made.size() < kMostAloneStatements
            && !FAlone.AsText.count(ASql)) {
            message.Made.Name = QStringLiteral("vendrix_alone_%1").arg(++FAlone.Named);
            const QString body = PositionalSQL(ASql, message.Made.Params);
            make = QStringLiteral("/*TPostgresConnection.MakeAlone*/PREPARE ") + message.Made.Name
                   + QStringLiteral(" AS ") + body + QStringLiteral(";\n");
            message.Making = ASql;
            message.BehindSavepoint = AMaking == TMaking::InUnit;
            if (message.BehindSavepoint)
                make = QStringLiteral("SAVEPOINT %1;\n%2RELEASE SAVEPOINT %1;\n").arg(kMakingSavepoint, make);
            statement = &message.Made;
        }
        if (!statement) {
            message.Text = (ABefore
                            + ReplacePlaceholders(ASql,
                                                  [&](const QString& AName) { return Literal(AConn, AName, AParams); })
                            + AAfter)
                               .toUtf8();
            return message;
        }
        // The server's list of sessions shows whose statement runs.
        const qsizetype originEnd = ASql.startsWith(QLatin1String("/*")) ? ASql.indexOf(QLatin1String("*/")) : -1;
        const QString origin = originEnd > 0 ? ASql.left(originEnd + 2) : QString();
        QStringList values;
        for (const QString& name : statement->Params)
            values << Literal(AConn, name, AParams);
        message.Text = (make + ABefore + origin + QStringLiteral("EXECUTE ") + statement->Name
                        + (values.isEmpty() ? QString()
                                            : QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')'))
                        + AAfter)
                           .toUtf8();
        return message;
    }
    // Sends AMessage and keeps the statement it made the session's. When the
    // server could not make it (a value whose type only its literal tells), the
    // statement goes as its text from then on, this message too: the PREPARE's
    // failure skipped the rest of it, and inside a unit the savepoint before it
    // is rolled back to.
    TAnswers Send(PGconn* AConn, TMessage& AMessage, const std::function<TMessage()>& AAsText)
    {
        TAnswers answers = SendMessage(AConn, AMessage.Text);
        if (AMessage.Making.isEmpty())
            return answers;
        if (answers.Each.size() >= AMessage.MadeBy()) {
            FAlone.Made.emplace(AMessage.Making, std::move(AMessage.Made));
            return answers;
        }
        const bool savepoint = AMessage.BehindSavepoint;
        if (answers.Gone || (savepoint && answers.Each.empty()))
            return answers;
        if (savepoint
            && !SendMessage(
                    AConn,
                    QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(kMakingSavepoint).toUtf8())
                    .Failure.isEmpty())
            return answers;
        FAlone.AsText.insert(AMessage.Making);
        AMessage = AAsText();
        return SendMessage(AConn, AMessage.Text);
    }
    [[noreturn]] void RaiseAnswers(const QString& AMethod, const QString& AWhat, const TAnswers& AAnswers,
                                   const QString& ASql) const
    {
        RaiseDbError(AMethod,
                     QSqlError(AWhat, AAnswers.Failure,
                               AAnswers.Gone ? QSqlError::ConnectionError : QSqlError::StatementError, AAnswers.Code),
                     ASql);
    }
    QVariantList ExecWithCommit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams) override
    {
        PGconn* conn = LiveHandle(QStringLiteral("Commit"), ASql);
        const QString commit = QStringLiteral(";\n/*TPostgresConnection.Commit*/COMMIT");
        TMessage message = Message(conn, QString(), ASql, AParams, commit, TMaking::InUnit);
        TAnswers answers = Send(conn, message,
                                [&] { return Message(conn, QString(), ASql, AParams, commit, TMaking::Not); });
        if (answers.Failure.isEmpty() && PQtransactionStatus(conn) != PQTRANS_IDLE)
            answers.Failure = QStringLiteral("the commit did not end the transaction");
        if (!answers.Failure.isEmpty())
            RaiseAnswers(QStringLiteral("Commit"), QStringLiteral("Unable to commit"), answers, ASql);
        for (const TAnswers::TOne& answer : answers.Each)
            if (!answer.FirstRow.isEmpty())
                return answer.FirstRow;
        return {};
    }
    TAnswer ExecAfterBegin(const QString& ABegin, const QString& ASql,
                           const QList<std::pair<QString, QVariant>>& AParams, const QString& AEnd) override
    {
        PGconn* conn = LiveHandle(QStringLiteral("ExecAfterBegin"), ASql);
        const QString end = AEnd.isEmpty() ? QString() : QStringLiteral(";\n") + AEnd;
        const QString begin = ABegin + QStringLiteral(";\n");
        TMessage message = Message(conn, begin, ASql, AParams, end, TMaking::Alone);
        TAnswers answers = Send(conn, message, [&] { return Message(conn, begin, ASql, AParams, end, TMaking::Not); });
        // The end's statements answer after the statement's.
        const size_t after = AEnd.isEmpty() ? 0 : size_t(AEnd.count(QLatin1Char(';')) + 1);
        if (answers.Failure.isEmpty() && answers.Each.size() <= after + message.Leading())
            answers.Failure = QStringLiteral("the statement gave no answer");
        if (!answers.Failure.isEmpty())
            RaiseAnswers(QStringLiteral("ExecAfterBegin"), QStringLiteral("Unable to run the statement"), answers,
                         ASql);
        const TAnswers::TOne& answer = answers.Each[answers.Each.size() - 1 - after];
        return {answer.Rows, answer.FirstRow};
    }
    // A value as a literal of the statement's text.
    static QString Literal(PGconn* AConn, const QString& AName, const QList<std::pair<QString, QVariant>>& AParams)
    {
        const QString placeholder = QLatin1Char(':') + AName;
        const auto found = std::find_if(AParams.cbegin(), AParams.cend(), [&](const auto& AParam) {
            return AParam.first.compare(placeholder, Qt::CaseInsensitive) == 0;
        });
        if (found == AParams.cend())
            throw EOrvantaException(QStringLiteral("TPostgresConnection"), QStringLiteral("ExecWithCommit"),
                                    QStringLiteral("No value for %1").arg(placeholder));
        const QVariant& value = found->second;
        if (value.isNull())
            return QStringLiteral("NULL");
        const QByteArray text = PostgresText(value);
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return QString::fromLatin1(text);
        default: {
            char* quoted = PQescapeLiteral(AConn, text.constData(), size_t(text.size()));
            if (!quoted)
                throw EOrvantaException(QStringLiteral("TPostgresConnection"), QStringLiteral("ExecWithCommit"),
                                        QString::fromUtf8(PQerrorMessage(AConn)));
            const QString literal = QString::fromUtf8(quoted);
            PQfreemem(quoted);
            return literal;
        }
        }
    }
    // The driver's libpq connection; the driver names its type after libpq's
    // struct ("pg_conn*").
    PGconn* Handle(bool& AKnown)
    {
        const QVariant handle = Connection().driver()->handle();
        AKnown = qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0;
        return AKnown ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
    }
    QString ServerDateTimeSQL() const override { return QStringLiteral("SELECT LOCALTIMESTAMP"); }
    int QuerySPID() override
    {
        QSqlQuery q(Database());
        if (q.exec(QStringLiteral("/*TPostgresConnection.SetSPID*/SELECT pg_backend_pid()")) && q.next())
            return q.value(0).toInt();
        return 0;
    }
};

} // namespace

namespace {

// ";" parts the name: letters, digits, "-", "_" and "." stay, anything else is "_".
QString Clean(const QString& AText)
{
    QString out;
    for (const QChar c : AText)
        out += c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' ? c : u'_';
    return out;
}

} // namespace

QString PostgresApplicationName()
{
    const QString program = Clean(QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Vendrix")
                                                                                : QCoreApplication::applicationName());
    // The server keeps 63 bytes of it.
    return QStringLiteral("%1;%2;%3")
        .arg(program.left(24))
        .arg(QCoreApplication::applicationPid())
        .arg(Clean(QSysInfo::machineHostName()))
        .left(63);
}

std::unique_ptr<TDbState> CreateDbState(const QString& AProvider)
{
    if (AProvider.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0)
        return std::make_unique<TPostgresConnection>();
    return std::make_unique<TSQLiteConnection>();
}

} // namespace vendrix
