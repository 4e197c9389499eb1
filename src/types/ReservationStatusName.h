#pragma once
// The names a reservation status is shown by, in the user's language (the
// reservation list's own texts, context "TReservationKL").

#include "core/CodeTexts.h"

#include <QString>

namespace vendrix {

// The untranslated name of the status, by TReservationStatus (rsNone included).
const char* ReservationStatusNameText(TReservationStatus AStatus);
QString ReservationStatusName(TReservationStatus AStatus);

} // namespace vendrix
