#pragma once
// The allotments' texts in the user's language: the two period modes, the
// columns of the allotment search list and the weekday and month names of the
// grid and the report (TAllotmentRAH reloads them when the
// language changes).

#include "core/Translation.h"
#include "folio/store/FolioKL.h"

#include <vector>

namespace vendrix {

namespace TAllotmentKL {
// 0 "First and last date with availability", 1 "Manually typed in start and end
// date"; empty for any other index.
QString PeriodModeName(int AIndex);
// Name, Description, StartDate, EndDate, ReleaseDays, MarkAsDeleted, HotelStr.
const std::vector<TColumnProperty>& SearchColumns();
// The name of a weekday, 1 Monday to 7 Sunday; empty for any other number.
QString WeekDayName(int ADayOfWeek);
// The name of a month, 1 January to 12 December; empty for any other number.
QString MonthName(int AMonth);
void ReloadTexts();
} // namespace TAllotmentKL

class TAllotmentRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TAllotmentKL::ReloadTexts(); }
};

} // namespace vendrix
