#pragma once

namespace vendrix {

// Registers the session's dialogs (the hotel picker) in the form registry.
// Calling it again changes nothing.
void RegisterSessionForms();

} // namespace vendrix
