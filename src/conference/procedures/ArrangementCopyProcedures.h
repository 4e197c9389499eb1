#pragma once
// The database procedures that copy a reservation's arrangement lines, registered
// by RegisterConference(); they run on the caller's state, inside its
// transaction. A line they write keeps TotalPrice = Price x Pieces.
//
//   CopyArrangementDay(ReferenceNumber, SourceDate, DestDate, KeepExistingData):
//     the reservation's lines of the source day copied to the destination day
//     with their persons, room links and departments (hall links stay with the
//     source). KeepExistingData 0 first deletes the reservation's lines of the
//     destination day with all their links; 1 keeps them beside the copies. The
//     same day, or a day that is no date, copies nothing.
//   CopyArrangementDayNotes(ReferenceNumber, SourceDate, DestDate): each line of
//     the destination day takes the note of the source day's line of the same
//     packet item, ware and time. Called with SourceArrLine and DestArrLine above
//     0 instead, the one line's note goes to the other line.
//   CopyExtras(ReferenceNumber, FromGuestNumber, ToGuestNumber): the free extras
//     (no packet item, no room link) of one person copied to another person of
//     the reservation with their departments; the same person copies nothing.

namespace vendrix {

void RegisterArrangementCopyProcedures();

} // namespace vendrix
