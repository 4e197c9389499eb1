#pragma once
// The customer log as the card shows it.

#include "schema/fx/BaseUniversalLogFX.h"

namespace vendrix {

class TBaseQuery;

class TUniversalLogFX : public TBaseUniversalLogFX {
public:
    explicit TUniversalLogFX(TDbState* AState = nullptr);

    // The entries of customer ALink in the order they were written: Number,
    // DateStamp, Time, UserId, Description, AText, SubType and Link. The caller
    // opens it.
    static void SelectByLink(TBaseQuery& AQuery, int ALink);
};

} // namespace vendrix
