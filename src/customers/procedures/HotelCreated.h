#pragma once

namespace vendrix {

// The database procedure the customer card runs when it saves a sales channel
// (also a hotel of the chain), on the card's state inside its transaction:
//   HotelCreated(): makes sure every live hotel of the chain (a sales channel with
//     a hotel number of 1 or more) has its row of per-hotel values for its own
//     hotel (CustomerFieldsPerHotel with that HotelNumber); rows already there are
//     kept as they are.
// Registered by RegisterCustomers().

void RegisterHotelCreated();

} // namespace vendrix
