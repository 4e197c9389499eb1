#pragma once
// A booking line's start and end as the texts 'yyyymmdd hh:mm' (an empty time
// read as midnight), for the statements of the rooms that compare lines with a
// period. RL is the line's alias.

#define ROOM_LINE_START "(RL.ArrivalDate || ' ' || COALESCE(NULLIF(RL.ArrivalTime, ''), '00:00'))"
#define ROOM_LINE_END "(RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), '00:00'))"
