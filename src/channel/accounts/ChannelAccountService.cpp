/*
 * Answers the customer register's questions about channel accounts by handing each call to a
 * static lookup of the account classes, and keeps no state.
 */
#include "channel/accounts/ChannelAccountService.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/OTAAliasesFX.h"
#include "channel/accounts/OTARequestorFX.h"

namespace vendrix {

int TChannelAccounts::GetDefaultProductByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction)
{
    return TCustomerOTAFX::GetDefaultProductByCustomerNumber(ACustomerNumber, AOTAFunction);
}

QString TChannelAccounts::GetPropertyId(int AHotelCustomerNumber, int& ARequestorId)
{
    return TOTARequestorFX::GetPropertyId(AHotelCustomerNumber, ARequestorId);
}

int TChannelAccounts::OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int AReference, int ARequestorID)
{
    // The last two arguments change places here; both are int, so the compiler would not notice a
    // mix-up.
    return TOTAAliasesFX::OTAToOrvanta(AAlias, AKind, ARequestorID, AReference);
}

} // namespace vendrix
