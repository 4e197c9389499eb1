#pragma once

namespace vendrix {

// The database procedure ReservationAddressAnonymize(AHotelCustomerNumber,
// AMainHotel), run on the caller's state inside its transaction: every address of
// the hotel (of every hotel when AMainHotel) marked DoAnonymize and not yet
// anonymised loses its personal data: names become "Anonymized", address lines,
// phones, mail, date of birth and member card are emptied, AddressAnonymized is set
// and AnonymizeDate is now. An address is the hotel's when a reservation of the
// hotel links it or a folio of the hotel bills to it. Registered by
// RegisterCustomers().

void RegisterReservationAddressAnonymize();

} // namespace vendrix
