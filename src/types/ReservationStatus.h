#pragma once
// The status of a reservation, stored by its ordinal in the reservation tables. A
// status below rsOutOfHouse means the guest has not left yet.

#include "core/CodeTexts.h"

#include <QString>

namespace vendrix {

// TReservationStatus and its set are core's vocabulary (core/CodeTexts.h): one
// enumeration, whichever of the two headers a file includes.

// The ordinals of the set's members, ascending, joined by "," (for filters on the
// status column); empty for the empty set.
QString ReservationStatusToCSV(TReservationStatusSet AStatusSet);

} // namespace vendrix
