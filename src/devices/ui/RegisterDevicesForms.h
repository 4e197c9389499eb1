#pragma once

namespace vendrix {

// The device windows in the form registry (the power meter form, also behind
// the folio's check-out: "folio/client: power meter form"), and the swipe-card
// windows the folio windows and the front desk open, and the ticket dialog of a
// window's request for a guest's arrangement tickets.
void RegisterDevicesForms();

} // namespace vendrix
