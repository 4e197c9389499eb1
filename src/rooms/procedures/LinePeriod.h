#pragma once
// A booking line's start and end as the texts 'yyyymmdd hh:mm' (an empty time
// read as midnight), for the statements of the rooms that compare lines with a
// period. RL is the line's alias.

#define ROOM_LINE_START "(RL.ArrivalDate || ' ' || COALESCE(NULLIF(RL.ArrivalTime, ''), '00:00'))"
#define ROOM_LINE_END "(RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), '00:00'))"

// Whether a booking line's link X keeps the line's room: a marker (a reference
// the markers test names) by its reference alone, so that a marker whose own
// reservation row is missing still keeps the room; a guest reservation while
// its row BR meets the guest test (on BR.Status). Every room check writes its
// rule with it.
#define MARKER_OR_GUEST_LINK(X, markers, guest)                                                                        \
    "(" X ".ReferenceNumber " markers " OR (" X ".ReferenceNumber > 0 AND EXISTS (SELECT 1 FROM Reservations BR"       \
    " WHERE BR.ReferenceNumber = " X ".ReferenceNumber AND BR.GuestNumber = " X ".GuestNumber AND (" guest "))))"

// The markers that keep a room from a guest: out of order, out for service,
// occupied by a related room.
#define BLOCKING_LINK(X, guest) MARKER_OR_GUEST_LINK(X, "IN (0, -2, -3, -4)", guest)

// The lines that keep a room from a guest: active guests and the markers.
#define BLOCKING_LINES(room)                                                                                           \
    " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"                \
    " WHERE RL.RoomNumber = " room " AND " BLOCKING_LINK("X", "BR.Status < 6")
