#pragma once
// The allotments' database procedures, each run on the caller's state inside its
// transaction, the booked rooms always counted by AllotmentBookedRooms.h. Dates
// of the allotment lines are 'yyyymmdd' texts; the date parameters are SQL
// timestamps, of which only the day counts. A night is a date a stay holds: from
// its arrival up to, not including, its departure.
//
// AllotmentCurrentCount(AllotmentNumber, StartDate, EndDate, SpecificRoomTypeNumber,
//   OverBookCheck, GroupByDate, HotelNumberStr): rows RoomTypeNumber, DateStamp,
//   CurrentCount, the booked rooms of every night of the period (both dates
//   included) that has any, per room type (SpecificRoomTypeNumber above 0: that one
//   only; HotelNumberStr a hotel number: only that hotel's room types); with
//   GroupByDate one row per night with RoomTypeNumber -1. OverBookCheck changes
//   nothing.
// AllotmentCheckForOverbooking(OLD_AllotmentNumber, RoomTypeNumber, StartDate,
//   EndDate, WantedRooms) -> OverBook: 0 when the allotment has no line of the room
//   type on a night of the stay, 1 when on every night its held rooms less the
//   booked ones are WantedRooms or more, else 2. A stay whose end is not after its
//   start holds its start night.
// AllotmentModify(OLD_AllotmentNumber, StartDate, EndDate, AllocatedTypeNumber):
//   after a room of that type was allocated, on every night of the stay whose
//   booked rooms of the type exceed its held ones, the line's TotalChange is
//   raised to hold exactly the booked rooms (a missing line is made with
//   InitialCount 0).
// UpdateAllotmentStartAndEndDate(Old_AllotmentNumber) -> Startdate, Enddate: the
//   first and last date of the lines that hold rooms, written into the allotment;
//   without such lines both are NULL and the allotment keeps its dates.
// ClearAllotmentWhenChangingHotel(AllotmentNumber, HotelNumber): the lines of
//   other hotels' room types and the links to other hotels go.
// CopyAllotmentDayToPeriod(OldAllotmentNumber, AHotelCustomerNumber, SourceDate,
//   DestStartDate, DestEndDate), CopyAllotmentRoomTypeToPeriod(OldAllotmentNumber,
//   OldRoomTypeNumber, ...) and CopyAllotmentWeekToPeriod(OldAllotmentNumber,
//   AHotelCustomerNumber, SourceMonday, ...): every destination date gets the held
//   rooms of the source day (of the week: the source week's same weekday) as its
//   lines' InitialCount, TotalChange 0, for the hotel's room types (or the one room
//   type); a room type without a source line has none on the destination either.
// DeleteOldAllotments(DeletedFrom, MaxAllotments) -> Deleted, TotalRowsAffected,
//   TimeSpent (milliseconds): the allotments marked deleted, or ended before the
//   date of hsAllotmentsDeletedBefore, that no reservation not yet checked out,
//   cancelled or a no-show (head status below 6) uses, with their lines, hotel,
//   segment, point-of-sale and customer links; at most MaxAllotments (above 0) per call.
//
// Registered by RegisterRooms().

namespace vendrix {

void RegisterAllotmentProcedures();

} // namespace vendrix
