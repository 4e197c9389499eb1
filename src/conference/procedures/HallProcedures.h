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
//   CopyTables(FirstconferenceRoomNumber, SourceDate, TargetDate,
//     DeleteExistingConferencerooms, AHotelNumber): the source day's tables
//     ('yyyymmdd'; of the hotel when 0 or more; not deleted) copied to the target
//     day under the ids from FirstconferenceRoomNumber on, in the order of their
//     ids, with the links between them in ConferenceroomsXTab. With
//     DeleteExistingConferencerooms the target day's tables and their links go
//     first; otherwise a table the target day has (number and chair) is kept and
//     not copied. Copied: the tables made. ErrorLevel 0; 1 for a bad day, the
//     same day twice or no first id; 2 when a target table to delete is booked.
//   HallBlocksAllTables(AStartDateTime, AEndDateTime, AHallNumber): Result, true
//     when an open hall booking (no table booking, reservation above 0) on a
//     hall that warns of booked tables (that hall, or any for 0) overlaps the span.

namespace vendrix {

void RegisterHallProcedures();

} // namespace vendrix
