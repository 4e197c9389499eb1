/*
 * Holds the service point for booked figures; its built-in answer is an empty list, so a caller
 * gets no booked rows rather than an error.
 */
#include "reports/procedures/MISBookedFigures.h"

namespace vendrix {

namespace {

TServicePoint<TMISBookedFigures> bookedFigures("reports: booked figures of the statistics", "reservations",
                                               [](TDbState*, const QDate&, const QDate&) {
                                                   return QList<TMISBookedRow>();
                                               });

} // namespace

TServicePoint<TMISBookedFigures>& BookedFigures()
{
    return bookedFigures;
}

} // namespace vendrix
