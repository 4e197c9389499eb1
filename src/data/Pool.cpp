/*
 * Hands a returned item to the collection that holds it, and frees the collections from the last
 * one added to the first.
 */
#include "data/Pool.h"

#include "data/Nexus.h"

namespace vendrix {

TPool::~TPool()
{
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
    return GetNexus().FindOrCreate<TPool>(QStringLiteral("TPool_Singleton"), [] { return std::make_unique<TPool>(); });
}

} // namespace vendrix
