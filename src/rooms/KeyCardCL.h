#pragma once
// How long a key card opens its room: the start and the end of its validity from
// the stay's arrival or departure, by the hotel's key-card settings. An invalid
// end means no key is made.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vendrix {

namespace TKeyCardCL {
// The settings' mode: 0 (and any value outside 1-4) the stay's own time, 1 the
// hotel's fixed time, 2 the stay's time plus the hotel's minutes, 3 the hotel's
// default time of the stay plus its minutes, 4 now.
QDateTime GetArrivalDate(const QDate& AArrivalDate, const QTime& AArrivalTime, int AHotelNumber);
QDateTime GetDepartureDate(const QDate& ADepartureDate, const QTime& ADepartureTime, int AHotelNumber);
} // namespace TKeyCardCL

} // namespace vendrix
