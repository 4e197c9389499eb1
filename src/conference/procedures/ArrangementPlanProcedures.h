#pragma once
// The database procedures of the arrangement plans and period reports,
// registered by RegisterConference(); they read on the caller's state and
// return rows. Cancelled and no-show reservations (status 7 and 8) count
// nowhere; a line several persons share counts once.
//
//   ArrangementCalcLinkedWares(AFromDate, AToDate ('yyyymmdd'), AHotelNumber (-1
//     every hotel), AUseTimeFields (not used: the plan sums whole days),
//     ASearchType, ASearchReferenceNumberCSV): the pieces of the lines of wares in
//     a ware link group per group and day, within the reservations' stays: rows
//     Date, WareLinkNumber, Name, SortNumber (the group's) and Pieces, by day and
//     sort number. ASearchType 1 keeps the listed reservations, 2 the
//     sub-reservations of the listed main courses.
//   WareStatReport(AHotelNumberCSV (empty every hotel), AFromDate, AToDate): per
//     ware the pieces and the sum of TotalPrice of the lines dated in the period:
//     rows WareNumber, WareName, WareGroupNumber, WareGroupText, Pieces and
//     TotalPrice, by ware group and ware sort number.
// A list that holds anything but numbers is refused.

namespace vendrix {

void RegisterArrangementPlanProcedures();

} // namespace vendrix
