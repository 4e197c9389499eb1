#pragma once
// Dates as the fixed texts the store keeps and compares, written digit by digit:
// every posting line binds several time stamps and a stay compares each night
// with its price row, and QDateTime::toString parses its format text anew on
// every call (a tenth of a posting's time), snprintf as much again.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vendrix {

// "yyyy-MM-dd HH:mm:ss.zzz", the form of CURRENT_TIMESTAMP.
QString TimeStampDigits(const QDateTime& AValue);
// "yyyyMMdd" (SQLDateFormat).
QString DayDigits(const QDate& ADay);

} // namespace vendrix
