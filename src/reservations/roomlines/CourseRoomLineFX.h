#pragma once
// The course room line kept in step with the attendees that have a room.

namespace vendrix {

class TDbState;

class TCourseRoomLineFX {
public:
    // In AState's unit of work, the course line ALineNumber holds
    // max(InitialNumberOfRooms - the rooms of the attendees with a room, 0) rooms:
    // the line is locked first, so that a till that added an attendee at the same
    // time is counted after it. ACourseIsMain: the course reservation is the main
    // reservation of its group (else its attendees are found through its main
    // reservation). The line's new number of rooms; -1 when there is no such line.
    static int UpdateNumberOfRooms(TDbState* AState, int ALineNumber, int ACourseReference, bool ACourseIsMain);
};

} // namespace vendrix
