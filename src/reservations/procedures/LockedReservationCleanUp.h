#pragma once

namespace vendrix {

// The procedure LockedReservationCleanUp: removes the LockedReservations rows
// whose reservation lease is free (its holder let it go without its row, crashed
// or stopped renewing it). No parameters, no result. Runs on the caller's state,
// inside its transaction.

void RegisterLockedReservationCleanUp();

} // namespace vendrix
