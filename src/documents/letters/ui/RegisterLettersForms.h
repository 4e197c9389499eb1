#pragma once

namespace vendrix {

// The attachment list: in the form registry, and as the customer card's journal
// of the customer's documents. Calling it again changes nothing.
void RegisterLettersForms();

} // namespace vendrix
