#pragma once
// The fixed identifier of each module of the suite. The single-instance control
// names its machine-wide lock after it, so every module on the machine, of any
// build, must compute the same text.

#include "core/SystemCL.h"

#include <QString>

namespace vendrix {

class TDbState;

namespace TSystemMX {

// The module's identifier ("" for modules without one). With AInstancePerDatabase
// (the setting hsInstancePerDatabase) "__" + the database id + "__" goes first, so
// one instance may run per database.
QString GetUniqueModuleID(TProgramPart AModule, bool AInstancePerDatabase, TDbState* AState = nullptr);
// The database's id on its server: its oid on PostgreSQL, the file's inode for the
// embedded database. Read on AState, or the default state without one.
QString GetDatabaseId(TDbState* AState = nullptr);

} // namespace TSystemMX

} // namespace vendrix
