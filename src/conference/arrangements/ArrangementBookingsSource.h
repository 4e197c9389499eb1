#pragma once
// The ware pickers' booked pieces ("wares: arrangement bookings") read from the
// arrangement lines of a period (TArrangementLineFX::OpenBetweenDates by ware
// groups), installed by RegisterConference().

#include "wares/ArrangementBookings.h"

namespace vendrix {

void InstallArrangementBookings();

} // namespace vendrix
