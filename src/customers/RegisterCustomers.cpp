#include "customers/RegisterCustomers.h"

#include "customers/CustomerRAH.h"
#include "customers/SharedHotelList.h"
#include "customers/procedures/CustomerCopies.h"
#include "customers/procedures/CustomerFunctions.h"

void RegisterCustomers()
{
    TSqlFunctionRegistry::Register(IsHotelInHotelListFunction());
    TSqlFunctionRegistry::Register(CustomerGeographicsFunction());
    THotelList::SetProvider(std::make_shared<TSharedHotelList>());
    RegisterCustomerCopies();
    static const bool handlerAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TCustomerRAH>());
        return true;
    }();
    Q_UNUSED(handlerAdded);
}
