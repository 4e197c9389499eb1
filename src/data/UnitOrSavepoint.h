#pragma once
// Work that must be written whole: in a unit of work of its own on the state,
// or in a savepoint of the caller's unit when one is open. Any error rolls the
// work back and passes on (a failing roll-back does not hide it).

#include "data/DbState.h"

#include <exception>

namespace vendrix {

template <typename TWork>
void InUnitOrSavepoint(TDbState& AState, TWork&& AWork)
{
    const bool own = !AState.InTransaction();
    if (own)
        AState.BeginTrans();
    else
        AState.NestedTran().BeginTran();
    try {
        AWork();
        if (own)
            AState.Commit();
        else
            AState.NestedTran().Commit();
    } catch (...) {
        try {
            if (own)
                AState.RollBack();
            else
                AState.NestedTran().Rollback();
        } catch (const std::exception&) {
            // The first error is the one to pass on.
        }
        throw;
    }
}

} // namespace vendrix
