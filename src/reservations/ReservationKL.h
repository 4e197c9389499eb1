#pragma once
// The reservations' display texts: the captions of the statuses and of the status
// filters, the criterion text of a status filter and the default columns of the
// reservation search list. They follow the user's language (TReservationRAH
// reloads them).

#include "core/Translation.h"
#include "folio/store/FolioKL.h"
#include "reservations/ReservationTL.h"
#include "types/SalesStatus.h"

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
// "Available", "OutOfOrder", "Departure", "Tentative", "Confirmed", "Provisional",
// "Guaranteed", "Inhouse", "OutForService" (reloaded with the language).
QString SalesStatusCaption(TSalesStatus AStatus);
// The style's dot image of a sales status ("dotAvailable" … "dotOutForService").
QString SalesStatusDotImage(TSalesStatus AStatus);
// "Unknown", "Created", "Changed", "Cancelled", "Moved from another hotel", "Moved to
// another hotel".
QString ReservationActionCaption(TReservationAction AAction);
// "Single" … "Other2", "None" (not translated).
QString ReservationTypeName(TReservationType AType);
// Empty for atNone, then "Guest", "Company", "Agency", "Agent", "CompanyCorp",
// "Customer", "SalesChannel" (not translated).
QString AddressTypeName(TAddressType AType);
// Empty for atNone, then "Guest", "Company", "Agency", "Agent", "Company Corp.",
// "Customer", "Sales Channel".
QString AddressTypeCaption(TAddressType AType);
// The fixed names of the customer types 0..9: empty for 0 and 9, "Guest" … "Contact
// Person" between (not translated); empty outside the range.
QString CustomerTypeCaption(int ACustomerType);
// "None", "Netto", "Bill", "Account", "Restaurant" (not translated).
QString ProvisionTypeName(TProvisionType AType);
// "None", "No service found", "CPR-NR. is wrong or not found", "Empty name returned",
// "Unknown error".
QString PatientErrorMessage(TPatientErrorCode ACode);
// "Not Defined", "D", "2D", "W", "2W", "M", "Y", "E", "C" (not translated).
QString SchemePatternCode(TSchemePattern APattern);
// "Not Defined", "Daily", "Every second day", "Weekly", "Every second week",
// "Monthly", "Yearly", "Exception", "Cancellation" (not translated).
QString SchemePatternName(TSchemePattern APattern);
// Reads the captions again in the language in use.
void ReloadTexts();
} // namespace TReservationKL

class TReservationRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TReservationKL::ReloadTexts(); }
};

} // namespace vendrix
