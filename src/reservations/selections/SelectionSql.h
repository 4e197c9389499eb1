#pragma once
// Pieces of SQL that several reservation selections write alike.

#include "data/SqlDialect.h"

#include <QString>

namespace vendrix {

// The day of a time stamp column as 'yyyymmdd' text, the form the reservation
// rows keep their days in.
inline QString DayOfMoment(const TSqlDialect& ADialect, const QString& AMoment)
{
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("to_char(%1, 'YYYYMMDD')").arg(AMoment);
    return QStringLiteral("strftime('%Y%m%d', %1)").arg(AMoment);
}

} // namespace vendrix
