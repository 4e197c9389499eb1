#include "restaurant/RegisterRestaurant.h"

#include "folio/controller/KitchenOrders.h"
#include "restaurant/KitchenMX.h"
#include "restaurant/RestaurantTableBookings.h"
#include "restaurant/procedures/KitchenProcedures.h"
#include "restaurant/procedures/TablesProcedures.h"

namespace vendrix {

void RegisterRestaurant()
{
    TTableBookings::Install(std::make_shared<TRestaurantTableBookings>());
    RegisterTablesProcedures();
    TKitchenOrders::Install(std::make_shared<TRestaurantKitchen>());
    RegisterKitchenProcedures();
}

} // namespace vendrix
