#pragma once

namespace vendrix {

// The procedure DeleteOldReservations(DeletedFrom, BatchSize): deletes the
// reservations every row of which is out of house, cancelled or a no-show (status
// 6 to 8), whose last departure lies more than hsKeepMonthReservations months
// before today and that have no folio, lowest reference first, at most
// hsMaximumDeletesReservations (and at most BatchSize when it is above 0): their
// main row, rows, extension rows, room-line links and the room lines no other
// reservation uses. DeletedFrom names the module asking (TProgramPart). Outputs:
// Deleted (reservations), TotalRowsAffected (every row removed) and TimeSpent
// (milliseconds). Runs on the caller's state, inside its transaction.

void RegisterDeleteOldReservations();

} // namespace vendrix
