/*
 * Installs a TCardMailAddressService as the implementation behind TMailAddressService.
 */
#include "customers/card/RegisterCustomersCard.h"

#include "customers/card/MailAddressesFX.h"

namespace vendrix {

void RegisterCustomersCard()
{
    TMailAddressService::Install(std::make_shared<TCardMailAddressService>());
}

} // namespace vendrix
