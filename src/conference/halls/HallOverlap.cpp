/*
 * Turns a period into day and time texts and builds the SQL condition that compares them with the
 * stored hall lines. A span comes from Of or FromSystemDate, and its Bind supplies the parameters
 * that the text of HallOverlapCondition names, so a statement needs both.
 */
#include "conference/halls/HallOverlap.h"

namespace vendrix {

namespace {

// HallOverlapCondition spells these four names out in its text; a change here has to be made there
// too.
const QString kStartDay = QStringLiteral("SpanStartDay");
const QString kStartTime = QStringLiteral("SpanStartTime");
const QString kEndDay = QStringLiteral("SpanEndDay");
const QString kEndTime = QStringLiteral("SpanEndTime");

} // namespace

QString HallDayText(const QDate& ADay)
{
    // The zero padding makes text order equal date order: "20240305" sorts before "20241001".
    return QString::asprintf("%04d%02d%02d", ADay.year(), ADay.month(), ADay.day());
}

QString HallTimeText(const QTime& ATime)
{
    // Seconds are dropped, so 09:30:59 becomes "09:30".
    return QString::asprintf("%02d:%02d", ATime.hour(), ATime.minute());
}

THallSpan THallSpan::Of(const QDateTime& AStart, const QDateTime& AEnd)
{
    return {HallDayText(AStart.date()), HallTimeText(AStart.time()), HallDayText(AEnd.date()),
            HallTimeText(AEnd.time())};
}

THallSpan THallSpan::FromSystemDate(const QDateTime& AStart, const QDateTime& AEnd, const QDate& ASystemDate)
{
    THallSpan span = Of(AStart, AEnd);
    // With system date 4 May, a span from 1 to 10 May starts on 4 May at 00:00. One that begins on
    // 4 May keeps its own time.
    if (AEnd.date() >= ASystemDate && ASystemDate > AStart.date()) {
        span.StartDay = HallDayText(ASystemDate);
        span.StartTime = HallTimeText(QTime(0, 0));
    }
    return span;
}

void THallSpan::Bind(TSqlParams& AParams) const
{
    AParams.Set(kStartDay, StartDay);
    AParams.Set(kStartTime, StartTime);
    AParams.Set(kEndDay, EndDay);
    AParams.Set(kEndTime, EndTime);
}

QString HallOverlapCondition(const QString& ALinePrefix)
{
    return QStringLiteral("(%1ArrivalDate <= :SpanEndDay AND %1DepartureDate >= :SpanStartDay AND ("
                          "(%1ArrivalDate < :SpanEndDay AND %1DepartureDate > :SpanStartDay)"
                          " OR (%1ArrivalDate = :SpanEndDay AND %1ArrivalTime < :SpanEndTime"
                          " AND %1DepartureTime > :SpanStartTime)"
                          " OR (%1DepartureDate = :SpanStartDay AND %1DepartureTime > :SpanStartTime"
                          " AND %1ArrivalTime < :SpanEndTime)"
                          " OR (%1DepartureDate > :SpanStartDay AND %1ArrivalDate = :SpanEndDay"
                          " AND %1ArrivalTime < :SpanEndTime)"
                          " OR (%1ArrivalDate < :SpanEndDay AND %1DepartureDate = :SpanStartDay"
                          " AND %1DepartureTime > :SpanStartTime)))")
        .arg(ALinePrefix);
}

} // namespace vendrix
