#pragma once
// The arrangement day: the setting hsArr24HoursStarts ("hh:mm", 07:00 when empty)
// starts it, and a line whose time lies before that belongs to the night after
// its date. Statements order lines by it with two expressions over a bound
// day-start text (the parameter :DayStart), and C++ follows the same rule.

#include <QDate>
#include <QString>

namespace vendrix {

// The hotel's day start as "hh:mm".
QString ArrangementDayStart();

// Minutes after midnight of an "hh:mm" text; -1 when it is no time.
int ArrangementMinutes(const QString& ATime);

// The key that orders lines by arrangement day and time (OrvantaDateTimeOrder):
// the date as yyyymmdd times 10000 plus the minutes after the day start, a time
// before the day start counting on the night after the date. ADate "yyyymmdd".
qint64 ArrangementDateTimeOrder(const QString& ADate, const QString& ATime, const QString& ADayStart);
// The key that orders one day's lines by time (OrderCol): the minutes of the
// time, plus 23:59 for a time before the day start.
int ArrangementOrderCol(const QString& ATime, const QString& ADayStart);
// The same two keys as SQL: TArrangementLineFX::DateTimeOrderSQL and OrderColSQL.

} // namespace vendrix
