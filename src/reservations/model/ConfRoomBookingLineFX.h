#pragma once
// The reads of a reservation person's hall lines that the generated business
// objects don't give: a hall's screen number and key, a line's participants and
// scheme pattern. Hall keys and line numbers reach the statements bound.

#include <QString>

namespace vendrix {

class TDbState;

class TConfRoomBookingLineFX {
public:
    // The screen number of the hall with that key; 0 when none.
    static int HallScreenNumber(int AHallKey);
    // The key of the hall (not a table) with that screen number; 0 when none.
    static int HallKeyOfScreenNumber(int AScreenNumber);
    // The participants of the line.
    static int ParticipantCount(int ALineNumber);
    // Whether the reservation has a participant row of the guest.
    static bool ParticipantExists(int AReferenceNumber, int AGuestNumber);
    // The line's scheme pattern on the state; 0 when none or no such line.
    static int SchemePattern(TDbState* AState, int ALineNumber);
};

} // namespace vendrix
