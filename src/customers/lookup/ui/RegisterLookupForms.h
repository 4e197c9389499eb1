#pragma once

namespace vendrix {

// The customer searches' windows: the search dialog (without its reservation
// panel for the folio windows), the result grid, the links search, the quick new
// customer and the directory and hostel-member result window, registered by name;
// the new invoice's customer search; the directory and hostel-member searches
// (they show that result window); the loyalty windows and the customer search's
// loyalty lookups and enrolment (RegisterLoyaltyForms); and,
// until the customer card fills them, the quick form as the new customer's card
// and the kind its search names as the kind chosen.
void RegisterLookupForms();

} // namespace vendrix
