/*
 * Reads single facts about halls and about a reservation's head, hotel and lines. Each method
 * binds its numbers to one of the fixed statements below, opens a query on the caller's state and
 * turns the first row into a plain value. Missing rows become a default instead of an exception,
 * and the methods write nothing and share no state beyond the statement texts.
 */
#include "reservations/manager/ReservationHallLinesFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "types/FollowUpTypes.h"

namespace vendrix {

namespace {

// COALESCE turns a NULL type or staff mark into 0, so Hall reads both as plain integers.
const QString kHall = QStringLiteral(
    "/*TReservationHallLinesFX.Hall*/SELECT COALESCE(ConferenceRoomTypeNumber, 0), COALESCE(IsStaff, 0)"
    " FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
const QString kHeadStatus = QStringLiteral("/*TReservationHallLinesFX.HeadStatus*/SELECT COALESCE(Status, 0)"
                                           " FROM Reservations WHERE ReferenceNumber = :Ref AND GuestNumber = 0");
const QString kHotel = QStringLiteral("/*TReservationHallLinesFX.HotelNumber*/SELECT COALESCE(HotelNumber, 0)"
                                      " FROM ReservationMain WHERE ReferenceNumber = :Ref");
// A NULL state is read as 0 before the comparison. The states that count as open are listed by
// name and bound from the enum, so a new open state has to be added here and in
// HasOpenDepositFollowUps.
const QString kDeposits = QStringLiteral(
    "/*TReservationHallLinesFX.HasOpenDepositFollowUps*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
    " WHERE X.ReferenceNumber = :Ref AND X.GuestNumber = 0 AND F.Type = :Type"
    " AND COALESCE(F.State, 0) IN (:None, :New, :Changed)");
// The first column counts what is no table booking: room-line links plus hall lines with
// TableBooking 0 or NULL. The second counts the hall lines of either kind.
const QString kOtherLines = QStringLiteral(
    "/*TReservationHallLinesFX.BooksTablesOnly*/SELECT (SELECT COUNT(*) FROM ReservationRoomLineXtab"
    " WHERE ReferenceNumber = :Ref) + (SELECT COUNT(*) FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Ref AND COALESCE(TableBooking, 0) = 0),"
    " (SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = :Ref)");

} // namespace

THallFacts TReservationHallLinesFX::Hall(TDbState* AState, int AHallNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kHall);
    q.CommandParams().Set(QStringLiteral("Hall"), AHallNumber);
    q.Open();
    THallFacts facts;
    // An unknown hall gives the defaults with Found false; check Found, since type 0 can also come
    // from a NULL in a stored hall.
    if (q.Eof())
        return facts;
    facts.TypeNumber = q.FieldValue(0).toInt();
    facts.IsStaff = q.FieldValue(1).toInt() != 0;
    facts.Found = true;
    return facts;
}

int TReservationHallLinesFX::HeadStatus(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kHeadStatus);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.Open();
    // A head with a NULL status gives 0 through the COALESCE, so -1 stands for a missing head
    // alone.
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

int TReservationHallLinesFX::HotelNumber(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kHotel);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

bool TReservationHallLinesFX::HasOpenDepositFollowUps(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kDeposits);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Type"), int(futDeposit));
    q.CommandParams().Set(QStringLiteral("None"), int(fusNone));
    q.CommandParams().Set(QStringLiteral("New"), int(fusNew));
    q.CommandParams().Set(QStringLiteral("Changed"), int(fusChanged));
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

bool TReservationHallLinesFX::BooksTablesOnly(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kOtherLines);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.Open();
    // Two table lines and no room give (0, 2) and true. If one of the two is an ordinary hall line
    // the row is (1, 2), so false. A reservation without lines gives (0, 0) and is false as well,
    // which is why the second test is needed.
    return !q.Eof() && q.FieldValue(0).toInt() == 0 && q.FieldValue(1).toInt() > 0;
}

} // namespace vendrix
