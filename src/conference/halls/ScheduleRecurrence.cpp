/*
 * Turns a recurrence rule into one line of text and back, and decides whether the rule falls on a
 * given day. OccursOn first rejects days outside the span, then tests the day against the pattern
 * of its kind, and for a counted rule walks from the start to find how many occurrences came
 * before. The monthly and yearly kinds share IsDayOfMonth. Week days are numbered as in TDay
 * throughout, so the digits in the text, the set and the computed day agree.
 */
#include "conference/halls/ScheduleRecurrence.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kDay = QStringLiteral("yyyyMMdd");

// Sunday 0 ... Saturday 6.
int WeekDayOf(const QDate& ADay)
{
    // Qt counts Monday 1 to Sunday 7; the remainder turns 7 into 0 and leaves the others, which
    // gives the ordinals of TDay.
    return ADay.dayOfWeek() % 7;
}

// Whether the day is the rule's day of its month: the day number itself, or the
// n-th (5: the last) day of that kind.
bool IsDayOfMonth(const QDate& ADay, TcxDayType ADayType, int ADayNumber)
{
    // A plain day number is compared as it stands: 31 has no occurrence in a month of 30 days and
    // does not move to its last day.
    if (ADayType == cxdtDay)
        return ADay.day() == ADayNumber;
    auto fits = [&](const QDate& ADate) {
        const int weekDay = WeekDayOf(ADate);
        switch (ADayType) {
        case cxdtEveryDay:
            return true;
        case cxdtWeekDay:
            return weekDay >= 1 && weekDay <= 5;
        case cxdtWeekEndDay:
            return weekDay == 0 || weekDay == 6;
        default:
            // The named days follow each other in TcxDayType from cxdtSunday on, so the distance
            // to it is the week day: cxdtTuesday lies 2 above and fits week day 2. Reordering
            // either enum would break this.
            return weekDay == int(ADayType) - int(cxdtSunday);
        }
    };
    if (!fits(ADay))
        return false;
    // From 5 on the day is the last of its kind when no later day of the month fits. In a month
    // with only four Mondays the fourth therefore answers to 5 as well as to 4.
    if (ADayNumber >= 5) {
        for (QDate d = ADay.addDays(1); d.month() == ADay.month(); d = d.addDays(1))
            if (fits(d))
                return false;
        return true;
    }
    // Counts the fitting days from the 1st up to and including the day. In a month that begins on
    // a Tuesday, the 8th finds the 1st and the 8th, so it is Tuesday number 2. The day itself
    // fits, so the index is at least 1 and a day number of 0 or less never matches.
    int index = 0;
    for (QDate d = QDate(ADay.year(), ADay.month(), 1); d <= ADay; d = d.addDays(1))
        if (fits(d))
            ++index;
    return index == ADayNumber;
}

} // namespace

QString TScheduleRecurrence::ToText() const
{
    // Walking the enum upwards gives ascending digits without separator: Monday and Wednesday
    // become "13", an empty set an empty field.
    QString days;
    for (int day = dSunday; day <= dSaturday; ++day)
        if (OccurDays.Contains(static_cast<TDay>(day)))
            days += QString::number(day);
    return QStringList{QString::number(Count),
                       QString::number(DayNumber),
                       QString::number(int(DayType)),
                       Finish.toString(kDay),
                       days,
                       QString::number(Periodicity),
                       QString::number(int(Recurrence)),
                       Start.toString(kDay),
                       QString::number(YearPeriodicity)}
        .join(QLatin1Char(','));
}

std::optional<TScheduleRecurrence> TScheduleRecurrence::FromText(const QString& AText)
{
    // Empty parts are kept by the split, so a rule without finish day or week days still has nine
    // fields.
    const QStringList fields = AText.trimmed().split(QLatin1Char(','));
    if (fields.size() != 9)
        return std::nullopt;
    bool ok = true;
    // One unreadable number clears ok for good, but reading goes on; the verdict falls once, after
    // all fields are read.
    auto number = [&](int AIndex) {
        bool fieldOk = false;
        const int value = fields.at(AIndex).trimmed().toInt(&fieldOk);
        ok = ok && fieldOk;
        return value;
    };
    TScheduleRecurrence rule;
    rule.Count = number(0);
    rule.DayNumber = number(1);
    const int dayType = number(2);
    rule.Finish = QDate::fromString(fields.at(3).trimmed(), kDay);
    for (const QChar c : fields.at(4).trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('6'))
            return std::nullopt;
        rule.OccurDays.Include(static_cast<TDay>(c.digitValue()));
    }
    rule.Periodicity = number(5);
    const int recurrence = number(6);
    rule.Start = QDate::fromString(fields.at(7).trimmed(), kDay);
    rule.YearPeriodicity = number(8);
    // The two enum values are checked as plain numbers before they are cast. Of the days only the
    // start must be valid, since all counting begins there; the finish may stay invalid for a rule
    // without end.
    if (!ok || dayType < cxdtDay || dayType > cxdtSaturday || recurrence < cxreDaily || recurrence > cxreYearly
        || !rule.Start.isValid())
        return std::nullopt;
    rule.DayType = static_cast<TcxDayType>(dayType);
    rule.Recurrence = static_cast<TcxRecurrence>(recurrence);
    return rule;
}

bool TScheduleRecurrence::OccursOn(const QDate& ADay) const
{
    // The finish day is still part of the span, and it is looked at only when no count is set: a
    // counted rule ends by its count alone.
    if (!ADay.isValid() || ADay < Start || (Count <= 0 && Finish.isValid() && ADay > Finish))
        return false;
    // A periodicity of 0 or less counts as 1, which also keeps the remainders below from dividing
    // by zero.
    const int every = Periodicity > 0 ? Periodicity : 1;
    auto matches = [&](const QDate& ADate) {
        switch (Recurrence) {
        case cxreDaily:
            // Given week days go before the day type, and in both cases the periodicity plays no
            // part. Only a daily rule with neither counts its interval in days from the start.
            if (!OccurDays.IsEmpty() || DayType == cxdtWeekDay)
                return OccurDays.IsEmpty() ? WeekDayOf(ADate) >= 1 && WeekDayOf(ADate) <= 5
                                           : OccurDays.Contains(static_cast<TDay>(WeekDayOf(ADate)));
            return Start.daysTo(ADate) % every == 0;
        case cxreWeekly: {
            // Weeks counted from the Sunday of the start's week.
            const QDate firstSunday = Start.addDays(-WeekDayOf(Start));
            // With a start on Wednesday and a periodicity of 2, the Sunday before it is day 0. The
            // Monday of the next week is day 8, 8 / 7 = 1, and is skipped; the Monday after is day
            // 15, 15 / 7 = 2, and occurs. An empty set of week days never occurs.
            return (firstSunday.daysTo(ADate) / 7) % every == 0
                   && OccurDays.Contains(static_cast<TDay>(WeekDayOf(ADate)));
        }
        case cxreMonthly: {
            // Months are counted across the year's end: from November to the next January it is 12
            // + 1 - 11 = 2.
            const int months = (ADate.year() - Start.year()) * 12 + ADate.month() - Start.month();
            return months % every == 0 && IsDayOfMonth(ADate, DayType, DayNumber);
        }
        case cxreYearly: {
            const int years = ADate.year() - Start.year();
            // Here Periodicity is the month of the year, 1 to 12, and not an interval, so it is
            // compared unadjusted; the interval in years is YearPeriodicity, with 0 or less taken
            // as 1.
            return ADate.month() == Periodicity && years % (YearPeriodicity > 0 ? YearPeriodicity : 1) == 0
                   && IsDayOfMonth(ADate, DayType, DayNumber);
        }
        }
        return false;
    };
    if (!matches(ADay))
        return false;
    if (Count <= 0)
        return true;
    // The day must be among the first Count occurrences.
    int seen = 0;
    // Counts the occurrences before the day and stops once Count is reached. Every second day with
    // a count of 3 occurs on days 0, 2 and 4 from the start: day 4 finds 2 before it and passes,
    // day 6 finds 3 and fails. The walk goes day by day, so its cost grows with the distance from
    // the start.
    for (QDate d = Start; d < ADay && seen < Count; d = d.addDays(1))
        if (matches(d))
            ++seen;
    return seen < Count;
}

} // namespace vendrix
