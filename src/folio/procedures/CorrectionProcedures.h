#pragma once
// The correction and online posting procedures of the transaction store: bill
// cancellation by counter-postings, online payments and online wares, repair of
// postings that lack counter-lines, the departure day's package a folio lacks,
// and the move of a posting to another hotel. Each runs on the caller's state
// inside its transaction and writes by the posting model (PostingModel.h), so
// every posting it writes balances in each folio; every refusal raises. Their
// rules are at the top of CorrectionProcedures.cpp, OnlinePostering.cpp and
// MissingPackage.cpp.

#include "data/sets/StoredProc.h"

namespace vendrix {

// Registers the procedures below and the least CityTaxGetAmount (ware 0, amount
// 0), which the products area replaces with its own.
void RegisterCorrectionProcedures();

int PostCancelBill(TDbState& AState, TProcParams& AParams);
int PostMissingTransaction(TDbState& AState, TProcParams& AParams);
int PostMissingTransactionTotal(TDbState& AState, TProcParams& AParams);
int MoveTransactionsToOtherHotel(TDbState& AState, TProcParams& AParams);
int OnlinePostering(TDbState& AState, TProcParams& AParams);
int OnlinePosteringExt(TDbState& AState, TProcParams& AParams);
// The departure day's package a reservation guest's folio lacks (MissingPackage.cpp).
int PostMissingPackageTransaction(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
