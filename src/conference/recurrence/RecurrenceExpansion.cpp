/*
 * Turns one recurring pattern into start and end moments and hands each to the caller's sink as
 * soon as it is worked out. ExpandRecurringPattern checks the fields a period uses and picks a
 * walk by day, week, month or time slot. The walks share one TExpansion, which holds the range and
 * the count stored so far; that count both stops a limited pattern and is the return value. Every
 * refusal comes before the first call of the sink, so a refused pattern has handed out nothing.
 */
#include "conference/recurrence/RecurrenceExpansion.h"

#include "core/OrvantaException.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TRecurringPatternMX");

[[noreturn]] void Refuse(const QString& AText)
{
    throw EOrvantaException(kClass, QStringLiteral("SaveRecurringPattern"), AText);
}

// Minutes after midnight of an "hh:mm" text; refused when it is no time of day.
int MinutesOf(const QString& AText, const char* AWhat)
{
    // The hour may have one digit or two: "9:05" and "09:05" both give 9 * 60 + 5 = 545.
    const QTime time = QTime::fromString(AText.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid())
        Refuse(QStringLiteral("The %1 \"%2\" is no time of day").arg(QLatin1String(AWhat), AText));
    return time.hour() * 60 + time.minute();
}

// A wall-clock moment, AMinutes after the day's start (past midnight: the next
// day). Held without a time zone: a day of a clock change keeps its times, and no
// occurrence asks the zone's rules.
QDateTime At(const QDate& ADay, int AMinutes)
{
    // QTime::addSecs wraps at midnight, so whole days go into the date first: 1470 minutes give
    // the next day at 00:30.
    return QDateTime(ADay.addDays(AMinutes / 1440), QTime(0, 0).addSecs((AMinutes % 1440) * 60), Qt::UTC);
}

// Day 31 in April gives min(31, 30) - 1 = 29 days after the first, the 30th.
QDate ClampedDay(int AYear, int AMonth, int ADay)
{
    const QDate first(AYear, AMonth, 1);
    return first.addDays(std::min(ADay, first.daysInMonth()) - 1);
}

bool IsWeekendDay(const QDate& ADay, const QString& AWeekendDays)
{
    const QString days = AWeekendDays.trimmed().isEmpty() ? QStringLiteral("67") : AWeekendDays;
    return days.contains(QString::number(ADay.dayOfWeek()));
}

// The state of one expansion. It keeps references to the pattern and the sink, so it must not
// outlive either of them.
class TExpansion {
public:
    TExpansion(const TRecurringPatternRecord& APattern, const TOccurrenceSink& ASink)
        : P(APattern), Sink(ASink), Start(APattern.StartRecurringDateTime.date()),
          End(APattern.EndRecurringDateTime.isValid() ? APattern.EndRecurringDateTime.date() : QDate()),
          Limit(std::max(0, APattern.EndRecurringOccurence)), St(MinutesOf(APattern.StartTime, "start time")),
          Et(MinutesOf(APattern.EndTime, "end time"))
    {
        if (!Start.isValid())
            Refuse(QStringLiteral("The pattern has no start date"));
        // With a count the last day stays null, so each test against LastDay has to look at Limit
        // first.
        LastDay = Limit > 0 ? QDate() : (End.isValid() ? End : Start.addDays(kRecurrenceOpenEndDays));
    }

    // Whether the iteration goes on at day ADay.
    bool Continues(const QDate& ADay) const { return Limit > 0 ? Stored < Limit : ADay <= LastDay; }
    // Needed inside loops that store several occurrences per step, where Continues() is asked only
    // once per day or week.
    bool Full() const { return Limit > 0 && Stored >= Limit; }
    // A candidate day inside the range.
    bool Inside(const QDate& ADay) const { return ADay >= Start && (Limit > 0 || ADay <= LastDay); }

    // The one place where Stored grows. A walk that called the sink directly would never reach its
    // count.
    void Store(const QDateTime& AFrom, const QDateTime& ATo)
    {
        Sink(AFrom, ATo);
        ++Stored;
    }
    void StoreDay(const QDate& ADay) { Store(At(ADay, St), At(ADay, Et)); }

    const TRecurringPatternRecord& P;
    const TOccurrenceSink& Sink;
    QDate Start;
    QDate End;
    QDate LastDay;
    int Limit;
    int St;
    int Et;
    int Stored = 0;
};

void RequireStep(int AStep, const QString& AWhat)
{
    if (AStep < 1)
        Refuse(QStringLiteral("A %1 pattern needs a step of at least 1, not %2").arg(AWhat).arg(AStep));
}

void Daily(TExpansion& AExpansion, const QString& AWeekendDays)
{
    if (AExpansion.P.Each == -1) {
        // With "1234567" as weekend days nothing would ever be stored, and a pattern limited by
        // count would loop forever; hence the check before the walk.
        bool anyDay = false;
        for (int day = 1; day <= 7; ++day)
            anyDay = anyDay || !AWeekendDays.contains(QString::number(day)) || AWeekendDays.trimmed().isEmpty();
        if (!anyDay)
            return; // every day is a weekend day
        for (QDate d = AExpansion.Start; AExpansion.Continues(d); d = d.addDays(1))
            if (!IsWeekendDay(d, AWeekendDays))
                AExpansion.StoreDay(d);
        return;
    }
    RequireStep(AExpansion.P.Each, QStringLiteral("daily"));
    for (QDate d = AExpansion.Start; AExpansion.Continues(d); d = d.addDays(AExpansion.P.Each))
        AExpansion.StoreDay(d);
}

void Weekly(TExpansion& AExpansion)
{
    RequireStep(AExpansion.P.Each, QStringLiteral("weekly"));
    const int days = AExpansion.P.Daypattern & 0x7f;
    // Also keeps a pattern limited by count from looping without end, as Stored would never rise.
    if (days == 0)
        return; // no weekday: no occurrence
    // Steps from Monday to Monday, so the weekdays keep their week. With a start on Wednesday,
    // Monday and Wednesday set and Each 2, the first Monday lies before the start and is passed
    // over, Wednesday is stored, and the next Monday comes 14 days after the first.
    for (QDate monday = AExpansion.Start.addDays(1 - AExpansion.Start.dayOfWeek()); AExpansion.Continues(monday);
         monday = monday.addDays(7 * qint64(AExpansion.P.Each))) {
        for (int bit = 0; bit < 7; ++bit) {
            const QDate c = monday.addDays(bit);
            if (!(days & (1 << bit)) || !AExpansion.Inside(c))
                continue;
            AExpansion.StoreDay(c);
            if (AExpansion.Full())
                return;
        }
    }
}

// Month by month from the start's month, one candidate day each: a candidate
// before the start is passed over, and the range ends with the count or with the
// first candidate after its last day, whichever month the candidate falls in (a
// yearly day may lie before the start's month).
template <typename TDay>
void ByMonths(TExpansion& AExpansion, int AStepMonths, TDay ADayOf)
{
    // Stepping from the first of the month keeps addMonths from shortening the day, which ADayOf
    // picks afresh each time.
    for (QDate d(AExpansion.Start.year(), AExpansion.Start.month(), 1); !AExpansion.Full();
         d = d.addMonths(AStepMonths)) {
        const QDate c = ADayOf(d);
        // Candidates rise with the months, so the first one past the last day ends the walk. One
        // before the start only moves it on: a start on 10 June with 15 March as the yearly day
        // first stores March of the next year.
        if (AExpansion.Limit == 0 && c > AExpansion.LastDay)
            return;
        if (c >= AExpansion.Start)
            AExpansion.StoreDay(c);
    }
}

void Slots(TExpansion& AExpansion, int AStepMinutes)
{
    if ((AExpansion.P.Daypattern & 0x7f) == 0 || AExpansion.St > AExpansion.Et)
        return; // no day or no time of day to hold a slot
    for (QDate d = AExpansion.Start; AExpansion.Continues(d); d = d.addDays(1)) {
        if (!(AExpansion.P.Daypattern & DaypatternBit(d)))
            continue;
        // The end time is the last allowed slot start, not the last end: 09:00 to 10:00 by 30
        // minutes runs t through 540, 570 and 600, and the third slot ends at 10:30.
        for (int t = AExpansion.St; t <= AExpansion.Et; t += AStepMinutes) {
            AExpansion.Store(At(d, t), At(d, t + AStepMinutes));
            if (AExpansion.Full())
                return;
        }
    }
}

// Both fields count from 0 here, while NthWeekdayOfMonth counts from 1, so the callers add 1 to
// each.
void CheckWeekdayForm(const TRecurringPatternRecord& APattern)
{
    if (APattern.Every < 0 || APattern.Every > 4 || APattern.Weekday < 0 || APattern.Weekday > 6)
        Refuse(QStringLiteral("The ordinal %1 or the weekday %2 is out of range")
                   .arg(APattern.Every)
                   .arg(APattern.Weekday));
}

} // namespace

// If the first is a Friday (5), the second Wednesday (3) is (3 - 5 + 7) % 7 + 7 = 12 days on, the
// 13th. Ordinals 1 to 4 reach the 28th at most, so they exist in every month; the last one is
// counted back from the month's end.
QDate NthWeekdayOfMonth(int AYear, int AMonth, int AOrdinal, int AWeekday)
{
    const QDate first(AYear, AMonth, 1);
    if (AOrdinal >= 5) {
        const QDate last = first.addDays(first.daysInMonth() - 1);
        return last.addDays(-((last.dayOfWeek() - AWeekday + 7) % 7));
    }
    return first.addDays((AWeekday - first.dayOfWeek() + 7) % 7 + 7 * (AOrdinal - 1));
}

int ExpandRecurringPattern(const TRecurringPatternRecord& APattern, const QString& AWeekendDays,
                           const TOccurrenceSink& ASink)
{
    TExpansion x(APattern, ASink);
    const TRecurringPatternRecord& p = APattern;
    switch (p.RecurringPeriod) {
    case rpNone:
        // A single window that ignores the count; without an end date it closes on the start day.
        x.Store(At(x.Start, x.St), At(x.End.isValid() ? x.End : x.Start, x.Et));
        break;
    case rpDaily:
        Daily(x, AWeekendDays);
        break;
    case rpWeekly:
        Weekly(x);
        break;
    case rpMonthly:
        RequireStep(p.Each, QStringLiteral("monthly"));
        if (p.EachDay > 0) {
            if (p.EachDay > 31)
                Refuse(QStringLiteral("There is no day %1 of a month").arg(p.EachDay));
            ByMonths(x, p.Each, [&](const QDate& d) { return ClampedDay(d.year(), d.month(), p.EachDay); });
        } else {
            CheckWeekdayForm(p);
            ByMonths(x, p.Each, [&](const QDate& d) {
                return NthWeekdayOfMonth(d.year(), d.month(), p.Every + 1, p.Weekday + 1);
            });
        }
        break;
    case rpYearly:
        if (p.EachMonth < 0 || p.EachMonth > 11)
            Refuse(QStringLiteral("There is no month %1").arg(p.EachMonth + 1));
        // Here Every = -1 selects the day form, and Each is then the day of the month, not a step;
        // the walk goes by 12 months in both forms.
        if (p.Every == -1) {
            if (p.Each < 1 || p.Each > 31)
                Refuse(QStringLiteral("There is no day %1 of a month").arg(p.Each));
            ByMonths(x, 12, [&](const QDate& d) { return ClampedDay(d.year(), p.EachMonth + 1, p.Each); });
        } else {
            CheckWeekdayForm(p);
            ByMonths(x, 12, [&](const QDate& d) {
                return NthWeekdayOfMonth(d.year(), p.EachMonth + 1, p.Every + 1, p.Weekday + 1);
            });
        }
        break;
    case rpHourly:
        RequireStep(p.Each, QStringLiteral("hourly"));
        Slots(x, 60 * p.Each);
        break;
    case rpMinutes:
        RequireStep(p.Each, QStringLiteral("minute"));
        Slots(x, p.Each);
        break;
    default:
        Refuse(QStringLiteral("There is no period %1").arg(int(p.RecurringPeriod)));
    }
    return x.Stored;
}

} // namespace vendrix
