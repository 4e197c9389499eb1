#pragma once

namespace vendrix {

// The front desk's windows: the allocation options dialog, registered and
// installed for the allocation wrappers; the check-out dialogs: the forms the
// pre-charge makes ("folio/controller: pre-charge form"), the early check-out's
// dialog ("frontdesk: early check-out dialog") and both in the form registry.
void RegisterFrontdeskForms();

} // namespace vendrix
