#pragma once
// The one rule by which a stored hall line overlaps a span of time, shared by
// every hall check. Days are texts 'yyyymmdd' and times texts "HH:mm", written in
// these fixed forms whatever the workstation's locale, and compared as text.
// A line with arrival day and time (AD, AT) and departure (DD, DT) overlaps the
// span from day S, time s to day E, time e when any of these holds:
//   1. AD < E and DD > S;
//   2. AD = E and AT < e and DT > s;
//   3. DD = S and DT > s and AT < e;
//   4. DD > S and AD = E and AT < e;
//   5. AD < E and DD = S and DT > s.
// Every comparison is strict: a line ending at the minute the span begins, or
// beginning at the minute it ends, does not overlap. For a line that departs no
// earlier than it arrives every condition implies AD <= E and DD >= S, which the
// condition states first so that an index over the hall and the days bounds the
// lines read.
//
// The system date. A check that begins before the system date and ends on or
// after it is made from the system date at 00:00: what lies before today is not
// examined, and a hall booked from before today is taken all of today up to the
// span's end. A span wholly before the system date is free; each check answers
// that before it compares any line.

#include "data/SqlParams.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

struct THallSpan {
    QString StartDay;
    QString StartTime;
    QString EndDay;
    QString EndTime;

    static THallSpan Of(const QDateTime& AStart, const QDateTime& AEnd);
    // The span a check compares the lines with: from the system date at 00:00
    // when it begins before the system date and ends on or after it.
    static THallSpan FromSystemDate(const QDateTime& AStart, const QDateTime& AEnd, const QDate& ASystemDate);
    // The span's values as the parameters of HallOverlapCondition.
    void Bind(TSqlParams& AParams) const;
};

// A day and a time of day in the stored forms.
QString HallDayText(const QDate& ADay);
QString HallTimeText(const QTime& ATime);

// The condition, in parentheses, that the line of the columns prefixed by
// ALinePrefix ("L." or empty) overlaps the span bound by THallSpan::Bind.
QString HallOverlapCondition(const QString& ALinePrefix);

} // namespace vendrix
