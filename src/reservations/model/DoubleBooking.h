#pragma once
// The write of a reservation refused because its room is taken for the stay
// (booked by another reservation, or out of order): the reservation's own writers
// raise it, the front-desk commands tell the user and fail the run.

#include "data/DbError.h"

namespace vendrix {

class EDoubleBooking : public EDbError {
public:
    explicit EDoubleBooking(const QString& AMessage, const QString& ANativeCode = QString())
        : EDbError(AMessage, ANativeCode)
    {
    }
};

} // namespace vendrix
