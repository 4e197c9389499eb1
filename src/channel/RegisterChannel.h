#pragma once

namespace vendrix {

// What the channel area registers: the online payment gateway as the folio's and
// the front desk's payment module and as the folio's online refund; the channel
// accounts the customer register asks for (default products, the loyalty chain's
// property id, channel codes); the OTA message classes (the error reader and
// the hotel-product request) in the XML director; the outbox's sender, which the
// program starts after the login and stops at its end.
void RegisterChannel();

} // namespace vendrix
