#pragma once
// The channel's inventory procedures, run by name on both engines, each
// returning rows, and the room counts as SQL functions:
//
//   OTAGetInventory (AStartDate, AEndDate, AHotelNumber, ARateLevelId,
//   APerRoomType, AOnlyTopLevel, ASpecRateLevelId, ACentralizedAllotment): per
//   day, and per room type with APerRoomType (else for the hotel as a whole,
//   RoomTypeNumber null), DateStamp, HotelNumber, RoomTypeNumber, Rooms,
//   Sold, OutOfOrder, Vacant (the rooms less the sold, out of order, occupied
//   and out for service ones; with ACentralizedAllotment the allotments' free
//   rooms too), RateLevelId, RoomsAllocated and Available. With
//   ASpecRateLevelId RoomsAllocated is the level ARateLevelId's allocation on
//   the day (on the room type's link, else or with AOnlyTopLevel its top-level
//   link) and Available the vacant rooms up to it; without it both are the
//   vacant rooms and RateLevelId is null. Available is never below 0.
//   OTAGetInventorySold (AStartDate, AEndDate, AHotelNumber): per day and room
//   type DateStamp, HotelNumber, RoomTypeNumber and Sold.
//   OTAGetStatus (AStartDate, AEndDate, AHotelNumber, ARateLevelId,
//   APerRoomType, ASpecRateLevelId, ACentralizedAllotment,
//   AOutboundOverbookData): the rows of OTAGetInventory (allocation from the
//   room type's link first) and Closed: 1 when nothing is available or the
//   level's link has a "closed" restriction on the day; Overbooked: the rooms
//   sold beyond the rooms there are with AOutboundOverbookData, else 0.
//
//   NumberOfRoomsForHotel (hotel customer number) and NumberOfRoomsForRoomType
//   (room type number): the rooms of the hotel's room types, of the room type.
//
// A hotel number below 0 means every hotel.

#include "data/SqlFunctions.h"

#include <vector>

namespace vendrix {

const std::vector<TSqlFunction>& InventoryFunctions();
void RegisterInventoryProcedures();

} // namespace vendrix
