/*
 * Turns "hh:mm" texts into minutes and sort keys in which the day begins at the hotel's day start
 * instead of midnight. Both keys rely on ArrangementMinutes and treat a day start that is no time
 * as midnight.
 */
#include "conference/arrangements/ArrangementDay.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

constexpr int kMinutesOfDay = 24 * 60;
constexpr int kNightShift = 23 * 60 + 59;

} // namespace

QString ArrangementDayStart()
{
    const QString value = THotelSetupTX::Setting(hsArr24HoursStarts, 0).trimmed();
    return ArrangementMinutes(value) < 0 ? QStringLiteral("07:00") : value;
}

int ArrangementMinutes(const QString& ATime)
{
    if (ATime.size() < 5 || ATime.at(2) != QLatin1Char(':'))
        return -1;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = ATime.left(2).toInt(&hoursOk);
    const int minutes = ATime.mid(3, 2).toInt(&minutesOk);
    return hoursOk && minutesOk ? hours * 60 + minutes : -1;
}

qint64 ArrangementDateTimeOrder(const QString& ADate, const QString& ATime, const QString& ADayStart)
{
    const int start = qMax(ArrangementMinutes(ADayStart), 0);
    const int time = ArrangementMinutes(ATime);
    // With a 07:00 start, 07:00 gives 0 and 06:00 gives (360 - 420 + 1440) % 1440 = 1380, late in
    // the same day.
    const int shifted = time < 0 ? 0 : (time - start + kMinutesOfDay) % kMinutesOfDay;
    return ADate.toLongLong() * 10000 + shifted;
}

int ArrangementOrderCol(const QString& ATime, const QString& ADayStart)
{
    const int time = ArrangementMinutes(ATime);
    if (time < 0)
        return 0;
    // With a 07:00 start, 02:00 gives 120 + 1439 = 1559, after 22:00 at 1320.
    return time < qMax(ArrangementMinutes(ADayStart), 0) ? time + kNightShift : time;
}

} // namespace vendrix
