#pragma once
// The database procedure OrvantaExecuterLogCleanup (KeepDays; ErrorLevel): removes
// the program execution log's rows older than KeepDays days.

#include "data/sets/StoredProc.h"

namespace vendrix {

// Registers the procedure (RegisterDiagnostics does).
void RegisterOrvantaExecuterLogCleanup();

} // namespace vendrix
