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
//   RecalculatePriceForReservation(ReferenceNumber, GuestNumber): the guest's
//     room lines that are neither checked out, cancelled nor no-shows and whose
//     price was not typed are priced again as the rate products price a line.

//
// Function:
//   ProductHotelNumber(ProductNumber, HotelNumbers text, Flag): 1 when the
//     product is linked to every hotel number of the comma list (always for an
//     empty list), else 0; the flag changes nothing.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& ProductHotelLinkFunction();
void RegisterProductProcedures();

} // namespace vendrix
