#include "restaurant/RestaurantDay.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

QTime DayStartTime(const QString& ADayStart)
{
    QTime time = QTime::fromString(ADayStart.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid())
        time = QTime::fromString(ADayStart.trimmed(), QStringLiteral("H:mm:ss"));
    return time.isValid() ? time : QTime(7, 0);
}

} // namespace

QString RestaurantDayStart()
{
    return RestaurantTimeText(DayStartTime(THotelSetupTX::Setting(hsArr24HoursStarts, 0)));
}

QString RestaurantTimeText(const QTime& ATime)
{
    return ATime.toString(QStringLiteral("HH:mm"));
}

bool IsBeforeDayStart(const QTime& ATime, const QString& ADayStart)
{
    return RestaurantTimeText(ATime) < RestaurantTimeText(DayStartTime(ADayStart));
}

bool IsAtOrBeforeDayStart(const QTime& ATime, const QString& ADayStart)
{
    return RestaurantTimeText(ATime) <= RestaurantTimeText(DayStartTime(ADayStart));
}

QDateTime RestaurantMoment(const QDate& ADay, const QTime& ATime, const QString& ADayStart, bool AEnd)
{
    const QTime time = QTime::fromString(RestaurantTimeText(ATime), QStringLiteral("HH:mm"));
    const bool nextDay = AEnd ? IsAtOrBeforeDayStart(time, ADayStart) : IsBeforeDayStart(time, ADayStart);
    return QDateTime(nextDay ? ADay.addDays(1) : ADay, time);
}

int MinutesIntoRestaurantDay(const QTime& ATime, const QString& ADayStart)
{
    const QTime start = DayStartTime(ADayStart);
    const int minutes = ATime.hour() * 60 + ATime.minute() - (start.hour() * 60 + start.minute());
    return minutes < 0 ? minutes + 24 * 60 : minutes;
}

} // namespace vendrix
