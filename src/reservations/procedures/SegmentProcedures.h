#pragma once
// The database procedures and functions of the reservation code tables,
// registered by RegisterReservations().
//
// Functions:
//   ProductHotelNumber(ProductNumber, HotelNumber text, Flag): 1 when the rate
//     product is sold in the hotel. Every product counts as sold in every hotel
//     until the rate products register their own.
//
// Procedures (on the caller's state, inside its transaction):
//   InactivateSegment(OldSegment, NewSegment): the reservation rows
//     (MARKETSEGMENT) and customers (SegmentNumber) of the old market segment
//     take the new one, so do the rate products' links (a product that allows
//     both keeps one link), and the old segment is retired. Raises when both
//     are the same segment.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& ProductHotelNumberFunction();
void RegisterReservationProcedures();

} // namespace vendrix
