#pragma once
// The customer card's manual bonus points: the customer's points given by hand at a
// hotel and still counting (those dated after the setting hsBonusPointsExpiredDate),
// and a new gift of points written in a unit of work of its own.

#include "core/Currency.h"

#include <QString>

namespace vendrix {

class TBonusPointsManualMX {
public:
    TBonusPointsManualMX() = delete;

    // The customer's counting manual points at the hotel of AHotelNumber.
    static TCurrency Saldo(int ACustomerNumber, int AHotelNumber);
    // One row: the customer, the hotel's system date with the time of day now, the
    // giving hotel's customer number, the points and the description. Points of 0
    // write nothing; false then.
    static bool Add(int ACustomerNumber, int AHotelCustomerNumber, TCurrency APoints, const QString& AText);
};

} // namespace vendrix
