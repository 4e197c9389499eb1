#pragma once

namespace vendrix {

// How the members of a list combine in a test: a ware "in the hotels" 1,2 under
// bfOR is in either of them, under bfAND in both, under bfNOT in neither. Stored
// and passed to database functions by its ordinal.

enum TBooleanFunction { bfAND, bfOR, bfXOR, bfNOT, bfNAND, bfNOR, bfXNOR, bfExact };

} // namespace vendrix
