#pragma once
// The points of sale of a category: a category may be linked to several, and the
// lowest-numbered link counts as the category's point of sale.

#include "schema/fx/BaseCategoryPosXTabFX.h"

namespace vendrix {

class TCategoryPosXTabFX : public TBaseCategoryPosXTabFX {
public:
    explicit TCategoryPosXTabFX(TDbState* AState = nullptr);

    // The category's point of sale (its lowest-numbered link); false and -1 when none.
    static bool GetPosByCategory(int ACategoryId, int& APosId);
    // Links the point of sale to the category unless that pair exists; the
    // category's other links stay. On the caller's state.
    static void UpdateXTab(TDbState* AState, int ACategoryId, int APosId);
};

} // namespace vendrix
