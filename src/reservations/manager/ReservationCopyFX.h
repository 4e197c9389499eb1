#pragma once
// The statements of the reservation manager's class-level operations: the
// counts a new reservation number draws its address and line numbers by, the
// hotel of a person's booked room type, the mail addresses of a room line's
// guests, the name-list persons on a room type and the last-update stamps of
// the reservation rows a product change reaches. Every value is bound.

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QList>
#include <QStringList>

namespace vendrix {

class TDbState;

class TReservationCopyFX {
public:
    // The address links of the reservation (of the guest when above 0).
    static int AddressLinkCount(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The hall lines of the reservation, every guest's.
    static int HallLineCount(TDbState* AState, int AReferenceNumber);
    // The room-line links of the reservation (of the guest when above 0).
    static int RoomLineLinkCount(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The hotel (or that hotel's customer) of the room type the person's room
    // line books; false and 0 when the person has no line.
    static bool HotelNumberFromRoom(int AReferenceNumber, int AGuestNumber, int& AHotelNumber);
    static bool HotelCustomerNumberFromRoom(int AReferenceNumber, int AGuestNumber, int& ACustomerNumber);
    // The distinct guest-address mail addresses of the persons on the line.
    static QStringList MailAddressesOfLine(int ALineNumber);
    // The name-list persons not yet in house whose line books the room type.
    static int SubResWithRoomType(int AReferenceNumber, int ARoomTypeNumber);
    // The (reference, guest) keys of every row of the reservations, and of the
    // persons linked to the room lines.
    static QList<QPair<int, int>> RowsOfReservations(TDbState* AState, const QList<int>& AReferenceNumbers);
    static QList<QPair<int, int>> PersonsOfLines(TDbState* AState, const QList<int>& ALineNumbers);
    // Sets the last-update stamp (ReservationsExt.LastUpdDateStamp) of each row to
    // ANow, adding the row's ReservationsExt row when it has none; on AState.
    static void TouchLastUpdate(TDbState* AState, const QList<QPair<int, int>>& ARows, const QDateTime& ANow);
};

} // namespace vendrix
