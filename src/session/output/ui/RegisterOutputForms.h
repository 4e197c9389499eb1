#pragma once

namespace vendrix {

// Registers the output-rule dialog and the printer picker in the form registry.
// Calling it again changes nothing.

void RegisterOutputForms();

} // namespace vendrix
