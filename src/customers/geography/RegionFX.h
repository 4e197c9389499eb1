#pragma once
// Regions: named parts of a country with an abbreviation, which customers and
// reservation addresses name; one list of all of them for the whole program.

#include "schema/fx/BaseRegionsFX.h"

namespace vendrix {

class TRegionFX : public TBaseRegionsFX {
public:
    explicit TRegionFX(TDbState* AState = nullptr);

    // Every region by country, then name, on the read-only default state; the
    // same object for every caller, opened again when it was closed.
    static TRegionFX& Shared();
};

} // namespace vendrix
