#pragma once
// The pool of connection states. It hands out the shared read-only default state
// that reads use and named writable states for units of work (reused when free),
// at most 30 connections in all. A connection belongs to the thread that opened it,
// so states are pooled per thread: a thread never receives another thread's
// connection, and a thread's connections are closed when it ends.

#include "data/DbUser.h"
#include "data/PoolMeta.h"
#include "data/PoolableCollection.h"
#include "data/PoolableItem.h"

#include <functional>
#include <memory>
#include <mutex>

namespace vendrix {

class TDbState;
enum TDbAccessProviderType : int;

class TStateItem : public TPoolableItem {
public:
    explicit TStateItem(std::unique_ptr<TDbState> AState);
    ~TStateItem() override;
    TDbState* DbState() const { return FState.get(); }
    QString ClassName() const override { return QStringLiteral("TStateItem"); }

    // Its holder keeps it for long (a window's whole life) and lends it, while it
    // is outside a transaction, to the short units of work of its thread.
    bool Lendable = false;
    // The units of work it is lent to now.
    int Loans = 0;
    // A unit it was lent to changed its session (a lock time-out): the next loan
    // brings it back to the defaults.
    bool LoanChangedSession = false;

private:
    std::unique_ptr<TDbState> FState;
};

class TStateCollection : public TPoolableCollection {
public:
    static constexpr int Capacity = 30;
    TStateCollection();
    ~TStateCollection() override;

    TDbUserCollection& DBUserList();
    bool SingleUserMode = false;
    std::function<void(TDbState*)> OnDefaultStateConnect;

    // The read-only default state of the calling thread.
    TDbState* Get(TDbAccessProviderType AProvider, bool AWithPut);
    // A writable state under a name: with AReserved the one dedicated state of that
    // name, otherwise any free state of this thread with the same connection.
    TDbState* Get(const QString& AName, bool AReserved, TDbAccessProviderType AProvider);
    // A state for a key made by Read, Reserve or Write.
    TDbState* Get(std::unique_ptr<TPoolMeta> AItemMeta, TDbAccessProviderType AProvider, bool ANotify);
    // Takes a state back; refused while it is in a transaction. A lent state goes
    // back to its holder. On a server, a state that goes back while another
    // writable state of the thread stays connected is disconnected: a thread
    // keeps at most one idle server connection for its units of work.
    void Return(TDbState* AState);
    // AState, held by its taker for long outside a transaction, serves a unit of
    // work of its thread that finds no free state (instead of a connection of the
    // unit's own) while it is outside a transaction and its lock time-out is the
    // default. Its holder must not end a unit of work it did not begin.
    void LendWhileIdle(TDbState* AState);

    // Switches the current connection set, and every pooled state, to the user's
    // own database login (at most two states may be pooled).
    void UpdateSystemUser(const QString& AUserName);
    void Init();
    void Init(TPoolType APoolType, const QString& AConnectionString);
    std::unique_ptr<TPoolMeta> Read(const QString& AServerName, const QString& ADatabaseName, const QString& AUser_Name,
                                    const QString& APassword);
    std::unique_ptr<TPoolMeta> Reserve(const QString& AInstanceName, const QString& AServerName,
                                       const QString& ADatabaseName, const QString& AUser_Name,
                                       const QString& APassword);
    std::unique_ptr<TPoolMeta> Write(const QString& AUsedByName, const QString& AServerName,
                                     const QString& ADatabaseName, const QString& AUser_Name, const QString& APassword);

    // The writable state of the calling thread that is inside a transaction, or
    // none. On SQLite it holds the database's only write lock, so no other
    // connection can write until it ends.
    TDbState* ThreadWriterInTransaction();

    // Closes and removes the states of a thread that ends.
    void ReleaseThread(int AThreadNo);
    QString ClassName() const override { return QStringLiteral("TStateCollection"); }

protected:
    // Every thread that reads has its own read-only state: those do not take the
    // places that units of work need.
    bool CountsAgainstCapacity(const TPoolMeta& AMeta) const override;
    // A free state that kept its connection serves before one that closed it.
    bool Ready(const TPoolableItem& AItem) const override;

private:
    TStateItem& CreateItem(std::unique_ptr<TPoolMeta> AKey);
    void PrepareState(TDbState* AState);
    void AssignDbUserParams(TPoolMeta& AMeta, TDbAccessProviderType AProvider);
    TDbState* GetLocked(std::unique_ptr<TPoolMeta> AKey, const QString& AName, bool ANotify, bool ALoan = false);
    TStateItem* IdleLendable(const TPoolMeta& AKey);
    // Whether another connected writer of the item's thread serves its next unit
    // of work: a free one, or one its holder lends.
    bool OtherWriterServes(const TStateItem& AItem);

    std::recursive_mutex FLock;
    std::unique_ptr<TDbUserCollection> FDBUserList;
};

// The pool of this process; none after shutdown.
TStateCollection* GetStateCollection();
// A number for the calling thread, unique for the process's lifetime.
int CurrentThreadNo();
// Closes the calling thread's connections now, as its end does: a thread that
// idles long between its pieces of work holds none meanwhile, and its next
// statement opens one again.
void ReleaseThisThreadsConnections();

} // namespace vendrix
