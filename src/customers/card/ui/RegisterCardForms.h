#pragma once

namespace vendrix {

// Registers the customer card and the customer type choice in the form registry;
// the card stands on the Action menu as "Customer card...". Calling it again
// changes nothing.
void RegisterCardForms();

} // namespace vendrix
