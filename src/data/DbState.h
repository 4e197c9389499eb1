#pragma once
// A connection state: one open database connection with its transaction. The pool
// creates states, hands them out under names and takes them back; units of work run
// in a state's transaction (nested work under savepoints) and every query runs on a
// state. A connection belongs to the thread that opened it: using it from another
// thread is refused.

//
// Included nearly everywhere a statement runs, so it stays light: the connection,
// the kept statements and the driver's classes live behind a private part, and the
// kept statement is declared in data/PreparedStatement.h.

#include "data/DbError.h"
#include "data/SqlDialect.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace vendrix {

class TDbUser;
class TStateItem;
struct TDbPreparedStatement;

enum TDbAccessProviderType : int { daptDbx, daptAdo };

// The lock time-out (ms) every pooled state is brought back to.
inline std::atomic<int> DefaultLockTimeOut{2000};

// How long (ms) a SQLite writer whose BEGIN IMMEDIATE met another writer keeps
// trying, taking its turn before that writer's next unit of work, before it gives
// up (ORVANTA_WRITER_WAIT in seconds; 30 s when unset). A state whose user set
// its lock time-out waits that long instead.
int WriterWaitLimit();
void SetWriterWaitLimit(int AMilliseconds);

class IDbConnection {
public:
    virtual ~IDbConnection() = default;
    virtual void SetConnected(bool AValue) = 0;
    virtual bool Connected() const = 0;
    virtual void SetParams(const QStringList& AValue) = 0;
    virtual QStringList Params() const = 0;
    virtual QDateTime GetServerDateTime() = 0;
    virtual QString Title() const = 0;
    virtual void Cancel() = 0;
    virtual void Commit() = 0;
    virtual void Reconnect() = 0;
    virtual void RollBack() = 0;
    virtual void BeginTrans() = 0;
    virtual int Execute(const QString& ASQL) = 0;
    virtual QString GetDatabaseName() const = 0;
    virtual QString GetServerName() const = 0;
    virtual bool InTransaction() const = 0;
    virtual int TransactionCount() = 0;
};

class TDbState;

// Savepoints inside the state's open transaction, innermost last.
class TNestedTransaction {
public:
    explicit TNestedTransaction(TDbState& AState) : State(AState) {}
    TDbState& State;
    const QStringList& Names() const { return FNames; }
    int Count() const { return static_cast<int>(FNames.size()); }

    // Opens savepoint "Level<n>"; refused outside a transaction.
    void BeginTran();
    // Releases the innermost savepoint: its work stays in the transaction, and it
    // is forgotten also when the release fails.
    void Commit();
    // Undoes the work since the innermost savepoint and forgets it, also when the
    // roll-back itself fails.
    void Rollback();
    void Reset()
    {
        FNames.clear();
        FReleasePending.clear();
    }

    // A release that Commit left owed, which the state sends before any other
    // statement of the transaction (not while the transaction is aborted: its
    // roll-back ends the savepoint anyway).
    bool OwesRelease() const { return !FReleasePending.isEmpty(); }
    QString TakeOwedRelease() { return std::exchange(FReleasePending, QString()); }

    // The statements of each step on savepoint AName, in the order they are sent.
    static QString BeginTranSQL(const QString& AName);
    static QStringList CommitSQL(const QString& AName);
    static QStringList RollbackSQL(const QString& AName);

private:
    // Runs the statements of a step on the innermost savepoint and forgets it,
    // also when one fails.
    void EndInnermost(QStringList (*AStatementsOf)(const QString&));
    QStringList FNames;
    // On a server, the outermost savepoint whose release is not sent yet (empty:
    // none): it goes before the next statement, with the next savepoint
    // statement, and the transaction's end makes it needless.
    QString FReleasePending;
};

// Runs one statement whose failure the caller may recover from (a row lock it
// gives up on, a duplicate key it answers): where a failed statement aborts the
// whole transaction, the statement runs under a savepoint that is rolled back
// when it fails, so the unit of work goes on and can still commit. Elsewhere,
// and outside a transaction, it does nothing.
class TRecoverableStatement {
public:
    explicit TRecoverableStatement(TDbState* AState);
    // Without Done() the statement failed: its work is undone.
    ~TRecoverableStatement();
    TRecoverableStatement(const TRecoverableStatement&) = delete;
    TRecoverableStatement& operator=(const TRecoverableStatement&) = delete;
    void Done();

private:
    TDbState* FState = nullptr; // set while a savepoint is open
};

class TDbState : public IDbConnection {
public:
    explicit TDbState(const TSqlDialect& ADialect);
    ~TDbState() override;
    TDbState(const TDbState&) = delete;
    TDbState& operator=(const TDbState&) = delete;

    virtual QString ClassName() const = 0;
    const TSqlDialect& Dialect() const { return FDialect; }

    // Set by observers of the broadcaster when reconnecting must be refused (the
    // business date changed under the running module); invalid normally.
    QDateTime ReconnectWithdrawnSince;
    bool Writeable() const { return FWriteable; }
    virtual void SetWriteable(bool AValue) { FWriteable = AValue; }
    TStateItem* PoolStateItem = nullptr;
    TDbUser* DbUser = nullptr;

    int LockTimeOut() const { return FLockTimeOut; }
    // Stores the time-out and sends it to the server at once. A time-out set here
    // (not the default a connect brings) also bounds a SQLite writer's wait for
    // its turn (WriterWaitLimit).
    void SetLockTimeOut(int AMilliseconds);
    bool LockTimeOutChosen() const { return FLockTimeOutChosen; }

    // While one lives, a lost connection of the state is not made again before the
    // next statement (for a caller that must see the loss: TExtQuery with
    // ReconnectEnabled off).
    class TKeepLostConnection {
    public:
        explicit TKeepLostConnection(TDbState* AState) : FState(AState)
        {
            if (FState)
                ++FState->FKeepLost;
        }
        ~TKeepLostConnection()
        {
            if (FState)
                --FState->FKeepLost;
        }
        TKeepLostConnection(const TKeepLostConnection&) = delete;
        TKeepLostConnection& operator=(const TKeepLostConnection&) = delete;

    private:
        TDbState* FState;
    };

    // Whether the database sorts text by code point, as the embedded one does,
    // so that a prefix is a key range on a text column; false until connected.
    // Other orders are taken (PostgreSQL databases made with a national
    // collation): a prefix search then narrows by LIKE alone.
    bool TextInCodePointOrder() const;
    // A server connection for maintenance (creating a database) opens the
    // server's own database, whose text rules are no concern of ours: it skips
    // the check that refuses a database folding text otherwise than Vendrix.
    void SetTextRulesUnchecked() { FCheckTextRules = false; }

    // Prepares an unopened state; does not connect.
    void SetupConnection(const QString& AConnectionName, const QStringList& AParams, bool AReadOnly);

    // IDbConnection
    void SetConnected(bool AValue) override;
    bool Connected() const override;
    void SetParams(const QStringList& AValue) override { FParams = AValue; }
    QStringList Params() const override { return FParams; }
    QDateTime GetServerDateTime() override;
    QString Title() const override;
    void Cancel() override;
    void Commit() override;
    void Reconnect() override;
    void RollBack() override;
    void BeginTrans() override;
    // Begins a unit of work whose BEGIN is sent to a server, as a round trip of its
    // own, just before the unit's first statement: until then work may still run
    // ahead of the unit (TAheadOfUnit).
    // A unit that sends nothing ends without a round trip. An in-process engine
    // begins at once.
    void BeginTransOnFirstStatement();
    // The unit so begun has sent nothing to the server yet.
    bool BeginOwed() const { return FBeginOwed && FInTransaction; }
    int Execute(const QString& ASQL) override;
    // Runs a statement of the program's own that is run again and again (a
    // savepoint's): kept prepared where the engine prepares any statement (in
    // process), else sent as it stands.
    void ExecuteKept(const QString& ASQL);
    QString GetDatabaseName() const override;
    QString GetServerName() const override;
    bool InTransaction() const override { return FInTransaction; }
    // Names the transaction last begun on this state, unique among all states of
    // the process: what a caller keeps for one unit of work is known by it.
    quint64 TransactionSerial() const { return FTransactionSerial; }
    // 1 in a transaction, 0 outside; -1 when the connection is closed or broken.
    int TransactionCount() override;

    bool IsAlive() { return TransactionCount() != -1; }
    int SPID();
    TNestedTransaction& NestedTran();
    // For a unit whose owner rolls it back on any failure: a dataset's apply in
    // the open unit then takes no savepoint of its own, and one that fails spoils
    // the unit, which can then only roll back (its commit refuses). Both end with
    // the unit.
    void ApplyFailureEndsUnit() { FApplyFailureEndsUnit = FInTransaction; }
    bool AppliesWithoutSavepoint() const { return FApplyFailureEndsUnit && FInTransaction; }
    void SpoilUnit() { FUnitSpoiled = FInTransaction; }
    bool UnitSpoiled() const { return FUnitSpoiled; }
    // Re-applies the session defaults after a connect (lock time-out); refuses with
    // EDateChangedException once reconnecting was withdrawn.
    void SetExplicitDefaults(bool ASetDirtyRead);
    QString GetServiceParam(const QString& ASectionName, const QString& AKeyName, const QString& ADefaultValue) const;
    // Begins a transaction on this state; a state already handed back is logged as
    // misuse first.
    void StartTransaction(const QString& AStateName);

    // Work that waits for the end of the unit of work now open on this state:
    // AfterCommit runs once when the unit commits and is dropped when it rolls
    // back (an outside effect of the unit: a device call, a message); AtUnitEnd
    // runs once when it ends either way (letting go of its locks, showing what it
    // collected), after the after-commit work. Outside a unit both run at once. A
    // failure of such work is logged; the unit's end stands.
    void AfterCommit(std::function<void()> AWork);
    void AtUnitEnd(std::function<void()> AWork);
    // Outside a unit: the statistics of the tables that grew much since they
    // were last analysed are refreshed (TSqlDialect::CatchUpStatisticsSQL). A
    // failure (a user who may not analyse) is logged, never raised.
    void CatchUpStatistics() noexcept;
    // Whether the last catch-up left a table behind that another session held
    // (its analysis, a vacuum): the next draw has it run again after its unit.
    bool StatisticsBehind() const { return FStatisticsBehind; }
    // Whether the open unit's commit can carry a statement (SendWithCommit): a
    // server's unit outside any savepoint that carries none yet.
    bool CanSendWithCommit() const;
    // ASql, its :names filled in from AParams as literals, goes to the server in
    // one message with the unit's COMMIT, so that the rows it locks are held for
    // the commit alone. AFirstRow gets the first row it gave once the unit is
    // committed, before the after-commit work (it sends no statement). When it
    // fails nothing is committed: Commit rolls the unit back and raises, naming
    // AWhat. Dropped when the unit rolls back.
    void SendWithCommit(const QString& AWhat, const QString& ASql, QList<std::pair<QString, QVariant>> AParams,
                        std::function<void(const QVariantList&)> AFirstRow);
    // ASql as a unit of work of its own whose loss in a crash of the server costs
    // nothing that the next use does not mend (a use recorded for the recent
    // list, a lease taken or let go). On a server outside a unit it goes in one
    // message with its BEGIN, a setting that lets its commit return before the
    // disk has it, and its COMMIT: one round trip, and no wait for the disk (the
    // next commit on the server that waits flushes it too). In process, and
    // inside a unit, it runs as any statement does. Its :names are filled in
    // from AParams (as literals on a server). Returns the rows it touched;
    // AFirstRow, when given, gets the first row it gave (a RETURNING). A failure
    // raises as a failed statement does, and nothing is committed.
    int RunUnflushedAlone(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams,
                          QVariantList* AFirstRow = nullptr);
    // ASql as a unit of work of its own, committed as every unit is (the commit
    // waits for the disk): on a server outside a unit it goes in one message with
    // its BEGIN and its COMMIT, one round trip, where a unit begun and committed
    // around it takes three. In process, and inside a unit, it runs as any
    // statement does. Its :names are filled in from AParams (as literals on a
    // server); the rows it touched. A failure raises as a failed statement does,
    // nothing is committed, and the connection is left outside a transaction (a
    // statement that waited too long for a lock leaves it usable).
    int RunAsUnit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams);
    // Whether the transaction of work ahead of a unit (TAheadOfUnit) has not
    // been begun on the server yet: its first statement may carry the begin.
    bool CarriesBegin() const { return !FBeginToCarry.isEmpty(); }
    // ASql (its :names filled in from AParams as literals) sent in one message
    // with the begin still to be carried and the work's end: one round trip for
    // work of one statement. Its first row. Raises as a failed statement does;
    // the transaction is then aborted or was never begun. Asked only where
    // CarriesBegin.
    QVariantList ExecCarryingBegin(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams);
    // ASql (its :names filled in from AParams) as a statement of the open unit:
    // on a server whose unit has sent nothing yet (BeginTransOnFirstStatement) and
    // whose session already works for the current user, in one message with the
    // unit's BEGIN, one round trip; else as any statement. The rows it touched.
    int RunInUnit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams);

    // The connection of this state (for queries run on it). Refused from another thread.
    QSqlDatabase& Database();
    // A statement prepared once on this connection and kept for reuse, found by
    // its text, for statements that run very often (drawing numbers). The kept
    // statements go when the connection closes. A failed prepare is raised.
    QSqlQuery& PreparedQuery(const QString& ASql);
    // A kept statement with what the query layer learnt about it on earlier runs
    // (data/PreparedStatement.h).
    using TPreparedStatement = TDbPreparedStatement;
    TPreparedStatement& PreparedStatement(const QString& ASql);
    // The same, nullptr with the engine's error when the statement cannot be prepared.
    TPreparedStatement* PreparedStatement(const QString& ASql, QSqlError& AError);
    // The kept statement of that text, nullptr when none is kept.
    TPreparedStatement* FindPrepared(const QString& ASql);
    // Changes whenever a kept statement may have gone (dropped, or the connection
    // closed); unique among all states, so a caller may hold on to a kept
    // statement while the number it saw stays.
    quint64 PreparedGeneration() const { return FPreparedGeneration; }
    // Drops a kept statement (after it failed: the schema may have changed).
    void ForgetPrepared(const QString& ASql);
    // Notes a statement run on this connection that changed tables or indexes.
    void SchemaChangedBy(const QString& ASql);
    // At most this many statements are kept per connection; beyond it the
    // least used half goes.
    static constexpr size_t MaxPrepared = 256;
    // The thread that opened the connection.
    std::thread::id OwnerThread() const { return FOwnerThread; }

    // The identity the last insert on this connection created and the rows the
    // last statement touched, as the queries of this state record them.
    qint64 LastIdentity = 0;
    int LastRowCount = 0;

    // Session statements sent by the state itself, for tests that check what a
    // connect sends; recorded only while RecordStatements is set.
    bool RecordStatements = false;
    QStringList SentStatements;

protected:
    // Engine specifics.
    virtual void ApplySessionSettings() = 0; // after every open
    virtual QString LockTimeOutSQL(int AMs) const = 0;
    // After LockTimeOutSQL ran: LockTimeOut() is the session's wait.
    virtual void LockTimeOutApplied() {}
    virtual QString BeginSQL() const = 0;
    // The statement, sent first in a transaction, that lets that transaction's
    // commit return before the commit is flushed to disk; empty where the engine
    // has no such commit.
    virtual QString UnflushedCommitSQL() const { return QString(); }
    // The statements of both settings, for the rest of the transaction: its
    // commit not waiting for the disk and its lock time-out AMs; one statement
    // where the engine takes both in one.
    virtual QString UnflushedCommitAndLockTimeOutSQL(int AMs) const
    {
        return UnflushedCommitSQL() + QStringLiteral("; ") + TransactionLockTimeOutSQL(AMs);
    }
    // The statement that sets the lock time-out for the rest of the transaction
    // only; empty where the engine has none.
    virtual QString TransactionLockTimeOutSQL(int AMs) const
    {
        Q_UNUSED(AMs)
        return QString();
    }
    // Sends the begin of a transaction; an engine may wait its turn first.
    virtual void SendBegin();
    virtual bool ConnectionIsBroken() = 0; // without a round trip
    virtual bool FailedCommitEndsTransaction() const = 0;
    // Whether an error has aborted the open transaction, so that it can only be
    // rolled back (PostgreSQL).
    virtual bool TransactionAborted() { return false; }
    // Whether the engine itself already ended the open transaction (SQLite rolls
    // back on its own after a full disk or an I/O error), so there is nothing left
    // to roll back.
    virtual bool TransactionEndedByEngine() { return false; }
    // The engine's transaction is over (committed or rolled back): the embedded
    // engine tells the writers waiting for its lock.
    virtual void EngineTransactionEnded() noexcept {}
    // Sends ASql (named parameters given as literals) and the COMMIT in one
    // message; the first row ASql gave. Raises as a failed statement does when
    // either fails. Asked only where CanSendWithCommit.
    virtual QVariantList ExecWithCommit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams);
    // Sends ABegin, ASql (named parameters as literals) and AEnd (may be empty)
    // in one message; what ASql answered. Raises as a failed statement does.
    struct TAnswer {
        int Rows = 0;
        QVariantList FirstRow;
    };
    virtual TAnswer ExecAfterBegin(const QString& ABegin, const QString& ASql,
                                   const QList<std::pair<QString, QVariant>>& AParams, const QString& AEnd);
    virtual QString ServerDateTimeSQL() const = 0;
    virtual int QuerySPID() = 0;

    void ExecSession(const QString& ASql);
    // The same for the transaction's own statements (BEGIN, COMMIT, ROLLBACK),
    // which an in-process engine keeps prepared for the connection.
    void ExecTransactionStatement(const QString& ASql);
    // The connection as it is, without the checks of Database().
    const QSqlDatabase& Connection() const;
    void CheckThread(const char* AMethod) const;
    [[noreturn]] void RaiseDbError(const QString& AMethod, const QSqlError& AError, const QString& ASql) const;
    void Open();
    void Close();

    QString FConnectionName;
    QStringList FParams;
    bool FTextInCodePointOrder = false;
    bool FCheckTextRules = true;

private:
    const TSqlDialect& FDialect;
    bool FWriteable = false;
    int FLockTimeOut = 0;
    bool FLockTimeOutChosen = false;
    int FKeepLost = 0;
    // Set while the lost connection is made again and its observers are told:
    // a statement an observer runs on this state then never reopens it again.
    bool FReopening = false;
    bool FAnnouncing = false;
    // A reopen after a lost connection failed: the observers are told when the
    // next open succeeds.
    bool FAnnounceOwed = false;
    bool FInTransaction = false;
    bool FStatisticsBehind = false;
    bool FBeginOwed = false;
    // The begin (and settings) of the transaction of work ahead of a unit, not
    // sent yet: sent with the work's first statement, or on its own before any
    // other statement.
    QString FBeginToCarry;
    // The end of that work (its COMMIT, with the unit's BEGIN where the unit
    // follows), which its first statement carries with the begin; whether it
    // did; and what begins a transaction for more of the work after a carried
    // end (the settings where the end began the unit, else the begin too).
    QString FAheadEnd;
    QString FAheadRestart;
    bool FAheadEndCarried = false;
    bool FApplyFailureEndsUnit = false;
    bool FUnitSpoiled = false;
    std::vector<std::function<void()>> FAfterCommit;
    std::vector<std::function<void()>> FAtUnitEnd;
    // The statement the unit's commit carries (SendWithCommit).
    struct TWithCommit;
    std::unique_ptr<TWithCommit> FWithCommit;
    void CommitCarrying();
    // Runs (ACommitted) or drops the after-commit work, then the unit-end work.
    void UnitEnded(bool ACommitted) noexcept;
    // The transaction is over: no savepoint left, then UnitEnded.
    void TransactionEnded(bool ACommitted) noexcept;
    quint64 FTransactionSerial = 0;
    int FSPID = 0;
    bool FOpened = false; // opened by us and not closed by us since
    std::unique_ptr<TNestedTransaction> FNested;
    std::thread::id FOwnerThread;
    // The connection and its kept statements.
    struct TPrivate;
    std::unique_ptr<TPrivate> d;
    quint64 FPreparedGeneration;
    void NextPreparedGeneration();
    // SQLite: the count of schema changes this connection has caught up with.
    // The driver sizes a row before the engine prepares a statement again for a
    // changed table (a SELECT * gaining a column overruns it), so a connection
    // reads the schema anew and drops its kept statements before it runs the next
    // statement after another connection changed it.
    quint64 FSchemaSeen = 0;
    void CatchUpWithSchema();
    // A connection the server ended (restarted, terminated) outside a unit of
    // work is made again once at its next use; a server still away is named. The
    // observers hear of it only after the new connection is open, once; a
    // statement of theirs that finds this connection lost again fails with the
    // named error instead of reopening it inside the reopening.
    void ReopenLostConnection();
    // Tells the observers that the state connected again (never while they are
    // being told); refuses with EDateChangedException (closing it) once
    // reconnecting was withdrawn.
    void AnnounceReconnect();
    // Refuses with EDateChangedException (closing the state) when an observer
    // withdrew reconnecting.
    void RefuseWithdrawnReconnect();
    // Retires every kept statement (a query holding one notices by the generation).
    void RetireKeptStatements();
    // Sends the BEGIN, once more on a new connection when the connection died.
    void SendBeginOnceMore();
    // Sends the BEGIN that BeginTransOnFirstStatement left owed.
    void SendOwedBegin();
    // Ends a unit that has sent nothing, without a round trip; false for any other.
    bool EndUnitThatSentNothing();
    // ASql kept prepared, its :names bound from AParams and run; the rows it
    // touched, its first row in AFirstRow when given. A failure raises, naming AMethod.
    int RunKept(const QString& AMethod, const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams,
                QVariantList* AFirstRow);
    // Refuses a write of a statement alone from another thread, on a read-only
    // connection or with a value that cannot be bound; AMethod names the caller.
    void CheckWriteAlone(const char* AMethod, const QList<std::pair<QString, QVariant>>& AParams) const;
    // ASql sent in one message between a BEGIN followed by ASetting (may be
    // empty) and a COMMIT, the comments naming them after AWhat; a failed
    // statement's transaction is rolled back. Outside a unit, on a server.
    int SendAsUnitOfItsOwn(const QString& AWhat, const QString& ASetting, const QString& ASql,
                           const QList<std::pair<QString, QVariant>>& AParams, QVariantList* AFirstRow);
    friend class TAheadOfUnit;
};

// Runs work on a state whose unit of work has sent nothing yet ahead of that
// unit, as on a connection of its own: each statement commits at once, and the
// unit's BEGIN is still sent before its first statement afterwards. A server process
// that serves every statement of the unit answers sooner than one woken for a
// single statement on a second connection.
class TAheadOfUnit {
public:
    // AState.BeginOwed() must hold.
    explicit TAheadOfUnit(TDbState& AState);
    ~TAheadOfUnit();
    // How the work's transaction ends: by its commit alone, the unit's BEGIN
    // still owed; or, for work that the unit's own statements always follow, by
    // its commit and the unit's BEGIN in one send (one round trip less), the unit
    // then begun.
    enum class TEnd { UnitStillOwed, BeginUnit };
    // Runs AWork ahead of the unit in one transaction of its own whose commit
    // does not wait for the disk, where the engine allows that: for work whose
    // result only the unit that follows uses, whose own commit flushes the
    // work's commit with it. Where it does not, AWork runs as any work ahead.
    // Work that fails leaves the unit's BEGIN owed, whatever AEnd asked.
    // With ALockTimeOut (> 0) the work waits that long for locks, the unit after
    // it as long as before: the setting goes with the work's begin and ends with
    // its transaction, where the engine allows that, else it is the session's.
    void RunWithUnflushedCommit(const std::function<void()>& AWork, TEnd AEnd = TEnd::UnitStillOwed,
                                int ALockTimeOut = 0);
    TAheadOfUnit(const TAheadOfUnit&) = delete;
    TAheadOfUnit& operator=(const TAheadOfUnit&) = delete;

private:
    TDbState& FState;
    // The unit was begun with the work's commit.
    bool FUnitBegun = false;
};

// Creates a state for the provider of a parameter set ("sqlite" or "postgres").
std::unique_ptr<TDbState> CreateDbState(const QString& AProvider);

// What a PostgreSQL connection of this process tells the server about itself
// ("program;process id;machine"), so other sessions can say who holds a lock.
QString PostgresApplicationName();

} // namespace vendrix
