#pragma once
// The SQL function of the advance-deposit report, on both engines:
// GetFolioBalanceByReference (reference, guest, ware numbers as a comma list in
// one text): the balance (debit positive) of the person's folio lines on the
// debtor accounts made with one of those wares; 0 without any, NULL when an
// argument is NULL.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetFolioBalanceByReferenceFunction();

} // namespace vendrix
