#pragma once

#include <QString>

namespace vendrix {

// The front desk's windows: the allocation options dialog, registered and
// installed for the allocation wrappers; the check-out dialogs: the forms the
// pre-charge makes ("folio/controller: pre-charge form"), the early check-out's
// dialog ("frontdesk: early check-out dialog") and both in the form registry.
// Also the till's rooms list (TformMultiPurposeVendrix, in the check-out mode) and
// the order book's status filter.
void RegisterFrontdeskForms();
// The name the user's arrangement of the till's rooms list is kept under.
QString MultiPurposeVendrixReportName();

} // namespace vendrix
