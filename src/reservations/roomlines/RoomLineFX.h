#pragma once
// The room booking lines as letters, name-list bills and the follow-ups read
// them. A guest number 0 asks for the reservation's own lines (the line's
// columns), a guest above 0 for that person: its stay, pax and prices from its
// Reservations row, only the booked type, room and room count from the line.
//
// TRoomLineFX: the lines with their room, room type and room owner, the names
// translated for a country when asked, and the rooms' VAT specification (the
// GETROOMS procedure). TRoomLinesFX: over the links, the lines grouped by equal
// stays, the lines with their product periods, and the count of the other
// persons tied to a reservation's lines, kept prepared per default state.

#include "schema/fx/BaseReservationRoomLineXTabFX.h"
#include "schema/fx/BaseReservationRoomlineFX.h"

namespace vendrix {

class TRoomLineFX : public TBaseReservationRoomlineFX {
public:
    explicit TRoomLineFX(TDbState* AState = nullptr);

    void SelectByReference(int AReferenceNumber, int AGuestNumber);
    // A country above 0 takes the room's and the room types' names from their
    // translations into it where there is one; a booked type above 0 keeps only
    // its lines. Ordered by the room's visible number.
    void SelectLetterExtended(int AReferenceNumber, int AGuestNumber, int ACountry, int ABookedTypeNumber);
    // The rooms of the row with their VAT, as GETROOMS gives them.
    void RoomLinesVATSpec(int AReferenceNumber, int AGuestNumber);
};

class TRoomLinesFX : public TBaseReservationRoomLineXTabFX {
public:
    explicit TRoomLinesFX(TDbState* AState = nullptr);

    // The links of the reservation whose guest is not AGuestNumber.
    static int GetCount(int AReferenceNumber, int AGuestNumber);
    // The lines with their four products: the first product always the line's,
    // for a person the later ones and their days and prices from its row.
    void SelectForProduct(int AReference, int AGuest);
    // Equal stays folded into one row with their rooms and totals summed; for the
    // reservation (guest 0) the lines of its rows that are not cancelled (7) or a
    // no-show (8).
    void SelectJoined(int AReferenceNumber, int AGuestNumber, bool AVatSpecified);
};

} // namespace vendrix
