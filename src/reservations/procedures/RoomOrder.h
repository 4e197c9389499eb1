#pragma once

namespace vendrix {

// The procedures that block and release rooms for a period, on the caller's state
// inside its transaction. A room is addressed by ARoomNumberID (its id) with
// ParentRoomNumber 0; ARoomNumberID 0 with a ParentRoomNumber addresses every child
// of that parent. The block is a marker line of the room for StartDate to EndDate,
// with the reference the mode gives: OutOfOrderMode 0 (a plain period) and 4 (the
// owner's own use) out of order (reference 0), 2 occupied because a related room is
// booked (-3), 3 blocked because a related room is out of order (-4).
// - SetOutOfOrderRoom(ARoomNumberID, StartDate, EndDate, Note, OutOfOrderMode,
//   ParentRoomNumber, out ErrorLevel): adds the block to each room addressed that
//   it does not cover yet. ErrorLevel 0 done (also when nothing is addressed), 1
//   when the period is empty or reversed, 2 for an unknown mode, 3 when the room
//   addressed does not exist. The note belongs to the room window's own periods
//   and is not stored here.
// - SetInOrderRoom(ARoomNumberID, StartDate, EndDate, OutOfOrderMode,
//   ParentRoomNumber): takes the period out of the blocks of the rooms addressed:
//   modes 0 and 4 release the out-of-order lines, modes 2 and 3 both occupation
//   markers. A line inside the period goes, one reaching over an end is cut back
//   to it, one reaching over both keeps its two parts (the later one as a new
//   line).

void RegisterRoomOrder();

} // namespace vendrix
