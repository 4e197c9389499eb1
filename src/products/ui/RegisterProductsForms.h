#pragma once

namespace vendrix {

// Registers the product picker, the "Charge product" window (both opened by code,
// the main window's "Charge Product") and the colour frame (opened by the windows
// that embed it) in the form registry.
void RegisterProductsForms();

} // namespace vendrix
