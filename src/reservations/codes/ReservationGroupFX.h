#pragma once
// The reservation groups (table ReservationGroup): a code, a description and at
// most one default group, which new booking lines and persons take. The shared
// list holds every group and is read once.

#include "schema/fx/BaseReservationGroupFX.h"

namespace vendrix {

class TReservationGroupFX : public TBaseReservationGroupFX {
public:
    explicit TReservationGroupFX(TDbState* AState = nullptr);

    static TReservationGroupFX& Shared();
    // The ID of a default group, read anew; 0 when there is none.
    static int GetDefault();
    // Moves the open list to its first default group; false when the list is
    // closed or has none.
    bool LocateDefault();

    // "" when no group has the ID.
    static QString GetGroupCode(int AID);
    static QString GetGroupDescription(int AID);
    // The code is compared without regard to case; -1 when no group has it.
    static int GetGroupID(const QString& AGroupCode);
    static bool GroupExists(const QString& AGroupCode);
};

} // namespace vendrix
