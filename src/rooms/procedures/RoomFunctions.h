#pragma once
// The database functions and procedures of the rooms, registered by
// RegisterRooms(). Periods are the texts 'yyyymmdd hh:mm' that a booking line's
// date and time make when joined by a blank; a line overlaps a period when it
// starts before the period's end and ends after its start.
//
// Functions:
//   GetReservationGroupForParentRoom(ParentRoomNumber, RoomNumber, Arrival,
//     Departure): the lowest reservation group of the guest lines (reference
//     above 0, status below 6) on the parent's other children in the period; 0
//     when there is none.
//   DoesReservationGroupMatchParentRoom(ResGroup, ParentRoomNumber, RoomNumber,
//     Arrival, Departure): 1 when that group is 0 or the given group, else 0.
//   GetGuestNumberOfRoomLine(LineNumber, ReferenceNumber): the lowest guest
//     number the line has with the reference; 0 when none.
//   GetInUseNote(ObjectType, RoomNumber, OutForService, Start, End): the note of
//     the room's out-of-order (OutForService 0) or out-for-service (1) line with
//     the lowest line number that overlaps the period, both ends included; ''
//     when there is none.
//   GetAvailableMins(RoomNumber, Arrival, Flag): the minutes from the arrival
//     to the start of the next line that keeps the room from a guest (an active
//     guest or a marker) and ends after the arrival; 0 when such a line is
//     running, 99999999 when there is none. The flag is not used.
//   GetNumberOfAvailableSubRooms(ParentRoomNumber, Arrival, Departure): the
//     children of the parent that no such line overlaps in the period.
//   IsRoomInhouse(RoomNumber): 1 while an in-house guest has a line on the room.
//   SubTypesMatch(RoomNumber, List, Function): whether the room's sub-types
//     match the comma list of ids by the boolean function (TBooleanFunction: AND
//     all, OR any, XOR exactly one, NOT none, NAND not all, NOR none, XNOR all
//     or none, Exact the very same set).
//   GetRootRoomNumber(RoomNumber): the room at the top of the room's parents;
//     the room itself when it has no parent or does not exist.
//   CleaningMinutes(Start, End): the whole minutes from one time stamp to the
//     other.
//   IsRoomAvailable(RoomNumber, LineNumber, Arrival, Departure, OutOfHouse): 1
//     when no line but LineNumber keeps the room in the period (a marker, a
//     guest below status 6, with OutOfHouse 1 also one of status 6), else 0.
//
// The owner rooms' winter rules count a room's guest stays: its lines with a
// reservation person (reference above 0) of status 6 or below. Days are
// 'yyyymmdd' texts (a period text counts by its day).
//   ReservationGap(RoomNumber, LineNumber, Gap, Arrival, Departure): 1 when no
//     guest stay but LineNumber ends later than Gap days before the arrival
//     and starts earlier than Gap days after the departure, else 0.
//   NumberOfDaysBookedInWinter(RoomNumber, WinterStart, WinterEnd, Limit): the
//     nights of guest stays from the winter's first day up to and including its
//     last.
//   FiveWeekPeriodInWinter(RoomNumber, WinterStart, WinterEnd, Limit): how many
//     of the winter's blocks of 35 days from its first day (the last block up to
//     its last day) hold a night of a guest stay.
//   The limits are the callers' (they compare the answer with them).
//
// Procedures (on the caller's state, inside its transaction):
//   CalculateCleaningStatus(ARoomNumber, ADate; out ACleaningStatus): csDeparture
//     when a guest line (status below 7) departs from the room on the date;
//     csStay when an in-house guest stays over the date and the room type's
//     StayCleanInterval (days, above 0) has passed since the room's latest stay
//     cleaning date (since the guest's arrival when there is none); else the
//     room's current status.
//   GetRoomStatus(RoomNumber, LineNumber, Arrival, Departure; out RoomStatus):
//     0 when no other line overlaps the period (a line that ends as it begins
//     does not), else the reason (TRoomNotAvailableReason): 3 out of order, 4
//     out for service, 5 occupied, 2 an in-house guest, 1 a booked guest, in that
//     order of weight; 6 for a room whose parent room does not exist. Guests do
//     not block a double-bookable room while double booking is on. RoomNumber -1
//     asks for the line's own room.
//   UpdateCleanStatusPickup(ADateTime): clean rooms with an in-house guest who
//     arrived before the date and departs after it become csPickup.

#include "data/SqlFunctions.h"

#include <QDate>
#include <QVariant>

namespace vendrix {

const TSqlFunction& GetReservationGroupForParentRoomFunction();
const TSqlFunction& DoesReservationGroupMatchParentRoomFunction();
const TSqlFunction& GetGuestNumberOfRoomLineFunction();
const TSqlFunction& GetInUseNoteFunction();
// Every function above.
std::vector<TSqlFunction> RoomSqlFunctions();

// The date of a procedure's date parameter: a date, a time stamp, or a text
// 'yyyymmdd...' or ISO.
QDate DateOf(const QVariant& AValue);

void RegisterRoomProcedures();

} // namespace vendrix
