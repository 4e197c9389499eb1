#pragma once
// The recently used kind a reservation search lists, by the purpose it was opened
// for.

#include "folio/client/TableRoomSearch.h"
#include "search/framework/SearchTL.h"
#include "session/SystemConstants.h"

namespace vendrix {

namespace TSearchCL {

// ffChange RecentReservationFind, ffCancel RecentReservationCancel, ffNameList
// RecentReservationNamelist, ffCopy RecentReservationCopy, ffCheckIn
// RecentReservationCheckin; every other purpose recentReservations.
TRecentlyUsedObjectTypes GetObjectTypeFromFindFunction(TFindFunction AFindFunction);

} // namespace TSearchCL

} // namespace vendrix
