#pragma once

namespace vendrix {

// The program's request to end itself. Terminate stops the event loop (also one
// that has yet to start: the request waits in the queue) and marks the program as
// ending, so that start-up code skips the rest and worker loops stop polling.

namespace TApplicationEnd {

void Terminate();
bool Terminating();
// Tests only: the program goes on after a Terminate that a test asked for (runs
// the application's event loop once, briefly).
void ResetForTests();

} // namespace TApplicationEnd

} // namespace vendrix
