#pragma once

namespace vendrix {

// Registers the room pickers in the form registry, with the room list and the room
// types of the login hotel in the Rooms menu. Calling it again changes nothing.
void RegisterRoomsForms();

} // namespace vendrix
