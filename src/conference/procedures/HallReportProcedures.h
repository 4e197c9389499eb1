#pragma once
// The database procedures and the function behind the hall reports and plans,
// registered by RegisterConference(); they read on the caller's state.
//
//   OfficeHotelManagerReservation(AStartDate, AEndDate, AHotelNumberStr,
//     AGroupBySegment, ASegmentCSV): per hotel (HotelNumber), and per market
//     segment of the reservation head (Segment, SegmentText) when AGroupBySegment,
//     the hall lines of open reservations (head status up to in-house, reference
//     above 0) that lie in the period from AStartDate to AEndDate ('yyyymmdd',
//     both included: arriving on or before the last day and departing on or after
//     the first): LineCount, Pax (the line's persons times its units, at least
//     one) and TotalPrice. Pattern lines and cancelled or no-show tables are left
//     out. AHotelNumberStr lists the hotels (empty or "-1" every hotel),
//     ASegmentCSV the segments (empty every segment). Rows by hotel and segment.
//   GenerateHallScheduleDataSet(StartDateTime, HallTypeNumberList,
//     MinutesBeforeArrival): per hall (not a table, not deleted) of the listed
//     types, by screen number, the lines on it of the day of StartDateTime that
//     overlap the time from StartDateTime less the minutes to the day's end:
//     ConferenceRoomNumber, HallNumber, HallName, ReservationConfLineNumber,
//     ReferenceNumber, GuestNo, LastName (the head's guest address),
//     ArrivalDateTime and DepartureDateTime. Pattern lines and cancelled lines of
//     either kind are left out; out-of-order and out-for-service rows come with
//     their reference.
//   HallBookingDataExport: every hall line with its reservation head's Status,
//     the guest address's LastName and FirstName, the company address's name as
//     CompanyName and the product's ProductName, by line number.
//   OnlineAvailableTables(AStartDateTime, AEndDateTime, AHotelNumber, AType, APax,
//     ATypes): the free tables of the start's day, every column, by number and
//     chair: not deleted, of the hotel (or none) when AHotelNumber is 0 or more,
//     of type AType when above 0 and of the types listed in ATypes when given,
//     seating APax (TableMaxPax, else Pax), with no open table booking (status
//     below 6) overlapping the span by the hall lines' rule.
//   IsHallTypeInList(type, list): 1 when the type number is one of the
//     comma-separated numbers of the list (spaces and quotes around them
//     ignored), else 0; an empty list holds none.

namespace vendrix {

struct TSqlFunction;

void RegisterHallReportProcedures();
const TSqlFunction& IsHallTypeInListFunction();

} // namespace vendrix
