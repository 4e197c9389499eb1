#include "folio/client/RegisterClient.h"

#include "folio/client/InvoiceViewActions.h"

namespace vendrix {

void RegisterClient()
{
    // The invoice list's check-out of totals of 0 and pre-charge.
    TInvoiceViewActions::Install(std::make_shared<TInvoiceViewFolioActions>());
}

} // namespace vendrix
