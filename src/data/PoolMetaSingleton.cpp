/*
 * Serves a request only for a singleton of exactly the same name, then leaves Params and use to
 * the base class.
 */
#include "data/PoolMetaSingleton.h"

namespace vendrix {

TPoolMetaSingleton::TPoolMetaSingleton(const QString& AInstanceName, bool AShared)
    : TPoolMeta(QString()), Shared(AShared)
{
    SetInUse(true, AInstanceName);
}

bool TPoolMetaSingleton::Matches(const TPoolMeta& AOther) const
{
    if (!AOther.IsSingleton() || AOther.InstanceName() != InstanceName())
        return false;
    return TPoolMeta::Matches(AOther);
}

} // namespace vendrix
