#pragma once
// Discounts of wares for customer categories: per ware and category a discount in
// percent and the rule set it is given under. Two prepared questions: the best
// discount of each ware standing on a folio for the folio's customer, and the
// best discount of one ware at one point of sale.

#include "core/Currency.h"
#include "core/EnumSet.h"
#include "schema/fx/BaseWareCategoryDiscountXTabFX.h"

namespace vendrix {

enum TWareDiscountRule { wdrCash = 0, wdrTransfer = 1 };
using TWareDiscountRuleSet = TEnumSet<TWareDiscountRule>;

// The stored number of a rule set: 2 or more holds the transfer rule, an odd
// number the cash rule (0 none, 1 cash, 2 transfer, 3 both).
TWareDiscountRuleSet WareDiscountRuleSetFromNumber(int ANumber);

class TWareCategoryDiscountXTabFX : public TBaseWareCategoryDiscountXTabFX {
public:
    explicit TWareCategoryDiscountXTabFX(TDbState* AState = nullptr);

    // Parameters FolioNumber and CustomerNumber: the wares on visible lines of the
    // folio that are neither moved nor deleted, for the customer's categories.
    void SelectCustomerDiscountOnFolio();
    // Parameters FkPos and WareNumber: the ware's discounts at the point of sale.
    void SelectWareDiscount();

    // Whether the query's parameters are exactly this folio and customer.
    bool Equals(int AFolioNumber, int ACustomerNumber) const;
    // Opens the folio question for the pair; an open query for the same pair
    // stays as it is, one for another pair is opened anew.
    void Reload(int AFolioId, int ACustomerId);
    // The highest discount of the ware among the loaded rows with its rule set;
    // 0 and the empty set when the ware has none.
    TCurrency GetDiscount(int AWareNumber, TWareDiscountRuleSet& ARuleSet);
    // The highest discount of the ware at the point of sale; false and 0 when none.
    bool GetDiscountPos(int AWareId, int APosId, TCurrency& ADiscountRate);

    // The number of discount rows; 0 when the database has no such table.
    static int GetDiscountCount();
};

} // namespace vendrix
