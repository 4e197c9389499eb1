#pragma once

namespace vendrix {

// Registers what the session area contributes to the running program: error
// reports name the signed-in user, terminal and business date, and the settings
// store reads the signed-in user's hotel where no hotel is given. Called by the
// program's start-up and by the test fixtures; calling it again changes nothing.

void RegisterSession();

} // namespace vendrix
