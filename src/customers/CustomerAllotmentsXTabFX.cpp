/*
 * Narrows the inherited query to one customer and hotel; opening it is left to the caller.
 */
#include "customers/CustomerAllotmentsXTabFX.h"

#include "schema/defs/CustomerAllotmentsXTabDef.h"

namespace vendrix {

TCustomerAllotmentsXTabFX::TCustomerAllotmentsXTabFX(TDbState* AState)
    : TBaseCustomerAllotmentsXTabFX(AState, QStringLiteral("TCustomerAllotmentsXTabFX"))
{
}

void TCustomerAllotmentsXTabFX::SelectAllotment(int ACustomerNumber, int AHotelNumber)
{
    // The text begins with AND, so it continues a WHERE clause that must already hold a condition.
    WhereSQL().Add(QStringLiteral("AND %1 = %2 AND %3 = %4")
                       .arg(TCustomerAllotmentsXTabDef::CustomerNumber())
                       .arg(ACustomerNumber)
                       .arg(TCustomerAllotmentsXTabDef::HotelNumber())
                       .arg(AHotelNumber));
}

} // namespace vendrix
