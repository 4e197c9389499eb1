#pragma once
// Shared business objects: read-only queries and managers that many callers read
// exist once per class, name and connection state, kept by the object pool.
//
//   TWareFX& wares = SharedInstance<TWareFX>(QStringLiteral("TWareFX"));

#include "data/framework/BaseMX.h"
#include "data/PoolMeta.h"
#include "data/PoolableCollection.h"
#include "data/PoolableItem.h"
#include "data/XState.h"

#include <any>
#include <memory>
#include <type_traits>

namespace vendrix {

class TComponentItem : public TPoolableItem {
public:
    explicit TComponentItem(std::shared_ptr<void> AComponent) : Component(std::move(AComponent)) {}
    std::shared_ptr<void> Component;
    QString ClassName() const override { return QStringLiteral("TComponentItem"); }
};

class TComponentCollection : public TPoolableCollection {
public:
    static constexpr int Capacity = 50;
    TComponentCollection() : TPoolableCollection(Capacity) {}
    QString ClassName() const override { return QStringLiteral("TComponentCollection"); }

    // The pooled component of that name, class and state, or none. A singleton is
    // marked free again at once: it is shared, never held.
    template <typename T>
    T* Get(const QString& AInstanceName, bool ASingleton, TDbState* AState)
    {
        CheckKind<T>(QStringLiteral("Get"));
        std::lock_guard lock(FLock);
        std::unique_ptr<TPoolMeta> key = Key(AInstanceName, TypeName<T>(), AState, ASingleton,
                                             ASingleton && AState == TXState::GetDefaultState());
        TPoolableItem* item = TPoolableCollection::Get(key);
        if (!item)
            return nullptr;
        if (ASingleton)
            TPoolableCollection::Return(item);
        return static_cast<T*>(static_cast<TComponentItem*>(item)->Component.get());
    }

    // Pools a component (the pool keeps it alive).
    template <typename T>
    T* Put(const QString& AInstanceName, std::shared_ptr<T> AComponent, bool ASingleton, bool AShared)
    {
        CheckKind<T>(QStringLiteral("Put"));
        std::lock_guard lock(FLock);
        T* raw = AComponent.get();
        auto key = Key(AInstanceName, TypeName<T>(), raw->State(), ASingleton, AShared);
        auto& item = Create(std::make_unique<TComponentItem>(std::static_pointer_cast<void>(std::move(AComponent))),
                            std::move(key));
        if (ASingleton)
            TPoolableCollection::Return(&item);
        return raw;
    }

    // Hands the pooled component back.
    void Drop(const void* AComponent);

private:
    template <typename T>
    static QString TypeName()
    {
        return QString::fromLatin1(typeid(T).name());
    }
    template <typename T>
    static void CheckKind(const QString& AMethod)
    {
        if constexpr (!std::is_base_of_v<TBaseQuery, T> && !std::is_base_of_v<TBaseMX, T>)
            throw EOrvantaException(QStringLiteral("TComponentCollection"), AMethod,
                                    QStringLiteral("Currently only TBaseMX and TBaseQuery or any derived classes supported!"));
    }
    static std::unique_ptr<TPoolMeta> Key(const QString& AName, const QString& AClassName, TDbState* AState,
                                          bool ASingleton, bool AShared);
    std::recursive_mutex FLock;
};

TComponentCollection& GetComponentCollection();

// The shared instance of a business query class on the calling thread's default
// state: created, opened and pooled under "<ClassName>.Shared" on first use.
template <typename T>
T& SharedInstance(const QString& AClassName)
{
    const QString name = AClassName + QStringLiteral(".Shared");
    TComponentCollection& pool = GetComponentCollection();
    TDbState* state = TXState::GetDefaultState();
    if (T* found = pool.Get<T>(name, true, state))
        return *found;
    auto created = std::make_shared<T>(state);
    created->Open();
    return *pool.Put<T>(name, std::move(created), true, false);
}

} // namespace vendrix
