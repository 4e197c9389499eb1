#pragma once
// The board (pension) types of the rate products (table PensionTypes), by sort
// number and name.

#include "schema/fx/BasePensionTypesFX.h"

namespace vendrix {

class TPensionTypeFX : public TBasePensionTypesFX {
public:
    explicit TPensionTypeFX(TDbState* AState = nullptr);

    static TPensionTypeFX& Shared();
    // "" for a number that is not stored.
    static QString GetPensionTypeText(int APensionTypeNumber);
};

} // namespace vendrix
