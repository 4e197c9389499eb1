#pragma once

namespace vendrix {

// Registers what the schema area contributes to the running program: the table
// catalogue that relations and look-ups read, and its SQL functions. Called by
// the program's start-up and by the test fixtures before any connection opens;
// calling it again changes nothing.

void RegisterSchema();

} // namespace vendrix
