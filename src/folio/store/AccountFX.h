#pragma once
// The chart of accounts (table Accounts): every posting carries the number of a
// ledger account. The selections narrow the chart for pickers and reports; an
// account is active while its MarkAsDeleted is missing, empty or "0".

#include "folio/store/AccountKL.h"
#include "folio/store/EconomySMX.h"
#include "schema/fx/BaseAccountsFX.h"

namespace vendrix {

class TAccountFX : public TBaseAccountsFX {
public:
    explicit TAccountFX(TDbState* AState = nullptr);

    // Only active accounts.
    void SelectOnlyActive();
    // Only accounts of these types; the empty set narrows nothing.
    void SelectByAccountTypes(const TAccountTypes& AAccountTypeSet);
    // Only accounts on these VAT rate slots; the empty set selects none.
    void SelectByVatValueNumber(const TVATValueNumbers& AVatValueNumbers);
    // Whether forfait postings can be booked: an account of type
    // atForfaitRevenue and one of type atForfaitRebooked both exist.
    static bool PostForfaitEnabled();
    // The VAT slot of a ledger account (Accounts.VATValueNumber); 0 without one.
    static int VatSlotOf(int AAccountNumber);
};

} // namespace vendrix
