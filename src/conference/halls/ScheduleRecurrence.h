#pragma once
// The plain-text recurrence of a scheduler event (Schedule.RecurrenceInfoTranslated):
// nine fields joined by ",": the count, the day number, the day type, the finish
// day (yyyymmdd), the week days (their digits, Sunday 0 to Saturday 6, ascending,
// no separator), the periodicity, the kind (daily, weekly, monthly, yearly), the
// start day (yyyymmdd) and the year periodicity. The scheduler's own record
// (RecurrenceInfo) is kept as stored and never read.

#include "core/EnumSet.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vendrix {

enum TcxDayType {
    cxdtDay,
    cxdtEveryDay,
    cxdtWeekDay,
    cxdtWeekEndDay,
    cxdtSunday,
    cxdtMonday,
    cxdtTuesday,
    cxdtWednesday,
    cxdtThursday,
    cxdtFriday,
    cxdtSaturday
};
enum TDay { dSunday, dMonday, dTuesday, dWednesday, dThursday, dFriday, dSaturday };
using TDays = TEnumSet<TDay>;
enum TcxRecurrence { cxreDaily, cxreWeekly, cxreMonthly, cxreYearly };

struct TScheduleRecurrence {
    // Occurrences in all; 0 or less: until the finish day (none when invalid).
    int Count = 0;
    int DayNumber = 0;
    TcxDayType DayType = cxdtDay;
    QDate Finish;
    TDays OccurDays;
    int Periodicity = 1;
    TcxRecurrence Recurrence = cxreDaily;
    QDate Start;
    int YearPeriodicity = 1;

    QString ToText() const;
    // Nothing for a text that is not nine fields of this form.
    static std::optional<TScheduleRecurrence> FromText(const QString& AText);
    // Whether the rule has an occurrence on the day.
    bool OccursOn(const QDate& ADay) const;
};

} // namespace vendrix
