#pragma once
// The database procedures of a reservation's hall lines, registered by
// RegisterConference() and called by the reservation model; they run on the
// caller's state, inside its transaction. Days are 'yyyymmdd' and times "HH:mm"
// texts.
//
//   IsHallAvailable(LineNumber, HallNumber, ArrivalDate, ArrivalTime,
//     DepartureDate, DepartureTime, CheckForOutForService): Result 1 when the
//     hall is free for the span for the line (THallFX::IsHallAvailable: the
//     lines of cancelled and no-show reservations left out), else 0. With
//     CheckForOutForService instead: 1 when no out-for-service row (reference
//     -2) on the hall overlaps the span, 0 when one does.
//   UpdateSchemeBooking(LineNumber, FirstIdNumber): the scheme lines of a
//     recurring (scheme) line made anew. The lines linked under it that carry no
//     pattern of their own go; then one line per day of the pattern between the
//     line's arrival and departure days, each a copy of the line's hall, hall
//     type, guest, persons, rooms, screen line, kind and times on that one day,
//     linked under it (LinkLineNumber) without a pattern, product or price. The
//     days: spDaily every day; spOtherDay every second day from arrival; spWeekly
//     the week days of SchemeWeekDays (digits, Sunday 0 to Saturday 6; the
//     arrival's week day when empty); spOtherWeek those days of every second
//     week from the arrival's (weeks begin on Sunday); spMonthly and spYearly the
//     arrival's day of each month or year; any other pattern none. The lines are
//     numbered FirstIdNumber, FirstIdNumber + 1, ... (a block the caller
//     reserved); with FirstIdNumber below 1 each number is drawn from the series
//     idtRoomline. ErrorLevel 0; 1 when there is no such line.

#include <QDate>
#include <QList>
#include <QString>

namespace vendrix {

void RegisterHallLineProcedures();

// The days of a scheme pattern between the two days, in order.
QList<QDate> SchemeDays(int APattern, const QString& AWeekDays, const QDate& AFirst, const QDate& ALast);

} // namespace vendrix
