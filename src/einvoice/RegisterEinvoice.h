#pragma once

namespace vendrix {

// What the e-invoices register: the PEPPOL BIS Billing 3.0 builders of Norway
// and Sweden as the receipt output's e-invoice builders of countries 1 and 2.
void RegisterEinvoice();

} // namespace vendrix
