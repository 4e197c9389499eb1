#pragma once

namespace vendrix {

// Registers what the data area contributes to the running program: the answer to
// core's question whether the calling thread holds a unit of work open, which every
// dialog asks before it is shown. Calling it again changes nothing.

void RegisterData();

} // namespace vendrix
