#include "reservations/model/ProductPriceRecords.h"

namespace vendrix {

TCurrency TPlusProductRec::TotalPrice() const
{
    // Amounts keep four decimals, so each sum is exact as it stands.
    TCurrency total;
    for (const TPlusProductData& period : PlusProductData)
        total += period.TotalPrice;
    return total;
}

} // namespace vendrix
