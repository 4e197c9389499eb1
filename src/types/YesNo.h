#pragma once

namespace vendrix {

// A three-state flag of the folio and transaction queries and of the answers that
// arrive later than they are asked for: undecided until known, then yes or no.

enum TYesNo { ynUndefined, ynYes, ynNo };

} // namespace vendrix
