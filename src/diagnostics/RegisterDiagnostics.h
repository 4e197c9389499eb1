#pragma once

namespace vendrix {

// Registers what the diagnostics area contributes to the running program: the
// execution log's clean-up procedure and the error log as the store of error
// reports. Called by the program's start-up and by the test fixtures; calling it
// again changes nothing.

void RegisterDiagnostics();

} // namespace vendrix
