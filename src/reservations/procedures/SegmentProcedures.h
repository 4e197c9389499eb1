#pragma once
// The database procedures of the reservation code tables, registered by
// RegisterReservations().
//
// Procedures (on the caller's state, inside its transaction):
//   InactivateSegment(OldSegment, NewSegment): the reservation rows
//     (MARKETSEGMENT) and customers (SegmentNumber) of the old market segment
//     take the new one, so do the rate products' links (a product that allows
//     both keeps one link), and the old segment is retired. Raises when both
//     are the same segment.

namespace vendrix {

void RegisterReservationProcedures();

} // namespace vendrix
