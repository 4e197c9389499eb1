#pragma once
// Helpers of the procedures that return rows.

#include "data/sets/StoredProc.h"

namespace vendrix {

// A column of a procedure's rows.
inline TFieldDef ResultField(const char* AName, TFieldType AType, int ASize = 0)
{
    return TFieldDef{QLatin1String(AName), AType, ASize};
}

// A bill key parameter: NULL counts as 0 (the lines on no live bill).
inline int BillKeyParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& param = AParams.ParamByName(AName);
    return param.IsNull() ? 0 : param.AsInteger();
}

} // namespace vendrix
