#pragma once
// The restaurant's table bookings as a check-out sees them: how many table lines
// a reservation guest has in given statuses, and the close of a restaurant
// folio's table booking. The halls and tables area installs them over its booking
// lines; until then no reservation has a table booking, so a guest's check-out is
// never held up by one and a table folio closes no booking.

#include "core/ServicePoint.h"
#include "types/ReservationStatus.h"

namespace vendrix {

class TDbState;

class ITableBookings {
public:
    virtual ~ITableBookings() = default;
    // The table booking lines of the reservation guest whose status is in AStatuses.
    virtual int Count(int AReferenceNumber, int AGuestNumber, TReservationStatusSet AStatuses) = 0;
    // On the caller's state, inside its transaction: the lines of the restaurant
    // booking ARestReservationNumber in house or later go out of house (a bowling
    // lane takes every bowling line of the reservation with it), and when no line
    // and no folio of the reservation is left open and it books tables only, its
    // head in house goes out of house too.
    virtual void CloseFolioBooking(TDbState* AState, int AReferenceNumber, int ARestReservationNumber) = 0;
};

class TNoTableBookings : public ITableBookings {
public:
    static constexpr const char* kServiceName = "folio/controller: table bookings";
    int Count(int, int, TReservationStatusSet) override { return 0; }
    void CloseFolioBooking(TDbState*, int, int) override {}
};

using TTableBookings = TServiceInterface<ITableBookings, TNoTableBookings>;

} // namespace vendrix
