#pragma once
// The set-up kinds of the halls (table ConferenceroomTables) and the set-ups a
// hall offers, with their persons (ConferenceRoomSetup, read only). Names compare
// without regard to letter case.

#include "schema/fx/BaseConferenceroomTablesFX.h"

namespace vendrix {

class THallTableSetupFX : public TBaseConferenceroomTablesFX {
public:
    explicit THallTableSetupFX(TDbState* AState = nullptr);

    // Every set-up kind, read once.
    static THallTableSetupFX& Shared();

    // Moves to the kind of that name.
    bool Find(const QString& ATableSetup);
    bool FindSortNumber(int ASortNumber);
    // The set-ups of the hall with their kind's sort number and name, persons and
    // note, and a column NOTE of " N" for a note longer than two characters; the
    // caller opens.
    void OpenWithHallNumber(int AHallNumber);
};

} // namespace vendrix
