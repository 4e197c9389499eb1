/*
 * Keeps one replaceable factory for booking readers in a service point; Create calls a copy of it,
 * or gives null when the factory is empty.
 */
#include "wares/ArrangementBookings.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<TArrangementBookings::TFactory> factory("wares: arrangement bookings", "conference");
} // namespace

TArrangementBookings::TFactory TArrangementBookings::SetFactory(TFactory AFactory)
{
    return factory.Install(std::move(AFactory));
}

std::unique_ptr<IArrangementBookings> TArrangementBookings::Create()
{
    const TFactory make = factory.Get();
    return make ? make() : nullptr;
}

} // namespace vendrix
