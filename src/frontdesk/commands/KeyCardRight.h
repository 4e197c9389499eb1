#pragma once
// Who may make a guest's key card: a key opens the room, so it is part of the
// check-in, and the user needs the reception's check-in right (function 7 of the
// booking area) for reading and writing. A read-only right makes no key.

namespace vendrix {

class TKeyCardRight {
public:
    static constexpr int kCheckInFunction = 7;
    // Whether the signed-in user may make key cards; false when nobody is signed in.
    static bool Granted();
};

} // namespace vendrix
