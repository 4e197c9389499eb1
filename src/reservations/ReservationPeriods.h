#pragma once
// The stay of a room booking line or of a person's reservation row: its arrival
// and departure as stored (date 'yyyymmdd', time 'hh:mm') and its up to four
// consecutive rate-product periods. Period 1 starts on arrival; Day2, Day3 and
// Day4 are the 1-based days of the stay on which periods 2, 3 and 4 start, a
// value below 1 meaning the period is not used.

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

namespace vendrix {

// The stored date and time as one moment: an empty or unreadable date gives none
// (a null QDateTime), an empty or unreadable time midnight of the date.
QDateTime StayMoment(const QString& ADate, const QString& ATime);
// The stored forms of a moment: 'yyyyMMdd' and 'HH:mm'.
QString StayDateText(const QDateTime& AMoment);
QString StayTimeText(const QDateTime& AMoment);

struct TStayPeriods {
    QDateTime Arrival;
    QDateTime Departure;
    int Day2 = 0;
    int Day3 = 0;
    int Day4 = 0;

    // The start day of period 2, 3 or 4 (Day2..Day4); 1 for period 1.
    int StartDay(int APeriod) const;
    // Period 1 starts on arrival, period n (2..4) on arrival + Dayn - 1 days, at
    // the arrival's time; none without an arrival.
    QDateTime PeriodStart(int APeriod) const;
    // Where the next period starts, or the departure when the next period is not
    // used (and for period 4).
    QDateTime PeriodEnd(int APeriod) const;
    // The later periods (2..4) that would start after ADeparture, which a new
    // departure there ends; a period starting on it stays.
    QList<int> StartingAfter(const QDateTime& ADeparture) const;
};

// The column of one period's own value: the name followed by the period number
// ("FirstPrice3"), or for period 1 its own name when it has one ("PriceOverwritten"
// beside "PriceOverwritten2"). The names of periods 1 to 4 are made once, as a
// row's fields are read by them on every edit.
class TPeriodColumn {
public:
    explicit TPeriodColumn(const char* AName, const char* AFirstPeriodName = nullptr);
    QString operator()(int APeriod) const;

private:
    QString FName;
    std::array<QString, 4> FNames;
};

// The period columns of a room booking line and of a person's row.
extern const TPeriodColumn kPeriodProduct;
extern const TPeriodColumn kPeriodDay;
extern const TPeriodColumn kPeriodFirstPrice;
extern const TPeriodColumn kPeriodTotalPrice;
extern const TPeriodColumn kPeriodSplitBill;
extern const TPeriodColumn kPeriodOverwritten;

// The stay of the current row of a query whose Properties() read the stay's
// columns (ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, Day2..Day4).
template <typename TProperties>
TStayPeriods StayPeriodsOf(const TProperties& AProperties)
{
    TStayPeriods periods;
    periods.Arrival = StayMoment(AProperties.ArrivalDate(), AProperties.ArrivalTime());
    periods.Departure = StayMoment(AProperties.DepartureDate(), AProperties.DepartureTime());
    periods.Day2 = AProperties.Day2();
    periods.Day3 = AProperties.Day3();
    periods.Day4 = AProperties.Day4();
    return periods;
}

} // namespace vendrix
