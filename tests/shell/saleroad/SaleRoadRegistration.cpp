// The sale road's cases run on what the program's start registers: every area's
// procedures, functions and hooks, then every window, lowest rank first.

#include "app/CompositionRoot.h"
#include "support/Registration.h"

namespace vendrix {

void RegisterAreasUnderTest()
{
    RegisterProgramAreas();
    RegisterProgramForms();
}

} // namespace vendrix
