/*
 * Names the controller to its base and narrows the base's manager to TOTARequestorMX by an
 * unchecked cast.
 */
#include "channel/accounts/OTARequestorXX.h"

#include "channel/accounts/OTARequestorMX.h"

namespace vendrix {

TOTARequestorXX::TOTARequestorXX() : TImplementedBaseXX(false, QStringLiteral("TOTARequestorXX")) {}

TOTARequestorMX* TOTARequestorXX::MX() const
{
    return static_cast<TOTARequestorMX*>(TImplementedBaseXX::MX());
}

} // namespace vendrix
