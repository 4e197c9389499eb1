#pragma once

namespace vendrix {

// The report automation's dialogs in the form registry, and the "Digital reports"
// button of every report window: it opens the set-up of the window's report type
// (a new automation when the type has none, the one it has, or the one picked
// from several).
void RegisterReportsAutomationForms();

} // namespace vendrix
