/*
 * Delivers messages from a subject to its attached observers, on the thread that calls Notify.
 * Each round works on a copy of the list and brackets every delivery with BeginCall and EndCall,
 * which record the observer and thread in FCalls. Detach removes the observer first and then waits
 * on those records, so destroying an observer waits for deliveries on other threads. The
 * broadcaster is one such subject, created on demand until FinalizeBroadcaster runs.
 */
#include "data/Observer.h"

#include "core/OrvantaException.h"

#include <QScopeGuard>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace vendrix {

TqxObserver::~TqxObserver()
{
    SetSubject(nullptr);
}

void TqxObserver::SetSubject(TqxSubject* AValue)
{
    // Setting the same subject again also detaches first, which moves the observer to the end of
    // the notification order.
    if (FSubject)
        FSubject->Detach(this);
    if (AValue)
        AValue->Attach(this);
}

void TqxObserver::Update(int AMsg, void* AData)
{
    if (OnUpdate && !IsUpdating())
        OnUpdate(this, AMsg, AData);
}

void TqxObserver::Call(int AMsg, void* ACaller, const QVariantList& AData)
{
    if (OnCall)
        OnCall(this, AMsg, ACaller, AData);
}

TqxSubject::~TqxSubject()
{
    // Clears each observer's link, so an observer that outlives the subject does not call into it
    // from its own destructor.
    Clear();
}

void TqxSubject::Attach(TqxObserver* AObserver)
{
    if (!AObserver)
        return;
    std::lock_guard lock(FLock);
    // A second attach is ignored, so an observer gets each message once.
    if (std::find(FList.begin(), FList.end(), AObserver) != FList.end())
        return;
    if (AObserver->FSubject && AObserver->FSubject != this)
        AObserver->FSubject->Detach(AObserver);
    FList.push_back(AObserver);
    AObserver->FSubject = this;
}

void TqxSubject::Detach(TqxObserver* AObserver)
{
    if (!AObserver)
        return;
    // The wait below releases one level of this recursive mutex, so the caller must not already
    // hold it, or EndCall on another thread could never get in.
    std::unique_lock lock(FLock);
    const auto it = std::find(FList.begin(), FList.end(), AObserver);
    if (it != FList.end())
        FList.erase(it);
    // An observer attached to another subject stays there: clearing its link
    // would leave that subject holding an observer that no longer knows it.
    if (AObserver->FSubject == this || it != FList.end())
        AObserver->FSubject = nullptr;
    // A call to it on another thread ends first (a call on this thread is the
    // observer detaching itself, or one it makes).
    const std::thread::id self = std::this_thread::get_id();
    // The observer has left the list, so no new call to it can begin. If thread A is inside its
    // handler and thread B detaches it, B waits for A's EndCall; if A detaches it from that
    // handler, the record is A's own and does not block.
    FCallEnded.wait(lock, [this, AObserver, self] {
        return std::none_of(FCalls.begin(), FCalls.end(), [AObserver, self](const TCall& call) {
            return call.Observer == AObserver && call.Thread != self;
        });
    });
}

bool TqxSubject::BeginCall(TqxObserver* AObserver)
{
    std::lock_guard lock(FLock);
    // The pointer comes from a snapshot and may be stale, so it is only compared here. Check and
    // record share one lock, leaving Detach no gap between them.
    if (std::find(FList.begin(), FList.end(), AObserver) == FList.end())
        return false;
    FCalls.push_back({AObserver, std::this_thread::get_id()});
    return true;
}

void TqxSubject::EndCall(TqxObserver* AObserver)
{
    {
        std::lock_guard lock(FLock);
        const std::thread::id self = std::this_thread::get_id();
        const auto it = std::find_if(FCalls.begin(), FCalls.end(), [AObserver, self](const TCall& call) {
            return call.Observer == AObserver && call.Thread == self;
        });
        // Removes a single record: a nested Notify on this thread can have added another for the
        // same observer.
        if (it != FCalls.end())
            FCalls.erase(it);
    }
    // Wakes all waiters, because each may be waiting for a different observer.
    FCallEnded.notify_all();
}

std::unique_ptr<TqxObserver> TqxSubject::CreateAttached(TqxUpdateNotifyEvent AOnUpdate)
{
    auto observer = std::make_unique<TqxObserver>();
    // The handler is set before attaching, since another thread may notify the observer as soon as
    // it is listed.
    observer->OnUpdate = std::move(AOnUpdate);
    Attach(observer.get());
    return observer;
}

std::unique_ptr<TqxObserver> TqxSubject::CreateAttached(TqxCallNotifyEvent AOnCall)
{
    auto observer = std::make_unique<TqxObserver>();
    observer->OnCall = std::move(AOnCall);
    Attach(observer.get());
    return observer;
}

void TqxSubject::Clear()
{
    // Each detach takes the lock itself: a detach that waits for a call on
    // another thread must leave the lock free for that call to end.
    for (std::vector<TqxObserver*> left = Snapshot(); !left.empty(); left = Snapshot())
        Detach(left.back());
}

bool TqxSubject::HasObserver(TqxObserver* AObserver) const
{
    std::lock_guard lock(FLock);
    return std::find(FList.begin(), FList.end(), AObserver) != FList.end();
}

int TqxSubject::Count() const
{
    std::lock_guard lock(FLock);
    return static_cast<int>(FList.size());
}

TqxObserver* TqxSubject::Items(int AIndex) const
{
    std::lock_guard lock(FLock);
    return FList.at(static_cast<size_t>(AIndex));
}

std::vector<TqxObserver*> TqxSubject::Snapshot() const
{
    std::lock_guard lock(FLock);
    return FList;
}

void TqxSubject::Notify(int AMsg, void* AData)
{
    if (!Enabled)
        return;
    // Handlers may attach or detach while the copy is walked; an observer attached during the
    // round first hears the next message.
    const std::vector<TqxObserver*> observers = Snapshot();
    for (size_t i = 0; i < observers.size(); ++i) {
        TqxObserver* observer = observers[i];
        // An observer detached by an earlier one in this round is not called.
        if (!BeginCall(observer))
            continue;
        const auto ended = qScopeGuard([this, observer] { EndCall(observer); });
        try {
            observer->Update(AMsg, AData);
            // A null AData still gives a list of one value, an invalid QVariant.
            observer->Call(AMsg, nullptr, {AData ? QVariant::fromValue(AData) : QVariant()});
        } catch (Exception& e) {
            // The position counts from 0 in the snapshot, including skipped observers: a failure
            // in the third adds "Notify: 2".
            e.SetMessage(QStringLiteral("%1\r%2.Notify: %3").arg(e.Message(), QString::fromLatin1(ClassName())).arg(i));
            throw;
        }
    }
}

void TqxSubject::Notify(int AMsg, void* ACaller, const QVariantList& AData)
{
    if (!Enabled)
        return;
    for (TqxObserver* observer : Snapshot())
        if (BeginCall(observer)) {
            const auto ended = qScopeGuard([this, observer] { EndCall(observer); });
            observer->Call(AMsg, ACaller, AData);
        }
}

void TqxObservers::Remove(TqxObserver* AObserver)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [AObserver](const auto& item) { return item.get() == AObserver; });
    // Erasing destroys the observer, whose destructor detaches it from its subject.
    if (it != FItems.end())
        FItems.erase(it);
}

namespace {
std::mutex broadcasterLock;
TOrvantaBroadcaster* broadcaster = nullptr;
std::atomic<bool> broadcasterFinalized{false};
} // namespace

TOrvantaObserver::TOrvantaObserver()
{
    if (TOrvantaBroadcaster* b = GetBroadcaster())
        b->Attach(this);
}

TOrvantaBroadcaster* GetBroadcaster()
{
    std::lock_guard lock(broadcasterLock);
    if (!broadcaster && !broadcasterFinalized)
        broadcaster = new TOrvantaBroadcaster();
    return broadcaster;
}

bool BroadcasterAvailable()
{
    // True even before the broadcaster has been created.
    return !broadcasterFinalized;
}

void FinalizeBroadcaster()
{
    TOrvantaBroadcaster* instance = nullptr;
    {
        std::lock_guard lock(broadcasterLock);
        instance = broadcaster;
        broadcaster = nullptr;
        broadcasterFinalized = true;
    }
    // Deleted outside broadcasterLock: detaching can wait for a handler on another thread, and
    // that handler may need the lock in GetBroadcaster.
    delete instance;
}

void RestartBroadcasterForTests()
{
    FinalizeBroadcaster();
    broadcasterFinalized = false;
}

} // namespace vendrix
