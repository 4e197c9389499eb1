#pragma once
// The reads of the mail helpers (TMailCL) in the chain's mail addresses.

#include <QString>
#include <QStringList>

namespace vendrix {

namespace TMailHelpersFX {

// The default mail addresses of the chain's hotels (sales channels), ordered.
QStringList HotelDefaultMailAddresses();

} // namespace TMailHelpersFX

} // namespace vendrix
