#pragma once
// The reservations' display texts: the captions of the statuses and of the status
// filters, the criterion text of a status filter and the default columns of the
// reservation search list. They follow the user's language (TReservationRAH
// reloads them).

#include "core/Translation.h"
#include "folio/store/FolioKL.h"
#include "reservations/ReservationTL.h"

#include <QString>
#include <vector>

namespace vendrix {

namespace TReservationKL {
// "Confirmed" … "Noshow", "No status" for rsNone.
QString ReservationStatusCaption(TReservationStatus AStatus);
// "No status" for rsfNone, then the status captions.
QString ReservationStatusFilterCaption(TReservationStatusFilter AFilter);
// "Reservation status criteria: %s".
QString ReservationStatusCriteriaText();
// The kReservationColumnCount columns of the reservation search list (see
// ReservationColumnsAvailable and its kin); the table columns' names are the
// catalogue's.
const std::vector<TColumnProperty>& ReservationColumns();
// Reads the captions again in the language in use.
void ReloadTexts();
} // namespace TReservationKL

class TReservationRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TReservationKL::ReloadTexts(); }
};

} // namespace vendrix
