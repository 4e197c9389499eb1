#include "diagnostics/RegisterDiagnostics.h"

#include "diagnostics/DatabaseLog.h"
#include "diagnostics/ErrorLogStore.h"
#include "diagnostics/procedures/OrvantaExecuterLogCleanup.h"

namespace vendrix {

void RegisterDiagnostics()
{
    RegisterOrvantaExecuterLogCleanup();
    // Errors nobody handled become reports in the error log, also a crash's.
    TErrorLogStore::Install();
    // With hsLogToDatabase on, the program's log is the execution log table.
    TDatabaseLog::Register();
}

} // namespace vendrix
