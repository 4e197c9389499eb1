#pragma once
// GetOnlineBookTypeLinks(OnlineBookTypeNumber, Keys): the booking types linked
// to that one (OnlineBookTypeXTab), their names (Keys 0) or their keys (Keys 1)
// joined by "," in the order of their keys; "" without a link. Registered by
// RegisterChannel(): every SQLite connection gets it when it opens, the schema
// maintenance creates it on PostgreSQL.

#include "data/SqlFunctions.h"

namespace vendrix {

TSqlFunction OnlineBookTypeLinksFunction();

} // namespace vendrix
