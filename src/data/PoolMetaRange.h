/*
 * Adds a range's limits and event handlers to the common key state. SetInUse in the base class
 * reaches the override of SetStateChanged here, which is how a change of use leads to a handler.
 */
#pragma once
// The key of one of a range of interchangeable pooled instances.

#include "data/PoolMeta.h"

#include <functional>

namespace vendrix {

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
    // Called for recyclable keys only, and skipped while no handler is set.
    std::function<void(TPoolMetaRange*)> OnRangeMinPeriodKeepEvent;

    bool Matches(const TPoolMeta& AOther) const override;
    bool NeedsUniqueCheck() const override { return true; }
    // A range key may have an empty name, because matching does not use it.
    bool IsValid() const override { return true; }
    bool IsRange() const override { return true; }
    void SetStateChanged(const QDateTime& AWhen) override;
    QString ClassName() const override { return QStringLiteral("TPoolMetaRange"); }
};

} // namespace vendrix
