/*
 * Builds the statement that lists a reservation's rows, each with its lowest room line number, and
 * can keep only the persons booked on one hotel's room types.
 */
#include "reservations/ReservationFX.h"

namespace vendrix {

void TReservationFX::SelectWithFirstLineNumber(int AReferenceNumber, int ASearchHotelNumber)
{
    // A row without a room line gets 0 through COALESCE and so sorts ahead of positive line
    // numbers.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithFirstLineNumber"),
                    QStringLiteral("SELECT Reservations.*, COALESCE((SELECT MIN(X.LINENUMBER) FROM"
                                   " ReservationRoomLineXTab X WHERE X.ReferenceNumber = Reservations.ReferenceNumber"
                                   " AND X.GuestNumber = Reservations.GuestNumber), 0) AS LineNumber, 0 AS MarkedForBW"
                                   " FROM Reservations")
                        + GetTableHintSQL());
    Properties().SetReferenceNumber(AReferenceNumber);
    // A negative hotel number leaves out the filter, while 0 already applies it. The row with
    // guest number 0 passes in either case.
    if (ASearchHotelNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND (Reservations.GuestNumber = 0 OR EXISTS (SELECT 1 FROM"
                                      " ReservationRoomLineXTab X INNER JOIN ReservationRoomline L ON L.LINENUMBER ="
                                      " X.LINENUMBER INNER JOIN RoomTypes T ON T.RoomTypeNumber = L.BookedTypeNumber"
                                      " WHERE X.ReferenceNumber = Reservations.ReferenceNumber AND X.GuestNumber ="
                                      " Reservations.GuestNumber AND T.HotelNumber = %1))")
                           .arg(ASearchHotelNumber));
    // The order the person set keeps, so that it takes the rows as they come.
    SetOrderBySQL(QStringLiteral("ORDER BY LineNumber, Reservations.GuestNumber"));
}

} // namespace vendrix
