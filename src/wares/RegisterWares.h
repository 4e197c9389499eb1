#pragma once

namespace vendrix {

// Registers what the wares area contributes to the running program: the
// departments the login reads, and the database functions that place wares and
// ware groups in hotels. Called by the program's start-up and by the test
// fixtures; calling it again changes nothing.

void RegisterWares();

} // namespace vendrix
