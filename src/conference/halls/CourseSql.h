#pragma once
// What the course and name-list statements share: the stored day texts
// ('yyyymmdd') as engine dates, the days between two of them and a day's ISO
// week (as QDate::weekNumber), written once per engine; one value of a
// statement, and a query's own select.

#include "data/SqlDialect.h"
#include "data/sets/ExtQuery.h"
#include "reservations/roomlines/RoomLineSql.h"

#include <QString>

namespace vendrix {

// The whole days from the day text AFrom to ATo (negative when ATo lies before).
inline QString DaysBetweenSQL(const TSqlDialect& ADialect, const QString& AFrom, const QString& ATo)
{
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("(to_date(NULLIF(%2, ''), 'YYYYMMDD') - to_date(NULLIF(%1, ''), 'YYYYMMDD'))")
            .arg(AFrom, ATo);
    return QStringLiteral("CAST(julianday(%2) - julianday(%1) AS INTEGER)")
        .arg(StayDateSQL(ADialect, AFrom), StayDateSQL(ADialect, ATo));
}

// The ISO week of the day text: the week of the Thursday of its Monday-to-Sunday week.
inline QString IsoWeekSQL(const TSqlDialect& ADialect, const QString& ADay)
{
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("CAST(EXTRACT(WEEK FROM to_date(NULLIF(%1, ''), 'YYYYMMDD')) AS INTEGER)").arg(ADay);
    const QString day = StayDateSQL(ADialect, ADay);
    return QStringLiteral("((CAST(strftime('%j', date(julianday(%1) + 3 - ((CAST(strftime('%w', %1) AS INTEGER) + 6)"
                          " % 7))) AS INTEGER) - 1) / 7 + 1)")
        .arg(day);
}

// The day text and the time text "hh:mm" as one moment of the engine.
inline QString MomentSQL(const TSqlDialect& ADialect, const QString& ADay, const QString& ATime)
{
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("(to_date(NULLIF(%1, ''), 'YYYYMMDD') + CAST(COALESCE(NULLIF(%2, ''), '00:00') AS TIME))")
            .arg(ADay, ATime);
    return QStringLiteral("datetime(%1 || ' ' || COALESCE(NULLIF(%2, ''), '00:00'))")
        .arg(StayDateSQL(ADialect, ADay), ATime);
}

// The first column of the first row on the state (the read-only default without
// one); none without a row.
inline QVariant CourseValue(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

// The query's statement becomes this select of its own.
inline void SetCourseSelect(TExtQuery& AQuery, const QString& AStatement)
{
    AQuery.SetSelectMode({smCustom});
    AQuery.ClearSQL(true);
    AQuery.SelectSQL().Add(AStatement);
}

// The same with the reservation bound as :Reference.
inline void SetCourseSelect(TExtQuery& AQuery, const QString& AStatement, int AReferenceNumber)
{
    SetCourseSelect(AQuery, AStatement);
    AQuery.Params().Set(QStringLiteral("Reference"), AReferenceNumber);
}

} // namespace vendrix
