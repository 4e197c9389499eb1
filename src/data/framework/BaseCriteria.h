#pragma once

#include "core/BooleanFunction.h"

class QObject;

namespace vendrix {

// The common base of the search-criteria components of the search forms: which
// hotels to search, how the criteria combine, and whether any criterion is set.

class TBaseCriteria {
public:
    virtual ~TBaseCriteria() = default;

    // The multi-hotel picker the criteria read their hotels from (none at first).
    QObject* SelectedHotels = nullptr;
    TBooleanFunction BooleanFunction = bfOR;

    // Whether any criterion is set.
    virtual bool Exist() const = 0;
};

} // namespace vendrix
