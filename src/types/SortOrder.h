#pragma once

namespace vendrix {

// The order of a column: none, ascending or descending (the ordinals the
// procedures and the saved column arrangements keep).
enum TSortOrder { sortNone, sortAscending, sortDescending };

} // namespace vendrix
