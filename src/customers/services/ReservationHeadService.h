#pragma once
// What the customer register asks the reservation store: the hotel of a
// reservation's head row (ReservationMain), and the room of one person's stay.

#include "core/ServicePoint.h"
#include "types/AddressType.h"

#include <optional>

namespace vendrix {

// The hotel of a reservation head: its hotel customer number (FkCustomerHotel)
// and hotel number (HOTELNUMBER).
struct TReservationHead {
    int ReferenceNumber = 0;
    int FkCustomerHotel = 0;
    int HotelNumber = 0;
};

class IReservationHeadService {
public:
    virtual ~IReservationHeadService() = default;
    // The head row of the reservation; none when there is no such reservation.
    virtual std::optional<TReservationHead> Head(int AReferenceNumber) = 0;
    // The room id of the stay of the guest (by its address type); 0 without room.
    virtual int StayRoomId(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType) = 0;
};

class TNoReservationHeadService : public IReservationHeadService {
public:
    static constexpr const char* kServiceName = "customers: reservation heads";
    static constexpr const char* kServiceOwner = "reservations";
    std::optional<TReservationHead> Head(int) override { return std::nullopt; }
    int StayRoomId(int, int, TAddressType) override { return 0; }
};

using TReservationHeadService = TServiceInterface<IReservationHeadService, TNoReservationHeadService>;

} // namespace vendrix
