#pragma once
// The economy settings of the hotel, read for the chain's common settings
// (customer number 0).

#include "core/EnumSet.h"

namespace vendrix {

enum TOwnerExtraType { oetAll, oetOnlyExtraCharge };

// The hotel's VAT rate slots 1 to 5 (settings hsVATValue1 to hsVATValue5) and 0
// for no VAT.
using TPosibleVatValueNumbers = int;
class TVATValueNumbers {
public:
    bool Contains(int ANumber) const { return ANumber >= 0 && ANumber <= 5 && (FBits & (1u << ANumber)) != 0; }
    bool IsEmpty() const { return FBits == 0; }
    TVATValueNumbers& Include(int ANumber);
    bool operator==(const TVATValueNumbers&) const = default;

private:
    unsigned FBits = 0;
};

class TEconomySMX {
public:
    // Which bookkeeping report the hotel uses.
    static int BookkeepingReport();
    static TOwnerExtraType BudgetExtra();
    // With VATValueZero false the slots whose rate is not 0; with it, 0 and the
    // slots whose rate is 0.
    static TVATValueNumbers VATValueNumbers(bool AVATValueZero);
};

} // namespace vendrix
