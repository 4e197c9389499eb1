#pragma once
// The points of sale that may be used with a market segment (table
// SegmentPointOfSaleXTab of the rate products), read once for the process.

#include "schema/fx/BaseSegmentPointOfSaleXTabFX.h"

namespace vendrix {

// Every segment and point-of-sale pair.
TBaseSegmentPointOfSaleXTabFX& SharedSegmentPointOfSaleXTab();

} // namespace vendrix
