#pragma once
// The marker lines of rooms: room booking lines whose link names a marker
// reference (0 out of order, -1 available, -2 out for service, -3 and -4 occupied
// by a related room) instead of a guest. Each marker has a head row of its own in
// Reservations; every writer of a marker line writes that row where it is
// missing, in the caller's unit of work.

#include <QString>

namespace vendrix {

class TDbState;

// A line's stay as the room booking lines store it ('yyyymmdd', 'hh:mm').
struct TMarkerStay {
    QString ArrivalDate, ArrivalTime, DepartureDate, DepartureTime;
};

// Writes the marker's head row (GuestNumber 0, status 0) unless it is there;
// true when it wrote it.
bool EnsureMarkerRow(TDbState& AState, int AReference);

// The head rows of every marker reference, where they are missing; the number
// written. A second run writes none.
int EnsureMarkerRows(TDbState& AState);

// A new marker line of the room for the stay, its number drawn from the
// room-line series, linked to the marker's head (whose row is written when
// missing). Returns the line number.
int AddMarkerLine(TDbState& AState, int AReference, int ARoom, const TMarkerStay& AStay);

} // namespace vendrix
