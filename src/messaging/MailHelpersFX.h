#pragma once
// The reads of the mail helpers (TMailCL) in the hotels' mail addresses.

#include <QString>
#include <QStringList>

namespace vendrix {

namespace TMailHelpersFX {

// The hotel's default mail address (type 0 of MailAddresses); empty when none.
QString HotelDefaultMailAddress(int AHotelCustomerNumber);
// The default mail addresses of the chain's hotels (sales channels), ordered.
QStringList HotelDefaultMailAddresses();

} // namespace TMailHelpersFX

} // namespace vendrix
