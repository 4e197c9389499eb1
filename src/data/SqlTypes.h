#pragma once
// Option sets that steer how a business object composes its statements.

#include "core/EnumSet.h"

namespace vendrix {

// How the SELECT is built (bit numbers).
enum TSelectMode : unsigned char {
    smParam = 0,      // criteria of the columns become WHERE conditions with parameters
    smNone = 1,       // the statement selects no rows ("WHERE 1=2")
    smAuto = 2,       // persistent fields are made from the definition
    smCustom = 3,     // with smAuto, only lookup columns get fields
    smAllRelated = 4, // relation synchronisation passes all master rows
    smNoIndex = 5,
    smAutoFlex = 6,   // with smAuto, a column gets a field only when it exists on the server
};
using TSelectModeSet = TEnumSet<TSelectMode>;

// Locking wishes of a SELECT (bit numbers). Read hints have no text on our engines;
// a row lock becomes the dialect's lock clause.
enum TSQLTableHint : unsigned char {
    sthNone = 0, sthNoLock = 1, sthRowLock = 2, sthReadCommitted = 3, sthReadPast = 4, sthLock = 5,
};
using TSQLTableHintSet = TEnumSet<TSQLTableHint>;

// Write statement being composed by a closed business object.
enum TExecSQLMode : unsigned char {
    esqlNone = 0, esqlInsert = 1, esqlUpdate = 2, esqlDelete = 3,
    esqlValues = 4, // the statement is complete; only parameter values are assigned
};

} // namespace vendrix
