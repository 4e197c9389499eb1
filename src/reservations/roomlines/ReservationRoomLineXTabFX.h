#pragma once
// The links of room booking lines to reservation rows (ReservationRoomLineXTab):
// a row says that the reservation row (ReferenceNumber, GuestNumber) uses the line
// LINENUMBER. The head (GuestNumber 0) is tied to the lines booked on it, a
// name-list person to the line of its room; several rows may share a line.
//
// The two counts keep their prepared statement in the nexus; the count of a
// person also keeps its last answer, which it gives again for the same person
// unless asked live.

#include "schema/fx/BaseReservationRoomLineXTabFX.h"

#include <QString>
#include <memory>

namespace vendrix {

class TReservationRoomLineXTabFX : public TBaseReservationRoomLineXTabFX {
public:
    explicit TReservationRoomLineXTabFX(TDbState* AState = nullptr);

    // --- Class functions on the read-only default state
    // The line of the person's first row; 0 without one.
    static int GetLineNumber(int AReferenceNumber, int AGuestNumber);
    // The reservation row of the line's first link; 0 and 0 without one.
    static void LineNumberToReferenceAndGuestNumber(int ALineNumber, int& AReferenceNumber, int& AGuestNumber);
    // The guest of the line's first link that is not AGuestNumber; -1 without.
    static int GetAnotherGuestOnSameRoomLine(int ALineNumber, int AGuestNumber);
    static bool ExistsOthersWithSameLineNumberAndStatus(int AGuestNumber, int ALineNumber, const QString& AStatusCSV);
    static int GetCount(int AReferenceNumber, int AGuestNumber, bool ALive);
    static int GetCount(int AReferenceNumber);
    static bool RoomlineOnResExists(int AReferenceNumber, int AGuestNumber);
    // The opened list of the distinct guests on the person's lines, by guest.
    static std::unique_ptr<TReservationRoomLineXTabFX> Linked(int AReferenceNumber, int AGuestNumber);
    // Moves the person's links to another line, on the caller's state.
    static void UpdateLineNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANewLineNumber);

    // --- Instance selections; the caller opens
    bool ReservationFind(int AReferenceNumber, int AGuestNumber);
    // A guest below 0 stands for every row of the reservation.
    void SelectByReservationNumber(int AReferenceNumber, int AGuestNumber);
    void SelectBySearchHotelNumber(int ASearchHotelNumber);
    void SelectAnotherGuestOnSameRoomline(int ALineNumber, int AGuestNumber);
    void SelectLinkedExtendedInfo(int ALineNumber);
    void SelectOthersWithSameLineNumberAndStatus(int AGuestNumber, int ALineNumber, const QString& AStatusCSV);
    // The persons staying tonight (by the system date) on a line under the
    // product in any of its periods, by reference.
    void SelectForProductChanger(int AFromProductNumber);
};

} // namespace vendrix
