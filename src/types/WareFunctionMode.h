#pragma once

namespace vendrix {

// What a typed search text of the ware pickers is matched against: the PLU number
// or the ware's name. Not assigned is the state before a caller chose.

enum TWareFunctionMode { wfmNotAssigned, wfmPlu, wfmWareText };

} // namespace vendrix
