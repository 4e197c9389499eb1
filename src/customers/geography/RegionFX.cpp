/*
 * Hands out one shared region query, sorted so that the regions of a country stand together, and
 * makes sure it is open before returning it.
 */
#include "customers/geography/RegionFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

TRegionFX::TRegionFX(TDbState* AState) : TBaseRegionsFX(AState, QStringLiteral("TRegionFX")) {}

TRegionFX& TRegionFX::Shared()
{
    TRegionFX& list = SharedOpenQuery<TRegionFX>(QStringLiteral("TRegionFX.Shared"), [](TRegionFX& q) {
        q.SetOrderBySQL(QStringLiteral("ORDER BY Country, RegionName"));
    });
    if (!list.Active())
        list.Open();
    return list;
}

} // namespace vendrix
