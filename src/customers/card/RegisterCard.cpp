#include "customers/card/RegisterCard.h"

#include "customers/card/MailAddressesFX.h"

namespace vendrix {

void RegisterCard()
{
    TMailAddressService::Install(std::make_shared<TCardMailAddressService>());
}

} // namespace vendrix
