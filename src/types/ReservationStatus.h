#pragma once
// The status of a reservation, stored by its ordinal in the reservation tables. A
// status below rsOutOfHouse means the guest has not left yet. The enumeration, its
// set and ReservationStatusToCSV are the fixed vocabularies' own (core/CodeTexts.h),
// so that code seeing both reads one type.

#include "core/CodeTexts.h"

namespace vendrix {

// The ordinals of the set's members, ascending, joined by "," (for filters on the
// status column); empty for the empty set.
inline QString ReservationStatusToCSV(TReservationStatusSet AStatusSet)
{
    return TStringRes::ReservationStatusToCSV(AStatusSet);
}

} // namespace vendrix
