#pragma once

namespace vendrix {

// What the reservations area registers: the reloader of the reservations'
// translated texts.

void RegisterReservations();

} // namespace vendrix
