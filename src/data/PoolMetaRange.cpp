/*
 * Limits matching to other range keys and reports changes of use to a handler.
 */
#include "data/PoolMetaRange.h"

namespace vendrix {

TPoolMetaRange::TPoolMetaRange(const QString& ARangeName, int AMaxCount, bool ARecyclable, int AMinPeriodKeep,
                               int AMaxPeriodExpire)
    : TPoolMeta(QString()), MaxCount(AMaxCount), Recyclable(ARecyclable), MinPeriodKeep(AMinPeriodKeep),
      MaxPeriodExpire(AMaxPeriodExpire)
{
    SetInUse(true, ARangeName);
}

bool TPoolMetaRange::Matches(const TPoolMeta& AOther) const
{
    // Names are not compared: a free range item serves any range request with equal Params.
    if (!AOther.IsRange())
        return false;
    return TPoolMeta::Matches(AOther);
}

void TPoolMetaRange::SetStateChanged(const QDateTime& AWhen)
{
    // The time is stored first, so the handler can read it.
    TPoolMeta::SetStateChanged(AWhen);
    if (Recyclable && OnRangeMinPeriodKeepEvent)
        OnRangeMinPeriodKeepEvent(this);
}

} // namespace vendrix
