/*
 * Passes a request to reload texts on to the customer texts.
 */
#include "customers/CustomerRAH.h"

#include "customers/CustomerKinds.h"

namespace vendrix {

void TCustomerRAH::ReloadTexts()
{
    TCustomerTexts::ReloadTranslatedTexts();
}

} // namespace vendrix
