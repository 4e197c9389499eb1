/*
 * Passes start-up registration on to the GetNextNumber database procedure.
 */
#include "numbers/RegisterNumbers.h"

#include "numbers/procedures/GetNextNumber.h"

namespace vendrix {

void RegisterNumbers()
{
    RegisterGetNextNumber();
}

} // namespace vendrix
