#pragma once
// What the hall statements of several files share: one-value reads on a state
// and a walk over the rows of a list read once.

#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"

#include <QVariant>

namespace vendrix {

// The first column of the first row of the statement on the state (the calling
// thread's default state when none); invalid when there is no row.
inline QVariant HallScalar(TDbState* AState, const QString& ASql, const TSqlParams& AParams = TSqlParams())
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

inline int HallScalarInt(TDbState* AState, const QString& ASql, const TSqlParams& AParams, int ANull)
{
    const QVariant value = HallScalar(AState, ASql, AParams);
    return value.isValid() && !value.isNull() ? value.toInt() : ANull;
}

inline TSqlParams HallParams(std::initializer_list<std::pair<QString, QVariant>> AValues)
{
    TSqlParams params;
    for (const auto& [name, value] : AValues)
        params.Set(name, value);
    return params;
}

// The first row of the open rows for which AMatch(row) holds, -1 when none; the
// rows keep their place.
template <typename TMatch>
int FirstRowWhere(TDataSet& ARows, TMatch AMatch)
{
    for (int row = 0; ARows.Active() && row < ARows.RecordCount(); ++row)
        if (AMatch(row))
            return row;
    return -1;
}

} // namespace vendrix
