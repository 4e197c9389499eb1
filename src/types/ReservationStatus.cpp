#include "types/ReservationStatus.h"

#include <QStringList>

QString ReservationStatusToCSV(TReservationStatusSet AStatusSet)
{
    QStringList ordinals;
    for (int status = rsConfirmed; status <= rsNone; ++status)
        if (AStatusSet.Contains(static_cast<TReservationStatus>(status)))
            ordinals << QString::number(status);
    return ordinals.join(QLatin1Char(','));
}
