#pragma once

namespace vendrix {

// The states of the cash drawer as its client reports them, in the order the
// drawer service's answers rank them: below cdsConnected the drawer cannot be
// asked; cdsStatus is "no news", the neutral state between two events; only the
// main window sets and leaves cdsEmergencyModeOn.

enum TCashDrawerState { cdsError, cdsDisconnected, cdsConnected, cdsClosed, cdsOpen, cdsStatus, cdsEmergencyModeOn };

} // namespace vendrix
