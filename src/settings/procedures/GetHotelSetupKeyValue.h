#pragma once
// The database function GetHotelSetupKeyValue(SearchKey, CustomerNumber): the
// value a hotel sees for a setting, that is the hotel's own value, else the global
// value, else NULL (no HotelSetup row, or neither value stored). A customer number
// below 1 asks for the global value. Search keys compare without regard to case.
// Registered with the SQL function registry: every SQLite connection gets it when
// it opens, the schema maintenance creates it on PostgreSQL.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetHotelSetupKeyValueFunction();

// The function's select as a statement of its own, for SQLite or PostgreSQL:
// :pSearchKey and :pCustomerNumber, each used more than once; one row, the value
// or NULL. Kept prepared on a connection it costs a lookup, where the function
// prepares (SQLite) or plans (PostgreSQL) it on every call.
QString GetHotelSetupKeyValueSelect(bool ASQLite);

} // namespace vendrix
