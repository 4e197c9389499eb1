/*
 * Takes connection states from the pool, begins transactions on them and ends them again, so that
 * a unit of work runs between Get and Drop. TXStateGuard wraps the pair: its constructor takes the
 * state, and Commit, Rollback or the destructor drops it. Drop also runs the work that
 * WhenThreadWriterFree set aside in a list kept per thread, so that work waits for a writable
 * state to be dropped on the same thread. Taking a state without a pool raises, while dropping one
 * without a pool just skips the return.
 */
#include "data/XState.h"

#include "core/OrvantaException.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/StatePool.h"

namespace vendrix {

namespace {

TStateCollection& Pool()
{
    TStateCollection* pool = GetStateCollection();
    if (!pool)
        throw EOrvantaException(QStringLiteral("TXState"), QStringLiteral("Get"),
                                QStringLiteral("The connection pool is gone (the program is shutting down)"));
    return *pool;
}

bool HostedIn(const QString& AList)
{
    // An empty server name has to answer false by itself, because contains() finds an empty string
    // in every list.
    const QString server = TXState::GetDefaultState()->GetServerName().toUpper();
    return !server.isEmpty() && AList.toUpper().contains(server);
}

// Work that waits for the thread's unit of work to end.
thread_local std::vector<std::function<void()>> waitingForWriter;

// Runs the waiting work once the thread holds no writer in a transaction.
void RunWaitingWork()
{
    if (waitingForWriter.empty())
        return;
    TStateCollection* pool = GetStateCollection();
    if (pool && pool->ThreadWriterInTransaction())
        return;
    std::vector<std::function<void()>> work;
    // The list is emptied before the first item runs: an item may take and drop a state of its
    // own, which calls this function again, and must then find nothing left to run twice.
    work.swap(waitingForWriter);
    for (auto& item : work) {
        try {
            item();
        } catch (const std::exception& e) {
            DataLogError(QStringLiteral("TXState.WhenThreadWriterFree"), QString::fromUtf8(e.what()));
        }
    }
}

} // namespace

bool TXState::WhenThreadWriterFree(std::function<void()> AWork)
{
    TStateCollection* pool = GetStateCollection();
    TDbState* writer = pool ? pool->ThreadWriterInTransaction() : nullptr;
    // Only an in-process engine makes the work wait. Otherwise, or with no pool at all, it runs
    // here and its exceptions reach the caller; standard exceptions of work that waited are logged
    // instead.
    if (writer && writer->Dialect().InProcess()) {
        waitingForWriter.push_back(std::move(AWork));
        return false;
    }
    AWork();
    return true;
}

namespace {

TDbState* GetAndBegin(const QString& AStateName, TDbState* AState, bool AReserved, void (TDbState::*ABegin)())
{
    TDbState* state = AState ? AState : Pool().Get(AStateName, AReserved, daptDbx);
    if (ABegin) {
        if (state->InTransaction()) {
            const TPoolMeta* meta = state->PoolStateItem ? &state->PoolStateItem->PoolMeta() : nullptr;
            DataLogError(QStringLiteral("TXState.Get"),
                         QStringLiteral("TXState.Get State.InTransaction discovered (indicates this state was dropped "
                                        "but used afterwards)!"),
                         QStringLiteral("StateNameOld;StateNameNew"),
                         {meta ? meta->InstanceNameOld() : QString(), meta ? meta->InstanceName() : QString()});
            state->RollBack();
        }
        try {
            (state->*ABegin)();
        } catch (...) {
            // A state taken here goes back when the begin fails, as the caller never receives it;
            // a state passed in stays with its caller.
            if (!AState)
                Pool().Return(state);
            throw;
        }
    }
    return state;
}

} // namespace

TDbState* TXState::Get(const QString& AStateName, TDbState* AState, bool AStartTransaction, bool AReserved)
{
    return GetAndBegin(AStateName, AState, AReserved, AStartTransaction ? &TDbState::BeginTrans : nullptr);
}

TDbState* TXState::GetBeginningOnFirstStatement(const QString& AStateName, bool AReserved)
{
    return GetAndBegin(AStateName, nullptr, AReserved, &TDbState::BeginTransOnFirstStatement);
}

void TXState::Drop(TDbState* AState, bool ACommit, bool AKeepConnection)
{
    if (!AState)
        return;
    // For a read-only state ACommit and AKeepConnection have no effect, and waiting work is not
    // started, since no writer was released.
    if (!AState->Writeable()) {
        if (AState->PoolStateItem && AState->PoolStateItem->PoolMeta().IsSharedSingleton())
            if (TStateCollection* pool = GetStateCollection())
                pool->Return(AState);
        return;
    }
    // The error is held until the end, so that after a failed commit the state still goes back and
    // the waiting work still runs.
    std::exception_ptr failure;
    if (AState->InTransaction()) {
        try {
            if (ACommit)
                AState->Commit();
            else
                AState->RollBack();
        } catch (...) {
            failure = std::current_exception();
            // Nothing of a unit of work that failed to commit may stay behind.
            try {
                AState->RollBack();
            } catch (...) {
            }
        }
    }
    if (!AKeepConnection)
        if (TStateCollection* pool = GetStateCollection())
            pool->Return(AState);
    // Stands after the end of this unit's transaction; another writer of the thread that is still
    // in a transaction keeps the work waiting.
    RunWaitingWork();
    if (failure)
        std::rethrow_exception(failure);
}

void TXState::DropAfterFailure(TDbState* AState, const QString& AMethod) noexcept
{
    try {
        Drop(AState, false);
    } catch (const std::exception& e) {
        try {
            DataLogError(
                AMethod,
                QStringLiteral("The roll-back after the error failed too: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
        }
    } catch (...) {
    }
}

TDbState* TXState::GetDefaultState()
{
    return Pool().Get(daptDbx, true);
}

bool TXState::GetDefaultStateAssigned()
{
    TStateCollection* pool = GetStateCollection();
    return pool && pool->Get(daptDbx, false) != nullptr;
}

bool TXState::IsHosted()
{
    return HostedIn(
        GetDefaultState()->GetServiceParam(QStringLiteral("Hosting"), QStringLiteral("Servers"), QString()));
}

bool TXState::IsHostedNO()
{
    return HostedIn(
        GetDefaultState()->GetServiceParam(QStringLiteral("Hosting"), QStringLiteral("ServersNO"), QString()));
}

TXStateGuard::~TXStateGuard()
{
    if (!FState)
        return;
    TXState::DropAfterFailure(FState, QStringLiteral("TXStateGuard.Rollback"));
}

void TXStateGuard::Commit()
{
    TDbState* state = FState;
    // Cleared before Drop, which may raise a failed commit: the destructor then finds no state and
    // does not drop it a second time. A second Commit passes null, which Drop ignores.
    FState = nullptr;
    TXState::Drop(state, true);
}

void TXStateGuard::Rollback()
{
    TDbState* state = FState;
    FState = nullptr;
    TXState::Drop(state, false);
}

} // namespace vendrix
