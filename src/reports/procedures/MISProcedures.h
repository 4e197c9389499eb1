#pragma once
// The database side of the management statistics, on both engines, registered by
// RegisterReports():
//
//   MISTableView: every column of MISTable and, for Actual and Booked each,
//     PriceInclPackage (Price + Package), PriceExPackage (Price), OnlyPackage
//     (Package), and the same three less their VAT (…ExVat); an empty amount
//     counts 0.
//   MISTablePackSum: per ProductWareLinkNumber the package rows' (IsPackage 1)
//     actual PackageSum (price) and PackageVatOfSum (its VAT).
//   IsDayRoom(ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, Day): 1 when
//     the stay arrives and departs on one day and Day (all 'yyyymmdd') is that
//     day, else 0.
//   GenerateTurnoverMIS: see MISProcedures.cpp; the result procedures of the
//     report automation's exports and their columns are in reports/README.md.

#include "data/SqlFunctions.h"

namespace vendrix {

class TDbState;

// The name of the migration step that makes the views (and the functions) on a
// database made before them.
extern const char* const kMISObjectsMigration;

// Makes the two views anew; safe to run again.
void CreateMISViews(TDbState& AState);
const TSqlFunction& IsDayRoomFunction();
void RegisterMISProcedures();

} // namespace vendrix
