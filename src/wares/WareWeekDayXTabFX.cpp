/*
 * Looks up the weekday rows of one ware and tells whether a given day is among them.
 */
#include "wares/WareWeekDayXTabFX.h"

namespace vendrix {

TWareWeekDayXTabFX::TWareWeekDayXTabFX(TDbState* AState)
    : TBasewareweekdayxtabFX(AState, QStringLiteral("TWareWeekDayXTabFX"))
{
}

bool TWareWeekDayXTabFX::WareAllowedOnDay(int ADayOfTheWeek, int AWareNumber)
{
    TWareWeekDayXTabFX q;
    q.Properties().SetFK_WareNumber(AWareNumber);
    q.Open();
    if (q.IsEmpty())
        return true;
    // Rows count from 0 and the caller from 1: a row with 2 allows day 3.
    for (; !q.Eof(); q.Next())
        if (q.Properties().WeekDayNumber() + 1 == ADayOfTheWeek)
            return true;
    return false;
}

} // namespace vendrix
