/*
 * Answers whether a room may be double booked and lists the bookings that touch a period.
 * Permission needs both the database-wide setting and the room's own flag, and the longer
 * overloads come down to that same check on the room alone. RoomDetails runs one joined query and
 * copies its rows into a new list, so the result no longer depends on the query. The controller
 * has no data members, and one instance serves the process.
 */
#include "rooms/DoubleBookingFX.h"

#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Date and time are joined into one text and compared as text, with a missing or empty time
// counting as 00:00, so RoomPeriodText must give the same layout. Both comparisons include
// equality: a stay that departs exactly at FromDateTime is still listed. A line linked to two
// guests gives two rows. The LEFT JOINs keep a line whose reservation or room type is not found.
const QString kDetails = QStringLiteral(
    "/*TDoubleBookingController.RoomDetails*/SELECT RL.RoomNumber, R.Status, COALESCE(RT.HotelNumber, 0),"
    " RLX.ReferenceNumber, RLX.GuestNumber,"
    " COALESCE(R.Adults, 0) + COALESCE(R.Children1, 0) + COALESCE(R.Children2, 0)"
    " FROM ReservationRoomLineXTab RLX INNER JOIN ReservationRoomline RL ON RL.LineNumber = RLX.LineNumber"
    " LEFT JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
    " LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber"
    " WHERE RL.RoomNumber = :RoomNumber AND (RL.ArrivalDate || ' ' || COALESCE(NULLIF(RL.ArrivalTime, ''), '00:00')) "
    "<= :ToDateTime"
    " AND (RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), '00:00')) >= :FromDateTime ORDER BY "
    "RL.LineNumber, RLX.ReferenceNumber, RLX.GuestNumber");

} // namespace

TDoubleBookingRoomDetail::TDoubleBookingRoomDetail(int ARoomNumber, int AStatus, int AHotelNumber, int AReferenceNumber,
                                                   int AGuestNumber, const QDateTime& AFromDateTime,
                                                   const QDateTime& AToDateTime, int APax)
    : FRoomNumber(ARoomNumber), FStatus(AStatus), FHotelNumber(AHotelNumber), FReferenceNumber(AReferenceNumber),
      FGuestNumber(AGuestNumber), FFromDateTime(AFromDateTime), FToDateTime(AToDateTime), FPax(APax)
{
}

void TDoubleBookingRoomDetails::Add(int ARoomNumber, int AStatus, int AHotelNumber, int AReferenceNumber,
                                    int AGuestNumber, int APax)
{
    // The two moments stay null here, so FromDateTime() and ToDateTime() of an item added this way
    // are invalid.
    FItems.emplace_back(ARoomNumber, AStatus, AHotelNumber, AReferenceNumber, AGuestNumber, QDateTime(), QDateTime(),
                        APax);
}

bool TDoubleBookingController::DoubleBookingEnabled() const
{
    return THotelSetupTX::SettingBool(hsEnableDoubleBooking, 0);
}

bool TDoubleBookingController::DoubleBookingAllowed(int ARoomNumber) const
{
    // With the setting off, the room is not looked up at all.
    return DoubleBookingEnabled() && TRoomFX::CanDoubleBook(ARoomNumber);
}

bool TDoubleBookingController::DoubleBookingAllowed(int ARoomNumber, int AReferenceNumber, int AGuestNumber) const
{
    Q_UNUSED(AReferenceNumber)
    Q_UNUSED(AGuestNumber)
    return DoubleBookingAllowed(ARoomNumber);
}

bool TDoubleBookingController::DoubleBookingAllowed(int ARoomNumber, const QDateTime& AFromDateTime,
                                                    const QDateTime& AToDateTime) const
{
    Q_UNUSED(AFromDateTime)
    Q_UNUSED(AToDateTime)
    return DoubleBookingAllowed(ARoomNumber);
}

TDoubleBookingType TDoubleBookingController::BookingType(int ARoomNumber, const QDateTime& AFromDateTime,
                                                         const QDateTime& AToDateTime) const
{
    Q_UNUSED(ARoomNumber)
    Q_UNUSED(AFromDateTime)
    Q_UNUSED(AToDateTime)
    return dbtSingle;
}

std::shared_ptr<IDoubleBookingRoomDetails> TDoubleBookingController::RoomDetails(int ARoomNumber,
                                                                                 const QDateTime& AFromDateTime,
                                                                                 const QDateTime& AToDateTime) const
{
    // The caller always gets a list, which is empty when no booking touches the period.
    auto details = std::make_shared<TDoubleBookingRoomDetails>();
    TBaseQuery q;
    q.SetCommand(kDetails);
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    q.CommandParams().Set(QStringLiteral("FromDateTime"), RoomPeriodText(AFromDateTime));
    q.CommandParams().Set(QStringLiteral("ToDateTime"), RoomPeriodText(AToDateTime));
    q.Open();
    // The fields are read by position, so the column order in kDetails must match: room, status,
    // hotel, reference, guest, persons. A reservation with 2 adults, 1 in Children1 and NULL in
    // Children2 gives 3 persons. Without a reservation the status and the persons are both 0.
    for (q.First(); !q.Eof(); q.Next())
        details->Add(q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(), q.FieldValue(3).toInt(),
                     q.FieldValue(4).toInt(), q.FieldValue(5).toInt());
    return details;
}

TDoubleBookingController& DoubleBookingController()
{
    // Created on the first call and kept until the process ends; callers get a reference and do
    // not own it.
    static TDoubleBookingController controller;
    return controller;
}

} // namespace vendrix
