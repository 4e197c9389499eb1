#pragma once
// The database procedure that remembers a line deleted by a user, registered by
// RegisterConference(); it runs on the caller's state, inside its transaction.
//
//   LogUserDeletedArrangementLine(AArrangementLineNumber): one row of
//     ArrangementLinesDeleted per booking-line link (ArrangementRoomXtab) of the
//     line, with the line's values, the booking line as LineNumber, the line's
//     first person (reservation, then guest number) and the time stamp of the
//     call; a line without a booking-line link or without a person leaves none.
//     The next generation then leaves the line out.

namespace vendrix {

void RegisterArrangementDeletionProcedures();

} // namespace vendrix
