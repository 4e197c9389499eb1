#pragma once

namespace vendrix {

// What the follow-ups area registers: the reader of a reservation guest's open
// wanted deposits (the deposit e-invoice's) and the folio client's reservation
// follow-ups with the status a paid deposit asks for.
void RegisterFollowup();

} // namespace vendrix
