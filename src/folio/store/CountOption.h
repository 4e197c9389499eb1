#pragma once
// How TTransactionFX::CountOnFolio tests and counts the loaded folio lines.

#include "core/EnumSet.h"

namespace vendrix {

enum TCountOption {
    coUseSum,             // a matching set whose amounts sum to 0 counts 0
    coIgnore0Price,       // lines of total 0: billed under coPrinted, never unbilled
    coPrinted,            // lines on a bill
    coUnprinted,          // lines on no bill, neither moved nor deleted
    coBreakOnFirstMatch,  // stop at the first matching line (0 or 1)
    coInvertedCount,      // count the lines that do not match
    coIgnoreTransferDest, // a transfer line matches only when its text holds "to r"
    coUpdatePaymentSet    // the caller's set becomes the payment types of the lines seen
};
using TCountOptionSet = TEnumSet<TCountOption>;

} // namespace vendrix
