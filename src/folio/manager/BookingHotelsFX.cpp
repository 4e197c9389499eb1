/*
 * Finds the hotel customer number of a room or a reservation from its catalogue row. A room's row
 * gives a hotel number, which is translated through the customer data; a reservation's row may
 * carry the customer number itself. Each call runs a query of its own and keeps nothing.
 */
#include "folio/manager/BookingHotelsFX.h"

#include "customers/CustomerFX.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kRoomHotel =
    QStringLiteral("/*TCatalogueBookingHotels.RoomHotel*/SELECT HotelNumber FROM Rooms WHERE RoomNumber = :pRoom");
const QString kReservationHotel = QStringLiteral(
    "/*TCatalogueBookingHotels.ReservationHotel*/SELECT FkCustomerHotel, HOTELNUMBER FROM ReservationMain"
    " WHERE REFERENCENUMBER = :pReference");

// The hotel customer number of a hotel number; 0 when no hotel has it.
int CustomerOfHotel(int AHotelNumber)
{
    int customer = 0;
    if (AHotelNumber > 0 && TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer))
        return customer;
    return 0;
}

} // namespace

int TCatalogueBookingHotels::RoomHotel(int ARoomNumber)
{
    TBaseQuery q;
    q.SetCommand(kRoomHotel);
    q.CommandParams().Set(QStringLiteral("pRoom"), ARoomNumber);
    q.Open();
    return q.IsEmpty() ? 0 : CustomerOfHotel(q.FieldValue(0).toInt());
}

int TCatalogueBookingHotels::ReservationHotel(int AReferenceNumber)
{
    TBaseQuery q;
    q.SetCommand(kReservationHotel);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.Open();
    if (q.IsEmpty())
        return 0;
    const int customer = q.FieldValue(0).toInt();
    // The hotel number is looked up only when the row's customer number is 0, null or negative:
    // FkCustomerHotel 0 with HOTELNUMBER 3 gives the customer of hotel 3.
    return customer > 0 ? customer : CustomerOfHotel(q.FieldValue(1).toInt());
}

} // namespace vendrix
