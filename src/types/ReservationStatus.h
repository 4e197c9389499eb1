#pragma once
// The status of a reservation, stored by its ordinal in the reservation tables. A
// status below rsOutOfHouse means the guest has not left yet.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum TReservationStatus {
    rsConfirmed,
    rsProvisional,
    rsGuaranteed,
    rsWaitinglist,
    rsTentative,
    rsInhouse,
    rsOutOfHouse,
    rsCancelled,
    rsNoShow,
    rsNone,
};

using TReservationStatusSet = TEnumSet<TReservationStatus>;

// The ordinals of the set's members, ascending, joined by "," (for filters on the
// status column); empty for the empty set.
QString ReservationStatusToCSV(TReservationStatusSet AStatusSet);

} // namespace vendrix
