#pragma once
// The lease table (and any further tables asked for) with the lease clock, for the
// lease and folio lock tests: PostgreSQL checks a function's tables when it is
// made, so only the lease clock is made there (SQLite connections register it
// when they open).

#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "session/procedures/LeaseTime.h"

#include <QStringList>

namespace vendrix {

inline void CreateLeaseTables(const QStringList& AFurtherTables = {})
{
    TXStateGuard work(QStringLiteral("LeaseTables.Create"));
    TDatabaseSchema::CreateTables(work.State(), QStringList{QStringLiteral("ObjectLocks")} + AFurtherTables);
    if (work.State()->Dialect().Provider() == TDbProvider::PostgreSQL)
        work.State()->Execute(LeaseTimeFunction().PostgreSQLCreate);
    work.Commit();
}

} // namespace vendrix
