#pragma once
// The export procedures the partner interfaces read (TReservationFX's
// SelectForTarnix, SelectForTarnix2, SelectForXelo, SelectForKVBRelationManager),
// on both engines:
//
// - Tarnix and TarnixVer2 (hotel customer, first and last day as time stamps):
//   one row per room booking line of the hotel's reservations (not cancelled nor
//   no-show, reference above 0) staying in the period, arrival on or before the
//   last day and departure on or after the first; BookingCode the reference,
//   BookingCode2 the line number (texts), ArrivalDate, DepartureDate, the four
//   products and Day2..Day4, and per night n (1..the longest stay listed)
//   StayDate<n> ('yyyymmdd') and RateCode<n> (the product of the period that
//   night as text), empty past the line's departure.
// - Xelo (the same arguments, the same lines): BookingCode, GuestNumber (the
//   lowest person linked), the stay, pax, booked type, rooms, prices, products,
//   Day2..Day4, FirstPrice2..4 and PriceOverwritten..PriceOverwritten4.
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
