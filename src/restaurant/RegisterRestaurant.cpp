#include "restaurant/RegisterRestaurant.h"

#include "restaurant/RestaurantTableBookings.h"
#include "restaurant/procedures/TablesProcedures.h"

namespace vendrix {

void RegisterRestaurant()
{
    TTableBookings::Install(std::make_shared<TRestaurantTableBookings>());
    RegisterTablesProcedures();
}

} // namespace vendrix
