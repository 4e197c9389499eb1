#pragma once

namespace vendrix {

// Registers the diagnostics forms in the form registry: the error-log viewer and
// the program execution log viewer. Calling it again changes nothing.

void RegisterDiagnosticsForms();

} // namespace vendrix
