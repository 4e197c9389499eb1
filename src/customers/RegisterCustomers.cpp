#include "customers/RegisterCustomers.h"

#include "customers/CustomerRAH.h"
#include "customers/InetCustomerMX.h"
#include "customers/SharedHotelList.h"
#include "customers/procedures/CustomerCopies.h"
#include "customers/procedures/CustomerFunctions.h"
#include "customers/procedures/GettingCustomerSearchResult.h"
#include "customers/procedures/ReservationAddressAnonymize.h"
#include "schema/DatabaseSchema.h"

void RegisterCustomers()
{
    TSqlFunctionRegistry::Register(IsHotelInHotelListFunction());
    TSqlFunctionRegistry::Register(CustomerGeographicsFunction());
    RegisterGettingCustomerSearchResult();
    TDatabaseSchema::SetMigrationStep(QStringLiteral("INET_CUSTOMER_PASSWORDS"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          const int hashed = TInetCustomerMX::HashStoredPasswords(state);
                                          if (progress)
                                              progress(QStringLiteral("Hashed %1 online passwords").arg(hashed));
                                      });
    THotelList::SetProvider(std::make_shared<TSharedHotelList>());
    RegisterCustomerCopies();
    RegisterReservationAddressAnonymize();
    static const bool handlerAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TCustomerRAH>());
        return true;
    }();
    Q_UNUSED(handlerAdded);
}
