#include "data/DbState.h"

#include "core/Folders.h"
#include "core/Log.h"

#include "data/AuditContext.h"
#include "data/DataLog.h"
#include "data/DbStatePrivate.h"
#include "data/DbUser.h"
#include "data/EmbeddedDatabase.h"
#include "data/Observer.h"
#include "data/ServerReach.h"
#include "data/StatePool.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <utility>

namespace vendrix {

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

TDbState::TDbState(const TSqlDialect& ADialect)
    : FDialect(ADialect), d(std::make_unique<TPrivate>()), FPreparedGeneration(++TPrivate::PreparedGenerations)
{
}

const QSqlDatabase& TDbState::Connection() const
{
    return d->Db;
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
    FSchemaSeen = TPrivate::SchemaChanges.load(); // a new connection reads the schema as it is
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
    if (FSchemaSeen != TPrivate::SchemaChanges.load(std::memory_order_relaxed)
        && FDialect.Provider() == TDbProvider::SQLite)
        CatchUpWithSchema();
    // Every statement but the transaction's own reaches the connection here.
    if (FNested && FNested->OwesRelease() && FInTransaction && !TransactionAborted())
        ExecSession(TNestedTransaction::CommitSQL(FNested->TakeOwedRelease()).first());
    return d->Db;
}

void TDbState::ExecSession(const QString& ASql)
{
    if (RecordStatements)
        SentStatements << ASql;
    QSqlQuery q(d->Db);
    if (!q.exec(ASql))
        RaiseDbError(QStringLiteral("Execute"), q.lastError(), ASql);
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

std::unique_ptr<TDbState> CreateDbState(const QString& AProvider)
{
    if (AProvider.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0)
        return CreatePostgresConnection();
    return CreateSQLiteConnection();
}

} // namespace vendrix
