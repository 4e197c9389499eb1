/*
 * Converts stay dates and times between text and QDateTime, splits a stay into up to four price
 * periods and builds the column names that belong to a period. Periods count from 1, and their
 * start days count from the arrival, which is day 1.
 */
#include "reservations/ReservationPeriods.h"

#include <QDate>
#include <QTime>

namespace vendrix {

QDateTime StayMoment(const QString& ADate, const QString& ATime)
{
    const QDate date = QDate::fromString(ADate.trimmed(), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return QDateTime();
    // An unreadable time falls back to midnight, whereas an unreadable date makes the whole moment
    // invalid.
    QTime time = QTime::fromString(ATime.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid())
        time = QTime(0, 0);
    return QDateTime(date, time);
}

QString StayDateText(const QDateTime& AMoment)
{
    return AMoment.date().toString(QStringLiteral("yyyyMMdd"));
}

QString StayTimeText(const QDateTime& AMoment)
{
    return AMoment.time().toString(QStringLiteral("HH:mm"));
}

int TStayPeriods::StartDay(int APeriod) const
{
    switch (APeriod) {
    case 2:
        return Day2;
    case 3:
        return Day3;
    case 4:
        return Day4;
    default:
        return 1;
    }
}

QDateTime TStayPeriods::PeriodStart(int APeriod) const
{
    if (!Arrival.isValid())
        return QDateTime();
    // With Day2 = 4, period 2 starts three days after arrival, at the arrival's time of day.
    return Arrival.addDays(StartDay(APeriod) - 1);
}

QDateTime TStayPeriods::PeriodEnd(int APeriod) const
{
    // A start day below 1 means the next period is not in use, so the current one runs to the
    // departure.
    if (APeriod >= 4 || StartDay(APeriod + 1) < 1)
        return Departure;
    return PeriodStart(APeriod + 1);
}

QList<int> TStayPeriods::StartingAfter(const QDateTime& ADeparture) const
{
    QList<int> periods;
    for (int period = 2; period <= 4; ++period)
        if (PeriodStart(period) > ADeparture)
            periods << period;
    return periods;
}

TPeriodColumn::TPeriodColumn(const char* AName, const char* AFirstPeriodName) : FName(QString::fromLatin1(AName))
{
    for (int period = 1; period <= int(FNames.size()); ++period)
        FNames[period - 1] = FName + QString::number(period);
    // Only the first name is replaced: kPeriodOverwritten gives "PriceOverwritten" for period 1
    // and "PriceOverwritten2" for period 2.
    if (AFirstPeriodName)
        FNames[0] = QString::fromLatin1(AFirstPeriodName);
}

QString TPeriodColumn::operator()(int APeriod) const
{
    if (APeriod >= 1 && APeriod <= int(FNames.size()))
        return FNames[APeriod - 1];
    return FName + QString::number(APeriod);
}

const TPeriodColumn kPeriodProduct("ProductNumber");
const TPeriodColumn kPeriodDay("Day");
const TPeriodColumn kPeriodFirstPrice("FirstPrice");
const TPeriodColumn kPeriodTotalPrice("TotalPrice");
const TPeriodColumn kPeriodSplitBill("SplitBillNumber");
// Period 1's flag has no number of its own.
const TPeriodColumn kPeriodOverwritten("PriceOverwritten", "PriceOverwritten");

} // namespace vendrix
