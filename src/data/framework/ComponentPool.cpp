#include "data/framework/ComponentPool.h"

#include "data/DbState.h"
#include "data/Pool.h"
#include "data/PoolMetaFactory.h"

namespace vendrix {

std::unique_ptr<TPoolMeta> TComponentCollection::Key(const QString& name, const QString& className, TDbState* state,
                                                     bool singleton, bool shared)
{
    std::unique_ptr<TPoolMeta> key;
    if (singleton)
        key = TPoolMetaFactory::Singleton(name, shared);
    else
        key = TPoolMetaFactory::Range(name, 0, false, 0, 0);
    key->Params << QStringLiteral("InstanceName=") + name << QStringLiteral("ClassName=") + className;
    if (state)
        // The same server session: the state itself (its connection) identifies it.
        key->Params << QStringLiteral("HostName=") + state->GetServerName()
                    << QStringLiteral("ConnectionId=%1").arg(reinterpret_cast<quintptr>(state));
    return key;
}

void TComponentCollection::Drop(const void* AComponent)
{
    std::lock_guard lock(FLock);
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
