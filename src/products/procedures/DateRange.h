#pragma once
// The calendar days of a period as the rows of a common table expression, written
// in the SQL both engines share and built only here:
//
//   DateRange (DateStamp, WeekDay, IsoWeek, N): the day as text yyyymmdd, its
//   weekday (1 Monday to 7 Sunday), its ISO 8601 week number and its place in the
//   period from 0, one row a day from the first day to the last, both included;
//   no row when the first day is after the last.
//
// The expression takes the bound parameters that BindDateRange sets.

#include <QDate>
#include <QString>

namespace vendrix {

class TSqlDialect;
class TSqlParams;

// "DateRange (...) AS (...)", to follow WITH RECURSIVE.
QString DateRangeSQL();
void BindDateRange(TSqlParams& AParams, const QDate& AFirstDay, const QDate& ALastDay);

} // namespace vendrix
