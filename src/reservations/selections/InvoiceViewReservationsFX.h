#pragma once
// The reservations of the till's invoice view (receipts' TInvoiceViewReservations),
// read through TReservationFX's invoice view selections: room reservations as
// room rows, hall bookings as hall rows (course rows when they are another
// main's sub-reservation) and table bookings as table rows.

namespace vendrix {

// Called by RegisterReservations().
void InstallInvoiceViewReservations();

} // namespace vendrix
