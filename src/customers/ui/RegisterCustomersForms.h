#pragma once

namespace vendrix {

// Registers the windows of the customer register in the form registry. Calling it
// again changes nothing.

void RegisterCustomersForms();

} // namespace vendrix
