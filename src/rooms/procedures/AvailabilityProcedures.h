#pragma once
// The availability procedures, computed by grouped statements so that their cost
// and memory follow the days and room types asked for, not the stored lines:
//
//   GenerateAvailability: per night and room type of the hotels (per segment,
//   point of sale and product with SpecifyOnRoomTypeSegPos) the RoomBookingStatus
//   figures; with NightAudit it rewrites the stored rows of the period instead.
//   GetVacantRooms: per night and room type the vacant rooms and what blocks the
//   others, with rows per segment or point of sale on request.
//   OTAGetInventoryByCountType: per night and room type the rooms by inventory
//   count type (physical, available, sold, out of order).
//
// A line counts for its allocated room's type, else its booked type, on every
// night from its arrival up to its departure; a line that arrives and leaves on
// one day is a day room of that day. Lists of hotels, room types and products
// are bound parameters; a piece that is no number raises.

namespace vendrix {

void RegisterAvailabilityProcedures();

} // namespace vendrix
