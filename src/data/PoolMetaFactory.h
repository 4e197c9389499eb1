#pragma once
// Makes pool keys, refusing settings that contradict each other.

#include "data/PoolMetaRange.h"
#include "data/PoolMetaSingleton.h"

#include <QString>
#include <memory>

namespace vendrix {

class TPoolMetaFactory {
public:
    static std::unique_ptr<TPoolMetaSingleton> Singleton(const QString& AInstanceName, bool AShared);
    static std::unique_ptr<TPoolMetaRange> Range(const QString& ARangeName, int AMaxCount, bool ARecyclable,
                                                 int AMinPeriodKeep, int AMaxPeriodExpire);
};

} // namespace vendrix
