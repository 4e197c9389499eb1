#pragma once

namespace vendrix {

// What the rate products register: their procedures (InsertProductHotelsFromRoomType,
// InactivatePOS, ProductPricesDay, ProductPrices) and the customer register's point of sale from a
// text.

void RegisterProducts();

} // namespace vendrix
