#pragma once
// Process-wide objects and pools.
//
// The nexus owns the objects that exist once per process (the state pool, shared
// business objects, observers) under fixed names and frees them at shutdown, after
// which it refuses to hand anything out. The object pool keeps collections of
// pooled items identified by keys: a reserved single instance (one user at a time),
// a shared single instance (any number of users), or one of a range of
// interchangeable instances.

#include "core/OrvantaException.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

// The platform's range error, raised by pools for capacity and reservation clashes.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// An object owned by the nexus under a name.
class TComponent {
public:
    explicit TComponent(const QString& name) : FName(name) {}
    virtual ~TComponent() = default;
    const QString& Name() const { return FName; }

private:
    QString FName;
};

// Wraps a plain object so that the nexus can own it.
template <typename T>
class TObjectComponent : public TComponent {
public:
    TObjectComponent(const QString& name, std::unique_ptr<T> item) : TComponent(name), Item(std::move(item)) {}
    std::unique_ptr<T> Item;
};

class TNexus {
public:
    TComponent* FindComponent(const QString& name) const;
    // Takes ownership; the component is found again by its name.
    TComponent& Add(std::unique_ptr<TComponent> component);
    // The component of that name, created by create() when missing (under the lock).
    template <typename T>
    T& FindOrCreate(const QString& name, const std::function<std::unique_ptr<T>()>& create)
    {
        std::lock_guard lock(FLock);
        if (TComponent* found = FindComponentLocked(name))
            return dynamic_cast<T&>(*found);
        return dynamic_cast<T&>(AddLocked(create()));
    }
    ~TNexus();

private:
    TComponent* FindComponentLocked(const QString& name) const;
    TComponent& AddLocked(std::unique_ptr<TComponent> component);
    mutable std::recursive_mutex FLock;
    std::vector<std::unique_ptr<TComponent>> FComponents;
};

// The nexus, created on first use; raises after DoneNexus.
TNexus& GetNexus();
bool NexusDestroyed();
// Runs AWork unless the nexus is gone or going: a clean-up at a thread's end that
// touches pooled objects never runs while DoneNexus frees them. True when it ran.
bool WithLiveNexus(const std::function<void()>& AWork);
// Shutdown: frees the nexus and everything it owns, last created first.
void DoneNexus();
// Tests only: frees the nexus and allows a new one.
void RestartNexusForTests();

// ------------------------------------------------------------------ pool keys

class TPoolMeta {
public:
    explicit TPoolMeta(const QString& AInstanceName);
    virtual ~TPoolMeta() = default;

    bool InUse() const { return FInUse; }
    const QDateTime& StateChanged() const { return FStateChanged; }
    const QString& InstanceName() const { return FInstanceName; }
    const QString& InstanceNameOld() const { return FInstanceNameOld; }
    // name=value lines that must be equal (same lines, same order) for keys to match.
    QStringList Params;

    virtual bool Differs(const TPoolMeta& other) const;
    // Whether this key (of a pooled item) serves the requested key; raises when a
    // reserved key is requested while its item is in use.
    virtual bool Matches(const TPoolMeta& other) const;
    virtual bool NeedsUniqueCheck() const = 0;
    virtual bool IsValid() const = 0;
    virtual void SetStateChanged(const QDateTime& when) { FStateChanged = when; }
    void SetInUse(bool AInUse, const QString& AInstanceName);

    virtual bool IsRange() const { return false; }
    virtual bool IsSharedSingleton() const { return false; }
    virtual bool IsSingleton() const { return false; }
    virtual QString ClassName() const = 0;

protected:
    bool MatchesParams(const TPoolMeta& other) const;

private:
    bool FInUse = false;
    QDateTime FStateChanged;
    QString FInstanceName;
    QString FInstanceNameOld;
};

class TPoolMetaSingleton : public TPoolMeta {
public:
    TPoolMetaSingleton(const QString& AInstanceName, bool AShared);
    bool Shared;
    bool Matches(const TPoolMeta& other) const override;
    bool NeedsUniqueCheck() const override { return !Shared; }
    bool IsValid() const override { return !InstanceName().isEmpty(); }
    bool IsSharedSingleton() const override { return Shared; }
    bool IsSingleton() const override { return true; }
    QString ClassName() const override { return QStringLiteral("TPoolMetaSingleton"); }
};

class TPoolMetaRange : public TPoolMeta {
public:
    TPoolMetaRange(const QString& ARangeName, int AMaxCount, bool ARecyclable, int AMinPeriodKeep,
                   int AMaxPeriodExpire);
    int MaxCount;
    bool Recyclable;
    int MinPeriodKeep;
    int MaxPeriodExpire;
    std::function<void(TPoolMetaRange*)> OnRangeMaxCountEvent;
    std::function<void(TPoolMetaRange*)> OnRangeMaxPeriodExpireEvent;
    std::function<void(TPoolMetaRange*)> OnRangeMinPeriodKeepEvent;

    bool Matches(const TPoolMeta& other) const override;
    bool NeedsUniqueCheck() const override { return true; }
    bool IsValid() const override { return true; }
    bool IsRange() const override { return true; }
    void SetStateChanged(const QDateTime& when) override;
    QString ClassName() const override { return QStringLiteral("TPoolMetaRange"); }
};

class TPoolMetaFactory {
public:
    static std::unique_ptr<TPoolMetaSingleton> Singleton(const QString& AInstanceName, bool AShared);
    static std::unique_ptr<TPoolMetaRange> Range(const QString& ARangeName, int AMaxCount, bool ARecyclable,
                                                 int AMinPeriodKeep, int AMaxPeriodExpire);
};

// ---------------------------------------------------------------- collections

class TPoolableCollection;

class TPoolableItem {
public:
    TPoolableItem() = default;
    virtual ~TPoolableItem() = default;
    TPoolMeta& PoolMeta() const { return *FMeta; }
    // A number unique within the collection.
    int ID() const { return FID; }
    TPoolableCollection* Collection() const { return FCollection; }
    virtual QString ClassName() const { return QStringLiteral("TPoolableItem"); }

private:
    friend class TPoolableCollection;
    std::unique_ptr<TPoolMeta> FMeta;
    int FID = 0;
    TPoolableCollection* FCollection = nullptr;
};

class TPoolableCollection {
public:
    explicit TPoolableCollection(int capacity) : FCapacity(capacity) {}
    virtual ~TPoolableCollection() = default;
    TPoolableCollection(const TPoolableCollection&) = delete;
    TPoolableCollection& operator=(const TPoolableCollection&) = delete;

    bool UnlimitedCapacity = false;
    bool Recyclable = false;
    int Capacity() const { return FCapacity; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TPoolableItem& Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }

    // The last item whose key matches, or -1.
    int IndexOfMeta(const TPoolMeta& AMeta) const;
    bool CanCreate(const TPoolMeta& AMeta) const;
    // The matching item, now in use under the key's name; the key is consumed.
    // Nothing found: nullptr and the key stays with the caller, who creates the
    // item with it. Raises (consuming the key) on an invalid key or a full
    // collection; every error is prefixed "TPoolableCollection.Get: ".
    TPoolableItem* Get(std::unique_ptr<TPoolMeta>& key);
    // Adds an item under its key when CanCreate accepts the key; raises otherwise.
    TPoolableItem& Create(std::unique_ptr<TPoolableItem> item, std::unique_ptr<TPoolMeta> key);
    virtual void Return(TPoolableItem* AItem);
    // Removes and frees an item (used when the thread that owned it has ended).
    void Remove(TPoolableItem* AItem);
    QString CollectItemNamesAsCSV() const;
    virtual QString ClassName() const { return QStringLiteral("TPoolableCollection"); }

protected:
    // Whether an item of this key takes a place of the capacity.
    virtual bool CountsAgainstCapacity(const TPoolMeta& AMeta) const
    {
        Q_UNUSED(AMeta)
        return true;
    }

private:
    int FCapacity;
    int FNextID = 1;
    std::vector<std::unique_ptr<TPoolableItem>> FItems;
};

// The process-wide pool: one collection per collection class, owned by the nexus
// as "TPool_Singleton".
class TPool : public TComponent {
public:
    TPool() : TComponent(QStringLiteral("TPool_Singleton")) {}
    ~TPool() override;

    template <typename C>
    C& GetCollection()
    {
        std::lock_guard lock(FLock);
        for (auto& c : FList)
            if (auto* found = dynamic_cast<C*>(c.get()))
                return *found;
        FList.push_back(std::make_unique<C>());
        return static_cast<C&>(*FList.back());
    }
    void Return(TPoolableItem* AItem);

private:
    std::mutex FLock;
    std::vector<std::unique_ptr<TPoolableCollection>> FList;
};

TPool& GetPoolSingleton();
