#pragma once

namespace vendrix {

// What the reservations area registers: the reloader of the reservations'
// translated texts, the migration steps that clear the stored card codes and write
// the room markers' reservation rows, the
// GETROOMS procedure and the room-line readers of the payment entry, the
// customer register and the posting call.

void RegisterReservations();

} // namespace vendrix
