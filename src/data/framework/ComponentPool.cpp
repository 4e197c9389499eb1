/*
 * Builds the keys under which pooled components are found and hands components back by address.
 * Get and Put both build their key through Key, so a component is found again only when name,
 * class, state and singleton choice lead to the same key.
 */
#include "data/framework/ComponentPool.h"

#include "data/DbState.h"
#include "data/Pool.h"
#include "data/PoolMetaFactory.h"

namespace vendrix {

std::unique_ptr<TPoolMeta> TComponentCollection::Key(const QString& AName, const QString& AClassName, TDbState* AState,
                                                     bool ASingleton, bool AShared)
{
    std::unique_ptr<TPoolMeta> key;
    if (ASingleton)
        key = TPoolMetaFactory::Singleton(AName, AShared);
    else
        key = TPoolMetaFactory::Range(AName, 0, false, 0, 0);
    key->Params << QStringLiteral("InstanceName=") + AName << QStringLiteral("ClassName=") + AClassName;
    // Two states on one server differ in address, so they get separate components.
    if (AState)
        // The same server session: the state itself (its connection) identifies it.
        key->Params << QStringLiteral("HostName=") + AState->GetServerName()
                    << QStringLiteral("ConnectionId=%1").arg(reinterpret_cast<quintptr>(AState));
    return key;
}

void TComponentCollection::Drop(const void* AComponent)
{
    std::lock_guard lock(FLock);
    // The search compares addresses, not keys; a component that is not pooled here is ignored.
    for (int i = Count() - 1; i >= 0; --i) {
        auto& item = static_cast<TComponentItem&>(Items(i));
        if (item.Component.get() == AComponent) {
            TPoolableCollection::Return(&item);
            return;
        }
    }
}

TComponentCollection& GetComponentCollection()
{
    return GetPoolSingleton().GetCollection<TComponentCollection>();
}

} // namespace vendrix
