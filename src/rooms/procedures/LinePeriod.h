#pragma once
// A booking line's start and end as the texts 'yyyymmdd hh:mm' (an empty time
// read as midnight), for the statements of the rooms that compare lines with a
// period. RL is the line's alias.

#define ROOM_LINE_START "(RL.ArrivalDate || ' ' || COALESCE(NULLIF(RL.ArrivalTime, ''), '00:00'))"
#define ROOM_LINE_END "(RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), '00:00'))"

// The lines that keep a room from a guest: active guests and the markers (room
// out of order, out for service, occupied by a related room).
#define BLOCKING_LINES(room)                                                                                           \
    " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"                \
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"            \
    " WHERE RL.RoomNumber = " room                                                                                     \
    " AND (X.ReferenceNumber IN (0, -2, -3, -4) OR (X.ReferenceNumber > 0 AND R.Status < 6))"
