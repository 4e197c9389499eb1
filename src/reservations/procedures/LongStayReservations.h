#pragma once
// The database procedure VeskLongStayGetReservations (AHotelCustomerNumber, all
// hotels for 0 or less): the persons not yet gone whose long-stay setting bills in
// advance and whose next invoice date is due within the setting's notification
// days, one row each: ReferenceNumber, GuestNumber, InvoiceDate ('yyyymmdd') and
// SendSMS. The next invoice date is, from the hotel's system date on, the first
// multiple of the compare days after arrival (invoice type 0), or the setting's
// recurrence pattern's first date (type 1); none on or after the departure date.
//
// Registered by RegisterReservations(); it runs on the caller's state.

namespace vendrix {

void RegisterLongStayReservations();

} // namespace vendrix
