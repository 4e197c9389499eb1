#pragma once

namespace vendrix {

// What the reservations area registers: the reloader of the reservations'
// translated texts and the migration step that clears the stored card codes.

void RegisterReservations();

} // namespace vendrix
