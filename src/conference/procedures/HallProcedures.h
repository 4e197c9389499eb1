#pragma once
// The database procedures of the hall register, registered by
// RegisterConference(); they run on the caller's state, inside its transaction.
//
//   SetOutOfOrderHall(HallNumberID, StartDate, EndDate, Note, OutForService):
//     a blocking line on the hall for the span, reference 0 (out of order) or,
//     with OutForService, -2, a table booking when the hall is a table, with its
//     note (when not empty) in InUseNote linked as object kind 1 to the line.
//     ErrorLevel 0; 1 when there is no such hall, 2 when the span is empty.
//   SetInOrderHall(HallNumberID, StartDate, EndDate, OutForService): the
//     blocking lines of that kind on the hall that overlap the span go, with
//     their notes. ErrorLevel 0; 1 when there is no such hall.
//   GetClimbingSchedulePaxInfo(AHallNumber, AHallLineID, AStartDatetime,
//     ATimeIntervalInMinutes): AAvailablePax, the hall's Pax less the persons of
//     the open lines (other than AHallLineID) that overlap the window from
//     AStartDatetime of the interval's minutes; AAvailableStartingPax, Pax less
//     the persons of those lines that start within the window.
//   GetUsedPaxOnHallProduct(ProductNumber, AArrivalDatetime, ADepartureDatetime):
//     MaxPax, the product's person capacity (0 for a product not found), and
//     AvailablePax, MaxPax less the persons of the open hall lines holding the
//     product that overlap the span (the hall lines' one overlap rule; lines of
//     a cancelled or no-show reservation, cancelled tables and scheme lines left
//     out).

namespace vendrix {

void RegisterHallProcedures();

} // namespace vendrix
