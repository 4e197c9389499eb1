#pragma once
// The front desk's key-card vocabulary: the request of a Roger key encoder, which
// the front-desk commands hand to the key-card services unchanged. Kept here until
// the front-desk area that owns it is built.

#include "core/CodeTexts.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace vendrix {

// One Roger key-card request; passed through unchanged.
struct TRogerKey {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelNumber = 0;
    int HotelCustomerNumber = 0;
    TReservationStatus Status = rsNone;
    QString RoomNumber;
    int RoomID = 0;
    QString LastName;
    QString FirstName;
    int Adults = 0;
    int Child1 = 0;
    int Child2 = 0;
    QDateTime DepartureDate;
    QTime DepartureTime;
};

} // namespace vendrix
