#pragma once
// The purpose-of-stay codes (table PurposeCodes) of reservations and customers:
// a two-level tree, a top-level code having no parent or itself as parent. A
// customer may be limited to the codes linked to it (ReservationCustomerCodeXTAB).

#include "reservations/codes/CodeTableFX.h"
#include "schema/fx/BasePurposeCodesFX.h"

namespace vendrix {

class TPurposeCodeFX : public TCodeTableFX<TBasePurposeCodesFX> {
public:
    explicit TPurposeCodeFX(TDbState* AState = nullptr);

    // Retired ones included.
    void SelectAll();
    // The codes in use that the customer may take: those linked to it and those
    // linked to no customer; every code in use for a negative customer. The
    // code AEnsurePurposeCodeNumber (when not negative) is offered as well,
    // whatever customers it is linked to.
    void SelectOnlyActive(int ACustomerNumber, int AEnsurePurposeCodeNumber);
    void SelectOnlyParent();

    static TPurposeCodeFX& Shared();
    static bool IsPurposeCode(int APurposeCode);
};

} // namespace vendrix
