#pragma once
// The business object of TypeNoName, a generic list of typed, numbered names:
// Type_FK 1 holds the fiscal payment types, Type_FK 3 the side orders that wares
// link to through WareXTab.

#include "schema/fx/BaseTypeNoNameFX.h"

namespace vendrix {

class TTypeNoNameFX : public TBaseTypeNoNameFX {
public:
    explicit TTypeNoNameFX(TDbState* AState = nullptr);

    // The rows of one list (criterion Type_FK) that a ware (criterion FkWareMain,
    // the WareXTab column) links to.
    void SelectWareXTabRelated();
    // Every row with an extra column Total (0.00), ordered by Number.
    void SelectWithVirtualTotal();

    // The process-wide open list of fiscal payment types, ordered by Number and
    // Name; read once, on the first call, and never refreshed.
    static TTypeNoNameFX& SharedFiscalPayment();
};

} // namespace vendrix
