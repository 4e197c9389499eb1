#include <sqlite3.h>

#include "data/CaselessTextRegistration.h"

namespace vendrix {

bool TCaselessText::InstallOnSQLite(sqlite3* connection)
{
    return TCaselessTextRegistration::Install(connection);
}

} // namespace vendrix
