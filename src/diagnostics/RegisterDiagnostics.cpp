#include "diagnostics/RegisterDiagnostics.h"

#include "diagnostics/ErrorLogStore.h"
#include "diagnostics/procedures/OrvantaExecuterLogCleanup.h"

namespace vendrix {

void RegisterDiagnostics()
{
    RegisterOrvantaExecuterLogCleanup();
    // Errors nobody handled become reports in the error log, also a crash's.
    TErrorLogStore::Install();
}

} // namespace vendrix
