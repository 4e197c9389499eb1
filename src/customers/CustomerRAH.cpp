#include "customers/CustomerRAH.h"

#include "customers/CustomerKinds.h"

void TCustomerRAH::ReloadTexts()
{
    TCustomerTexts::ReloadTranslatedTexts();
}
