#pragma once
// Room operations that need no query of their own.

class QObject;

namespace vendrix {

namespace TRoomCL {
// Whether a booking line whose room allocation is locked may move to another
// room, by hsAllocationLockHandling: 0 moves without asking (AAnswer mrYesToAll),
// 1 asks over ACallingForm (Yes and No, with AMultiSelect also No to all and Yes
// to all; AAnswer the button pressed), 2 refuses with a notice (AAnswer
// mrNoToAll); any other value moves with AAnswer mrNone. True for mrNone, mrYes
// and mrYesToAll.
bool DoMoveRoomWhenLocked(QObject* ACallingForm, bool AMultiSelect, int& AAnswer);
} // namespace TRoomCL

} // namespace vendrix
