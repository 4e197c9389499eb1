#pragma once
// The reservation manager of the check-out dialogs: everything of the reservation
// manager, the total a guest pays for the stay (the room total less the guest's
// room discount, plus the extras) and the move of the loaded head to another
// hotel.

#include "reservations/manager/ReservationMX.h"

#include <QDate>

namespace vendrix {

class TReservationMXT : public TReservationMX {
public:
    using TReservationMX::TReservationMX;

    QString ClassName() const override { return QStringLiteral("TReservationMXT"); }

    // The stored total price of the reservation row; with AIncludeExtrasAndDiscount
    // the guest's room discount comes off (none while prices are net,
    // hsDiscountAsNettoPrice) and the row's extras are added (guest 0: the whole
    // reservation's), rounded to 4 decimals.
    static TCurrency GetReservationTotalPrice(int AReferenceNumber, int AGuestNumber, bool AIncludeExtrasAndDiscount);
    // The loaded head of ANewReferenceNumber goes to hotel AHotelNumber (written by
    // ApplyData), and both reservations get a follow-up of the move dated
    // ASystemDate in the head query's unit of work. False, with nothing changed or
    // written, when that head was not loaded.
    bool MoveReservationToHotel(int AOldReferenceNumber, int ANewReferenceNumber, int AHotelNumber,
                                const QDate& ASystemDate);
};

} // namespace vendrix
