#pragma once

namespace vendrix {

// Registers what the numbers area contributes to the running program: the
// database procedure GetNextNumber. Called by the program's start-up and by the
// test fixtures; calling it again changes nothing.

void RegisterNumbers();

} // namespace vendrix
