#pragma once

namespace vendrix {

// What the reservations area registers: the reloader of the reservations'
// translated texts, the migration step that clears the stored card codes, the
// GETROOMS procedure and the room-line readers of the payment entry, the
// customer register and the posting call.

void RegisterReservations();

} // namespace vendrix
