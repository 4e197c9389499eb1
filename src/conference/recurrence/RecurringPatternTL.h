#pragma once
// The shared values of recurrence patterns: the periods and rule kinds with their
// captions, the ordinals, weekdays and comparisons the dialog offers, and the
// record a pattern travels in between the dialog and the manager.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vendrix {

enum TRecurringPeriod : int { rpNone, rpDaily, rpWeekly, rpMonthly, rpYearly, rpHourly, rpMinutes };
constexpr int kRecurringPeriodCount = 7;

// Bit n = period n; empty allows every period where it is a filter.
using TRecurringPeriodSet = std::uint32_t;
constexpr TRecurringPeriodSet RecurringPeriodBit(TRecurringPeriod APeriod)
{
    return TRecurringPeriodSet(1) << int(APeriod);
}

enum TRecurringRule : int {
    rtUnknown,
    rtPricePerTime,
    rtRequiredOrvanta,
    rtRequiredOnline,
    rtNumberForSale,
    rtArrival,
    rtStay,
    rtDeparture,
    rtCollectArrival,
    rtCollectDeparture,
    rtAdult,
    rtChildren1,
    rtChildren2,
    rtPax,
    rtAddonPerAdult,
    rtAddonPerChildren1,
    rtAddonPerChildren2,
    rtOptional,
    rtCustomerSyncSchedule,
    rtCurrencySyncSchedule,
    rtMultiplyPax,
    rtOwnerCalculation,
    rtEconomyExportSchedule1,
    rtEconomyExportSchedule2,
    rtMaintenanceColorTodo,
    rtReportAutomationSchedule,
    rtOwnerPayment,
    rtVeskLongStay,
    rtOnlineWareOrder,
    rtMarvoltTasks
};
constexpr int kRecurringRuleCount = 30;

// How the dialog edits a rule's value.
enum class TRuleValueEditing { None, Value, ValueAndCompare, Flag };
TRuleValueEditing RuleValueEditing(TRecurringRule ARule);

// Bit n = rule kind n, in 32 bits.
class TRecurringRuleSet {
public:
    TRecurringRuleSet() = default;
    TRecurringRuleSet(std::initializer_list<TRecurringRule> ARules);
    bool Contains(int ARule) const { return ARule >= 0 && ARule < 32 && (FBits >> ARule) & 1U; }
    void Include(int ARule);
    void Exclude(int ARule);
    bool IsEmpty() const { return FBits == 0; }
    std::uint32_t Bits() const { return FBits; }
    QList<int> Members() const;
    // The members ascending as "1,4,10"; empty for the empty set.
    QString ToText() const;
    // Numbers 0..31 become members, others are left out; a word raises.
    static TRecurringRuleSet FromText(const QString& AText);
    bool operator==(const TRecurringRuleSet&) const = default;

private:
    std::uint32_t FBits = 0;
};

enum TRecurringType : int { rprtUnknown, rprtSecurityReports };

// The captions (translated where the caption arrays are): index = value.
QString RecurringPeriodCaption(TRecurringPeriod APeriod);
QString RecurringRuleCaption(int ARule);
QString OrdinalCaption(int AIndex); // 0..4 "First" .. "Last"
QString WeekdayName(int AIndex);    // 0..6 "Monday" .. "Sunday", never translated
QString CompareCaption(int AIndex); // 0..6 "Unknown", ">", ..., "not ="
constexpr int kCompareCount = 7;

struct TRecurringPatternRecord {
    int Id = 0;
    QString Name;
    QString StartTime; // "hh:mm"
    QString EndTime;   // "hh:mm"
    QDateTime StartRecurringDateTime;
    QDateTime EndRecurringDateTime; // invalid: no end date
    int EndRecurringOccurence = 0;  // 0: not limited by count
    TRecurringPeriod RecurringPeriod = rpNone;
    int Each = 0;
    int EachDay = 0;
    int Weekday = 0;
    int Every = 0;
    int EachMonth = 0;
    int Daypattern = 0; // bit 0 Monday .. bit 6 Sunday
    QString Value;
    QString RecurringRuleStr;
    TRecurringType RecurringType = rprtUnknown;
};

// One rule of a pattern: its kind, value ("1" for a flag) and comparison (index
// into the compare captions, 0 none).
struct TRecurringRuleValue {
    int Type = 0;
    QString Value;
    int CompareType = 0;
    bool operator==(const TRecurringRuleValue&) const = default;
};

// The weekday bit of a day (Monday bit 0).
inline int DaypatternBit(const QDate& ADay)
{
    return 1 << (ADay.dayOfWeek() - 1);
}

} // namespace vendrix
