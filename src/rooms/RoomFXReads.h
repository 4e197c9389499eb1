#pragma once
// What the room statements of several files share: one-value reads on a state
// and the text forms of the periods that booking lines are compared with.

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>
#include <QVariant>

namespace vendrix {

// The first column of the first row of the statement on the state (the calling
// thread's default state when none); invalid when there is no row.
inline QVariant RoomScalar(TDbState* AState, const QString& ASql, const TSqlParams& AParams = TSqlParams())
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

inline int RoomScalarInt(TDbState* AState, const QString& ASql, const TSqlParams& AParams, int ANull)
{
    const QVariant value = RoomScalar(AState, ASql, AParams);
    return value.isValid() && !value.isNull() ? value.toInt() : ANull;
}

// A time stamp as both engines compare it with the stored ones (the text form is
// the same for both).
inline QVariant RoomTimeStamp(const QDateTime& AMoment)
{
    return TSqlDialect::SQLite().DateTimeParam(AMoment);
}

// The period text of a moment, as a line's date and time joined by a blank make it.
inline QString RoomPeriodText(const QDateTime& AMoment)
{
    return AMoment.toString(QStringLiteral("yyyyMMdd HH:mm"));
}

inline QString RoomDayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// A line's date 'yyyymmdd' and time 'hh:mm' (an empty time is midnight).
inline QDateTime RoomLineMoment(const QString& ADate, const QString& ATime)
{
    const QDate date = QDate::fromString(ADate.trimmed(), QStringLiteral("yyyyMMdd"));
    QTime time = QTime::fromString(ATime.trimmed(), QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime(0, 0);
    return date.isValid() ? QDateTime(date, time) : QDateTime();
}

// The text 'yyyymmdd hh:mm' back as a moment.
inline QDateTime RoomPeriodMoment(const QVariant& AText)
{
    const QString text = AText.toString();
    return RoomLineMoment(text.left(8), text.mid(9, 5));
}

} // namespace vendrix
