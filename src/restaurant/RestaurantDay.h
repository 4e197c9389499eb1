#pragma once
// The restaurant's business day: it starts at the hotel's day start
// (hsArr24HoursStarts, "HH:mm", 07:00 when empty) and runs to that time the next
// calendar day, so a table at 01:30 belongs to the evening before. Times of day
// are compared as "HH:mm" texts, the form in which booking lines store them.

#include <QDateTime>
#include <QString>

namespace vendrix {

// The day start as "HH:mm"; 07:00 when the setting is empty or no time.
QString RestaurantDayStart();
// A time of day as "HH:mm".
QString RestaurantTimeText(const QTime& ATime);
// The time lies before the day start ("before"), or at or before it.
bool IsBeforeDayStart(const QTime& ATime, const QString& ADayStart);
bool IsAtOrBeforeDayStart(const QTime& ATime, const QString& ADayStart);
// The moment of ATime on the business day ADay: on the next calendar day when the
// time lies before the day start (at or before it for AEnd, so that a seating
// ending at the day start ends the next morning).
QDateTime RestaurantMoment(const QDate& ADay, const QTime& ATime, const QString& ADayStart, bool AEnd);
// Minutes from the day start to the time, 0 to 1439: the order of the times of
// one business day.
int MinutesIntoRestaurantDay(const QTime& ATime, const QString& ADayStart);

} // namespace vendrix
