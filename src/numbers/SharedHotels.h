#pragma once
// The hotels of the installation: the customers of customer type 7, one of them
// flagged as the local hotel. Stands in for the customer register's shared hotel
// list (TCustomerFX.SharedHotels) until the customers area provides it: read once
// per process on the default state, in customer-number order, and kept until
// Reset.

#include <QList>
#include <QString>

struct THotel {
    int CustomerNumber = 0;
    int HotelNumber = 0;
    bool LocalHotel = false;
    // The hotel's name (the customer's last name).
    QString Name = {};
};

namespace TSharedHotels {
QList<THotel> Hotels();
// Forgets the list, so that the next call reads it again.
void Reset();
} // namespace TSharedHotels
