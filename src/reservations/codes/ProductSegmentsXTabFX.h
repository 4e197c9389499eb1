#pragma once
// The market segments a rate product may be sold for (table ProductSegmentsXTab);
// a product without rows is not limited.

#include "schema/fx/BaseProductSegmentsXTabFX.h"

#include <memory>

namespace vendrix {

class TProductSegmentsXTabFX : public TBaseProductSegmentsXTabFX {
public:
    explicit TProductSegmentsXTabFX(TDbState* AState = nullptr);

    // One row per product and allowed segment: the product's number as PNO and
    // the segment's text.
    void SelectForConditionReport();

    // A new, opened query over the product's rows; the caller owns it.
    static std::unique_ptr<TProductSegmentsXTabFX> SharedProduct(int AProductNumber);
    static bool Exists(TDbState* AState, int AProductNumber, int ASegmentNumber);
    // Stores the pair unless it is stored; written at once on AState.
    static void Add(TDbState* AState, int AProductNumber, int ASegmentNumber);
    static void Remove(TDbState* AState, int AProductNumber, int ASegmentNumber);
    // The product's first segment; 0 when it has none.
    static int Get(int AProductNumber);
};

} // namespace vendrix
