#pragma once

namespace vendrix {

// Registers the core forms and dialogs in the form registry: the language choice
// and the error-report dialog. Calling it again changes nothing.

void RegisterCoreForms();

} // namespace vendrix
