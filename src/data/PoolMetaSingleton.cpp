#include "data/PoolMetaSingleton.h"

namespace vendrix {

TPoolMetaSingleton::TPoolMetaSingleton(const QString& AInstanceName, bool AShared)
    : TPoolMeta(QString()), Shared(AShared)
{
    SetInUse(true, AInstanceName);
}

bool TPoolMetaSingleton::Matches(const TPoolMeta& other) const
{
    if (!other.IsSingleton() || other.InstanceName() != InstanceName())
        return false;
    return TPoolMeta::Matches(other);
}

} // namespace vendrix
