#pragma once
// What the recurrence dialog decides, without its widgets: the rule kinds offered
// and picked with their values, the times, whether and how the pattern repeats and
// its range, loaded from a stored pattern and checked and filled into a record on
// confirming. The window shows these fields and calls the handlers; it writes
// nothing to the database (the caller saves through TRecurringPatternMX).
//
// Schedule mode (the offered kinds hold a schedule kind): every offered kind counts
// as picked and only times, period and range are edited.

#include "conference/recurrence/RecurringPatternTL.h"

#include <QDate>
#include <QList>
#include <QTime>

namespace vendrix {
class TDbState;
}

namespace vendrix {

// The period page of the dialog: index 0..5 of its radio group.
enum TRecurrencePage { rpgMinutes, rpgHourly, rpgDaily, rpgWeekly, rpgMonthly, rpgYearly };
TRecurringPeriod PeriodOfPage(int APage);
int PageOfPeriod(TRecurringPeriod APeriod);

// Where the dialog puts the focus after a refused confirmation.
enum class TRecurrenceFocus { None, Value, StartTime, Rules, Period, MondayBox };

enum class TRecurrenceRangeEnd { NoEnd, AfterOccurrences, ByDate };

class TRecurringPatternXX {
public:
    static constexpr int kOpenEndYears = 5;

    // The creation defaults around the hotel's system date.
    explicit TRecurringPatternXX(const QDate& AToday);

    // Offered kinds; the picks of kinds no longer offered are dropped.
    void SetRecurringRuleSet(const TRecurringRuleSet& ASet);
    const TRecurringRuleSet& RecurringRuleSet() const { return FRuleSet; }
    bool ScheduleMode() const;
    // The kinds in the list, ascending.
    QList<int> OfferedRules() const { return FRuleSet.Members(); }
    // Schedule mode: every kind picked and the name for the offered schedule.
    void StartScheduleMode();
    bool NameVisible() const;
    bool EndTimeVisible() const;

    // A new pattern (id below 1): its name from the ware's name. An existing one
    // from the store; false when there is none (the fields stay as they are).
    bool Load(TDbState* AState, int APatternId, const QString& AWareName);

    // The rule list.
    void PickRule(int ARule, bool AChecked);
    bool RulePicked(int ARule) const { return FPicked.Contains(ARule); }
    TRecurringRuleSet PickedRules() const { return FPicked; }
    // The selection moved to ARule (the list's click).
    void SelectRule(int ARule);
    int SelectedRule() const { return FSelected; }
    bool ValueVisible() const { return FValueVisible; }
    bool CompareVisible() const { return FCompareVisible; }
    // The value box was left: the selected kind's row takes the value (and the
    // comparison when shown).
    void ValueExit();
    // The rows of the picked kinds.
    QList<TRecurringRuleValue> RecurringValue() const;

    // The recurring box and the period group.
    void SetRecurring(bool AValue);
    void SetPage(int APage);
    // Weekday boxes of the minute, hourly and weekly pages.
    int& DaysOf(int APage);

    // Confirming: the first failing check, else the record filled.
    struct TConfirmation {
        bool Accepted = false;
        QString Error;
        TRecurrenceFocus Focus = TRecurrenceFocus::None;
        QString Information; // shown before closing
    };
    TConfirmation Confirm();
    const TRecurringPatternRecord& Record() const { return FRecord; }

    // The fields the window shows, index-valued as the controls are.
    QString ValueText;
    int CompareType = 1; // 1 ">" .. 6 "not ="
    QTime StartTime{0, 0};
    QTime EndTime{0, 0};
    QDate StartDate;
    QDate EndDate;
    QString Name;
    bool Recurring = false;
    int Page = rpgDaily;
    int MinuteEach = 1;
    int HourEach = 1;
    int MinuteDays = 0;
    int HourDays = 0;
    int WeekDays = 0;
    int DailyDays = 1;
    bool DailyEveryWeekday = false;
    int WeekCount = 1;
    bool MonthlyByDay = true;
    int MonthlyDay = 1;
    int MonthlyMonths = 1;
    int MonthlyOrdinal = 0;
    int MonthlyWeekday = 0;
    int MonthlyMonths2 = 1;
    bool YearlyByDay = true;
    int YearlyMonth = 0;
    int YearlyDay = 1;
    int YearlyOrdinal = 0;
    int YearlyWeekday = 0;
    int YearlyMonth1 = 0;
    QDate RangeStart;
    TRecurrenceRangeEnd RangeEnd = TRecurrenceRangeEnd::NoEnd;
    int Occurrences = 1;
    QDate RangeEndDate;
    TRecurringPeriodSet RecurringPeriodSet = 0;

    // The range's start moved: the end date follows for a daily pattern; the
    // single dates keep their order.
    void StartDateChanged();
    void RangeStartChanged();

    static QString PageCaption(int APage);

private:
    TRecurringRuleValue* Row(int ARule);
    void DailyRangeEnd();

    QDate FToday;
    TRecurringRuleSet FRuleSet;
    TRecurringRuleSet FPicked;
    QList<TRecurringRuleValue> FValues;
    int FSelected = -1;
    bool FValueVisible = true;
    bool FCompareVisible = false;
    bool FSchedule = false;
    TRecurringPatternRecord FRecord;
};

} // namespace vendrix
