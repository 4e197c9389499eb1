#pragma once
// The unit-of-work protocol over pooled connection states: take a state under the
// calling method's name, in a new transaction; do the work on it; drop it with
// commit on success and roll-back otherwise. Reads outside a unit of work use the
// shared read-only default state.
//
//     TXStateGuard work(QStringLiteral("TFolioMX.Post"));
//     ... queries on work.State() ...
//     work.Commit();      // leaving the scope without Commit rolls back

#include <QString>
#include <QThread>
#include <functional>

namespace vendrix {

class TDbState;

class TXState {
public:
    // A writable state from the pool under AStateName (or AState when given); with
    // AStartTransaction a new transaction is begun (one left open on a given state
    // is logged and rolled back first).
    static TDbState* Get(const QString& AStateName, TDbState* AState = nullptr, bool AStartTransaction = true,
                         bool AReserved = false);
    // The same with a new transaction whose BEGIN is sent to a server just before the
    // unit's first statement (TDbState::BeginTransOnFirstStatement).
    static TDbState* GetBeginningOnFirstStatement(const QString& AStateName, bool AReserved = false);
    // Ends the unit of work: commits (ACommit) or rolls back a writable state's
    // transaction and hands the state back, unless AKeepConnection. A failed commit
    // is rolled back and reported after the state went back.
    static void Drop(TDbState* AState, bool ACommit, bool AKeepConnection = false);
    // Drop without commit for a unit of work that failed: a roll-back that fails
    // too is logged beside the first error and never raised, so the first error is
    // the one the caller passes on.
    static void DropAfterFailure(TDbState* AState, const QString& AMethod) noexcept;
    // The shared read-only state of the calling thread.
    static TDbState* GetDefaultState();
    static bool GetDefaultStateAssigned();
    // Whether the database server is one of the installation's hosting servers
    // ([Hosting] Servers and ServersNO of the connection settings file).
    static bool IsHosted();
    static bool IsHostedNO();
    // Runs AWork, a unit of work of its own (storing an error report, a log), at
    // once, or, where the engine has one writer and the calling thread's own unit
    // of work holds it, as soon as that unit of work is dropped: a second writer
    // on the same thread would only wait for itself. Returns whether it ran now.
    static bool WhenThreadWriterFree(std::function<void()> AWork);
};

// A unit of work that rolls back unless committed.
class TXStateGuard {
public:
    // Without AStartTransaction the state is had and its unit begun later by
    // whoever first needs it (a reservation load begins it once its lock is taken).
    explicit TXStateGuard(const QString& AStateName, bool AReserved = false, bool AStartTransaction = true)
        : FState(TXState::Get(AStateName, nullptr, AStartTransaction, AReserved))
    {
    }
    ~TXStateGuard();
    TXStateGuard(const TXStateGuard&) = delete;
    TXStateGuard& operator=(const TXStateGuard&) = delete;

    TDbState* State() const { return FState; }
    void Commit();
    void Rollback();

private:
    TDbState* FState;
};

// A worker thread that does database work on a state of its own; it neither takes
// nor drops the state.
class TSThread : public QThread {
public:
    explicit TSThread(TDbState* AState) : FState(AState) {}

protected:
    TDbState* FState;
};

} // namespace vendrix
