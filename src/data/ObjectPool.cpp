/*
 * Hands out process-wide objects through the nexus and reusable items through keyed collections. A
 * caller passes a key to TPoolableCollection::Get, which marks a matching item in use or returns
 * nullptr; in the second case the caller gives the same key and a new item to Create. Return only
 * changes the state held in the item's key, so the item stays in its collection for the next
 * match. The pool is itself a nexus component and is freed by DoneNexus. The collection methods
 * take no lock, so threads that share a collection must serialise their calls.
 */
#include "data/ObjectPool.h"

#include <algorithm>
#include <atomic>
#include <shared_mutex>

// ------------------------------------------------------------------------ nexus

namespace {
std::mutex nexusLock;
TNexus* nexus = nullptr;
std::atomic<bool> nexusDestroyed{false};
// Held shared by clean-ups of other threads, exclusively while the nexus is freed.
std::shared_mutex nexusLifetime;
} // namespace

TNexus::~TNexus()
{
    // Last created first: later components may use earlier ones while they go.
    while (!FComponents.empty())
        FComponents.pop_back();
}

TComponent* TNexus::FindComponentLocked(const QString& name) const
{
    for (const auto& c : FComponents)
        if (c->Name() == name)
            return c.get();
    return nullptr;
}

TComponent& TNexus::AddLocked(std::unique_ptr<TComponent> component)
{
    FComponents.push_back(std::move(component));
    // The reference stays valid when the vector grows, because only the owning pointers move, not
    // the components.
    return *FComponents.back();
}

TComponent* TNexus::FindComponent(const QString& name) const
{
    std::lock_guard lock(FLock);
    return FindComponentLocked(name);
}

TComponent& TNexus::Add(std::unique_ptr<TComponent> component)
{
    std::lock_guard lock(FLock);
    return AddLocked(std::move(component));
}

TNexus& GetNexus()
{
    // Held across both the check and the creation, so two first callers cannot each build a nexus.
    std::lock_guard lock(nexusLock);
    if (nexusDestroyed)
        throw EOrvantaException(QStringLiteral("Context"), QStringLiteral("InitNexus_"),
                                QStringLiteral("Singleton Nexus is by design after destruction inaccessible. "
                                               "Use it before or postpone destruction."));
    if (!nexus)
        nexus = new TNexus();
    return *nexus;
}

bool NexusDestroyed()
{
    return nexusDestroyed;
}

bool WithLiveNexus(const std::function<void()>& AWork)
{
    // Never waits: the freeing may itself wait for this thread's end.
    std::shared_lock life(nexusLifetime, std::try_to_lock);
    if (!life.owns_lock() || nexusDestroyed)
        return false;
    // The shared lock is held while AWork runs, which makes DoneNexus wait for it. AWork must
    // therefore not call DoneNexus itself.
    AWork();
    return true;
}

void DoneNexus()
{
    std::unique_lock life(nexusLifetime);
    TNexus* instance = nullptr;
    {
        std::lock_guard lock(nexusLock);
        instance = nexus;
        nexus = nullptr;
        nexusDestroyed = true;
    }
    delete instance;
}

void RestartNexusForTests()
{
    // DoneNexus sets the flag, so it can be cleared only afterwards.
    DoneNexus();
    nexusDestroyed = false;
}

// --------------------------------------------------------------------- pool keys

TPoolMeta::TPoolMeta(const QString& AInstanceName)
{
    SetInUse(true, AInstanceName);
}

// A singleton keeps the first name it gets, while a range item takes the requested name on each
// reservation. For a range item "R", release gives "R/"; reserving it again as "R" stores "R/" as
// the old name and sets "R". An empty name never replaces an existing one.
void TPoolMeta::SetInUse(bool AInUse, const QString& AInstanceName)
{
    const bool old = FInUse;
    if (!IsSharedSingleton())
        FInUse = AInUse;
    else
        FInUse = true; // a shared single instance stays in use for ever
    const bool rename = (FInstanceName.isEmpty() && !AInstanceName.isEmpty())
                        || (!IsSingleton() && !AInstanceName.isEmpty() && FInUse);
    if (rename) {
        FInstanceNameOld = FInstanceName;
        FInstanceName = AInstanceName;
    }
    // Only a real change of state is stamped. For a range this can run the keep-period handler,
    // which still sees the name without the slash added below.
    if (FInUse != old)
        SetStateChanged(QDateTime::currentDateTimeUtc());
    if (IsRange() && !FInUse)
        FInstanceName += QLatin1Char('/');
}

bool TPoolMeta::Differs(const TPoolMeta& other) const
{
    if (FInstanceName != other.FInstanceName)
        return true;
    return IsRange() == other.IsRange();
}

bool TPoolMeta::MatchesParams(const TPoolMeta& other) const
{
    return Params == other.Params;
}

// Called on the pooled item's key with the requested key as other. The order of the tests matters:
// a shared request is served even while the item is in use, a free item serves any request with
// equal Params, and an item in use raises for a reserved request but gives false for a range, so
// that the search goes on.
bool TPoolMeta::Matches(const TPoolMeta& other) const
{
    if (!MatchesParams(other))
        return false;
    if (other.IsSharedSingleton())
        return true;
    if (!FInUse)
        return true;
    if (other.IsSingleton())
        throw ERangeError(QStringLiteral("%1.Equals Reserved item is in use: PoolItemMetaClass = %2\r"
                                         "New Item: InstanceName=%3\rPool Item located: InstanceName=%4; InUse=%5")
                              .arg(ClassName(), other.ClassName(), FInstanceName, other.FInstanceName)
                              .arg(other.FInUse ? 1 : 0));
    return false;
}

TPoolMetaSingleton::TPoolMetaSingleton(const QString& AInstanceName, bool AShared)
    : TPoolMeta(QString()), Shared(AShared)
{
    // The base constructor cannot reach this class's overrides, so it is given an empty name and
    // the real one is set here, once Shared is initialised and IsSingleton answers for this class.
    SetInUse(true, AInstanceName);
}

bool TPoolMetaSingleton::Matches(const TPoolMeta& other) const
{
    if (!other.IsSingleton() || other.InstanceName() != InstanceName())
        return false;
    return TPoolMeta::Matches(other);
}

TPoolMetaRange::TPoolMetaRange(const QString& ARangeName, int AMaxCount, bool ARecyclable, int AMinPeriodKeep,
                               int AMaxPeriodExpire)
    : TPoolMeta(QString()), MaxCount(AMaxCount), Recyclable(ARecyclable), MinPeriodKeep(AMinPeriodKeep),
      MaxPeriodExpire(AMaxPeriodExpire)
{
    SetInUse(true, ARangeName);
}

bool TPoolMetaRange::Matches(const TPoolMeta& other) const
{
    // The range name is not compared; among range keys, Params decide which items are
    // interchangeable.
    if (!other.IsRange())
        return false;
    return TPoolMeta::Matches(other);
}

void TPoolMetaRange::SetStateChanged(const QDateTime& when)
{
    // Stamped first, so the handler reads the new time from the key it is given.
    TPoolMeta::SetStateChanged(when);
    if (Recyclable && OnRangeMinPeriodKeepEvent)
        OnRangeMinPeriodKeepEvent(this);
}

std::unique_ptr<TPoolMetaSingleton> TPoolMetaFactory::Singleton(const QString& AInstanceName, bool AShared)
{
    if (AInstanceName.isEmpty())
        throw EOrvantaException(QStringLiteral("TPoolMetaFactory"), QStringLiteral("Singleton"),
                                QStringLiteral("Singleton items have to be marked with a unique identifier name."));
    return std::make_unique<TPoolMetaSingleton>(AInstanceName, AShared);
}

std::unique_ptr<TPoolMetaRange> TPoolMetaFactory::Range(const QString& ARangeName, int AMaxCount, bool ARecyclable,
                                                        int AMinPeriodKeep, int AMaxPeriodExpire)
{
    const QString cls = QStringLiteral("TPoolMetaFactory");
    const QString method = QStringLiteral("Range");
    if (AMaxCount == 1 || AMaxCount < 0)
        throw EOrvantaException(cls, method, QStringLiteral("Range can be 0 or >1. For one instance use Singleton."));
    if ((AMinPeriodKeep > 0 || AMaxPeriodExpire > 0) && !ARecyclable)
        throw EOrvantaException(cls, method, QStringLiteral("Periods can only be used with Recyclable."));
    // Equal periods are refused too: keep 5 with expire 5 raises, expire 6 passes. An expire
    // period of 0 skips this test.
    if (AMaxPeriodExpire > 0 && AMaxPeriodExpire <= AMinPeriodKeep)
        throw EOrvantaException(cls, method,
                                QStringLiteral("Expired items can not be defined with value less then minimum period "
                                               "to keep value."));
    return std::make_unique<TPoolMetaRange>(ARangeName, AMaxCount, ARecyclable, AMinPeriodKeep, AMaxPeriodExpire);
}

// ------------------------------------------------------------------ collections

int TPoolableCollection::IndexOfMeta(const TPoolMeta& AMeta) const
{
    // Searches from the newest item. With range items free, free, in use and equal Params, the
    // result is 1. An exception from Matches ends the search.
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[static_cast<size_t>(i)]->PoolMeta().Matches(AMeta))
            return i;
    return -1;
}

bool TPoolableCollection::CanCreate(const TPoolMeta& AMeta) const
{
    if (!AMeta.NeedsUniqueCheck())
        return true;
    for (const auto& item : FItems)
        if (!item->PoolMeta().Differs(AMeta))
            return false;
    return true;
}

TPoolableItem* TPoolableCollection::Get(std::unique_ptr<TPoolMeta>& key)
{
    try {
        if (!key->IsValid())
            throw EOrvantaException(ClassName(), QStringLiteral("Get"),
                                    QStringLiteral("Invalid Pool Meta Data! Validation failed"));
        const int index = IndexOfMeta(*key);
        if (index >= 0) {
            TPoolableItem* item = FItems[static_cast<size_t>(index)].get();
            // The key is released only after its name has been read here.
            item->PoolMeta().SetInUse(true, key->InstanceName());
            key.reset();
            return item;
        }
        // Reached only when nothing matched, so a full collection can still hand out its existing
        // items. With capacity 2 and two counted items, a third counted key raises; a key that
        // takes no place passes.
        const auto counted = [this](const auto& item) { return CountsAgainstCapacity(item->PoolMeta()); };
        if (!UnlimitedCapacity && CountsAgainstCapacity(*key)
            && std::count_if(FItems.begin(), FItems.end(), counted) >= FCapacity)
            throw ERangeError(QStringLiteral("%1.Get: Capacity range overflow: Capacity = %2. by PoolMetaClass = '%3' "
                                             "and item '%4'.\rItems in pool collection: %5.")
                                  .arg(ClassName())
                                  .arg(FCapacity)
                                  .arg(key->ClassName(), key->InstanceName(), CollectItemNamesAsCSV()));
        return nullptr;
    } catch (Exception& e) {
        key.reset();
        e.SetMessage(QStringLiteral("TPoolableCollection.Get: ") + e.Message());
        // Rethrows the same exception object, so the caller gets the prefixed message with the
        // original type.
        throw;
    }
}

TPoolableItem& TPoolableCollection::Create(std::unique_ptr<TPoolableItem> item, std::unique_ptr<TPoolMeta> key)
{
    if (!CanCreate(*key))
        throw ERangeError(QStringLiteral("%1.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = '%2'")
                              .arg(item->ClassName(), key->ClassName()));
    // The key must be in place before the item joins the list, since searches dereference the key
    // of each listed item. IDs start at 1 and are not reused after Remove.
    item->FMeta = std::move(key);
    item->FID = FNextID++;
    item->FCollection = this;
    FItems.push_back(std::move(item));
    return *FItems.back();
}

void TPoolableCollection::Return(TPoolableItem* AItem)
{
    // The item is not destroyed, and a shared singleton remains in use even after this call.
    if (AItem)
        AItem->PoolMeta().SetInUse(false, QString());
}

void TPoolableCollection::Remove(TPoolableItem* AItem)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
        if (it->get() == AItem) {
            // Erasing destroys the item and invalidates the iterator, so the loop must end here.
            FItems.erase(it);
            return;
        }
    }
}

QString TPoolableCollection::CollectItemNamesAsCSV() const
{
    QStringList names;
    for (const auto& item : FItems)
        names << item->PoolMeta().InstanceName();
    return names.join(QStringLiteral(", "));
}

TPool::~TPool()
{
    // Frees the newest collection first, an order the vector's own destructor does not promise.
    while (!FList.empty())
        FList.pop_back();
}

void TPool::Return(TPoolableItem* AItem)
{
    if (AItem && AItem->Collection())
        AItem->Collection()->Return(AItem);
}

TPool& GetPoolSingleton()
{
    // The lookup name must equal the one TPool's constructor sets; otherwise each call would miss
    // the existing pool and add another.
    return GetNexus().FindOrCreate<TPool>(QStringLiteral("TPool_Singleton"), [] { return std::make_unique<TPool>(); });
}
