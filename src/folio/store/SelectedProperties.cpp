/*
 * Puts a selection back to its starting values; the constructor runs the same reset on a new
 * object.
 */
#include "folio/store/SelectedProperties.h"

namespace vendrix {

void TSelectedProperties::Clear()
{
    ReductionCount = 0;
    Pcs = 0;
    Price = TCurrency();
    PaymentTypeSet = {};
    SenderFolioNumber = 0;
    Result = false;
    EqualPieces = true;
    SplitEnabled = true;
    Text.clear();
    Items.clear();
}

} // namespace vendrix
