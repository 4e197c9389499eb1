#pragma once
// Small helpers for integers, amounts, dates and variant values, and the shared
// date formats and day and month names that the whole system formats dates with.
// Money is rounded by TFloat::Round (an exact half away from zero); many dates are
// stored as text in SQLDateFormat.

#include "core/Currency.h"
#include "core/EnumSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <cstdint>

namespace vendrix {

// --- Shared date formats (Qt patterns) ---------------------------------------

inline const QString SQLDateFormat = QStringLiteral("yyyyMMdd");
inline const QString CompactDateFormat = QStringLiteral("ddMMyyyy");
// The workstation's formats; they never change while the program runs.
QString StartShortDateFormat();
QString StartTimeFormat();
QString StartDateTimeFormat();
QString StartDateShortTimeFormat();
// "dd", the date separator, "MM"; and that with the separator and "yy".
QString DayMonthFormat();
QString DayMonthYearFormat();

// Day and month names in the language now selected; weeks start on Monday.
QStringList DayNamesLong();
QStringList DayNamesShort();
QStringList MonthNamesLong();
QStringList MonthNamesShort();

// Texts of the date-entry controls.
namespace TDateEntryTexts {
QString NotValidDate();
QString Month();
QString Week();
QString Day();
QString Date();
} // namespace TDateEntryTexts

// The day set of the grid controls: members 0 to 6 stand for Sunday to Saturday.
enum TDay { daySunday, dayMonday, dayTuesday, dayWednesday, dayThursday, dayFriday, daySaturday };
using TDays = TEnumSet<TDay>;

// The database's time-stamp record.
struct TSQLTimeStamp {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Fractions = 0;
    bool operator==(const TSQLTimeStamp&) const = default;
};

namespace TInteger {

// The nearest integer, an exact half away from zero (2.5 -> 3, -2.5 -> -3).
std::int64_t Round(double AX);
// ADefaultValue for Null, an empty text, or a value that does not convert.
int VarToIntDef(const QVariant& AValue, int ADefaultValue);
// VarToIntDef read as a truth value from its lowest eight bits (256 is false).
bool VarToBoolDef(const QVariant& AValue, bool ADefaultValue);
// Returns the old X and adds N to it; raises Exception when the sum overflows.
int IncR(int& AX, int AN);
// Value capped at AMax (the smaller of the two).
int Max(int AValue, int AMax);
int NegAsZero(int AValue);

} // namespace TInteger

// Compares two items of a list as integers (a non-number counts as 0): -1, 0, 1.
int IntegerListCompare(const QStringList& AList, int AIndex1, int AIndex2);

namespace TFloat {

// An amount to ADecimales decimals, an exact half away from zero; a negative
// count rounds to tens, hundreds, ...
TCurrency Round(TCurrency AValue, int ADecimales);
double VarToFloatDef(const QVariant& AValue, double ADefaultValue);

} // namespace TFloat

namespace TTDateTime {

// The nearest full hour (from minute 30 up); 23:30 and later give 00:00 of the
// same date.
QDateTime RoundTimeToHour(const QDateTime& ADateTime);
// Without milliseconds.
QDateTime DateTimeEx(const QDateTime& ADateTime);
// Whole seconds both ways: the fractions are always 0.
TSQLTimeStamp DateTimeToSQLTimeStampEx(const QDateTime& ADateTime);
QDateTime SQLTimeStampToDateTimeEx(const TSQLTimeStamp& ADateTime);
// The last day of the value's month at 00:00.
QDateTime DateToEndOfMonth(const QDateTime& AValue);
int ExtractHours(const QDateTime& ADatetime);
int ExtractMinutes(const QDateTime& ADatetime);
QDateTime ChangeTimeInDateTime(const QDateTime& ADt, const QTime& ATime);
// The ANDay-th week day ADay (1 = Monday .. 7 = Sunday) of the month, or the last
// such day when the month has fewer. Raises Exception for a week day outside 1-7,
// a month outside 1-12 or an ANDay of 0.
QDate NthDayInMonth(int ANDay, int ADay, int AMonth, int AYear);
// The date's week day (1 = Monday .. 7 = Sunday) is a digit of ADaysInWeekend
// ("67", "5"); with an empty text, Saturday and Sunday.
bool IsWeekend(const QDate& ADateTime, const QString& ADaysInWeekend = QString());
// The members as digits, ascending: "06" for Sunday and Saturday.
QString TDaysToStr(TDays ADays);
QDateTime VarToDateTimeDef(const QVariant& ADateTime, const QDateTime& ADefault);

} // namespace TTDateTime

namespace TVariantCL {

// The value's Boolean only when it holds a Boolean; the default for everything else.
bool VarToBooleanDef(const QVariant& AValue, bool ADefaultValue);
QVariant VarToDef(const QVariant& AV, const QVariant& ADefault);

} // namespace TVariantCL

} // namespace vendrix
