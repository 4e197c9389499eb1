#pragma once
// Which hotel a room and a reservation belong to, as the posting call asks it when
// a request names no hotel. The room and reservation areas install their own
// readers; until then the stand-in reads the catalogue's Rooms and
// ReservationMain rows directly.

#include "core/ServicePoint.h"

namespace vendrix {

class IBookingHotels {
public:
    virtual ~IBookingHotels() = default;
    // The hotel customer number of the room; 0 when the room is unknown.
    virtual int RoomHotel(int ARoomNumber) = 0;
    // The hotel customer number of the reservation; 0 when it gives none.
    virtual int ReservationHotel(int AReferenceNumber) = 0;
};

class TCatalogueBookingHotels : public IBookingHotels {
public:
    static constexpr const char* kServiceName = "folio/manager: hotels of rooms and reservations";
    static constexpr const char* kServiceOwner = "rooms";
    int RoomHotel(int ARoomNumber) override;
    int ReservationHotel(int AReferenceNumber) override;
};

using TBookingHotels = TServiceInterface<IBookingHotels, TCatalogueBookingHotels>;

} // namespace vendrix
