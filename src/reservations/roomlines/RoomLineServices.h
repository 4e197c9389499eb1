#pragma once
// What other areas ask of the room booking lines, installed by
// RegisterReservations(): the room of a guest's stay for the payment entry, the
// hotel of a reservation head and the room of a person's stay for the customer
// register, and the hotels of a room and of a reservation for the posting call.

#include "customers/services/ReservationHeadService.h"
#include "folio/manager/BookingHotelsFX.h"
#include "wares/RoomLookups.h"

namespace vendrix {

class TStayRoomsFX final : public IStayRooms {
public:
    // The room id of the person's line; 0 while not allocated.
    int StayRoomId(int AReferenceNumber, int AGuestNumber) override;
};

class TReservationHeadsFX final : public IReservationHeadService {
public:
    // The head row (ReservationMain) of the reservation.
    std::optional<TReservationHead> Head(int AReferenceNumber) override;
    // The room id of the person's line, whatever address the person is asked for.
    int StayRoomId(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType) override;
};

class TReservationBookingHotelsFX final : public IBookingHotels {
public:
    // The hotel customer of the room's hotel; 0 for an unknown room.
    int RoomHotel(int ARoomNumber) override;
    // The head's hotel customer, else that of its hotel number, else that of the
    // hotel of the reservation's first room line; 0 when none gives one.
    int ReservationHotel(int AReferenceNumber) override;
};

} // namespace vendrix
