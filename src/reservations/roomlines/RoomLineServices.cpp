/*
 * Answers three service interfaces by passing each question on to static reads of the reservation
 * head, room line, room and customer classes; the objects keep no state of their own. Hotels go
 * out as customer numbers, so a hotel number found on a room, head or line first passes through
 * one shared conversion, which gives 0 for an unknown one.
 */
#include "reservations/roomlines/RoomLineServices.h"

#include "customers/CustomerFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/RoomFX.h"

namespace vendrix {

namespace {

// The hotel customer number of a hotel number; 0 when no hotel has it.
int CustomerOfHotel(int AHotelNumber)
{
    int customer = 0;
    return AHotelNumber > 0 && TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer) ? customer : 0;
}

} // namespace

int TStayRoomsFX::StayRoomId(int AReferenceNumber, int AGuestNumber)
{
    return TReservationRoomLineFX::GetRoomNumber(AReferenceNumber, AGuestNumber);
}

std::optional<TReservationHead> TReservationHeadsFX::Head(int AReferenceNumber)
{
    return TReservationMainFX::Head(AReferenceNumber);
}

int TReservationHeadsFX::StayRoomId(int AReferenceNumber, int AGuestNumber, TAddressType)
{
    return TReservationRoomLineFX::GetRoomNumber(AReferenceNumber, AGuestNumber);
}

int TReservationBookingHotelsFX::RoomHotel(int ARoomNumber)
{
    return CustomerOfHotel(TRoomFX::GetHotelNumber(ARoomNumber));
}

int TReservationBookingHotelsFX::ReservationHotel(int AReferenceNumber)
{
    if (const std::optional<TReservationHead> head = TReservationMainFX::Head(AReferenceNumber)) {
        if (head->FkCustomerHotel > 0)
            return head->FkCustomerHotel;
        if (const int customer = CustomerOfHotel(head->HotelNumber); customer > 0)
            return customer;
    }
    const QString hotels = TReservationRoomLineFX::GetHotelNumbersForReferenceNumber(nullptr, AReferenceNumber);
    // Only the first number of the comma list counts: "3,7" asks for hotel 3. An empty list turns
    // into 0, which the conversion answers with 0.
    return CustomerOfHotel(hotels.section(QLatin1Char(','), 0, 0).toInt());
}

} // namespace vendrix
