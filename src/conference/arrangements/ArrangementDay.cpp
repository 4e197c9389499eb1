#include "conference/arrangements/ArrangementDay.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

constexpr int kMinutesOfDay = 24 * 60;
constexpr int kNightShift = 23 * 60 + 59;

// The minutes of the column's "hh:mm" text; 0 for a missing or short text.
QString MinutesSQL(const QString& AColumn)
{
    return QStringLiteral("(CASE WHEN LENGTH(COALESCE(%1, '')) >= 5 THEN CAST(SUBSTR(%1, 1, 2) AS INTEGER) * 60"
                          " + CAST(SUBSTR(%1, 4, 2) AS INTEGER) ELSE 0 END)")
        .arg(AColumn);
}

QString DayStartMinutesSQL()
{
    return QStringLiteral("(CAST(SUBSTR(:DayStart, 1, 2) AS INTEGER) * 60 + CAST(SUBSTR(:DayStart, 4, 2) AS INTEGER))");
}

// A time before the day start; a line without a time never is.
QString BeforeDayStartSQL(const QString& ATime)
{
    return QStringLiteral("LENGTH(COALESCE(%1, '')) >= 5 AND %1 < :DayStart").arg(ATime);
}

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
    const int shifted = time < 0 ? 0 : (time - start + kMinutesOfDay) % kMinutesOfDay;
    return ADate.toLongLong() * 10000 + shifted;
}

int ArrangementOrderCol(const QString& ATime, const QString& ADayStart)
{
    const int time = ArrangementMinutes(ATime);
    if (time < 0)
        return 0;
    return time < qMax(ArrangementMinutes(ADayStart), 0) ? time + kNightShift : time;
}

QString ArrangementDateTimeOrderSQL(const QString& APrefix)
{
    const QString time = APrefix + QStringLiteral("Time");
    return QStringLiteral("(CAST(COALESCE(NULLIF(%1Date, ''), '0') AS BIGINT) * 10000 + CASE WHEN %2"
                          " THEN %3 - %4 + %5 WHEN LENGTH(COALESCE(%6, '')) >= 5 THEN %3 - %4 ELSE 0 END)")
        .arg(APrefix, BeforeDayStartSQL(time), MinutesSQL(time), DayStartMinutesSQL())
        .arg(kMinutesOfDay)
        .arg(time);
}

QString ArrangementOrderColSQL(const QString& APrefix)
{
    const QString time = APrefix + QStringLiteral("Time");
    return QStringLiteral("(CASE WHEN %1 THEN %2 + %3 ELSE %2 END)")
        .arg(BeforeDayStartSQL(time), MinutesSQL(time))
        .arg(kNightShift);
}

} // namespace vendrix
