#pragma once
// The query of table IdentityInvoice, the series rows of bills, invoices and cash
// ids. The cash box set-up opens the cash-id rows (one per cash identity index,
// keyed by FkDepartment), reads and raises them in the opened rows, and writes
// the changes with ApplyUpdates.

#include "data/sets/ExtQuery.h"

namespace vendrix {

class TIdentityInvoiceFX : public TExtQuery {
public:
    explicit TIdentityInvoiceFX(TDbState* AState = nullptr);

    // The statement of the "CASHIDENTITY" rows, ordered by cash identity index.
    void SelectIdentityCash();
    // The counter of the opened row of that index; 0 when there is none.
    int GetId(int AFkDepartment);
    // Appends a cash-id row to the opened rows (not yet to the database).
    void CashIdInsert(int AFkDepartment, int AIdValue, int AFkCustomerHotel);
    // Sets the counter of the current opened row (not yet in the database).
    void CashIdUpdate(int AIdValue);

    // Writes the opened rows' changes in one transaction of the state (or in the
    // state's open one): new rows are inserted, changed counters raised. A counter
    // is never lowered, so numbers drawn since the rows were opened are not
    // handed out again. Stands in for the client datasets' apply.
    void ApplyUpdates();

    // Opened rows can be edited until they are applied.
    void SetActive(bool AValue) override;
};

} // namespace vendrix
