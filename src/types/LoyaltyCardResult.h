#pragma once
// The answer of a loyalty-card call: a result code (0 success), its text, the
// balance or amount granted, the outside system's id and bonus system (-1 when no
// outside system answered), and the posted transaction it belongs to (below 1 when
// not posted yet).

#include "core/Currency.h"

#include <QString>

namespace vendrix {

struct TLoyaltyCardResult {
    int AResultCode = 0;
    QString AResultText;
    TCurrency AAmountSaldo;
    QString AExternalId;
    int AExternalBonusSystem = -1;
    int ATransactionNumber = 0;

    void Clear() { *this = TLoyaltyCardResult{}; }
};

} // namespace vendrix
