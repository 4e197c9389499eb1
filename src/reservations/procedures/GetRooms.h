#pragma once
// The database procedure GETROOMS (ReferenceNumber, GuestNumber): the rooms of a
// reservation row with their VAT specification, one row per room line of the row
// (guest 0 the head's lines, a guest above 0 the person's line with the person's
// own stay and prices): LineNumber, Room (the visible number, 0 while not
// allocated), RoomType (the booked type's code), Nights, NumberOfRooms, Price,
// TotalPrice, VatPercent and VatAmount, by the line's position. The VAT is that
// of the line's first product (the person's for a guest above 0) in the
// reservation's hotel, taken out of TotalPrice; 0 for a product without a ware.
//
// Registered by RegisterReservations(); it runs on the caller's state on every
// engine.

namespace vendrix {

void RegisterGetRooms();

} // namespace vendrix
