/*
 * Reads and updates the OTA-related columns of one Reservations row, selected by reference number
 * together with guest number. One method reads status, arrival date and the send flag; the two
 * others each write a single column with their own UPDATE. All three build a fresh query on the
 * caller's TDbState and share one helper to bind the row key.
 */
#include "reservations/ReservationFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Binds by name, so each statement using it must contain both :ReferenceNumber and :GuestNumber.
void Person(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber)
{
    AQuery.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    AQuery.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
}

} // namespace

bool TReservationFX::ChannelState(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationStatus& AStatus,
                                  QDate& AArrival, bool& ASendToOTA)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.ChannelState*/SELECT Status, ArrivalDate, SendToOTA FROM Reservations"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"));
    Person(q, AReferenceNumber, AGuestNumber);
    q.Open();
    // Defaults are set before the Eof check, so a false return never leaves the caller's old
    // values in place.
    AStatus = rsNone;
    AArrival = QDate();
    ASendToOTA = false;
    if (q.Eof())
        return false;
    // Field indexes follow the SELECT order; reordering the columns means changing these too.
    AStatus = TReservationStatus(q.FieldValue(0).toInt());
    // The format must match the whole text, so padding is trimmed first: "20240315 " becomes 15
    // March 2024. Text that doesn't parse gives an invalid QDate, yet the method still returns
    // true.
    AArrival = QDate::fromString(q.FieldValue(1).toString().trimmed(), QStringLiteral("yyyyMMdd"));
    ASendToOTA = q.FieldValue(2).toInt() != 0;
    return true;
}

void TReservationFX::SetOTAActivityType(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AActivityType)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.SetOTAActivityType*/UPDATE Reservations"
                                " SET OTAActivityType = :OTAActivityType"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"));
    q.CommandParams().Set(QStringLiteral("OTAActivityType"), AActivityType);
    Person(q, AReferenceNumber, AGuestNumber);
    q.ExecSQL();
}

// Only raises the flag, so repeating the call leaves it at 1.
void TReservationFX::SetSendToOTA(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.SetSendToOTA*/UPDATE Reservations SET SendToOTA = 1"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"));
    Person(q, AReferenceNumber, AGuestNumber);
    q.ExecSQL();
}

} // namespace vendrix
