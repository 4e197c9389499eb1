#pragma once

namespace vendrix {

// Registers the product picker and the "Charge product" window in the form
// registry; both are opened by code (the main window's "Charge Product").
void RegisterProductsForms();

} // namespace vendrix
