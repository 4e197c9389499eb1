#pragma once
// The hotel's economy balances and the repair of deposit postings whose two
// sides disagree: BalanceEconomy, BalanceEconomyGetAccountBalance and
// BalanceEconomyExtGet read the posting model's lines of one hotel and add them
// exactly; PostDepositDiff and PostDepositDiffAll post the side a deposit posting
// lacks. Each runs on the caller's state, inside its transaction; every refusal
// raises. The figures and the repair are defined at the top of EconomyBalance.cpp.

#include "data/sets/StoredProc.h"

namespace vendrix {

void RegisterEconomyBalanceProcedures();

int BalanceEconomy(TDbState& AState, TProcParams& AParams);
int BalanceEconomyGetAccountBalance(TDbState& AState, TProcParams& AParams);
int BalanceEconomyExtGet(TDbState& AState, TProcParams& AParams);
int PostDepositDiff(TDbState& AState, TProcParams& AParams);
int PostDepositDiffAll(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
