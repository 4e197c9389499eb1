/*
 * Looks up a hotel's organisation number by its customer number through TCustomerFX.
 */
#include "customers/CustomerFX.h"
#include "folio/screens/FolioWindowLookups.h"

namespace vendrix {

QString FolioHotelOrgNo(int AHotelCustomerNumber)
{
    return TCustomerFX::LookupHotelOrgNoByCustomerNumber(AHotelCustomerNumber);
}

} // namespace vendrix
