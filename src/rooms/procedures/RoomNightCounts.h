#pragma once
// The per-night count of the room booking lines: for every night and room type
// the figures the availability procedures give when nothing is broken down
// (sold rooms and their price, the rooms per status, out of order, out for
// service, occupied, the sold rooms' guests and the day rooms), kept in
// RoomNightCounts by the database itself. Triggers on ReservationRoomline,
// ReservationRoomLineXTab, Reservations (head rows) and Rooms take the old figures
// of the lines a row change touches off before the change and add their new
// figures after it, in the writer's own statement and so in its unit of work,
// whoever writes. A line counts as the availability procedures count it: linked
// to a head row (GuestNumber 0), on its allocated room's type, else its booked
// type, on every night from its arrival up to its departure, or as a day room
// on its one day.
//
// The nights the count knows are those of RoomNights (2000 to 2099); a period
// outside them, or a database whose tables were made without the schema's
// upgrade (and so without the count), is counted from the lines.

#include <QDate>

namespace vendrix {

class TDbState;

class TRoomNightCounts {
public:
    // Whether every night of the period is kept.
    static bool Covers(const QDate& AFirst, const QDate& ALast);
    // Whether the database keeps the count: its last trigger is there.
    static bool Installed(TDbState& AState);

    // Makes the tables and triggers when missing and counts every stored line
    // anew; the schema's upgrade and a new database run it.
    static void Install(TDbState& AState);
};

} // namespace vendrix
