/*
 * Installs a TCardCivilRegistry as the implementation behind TCivilRegistry.
 */
#include "customers/card/RegisterCard.h"

#include "customers/card/CardCivilRegistry.h"

namespace vendrix {

void RegisterCard()
{
    TCivilRegistry::Install(std::make_shared<TCardCivilRegistry>());
}

} // namespace vendrix
