#pragma once
// Combined halls (table ConferenceroomsXTab): a row (A, B) says that a booking on
// hall A also occupies hall B. A hall blocked by its own bookings has its own row
// (A, A); a combined hall C of A1 and A2 blocks and is blocked both ways with the
// rows (C, A1), (C, A2), (A1, C) and (A2, C). A hall that the bookings of at least
// two other halls occupy is a collect hall.

#include "schema/fx/BaseConferenceroomsXTabFX.h"

namespace vendrix {

class THallXtabFX : public TBaseConferenceroomsXTabFX {
public:
    explicit THallXtabFX(TDbState* AState = nullptr);

    // Every row, read once.
    static THallXtabFX& Shared();

    static bool Exists(int AConferenceRoomNumber, int ACollectsConferenceRoomNumber);
    // Writes the row on the state unless it exists already.
    static void Add(TDbState* AState, int AConferenceRoomNumber, int ACollectsConferenceRoomNumber);
    static void Remove(TDbState* AState, int AConferenceRoomNumber, int ACollectsConferenceRoomNumber);
    // Every row of hall A.
    static void RemoveAll(TDbState* AState, int AConferenceRoomNumber);
    static void DeleteByHallId(TDbState* AXState, int AHallNumber);
    // The screen numbers of the halls a booking on A occupies (halls marked deleted
    // left out), each in double quotes, joined by ","; "" when none.
    static QString GetHallCollects(int AConferenceRoomNumber);
    // The rows of hall A, its own row included.
    static int GetHallCollectsCount(int AConferenceRoomNumber);
    // Whether the bookings of more than one other hall occupy the hall.
    static bool IsCollectHall(int AConferenceRoomNumber);

    // A flag column Selected (0) and the rows of hall A.
    void SelectForHallCollectsSetup(int AConferenceRoomNumber);
    // The collect halls, each once.
    void SelectOnlyCollectHall();
};

} // namespace vendrix
