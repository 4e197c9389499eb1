#pragma once
// What the folio and receipt areas ask of the reservations, installed by
// RegisterReservations(): whether a room or hall folio's guest may check out
// (its reservation's read copy answers, a refusal never passes as success), the
// receipt's reservation guest with the guests booked on its room lines and their
// count, and whether a group head still waits for its name list.

namespace vendrix {

void InstallReservationServices();

} // namespace vendrix
