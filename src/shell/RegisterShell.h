#pragma once

namespace vendrix {

// Fills the hooks of the folio windows that need another area's forms: the hotel
// chooser of the move to another hotel is the session's hotel picker.
void RegisterShell();

} // namespace vendrix
