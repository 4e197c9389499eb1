#pragma once
// The database procedure GetHalls (ReferenceNumber, GuestNumber): the hall lines of
// a reservation row with their VAT, one row per line (guest 0 every line of the
// reservation, a guest above 0 the lines of that person): LineNumber,
// PriceArrival (the gross unit price), TotalPrice, VatPercent, VatArrival and
// VatTotal (the VAT inside PriceArrival and TotalPrice), by the line's number.
// The rate is that of the line's product in the reservation's hotel; 0 for a
// line without a product or a product without a ware.
//
// Registered by RegisterConference(); it runs on the caller's state on every
// engine.

namespace vendrix {

void RegisterGetHalls();

} // namespace vendrix
