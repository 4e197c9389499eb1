#pragma once
// What the room line queries share: one-value reads and the stored date text as
// a date in a statement.

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace vendrix {

// The first column of the first row of the statement on the state (without one
// the read-only default state); none without a row.
inline QVariant FirstValue(TDbState* AState, const QString& ASql,
                           std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(name, value);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

// The date text 'yyyymmdd' of the column as a date of the engine; NULL for an
// empty text.
inline QString StayDateSQL(const TSqlDialect& ADialect, const QString& AColumn)
{
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("CAST(to_date(NULLIF(%1, ''), 'YYYYMMDD') AS TIMESTAMP)").arg(AColumn);
    return QStringLiteral("date(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, 2))").arg(AColumn);
}

} // namespace vendrix
