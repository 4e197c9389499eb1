#pragma once
// The VAT of a posted line as an SQL expression: the sum of its posting's live
// counter-lines on VAT accounts (Balance 2, not a debtor account) of the same
// folio, credit positive; NULL when the posting has none. It reads the posting by
// its key (folio and global transaction number), so its cost does not grow with
// the store. ALine is the alias of the line's Transactions row.

#include "data/SqlDialect.h"

namespace vendrix {

QString TaxAmountSQL(const TSqlDialect& ADialect, const QString& ALine);

} // namespace vendrix
