#pragma once
// The export procedures the partner interfaces read (TReservationFX's
// SelectForTarnix, SelectForTarnix2, SelectForXelo, SelectForKVBRelationManager),
// on both engines:
//
// - Tarnix and TarnixVer2 (hotel customer, first and last day as time stamps):
//   one row per room booking line of the hotel's reservations (not cancelled nor
//   no-show, reference above 0) staying in the period, arrival on or before the
//   last day and departure on or after the first; BookingCode the reference,
//   BookingCode2 the lowest person linked (texts), ArrivalDate, DepartureDate,
//   the four products, Day2..Day4, the six totals TotalRevenueRoom,
//   TotalRevenueDaymeeting, TotalRevenueHalls, TotalRevenueHallsInclPackage,
//   TotalRevenueRestaurant, TotalRevenueOther (0), the marker num (the row's
//   number), and per day n (1..the days of the longest stay listed, a stay's
//   departure day included) StayDate<n> (a date), RateCode<n> (the product of
//   the period that day as text) and the six day revenues RevenueRoom<n> ..
//   RevenueOther<n> (empty), all empty past the line's departure.
// - Xelo (the same arguments, the same lines): BookingCode, GuestNumber (the
//   lowest person linked), the stay, pax, booked type, rooms, prices, products,
//   Day2..Day4, FirstPrice2..4, PriceOverwritten..PriceOverwritten4,
//   TotalRoomRevenue and TotalAdditionalRevenue (0), the marker num, and per
//   night n (1..the nights of the longest stay listed) StayDate<n> (a date),
//   RoomRevenue<n> and AdditionalRevenue<n> (empty).
// - KVBRelationManager (reference, guest, address type, room/hall info): one row
//   per person of the reservation (that guest alone when 0 or above) with the
//   address of that type: FirstName, LastName, Email, ArrivalDate,
//   DepartureDate, CreatedDate, Pax, GuestType, RoomType (of the person's first
//   room line's booked type), ProductName (of the person's first product),
//   CampaignCodeText, the address (Address1..3, ZipCode, CityOverwrite,
//   CountryName, Phone, Cell, Link), the reservation's ReservationType, the
//   reception note (ReceptionNote), PurposeCodeName, POSName, SegmentName, the
//   first room's VisualRoomNumber and the company address's name (CompanyName,
//   GuestCompanyName).

namespace vendrix {

void RegisterPartnerExports();

} // namespace vendrix
