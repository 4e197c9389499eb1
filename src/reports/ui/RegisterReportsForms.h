#pragma once

namespace vendrix {

// The report windows' frame: the standard report window (opened by code, with the
// report it shows), and what the reports' logic asks of windows: the progress
// window, the printer dialog and the file dialog.
void RegisterReportsForms();

} // namespace vendrix
