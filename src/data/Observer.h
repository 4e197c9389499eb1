#pragma once
// A small observer pattern: a subject sends integer messages with a pointer (or a
// list of values) to the observers attached to it. One process-wide subject, the
// broadcaster, carries notices between parts of the system that do not know each
// other (40: a connection state is reconnecting, 41: a new pooled state was taken,
// 42: the state pool is going, 51: a receipt was committed).

#include <QVariantList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vendrix {

class TqxSubject;
class TqxObserver;

using TqxUpdateNotifyEvent = std::function<void(TqxObserver* Sender, int Msg, void* Data)>;
using TqxCallNotifyEvent = std::function<void(TqxObserver* Sender, int Msg, void* Caller, const QVariantList& Data)>;

// Broadcaster messages with a fixed meaning.
enum TBroadcastMessage : int {
    bmStateReconnecting = 40,  // data: the TDbState
    bmStateTaken = 41,         // data: the TDbState
    bmStatePoolDestroyed = 42, // data: the TStateCollection
    bmReceiptCommitted = 51    // data: the TReceiptMX of the receipt committed
};

class TqxObserver {
public:
    TqxObserver() = default;
    virtual ~TqxObserver();
    TqxObserver(const TqxObserver&) = delete;
    TqxObserver& operator=(const TqxObserver&) = delete;

    TqxSubject* Subject() const { return FSubject; }
    // Detaches from the former subject first, then attaches to Value (if any).
    void SetSubject(TqxSubject* AValue);

    TqxUpdateNotifyEvent OnUpdate;
    TqxCallNotifyEvent OnCall;

    // While updating, OnUpdate stays silent; OnCall still runs.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate()
    {
        if (FUpdateCount > 0)
            --FUpdateCount;
    }
    bool IsUpdating() const { return FUpdateCount > 0; }

    virtual void Update(int AMsg, void* AData);
    virtual void Call(int AMsg, void* ACaller, const QVariantList& AData);

private:
    friend class TqxSubject;
    TqxSubject* FSubject = nullptr;
    int FUpdateCount = 0;
};

class TqxSubject {
public:
    TqxSubject() = default;
    virtual ~TqxSubject();
    TqxSubject(const TqxSubject&) = delete;
    TqxSubject& operator=(const TqxSubject&) = delete;

    bool Enabled = true;

    void Attach(TqxObserver* AObserver);
    void Detach(TqxObserver* AObserver);
    // The caller owns the observer.
    std::unique_ptr<TqxObserver> CreateAttached(TqxUpdateNotifyEvent AOnUpdate);
    std::unique_ptr<TqxObserver> CreateAttached(TqxCallNotifyEvent AOnCall);
    void Clear();
    bool HasObserver(TqxObserver* AObserver) const;
    int Count() const;
    TqxObserver* Items(int AIndex) const;

    // Sends Msg to every observer in attachment order: Update, then Call with Data
    // as the single value. An observer's error stops the notification and reaches
    // the sender with "\r<class>.Notify: <position>" added to its message.
    void Notify(int AMsg, void* AData);
    // Sends Msg to every observer's Call only; errors pass unchanged.
    void Notify(int AMsg, void* ACaller, const QVariantList& AData);

protected:
    virtual const char* ClassName() const { return "TqxSubject"; }

private:
    std::vector<TqxObserver*> Snapshot() const;
    // A call to AObserver begins if it is still attached; EndCall ends it.
    bool BeginCall(TqxObserver* AObserver);
    void EndCall(TqxObserver* AObserver);

    // Observers attach and notices are sent from several threads (every connection
    // state reports its reconnects); the list is guarded, observers are called
    // outside the lock. A detach waits while another thread is calling that
    // observer, so an observer never goes away in the middle of its call.
    struct TCall {
        TqxObserver* Observer;
        std::thread::id Thread;
    };
    mutable std::recursive_mutex FLock;
    std::condition_variable_any FCallEnded;
    std::vector<TqxObserver*> FList;
    std::vector<TCall> FCalls;
};

// A plain owning list of observers.
class TqxObservers {
public:
    void Add(std::unique_ptr<TqxObserver> AObserver) { FItems.push_back(std::move(AObserver)); }
    void Remove(TqxObserver* AObserver);
    TqxObserver* GetItem(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TqxObserver>> FItems;
};

class TOrvantaBroadcaster : public TqxSubject {
protected:
    const char* ClassName() const override { return "TOrvantaBroadcaster"; }
};

// An observer that attaches itself to the broadcaster (stays detached once the
// broadcaster is gone).
class TOrvantaObserver : public TqxObserver {
public:
    TOrvantaObserver();
};

// The process-wide broadcaster: created on first use, none after FinalizeBroadcaster.
TOrvantaBroadcaster* GetBroadcaster();
bool BroadcasterAvailable();
// Shutdown: frees the broadcaster (detaching every observer); later calls of
// GetBroadcaster give none.
void FinalizeBroadcaster();
// Tests only: allows a new broadcaster after FinalizeBroadcaster.
void RestartBroadcasterForTests();

} // namespace vendrix
