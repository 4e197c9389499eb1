#pragma once
// The statements of the hall name-list manager (THallMeetingListMX): persons of
// reservations and the hall lines their participant rows point to. Each runs on
// the state given (writes join its unit of work); none commits.

#include "core/CodeTexts.h"
#include "core/Currency.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace vendrix {

class TDbState;

namespace THallMeetingListFX {

// The person's Status; none without the row.
std::optional<TReservationStatus> PersonStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber);
// The persons on the line's participant rows.
QList<QPair<int, int>> LineParticipants(TDbState* AState, int AHallLineID);
// The reservations of the hall's lines with exactly that period.
QList<int> ReservationsOfHallPeriod(TDbState* AState, int AConferenceRoomNumber, const QDateTime& AArrival,
                                    const QDateTime& ADeparture);
// Every person of the reservation, by guest number.
QList<int> GuestNumbers(int AReferenceNumber);
// The person's departure day; invalid without the row.
QDate PersonDepartureDate(TDbState* AState, int AReferenceNumber, int AGuestNumber);
void SetLineAdults(TDbState* AState, int AHallLineID, int AAdults);

// What a line's total price is made from.
struct TLinePrice {
    int Pax = 0;
    TCurrency Price;
    int NumberOfRooms = 0;
    int Days = 0;
    bool FixedPrice = false;
};
std::optional<TLinePrice> LinePrice(TDbState* AState, int AHallLineID);
void SetLinePrice(TDbState* AState, int AHallLineID, const TCurrency& APrice, const TCurrency& ATotalPrice);
// The product's Description; empty without the product.
QString ProductDescription(int AProductNumber);

} // namespace THallMeetingListFX

} // namespace vendrix
