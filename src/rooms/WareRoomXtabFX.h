#pragma once
// Which wares belong to which single rooms (table WareRoomXTab): every room of
// the hotels as a check list for one ware, and the checked rooms read back.

#include "schema/fx/BaseWareRoomXTabFX.h"

namespace vendrix {

class TWareRoomXtabFX : public TBaseWareRoomXTabFX {
public:
    explicit TWareRoomXtabFX(TDbState* AState = nullptr);

    static bool Exists(int ARoomNumber, int AWareNumber);

    // Every room of a hotel once, with Checked, Number, FK_RoomNumber, Name, the
    // hotel's name as LastName and RoomNumber; a room is checked when it is linked
    // to the ware and its id is in the comma list ARoomCSV.
    void SelectWithCSV(const QString& ARoomCSV, int AWareNumber);
    // The RoomNumber (visible Number) of every checked row of the open client,
    // comma-separated in row order; empty when none is checked.
    QString GetCheckedItemKeys();
    QString GetCheckedItems();

private:
    QString CheckedColumn(const QString& AField);
};

} // namespace vendrix
