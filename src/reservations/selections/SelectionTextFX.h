#pragma once
// Pieces of the reservation selections' statement text: the 'yyyymmdd' form of
// a date and the IN tests of checked number lists (CheckedNumberList; a piece
// that is no number raises, named after the class and method).

#include "core/NumberList.h"

#include <QDate>
#include <QString>

namespace vendrix {

inline QString SelectionDay(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// " AND <column> IN (<numbers>)" for a list that is not empty, else nothing.
inline QString SelectionInWhenGiven(const QString& AColumn, const QString& ACSV, const QString& AClassName,
                                    const QString& AMethod)
{
    const QString list = CheckedNumberList(ACSV, AClassName, AMethod, true);
    return list.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, list);
}

// "<column> IN (<numbers>)", or "1 = 0" for an empty list: a list the statement
// always tests gives no rows when empty, rather than a statement the engine refuses.
inline QString SelectionAlwaysIn(const QString& AColumn, const QString& ACSV, const QString& AClassName,
                                 const QString& AMethod)
{
    const QString list = CheckedNumberList(ACSV, AClassName, AMethod, true);
    return list.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("%1 IN (%2)").arg(AColumn, list);
}

} // namespace vendrix
