#include "restaurant/RegisterRestaurant.h"

#include "restaurant/RestaurantTableBookings.h"

namespace vendrix {

void RegisterRestaurant()
{
    TTableBookings::Install(std::make_shared<TRestaurantTableBookings>());
}

} // namespace vendrix
