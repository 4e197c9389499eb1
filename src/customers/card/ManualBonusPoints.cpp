#include "customers/card/ManualBonusPoints.h"

namespace vendrix {

TServicePoint<TManualBonusPoints>& ManualBonusPoints()
{
    static TServicePoint<TManualBonusPoints> point("customers/card: manual bonus points", "gift",
                                                   [](const TManualBonusPointsCall&) { return false; });
    return point;
}

namespace {
// Listed when the program starts, before anything asks.
[[maybe_unused]] const bool listed = (ManualBonusPoints(), true);
} // namespace

} // namespace vendrix
