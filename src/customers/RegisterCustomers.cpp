#include "customers/RegisterCustomers.h"

#include "customers/CustomerRAH.h"
#include "customers/SharedHotelList.h"
#include "customers/procedures/CustomerFunctions.h"
#include "customers/procedures/GettingCustomerSearchResult.h"

void RegisterCustomers()
{
    TSqlFunctionRegistry::Register(IsHotelInHotelListFunction());
    TSqlFunctionRegistry::Register(CustomerGeographicsFunction());
    RegisterGettingCustomerSearchResult();
    THotelList::SetProvider(std::make_shared<TSharedHotelList>());
    static const bool handlerAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TCustomerRAH>());
        return true;
    }();
    Q_UNUSED(handlerAdded);
}
