#include "customers/card/RegisterCard.h"

#include "customers/card/CardCivilRegistry.h"
#include "customers/card/MailAddressesFX.h"

namespace vendrix {

void RegisterCard()
{
    TMailAddressService::Install(std::make_shared<TCardMailAddressService>());
    TCivilRegistry::Install(std::make_shared<TCardCivilRegistry>());
}

} // namespace vendrix
