/*
 * Gives access to one shared, opened list of the segment and point-of-sale pairs, with no filter
 * or order added.
 */
#include "reservations/codes/SegmentPointOfSaleXTabFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

TBaseSegmentPointOfSaleXTabFX& SharedSegmentPointOfSaleXTab()
{
    return SharedOpenQuery<TBaseSegmentPointOfSaleXTabFX>(QStringLiteral("SegmentPointOfSaleXTabFX.Shared"),
                                                          [](TBaseSegmentPointOfSaleXTabFX&) {});
}

} // namespace vendrix
