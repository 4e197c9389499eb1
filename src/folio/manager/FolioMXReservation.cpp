// The reservation a folio belongs to, read again once the front desk has checked
// its guest out, so the status the check-out flow goes on with is the stored one.

#include "folio/manager/FolioMX.h"

namespace vendrix {

void TFolioMX::RereadReservation()
{
    if ((FFolioType != ftRoom && FFolioType != ftHall) || !FReservation.Exists || FReservation.Status == rsOutOfHouse)
        return;
    FReservation = TFolioReservationFX::Read(FReservation.ReferenceNumber, FReservation.GuestNumber);
}

} // namespace vendrix
