#pragma once
// Setting values as the database stores them: always text, in one invariant form
// whatever the workstation's locale. Booleans "0"/"1", integers in decimal,
// numbers with a "." decimal separator and no grouping, times "hh:mm", date-times
// "yyyy-mm-dd hh:mm:ss", dates "yyyymmdd". Readers also take the forms that older
// values and the built-in defaults carry: a decimal comma ("25,00"), day-first
// dates ("31-12-2024 08:00:00") and "0" for "no date". A reader gives nothing for
// a text it cannot read; what happens then is the store's decision.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace vendrix {

namespace TSettingValue {

// "0" is false and any other integer true; "true" and "false" in any case.
std::optional<bool> ToBool(const QString& AText);
// A decimal integer; blanks around it are ignored.
std::optional<int> ToInt(const QString& AText);
// "25", "25.00", "25,00", "-0.5"; no thousands separators, no exponent.
std::optional<double> ToFloat(const QString& AText);
// "hh:mm" or "hh:mm:ss" (hours 0-23; "." is taken as a separator too).
std::optional<QTime> ToTime(const QString& AText);
// A date and optional time of day; an invalid QDateTime for "" and "0" (no date).
std::optional<QDateTime> ToDateTime(const QString& AText);
// "yyyymmdd" (or "yyyy-mm-dd"); an invalid QDate for "" and "0" (no date).
std::optional<QDate> ToDateYYYYMMDD(const QString& AText);

QString FromBool(bool AValue);
QString FromInt(qint64 AValue);
QString FromFloat(double AValue);
QString FromTime(const QTime& AValue);
// Empty for an invalid value.
QString FromDateTime(const QDateTime& AValue);
QString FromDateYYYYMMDD(const QDate& AValue);

} // namespace TSettingValue

} // namespace vendrix
