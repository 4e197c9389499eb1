#pragma once
// The moment until which a booking can be cancelled free of charge under a
// guarantee and cancellation policy: ACancelDay days before the arrival date, at
// the time of day of the policy's CancelByTime (its date part is not used).

#include <QDateTime>

namespace vendrix {

inline QDateTime CancelByDate(const QDate& AArrivalDate, int ACancelDay, const QDateTime& ACancelByTime)
{
    return QDateTime(AArrivalDate.addDays(-ACancelDay), ACancelByTime.time());
}

} // namespace vendrix
