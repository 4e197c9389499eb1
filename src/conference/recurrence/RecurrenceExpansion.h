#pragma once
// The occurrences of a pattern, worked out in C++ and handed one at a time to the
// caller (nothing is held in memory):
//   - a one-time pattern is one window from its start date and time to its end
//     date and time;
//   - daily every Each days, or (Each -1) on every day that is no weekend day by
//     hsDaysInWeekend (the ISO weekday digits; empty: Saturday and Sunday);
//   - weekly every Each weeks on the Daypattern days, the weeks counted from the
//     start's ISO week on a steady step, so a start in week 53 works;
//   - monthly on day EachDay (the last day in a shorter month) or on the
//     Every-th Weekday (4 = the last) of every Each months;
//   - yearly on day Each of month EachMonth + 1 (29 February falls on the 28th in
//     a common year, as any day beyond the month's end on its last day) or on the
//     Every-th Weekday of that month;
//   - hourly or every Each minutes from the start time up to and including the
//     end time on the Daypattern days, each slot Each long.
// The range ends after EndRecurringOccurence occurrences when that is above 0
// (the end date is then not looked at), else with the end date (no occurrence
// after it), else five years after the start. A step below 1 (other than the
// daily -1) and a time that is no time of day are refused.

#include "conference/recurrence/RecurringPatternTL.h"

#include <functional>

namespace vendrix {

// Days after the start a pattern without an end runs for.
constexpr int kRecurrenceOpenEndDays = 1825;

using TOccurrenceSink = std::function<void(const QDateTime& AStart, const QDateTime& AEnd)>;

// Calls ASink for every occurrence in time order; AWeekendDays is hsDaysInWeekend.
// Returns the count. Raises EOrvantaException for a pattern it refuses.
int ExpandRecurringPattern(const TRecurringPatternRecord& APattern, const QString& AWeekendDays,
                           const TOccurrenceSink& ASink);

// The day of the Nth (1..4; 5 = the last) ISO weekday (1 Monday .. 7 Sunday) of a month.
QDate NthWeekdayOfMonth(int AYear, int AMonth, int AOrdinal, int AWeekday);

} // namespace vendrix
