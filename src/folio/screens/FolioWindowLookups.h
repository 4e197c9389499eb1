#pragma once
// The folio window's look-ups of the hotel's organisation number and the status
// picture, each in a file of its own: their headers cannot be read beside the
// window's.

#include "types/ReservationStatus.h"

#include <QPixmap>
#include <QString>

namespace vendrix {

QString FolioHotelOrgNo(int AHotelCustomerNumber);
QPixmap FolioStatusPicture(TReservationStatus AStatus);

} // namespace vendrix
