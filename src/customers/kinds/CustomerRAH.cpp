/*
 * Passes a language change on to the shared customer caption texts.
 */
#include "customers/kinds/CustomerRAH.h"

#include "customers/kinds/CustomerKinds.h"

namespace vendrix {

void TCustomerRAH::ReloadTexts()
{
    TCustomerTexts::ReloadTranslatedTexts();
}

} // namespace vendrix
