/*
 * Turns a reservation status into its picture from the style repository.
 */
#include "folio/screens/FolioWindowLookups.h"
#include "forms/DMStyleRepository.h"

namespace vendrix {

QPixmap FolioStatusPicture(TReservationStatus AStatus)
{
    return DMStyleRepository().GetStatusBitmap(AStatus);
}

} // namespace vendrix
