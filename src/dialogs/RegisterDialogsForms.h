#pragma once

namespace vendrix {

// Registers the shared dialogs that open on their own (the open-by-number pad, the
// new-reservation start time and the period entry) in the form registry. The lookup
// dialogs and the plan base are bases: a code table's or plan's own classes register.
// Calling it again changes nothing.

void RegisterDialogsForms();

} // namespace vendrix
