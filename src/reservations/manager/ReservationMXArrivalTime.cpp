// The safe change of a booked arrival time, which the check-out makes when the
// next guest of the room is to arrive before the leaving guest is out.

#include "reservations/manager/ReservationMX.h"

#include "reservations/LockedReservationFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/RoomMX.h"
#include "session/LoginSMX.h"

namespace vendrix {

// Takes the lock, checks the room and only then writes, so the two refusals leave the booked times
// as they were.
TSaveModifyArrivalTimeState TReservationMX::SafeModifyArrivalTime(TDbState* AState, int ALineNumber,
                                                                  const QDateTime& ANewArrivalTime, bool ALockTaken)
{
    int reference = 0;
    int guest = 0;
    TReservationRoomLineXTabFX::LineNumberToReferenceAndGuestNumber(ALineNumber, reference, guest);
    TLoginSMX* login = GetLoginSMX();
    const int user = login && login->SignedIn() ? login->UserIDNumber() : 0;
    TReservationLocks locks;
    int holder = 0;
    TLockedByFunction holderFunction = lbfChangeRes;
    // A caller that already holds the lock passes ALockTaken, and no second one is asked for here.
    // The last argument is true for guests 0 and 1 only.
    if (!ALockTaken
        && TLockedReservationFX::ReservationInsert(reference, guest, lbfChangeRes, &locks, holder, holderFunction, user,
                                                   guest == 0 || guest == 1)
               != ecUnlocked)
        return smatsReservationLocked;
    QDateTime arrival;
    QDateTime departure;
    TReservationRoomLineFX::FindExistingArrivalAndDeparture(ALineNumber, arrival, departure);
    // Only the time is taken from the argument. A stored arrival on 10 March at 14:00 and a given
    // 12 March at 16:30 make 10 March at 16:30.
    const QDateTime newArrival(arrival.date(), ANewArrivalTime.time());
    TRoomNotAvailableReason reason{};
    int roomHotel = 0;
    if (!TRoomMX::IsRoomAvailable(ALineNumber, newArrival, departure, reason, roomHotel))
        return smatsNotAvailable;
    // A line linked to a person keeps the arrival in two places, and both are changed through the
    // same AState. For guest 0 only the line is written.
    if (guest > 0)
        TReservationFX::ModifyArrivalTime(AState, reference, guest, newArrival);
    TReservationRoomLineFX::ModifyArrivalTime(AState, ALineNumber, newArrival);
    return smatsOK;
}

} // namespace vendrix
