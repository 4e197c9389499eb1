/*
 * Writes booking lines that occupy a room without a guest, by hanging them on a marker reference.
 * A line takes three records in a fixed order: the marker's head row, the room line under a
 * freshly drawn number, and the link that joins the two. Everything runs on the state passed in,
 * so the records belong to whatever unit of work the caller has open there.
 */
#include "reservations/procedures/MarkerLines.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "numbers/IdentityFX.h"
#include "rooms/RoomTL.h"

namespace vendrix {

bool EnsureMarkerRow(TDbState& AState, int AReference)
{
    TBaseQuery q(&AState);
    // Test and insert are one statement, so a repeated call inserts nothing, and the affected-row
    // count tells whether the row was written.
    q.SetCommand(QStringLiteral("/*EnsureMarkerRow.Insert*/INSERT INTO Reservations (ReferenceNumber,"
                                " GuestNumber, Status) SELECT %1, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reservations"
                                " WHERE ReferenceNumber = %1 AND GuestNumber = 0)")
                     .arg(AReference));
    return q.ExecSQL() > 0;
}

int EnsureMarkerRows(TDbState& AState)
{
    int written = 0;
    for (const int reference : {TRoomMarker::OutOfOrder, TRoomMarker::Available, TRoomMarker::OutForService,
                                TRoomMarker::Occupied, TRoomMarker::SecondOccupied})
        written += EnsureMarkerRow(AState, reference) ? 1 : 0;
    return written;
}

int AddMarkerLine(TDbState& AState, int AReference, int ARoom, const TMarkerStay& AStay)
{
    EnsureMarkerRow(AState, AReference);
    // Drawn before either insert, because the room line and its link must carry the same number.
    const int line = TIdentityFX::GetNextAutoCreate(idtRoomline, -1, &AState);
    TBaseQuery insert(&AState);
    insert.SetCommand(QStringLiteral("/*AddMarkerLine.Line*/INSERT INTO ReservationRoomline (LINENUMBER,"
                                     " RoomNumber, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
                                     " NumberOfRooms) VALUES (%1, %2, :AD, :AT, :DD, :DT, 1)")
                          .arg(line)
                          .arg(ARoom));
    insert.CommandParams().Set(QStringLiteral("AD"), AStay.ArrivalDate);
    insert.CommandParams().Set(QStringLiteral("AT"), AStay.ArrivalTime);
    insert.CommandParams().Set(QStringLiteral("DD"), AStay.DepartureDate);
    insert.CommandParams().Set(QStringLiteral("DT"), AStay.DepartureTime);
    insert.ExecSQL();
    TBaseQuery link(&AState);
    // Guest 0 is the head row's guest number, so joins on reference and guest find that row.
    link.SetCommand(QStringLiteral("/*AddMarkerLine.Link*/INSERT INTO ReservationRoomLineXTab (LINENUMBER,"
                                   " ReferenceNumber, GuestNumber) VALUES (%1, %2, 0)")
                        .arg(line)
                        .arg(AReference));
    link.ExecSQL();
    return line;
}

} // namespace vendrix
