#pragma once
// The reservations' display texts: the captions of the statuses and of the status
// filters, and the criterion text of a status filter. They follow the user's
// language (TReservationRAH reloads them).

#include "core/Translation.h"
#include "reservations/ReservationTL.h"

#include <QString>

namespace vendrix {

namespace TReservationKL {
// "Confirmed" … "Noshow", "No status" for rsNone.
QString ReservationStatusCaption(TReservationStatus AStatus);
// "No status" for rsfNone, then the status captions.
QString ReservationStatusFilterCaption(TReservationStatusFilter AFilter);
// "Reservation status criteria: %s".
QString ReservationStatusCriteriaText();
// Reads the captions again in the language in use.
void ReloadTexts();
} // namespace TReservationKL

class TReservationRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TReservationKL::ReloadTexts(); }
};

} // namespace vendrix
