#pragma once
// The statements of the reservation manager's class-level operations: the
// counts a new reservation number draws its address and line numbers by, the
// hotel of a person's booked room type, the mail addresses of a room line's
// guests, the name-list persons on a room type and the touch of reservations
// and room lines whose update stamps must move. Every value is bound.

#include <QDate>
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
    // The reservations and room lines booked with one of the products that have
    // not left by AFromDate.
    static QList<int> ReservationsForLastUpdate(TDbState* AState, const QList<int>& AProducts, const QDate& AFromDate);
    static QList<int> RoomLinesForLastUpdate(TDbState* AState, const QList<int>& AProducts, const QDate& AFromDate);
    // Their statements for that many products (parameters FromDate, p0, p1, ...).
    static QString ReservationsForLastUpdateSQL(int AProductCount);
    static QString RoomLinesForLastUpdateSQL(int AProductCount);
    // Rewrites the key with itself, so that the row's update stamp moves.
    static void TouchReservation(TDbState* AState, int AReferenceNumber);
    static void TouchRoomLine(TDbState* AState, int ALineNumber);
};

} // namespace vendrix
