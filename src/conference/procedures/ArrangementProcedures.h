#pragma once
// The database procedures of the arrangement lines, registered by
// RegisterConference(); they run on the caller's state, inside its transaction.
// A line they write keeps TotalPrice = Price x Pieces.
//
//   ReturnArrangementStatus(RefNo, GuestNo): Status, which lines the person
//     has: 0 none, 1 only packet lines, 2 only extras, 3 both.
//   CopyArrangementToMonths(ACopyType, AReferencenumber, AGuestNumber,
//     AArrangementLineNumber, ASourceDate): the extra AArrangementLineNumber
//     (ACopyType 1), or every extra of the reservation dated ASourceDate (0),
//     copied with its persons and departments to the same day of each later
//     month within the stay (the reservation's first arrival to its last
//     departure); a month without that day, and a day where the person already
//     has the same ware at the same time and price, get none.
//   CopyArrangementToWeekDays(..., AWeekDayString): the same to every later day
//     of the stay whose ISO week day (1 Monday to 7 Sunday) the text lists, as
//     digits separated by commas, blanks or nothing ("1,3,5", "135"). A text
//     without a week day, or with anything else, is refused.
//   UpdateMissingPCDepartment_Arrangement(AReferencenumber, APK_Department): the
//     reservation's room-bound lines without a charge department (NULL or 0) get
//     APK_Department.
//   ArrangementCalcEnvironmentFee(AReferenceNumber): with
//     hsCalcEnvironmentFeeViaArrangementLine, the reservation's lines of the
//     environment-fee ware (the first ware of that type not deleted) are replaced
//     by one extra a night of the head's stay, for the head's persons (adults and
//     children) or, with hsEnvironmentFeePerRoom, for the rooms of its room
//     lines, at the ware's price, sold by the ware's first sale department. A
//     cancelled or no-show reservation keeps none. Without the setting, or
//     without such a ware, nothing changes.

namespace vendrix {

void RegisterArrangementProcedures();

} // namespace vendrix
