#pragma once
// What the hall statements of several files share: the one-value reads of the
// rooms' statements, parameters from a list and a walk over the rows of a list
// read once.

#include "data/sets/DataSet.h"
#include "data/sets/StoredProc.h"
#include "rooms/RoomFXReads.h"

#include <QVariant>

namespace vendrix {

inline TSqlParams HallParams(std::initializer_list<std::pair<QString, QVariant>> AValues)
{
    TSqlParams params;
    for (const auto& [name, value] : AValues)
        params.Set(name, value);
    return params;
}

// The declared parameters of the hall procedures: an input, an integer output.
inline TProcParam HallProcIn(const char* AName, TFieldType AType)
{
    return TProcParam{QLatin1String(AName), AType, ptInput, {}};
}

inline TProcParam HallProcOut(const char* AName)
{
    return TProcParam{QLatin1String(AName), ftInteger, ptOutput, {}};
}

// Runs the statement on the state.
inline void HallExecute(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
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
