#pragma once
// The owner settlement procedures: OwnerGetPaymentTotal (what was paid out to a
// room's owner), OwnerReportReservationsByTransactions (the stays charged in
// owners' rooms) and OwnerYearStatement (the net revenue per owner's room). They
// read the posting model's lines and change nothing; their rules and columns are
// at the top of OwnerProcedures.cpp. Every refusal raises.

#include "data/sets/StoredProc.h"

namespace vendrix {

void RegisterOwnerProcedures();

int OwnerGetPaymentTotal(TDbState& AState, TProcParams& AParams);
int OwnerReportReservationsByTransactions(TDbState& AState, TProcParams& AParams);
int OwnerYearStatement(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
