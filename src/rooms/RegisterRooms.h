#pragma once

namespace vendrix {

// What the rooms area registers: the visible number of a room for the payment
// entry, the rooms' owners for the customer register, the hotel of a room for the
// posting call, and the reloader of the rooms' translated texts.

void RegisterRooms();

} // namespace vendrix
