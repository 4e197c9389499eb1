#pragma once
// The base of the rate products' small code tables whose rows are retired rather
// than deleted (the points of sale): every instance starts with the condition
// that leaves the retired rows out, and IncludeMarkAsDeleted(true) drops it
// together with anything else the WHERE list held.

#include "reservations/codes/CodeTableFX.h"

namespace vendrix {

template <typename TBase>
class TProductBaseFX : public TCodeTableFX<TBase> {
protected:
    TProductBaseFX(TDbState* AState, const QString& AClassName)
        : TCodeTableFX<TBase>(AState, AClassName, QStringLiteral("AND COALESCE(MarkAsDeleted, 0) = 0"))
    {
    }
};

} // namespace vendrix
