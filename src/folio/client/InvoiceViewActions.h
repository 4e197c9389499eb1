#pragma once
// The invoice list's folio actions on the folio controller: a check-out of rows
// whose total is 0 and the pre-charge of hall reservations, installed as the
// receipts' TInvoiceViewActions by RegisterClient().

#include "receipts/InvoiceViewXX.h"

namespace vendrix {

class TInvoiceViewFolioActions : public IInvoiceViewActions {
public:
    bool Total0(QObject* AOwner, const TInvoiceViewRow& ARow) override;
    bool PreCharge(int AReferenceNumber, int AGuestNumber, bool AFirst) override;
    // The reservation store is not built yet: nothing is changed.
    bool ChangeStatus(int AReferenceNumber, int AGuestNumber, TReservationStatus AStatus) override;

private:
    // The answers of the run's first pre-charge, which the later rows reuse.
    int FGuestLeave = 0;
    int FGuestPay = 0;
};

} // namespace vendrix
