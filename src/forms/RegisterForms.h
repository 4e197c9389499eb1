#pragma once

namespace vendrix {

// What the form library gives the running program: the message boxes behind
// TDialog and the progress window of the module hand-over (shown only where the
// program has widgets). May be called again without effect.

void RegisterForms();

} // namespace vendrix
