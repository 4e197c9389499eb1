#pragma once
// The SQL functions of the invoice view, each on both engines:
// GetBalance (reference, guest): what the reservation's folios still owe, the
// sum of GetFolioBalance over them (guest 0 or below: every folio of the
// reservation; a guest above 0: that person's), 0 without folios;
// GetArrDepartureDate (date 'yyyymmdd', time 'hh:mm'): the hotel day a
// departure belongs to: a departure at or before the day change
// (hsArr24HoursStarts) counts to the day before; an empty date gives it back.
//
// Registered by RegisterReservations(), after the folio store's GetFolioBalance
// and the settings' GetHotelSetupKeyValue that they call.

#include "data/SqlFunctions.h"

#include <vector>

namespace vendrix {

const std::vector<TSqlFunction>& InvoiceViewFunctions();

} // namespace vendrix
