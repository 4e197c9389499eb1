#pragma once
// A query bound to a connection state: runs its statement with bound parameters on
// the state's connection and keeps the result rows in memory behind a cursor.
// Database errors are classified from the driver's own codes (lock time-out,
// deadlock, network, login). Opening can run on a worker thread (asynchronous
// mode) for long reads on the read-only state.

#include "data/sets/DataSet.h"
#include "data/DbError.h"
#include "data/SqlDialect.h"
#include "data/SqlParams.h"

#include <QSqlError>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

namespace vendrix {

class TDbState;
struct TDbPreparedStatement;

enum TAsynchronMode { amNone, amWait, amNoWait };

enum TSQLObjectType {
    sotCHECKConstraint,
    sotDEFAULTConstraint,
    sotFOREIGNKEYConstraint,
    sotLog,
    sotStoredProcedure,
    sotPRIMARYKEYConstraint,
    sotReplicationFilterStoredProcedure,
    sotSystemTable,
    sotTrigger,
    sotUserTable,
    sotUNIQUEConstraint,
    sotView,
    sotExtendedStoredProcedure,
};

enum TFieldExistsSQLState { fessNotInCache, fessAlive, fessDead };

// Error codes of the classification.
enum TSQLErrorCode : int {
    secNone = 0,
    secDeadConnection = -1,
    secLockTimeOut = 1222,
    secSingleUser = 924,
    secDeadlock = 1205,
    secNetwork = 1200,
    secLogin = 1201,
};

class TBaseQuery : public TDataSet {
public:
    // Without a state the query reads on the read-only default state.
    explicit TBaseQuery(TDbState* AState = nullptr);
    ~TBaseQuery() override;
    TBaseQuery(const TBaseQuery&) = delete;
    TBaseQuery& operator=(const TBaseQuery&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TBaseQuery"); }
    QString DataSetClassName() const override { return ClassName(); }

    TDbState* State() const { return FState; }
    virtual void SetState(TDbState* AValue);
    // The SQL dialect and text order of the query's state, for composing its
    // statement (the state's own, without including the state's header).
    const TSqlDialect& StateDialect() const;
    bool TextInCodePointOrder() const;

    // The statement to run and its parameter values.
    const QString& Command() const { return FCommand; }
    void SetCommand(const QString& ASql) { FCommand = ASql; }
    TSqlParams& CommandParams() { return FCommandParams; }

    // Opening runs the statement and loads its rows; closing drops them.
    virtual void SetActive(bool AValue);
    void Open() { SetActive(true); }
    // Opens each of AQueries as Open() does. On PostgreSQL the reads of one state
    // whose statements its connection already ran with their results described
    // go in one message and their results come back in turn, one round trip for
    // all; the others open one by one, each by its own SetActive. A failing read
    // raises its error with none of them open, and the connection stays usable,
    // unless the failed query deals with the error as its own opening would
    // (TExtQuery: a lost connection made again and the reads sent anew alone).
    static void OpenTogether(std::initializer_list<TBaseQuery*> AQueries);
    void Close() { SetActive(false); }
    bool Active() const override { return FResult.Active(); }
    // The next opening is known to find no rows (what it reads was made in the
    // caller's unit and nothing of it exists yet): where this connection knows
    // the result's fields from an earlier run of the same statement, the query
    // opens an empty result of those fields and sends nothing. Holds for the
    // next opening only.
    void SetKnownEmpty() { FKnownEmpty = true; }
    // The next opening is known to find the one row ARow names (the row an
    // insert of the caller gave back, with the computed columns it has no
    // other way to know): where this connection knows the result's columns
    // from an earlier run of the same statement and ARow names a value for each
    // of them, the query opens that row and sends nothing. Holds for the next
    // opening only.
    void SetKnownRow(QList<std::pair<QString, QVariant>> ARow) { FKnownRow = std::move(ARow); }
    // Runs the statement; gives the number of rows it touched (0 when asynchronous).
    virtual int ExecSQL(bool AExecDirect = false);

    // TDataSet over the loaded rows.
    int FieldCount() const override { return FResult.FieldCount(); }
    const TFieldDef& FieldDefs(int AIndex) const override { return FResult.FieldDefs(AIndex); }
    quint64 FieldLayout() const override { return FResult.FieldLayout(); }
    int RecordCount() const override { return FResult.RecordCount(); }
    int RecNo() const override { return FResult.RecNo(); }
    void SetRecNo(int AIndex) override { FResult.SetRecNo(AIndex); }
    QVariant FieldValue(int AField) const override { return FResult.FieldValue(AField); }
    TRowSet& Result() { return FResult; }

    // The identity the last insert on this state created; false when none.
    bool GetIdentity(qint64& AIdentityValue) const;
    bool GetRowCount(int& ARowCount) const;
    // Sets the statement that counts objects of that name and kind.
    void SelectSQLObjectExist(const QString& AObjectName, TSQLObjectType AObjectType);
    // Whether a table has a column; asked once per pair for the process's life.
    static bool FieldExistsSQL(const QString& AFieldName, const QString& ATableName);
    static TFieldExistsSQLState FieldExistsCacheCheck(const QString& AFieldName, const QString& ATableName);

    // The number of statements this process has sent to a database.
    static quint64 StatementsRun();
    // The number of statements the calling thread has sent.
    static quint64 StatementsRunOnThisThread();

    // Classification of an error text (the texts our own procedures raise).
    static int GetSQLErrorCode(TDbState* AState, const QString& ASqlMsg);
    // Classification from the driver's code.
    static int GetSQLErrorCode(TDbState* AState, const EDbError& AError);
    // The code an engine's native error code stands for; 0 when none.
    static int ClassifyNativeCode(TDbProvider AProvider, const QString& ANativeCode);

    // The statement's failure is one the caller may recover from: inside a unit
    // of work it runs under a savepoint where the engine needs one (see
    // TRecoverableStatement).
    bool Recoverable = false;

    // Asynchronous mode.
    TAsynchronMode Asynchron() const { return FAsync; }
    void SetAsynchron(TAsynchronMode AValue);
    bool InProgress() const { return FInProgress; }
    bool Aborted() const { return FAborted; }
    void AsynchronAbort() { FAborted = true; }
    std::function<void(TBaseQuery*)> OnTerminate;
    std::function<void(TBaseQuery*)> OnBeforeWait;

protected:
    // Runs sql with params on the state's connection; loads the rows when the
    // statement gives any. Database errors are raised classified. A statement
    // "EXEC <procedure> :P1, :P2, ..." runs the registered procedure (TExtStoredProc)
    // with the parameters' values as its inputs, in order, and loads the rows it
    // returns.
    int Run(const QString& ASql, const TSqlParams& AParams, bool ALoad);
    int RunProcedure(const QString& AProcedureName, const QStringList& AArguments, const TSqlParams& AParams,
                     bool ALoad);
    virtual void PrepareStatement() {}
    // Whether a lost connection must reach this query's opening as an error
    // rather than be made again before its statement goes.
    virtual bool SeesLostConnection() const { return false; }
    // An error of this query's read sent with others (OpenTogether): true when it
    // was dealt with as this query's own opening deals with it (opened again
    // alone on a connection made anew, say); the base query deals with none.
    virtual bool TogetherFailureHandled(const EDbError& AE)
    {
        Q_UNUSED(AE)
        return false;
    }
    // What the connection's kept statement of ASql learnt of its parameters;
    // nullptr while none is kept for it.
    TParamUse* KeptParamUse(const QString& ASql);
    // The spelling of a result column in the query's own table definition, ""
    // when it has none (engines that fold unquoted names answer in lower case).
    virtual QString FieldSpelling(const QString& AName) const
    {
        Q_UNUSED(AName)
        return QString();
    }
    void RunAsynchron(bool AExecute);

    TDbState* FState = nullptr;
    QString FCommand;
    TSqlParams FCommandParams;
    TRowSet FResult;

private:
    // The kept statement of the last run: found again without hashing its text
    // while the state keeps it (same state, same generation, same text).
    TDbPreparedStatement* KeptStatement(const QString& ASql);
    TDbState* FKeptState = nullptr;
    quint64 FKeptGeneration = 0;
    QString FKeptSql;
    TDbPreparedStatement* FKept = nullptr;
    bool FKnownEmpty = false;
    QList<std::pair<QString, QVariant>> FKnownRow;
    // Opens the empty result of the kept statement of ASql when its fields are
    // known; false when the statement must run.
    bool OpenKnownEmpty(const QString& ASql, const TSqlParams& AParams);
    // Opens the known row as the kept statement of ASql would give it; false
    // when the statement must run.
    bool OpenKnownRow(const QString& ASql, const TSqlParams& AParams, const QList<std::pair<QString, QVariant>>& ARow);
    // The kept statement of ASql whose result's columns this connection knows
    // as they stand (SQLite prepares anew after a schema change); nullptr else.
    // AAllTyped says whether they are typed too (else by a row's values).
    TDbPreparedStatement* KeptWithKnownResult(const QString& ASql, bool& AAllTyped);
    // Counts and records a statement sent.
    static void NoteStatementRun(const QString& ASql);
    // The kept statement of the read this query would send, when it may go with
    // others in one message on PostgreSQL; nullptr when it opens on its own.
    TDbPreparedStatement* TogetherStatement();
    // OpenTogether's work on the queries not open yet.
    static void OpenTogetherOnce(const std::vector<TBaseQuery*>& AQueries);

    TAsynchronMode FAsync = amNone;
    std::atomic<bool> FInProgress{false};
    std::atomic<bool> FAborted{false};
    std::thread FWorker;
};

// Validation errors found in datasets: one row per dataset, record and error code.
class TValidateDataSet {
public:
    struct Error {
        QString DataSetName;
        int RecordNo = 0;
        int ErrorCode = 0;
        QString Fields;
    };
    void ErrorAdd(const QString& ADataSetName, int ARecordNo, int AErrorCode, const QString& AFields);
    bool ErrorExist(const QString& ADataSetName, int ARecordNo, int AErrorCode);
    bool ErrorsExist(const QString& ADataSetName, int ARecordNo);
    int ErrorDeleteAll(const QString& ADataSetName, int ARecordNo);
    int Count() const { return static_cast<int>(FErrors.size()); }
    const Error& Items(int AIndex) const { return FErrors.at(static_cast<size_t>(AIndex)); }
    // The row the last successful ErrorExist/ErrorsExist found.
    const Error* Current() const { return FCurrent >= 0 ? &FErrors[static_cast<size_t>(FCurrent)] : nullptr; }

private:
    std::vector<Error> FErrors;
    int FCurrent = -1;
};

} // namespace vendrix
