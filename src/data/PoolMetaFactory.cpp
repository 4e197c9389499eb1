/*
 * Checks the settings of a key before building it, so that a refused combination raises and no key
 * exists. The caller owns the key it receives.
 */
#include "data/PoolMetaFactory.h"

#include "core/OrvantaException.h"

namespace vendrix {

std::unique_ptr<TPoolMetaSingleton> TPoolMetaFactory::Singleton(const QString& AInstanceName, bool AShared)
{
    // Singletons are found again by name, so an empty one could not identify its item.
    if (AInstanceName.isEmpty())
        throw EOrvantaException(QStringLiteral("TPoolMetaFactory"), QStringLiteral("Singleton"),
                                QStringLiteral("Singleton items have to be marked with a unique identifier name."));
    return std::make_unique<TPoolMetaSingleton>(AInstanceName, AShared);
}

std::unique_ptr<TPoolMetaRange> TPoolMetaFactory::Range(const QString& ARangeName, int AMaxCount, bool ARecyclable,
                                                        int AMinPeriodKeep, int AMaxPeriodExpire)
{
    const QString cls = QStringLiteral("TPoolMetaFactory");
    const QString method = QStringLiteral("Range");
    // Zero passes this test; 1 and negative counts do not.
    if (AMaxCount == 1 || AMaxCount < 0)
        throw EOrvantaException(cls, method, QStringLiteral("Range can be 0 or >1. For one instance use Singleton."));
    if ((AMinPeriodKeep > 0 || AMaxPeriodExpire > 0) && !ARecyclable)
        throw EOrvantaException(cls, method, QStringLiteral("Periods can only be used with Recyclable."));
    // An expiry of 0 skips the comparison. With a keep period of 60, an expiry of 60 is refused
    // and 61 is accepted.
    if (AMaxPeriodExpire > 0 && AMaxPeriodExpire <= AMinPeriodKeep)
        throw EOrvantaException(cls, method,
                                QStringLiteral("Expired items can not be defined with value less then minimum period "
                                               "to keep value."));
    return std::make_unique<TPoolMetaRange>(ARangeName, AMaxCount, ARecyclable, AMinPeriodKeep, AMaxPeriodExpire);
}

} // namespace vendrix
