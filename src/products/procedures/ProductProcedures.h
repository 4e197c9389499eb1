#pragma once
// The database procedures of the rate products' tables, registered by
// RegisterProducts(); they run on the caller's state, inside its transaction.
//
//   InsertProductHotelsFromRoomType(RoomTypeNumber, HotelCustomerNumber): every
//     product that has a price row for the room type is linked to the hotel
//     (ProductHotelXTAB), once; a product already linked keeps its one link.
//   InactivatePOS(OldPOS, NewPOS): the reservation rows (POINTOFSALE), customers
//     (PointOfSaleNumber) and product types of the old point of sale take the
//     new one, so do the products' and market segments' links (a product or
//     segment linked to both keeps one link), and the old code is retired.
//     Raises when both are the same code.

namespace vendrix {

void RegisterProductProcedures();

} // namespace vendrix
