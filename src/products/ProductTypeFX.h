#pragma once
// The product types (table ProductTypes) and sub-types (ProductSubTypes) by which
// rate products are grouped, searched and shown, each list ordered by SortNumber
// and then Text.

#include "schema/fx/BaseProductSubTypesFX.h"
#include "schema/fx/BaseProductTypesFX.h"

namespace vendrix {

class TProductTypeFX : public TBaseProductTypesFX {
public:
    explicit TProductTypeFX(TDbState* AState = nullptr);

    // "" when there is no such type.
    static QString GetProductTypeText(int AProductTypeNumber);
    // Every type, read once.
    static TProductTypeFX& Shared();
};

class TProductSubTypeFX : public TBaseProductSubTypesFX {
public:
    explicit TProductSubTypeFX(TDbState* AState = nullptr);

    // "" when there is no such sub-type; the text as stored, not trimmed.
    static QString GetProductSubTypeText(int AProductSubTypeNumber);
    // Every sub-type, read once.
    static TProductSubTypeFX& Shared();
};

} // namespace vendrix
