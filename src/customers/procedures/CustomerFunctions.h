#pragma once
// The database functions of the customer register, registered with the SQL
// function registry by RegisterCustomers():
//   IsHotelInHotelList(HotelNumber, List): 1 when the number is an entry of the
//     comma-separated list (blanks around entries allowed), else 0.
//   CustomerGeographics(CustomerNumber): the names of the customer's geographic
//     areas (CustomerGeographic rows), comma-separated in number order; '' when
//     none.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& IsHotelInHotelListFunction();
const TSqlFunction& CustomerGeographicsFunction();

} // namespace vendrix
