#pragma once
// The room sub-types (table RoomSubTypes): features single rooms have over their
// room type, ordered by sort number and name. Which room has which feature is
// RoomRoomSubTypeXTab (TRoomSubTypeXTabFX). The shared lists are opened once.

#include "schema/fx/BaseRoomSubTypesFX.h"

namespace vendrix {

class TRoomSubTypeFX : public TBaseRoomSubTypesFX {
public:
    explicit TRoomSubTypeFX(TDbState* AState = nullptr);

    // Every room and its features' texts; with AIncludeKeys also the room's type
    // and the feature's number.
    void SelectRoomSubTypes(bool AIncludeKeys);

    static TRoomSubTypeFX& Shared();
    // Every room-feature pair with the room's type.
    static TRoomSubTypeFX& SharedSubTypes();
    // False for a number below 1 and for a feature a room has.
    static bool CanDelete(int ARoomSubTypeNumber);
};

} // namespace vendrix
