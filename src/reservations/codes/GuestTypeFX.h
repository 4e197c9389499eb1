#pragma once
// The guest types (table GuestTypes) of reservations and customers, in sort
// order. A guest type is retired when MarkAsDeleted holds a time; NULL and the
// zero time mean in use.

#include "reservations/codes/CodeTableFX.h"
#include "schema/fx/BaseGuestTypesFX.h"

namespace vendrix {

class TGuestTypeFX : public TCodeTableFX<TBaseGuestTypesFX> {
public:
    explicit TGuestTypeFX(TDbState* AState = nullptr);

    // Retired ones included.
    void SelectAll();
    void SelectOnlyActive();

    static TGuestTypeFX& Shared();
    static bool IsGuestType(int AGuestType);
    // "" for an unknown or retired guest type.
    static QString GuestTypeText(int AGuestTypeNumber);
    // The largest number plus 1; 1 for an empty table.
    static int GetNextTypeNumber();
};

} // namespace vendrix
