/*
 * Writes a status set as CSV, bounded by rsConfirmed and rsNone.
 */
#include "types/ReservationStatus.h"

namespace vendrix {

QString ReservationStatusToCSV(TReservationStatusSet AStatusSet)
{
    return EnumSetToCSV(AStatusSet, rsConfirmed, rsNone);
}

} // namespace vendrix
