/*
 * Hands the connection to the shared registration, here bound to the program's own SQLite.
 */
#include <sqlite3.h>

#include "data/CaselessTextRegistration.h"

namespace vendrix {

bool TCaselessText::InstallOnSQLite(sqlite3* AConnection)
{
    return TCaselessTextRegistration::Install(AConnection);
}

} // namespace vendrix
