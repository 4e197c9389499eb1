#pragma once
// The database function and procedure the room plans read, registered by
// RegisterRooms().
//
//   GetSubTypesTextAsCSV(RoomNumber): the texts of the room's sub-types by their
//     sort number, then text, joined by ","; '' when it has none.
//   GetOutOfOrder(ARoomTypeCSV, AStartDate, AEndDate, AMode): one row per
//     out-of-order (Kind 0) and out-for-service (Kind -2) line of a room of the
//     listed types (every type for an empty list) that overlaps the period, both
//     ends included: RoomNumber, Number, RoomTypeNumber, LineNumber, ArrivalDate,
//     DepartureDate, Note ('' without one) and Kind, by room number and line.
//     AMode is 0, the only mode there is.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetSubTypesTextAsCSVFunction();
void RegisterPlanProcedures();

} // namespace vendrix
