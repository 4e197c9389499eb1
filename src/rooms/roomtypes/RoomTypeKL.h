#pragma once
// The display names of the room type kinds and uses, in the user's language.

#include "rooms/roomtypes/RoomTypeTL.h"

#include <QString>

namespace vendrix {

namespace TRoomTypeKL {
// "Not defined", "Room", "Summerhouse", "Apartment".
QString RoomTypeResourceText(TRoomTypeResource AResource);
// "Internal", "External", "Virtual".
QString RoomTypeUseText(TRoomTypeUse AUse);
} // namespace TRoomTypeKL

} // namespace vendrix
