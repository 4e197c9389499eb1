#pragma once
// Database procedures. Posting, pricing, numbering and availability run as
// procedures: each is a C++ function registered under its name, run by
// TExtStoredProc on the caller's state and inside its transaction, with named
// typed parameters and an ErrorLevel result (0 = success).

#include "core/Currency.h"
#include "data/sets/DataSet.h"
#include "data/FieldTypes.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

class TDbState;

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

struct TProcParam {
    QString Name;
    TFieldType DataType = ftUnknown;
    TParamType ParamType = ptInput;
    QVariant Value;

    bool IsNull() const { return !Value.isValid() || Value.isNull(); }
    int AsInteger() const { return Value.toInt(); }
    qint64 AsLargeInt() const { return Value.toLongLong(); }
    QString AsString() const { return Value.toString(); }
    bool AsBoolean() const { return Value.toBool(); }
    TCurrency AsCurrency() const;
};

class TProcParams {
public:
    explicit TProcParams(std::vector<TProcParam> AParams = {}) : FItems(std::move(AParams)) {}
    // Raises "Parameter '<name>' not found" for an unknown name (names compare
    // without regard to case; a leading "@" is ignored).
    TProcParam& ParamByName(const QString& AName);
    const TProcParam& ParamByName(const QString& AName) const;
    TProcParam* FindParam(const QString& AName);
    int Count() const { return static_cast<int>(FItems.size()); }
    TProcParam& Items(int AIndex) { return FItems.at(static_cast<size_t>(AIndex)); }
    const TProcParam& Items(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }

    // The rows of a procedure that returns a result set: its body sets them, the
    // caller reads them after the call (none when the procedure returns no rows).
    std::shared_ptr<TRowSet> ResultRows;

private:
    std::vector<TProcParam> FItems;
    // The parameter after the one found last: a caller that fills or reads them
    // in their declared order finds each at once.
    size_t FNext = 0;
    // Each name as declared (without "@", and case-folded) and its first
    // parameter, made at the first look-up that misses the one after the last: a
    // procedure's caller and its body each ask for dozens of them per call, in
    // orders of their own. A parameter keeps the name it was declared with.
    QHash<QString, size_t> FByName;
    QHash<QString, size_t> FByFoldedName;
};

// The body of a procedure: works on the state (inside its transaction) and sets
// its output parameters; its result is the procedure's return value.
using TStoredProcFunction = std::function<int(TDbState& state, TProcParams& params)>;

class TStoredProcRegistry {
public:
    struct Entry {
        QString Name;
        std::vector<TProcParam> Params; // declared parameters with their defaults
        TStoredProcFunction Body;
        // The body changes the database in one statement (or keeps several whole
        // by itself), so it runs without a transaction or savepoint of its own.
        bool Atomic = false;
    };
    // Registers (or replaces) a procedure.
    static void Register(const QString& AName, std::vector<TProcParam> AParams, TStoredProcFunction ABody,
                         bool AAtomic = false);
    // Removes a procedure; its name answers "does not exist" again.
    static void Unregister(const QString& AName);
    // The procedure of that name (case-insensitive), or none.
    static const Entry* Find(const QString& AName);
    static QStringList Names();
};

class TExtStoredProc {
public:
    // Without a state the procedure runs on the calling thread's default state
    // (which refuses writes). With Prepare the parameters are taken from the
    // procedure's declaration at once (else at the first ExecProc or ParamByName).
    explicit TExtStoredProc(const QString& AProcedureName = QString(), TDbState* AState = nullptr,
                            bool APrepare = true);

    virtual QString ClassName() const { return QStringLiteral("TExtStoredProc"); }
    const QString& StoredProcName() const { return FProcName; }
    void SetStoredProcName(const QString& AName);
    TDbState* State() const { return FState; }
    void SetState(TDbState* AValue) { FState = AValue; }

    bool TraceEnabled = false;
    bool ReconnectEnabled = true;

    TProcParams& Params();
    TProcParam& ParamByName(const QString& AName) { return Params().ParamByName(AName); }
    TCurrency GetParamAsCurrency(const QString& AParam);
    double GetParamAsFloat(const QString& AParam);
    void SetParamAsCurrency(const QString& AParam, const TCurrency& AValue);
    void SetParamAsFloat(const QString& AParam, double AValue);
    // The procedure's ErrorLevel output (0 when it declares none).
    int ErrorLevel();

    // Runs the procedure on the state. Outside a transaction it runs in one of its
    // own; inside the caller's transaction it runs under a savepoint, so a failure
    // undoes only its own work. An atomic procedure runs as it is: outside a
    // transaction its statement is committed at once; inside one a failure undoes
    // its statement, and on PostgreSQL leaves the transaction to be rolled back.
    // Failures are raised with the procedure's name and the statement that failed;
    // a call is never repeated.
    int ExecProc();

    // --- A caller that undoes a failed call itself
    // Set by a caller that already holds a savepoint around the call, or rolls
    // its whole unit of work back when the call fails: inside its transaction the
    // procedure then takes no savepoint of its own, which on a server costs a
    // round trip per call. A failure leaves the procedure's work for the caller
    // to undo.
    void SetUndoneByCaller(bool AValue) { FUndoneByCaller = AValue; }
    bool UndoneByCaller() const { return FUndoneByCaller; }

    // --- A writer that waits its turn
    // Set by a caller whose procedure writes in one statement: outside a
    // transaction it then runs in a unit of work of its own all the same. On
    // SQLite a lone statement only retries the write lock in its busy wait, and
    // writers that begin one after the other can keep it out until its time-out;
    // a unit of work waits its turn among them.
    void SetWriterTurn(bool AValue) { FWriterTurn = AValue; }

    // The rows the last ExecProc returned; null when the procedure returns none.
    const std::shared_ptr<TRowSet>& ResultRows() const { return FParams.ResultRows; }

    // Start and end of the last execution, in local time (kept in UTC, which is
    // cheaper to take on every call).
    QDateTime ExecuteStart() const { return FExecuteStart.toLocalTime(); }
    QDateTime ExecuteEnd() const { return FExecuteEnd.toLocalTime(); }

private:
    const TStoredProcRegistry::Entry& Procedure() const;
    void TraceParams(TProcParams& AParams, bool AInput) const;
    QString FProcName;
    TDbState* FState = nullptr;
    bool FPrepared = false;
    bool FUndoneByCaller = false;
    bool FWriterTurn = false;
    TProcParams FParams;
    QDateTime FExecuteStart;
    QDateTime FExecuteEnd;
};

} // namespace vendrix
