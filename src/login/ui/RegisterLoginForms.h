#pragma once

namespace vendrix {

// Registers the login dialog and its dialogs in the form registry. Calling it again
// changes nothing.

void RegisterLoginForms();

} // namespace vendrix
