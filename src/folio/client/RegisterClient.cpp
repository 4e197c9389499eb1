#include "folio/client/RegisterClient.h"

#include "folio/client/FolioCX.h"
#include "folio/client/InvoiceViewActions.h"
#include "folio/manager/TransactionTX.h"

namespace vendrix {

void RegisterClient()
{
    // The invoice list's check-out of totals of 0 and pre-charge.
    TInvoiceViewActions::Install(std::make_shared<TInvoiceViewFolioActions>());
    // A bonus payment's card is drawn on by its background posting before it posts.
    TTransactionTX::OnLoyaltyCardUpdate.Install(
        [](TPaymentTransaction* ACharge) { TFolioCX::DoLoyaltyCardUpdate(ACharge); });
}

} // namespace vendrix
