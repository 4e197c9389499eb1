#include "reservations/selections/CardLocator.h"

namespace vendrix {

TServicePoint<TCardLocator>& CardLocator()
{
    static TServicePoint<TCardLocator> point("reservations: card locator", "devices",
                                             [](const QString&) { return QList<int>(); });
    return point;
}

namespace {
// Listed when the program starts, before anything asks.
[[maybe_unused]] const bool listed = (CardLocator(), true);
} // namespace

} // namespace vendrix
