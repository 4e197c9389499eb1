/*
 * Keeps the state of the recurrence dialog and turns it into a pattern record and a list of rule
 * values. Load fills the fields from a stored pattern, the change methods keep pages, dates and
 * rules in step while the user edits, and Confirm checks the input and writes the record. Rules
 * live in two places: FPicked says which kinds are ticked, FValues holds a value per kind, and
 * RecurringValue returns only the rows whose kind is ticked. StartScheduleMode ticks the offered
 * kinds itself and belongs before Load, which then keeps those ticks.
 */
#include "conference/recurrence/RecurringPatternXX.h"

#include "conference/recurrence/RecurringPatternFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

constexpr const char* kContext = "vendrix::TFormRecurringPattern";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

const TRecurringRuleSet kScheduleKinds{rtCustomerSyncSchedule, rtEconomyExportSchedule1, rtEconomyExportSchedule2,
                                       rtReportAutomationSchedule, rtVeskLongStay};

bool IntradayPage(int APage)
{
    return APage == rpgMinutes || APage == rpgHourly;
}

} // namespace

TRecurringPeriod PeriodOfPage(int APage)
{
    switch (APage) {
    case rpgMinutes:
        return rpMinutes;
    case rpgHourly:
        return rpHourly;
    case rpgWeekly:
        return rpWeekly;
    case rpgMonthly:
        return rpMonthly;
    case rpgYearly:
        return rpYearly;
    default:
        return rpDaily;
    }
}

// Inverse of PeriodOfPage, except that rpNone also lands on the daily page. A cast would not do,
// as the numbering differs: Minutes is caption 0 among the pages but period 6.
int PageOfPeriod(TRecurringPeriod APeriod)
{
    switch (APeriod) {
    case rpMinutes:
        return rpgMinutes;
    case rpHourly:
        return rpgHourly;
    case rpWeekly:
        return rpgWeekly;
    case rpMonthly:
        return rpgMonthly;
    case rpYearly:
        return rpgYearly;
    default:
        return rpgDaily;
    }
}

QString TRecurringPatternXX::PageCaption(int APage)
{
    static const char* const captions[] = {QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Minutes"),
                                           QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Hourly"),
                                           QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Daily"),
                                           QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Weekly"),
                                           QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Monthly"),
                                           QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Yearly")};
    return APage >= 0 && APage < 6 ? Tr(captions[APage]) : QString();
}

// Months are kept as an index from 0, so a dialog opened in March starts with 2; days keep their
// own number.
TRecurringPatternXX::TRecurringPatternXX(const QDate& AToday)
    : StartDate(AToday), EndDate(AToday), MonthlyDay(AToday.day()), YearlyMonth(AToday.month() - 1),
      YearlyDay(AToday.day()), YearlyMonth1(AToday.month() - 1), RangeStart(AToday), RangeEndDate(AToday.addDays(1)),
      FToday(AToday)
{
    SetRecurringRuleSet(TRecurringRuleSet{rtPricePerTime, rtRequiredOrvanta, rtRequiredOnline, rtNumberForSale,
                                          rtArrival, rtStay, rtDeparture, rtCollectArrival, rtCollectDeparture, rtAdult,
                                          rtChildren1, rtChildren2, rtPax, rtAddonPerAdult, rtAddonPerChildren1,
                                          rtAddonPerChildren2, rtOptional, rtOwnerPayment, rtOnlineWareOrder});
}

void TRecurringPatternXX::SetRecurringRuleSet(const TRecurringRuleSet& ASet)
{
    FRuleSet = ASet;
    // A tick for a kind no longer offered would otherwise still be saved, so it is removed. Its
    // row in FValues stays, but RecurringValue leaves it out. Members returns a separate list, so
    // excluding does not disturb the loop.
    for (int rule : FPicked.Members())
        if (!FRuleSet.Contains(rule))
            FPicked.Exclude(rule);
}

bool TRecurringPatternXX::ScheduleMode() const
{
    return (FRuleSet.Bits() & kScheduleKinds.Bits()) != 0;
}

void TRecurringPatternXX::StartScheduleMode()
{
    FSchedule = true;
    FPicked = FRuleSet;
    // The first match decides the name, so a set with both export schedules is named after
    // schedule 1. With none of the three the name stays as it was.
    if (FRuleSet.Contains(rtCustomerSyncSchedule))
        Name = QStringLiteral("CustomerImportSchedule");
    else if (FRuleSet.Contains(rtEconomyExportSchedule1))
        Name = QStringLiteral("EconomyExportSchedule1");
    else if (FRuleSet.Contains(rtEconomyExportSchedule2))
        Name = QStringLiteral("EconomyExportSchedule2");
}

bool TRecurringPatternXX::NameVisible() const
{
    return !FSchedule || FRuleSet.Contains(rtReportAutomationSchedule) || FRuleSet.Contains(rtVeskLongStay);
}

bool TRecurringPatternXX::EndTimeVisible() const
{
    return !FSchedule || IntradayPage(Page);
}

bool TRecurringPatternXX::Load(TDbState* AState, int APatternId, const QString& AWareName)
{
    // A new pattern starts with CompareType 1, which is ">", and the first offered rule. The
    // result is false here and also when the pattern cannot be read, but in that case no field has
    // changed.
    if (APatternId < 1) {
        CompareType = 1;
        const QList<int> offered = OfferedRules();
        if (!offered.isEmpty())
            SelectRule(offered.first());
        ValueText.clear();
        if (!FSchedule)
            Name = AWareName;
        return false;
    }
    TRecurringPatternRecord r;
    if (!TRecurringPatternFX::ReadPattern(AState, APatternId, r))
        return false;
    FValues = TRecurringRuleFX::ReadRules(AState, APatternId);
    // In schedule mode the ticks already set stay and the stored kinds are added; otherwise the
    // stored kinds alone are ticked.
    if (!FSchedule)
        FPicked = TRecurringRuleSet();
    for (const TRecurringRuleValue& value : FValues)
        FPicked.Include(value.Type);
    if (!FValues.isEmpty())
        SelectRule(FValues.first().Type);
    StartDate = r.StartRecurringDateTime.date();
    EndDate = r.EndRecurringDateTime.date();
    StartTime = QTime::fromString(r.StartTime, QStringLiteral("H:mm"));
    EndTime = QTime::fromString(r.EndTime, QStringLiteral("H:mm"));
    Name = r.Name;
    ValueText = FValues.isEmpty() ? QString() : FValues.first().Value;
    Recurring = r.RecurringPeriod != rpNone;
    if (Recurring) {
        // SetPage has to come before the stored values: it adds today's weekday to the page's mask
        // or, on the daily page, recalculates the range end, and the assignments below replace
        // both.
        SetPage(PageOfPeriod(r.RecurringPeriod));
        // Reads the markers Confirm writes: a negative Each means every weekday, an EachDay of 0 a
        // monthly ordinal such as "First" with a weekday, and an Every of -1 a yearly fixed date.
        // The two switches have to change together.
        switch (r.RecurringPeriod) {
        case rpDaily:
            DailyEveryWeekday = r.Each < 0;
            if (!DailyEveryWeekday)
                DailyDays = r.Each;
            break;
        case rpWeekly:
            WeekCount = r.Each;
            WeekDays = r.Daypattern;
            break;
        case rpMonthly:
            MonthlyByDay = r.EachDay >= 1;
            if (MonthlyByDay) {
                MonthlyDay = r.EachDay;
                MonthlyMonths = r.Each;
            } else {
                MonthlyOrdinal = r.Every;
                MonthlyWeekday = r.Weekday;
                MonthlyMonths2 = r.Each;
            }
            break;
        case rpYearly:
            YearlyByDay = r.Every == -1;
            if (YearlyByDay) {
                YearlyMonth = r.EachMonth;
                YearlyDay = r.Each;
            } else {
                YearlyOrdinal = r.Every;
                YearlyWeekday = r.Weekday;
                YearlyMonth1 = r.EachMonth;
            }
            break;
        case rpHourly:
            HourEach = r.Each;
            HourDays = r.Daypattern;
            break;
        case rpMinutes:
            MinuteEach = r.Each;
            MinuteDays = r.Daypattern;
            break;
        default:
            break;
        }
    }
    RangeStart = r.StartRecurringDateTime.date();
    RangeEndDate = r.EndRecurringDateTime.date();
    // The date is looked at first, so a record holding both a date and a count loads as ending by
    // date.
    if (r.EndRecurringDateTime.isValid())
        RangeEnd = TRecurrenceRangeEnd::ByDate;
    else if (r.EndRecurringOccurence < 1)
        RangeEnd = TRecurrenceRangeEnd::NoEnd;
    else {
        Occurrences = r.EndRecurringOccurence;
        RangeEnd = TRecurrenceRangeEnd::AfterOccurrences;
    }
    // Confirm edits this copy, so fields it does not set, such as Id and RecurringType, go back as
    // they were read.
    FRecord = r;
    return true;
}

void TRecurringPatternXX::PickRule(int ARule, bool AChecked)
{
    if (AChecked)
        FPicked.Include(ARule);
    else
        FPicked.Exclude(ARule);
}

// Finds the row of a kind or appends an empty one. The pointer is good only until the next append
// to FValues, which may move the rows.
TRecurringRuleValue* TRecurringPatternXX::Row(int ARule)
{
    for (TRecurringRuleValue& value : FValues)
        if (value.Type == ARule)
            return &value;
    FValues << TRecurringRuleValue{ARule, QString(), 0};
    return &FValues.last();
}

// Selecting a kind with a value replaces ValueText, so text still being edited has to be taken
// over by ValueExit first. The stored lookup adds no row; a flag gets its row at once, with "1",
// but that row counts only while the kind is ticked.
void TRecurringPatternXX::SelectRule(int ARule)
{
    FSelected = ARule;
    const auto stored = [this](int AKind) -> const TRecurringRuleValue* {
        for (const TRecurringRuleValue& value : FValues)
            if (value.Type == AKind)
                return &value;
        return nullptr;
    };
    switch (RuleValueEditing(TRecurringRule(ARule))) {
    case TRuleValueEditing::Value: {
        FValueVisible = true;
        FCompareVisible = false;
        const TRecurringRuleValue* value = stored(ARule);
        ValueText = value ? value->Value : QString();
        break;
    }
    case TRuleValueEditing::ValueAndCompare: {
        FValueVisible = FCompareVisible = true;
        const TRecurringRuleValue* value = stored(ARule);
        ValueText = value ? value->Value : QString();
        CompareType = value && value->CompareType >= 1 ? value->CompareType : 1;
        break;
    }
    case TRuleValueEditing::None:
        break;
    case TRuleValueEditing::Flag:
        FValueVisible = FCompareVisible = false;
        Row(ARule)->Value = QStringLiteral("1");
        break;
    }
}

void TRecurringPatternXX::ValueExit()
{
    // With the value hidden there is nothing to take over; a flag's "1" is thus not overwritten by
    // text left from the rule before.
    if (FSelected < 0 || !FValueVisible)
        return;
    TRecurringRuleValue* row = Row(FSelected);
    if (FCompareVisible)
        row->CompareType = CompareType;
    row->Value = ValueText;
}

QList<TRecurringRuleValue> TRecurringPatternXX::RecurringValue() const
{
    QList<TRecurringRuleValue> values;
    for (const TRecurringRuleValue& value : FValues)
        if (FPicked.Contains(value.Type))
            values << value;
    return values;
}

void TRecurringPatternXX::DailyRangeEnd()
{
    // 3 days and 10 occurrences from 1 March give 31 March. The widening comes before the
    // multiplication, so a large product does not overflow int.
    RangeEndDate = RangeStart.addDays(qint64(DailyDays) * Occurrences);
}

void TRecurringPatternXX::SetRecurring(bool AValue)
{
    Recurring = AValue;
    if (Page == rpgDaily)
        DailyRangeEnd();
}

void TRecurringPatternXX::SetPage(int APage)
{
    Page = APage;
    // Adds today's day and keeps those already set: on a Wednesday a mask of 1 (Monday) becomes 1
    // + 4 = 5. A page just opened therefore has a day selected.
    if (APage == rpgMinutes || APage == rpgHourly || APage == rpgWeekly)
        DaysOf(APage) |= DaypatternBit(FToday);
    else if (APage == rpgDaily)
        DailyRangeEnd();
}

// Returns the mask itself so that SetPage can change it. Any page but the first two gets WeekDays,
// so callers check the page first.
int& TRecurringPatternXX::DaysOf(int APage)
{
    return APage == rpgMinutes ? MinuteDays : APage == rpgHourly ? HourDays : WeekDays;
}

void TRecurringPatternXX::StartDateChanged()
{
    RangeStart = StartDate;
    // The end may equal the start here, unlike the recurrence range, where RangeStartChanged keeps
    // at least a day between: start 10 May, end 11 May or later.
    if (EndDate < StartDate)
        EndDate = StartDate;
}

void TRecurringPatternXX::RangeStartChanged()
{
    if (RangeEndDate < RangeStart.addDays(1))
        RangeEndDate = RangeStart.addDays(1);
}

TRecurringPatternXX::TConfirmation TRecurringPatternXX::Confirm()
{
    TConfirmation result;
    // The end time is hidden here, so it takes over the start; a leftover value could otherwise
    // fail the order check below.
    if (FSchedule && !IntradayPage(Page))
        EndTime = StartTime;
    ValueExit();
    const QList<int> offered = OfferedRules();
    // All refusals come before FRecord is touched, so a refused dialog leaves the record as it
    // was, though values taken by ValueExit stay.
    const auto refuse = [&](const QString& AText, TRecurrenceFocus AFocus) {
        result.Error = AText;
        result.Focus = AFocus;
        return result;
    };
    if (ValueText.trimmed().isEmpty() && FPicked.Contains(rtPricePerTime)) {
        if (!offered.isEmpty())
            SelectRule(offered.first());
        return refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Ware price must be a real number")),
                      TRecurrenceFocus::Value);
    }
    if (ValueText.trimmed().isEmpty() && FPicked.Contains(rtNumberForSale)) {
        if (offered.size() >= 4)
            SelectRule(offered.at(3));
        return refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Number for sale must be a real number")),
                      TRecurrenceFocus::Value);
    }
    // Two-digit hours on a 24-hour clock make text order equal time order: "09:30" sorts before
    // "10:00". Equal times pass.
    const QString start = StartTime.toString(QStringLiteral("HH:mm"));
    const QString end = EndTime.toString(QStringLiteral("HH:mm"));
    if (!(FRuleSet.Contains(rtReportAutomationSchedule) && FRuleSet.Contains(rtVeskLongStay)) && start > end)
        return refuse(
            Tr(QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "End time before start time is not allowed")),
            TRecurrenceFocus::StartTime);
    if (FPicked.IsEmpty())
        return refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Please select at least one rule")),
                      TRecurrenceFocus::Rules);
    // An empty set allows every period. With daily alone the set is 2; the weekly page gives bit
    // value 4 and is refused.
    if (RecurringPeriodSet != 0 && !(RecurringPeriodSet & RecurringPeriodBit(PeriodOfPage(Page))))
        return refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "Recurring per %s not allowed"))
                          .replace(QStringLiteral("%s"), PageCaption(Page)),
                      TRecurrenceFocus::Period);
    // Only the seven weekday bits count as a selected day.
    if ((Page == rpgMinutes || Page == rpgHourly || Page == rpgWeekly) && (DaysOf(Page) & 0x7f) == 0)
        return refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TFormRecurringPattern", "At least one day should be selected")),
                      TRecurrenceFocus::MondayBox);

    TRecurringPatternRecord& r = FRecord;
    r.RecurringRuleStr = FPicked.ToText();
    r.StartRecurringDateTime = StartDate.startOfDay();
    r.EndRecurringDateTime = EndDate.startOfDay();
    r.StartTime = start;
    const bool wholeDay = FRuleSet.Contains(rtReportAutomationSchedule) || FRuleSet.Contains(rtVeskLongStay);
    // A daily 00:00 to 00:00 is stored as 00:00 to 23:59, so that it spans the day instead of
    // ending where it starts.
    r.EndTime = wholeDay || (Page == rpgDaily && end == QLatin1String("00:00")) ? QStringLiteral("23:59") : end;
    r.Name = Name;
    if (!Recurring) {
        r.RecurringPeriod = rpNone;
        result.Accepted = true;
        return result;
    }
    r.RecurringPeriod = PeriodOfPage(Page);
    switch (Page) {
    case rpgMinutes:
        r.Each = MinuteEach;
        r.Daypattern = MinuteDays;
        break;
    case rpgHourly:
        r.Each = HourEach;
        r.Daypattern = HourDays;
        break;
    case rpgDaily:
        r.Each = DailyEveryWeekday ? -1 : DailyDays;
        break;
    case rpgWeekly:
        r.Each = WeekCount;
        r.Daypattern = WeekDays;
        break;
    case rpgMonthly:
        if (MonthlyByDay) {
            // Days 29 to 31 are missing from some months. The user is told so, but the pattern is
            // still accepted.
            if (MonthlyDay > 28)
                result.Information = Tr(QT_TRANSLATE_NOOP(
                                            "vendrix::TFormRecurringPattern",
                                            "Some month have less days than %f days. In these months the pattern occur "
                                            "on the last day in the month"))
                                         .replace(QStringLiteral("%f"), QString::number(double(MonthlyDay), 'f', 2));
            r.EachDay = MonthlyDay;
            r.Each = MonthlyMonths;
        } else {
            r.EachDay = 0;
            r.Every = MonthlyOrdinal;
            r.Weekday = MonthlyWeekday;
            r.Each = MonthlyMonths2;
        }
        break;
    case rpgYearly:
        if (YearlyByDay) {
            // Ordinals start at 0 for "First", so -1 cannot be mistaken for one.
            r.Every = -1;
            r.EachMonth = YearlyMonth;
            r.Each = YearlyDay;
        } else {
            r.Every = YearlyOrdinal;
            r.Weekday = YearlyWeekday;
            r.EachMonth = YearlyMonth1;
        }
        break;
    default:
        break;
    }
    r.StartRecurringDateTime = RangeStart.startOfDay();
    if (RangeEnd == TRecurrenceRangeEnd::ByDate) {
        r.EndRecurringDateTime = RangeEndDate.startOfDay();
    } else {
        // A count of 0 with an invalid date stands for no end, and Load reads the pair back that
        // way.
        r.EndRecurringOccurence = RangeEnd == TRecurrenceRangeEnd::AfterOccurrences ? Occurrences : 0;
        r.EndRecurringDateTime = QDateTime();
    }
    result.Accepted = true;
    return result;
}

} // namespace vendrix
