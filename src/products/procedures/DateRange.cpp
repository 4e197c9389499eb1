#include "products/procedures/DateRange.h"

#include "data/SqlDialect.h"
#include "data/SqlParams.h"

namespace vendrix {

namespace {

// The next day's year, month and day, and its ordinal in its year, from the
// previous row's Y, M, D and O; a month's length follows the Gregorian leap years.
QString NextDaySQL()
{
    const QString monthLength = QStringLiteral(
        "CASE WHEN M IN (4, 6, 9, 11) THEN 30 WHEN M = 2 THEN CASE WHEN (Y % 4 = 0 AND Y % 100 <> 0) OR Y % 400 = 0"
        " THEN 29 ELSE 28 END ELSE 31 END");
    const QString lastOfMonth = QStringLiteral("D = ") + monthLength;
    return QStringLiteral("CASE WHEN M = 12 AND D = 31 THEN Y + 1 ELSE Y END,"
                          " CASE WHEN %1 THEN CASE WHEN M = 12 THEN 1 ELSE M + 1 END ELSE M END,"
                          " CASE WHEN %1 THEN 1 ELSE D + 1 END,"
                          " CASE WHEN M = 12 AND D = 31 THEN 1 ELSE O + 1 END")
        .arg(lastOfMonth);
}

} // namespace

QString DateRangeSQL()
{
    // The recursion carries the day as numbers; the week of a Monday is that of
    // its Thursday: week 1 for a Monday from 29 December on, otherwise
    // (ordinal + 9) / 7.
    return QStringLiteral(
               "DateRangeDays (Y, M, D, O, W, N) AS (SELECT CAST(:DateRangeYear AS INTEGER),"
               " CAST(:DateRangeMonth AS INTEGER), CAST(:DateRangeDay AS INTEGER), CAST(:DateRangeOrdinal AS INTEGER),"
               " CAST(:DateRangeWeekDay AS INTEGER), 0 WHERE CAST(:DateRangeDays AS INTEGER) >= 0"
               " UNION ALL SELECT %1, W % 7 + 1, N + 1 FROM DateRangeDays WHERE N < CAST(:DateRangeDays AS INTEGER)),"
               " DateRange (DateStamp, WeekDay, IsoWeek, N) AS (SELECT CAST(Y * 10000 + M * 100 + D AS VARCHAR(8)),"
               " W, CASE WHEN W <> 1 THEN NULL WHEN M = 12 AND D >= 29 THEN 1 ELSE (O + 9) / 7 END, N"
               " FROM DateRangeDays)")
        .arg(NextDaySQL());
}

void BindDateRange(TSqlParams& AParams, const QDate& AFirstDay, const QDate& ALastDay)
{
    AParams.Set(QStringLiteral("DateRangeYear"), AFirstDay.year());
    AParams.Set(QStringLiteral("DateRangeMonth"), AFirstDay.month());
    AParams.Set(QStringLiteral("DateRangeDay"), AFirstDay.day());
    AParams.Set(QStringLiteral("DateRangeOrdinal"), AFirstDay.dayOfYear());
    AParams.Set(QStringLiteral("DateRangeWeekDay"), AFirstDay.dayOfWeek());
    AParams.Set(QStringLiteral("DateRangeDays"), static_cast<int>(AFirstDay.daysTo(ALastDay)));
}

} // namespace vendrix
