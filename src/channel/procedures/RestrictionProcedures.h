#pragma once
// The restriction procedures, run by name on both engines (TExtStoredProc, or a
// query's "EXEC <name> :A, ..."), each returning rows:
//
//   OTAGetRestrictionInfoForChannel (AStartDate, AEndDate, AHotelNumber,
//   ARateLevelChannelId, ARateLevelIdCSV): per day and restriction of the
//   channel's rate levels (those of the list when it is not empty) DateStamp,
//   RestrictionId, RestrictionType, RestrictionLength (of the day's first row)
//   and UniRestriction: 1 when every level link of those levels in the hotel
//   (its room types' links and the top-level ones) has the restriction that
//   day, else 0.
//   OTAGetRestrictionInfoForChannelDetailed: the same parameters, a row per
//   restriction row: DateStamp, RestrictionId, RestrictionType, RateLevelId,
//   RoomTypeNumber (null on a top-level link), RestrictionLength,
//   RoomsAllocated.
//   OTAGetRestrictionInfo (AStartDate, AEndDate, AHotelNumber): the detailed
//   rows of every rate level's links that count for the hotel.
//   RateLevelGetAllocation (AArrivalDate, ADepartureDate, ABookingDate,
//   ARoomTypeNumber, AProductNumberCSV, ANumberOfRooms): per night of the stay
//   and listed product whose rate level has a number of rooms allocated on the
//   room type's link (else the level's top-level link) DateStamp, ProductNumber,
//   RateLevelId and RoomsAllocated.
//
// A list that holds anything but numbers raises; every value is bound.

namespace vendrix {

void RegisterRestrictionProcedures();

} // namespace vendrix
