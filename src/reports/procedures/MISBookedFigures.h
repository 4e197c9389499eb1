#pragma once
// The booked figures the statistics add to the posted ones: per stay day and
// reservation guest the rooms, persons and the price of the rate product, which
// the reservations and their rate products know. Until they answer the
// statistics hold the posted figures alone.

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QDate>
#include <QList>
#include <functional>

namespace vendrix {

class TDbState;

struct TMISBookedRow {
    QDate Day;
    int HotelCustomerNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int ProductNumber = 0;
    int ValueType = 1;
    int SegmentNumber = 0;
    int PointOfSaleNumber = 0;
    int RoomTypeNumber = 0;
    int ReservationStatus = 0;
    bool OwnerReservation = false;
    TCurrency Price, VatOfPrice, Package, VatOfPackage;
    int Rooms = 0, Adult = 0, Children1 = 0, Children2 = 0;
};

// The booked rows of the days from AFromDate to AToDate, read on the state.
using TMISBookedFigures =
    std::function<QList<TMISBookedRow>(TDbState* AState, const QDate& AFromDate, const QDate& AToDate)>;

TServicePoint<TMISBookedFigures>& BookedFigures();

} // namespace vendrix
