#pragma once

namespace vendrix {

// The procedures that keep reservation rows in step with their room lines and
// logs, each on the caller's state inside its transaction:
// - UpdateArrivalAndDeparture2(ReferenceNumber, GuestNumber, UpdateMainRes): a
//   person's stay (arrival and departure with their times) becomes the span of
//   its room lines; the head's (for guest 0, or with UpdateMainRes 1) the span of
//   every line of the reservation. A row without lines keeps its stay.
// - UpdateArrivalAndDeparture(ReferenceNumber, GuestNumber, UpdateMainRes): the
//   other way round for a person: its room lines take its stay; then the head's
//   (for guest 0, or with UpdateMainRes 1) becomes the span of every line. The
//   outputs give what is stored afterwards: GuestArrivalDate, GuestArrivalTime,
//   GuestDepartureDate, GuestDepartureTime ("yyyymmdd", "hh:mm"), GuestAdults,
//   GuestChildren1, GuestChildren2, GuestPrice, GuestTotalPrice and
//   GuestProductNumber the person's first line; ArrivalDate, ArrivalTime,
//   DepartureDate, DepartureTime, Adults, Children1, Children2, Price and
//   TotalPrice the head. A group whose rows were not updated stays empty.
// - UpdateArrivalAndDepartureGroup(ReferenceNumber): the same for every row of the
//   reservation.
// - UpdateDetailedReservationLog(AReferenceNumber, AGuestNumber, AFollowupNumber):
//   stamps ReservationsExt.LastUpdDateStamp of the row with now (the row is made
//   when missing).
// - UpdateReservationRegistrationCardFromTemporary(ReferenceNumber, GuestNumber):
//   takes a registration card a guest filled in over into the reservation; the
//   database keeps no such cards, so nothing changes.

void RegisterReservationStays();

} // namespace vendrix
