#pragma once
// The log of arrangement lines (table ArrangementLineLog), which the ticket log
// of the room interfaces refers to; this system reads it only.

#include "core/Currency.h"
#include "schema/fx/BaseArrangementLineLogFX.h"

namespace vendrix {

class TArrangementLineLogFX : public TBaseArrangementLineLogFX {
public:
    explicit TArrangementLineLogFX(TDbState* AState = nullptr);

    // On a select of the caller that carries the five columns: moves to the
    // first row with those values; false when none or the rows are closed.
    bool Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate, const QString& ATime,
              const TCurrency& APrice);
};

} // namespace vendrix
