#pragma once
// The days of the week a ware may be used on (wareweekdayxtab, days counted from
// 0). A ware without weekday rows may be used on every day.

#include "schema/fx/BasewareweekdayxtabFX.h"

namespace vendrix {

// The table's name is stored in lower case, so its generated access class is;
// the link code reads it under its usual spelling.
using TWareWeekDayXTabAccess = TwareweekdayxtabAccess;

class TWareWeekDayXTabFX : public TBasewareweekdayxtabFX {
public:
    explicit TWareWeekDayXTabFX(TDbState* AState = nullptr);

    // ADayOfTheWeek counts the days from 1 to 7: true when the ware has no weekday
    // rows, or a row whose WeekDayNumber + 1 is the day.
    static bool WareAllowedOnDay(int ADayOfTheWeek, int AWareNumber);
};

} // namespace vendrix
