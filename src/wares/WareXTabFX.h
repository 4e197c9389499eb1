#pragma once
// The items of a ware's side-order groups (WareXTab): per main ware and group
// (FkWareRelation, a TypeNoName row of list 3) the item wares with their pieces,
// price (0: the ware's own) and position in the group.

#include "schema/fx/BaseWareXTabFX.h"

namespace vendrix {

class TWareXTabFX : public TBaseWareXTabFX {
public:
    explicit TWareXTabFX(TDbState* AState = nullptr);

    // The items of one main ware (criterion FkWareMain, 0 until set) with the
    // working column Checked: false on every loaded row, never written.
    void Select4Setup();
    // On the client's rows: every item of group AOldValue moves to group ANewValue
    // (a new group's temporary key becomes the key the database gave it).
    void UpdateSideorderFk(qint64 AOldValue, qint64 ANewValue);
};

} // namespace vendrix
