#pragma once
// The hotel of a reservation head (ReservationMain) as the customer register and
// the posting call ask it, read by a statement of its own until the head rows
// have their query class.

#include "customers/services/ReservationHeadService.h"

#include <optional>

namespace vendrix {

class TReservationHeadFX {
public:
    // The head row of the reservation on the read-only default state; none
    // without one.
    static std::optional<TReservationHead> Head(int AReferenceNumber);
};

} // namespace vendrix
