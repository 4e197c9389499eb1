#pragma once
// What the reservation list reads of the shared rooms and room types.

#include <QString>

namespace vendrix {
namespace ReservationListRooms {

// The hotel of the room (by its key), else of the room type; -1 when neither is known.
int HotelOf(int ARoomNumberKey, int ARoomTypeNumber);
// The room type's short name; empty when not found.
QString TypeName(int ARoomTypeNumber);

} // namespace ReservationListRooms
} // namespace vendrix
