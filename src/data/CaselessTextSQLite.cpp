#include <sqlite3.h>

#include "data/CaselessTextRegistration.h"

bool TCaselessText::InstallOnSQLite(sqlite3* connection)
{
    return TCaselessTextRegistration::Install(connection);
}
