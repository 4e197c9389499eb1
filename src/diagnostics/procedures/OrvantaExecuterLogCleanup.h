#pragma once
// The database procedure OrvantaExecuterLogCleanup (KeepDays; ErrorLevel): removes
// the program execution log's rows older than KeepDays days.

#include "data/sets/StoredProc.h"

// Registers the procedure (RegisterDiagnostics does).
void RegisterOrvantaExecuterLogCleanup();
