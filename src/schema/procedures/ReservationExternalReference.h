#pragma once
// The SQL function GetReservationExternalReference (reference number, guest
// number, qualifier): the value of the first node of that qualifier in the
// external-reference trees of a reservation person, "" when there is none.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetReservationExternalReferenceFunction();

} // namespace vendrix
