/*
 * Maps the purpose a reservation search was opened for to a recent kind, with recentReservations
 * for purposes that have no kind of their own.
 */
#include "search/framework/SearchCL.h"

namespace vendrix {

TRecentlyUsedObjectTypes TSearchCL::GetObjectTypeFromFindFunction(TFindFunction AFindFunction)
{
    switch (AFindFunction) {
    case ffChange:
        return RecentReservationFind;
    case ffCancel:
        return RecentReservationCancel;
    case ffNameList:
        return RecentReservationNamelist;
    case ffCopy:
        return RecentReservationCopy;
    case ffCheckIn:
        return RecentReservationCheckin;
    default:
        return recentReservations;
    }
}

} // namespace vendrix
