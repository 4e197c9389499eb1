#include "data/PoolMetaRange.h"

namespace vendrix {

TPoolMetaRange::TPoolMetaRange(const QString& ARangeName, int AMaxCount, bool ARecyclable, int AMinPeriodKeep,
                               int AMaxPeriodExpire)
    : TPoolMeta(QString()), MaxCount(AMaxCount), Recyclable(ARecyclable), MinPeriodKeep(AMinPeriodKeep),
      MaxPeriodExpire(AMaxPeriodExpire)
{
    SetInUse(true, ARangeName);
}

bool TPoolMetaRange::Matches(const TPoolMeta& other) const
{
    if (!other.IsRange())
        return false;
    return TPoolMeta::Matches(other);
}

void TPoolMetaRange::SetStateChanged(const QDateTime& when)
{
    TPoolMeta::SetStateChanged(when);
    if (Recyclable && OnRangeMinPeriodKeepEvent)
        OnRangeMinPeriodKeepEvent(this);
}

} // namespace vendrix
