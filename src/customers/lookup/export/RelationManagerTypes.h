#pragma once
// The kinds of stay a departed guest is exported for, and what an export takes:
// everything copied in when it is queued, so the export never reads the
// creator's state.

#include "types/ChosenType.h"

namespace vendrix {

enum TRelationManagerInfoType { rmitRoom, rmitHall, rmitTable };

// Who asked for an export: the signed-in user and the hotel of the export.
struct TRelationManagerOrigin {
    bool LoggedIn = false;
    int UserIdNumber = 0;
    int HotelCustomerNumber = 0;
};

} // namespace vendrix
