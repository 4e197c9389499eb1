#pragma once
// Whether a manager is in the middle of applying, posting, cancelling, validating
// or discarding: the lookup dialogs and frame leave their controls alone then.

#include "data/framework/BaseMX.h"

namespace vendrix {

inline bool LookupManagerBusy(const TImplementedBaseMX* AMX)
{
    return AMX && AMX->HasOperationalStates(TMXOperationalStates{mxApply, mxPost, mxCancel, mxValidate, mxDiscard});
}

} // namespace vendrix
