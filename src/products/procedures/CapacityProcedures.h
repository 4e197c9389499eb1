#pragma once
// The capacity procedures of the rate products, registered by RegisterProducts();
// they read on the caller's state.
//
//   GetUsedPaxOnProduct(HotelNumbers text, ProductNumber, ArrivalDate,
//     DepartureDate, RoomLineNumber): the product's capacity taken by the room
//     lines holding it in any of their four product slots, neither cancelled nor
//     no-shows, that share a night with the period (a line or a period ending on
//     the day it begins holds that one day), of the hotels of the comma list by
//     the lines' booked room type (every hotel for an empty list); the line
//     RoomLineNumber is left out, as the line being booked. Outputs: MaxPax and
//     MaxRooms the product's, UsedRooms the lines' rooms (a line holds at least
//     one), AvailablePax MaxPax less the lines' persons (adults and children, in
//     every room of the line); all 0 but AvailablePax (0 less the persons) for a
//     product not found. Raises when the hotel list holds anything but whole
//     numbers.

namespace vendrix {

void RegisterCapacityProcedures();

} // namespace vendrix
