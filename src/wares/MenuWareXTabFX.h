#pragma once
// The wares a menu ware is made of (MenuWareXtab: MenuNumber the menu, WareNumber
// an item, with its add-on, discount and percentage).

#include "schema/fx/BaseMenuWareXtabFX.h"

namespace vendrix {

class TMenuWareXTabFX : public TBaseMenuWareXtabFX {
public:
    explicit TMenuWareXTabFX(TDbState* AState = nullptr);

    // The rows of one menu, with the client's fields made for a grid.
    void SetupForMenuWare(int AMenuWareNumber);
    // Locates the first row of the menu; false when closed or there is none.
    bool FindMenuWare(int AValue);
    // False when closed; with a menu below 1 the first row of the item in any menu,
    // else the row (menu, item).
    bool FindMenuAndMenuItem(int AMenuWareNumber, int AMenuItemWareNumber);
    // Deletes the rows of the menu inside the caller's state.
    static void DeleteExisting(TDbState* AXState, int AMenuWareNumber);
};

} // namespace vendrix
