#pragma once
// The reads of the reservation manager's hall and table operations that the
// generated business objects don't give: a hall's type and kind, the status of a
// reservation's head, and whether the head still has open deposit follow-ups.

#include <QString>

namespace vendrix {

class TDbState;

struct THallFacts {
    int TypeNumber = 0;
    bool IsStaff = false;
    bool Found = false;
};

class TReservationHallLinesFX {
public:
    static QString ClassName() { return QStringLiteral("TReservationHallLinesFX"); }
    // The hall's type and whether it is a staff resource (a therapist).
    static THallFacts Hall(TDbState* AState, int AHallNumber);
    // The stored status of the head (guest 0); -1 when there is no head.
    static int HeadStatus(TDbState* AState, int AReferenceNumber);
    // The hotel of the reservation in ReservationMain; 0 when unknown.
    static int HotelNumber(TDbState* AState, int AReferenceNumber);
    // The head has a deposit follow-up that is not done or cancelled (any hotel).
    static bool HasOpenDepositFollowUps(TDbState* AState, int AReferenceNumber);
    // Whether the reservation has rooms or only table lines (no room line at all,
    // at least one hall line that is a table booking).
    static bool BooksTablesOnly(TDbState* AState, int AReferenceNumber);
};

} // namespace vendrix
