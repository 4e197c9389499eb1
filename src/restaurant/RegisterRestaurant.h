#pragma once

namespace vendrix {

// What the restaurant registers: its answer to the till's table questions (the
// day's tables and booking lines, table folios, check-in and walk-in booking).
void RegisterRestaurant();

} // namespace vendrix
