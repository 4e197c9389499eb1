// The loadable SQLite extension: registers the collation CASELESS and like() of
// the embedded database on the connection of whichever program loads it (the
// sqlite3 shell: ".load libvendrix_sqlite"), through that program's SQLite.

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "data/CaselessTextRegistration.h"

// SQLite derives the entry point's name from the file name libvendrix_sqlite.so.
extern "C" __attribute__((visibility("default"))) int sqlite3_vendrixsqlite_init(sqlite3* AConnection, char** AError,
                                                                                  const sqlite3_api_routines* AApi)
{
    using namespace vendrix;
    SQLITE_EXTENSION_INIT2(AApi);
    if (TCaselessTextRegistration::Install(AConnection))
        return SQLITE_OK;
    if (AError)
        *AError = sqlite3_mprintf("vendrix_sqlite: SQLite refused the collation %s", "CASELESS");
    return SQLITE_ERROR;
}
