#pragma once

namespace vendrix {

// Registers the folio windows, the entry pad and the till's dialogs in the form
// registry.
void RegisterScreensForms();

} // namespace vendrix
