#include "types/ReservationStatus.h"

QString ReservationStatusToCSV(TReservationStatusSet AStatusSet)
{
    return EnumSetToCSV(AStatusSet, rsConfirmed, rsNone);
}
