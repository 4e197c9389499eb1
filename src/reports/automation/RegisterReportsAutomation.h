#pragma once

namespace vendrix {

// Report automation's registrations: nothing but its windows (ui/) so far; the
// area's store needs no procedures.
void RegisterReportsAutomation();

} // namespace vendrix
