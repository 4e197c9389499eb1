#pragma once
// Which room has which feature (table RoomRoomSubTypeXTab): a room's feature
// check list, where every stored row starts ticked and a row unticked before
// saving is deleted, and the features of a room for a letter in a country's
// language.

#include "schema/fx/BaseRoomRoomSubTypeXTabFX.h"

namespace vendrix {

class TRoomSubTypeXTabFX : public TBaseRoomRoomSubTypeXTabFX {
public:
    explicit TRoomSubTypeXTabFX(TDbState* AState = nullptr);

    // The rows with the feature's sort number and text and the constant Checked.
    void SelectWithChecked(bool AChecked);
    // Every row of the open client whose Checked is false becomes a pending
    // delete, those a filter hides too; the filter stays as it was.
    void DeleteUncheckedRows();
    // Text and Description of the room's features; for a country of 1 or more the
    // country's translation where there is one.
    void SelectForLetter(int ARoomNumber, int ACountry);
};

} // namespace vendrix
