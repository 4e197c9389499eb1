#pragma once
// The posting procedures of the transaction store: Postering writes one posting
// (a sale, payment, transfer, deposit, discount, correction or move of a line),
// PostMoveDeleteTransaction moves or deletes whole postings of a folio, or parts of
// lines (pieces, an amount, a share of a split). Both run through TExtStoredProc
// on the caller's state, inside its transaction: a posting is written whole or
// not at all, and every failure raises. The posting model is
// described at the top of Postering.cpp.

#include "data/sets/StoredProc.h"

namespace vendrix {

void RegisterPostingProcedures();

int Postering(TDbState& AState, TProcParams& AParams);
int PostMoveDeleteTransaction(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
